// The caption list shared by every drawn control: its count, selector and per-caption properties,
// and the drawing of its captions and of an aligned, styled text block.
#include "shared/captions.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/draw/trace.h"
#include "platform/runtime/convert.h"
#include "platform/surface/surface.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"
#include "shared/tests/frame_test_control.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/test_site.h"
#include "tests/support/trace_find.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vgk {
namespace {

using test::FrameTestControl;
using test::FrameTestHost;

// Fixture joining a test control to a recording site, so that every property change the setters
// report can be read back from site.changes(); h wraps c, so c must be declared before h and is
// built first.
class CaptionList : public ::testing::Test {
protected:
    // Attaching the site before each test lets reports reach it; a control without a site has
    // nowhere to report to.
    void SetUp() override { c.setSite(&site); }
    void TearDown() override { c.setSite(nullptr); }

    test::RecordingSite site;
    test::ScriptedUi ui;
    FrameTestControl c;
    FrameTestHost h{c};
};

// The count accepts at most 1000 and treats zero or a negative value as an empty list; shrinking
// drops a selector that would point past the new end.
TEST_F(CaptionList, CountRulesAndSelectorFallBack) {
    frame::put_CaptionNum(h, 1001);
    // 1001 is out of range, so the count stays at its starting 0 and nothing is reported.
    EXPECT_EQ(c.CaptionNum, 0);
    EXPECT_TRUE(site.changes().isEmpty());

    frame::put_CaptionNum(h, 1000);
    EXPECT_EQ(c.CaptionNum, 1000);
    EXPECT_EQ(c.Captions.size(), 1000u);

    // Each pass grows the list to 5 and sets the selector to 4 directly, then clears the site and
    // redraw counter, so the checks below see only what emptying the list does.
    for (std::int32_t n : {0, -3}) {
        frame::put_CaptionNum(h, 5);
        c.CaptionID = 4;
        site.clear();
        c.Redraws = 0;
        // -3 ends the same way as 0: count 0, list empty, selector 0, one redraw and one report.
        frame::put_CaptionNum(h, n);
        EXPECT_EQ(c.CaptionNum, 0);
        EXPECT_TRUE(c.Captions.empty());
        EXPECT_EQ(c.CaptionID, 0);
        EXPECT_EQ(c.Redraws, 1);
        EXPECT_EQ(site.changes(), QStringList{QStringLiteral("CaptionNum")});
    }

    frame::put_CaptionNum(h, 5);
    c.CaptionID = 4;
    // Shrinking from 5 to 3 makes selector 4 point past the end (valid ids are 0..2), so it falls
    // back to 0.
    frame::put_CaptionNum(h, 3);
    EXPECT_EQ(c.CaptionID, 0);
    c.CaptionID = 2;
    // Putting the same count again keeps a selector that is still inside the list.
    frame::put_CaptionNum(h, 3);
    EXPECT_EQ(c.CaptionID, 2);
}

// Resizing keeps existing records as they are and fills only the added slots with the default
// caption.
TEST_F(CaptionList, GrowingKeepsTheFirstCaptionsAndDefaultsTheNewOnes) {
    frame::put_CaptionNum(h, 2);
    c.Captions[0].Text = QStringLiteral("first");
    c.Captions[1].Width = 33;
    frame::put_CaptionNum(h, 4);
    ASSERT_EQ(c.Captions.size(), 4u);
    EXPECT_EQ(c.Captions[0].Text, QStringLiteral("first"));
    EXPECT_EQ(c.Captions[1].Width, 33);
    for (std::size_t i : {2u, 3u}) {
        const CaptionRecord& r = c.Captions[i];
        // These are the default values of a new caption: text "abcdefg", an 80 x 20 box at X 0.5,
        // gradient mode 4, border width 1.
        EXPECT_EQ(r.Text, QStringLiteral("abcdefg"));
        EXPECT_EQ(r.Width, 80);
        EXPECT_EQ(r.Height, 20);
        EXPECT_EQ(r.X, 0.5);
        EXPECT_EQ(r.BackGradientMode, 4);
        EXPECT_EQ(r.BorderWidth, 1);
    }
}

// When the redraw after a put fails, its error text is shown in an OK-only box; the value stays
// stored but the change is never reported.
TEST_F(CaptionList, AFailingRedrawIsShownAndLeavesTheNewCountUnreported) {
    c.RedrawError = RuntimeError(5);
    // The scripted UI must be given an answer before the box appears, or the box would fail the
    // test.
    ui.answer(vbOK);
    frame::put_CaptionNum(h, 2);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, RuntimeErrorText(5));
    EXPECT_EQ(ui.last().style, vbOKOnly);
    EXPECT_EQ(c.CaptionNum, 2);
    EXPECT_TRUE(site.changes().isEmpty());
}

