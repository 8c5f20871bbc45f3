// The drawing engine's user counting and the drawing-object pool.
#include "shared/gdip.h"

#include "platform/automation/errors.h"
#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <thread>

namespace vgk {
namespace {

// Calls TerminateGDIPlus until the token reads zero, so the engine on this thread ends stopped
// however many users earlier code left counted. The pool is released afterwards, so the pen, brush
// and path lists also start empty.
void StopEngine() {
    while (GdiPlusToken() != 0)
        TerminateGDIPlus();
    ReleasePooledObjects();
}

// Every test starts and ends with the engine of this thread stopped and start-ups working.
class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        // The injected start-up failure is cleared before stopping, so the next InitGDIPlus in a
        // test really starts the engine unless that test injects a failure itself.
        SetEngineStartupFailure(0);
        StopEngine();
    }
    void TearDown() override {
        // The same order as in SetUp, so that a failure one test injected cannot reach the next
        // test.
        SetEngineStartupFailure(0);
        StopEngine();
    }
};

TEST_F(Engine, FailedStartupShowsTheControlsMessageAndLeavesTheEngineStopped) {
    // The scripted UI answers OK to the error box. With EngineGenericError injected, InitGDIPlus
    // with no arguments shows its built-in prompt, title and style 16, and returns the injected
    // status unchanged.
    test::ScriptedUi ui;
    ui.answer(vbOK);
    SetEngineStartupFailure(EngineGenericError);
    // The count is taken before the call, so the check after it proves that a failed start-up is
    // not counted as a start.
    const int starts = EngineStartCount();

    EXPECT_EQ(InitGDIPlus(), EngineGenericError);

    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("GDI+ 初始化错误。程序即将关闭。"));
    EXPECT_EQ(ui.last().style, 16);
    EXPECT_EQ(ui.last().title, QStringLiteral("初始化错误"));
    // A failed start leaves no token and no user counted, so a later TerminateGDIPlus has nothing
    // to undo.
    EXPECT_EQ(CurrentGdiPlusEngine().Token, 0u);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 0);
    EXPECT_EQ(EngineStartCount(), starts);

    // The caller's own texts and style are the ones shown.
    ui.answer(vbOK);
    // The optional arguments are the show-error flag, the prompt, the style and the title, in that
    // order, as the expectations that follow show.
    EXPECT_EQ(InitGDIPlus(true, QStringLiteral("no engine"), vbExclamation, QStringLiteral("T")),
              EngineGenericError);
    ASSERT_EQ(ui.count(), 2u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("no engine"));
    EXPECT_EQ(ui.last().style, vbExclamation);
    EXPECT_EQ(ui.last().title, QStringLiteral("T"));
}

TEST_F(Engine, FailedStartupWithoutShowErrorIsSilentAndReturnsTheStatus) {
    test::ScriptedUi ui; // strict: any box fails the test
    SetEngineStartupFailure(EngineOutOfMemory);
    // With show-error false, the failure status comes back without a box. The strict ScriptedUi
    // would fail the test if one appeared.
    EXPECT_EQ(InitGDIPlus(false), EngineOutOfMemory);
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(GdiPlusToken(), 0u);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 0);

    // A control whose start failed still ends its use: nothing changes.
    const int running = RunningEngineCount();
    // Ending a use while no user is counted must not drive Users below zero, and it must not
    // change the count of running engines.
    TerminateGDIPlus();
    EXPECT_EQ(GdiPlusToken(), 0u);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 0);
    EXPECT_EQ(RunningEngineCount(), running);
}

TEST_F(Engine, InitWhileRunningOnlyCountsAUser) {
    test::ScriptedUi ui;
    // This first call really starts the engine and sets a non-zero token.
    ASSERT_EQ(InitGDIPlus(), 0);
    const std::uint32_t token = GdiPlusToken();
    EXPECT_NE(token, 0u);
    const int starts = EngineStartCount();

    // A start-up now would fail; the running engine is taken without one and without a box.
    SetEngineStartupFailure(EngineGenericError);
    // A user is already counted, so the call never reaches the start-up and the injected failure
    // is never seen: status 0, no box, the same token, Users 2 and an unchanged start count.
    EXPECT_EQ(InitGDIPlus(true), 0);
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(GdiPlusToken(), token);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 2);
    EXPECT_EQ(EngineStartCount(), starts);
}

