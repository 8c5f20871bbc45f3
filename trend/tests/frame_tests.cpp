// The Trend's frame, font and caption members: bound by name in its member table, with its
// defaults, its full redraw, the font indexes of its own elements and its caption hit boxes.
#include "platform/automation/dispatch.h"
#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "shared/gdip.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"
#include "tests/support/trace_find.h"
#include "trend/trend.h"

#include <gtest/gtest.h>

namespace vgk::trend {
namespace {

// Each test gets a new initialized Trend on a recording site. The site record is cleared after
// initNew, so only the test's own repaints and changes are seen.
class TrendFrame : public ::testing::Test {
protected:
    void SetUp() override {
        t = NewControl<Trend>();
        t->setSite(&site);
        t->initNew();
        site.clear();
    }
    // The site is detached before the control is released.
    void TearDown() override {
        t->setSite(nullptr);
        t.reset();
    }
    // Get and Put go through the member table by name, the way a host calls them.
    Variant Get(const char* name) { return t->getProperty(QString::fromLatin1(name)); }
    void Put(const char* name, const Variant& v) { t->putProperty(QString::fromLatin1(name), v); }
    // Returns the HRESULT of the AutomationError a put raises, or S_OK if it succeeds.
    std::int32_t HResultOfPut(const char* name, const Variant& v) {
        try {
            Put(name, v);
        } catch (const AutomationError& e) {
            return e.hresult();
        }
        return S_OK;
    }

    test::RecordingSite site;
    // Gives scripted answers to the prompts the control shows.
    test::ScriptedUi ui;
    std::shared_ptr<Trend> t;
};

// Every listed name must be readable without an error. A few defaults are then checked through the
// table.
TEST_F(TrendFrame, EveryFrameFontAndCaptionMemberIsBound) {
    const char* names[] = {"AutoRedraw",
                           "BackColor",
                           "Enabled",
                           "MouseIcon",
                           "MousePointer",
                           "BorderGradientMode",
                           "BorderShape",
                           "BorderMode",
                           "BorderWidth",
                           "BorderColor",
                           "BorderLight",
                           "BorderShadow",
                           "OutLineStyle",
                           "InLineStyle",
                           "OutLineWidth",
                           "InLineWidth",
                           "BackTransparent",
                           "GraphicSmooth",
                           "Effect",
                           "BackPictureFile",
                           "BackFillStartColor",
                           "BackFillEndColor",
                           "BackGradientMode",
                           "hDC",
                           "hWnd",
                           "Image",
                           "LibraryDescription",
                           "BackPicture",
                           "FontNum",
                           "FontID",
                           "Font",
                           "CaptionNum",
                           "CaptionID",
                           "CaptionText",
                           "CaptionColor",
                           "CaptionFontID",
                           "CaptionX",
                           "CaptionY",
                           "CaptionAngle",
                           "CaptionAlignMode",
                           "CaptionWidth",
                           "CaptionHeight",
                           "CaptionStyle",
                           "CaptionShadowWidth",
                           "CaptionBackFillStartColor",
                           "CaptionBackFillEndColor",
                           "CaptionBackGradientMode",
                           "CaptionBackShadowWidth",
                           "CaptionBorderWidth",
                           "CaptionBorderColor",
                           "CaptionBorderStyle"};
    for (const char* name : names)
        EXPECT_NO_THROW(Get(name)) << name;
    // Colours read back as signed 32-bit values.
    EXPECT_EQ(Get("BorderShadow").toLong(), std::int32_t(0xFF000000u));
    EXPECT_EQ(Get("OutLineWidth").toLong(), 10);
    EXPECT_TRUE(Get("AutoRedraw").toBool());
    EXPECT_EQ(Get("BackColor").toLong(), std::int32_t(0x8000000Fu));
}

// A new instance's frame must match FrameDefaults field by field, along with the BackColor
// default.
TEST_F(TrendFrame, TheDefaultsAreWhatANewInstanceGets) {
    const FrameAppearance d = Trend::FrameDefaults();
    const FrameAppearance& f = t->Frame;
    EXPECT_EQ(f.BackTransparent, d.BackTransparent);
    EXPECT_EQ(f.BackFillStartColor, d.BackFillStartColor);
    EXPECT_EQ(f.BackFillEndColor, d.BackFillEndColor);
    EXPECT_EQ(f.BackGradientMode, d.BackGradientMode);
    EXPECT_EQ(f.AutoRedraw, d.AutoRedraw);
    EXPECT_EQ(f.BorderColor, d.BorderColor);
    EXPECT_EQ(f.BorderLight, d.BorderLight);
    EXPECT_EQ(f.BorderShadow, d.BorderShadow);
    EXPECT_EQ(f.BorderWidth, d.BorderWidth);
    EXPECT_EQ(f.InLineStyle, d.InLineStyle);
    EXPECT_EQ(f.InLineWidth, d.InLineWidth);
    EXPECT_EQ(f.OutLineStyle, d.OutLineStyle);
    EXPECT_EQ(f.OutLineWidth, d.OutLineWidth);
    EXPECT_EQ(f.BorderGradientMode, d.BorderGradientMode);
    EXPECT_EQ(f.BorderShape, d.BorderShape);
    EXPECT_EQ(f.BorderMode, d.BorderMode);
    EXPECT_EQ(f.GraphicSmooth, d.GraphicSmooth);
    EXPECT_EQ(f.Effect, d.Effect);
    EXPECT_EQ(t->get_BackColor(), Trend::BackColorDefault());
}

TEST_F(TrendFrame, SettersThroughTheTableRedrawTheChartAndReport) {
    // 1001 is refused: it causes no repaint and leaves BorderWidth at 0.
    Put("BorderWidth", Variant(std::int32_t(1001)));
    EXPECT_EQ(t->Frame.BorderWidth, 0);
    EXPECT_EQ(site.repaintCount(), 0);
    // 1000 is still accepted, so the upper bound is inclusive. The accepted put repaints once and
    // reports its name.
    Put("BorderWidth", Variant(std::int32_t(1000)));
    EXPECT_EQ(t->Frame.BorderWidth, 1000);
    EXPECT_EQ(site.repaintCount(), 1);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("BorderWidth")});

