// The font list shared by every drawn control: its count, selector and entries, and the fall-back
// of every font index to entry 0 when the list shrinks.
#include "shared/fontlist.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "shared/captions.h"
#include "shared/gdip.h"
#include "shared/tests/frame_test_control.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"
#include "tests/support/trace_find.h"

#include <gtest/gtest.h>

#include <set>

namespace vgk {
namespace {

using test::FrameTestControl;
using test::FrameTestHost;

// Tests drive the frame property functions through a FrameTestHost around a FrameTestControl,
// while a RecordingSite supplies the ambient font and records change reports and a ScriptedUi
// answers and counts message boxes. SetUp attaches the site before each test, so entries added to
// the font list can take the ambient font; TearDown detaches it. Together the tests fix the rules
// for the font count (1 to 20), for what growing and shrinking do to the list and to every stored
// font index, for when a put redraws and reports, for how a failed redraw is shown, and for how
// the Font property shares its object.
class FontListTest : public ::testing::Test {
protected:
    // Courier New at 12 points lets a test tell entries that came from the site apart from the
    // first entry.
    void SetUp() override {
        site.setAmbientFont(std::make_shared<StdFont>(QStringLiteral("Courier New"), 12.0));
        c.setSite(&site);
    }
    void TearDown() override { c.setSite(nullptr); }

    // The captions' indexes and the elements' indexes, in visiting order.
    std::vector<std::int32_t> Refs() {
        std::vector<std::int32_t> out;
        // VisitFontRefs hands each index over by reference; here they are only read, in the order
        // the control visits them.
        c.VisitFontRefs([&](std::int32_t& id) { out.push_back(id); });
        return out;
    }

    test::RecordingSite site;
    test::ScriptedUi ui;
    FrameTestControl c;
    FrameTestHost h{c};
};

TEST_F(FontListTest, CountsOutsideOneToTwentyAreIgnored) {
    // 0 and 21 lie just outside 1 to 20 and -5 is negative; each put leaves the initial
    // single-entry list, with no report, no redraw and no message box.
    for (std::int32_t n : {0, 21, -5}) {
        frame::put_FontNum(h, n);
        EXPECT_EQ(c.FontNum, 1) << n;
        EXPECT_EQ(c.Fonts.size(), 1u) << n;
    }
    EXPECT_TRUE(site.changes().isEmpty());
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_EQ(ui.count(), 0u);
}

TEST_F(FontListTest, GrowingGivesEachNewEntryTheAmbientFont) {
    const std::shared_ptr<StdFont> first = c.Fonts[0];
    frame::put_FontNum(h, 20);
    EXPECT_EQ(c.FontNum, 20);
    ASSERT_EQ(c.Fonts.size(), 20u);
    EXPECT_EQ(c.Fonts[0], first);
    // Collecting raw pointers shows that the 19 new entries are separate objects and not one
    // shared font.
    std::set<const StdFont*> distinct;
    for (std::size_t i = 1; i < 20; ++i) {
        ASSERT_TRUE(c.Fonts[i]);
        EXPECT_EQ(c.Fonts[i]->get_Name(), QStringLiteral("Courier New"));
        EXPECT_EQ(c.Fonts[i]->get_Size(), 12.0);
        distinct.insert(c.Fonts[i].get()); // the container is asked once per entry
    }
    EXPECT_EQ(distinct.size(), 19u);
    EXPECT_EQ(c.Redraws, 1);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("FontNum")});
}

TEST_F(FontListTest, ShrinkingMovesEveryIndexPastTheEndToZero) {
    frame::put_FontNum(h, 5);
    c.FontID = 4;
    c.Captions.assign(3, InitCaptionDefaults());
    c.CaptionNum = 3;
    c.Captions[0].FontID = 3;
    c.Captions[1].FontID = 1;
    c.Captions[2].FontID = 2;
    c.ElementFontIDs = {1, 4, -1, 2};
    const auto kept0 = c.Fonts[0], kept1 = c.Fonts[1];
    site.clear();

    // Tracing the shrink to 2: FontID 4 becomes 0, captions 3, 1, 2 become 0, 1, 0, and elements
    // 1, 4, -1, 2 become 1, 0, -1, 0, which gives the visiting order below.
    frame::put_FontNum(h, 2);
    EXPECT_EQ(c.FontNum, 2);
    ASSERT_EQ(c.Fonts.size(), 2u);
    EXPECT_EQ(c.Fonts[0], kept0);
    EXPECT_EQ(c.Fonts[1], kept1);
    EXPECT_EQ(c.FontID, 0);
    // Captions 3, 1, 2 and elements 1, 4, -1, 2: in range and negative indexes stay.
    EXPECT_EQ(Refs(), (std::vector<std::int32_t>{0, 1, 0, 1, 0, -1, 0}));
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("FontNum")});
}