TEST_F(Engine, TwoUsersShareOneStartupAndTheLastOneShutsDown) {
    const int starts = EngineStartCount();
    const int running = RunningEngineCount();
    // Two successful inits on one thread give one start-up, one more running engine and Users 2.
    ASSERT_EQ(InitGDIPlus(), 0);
    ASSERT_EQ(InitGDIPlus(), 0);
    const std::uint32_t token = GdiPlusToken();
    EXPECT_EQ(EngineStartCount(), starts + 1);
    EXPECT_EQ(RunningEngineCount(), running + 1);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 2);

    // One pen, one brush and one path are pooled, so the checks below can show that ending any
    // user, not only the last one, empties the pool.
    PoolPen(0xFF000000, 1);
    PoolSolidBrush(0xFF000000);
    PoolPath();

    // Ending the first user keeps the engine and empties the pool.
    TerminateGDIPlus();
    EXPECT_EQ(GdiPlusToken(), token);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 1);
    EXPECT_EQ(RunningEngineCount(), running + 1);
    // The pool is this thread's own. Its three counts read zero although the engine is still
    // running for the remaining user.
    const DrawingObjectPool& pool = CurrentDrawingObjectPool();
    EXPECT_EQ(pool.PenCount, 0);
    EXPECT_EQ(pool.BrushCount, 0);
    EXPECT_EQ(pool.PathCount, 0);

    // Ending the second shuts the engine down.
    TerminateGDIPlus();
    EXPECT_EQ(GdiPlusToken(), 0u);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 0);
    EXPECT_EQ(RunningEngineCount(), running);

    // A later start is a new start with a new token.
    ASSERT_EQ(InitGDIPlus(), 0);
    EXPECT_NE(GdiPlusToken(), 0u);
    EXPECT_NE(GdiPlusToken(), token);
    EXPECT_EQ(EngineStartCount(), starts + 2);
}

TEST_F(Engine, RequireEngineRaisesTheShutDownErrorOnlyWhileStopped) {
    // SetUp left the engine stopped, so RequireEngine must throw an AutomationError carrying the
    // fixed HRESULT, the fixed description and an empty source.
    try {
        RequireEngine();
        FAIL() << "no error without an engine";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.hresult(), std::int32_t(0x80040065u));
        EXPECT_EQ(e.description(), QStringLiteral("GDI+ engine already shut down!"));
        EXPECT_TRUE(e.source().isEmpty());
    }
    // Once the engine is running, the same call returns without throwing.
    ASSERT_EQ(InitGDIPlus(), 0);
    EXPECT_NO_THROW(RequireEngine());
}

TEST_F(Engine, EachThreadHasItsOwnEngineAndPool) {
    ASSERT_EQ(InitGDIPlus(), 0);
    PoolPen(0xFF000000, 1);
    const std::uint32_t mainToken = GdiPlusToken();

    GdiPlusEngine seen, during, after;
    std::int32_t seenPens = -1, afterPens = -1;
    // The worker sees a zero token, no users and no pens, although the main thread has an engine
    // and a pen. This shows that both the engine record and the pool are kept per thread.
    std::thread worker([&] {
        seen = CurrentGdiPlusEngine();
        seenPens = CurrentDrawingObjectPool().PenCount;
        // The worker's own start gives Users 1 and a token different from the main one. Its
        // terminate then returns its token to zero and empties its own pool.
        InitGDIPlus(false);
        during = CurrentGdiPlusEngine();
        PoolPen(0xFF000000, 1);
        TerminateGDIPlus();
        after = CurrentGdiPlusEngine();
        afterPens = CurrentDrawingObjectPool().PenCount;
    });
    // The lambda writes the captured records by reference, so they may only be read after the
    // join.
    worker.join();

    EXPECT_EQ(seen.Token, 0u);
    EXPECT_EQ(seen.Users, 0);
    EXPECT_EQ(seenPens, 0);
    EXPECT_NE(during.Token, 0u);
    EXPECT_NE(during.Token, mainToken);
    EXPECT_EQ(during.Users, 1);
    EXPECT_EQ(after.Token, 0u);
    EXPECT_EQ(afterPens, 0);
    // The main thread's records are untouched.
    EXPECT_EQ(GdiPlusToken(), mainToken);
    EXPECT_EQ(CurrentGdiPlusEngine().Users, 1);
    EXPECT_EQ(CurrentDrawingObjectPool().PenCount, 1);
}

