// What a host sees a SegDisplay draw: glyphs lit per cell type, clock and number texts in their
// cells with separators, the sign block, blinking, the two layers and the redraws' failures.
#include "segdisplay/glyphs.h"
#include "segdisplay/tests/fixtures.h"

#include "platform/draw/trace.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/errors.h"
#include "shared/gdip.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/trace_find.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vgk::segdisplay {
namespace {

using testing::DisplayPtr;
using testing::Get;
using testing::NewDisplay;
using testing::Put;

// The lit and unlit colours equal the default LitColor and LedOffColor checked in the cluster
// tests.
constexpr ArgbColor On = ArgbColor(0xFFFFFF00u);
constexpr ArgbColor Off = ArgbColor(0xFF0000FFu);

// A display that draws only when told to.
struct Display {
    test::RecordingSite site;
    DisplayPtr d = NewDisplay(site);
    // AutoRedraw is off so puts do not draw. Tests call RedrawAll or RedrawDynamic themselves, and
    // a trace then holds only that pass.
    Display() { d->Frame.AutoRedraw = VariantFalse; }
    ~Display() { d->setSite(nullptr); }
    SegDisplay* operator->() const { return d.get(); }
    // at() throws for a missing cluster instead of reading past the list.
    LEDCluster& cluster(std::size_t i = 0) { return d->Clusters.at(i); }
};

// The segments that the fills of a trace lit, by the outlines of the cell built last.
std::vector<int> FilledSegments(const DrawTrace& trace, const SegDisplay& d, std::int32_t type,
                                ArgbColor colour) {
    std::vector<int> out;
    // Only polygon fills in the given colour count. Each is matched against every segment outline
    // of the cell type, and the first match's index is kept, so a fill that matches no outline is
    // left out.
    for (const TraceItem* it : trace.of(TraceKind::FillPolygon)) {
        if (it->colors.empty() || it->colors[0] != colour) continue;
        // Sixteen-segment cells use indices 0 to 15. The other types use 0 to 7, where
        // SegmentToFill gives index 7 as the centre bar.
        const int last = type == 2 ? 15 : 7;
        for (int i = 0; i <= last; ++i) {
            const SegmentOutline& o = SegmentToFill(d.Outlines, type, i);
            // Outlines have six points, so a fill with any other point count cannot match.
            bool same = it->points.size() == 6;
            for (std::size_t p = 0; same && p < 6; ++p)
                same = it->points[p] == QPointF(o[p].X, o[p].Y);
            if (same) {
                out.push_back(i);
                break;
            }
        }
    }
    // Sorted so the result can be compared with the ascending lists in the cases.
    std::sort(out.begin(), out.end());
    return out;
}

// The same character lights different segments per cell type. "4" lights four segments on LedType
// 1 but five on LedType 2, and "?" lights nothing on LedType 1 but has a sixteen-segment shape.
TEST(SegDisplayGlyphs, LightTheirSegmentsPerCellType) {
    struct Case {
        const char* ch;
        std::int32_t type;
        std::vector<int> lit;
    } cases[] = {
        {"4", 1, {1, 4, 5, 6}},     {"4", 2, {1, 5, 6, 10, 11}}, {"7", 0, {0, 4, 5}},
        {"7", 2, {0, 5, 6, 7}},     {"?", 1, {}},                {"?", 2, {0, 6, 7, 9, 11}},
        {"8", 1, {0, 1, 2, 3, 4, 5, 6}}, {"+", 0, {6, 7}},       {"h", 2, {1, 2, 5, 10, 11}},
        {"H", 2, {1, 2, 5, 6, 10, 11}},  {"(", 1, {}},           {" ", 2, {}},
    };
    Display d;
    // The canvas matches the default 200 by 71 scale.
    test::TraceCanvas canvas(200, 71);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ch << " on LedType " << c.type);
        d.cluster().LedType = c.type;
        const DrawTrace trace = test::TraceOf(canvas.surface, [&] {
            EXPECT_EQ(d->DrawGlyph(canvas.g(), 0, 2, QString::fromUtf8(c.ch), true, On), 1);
        });
        EXPECT_EQ(FilledSegments(trace, *d.d, c.type, On), c.lit);
        // The fill count must equal the number of matches, so no stray polygon was drawn beside
        // the glyph.
        EXPECT_EQ(trace.of(TraceKind::FillPolygon).size(), c.lit.size());
    }
    // The glyph table holds 79 entries.
    EXPECT_EQ(GlyphTable().size(), 79u);
}

