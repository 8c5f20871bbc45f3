/*
 * Keeps one register of engine starts shared by every thread of the library, and on each thread a
 * counted start and a pool of drawing objects. GdiplusStartup hands out a nonzero token that is
 * not already live and records it; GdiplusShutdown drops it. InitGDIPlus starts the engine once
 * per thread and counts any further users; TerminateGDIPlus releases the thread's pool and shuts
 * the engine down when its last user leaves. Pens, brushes and paths from the Pool functions
 * belong to the pool until ReleasePooledObjects, so callers never delete them.
 */
#include "shared/gdip.h"

#include "platform/automation/errors.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>

namespace vgk {

namespace {

// ---- The start-up service: one record per start, shared by all threads of the library ----

std::atomic<int> g_startupFailure{0};
// Counts every successful start. Shutdowns never lower it, unlike RunningEngineCount.
std::atomic<int> g_startCount{0};

// next is the first candidate for the next token; 0 means it is not yet seeded.
struct EngineStarts {
    std::mutex lock;
    std::set<std::uint32_t> live;
    std::uint32_t next = 0;
};

EngineStarts& Starts() {
    static EngineStarts starts;
    return starts;
}

// ---- Per-thread records ----

thread_local GdiPlusEngine t_engine;
// Each thread has its own engine record and pool, so objects pooled on one thread are released
// only by that thread.
thread_local DrawingObjectPool t_pool;

// Appends one entry to a pool list: grows the list by one only when the released storage is used
// up, and leaves the entry for the caller to fill.
template <class T>
std::unique_ptr<T>& NextEntry(std::vector<std::unique_ptr<T>>& list, std::int32_t& count) {
    const auto index = static_cast<std::size_t>(count);
    // Entries below count are in use. Released entries keep their slots, so the list grows only
    // when count reaches its size.
    if (index == list.size()) list.emplace_back();
    ++count;
    return list[index];
}

template <class T> void ReleaseList(std::vector<std::unique_ptr<T>>& list, std::int32_t& count) {
    // Only the first count entries are reset. The vector keeps its length so that NextEntry can
    // reuse the slots.
    for (std::int32_t i = 0; i < count; ++i)
        list[static_cast<std::size_t>(i)].reset();
    count = 0;
}

} // namespace

void SetEngineStartupFailure(int status) {
    // A nonzero status makes every later GdiplusStartup fail with it until the status is set back
    // to 0.
    g_startupFailure = status;
}
int EngineStartCount() {
    return g_startCount;
}
int RunningEngineCount() {
    auto& s = Starts();
    std::lock_guard guard(s.lock);
    return static_cast<int>(s.live.size());
}

int GdiplusStartup(std::uint32_t* token, const EngineStartupInput& input) {
    if (token == nullptr) return EngineInvalidParameter;
    if (input.Version != 1) return EngineUnsupportedVersion;
    if (const int failure = g_startupFailure; failure != 0) return failure;
    auto& s = Starts();
    std::lock_guard guard(s.lock);
    if (s.next == 0) {
        // Seed from where this library's copy lives, so two libraries rarely hand out the same
        // tokens.
        s.next = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&s) >> 4) | 1u;
    }
    std::uint32_t t = s.next;
    // Skips 0 and any live token. With next at 9 and tokens 9 and 10 live, the token is 11 and
    // next becomes 12.
    while (t == 0 || s.live.count(t) != 0)
        ++t;
    s.next = t + 1;
    s.live.insert(t);
    ++g_startCount;
    *token = t;
    return EngineOk;
}

void GdiplusShutdown(std::uint32_t token) {
    auto& s = Starts();
    std::lock_guard guard(s.lock);
    s.live.erase(token);
}

QString GdiPlusStartupErrorPrompt() {
    return QStringLiteral("GDI+ 初始化错误。程序即将关闭。");
}
QString GdiPlusStartupErrorTitle() {
    return QStringLiteral("初始化错误");
}