// ---- The pool ----

class Pool : public Engine {};

TEST_F(Pool, ObjectsAreKeptInCreationOrderWithTheirSettings) {
    const DrawingObjectPool& pool = CurrentDrawingObjectPool();
    // Entries are appended in call order, so index 0 holds the first object created. Solid, line
    // and path-gradient brushes all share the one Brushes list.
    Pen* thin = PoolPen(ArgbColor(0xFF102030u), 1);
    Pen* wide = PoolPen(ArgbColor(0x80405060u), 7);
    SolidBrush* solid = PoolSolidBrush(ArgbColor(0xFFAABBCCu));
    LineBrush* line =
        PoolLineBrush({1, 2}, {30, 2}, ArgbColor(0xFF0000FFu), ArgbColor(0xFFFF0000u));
    Path* shape = PoolPath();
    // The ellipse is added before the gradient is made, because a gradient from an empty path is
    // refused (see the next test).
    shape->addEllipseI({0, 0, 20, 10});
    PathGradientBrush* gradient = PoolPathGradient(shape);

    ASSERT_EQ(pool.PenCount, 2);
    ASSERT_EQ(pool.BrushCount, 3);
    ASSERT_EQ(pool.PathCount, 1);
    EXPECT_EQ(pool.Pens[0].get(), thin);
    EXPECT_EQ(pool.Pens[1].get(), wide);
    EXPECT_EQ(wide->color(), 0x80405060u);
    EXPECT_EQ(wide->width(), 7.0f);
    EXPECT_EQ(pool.Brushes[0].get(), solid);
    EXPECT_EQ(solid->color(), 0xFFAABBCCu);
    EXPECT_EQ(pool.Brushes[1].get(), line);
    EXPECT_EQ(line->p1(), (PointF{1, 2}));
    EXPECT_EQ(line->p2(), (PointF{30, 2}));
    // A pooled line brush is created with TileFlipXY wrapping.
    EXPECT_EQ(line->wrap(), WrapMode::TileFlipXY);
    EXPECT_EQ(pool.Brushes[2].get(), gradient);
    EXPECT_EQ(pool.Paths[0].get(), shape);
    EXPECT_EQ(shape->fillMode(), FillMode::Alternate);
    // A newly pooled path starts with no shape; the check above also shows that its fill mode is
    // Alternate.
    EXPECT_TRUE(PoolPath()->qt().isEmpty());
}

TEST_F(Pool, RefusedCreationsStillTakeAnEntry) {
    const DrawingObjectPool& pool = CurrentDrawingObjectPool();
    // Equal end points give no line brush, but each refused creation still takes a list position.
    // The three refusals fill brush positions 0 to 2, the solid brush lands at 3, and BrushCount
    // is 4. The PoolPath call inside the third line also adds a path entry.
    EXPECT_EQ(PoolLineBrush({5, 5}, {5, 5}, 0, 0), nullptr);
    EXPECT_EQ(PoolPathGradient(nullptr), nullptr);
    EXPECT_EQ(PoolPathGradient(PoolPath()), nullptr); // an empty path has no shape
    SolidBrush* after = PoolSolidBrush(0);
    ASSERT_EQ(pool.BrushCount, 4);
    EXPECT_EQ(pool.Brushes[0].get(), nullptr);
    EXPECT_EQ(pool.Brushes[2].get(), nullptr);
    EXPECT_EQ(pool.Brushes[3].get(), after);
    ReleasePooledObjects(); // deleting the empty entries is harmless
    EXPECT_EQ(pool.BrushCount, 0);
}