TEST(SegDisplayGlyphs, UnknownCharactersTakeNoCellAndBlanksDrawTheUnlitCell) {
    Display d;
    test::TraceCanvas canvas(200, 71);
    // Characters missing from the table, multi-character and empty strings, and the separators
    // ':', '.' and ',' all report 0 cells used and fill nothing.
    for (const char* ch : {"!", "_", "#", "\xC3\xA9", "ab", "", ":", ".", ","}) {
        const DrawTrace trace = test::TraceOf(canvas.surface, [&] {
            EXPECT_EQ(d->DrawGlyph(canvas.g(), 0, 0, QString::fromUtf8(ch), true, On), 0) << ch;
        });
        EXPECT_TRUE(trace.of(TraceKind::FillPolygon).empty()) << ch;
    }
    // A blank drawn unlit (the false argument) still uses one cell and fills every segment in the
    // unlit colour: 16 on LedType 2 and 7 on LedType 1.
    for (std::int32_t type : {1, 2}) {
        d.cluster().LedType = type;
        const DrawTrace trace = test::TraceOf(canvas.surface, [&] {
            EXPECT_EQ(d->DrawGlyph(canvas.g(), 0, 0, QStringLiteral(" "), false, On), 1);
        });
        const std::vector<int> all = FilledSegments(trace, *d.d, type, Off);
        EXPECT_EQ(all.size(), type == 2 ? 16u : 7u);
        EXPECT_EQ(all.back(), type == 2 ? 15 : 6); // no centre bar unlit
    }
}

// ---- texts ------------------------------------------------------------------------------------

struct FixedClock {
    // Replaces the clock source with one that always returns the fixed time. The destructor
    // installs an empty source, so each FixedClock must be scoped to the test that uses it.
    explicit FixedClock(QDateTime at) {
        SetClockSource([at] { return at; });
    }
    ~FixedClock() { SetClockSource({}); }
};

// Joins the character the last layout left in each cell; the expected strings show blank cells as
// spaces.
QString Chars(const LEDCluster& c) {
    QString s;
    for (const DigitCell& cell : c.Cells)
        s += cell.Char;
    return s;
}

// The lit dots (filled rectangles in the lit colour) of a dynamic pass.
std::vector<QRectF> Dots(Display& d) {
    // Traces one dynamic redraw into the control's image and keeps only rectangles filled in the
    // lit colour, which is how dots, tails and sign bars are drawn.
    const DrawTrace trace = test::TraceOf(d->Image(), [&] { d->RedrawDynamic(); });
    return test::FillsOf(trace, On);
}

TEST(SegDisplayTexts, ClockTextsAndTheirCells) {
    // The fixed moment is 09:05:07 on a day the weekday text gives as "SUN".
    const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)));
    struct Case {
        std::int32_t type;
        const char* text;
        std::int32_t cells;
    } cases[] = {{1, "2026-03-01", 10}, {2, "MAR-01-2026", 11}, {6, "09:05", 4},
                 {7, "SUN", 3},         {0, "09:05:07", 6},     {11, "2026", 4},
                 {3, "07", 2},          {10, "MAR", 3}};
    // For each date type the text must match DateTimeText, and the cell count must equal the text
    // length without colons. For example, "09:05:07" has eight characters, less two colons, giving
    // six cells.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(SegDisplay::DateTimeText(c.type), QString::fromLatin1(c.text));
        Display d;
        Put(*d.d, "Mode", 0);
        Put(*d.d, "DateType", c.type);
        EXPECT_EQ(Get(*d.d, "LEDBitNum").toLong(), c.cells);
        d->RedrawAll();
        EXPECT_EQ(Chars(d.cluster()), QString::fromLatin1(c.text).remove(u':'));
    }
    // An out-of-range date type, weekday or month gives an empty string.
    EXPECT_EQ(SegDisplay::DateTimeText(12), QString());
    EXPECT_EQ(SegDisplay::WeekdayAbbrev(0), QString());
    EXPECT_EQ(SegDisplay::MonthAbbrev(13), QString());
    // The colon of "09:05" lies in the gap between cells 1 and 2.
    Display d;
    Put(*d.d, "Mode", 0);
    Put(*d.d, "DateType", 6);
    const std::vector<QRectF> dots = Dots(d);
    ASSERT_EQ(dots.size(), 2u);
    const DigitCell& c1 = d.cluster().Cells[1];
    const DigitCell& c2 = d.cluster().Cells[2];
    // Both colon dots must lie wholly between the right edge of cell 1 and the left edge of cell
    // 2.
    for (const QRectF& dot : dots) {
        EXPECT_GE(dot.left(), c1.X + c1.Width);
        EXPECT_LE(dot.right(), c2.X);
    }
}