    // BackColor redraws even without AutoRedraw.
    Put("AutoRedraw", Variant::fromBoolean(false));
    // With AutoRedraw off, BorderMode changes without a repaint.
    Put("BorderMode", Variant(std::int32_t(2)));
    EXPECT_EQ(site.repaintCount(), 1);
    Put("BackColor", Variant(std::int32_t(0x00336699)));
    EXPECT_EQ(site.repaintCount(), 2);
    // BackColor reads back as an unsigned value.
    EXPECT_EQ(t->get_BackColor(), 0x00336699u);
    EXPECT_EQ(site.changes().last(), QStringLiteral("BackColor"));

    // An out-of-range MousePointer raises RuntimeErrorBase + 6, and the next put in range
    // succeeds.
    EXPECT_EQ(HResultOfPut("MousePointer", Variant(std::int32_t(70000))), RuntimeErrorBase + 6);
    Put("MousePointer", Variant(std::int32_t(2)));
    EXPECT_EQ(t->get_MousePointer(), 2);
    Put("Enabled", Variant::fromBoolean(false));
    EXPECT_FALSE(t->get_Enabled());
}

TEST_F(TrendFrame, LibraryDescriptionAndBackPicture) {
    // The description is stored verbatim and reported as a change, without a repaint.
    Put("LibraryDescription", Variant(QStringLiteral("no such entry")));
    EXPECT_EQ(Get("LibraryDescription").toString(), QStringLiteral("no such entry"));
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("LibraryDescription")});
    EXPECT_EQ(site.repaintCount(), 0);

    // The scripted answer OKs the prompt that the null BackPicture put raises.
    ui.answer(vbOK);
    t->putref_BackPicture(nullptr);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_TRUE(ui.last().prompt.startsWith(QStringLiteral("BackPicture property has already")));
    // The BackPicture stays empty after the prompt.
    EXPECT_FALSE(t->get_BackPicture());
}