TEST_F(Pool, ReleaseEmptiesEveryListAndTheNextObjectIsEntryOneAgain) {
    const DrawingObjectPool& pool = CurrentDrawingObjectPool();
    ReleasePooledObjects(); // on an empty pool: nothing happens
    EXPECT_EQ(pool.PenCount, 0);
    EXPECT_EQ(pool.BrushCount, 0);
    EXPECT_EQ(pool.PathCount, 0);

    // Three rounds leave three entries in each list. After the release, every pen slot holds null
    // and the counts are zero, but the vectors keep their size.
    for (int i = 0; i < 3; ++i) {
        PoolPen(0, i);
        PoolSolidBrush(0);
        PoolPath();
    }
    ReleasePooledObjects();
    EXPECT_EQ(pool.PenCount, 0);
    EXPECT_EQ(pool.BrushCount, 0);
    EXPECT_EQ(pool.PathCount, 0);
    for (const auto& pen : pool.Pens)
        EXPECT_EQ(pen.get(), nullptr);
    // The size is remembered so the checks below can show that the next pen goes back to index 0
    // without the vector growing: a release resets the count and the slots, not the storage.
    const std::size_t storage = pool.Pens.size();

    Pen* first = PoolPen(ArgbColor(0xFF00FF00u), 2);
    EXPECT_EQ(pool.PenCount, 1);
    EXPECT_EQ(pool.Pens[0].get(), first);
    EXPECT_EQ(pool.Pens.size(), storage); // the storage is reused, not grown
}

// ---- Two control libraries on one thread ----

struct ProbeLibrary {
    // RTLD_LOCAL keeps each library's symbols out of the global namespace; the test below shows
    // that each loaded library then keeps its own engine record.
    explicit ProbeLibrary(const char* path) {
        handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        // If loading fails, the handle and both function pointers stay null, and the test checks
        // them before making any call.
        if (handle == nullptr) return;
        record = reinterpret_cast<RecordFn>(dlsym(handle, "vgkProbeEngineRecord"));
        user = reinterpret_cast<UserFn>(dlsym(handle, "vgkProbeEngineUser"));
    }
    ~ProbeLibrary() {
        if (handle != nullptr) dlclose(handle);
    }
    // This needs a non-null record function, which fills in the library's current token and user
    // count.
    GdiPlusEngine engine() const {
        GdiPlusEngine e;
        record(&e.Token, &e.Users);
        return e;
    }
    using RecordFn = void (*)(std::uint32_t*, std::int32_t*);
    using UserFn = std::int32_t (*)(std::int32_t);
    void* handle = nullptr;
    RecordFn record = nullptr;
    UserFn user = nullptr;
};

TEST_F(Engine, TwoLibrariesOnOneThreadKeepSeparateRecords) {
    ProbeLibrary a(VGK_ENGINE_PROBE_A), b(VGK_ENGINE_PROBE_B);
    // dlerror supplies the loader's reason in the failure message.
    ASSERT_NE(a.handle, nullptr) << dlerror();
    ASSERT_NE(b.handle, nullptr) << dlerror();
    ASSERT_TRUE(a.record && a.user && b.record && b.user);

    ASSERT_EQ(a.user(1), 0);
    EXPECT_NE(a.engine().Token, 0u);
    EXPECT_EQ(a.engine().Users, 1);
    EXPECT_EQ(b.engine().Token, 0u); // B has not started its own
    EXPECT_EQ(b.engine().Users, 0);
    EXPECT_EQ(GdiPlusToken(), 0u); // nor has this program's copy

    // Two users on B share one start-up: B's token is set and Users is 2, while A still counts one
    // user.
    ASSERT_EQ(b.user(1), 0);
    ASSERT_EQ(b.user(1), 0);
    EXPECT_NE(b.engine().Token, 0u);
    EXPECT_EQ(b.engine().Users, 2);
    EXPECT_EQ(a.engine().Users, 1);

    a.user(0); // A's last user shuts A's engine down; B's keeps running
    EXPECT_EQ(a.engine().Token, 0u);
    EXPECT_EQ(a.engine().Users, 0);
    EXPECT_NE(b.engine().Token, 0u);
    EXPECT_EQ(b.engine().Users, 2);

    // B counted two users, so it needs two ends before its token returns to zero.
    b.user(0);
    b.user(0);
    EXPECT_EQ(b.engine().Token, 0u);
}

} // namespace
} // namespace vgk