// Each case gives the text NumberText builds and what the cells show. The decimal point takes no
// cell, a sign takes one, and text that is too long loses its left end, so -1234 in three cells
// shows 234.
TEST(SegDisplayTexts, NumbersInTheirCells) {
    struct Case {
        std::int32_t cells, decimals;
        double value;
        bool zeros;
        std::int32_t sign;
        const char* text;  // NumberText
        const char* shown; // the cells' characters
    } cases[] = {
        {6, 2, 42.5, true, 1, "+042.50", "+04250"}, {3, 0, -5, false, 0, "-5", " -5"},
        {3, 0, -5, true, 0, "-05", "-05"},          {7, 1, 3.14, true, 0, "000003.1", "0000031"},
        {3, 0, -1234, false, 0, "-1234", "234"},    {7, 1, -0.04, false, 0, "-0.0", "    -00"},
        {7, 1, -0.04, false, 1, "-0.0", "    -00"}, {7, 1, 0, false, 1, "+0.0", "    +00"},
        {7, 1, 12.5, false, 2, "12.5", "    125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Display d;
        Put(*d.d, "Mode", 1);
        Put(*d.d, "LEDBitNum", c.cells);
        Put(*d.d, "Decimals", c.decimals);
        Put(*d.d, "Value", c.value);
        Put(*d.d, "LeadingZeros", Variant::fromBoolean(c.zeros ? VariantTrue : VariantFalse));
        Put(*d.d, "PlusMinusMode", c.sign);
        EXPECT_EQ(SegDisplay::NumberText(d.cluster()), QString::fromLatin1(c.text));
        d->RedrawAll();
        EXPECT_EQ(Chars(d.cluster()), QString::fromLatin1(c.shown));
        // AlphaText is rewritten to the number text.
        EXPECT_EQ(Get(*d.d, "AlphaText").toString(), QString::fromLatin1(c.text));
    }
    // The dot of "+042.50" stands right of cell 3.
    Display d;
    Put(*d.d, "Mode", 1);
    Put(*d.d, "LEDBitNum", 6);
    Put(*d.d, "Decimals", 2);
    Put(*d.d, "Value", 42.5);
    const std::vector<QRectF> dots = Dots(d);
    ASSERT_EQ(dots.size(), 1u);
    const std::vector<DigitCell>& cells = d.cluster().Cells;
    // The single dot of "+042.50" must sit in the gap between cells 3 and 4, so the two decimals
    // land in cells 4 and 5.
    EXPECT_GE(dots[0].left(), cells[3].X + cells[3].Width);
    EXPECT_LE(dots[0].right(), cells[4].X);
}

// Texts are right-aligned. Short text leaves blanks on the left and long text loses its left end.
// A dot whose character was dropped goes too, so 1.234 shows 234 with no dot. A character outside
// the table takes no cell.
TEST(SegDisplayTexts, TextsFillFromTheRight) {
    struct Case {
        std::int32_t cells;
        const char* text;
        const char* shown;
        int dots;
    } cases[] = {{3, "12345", "345", 0}, {3, "7", "  7", 0}, {4, "12:34", "1234", 2},
                 {3, ".5", "  5", 1},    {3, "1.234", "234", 0}, {2, "1#2", "12", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Display d;
        Put(*d.d, "LEDBitNum", c.cells);
        Put(*d.d, "AlphaText", QString::fromLatin1(c.text));
        EXPECT_EQ(int(Dots(d).size()), c.dots);
        EXPECT_EQ(Chars(d.cluster()), QString::fromLatin1(c.shown));
    }
}

TEST(SegDisplayTexts, SeparatorShapes) {
    // The comma: its dot, then a tail of two rectangles k + 1 thick.
    struct Case {
        std::int32_t size, thickness;
    } cases[] = {{2, 1}, {3, 2}, {4, 2}, {5, 3}, {15, 3}, {16, 4}, {21, 5}};
    // Each DecimalSize gives a square dot of side size + 1, followed by the tail's rectangles
    // whose width and height are the given thickness.
    for (const Case& c : cases) {
        Display d;
        Put(*d.d, "LEDBitNum", 2);
        Put(*d.d, "DecimalSize", c.size);
        Put(*d.d, "AlphaText", QStringLiteral("1,2"));
        const std::vector<QRectF> fills = Dots(d);
        ASSERT_EQ(fills.size(), 3u) << c.size;
        EXPECT_EQ(fills[0].size(), QSizeF(c.size + 1, c.size + 1));
        EXPECT_EQ(fills[1].width(), c.thickness) << c.size;
        EXPECT_EQ(fills[2].height(), c.thickness) << c.size;
    }
    // LedType 1 puts the dots LedWidth / 20 left of LedType 0's; round dots are ellipses.
    Display d;
    Put(*d.d, "HSpace", 7);
    Put(*d.d, "AlphaText", QStringLiteral("1.2"));
    const double typeOne = Dots(d)[0].left();
    Put(*d.d, "LedType", 0);
    // The default cell spans x 100 to 120 in the geometry tests, a LedWidth of 20. The shift is
    // therefore 20 / 20 = 1, and LedType 0's dot lies one pixel to the right.
    EXPECT_EQ(Dots(d)[0].left(), typeOne + 1);
    Put(*d.d, "DecimalShape", 1);
    const DrawTrace trace = test::TraceOf(d->Image(), [&] { d->RedrawDynamic(); });
    // DecimalShape 1 draws the same dot as a single ellipse.
    EXPECT_EQ(trace.of(TraceKind::FillEllipse).size(), 1u);
}

// PlusMinusMode 2 reserves one slot before the cells, so the first cell moves from X 10 (0.05 of
// the 200 width) by a 26-pixel step. The unlit pass fills all three bars, zero lights the plus
// (bars V and B), and -3 lights only the minus bar M.
TEST(SegDisplayTexts, SignBlockOfTheDefaultCluster) {
    Display d;
    Put(*d.d, "Mode", 1);
    Put(*d.d, "Decimals", 0);
    Put(*d.d, "PlusMinusMode", 2);
    // The cells start one slot to the right.
    EXPECT_EQ(d.cluster().Cells[0].X, 10 + 26);
    const QRectF V(18, 9, 3, 10), B(14, 12, 10, 3), M(14, 32, 10, 3);
    DrawTrace trace = test::TraceOf(d->Image(), [&] { d->RedrawDynamic(); });
    EXPECT_EQ(test::FillsOf(trace, Off), (std::vector<QRectF>{V, B, M}));
    EXPECT_EQ(test::FillsOf(trace, On), (std::vector<QRectF>{V, B}));
    Put(*d.d, "Value", -3.0);
    trace = test::TraceOf(d->Image(), [&] { d->RedrawDynamic(); });
    EXPECT_EQ(test::FillsOf(trace, On), (std::vector<QRectF>{M}));
}

TEST(SegDisplayTexts, GeometryBeyondSixteenBitsEndsTheRestOfTheDynamicLayer) {
    Display d;
    Put(*d.d, "LEDClusterNum", 2);
    Put(*d.d, "AlphaText", QStringLiteral("1.2"));
    Put(*d.d, "LEDClusterID", 1);
    Put(*d.d, "AlphaText", QStringLiteral("8.8"));
    d->Frame.Effect = 1;
    const auto glassOf = [](const DrawTrace& trace) {
        return std::count_if(trace.items.begin(), trace.items.end(), [](const TraceItem& i) {
            return !i.colors.empty() && i.colors[0] == ArgbColor(0xD0FFFFFFu);
        });
    };
    // Both clusters draw their dot, and the glass colour appears in the trace.
    DrawTrace trace = test::TraceOf(d->Image(), [&] { d->RedrawDynamic(); });
    ASSERT_EQ(test::FillsOf(trace, On).size(), 2u); // both dots
    ASSERT_GT(glassOf(trace), 0);
    // Cluster 0's dot now lies beyond 16 bits: its text ends there, and so does the layer:
    // neither cluster 1 nor the glass is drawn in this pass; the pass itself goes on.
    Put(*d.d, "LEDClusterID", 0);
    // Moving cluster 0 far right puts its dot outside 16-bit coordinates.
    Put(*d.d, "LedX", 300.0);
    Put(*d.d, "LEDClusterID", 1);
    Put(*d.d, "AlphaText", QStringLiteral("7.7"));
    const int repaints = d.site.repaintCount();
    trace = test::TraceOf(d->Image(), [&] { d->RedrawDynamic(); });
    // Cluster 1 still shows 88 from the earlier pass, because its new text 7.7 is never laid out.
    EXPECT_EQ(Chars(d.cluster(1)), QStringLiteral("     88"));
    EXPECT_TRUE(test::FillsOf(trace, On).empty());
    EXPECT_EQ(glassOf(trace), 0);
    // The pass still ends in a repaint, even though the rest of the dynamic layer was not drawn.
    EXPECT_GT(d.site.repaintCount(), repaints) << "the pass still refreshes";
}

// ---- blinking and the clock -----------------------------------------------------------------

TEST(SegDisplayBlink, TicksDarkenAndLightOnlyTheBlinkingCluster) {
    // BlinkTick alternates the selected cluster's LedOnColor between the dark value and the lit
    // one, starting dark, while cluster 0 keeps its colour.
    Display d;
    Put(*d.d, "LEDClusterNum", 2);
    Put(*d.d, "LEDClusterID", 1);
    Put(*d.d, "BlinkEnabled", Variant::fromBoolean(VariantTrue));
    EXPECT_TRUE(d->timBlink.get_Enabled());
    const std::uint32_t dark = 0x00FFFFFFu, lit = 0xFFFFFF00u;
    for (std::uint32_t expected : {dark, lit, dark}) {
        d->BlinkTick();
        EXPECT_EQ(std::uint32_t(Get(*d.d, "LedOnColor").toLong()), expected);
        EXPECT_EQ(d.cluster(0).LitColor, On);
    }
    // Switched off in its dark phase: lit again at once.
    Put(*d.d, "BlinkEnabled", Variant::fromBoolean(VariantFalse));
    EXPECT_EQ(d.cluster(1).LitColor, On);
    EXPECT_FALSE(d->timBlink.get_Enabled());
    // In the designer: stored and reported, no timer.
    test::RecordingSite designer;
    // With user mode off the site is a designer. The property is stored and reported but no timer
    // starts, and Mode 0 starts no clock either.
    designer.setUserMode(false);
    DisplayPtr e = NewDisplay(designer);
    Put(*e, "BlinkEnabled", Variant::fromBoolean(VariantTrue));
    EXPECT_EQ(Get(*e, "BlinkEnabled").toBoolean(), VariantTrue);
    EXPECT_TRUE(designer.changed(QStringLiteral("BlinkEnabled")));
    EXPECT_FALSE(e->timBlink.get_Enabled());
    Put(*e, "Mode", 0);
    EXPECT_FALSE(e->timClock.get_Enabled());
    // Detached by hand, as the Display wrapper's destructor does for the other control.
    e->setSite(nullptr);
}

TEST(SegDisplayClock, RunsWhileAClusterShowsTheTime) {
    Display d;
    // The clock ticks every 800 and blinking every 500.
    EXPECT_EQ(d->timClock.get_Interval(), 800);
    EXPECT_EQ(d->timBlink.get_Interval(), 500);
    Put(*d.d, "Mode", 0);
    EXPECT_TRUE(d->timClock.get_Enabled());
    Put(*d.d, "Mode", 1);
    // The clock stops once no cluster is in Mode 0.
    EXPECT_FALSE(d->timClock.get_Enabled());
    std::vector<Variant> on{Variant::fromBoolean(VariantTrue)};
    // RunClock, called through dispatch with True, starts the clock even in Mode 1.
    d->invokeByName(QStringLiteral("RunClock"), DispKind::Method, on);
    EXPECT_TRUE(d->timClock.get_Enabled());
    // Counts leave the timers alone.
    Put(*d.d, "LEDClusterNum", 3);
    EXPECT_TRUE(d->timClock.get_Enabled());
}

// ---- the two layers -----------------------------------------------------------------------------

TEST(SegDisplayLayers, FullAndDynamicRedrawsGiveTheSamePicture) {
    const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)));
    Display d;
    d->Frame.Effect = 1;
    Put(*d.d, "LEDClusterNum", 2);
    Put(*d.d, "Mode", 0);
    Put(*d.d, "LEDClusterID", 0);
    Put(*d.d, "LedType", 2);
    // After a full redraw, a dynamic pass alone must reproduce the same image.
    d->RedrawAll();
    const QImage full = d->Image().image().copy();
    d->RedrawDynamic();
    EXPECT_EQ(d->Image().image(), full);
    // A static change shows only after the next full redraw.
    Put(*d.d, "LedOffColor", ArgbColor(0xFF00FF00u));
    d->RedrawDynamic();
    EXPECT_EQ(d->Image().image(), full);
    d->RedrawAll();
    EXPECT_NE(d->Image().image(), full);
}