TEST_F(FontListTest, TheSameCountStillResetsRedrawsAndReports) {
    frame::put_FontNum(h, 3);
    const FontList before = c.Fonts;
    // Index 7 is past the end of three entries, so even a put of the unchanged count moves it to
    // 0.
    c.ElementFontIDs = {7};
    site.clear();
    c.Redraws = 0;
    frame::put_FontNum(h, 3);
    EXPECT_EQ(c.Fonts, before);
    EXPECT_EQ(c.ElementFontIDs[0], 0);
    EXPECT_EQ(c.Redraws, 1);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("FontNum")});

    // Without AutoRedraw the count is reported but not drawn.
    c.Frame.AutoRedraw = VariantFalse;
    frame::put_FontNum(h, 2);
    EXPECT_EQ(c.Redraws, 1);
    // Both FontNum reports since the clear are counted: the one with AutoRedraw on and the one
    // with it off.
    EXPECT_EQ(site.changeCount(QStringLiteral("FontNum")), 2);
}

TEST_F(FontListTest, AFailingRedrawIsShownAndLeavesTheNewCountUnreported) {
    // RuntimeError(7) reaches the user as an OK-only box reading Out of memory with an empty
    // title; the list already holds 4 entries, but FontNum is not reported.
    c.RedrawError = RuntimeError(7);
    ui.answer(vbOK);
    frame::put_FontNum(h, 4);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Out of memory"));
    EXPECT_EQ(ui.last().style, vbOKOnly);
    EXPECT_TRUE(ui.last().title.isEmpty());
    EXPECT_EQ(c.FontNum, 4);
    EXPECT_EQ(c.Fonts.size(), 4u);
    EXPECT_TRUE(site.changes().isEmpty());
}

TEST_F(FontListTest, FontIDTakesAnEntryOfTheList) {
    frame::put_FontNum(h, 3);
    site.clear();
    c.Redraws = 0;
    // 3 equals the count and so is past the end, and -1 is negative; both leave FontID at 0 and
    // report nothing.
    for (std::int32_t bad : {3, -1}) {
        frame::put_FontID(h, bad);
        EXPECT_EQ(c.FontID, 0) << bad;
    }
    EXPECT_TRUE(site.changes().isEmpty());
    frame::put_FontID(h, 2);
    EXPECT_EQ(c.FontID, 2);
    // A valid FontID is reported but does not redraw.
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("FontID")});
}

TEST_F(FontListTest, FontIsSharedByReference) {
    frame::put_FontNum(h, 2);
    c.FontID = 1;
    // Entry 1 is emptied so that get_Font has to fill it.
    c.Fonts[1].reset();
    // An empty entry is filled once, and keeps what it was given.
    const auto first = frame::get_Font(h);
    ASSERT_TRUE(first);
    EXPECT_EQ(frame::get_Font(h), first);
    EXPECT_EQ(c.Fonts[1], first);

    site.clear();
    c.Redraws = 0;
    const auto mine = std::make_shared<StdFont>(QStringLiteral("Arial"), 10.0);
    // putref stores the caller's own object, which is why the later size change shows without
    // another call.
    frame::putref_Font(h, mine);
    EXPECT_EQ(c.Fonts[1], mine);
    EXPECT_EQ(c.Redraws, 1);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("Font")});

    // A change made by the caller shows at the next drawing without another property call.
    mine->put_Size(20.0);
    c.Captions.assign(1, InitCaptionDefaults());
    c.CaptionNum = 1;
    c.Captions[0].FontID = 1;
    Surface s(200, 100);
    const DrawTrace trace = test::TraceOf(s, [&] {
        Graphics g(s);
        DrawCaptions(g, CaptionListRef{c.CaptionNum, c.CaptionID, c.Captions}, c.Fonts, 200, 100);
    });
    ReleasePooledObjects();
    ASSERT_FALSE(trace.texts().empty());
    // Caption 0 selects entry 1, the caller's font, so its text is drawn at the new size of 20
    // points.
    EXPECT_EQ(trace.texts().back()->fontPoints, 20.0f);

    // An empty reference empties the entry; the next reader fills it with a new object.
    frame::putref_Font(h, nullptr);
    EXPECT_FALSE(c.Fonts[1]);
    const auto fresh = frame::get_Font(h);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, mine);
}

TEST_F(FontListTest, ABadStoredSelectorFailsFontSetAndFallsBackForFontGet) {
    c.FontID = 7; // as only stored data could leave it
    // With only one entry, a selector of 7 makes get_Font through the host give the same font as
    // the control's own get_Font.
    EXPECT_EQ(frame::get_Font(h), c.get_Font());
    try {
        frame::putref_Font(h, std::make_shared<StdFont>());
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        // Error 9 is raised and the list keeps its single entry.
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_EQ(c.Fonts.size(), 1u);
}

} // namespace
} // namespace vgk