// Shrinking the font list resets to 0 each listed element index that no longer fits. Indexes still
// in range, and records beyond a count, stay as they were.
TEST_F(TrendFrame, ShrinkingTheFontListResetsTheTrendsElementFonts) {
    Put("FontNum", Variant(std::int32_t(5)));
    ASSERT_EQ(t->Fonts.size(), 5u);
    t->FontID = 4;
    Put("CaptionNum", Variant(std::int32_t(1)));
    t->Captions[0].FontID = 3;
    t->XFontID = 1;
    t->CursorWindowTextFontID = 4;
    t->Scales[0].LabelFontID = 2;
    t->Vars[0].DigitalFontID = 1;
    t->Legends.assign(1, LegendRecord{});
    t->LegendNum = 1;
    t->Legends[0].TextFontID = 3;
    t->Annotations.assign(2, AnnotationRecord{});
    t->AnnotationNum = 1; // the second record lies beyond the count and is left alone
    t->Annotations[0].TextFontID = 4;
    t->Annotations[1].TextFontID = 4;
    site.clear();

    // With two fonts only indexes 0 and 1 remain valid: 4, 3 and 2 become 0, while both indexes of
    // 1 survive.
    Put("FontNum", Variant(std::int32_t(2)));
    EXPECT_EQ(t->FontID, 0);
    EXPECT_EQ(t->Captions[0].FontID, 0);
    EXPECT_EQ(t->XFontID, 1);
    EXPECT_EQ(t->CursorWindowTextFontID, 0);
    EXPECT_EQ(t->Scales[0].LabelFontID, 0);
    EXPECT_EQ(t->Vars[0].DigitalFontID, 1);
    EXPECT_EQ(t->Legends[0].TextFontID, 0);
    EXPECT_EQ(t->Annotations[0].TextFontID, 0);
    EXPECT_EQ(t->Annotations[1].TextFontID, 4);
    // The shrink reports one change and one repaint.
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("FontNum")});
    EXPECT_EQ(site.repaintCount(), 1);

    // The counts 0, 21 and -5 are all refused: the count stays 2 and no further change is
    // reported.
    for (std::int32_t n : {0, 21, -5})
        Put("FontNum", Variant(n));
    EXPECT_EQ(t->FontNum, 2);
    EXPECT_EQ(site.changes().size(), 1);
}

// putref_Font stores the same shared object in Fonts[0], the entry the default FontID selects.
TEST_F(TrendFrame, FontIsTheSelectedEntryByReference) {
    const auto mine = std::make_shared<StdFont>(QStringLiteral("Arial"), 15.0);
    t->putref_Font(mine);
    EXPECT_EQ(t->Fonts[0], mine);
    EXPECT_EQ(t->get_Font(), mine);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("Font")});
}