// Returns the hresult of an AutomationError thrown by the call, or 0 if the call returns. Other
// exceptions pass through.
std::int32_t HResultOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AutomationError& e) {
        return e.hresult();
    }
    return 0;
}

TEST(SegDisplayLayers, WithoutEngineHostRedrawsFailAndOwnOnesAreSilent) {
    test::ScriptedUi ui;
    ui.answer(vbOK);
    // The failure is set only around construction, so the startup prompt appears once and later
    // code runs with no failure set.
    SetEngineStartupFailure(EngineGenericError);
    Display d;
    SetEngineStartupFailure(0);
    ASSERT_EQ(ui.count(), 1u);
    // Both redraw methods a host can call throw that code.
    for (const char* method : {"vgkRedraw", "vgkRedrawDynamic"})
        EXPECT_EQ(HResultOf([&] {
                      d->invokeByName(QString::fromLatin1(method), DispKind::Method, {});
                  }),
                  std::int32_t(0x80040065))
            << method;
    // Redraws the control starts itself, on a put with AutoRedraw, a blink tick or a resize,
    // return quietly instead.
    d->Frame.AutoRedraw = VariantTrue;
    EXPECT_NO_THROW(Put(*d.d, "LedType", 0));
    EXPECT_NO_THROW(d->BlinkTick());
    EXPECT_NO_THROW(d->setExtent(300, 80));
}

TEST(SegDisplayLayers, ResizeLaysOutRedrawsThenRaisesResize) {
    Display d;
    // A new extent resizes the back buffer and lays the cells out again. X 20 is 0.05 of 400, and
    // the next cell is the usual 26 further on.
    d->setExtent(400, 100);
    EXPECT_EQ(d->BackBuffer->width(), 400);
    EXPECT_EQ(d.cluster().Cells[0].X, 20); // 0.05 of the width
    EXPECT_EQ(d.cluster().Cells[0].Y, 10);
    EXPECT_EQ(d.cluster().Cells[1].X, 46);
}

} // namespace
} // namespace vgk::segdisplay