// With no captions there is no selected record: getters give an empty or zero value and setters
// change nothing, not even a selector of 0.
TEST_F(CaptionList, WithoutCaptionsGettersGiveZeroAndSettersDoNothing) {
    EXPECT_EQ(frame::get_CaptionText(h), QString());
    EXPECT_EQ(frame::get_CaptionX(h), 0.0);
    EXPECT_EQ(frame::get_CaptionWidth(h), 0);
    EXPECT_EQ(frame::get_CaptionID(h), 0);
    frame::put_CaptionText(h, QStringLiteral("x"));
    frame::put_CaptionX(h, 0.1);
    frame::put_CaptionID(h, 0);
    EXPECT_TRUE(site.changes().isEmpty());
    EXPECT_EQ(c.Redraws, 0);
}

// The selector accepts only 0..count-1; a valid choice is reported but does not redraw.
TEST_F(CaptionList, SelectorTakesAnExistingCaptionWithoutRedraw) {
    frame::put_CaptionNum(h, 3);
    site.clear();
    c.Redraws = 0;
    // With a count of 3, both 3 and -1 are out of range and are ignored.
    for (std::int32_t bad : {3, -1})
        frame::put_CaptionID(h, bad);
    EXPECT_EQ(c.CaptionID, 0);
    frame::put_CaptionID(h, 2);
    EXPECT_EQ(c.CaptionID, 2);
    EXPECT_EQ(frame::get_CaptionID(h), 2);
    EXPECT_EQ(c.Redraws, 0);
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("CaptionID")});
    // The per-caption properties address the selected caption.
    frame::put_CaptionText(h, QStringLiteral("third"));
    EXPECT_EQ(c.Captions[2].Text, QStringLiteral("third"));
    EXPECT_EQ(c.Captions[0].Text, QStringLiteral("abcdefg"));
}