TEST_F(TrendFrame, CaptionsKeepTheirUnturnedBoxAsHitRect) {
    t->setExtent(200, 100);
    Put("CaptionNum", Variant(std::int32_t(2)));
    // CaptionID selects which caption the Caption* puts apply to: here the second caption.
    Put("CaptionID", Variant(std::int32_t(1)));
    Put("CaptionX", Variant(2.0));
    EXPECT_EQ(t->Captions[1].X, 2.0);
    // 2.0 is accepted but 2.0001 is refused, which leaves X at 2.0.
    Put("CaptionX", Variant(2.0001));
    EXPECT_EQ(t->Captions[1].X, 2.0);
    Put("CaptionX", Variant(0.25));
    Put("CaptionAngle", Variant(90.0));

    Surface s(200, 100);
    const DrawTrace trace = test::TraceOf(s, [&] {
        Graphics g(s);
        t->DrawCaptions(g);
    });
    ReleasePooledObjects();
    // The hit box is the unturned 80 by 20 box centred at X, Y of the extent. Caption 0 at 0.5
    // gives 200*0.5 - 40 = 60 and 100*0.5 - 10 = 40. Caption 1 at 0.25 gives 50 - 40 = 10, even
    // though it is turned 90 degrees.
    EXPECT_EQ(t->Captions[0].HitRect, (RectI{60, 40, 80, 20}));
    EXPECT_EQ(t->Captions[1].HitRect, (RectI{10, 40, 80, 20}));
    // A caption added since the last drawing has no hit box yet.
    t->Frame.AutoRedraw = VariantFalse;
    Put("CaptionNum", Variant(std::int32_t(3)));
    EXPECT_EQ(t->Captions[2].HitRect, RectI{});
    // The drawing produced one text per caption.
    EXPECT_EQ(trace.texts().size(), 2u);
}

TEST_F(TrendFrame, TheTrendSetsNoFaceClip) {
    t->setExtent(200, 100);
    t->Frame.BorderMode = 1;
    Surface s(200, 100);
    const DrawTrace trace = test::TraceOf(s, [&] {
        Graphics g(s);
        t->SetRenderQuality(g, true);
        t->DrawBackground(g);
        // This line, drawn between the background and the glass effect, must not be clipped to the
        // face.
        g.drawLineI(PoolPen(ArgbColor(0xFF000000u), 1), 0, 50, 199, 50);
        t->DrawGlassEffect(g);
    });
    EXPECT_FALSE(trace.items.back().clipped);
    // The pool's path count is zero after these calls.
    EXPECT_EQ(CurrentDrawingObjectPool().PathCount, 0);
}

TEST(TrendFrameEvents, TheEventTableKeepsItsIdsAndTheStandardRaisersUseThem) {
    const char* names[] = {"LegendDblClick",
                           "MarkDblClick",
                           "AnnotationDblClick",
                           "CaptionDblClick",
                           "ScaleDblClick",
                           "TrackClick",
                           "Resize",
                           "CursorChange",
                           "TrackResize",
                           "Pan",
                           "Click",
                           "DblClick",
                           "KeyDown",
                           "KeyPress",
                           "KeyUp",
                           "MouseDown",
                           "MouseMove",
                           "MouseUp"};
    const std::vector<EventDesc> events = Trend::Events();
    ASSERT_EQ(events.size(), std::size(names));
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Event ids are 1-based and follow the table order.
        EXPECT_EQ(events[i].id, std::int32_t(i + 1));
        EXPECT_EQ(events[i].name, QLatin1String(names[i]));
    }
    // KeyDown at index 12 takes two parameters, KeyPress's first parameter is KeyAscii, and
    // MouseUp's fourth parameter is Y.
    EXPECT_EQ(events[12].params.size(), 2u);
    EXPECT_EQ(events[13].params[0].name, QStringLiteral("KeyAscii"));
    EXPECT_EQ(events[17].params[3].name, QStringLiteral("Y"));

    // The standard raisers' ids name the same events, with the same arguments.
    EXPECT_EQ(events[std::size_t(Trend::StandardEvents.Resize - 1)].name, QStringLiteral("Resize"));
    // A standard event with id n must match entry n - 1 of the table in name and parameter count.
    for (const EventDesc& e : StandardInputEvents(Trend::StandardEvents)) {
        const EventDesc& own = events[std::size_t(e.id - 1)];
        EXPECT_EQ(own.name, e.name);
        EXPECT_EQ(own.params.size(), e.params.size()) << e.name.toStdString();
    }
}

} // namespace
} // namespace vgk::trend