std::int32_t InitGDIPlus(bool ShowError, const QString& Prompt, int Buttons, const QString& Title) {
    // A thread that already holds a token only gains a user; each such call needs its own
    // TerminateGDIPlus.
    if (t_engine.Token != 0) {
        ++t_engine.Users;
        return 0;
    }
    std::uint32_t token = 0;
    const int status = GdiplusStartup(&token, EngineStartupInput{});
    if (status == EngineOk) {
        t_engine.Token = token;
        ++t_engine.Users;
        return 0;
    }
    // On failure the thread keeps no token, so its next call tries to start again.
    if (ShowError) MsgBox(Prompt, Buttons, Title);
    return status;
}

void TerminateGDIPlus() {
    if (t_engine.Token == 0) return;
    --t_engine.Users;
    // The pool is released on every call, not only the last, so pooled objects never outlive a
    // matching terminate.
    ReleasePooledObjects();
    if (t_engine.Users <= 0) {
        GdiplusShutdown(t_engine.Token);
        t_engine.Token = 0;
        t_engine.Users = 0;
    }
}

std::uint32_t GdiPlusToken() {
    return t_engine.Token;
}

void RequireEngine() {
    // Raised on a thread that never started the engine as well as on one that has shut it down.
    if (t_engine.Token == 0)
        RaiseObjectError(101, QStringLiteral("GDI+ engine already shut down!"));
}

const GdiPlusEngine& CurrentGdiPlusEngine() {
    return t_engine;
}
const DrawingObjectPool& CurrentDrawingObjectPool() {
    return t_pool;
}

void ReleasePooledObjects() {
    ReleaseList(t_pool.Pens, t_pool.PenCount);
    ReleaseList(t_pool.Brushes, t_pool.BrushCount);
    ReleaseList(t_pool.Paths, t_pool.PathCount);
}

Path* PoolPath() {
    auto& entry = NextEntry(t_pool.Paths, t_pool.PathCount);
    entry = std::make_unique<Path>(FillMode::Alternate);
    return entry.get();
}

Pen* PoolPen(ArgbColor color, std::int32_t width) {
    auto& entry = NextEntry(t_pool.Pens, t_pool.PenCount);
    entry = std::make_unique<Pen>(color, static_cast<float>(width));
    return entry.get();
}

SolidBrush* PoolSolidBrush(ArgbColor color) {
    auto& entry = NextEntry(t_pool.Brushes, t_pool.BrushCount);
    auto brush = std::make_unique<SolidBrush>(color);
    SolidBrush* result = brush.get();
    entry = std::move(brush);
    return result;
}

LineBrush* PoolLineBrush(PointI p1, PointI p2, ArgbColor color1, ArgbColor color2) {
    auto& entry = NextEntry(t_pool.Brushes, t_pool.BrushCount);
    // The slot is taken before the check, so a null result still uses one pool entry until the
    // next release.
    if (p1 == p2) return nullptr; // a gradient needs a direction
    auto brush =
        std::make_unique<LineBrush>(PointF{static_cast<float>(p1.X), static_cast<float>(p1.Y)},
                                    PointF{static_cast<float>(p2.X), static_cast<float>(p2.Y)},
                                    color1, color2, WrapMode::TileFlipXY);
    LineBrush* result = brush.get();
    entry = std::move(brush);
    return result;
}

PathGradientBrush* PoolPathGradient(const Path* path) {
    auto& entry = NextEntry(t_pool.Brushes, t_pool.BrushCount);
    // As with line brushes, a null or empty path still uses a slot, and the caller gets nullptr.
    if (path == nullptr || path->qt().isEmpty()) return nullptr;
    auto brush = std::make_unique<PathGradientBrush>(*path);
    PathGradientBrush* result = brush.get();
    entry = std::move(brush);
    return result;
}

} // namespace vgk