// Each per-caption setter accepts both ends of its range and ignores anything outside; width,
// height and colours have no range at all.
TEST_F(CaptionList, PerCaptionRangesIncludeBothEnds) {
    frame::put_CaptionNum(h, 1);
    // Three fonts make font ids 0..2 valid, so 2 is accepted and 3 ignored.
    c.FontNum = 3;
    c.Fonts.resize(3);
    // NaN fails every range comparison, so each double property must ignore it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::function<void(double)> put;
        std::function<double()> get;
        std::vector<double> accepted, ignored;
    } cases[] = {
        {"CaptionX",
         [&](double v) { frame::put_CaptionX(h, v); },
         [&] { return frame::get_CaptionX(h); },
         {2, -2, 0.25},
         {2.0001, -2.5, nan}},
        {"CaptionY",
         [&](double v) { frame::put_CaptionY(h, v); },
         [&] { return frame::get_CaptionY(h); },
         {-2, 2},
         {-2.0001, nan}},
        {"CaptionAngle",
         [&](double v) { frame::put_CaptionAngle(h, v); },
         [&] { return frame::get_CaptionAngle(h); },
         {360, 0, 30},
         {-1, 361, -0.5, nan}},
        {"CaptionFontID",
         [&](double v) { frame::put_CaptionFontID(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionFontID(h); },
         {2, 0},
         {3, -1}},
        {"CaptionAlignMode",
         [&](double v) { frame::put_CaptionAlignMode(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionAlignMode(h); },
         {0, 8},
         {9, -1}},
        {"CaptionStyle",
         [&](double v) { frame::put_CaptionStyle(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionStyle(h); },
         {6, 0},
         {7, -1}},
        {"CaptionShadowWidth",
         [&](double v) { frame::put_CaptionShadowWidth(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionShadowWidth(h); },
         {10, 0},
         {11, -1}},
        {"CaptionBackGradientMode",
         [&](double v) { frame::put_CaptionBackGradientMode(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionBackGradientMode(h); },
         {7, 0},
         {8, -1}},
        {"CaptionBackShadowWidth",
         [&](double v) { frame::put_CaptionBackShadowWidth(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionBackShadowWidth(h); },
         {10, 0},
         {11, -1}},
        {"CaptionBorderWidth",
         [&](double v) { frame::put_CaptionBorderWidth(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionBorderWidth(h); },
         {10, 0},
         {11, -1}},
        {"CaptionBorderStyle",
         [&](double v) { frame::put_CaptionBorderStyle(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionBorderStyle(h); },
         {1, 0},
         {2, -1}},
        {"CaptionWidth",
         [&](double v) { frame::put_CaptionWidth(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionWidth(h); },
         {-50, 0, 100000},
         {}},
        {"CaptionHeight",
         [&](double v) { frame::put_CaptionHeight(h, std::int32_t(v)); },
         [&] { return frame::get_CaptionHeight(h); },
         {-5, 7},
         {}},
        {"CaptionColor",
         [&](double v) { frame::put_CaptionColor(h, ArgbColor(std::int64_t(v))); },
         [&] { return frame::get_CaptionColor(h); },
         {0, -1},
         {}},
        {"CaptionBackFillStartColor",
         [&](double v) { frame::put_CaptionBackFillStartColor(h, ArgbColor(std::int64_t(v))); },
         [&] { return frame::get_CaptionBackFillStartColor(h); },
         {0, 1},
         {}},
        {"CaptionBackFillEndColor",
         [&](double v) { frame::put_CaptionBackFillEndColor(h, ArgbColor(std::int64_t(v))); },
         [&] { return frame::get_CaptionBackFillEndColor(h); },
         {0, 1},
         {}},
        {"CaptionBorderColor",
         [&](double v) { frame::put_CaptionBorderColor(h, ArgbColor(std::int64_t(v))); },
         [&] { return frame::get_CaptionBorderColor(h); },
         {0, 1},
         {}},
    };
    // An accepted value must come back unchanged, cause exactly one redraw and be reported under
    // the property's own name.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (double v : k.accepted) {
            site.clear();
            c.Redraws = 0;
            k.put(v);
            EXPECT_EQ(k.get(), v);
            EXPECT_EQ(c.Redraws, 1);
            EXPECT_EQ(site.changes(), QStringList{QString::fromLatin1(k.name)});
        }
        // The last accepted value is the baseline: no ignored value may replace it or produce a
        // report.
        const double kept = k.get();
        site.clear();
        for (double v : k.ignored) {
            k.put(v);
            EXPECT_EQ(k.get(), kept) << v;
        }
        EXPECT_TRUE(site.changes().isEmpty());
    }
    // Text has no range; non-Latin characters must round-trip unchanged.
    frame::put_CaptionText(h, QStringLiteral("Ünits 单位"));
    EXPECT_EQ(frame::get_CaptionText(h), QStringLiteral("Ünits 单位"));
    EXPECT_EQ(site.changes(), QStringList{QStringLiteral("CaptionText")});
}

// ---- drawing ------------------------------------------------------------------------------------

// A traced canvas that gives the pooled drawing objects back when it goes.
struct Canvas : test::TraceCanvas {
    using TraceCanvas::TraceCanvas;
    // The graphics is dropped before ReleasePooledObjects, so the release happens when nothing on
    // this canvas is drawing any more.
    ~Canvas() {
        graphics.reset();
        ReleasePooledObjects();
    }
};

// Fixture that draws a caption list held in num, id and caps, using one 9-point Arial font, and
// keeps the trace of the last drawing.
class CaptionDrawing : public ::testing::Test {
protected:
    // Draws the captions on a w x h surface; returns the trace.
    const DrawTrace& Draw(int w = 200, int hgt = 100, const CaptionPlacedHook& hook = {}) {
        // Each call replaces the canvas, so a trace reference returned by an earlier Draw is no
        // longer valid after the next one.
        canvas = std::make_unique<Canvas>(w, hgt);
        DrawCaptions(*canvas->graphics, CaptionListRef{num, id, caps}, fonts, float(w), float(hgt),
                     hook);
        return canvas->trace;
    }
    // Resets the list to a single default caption; the returned reference lasts only until caps is
    // reallocated.
    CaptionRecord& One() {
        caps.assign(1, InitCaptionDefaults());
        num = 1;
        return caps[0];
    }
    // Measured on a separate surface with the first font, so the expected text positions follow
    // whatever metrics the platform's font gives.
    std::int32_t TextHeight(const QString& text = QStringLiteral("abcdefg")) {
        Surface s(10, 10);
        Graphics g(s);
        return MeasureText(g, text, *fonts[0]).Height;
    }

    std::int32_t num = 0, id = 0;
    std::vector<CaptionRecord> caps;
    FontList fonts{std::make_shared<StdFont>(QStringLiteral("Arial"), 9.0)};
    std::unique_ptr<Canvas> canvas;
};

// In 200 x 100, X 0.5 places the 80-wide box at 100 - 40 = 60 and the 20-high box at 50 - 10 = 40.
TEST_F(CaptionDrawing, TheDefaultCaptionIsCentredWithFillBorderAndText) {
    One();
    const DrawTrace& t = Draw(200, 100);
    ASSERT_EQ(t.items.size(), 3u);
    const TraceItem& fill = t.items[0];
    EXPECT_EQ(fill.kind, TraceKind::FillPath);
    EXPECT_EQ(fill.bounds, QRectF(60, 40, 80, 20));
    EXPECT_EQ(fill.brush, BrushKind::LinearGradient);
    EXPECT_EQ(fill.colors.front(), 0xFFD3D3D3u);
    EXPECT_EQ(fill.colors.back(), 0xFF808080u);
    const TraceItem& border = t.items[1];
    EXPECT_EQ(border.kind, TraceKind::DrawRect);
    EXPECT_EQ(border.penColor, 0xFF000000u);
    EXPECT_EQ(border.penWidth, 1.0f);
    const TraceItem& text = t.items[2];
    EXPECT_EQ(text.kind, TraceKind::DrawString);
    EXPECT_EQ(text.text, QStringLiteral("abcdefg"));
    EXPECT_EQ(text.align, StringAlignment::Center);
    const std::int32_t h = TextHeight();
    // The text layout is one pixel larger than the box each way (81 x 21); centred vertically, its
    // top is round(40 + 10.5 - h/2) and its height is the measured text height h.
    EXPECT_EQ(text.layout, (RectF{60, float(RoundToLong(40 + 10.5 - h / 2.0)), 81, float(h)}));
    EXPECT_EQ(text.colors.front(), 0xFF000000u);
}

// The box centre is the control size times the fraction, and the corner is rounded with halves
// going to the even number.
TEST_F(CaptionDrawing, BoxesArePlacedByFractionsRoundedHalvesToEven) {
    CaptionRecord& c = One();
    c.X = 0.5; // 101 x 0.5 - 40 = 10.5 -> 10, and the centre 50.5 -> 50
    c.Y = 0.25;
    c.Width = 80;
    c.Height = 20;
    const DrawTrace& t = Draw(101, 200);
    EXPECT_EQ(t.items[0].bounds, QRectF(10, 40, 80, 20));
    // Turned by 90 degrees about the centre (50, 50): the box stands upright.
    c.Angle = 90;
    RectI placed;
    const DrawTrace& turned = Draw(101, 200, [&](std::int32_t, const RectI& box) { placed = box; });
    const QRectF b = turned.items[0].bounds;
    EXPECT_NEAR(b.left(), 40, 1e-3);
    EXPECT_NEAR(b.top(), 10, 1e-3);
    EXPECT_NEAR(b.width(), 20, 1e-3);
    EXPECT_NEAR(b.height(), 80, 1e-3);
    // The hook gets the box before turning, and the graphics transform must be back to identity
    // once drawing ends.
    EXPECT_EQ(placed, (RectI{10, 40, 80, 20})); // the hit box stays unturned
    EXPECT_TRUE(canvas->graphics->transform().qt().isIdentity());
}

// Align modes 0..8 form a 3 x 3 grid: mode % 3 chooses the column and mode / 3 the row.
TEST_F(CaptionDrawing, AlignModesPlaceTheTextInTheLayout) {
    CaptionRecord& c = One();
    c.X = 0.5;
    c.Y = 0.55; // box at y 100, 20 high, in a 200 x 200 control: the layout is 21 high
    const std::int32_t h = TextHeight();
    // With a 21-high layout starting at y 100, the rows are top 100, middle round(110.5 - h/2) and
    // bottom round(121 - h).
    const float rows[] = {100.0f, float(RoundToLong(100 + 10.5 - h / 2.0)),
                          float(RoundToLong(100 + 21.0 - h))};
    const StringAlignment columns[] = {StringAlignment::Near, StringAlignment::Center,
                                       StringAlignment::Far};
    for (std::int32_t align = 0; align <= 9; ++align) {
        c.AlignMode = align;
        const DrawTrace& t = Draw(200, 200);
        const TraceItem* text = t.texts().back();
        // 9 is outside the grid and falls back to near alignment at the top row.
        if (align == 9) { // no such mode: near, at the top
            EXPECT_EQ(text->align, StringAlignment::Near);
            EXPECT_EQ(text->layout.Y, 100.0f);
            continue;
        }
        EXPECT_EQ(text->align, columns[align % 3]) << align;
        EXPECT_EQ(text->layout.Y, rows[align / 3]) << align;
        EXPECT_EQ(text->layout.Height, float(h));
        EXPECT_EQ(text->layout.X, 60.0f);
    }
}

// With shadow width 2, every style first draws a 0x60000000 copy offset by (2, 2) and last draws
// the text itself; styles 1..6 add light or dark copies offset by one pixel.
TEST_F(CaptionDrawing, ReliefStylesDrawTheirCopiesInOrder) {
    CaptionRecord& c = One();
    c.ShadowWidth = 2;
    struct Copy {
        ArgbColor color;
        float dx, dy;
    };
    const Copy shadow{0x60000000u, 2, 2}, light{ArgbFromBits(0x90FFFFFFu), -1, -1}, dark{ArgbFromBits(0xC4000000u), 1, 1},
        lightDown{ArgbFromBits(0x90FFFFFFu), 1, 1}, darkUp{ArgbFromBits(0xC4000000u), -1, -1}, text{ArgbFromBits(0xFF000000u), 0, 0};
    const std::vector<Copy> expected[] = {
        {shadow, text},
        {shadow, light, text},
        {shadow, dark, text},
        {shadow, light, dark, text},
        {shadow, lightDown, text},
        {shadow, darkUp, text},
        {shadow, darkUp, lightDown, text},
        {shadow, text}, // no such style
    };
    for (std::int32_t style = 0; style <= 7; ++style) {
        c.Style = style;
        const auto texts = Draw().texts();
        const std::vector<Copy>& want = expected[style];
        ASSERT_EQ(texts.size(), want.size()) << style;
        // The last copy is the text itself, so every other copy's offset is measured from its
        // layout.
        const RectF base = texts.back()->layout;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(texts[i]->colors.front(), want[i].color) << style << " copy " << i;
            EXPECT_EQ(texts[i]->layout.X - base.X, want[i].dx) << style << " copy " << i;
            EXPECT_EQ(texts[i]->layout.Y - base.Y, want[i].dy) << style << " copy " << i;
        }
    }
}

// A back shadow of width 3 is a filled rectangle offset by (3, 3) in 0x60000000, drawn before the
// box fill.
TEST_F(CaptionDrawing, ATransparentFillDrawsNeitherBoxNorShadow) {
    CaptionRecord& c = One();
    c.BackShadowWidth = 3;
    const DrawTrace& shadowed = Draw();
    ASSERT_EQ(shadowed.items[0].kind, TraceKind::FillRect);
    EXPECT_EQ(shadowed.items[0].bounds, QRectF(63, 43, 80, 20));
    EXPECT_EQ(shadowed.items[0].colors.front(), 0x60000000u);
    EXPECT_EQ(shadowed.items[1].kind, TraceKind::FillPath);

    // A fill start colour with zero alpha removes both the fill and its shadow, even with the end
    // colour still opaque; border and text are still drawn.
    c.BackFillStartColor = ArgbColor(0x00FFFFFFu);
    const DrawTrace& t = Draw();
    EXPECT_EQ(t.count(TraceKind::FillRect), 0u);
    EXPECT_EQ(t.count(TraceKind::FillPath), 0u);
    EXPECT_EQ(t.count(TraceKind::DrawRect), 1u);
    EXPECT_EQ(t.texts().size(), 1u);
}

// Border style 1 draws nothing at width 0; at any other width it is six one-pixel lines in fixed
// colours, and BorderColor is not used.
TEST_F(CaptionDrawing, TheThreeDimensionalBorderIsSixFixedLines) {
    CaptionRecord& c = One();
    c.BorderStyle = 1;
    c.BorderWidth = 0;
    EXPECT_EQ(Draw().count(TraceKind::DrawLine), 0u);
    EXPECT_EQ(Draw().count(TraceKind::DrawRect), 0u);

    c.BorderWidth = 7;
    c.BorderColor = ArgbColor(0xFF00FF00u);
    const auto lines = Draw().of(TraceKind::DrawLine);
    ASSERT_EQ(lines.size(), 6u);
    const struct {
        QPointF from, to;
        ArgbColor color;
    } want[] = {
        {{140, 60}, {60, 60}, ArgbFromBits(0xFFEBE9EDu)}, {{140, 60}, {140, 40}, ArgbFromBits(0xFFEBE9EDu)},
        {{60, 40}, {140, 40}, ArgbFromBits(0xFFA7A6AAu)}, {{60, 40}, {60, 60}, ArgbFromBits(0xFFA7A6AAu)},
        {{61, 41}, {139, 41}, ArgbFromBits(0xFF000000u)}, {{61, 41}, {61, 59}, ArgbFromBits(0xFF000000u)},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(lines[i]->points.size(), 2u);
        EXPECT_EQ(lines[i]->points[0], want[i].from) << i;
        EXPECT_EQ(lines[i]->points[1], want[i].to) << i;
        EXPECT_EQ(lines[i]->penColor, want[i].color) << i;
        EXPECT_EQ(lines[i]->penWidth, 1.0f) << i;
    }
}

// A null font entry is replaced during drawing, the replacement stays in the list, and the text is
// still drawn.
TEST_F(CaptionDrawing, AnEmptyFontEntryIsFilledAndKept) {
    One();
    fonts[0].reset();
    Draw();
    ASSERT_TRUE(fonts[0]);
    EXPECT_EQ(canvas->trace.texts().size(), 1u);
}

// Stored values that a setter would reject make drawing end with an error, while the graphics is
// still left unturned.
TEST_F(CaptionDrawing, BadStoredValuesEndTheCallWithAnErrorAndAnUnturnedGraphics) {
    CaptionRecord& c = One();
    c.Angle = 30;
    // With only one font, id 4 is past the list and gives error 9; the transform turned for Angle
    // 30 must be reset even so.
    c.FontID = 4; // only stored data that no setter checked can name a font past the list
    caps.push_back(InitCaptionDefaults());
    num = 2;
    try {
        Draw();
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_TRUE(canvas->graphics->transform().qt().isIdentity());
    // No text is drawn at all: the error stops the first caption before its text, and the second
    // caption is never reached.
    EXPECT_TRUE(canvas->trace.texts().empty()); // the second caption is not drawn

    // A count beyond the list.
    caps.assign(1, InitCaptionDefaults());
    // A count of 3 with one stored record makes drawing fail.
    num = 3;
    EXPECT_THROW(Draw(), AutomationError);
    // Boxes of any size draw without overflow.
    caps[0].Width = std::numeric_limits<std::int32_t>::max();
    caps[0].Height = std::numeric_limits<std::int32_t>::min();
    caps[0].BorderStyle = 1;
    caps[0].BackShadowWidth = 10;
    num = 1;
    EXPECT_NO_THROW(Draw());
}

} // namespace
} // namespace vgk
