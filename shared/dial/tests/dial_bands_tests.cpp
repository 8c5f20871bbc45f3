// The arc bands and the tic scale of the dial kit: band boxes and tapered edges, the marks and
// numbers of a scale through the draw trace, and the errors of stored data that end one element.
#include "shared/dial/dial_bands.h"
#include "shared/dial/dial_scale.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"
#include "tests/support/trace_find.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

namespace vgk::dial {
namespace {

// Compares all four fields of two integer rectangles; the band box checks below use it.
bool Same(const RectI& a, const RectI& b) {
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
}

TEST(AnnularBand, BoxesOfTheOuterAndInnerCircle) {
    // Panel (0, 0, 200, 200), origin 0.5, Radius 0.9: r = 90 about (100, 100), width 10.
    const BandBoxes b = AnnularBandBoxes(90, 100, 100, 10);
    EXPECT_TRUE(Same(b.Outer, RectI{10, 10, 180, 180}));
    EXPECT_TRUE(Same(b.Inner, RectI{20, 20, 160, 160}));

    // A full ring fills its outer box, the band between the two circles only.
    test::TraceCanvas canvas(200, 200);
    // The arguments are radius 90, centre (100, 100), start 0, span 360 and width 10, so the ring
    // closes on itself.
    DrawAnnularBand(canvas.g(), 90, 100, 100, 0, 360, 10,
                    FigureStyle{ArgbColor(0xFFFF0000u), ArgbColor(0xFFFF0000u), 0, 0, 0});
    const auto fills = canvas.trace.of(TraceKind::FillPath);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->bounds.toAlignedRect(), QRect(10, 10, 180, 180));
    // (185, 100) lies 85 from the centre, between the inner radius 80 and the outer radius 90, so
    // it is inside the band. (170, 100) lies 70 from the centre, inside the inner circle, so the
    // path must leave a hole there.
    EXPECT_TRUE(fills[0]->geometry.contains(QPointF(185, 100)));
    EXPECT_FALSE(fills[0]->geometry.contains(QPointF(170, 100)));
    EXPECT_EQ(canvas.trace.count(TraceKind::DrawPath), 0u); // border width 0: no outline
}

TEST(TaperedBand, PointsRunFromTheStartWidthToTheEndWidth) {
    // Radius 1 on the 200-pixel panel: r = 100; start 0, span 40, widths 4 -> 12.
    const std::vector<PointF> pts = TaperedBandPoints(100, 100, 100, 0, 40, 4, 12);
    // Points come one per 10 degrees of span, so a span of 40 gives 4 intervals and 5 points.
    ASSERT_EQ(pts.size(), 5u);
    // The first point lies at r - start width = 100 - 4 = 96 along 0 degrees, which is x 196 on
    // the centre's row.
    EXPECT_EQ(pts[0].X, 196);
    EXPECT_EQ(pts[0].Y, 100);
    // The width grows from 4 to 12 over 4 intervals, 2 per step, and the free edge lies inside the
    // circle at r - width.
    const double radii[] = {96, 94, 92, 90, 88};
    for (std::size_t k = 0; k < pts.size(); ++k)
        EXPECT_NEAR(std::hypot(pts[k].X - 100, pts[k].Y - 100), radii[k], 0.75) << k;
    // Halves round to even: 4.5 -> 4, 5.5 -> 6; below 10 degrees no point at all.
    EXPECT_EQ(TaperedBandPoints(100, 100, 100, 0, 45, 4, 12).size(), 5u);
    EXPECT_EQ(TaperedBandPoints(100, 100, 100, 0, 55, 4, 12).size(), 7u);
    EXPECT_EQ(TaperedBandPoints(100, 100, 100, 0, 270, 4, 12).size(), 28u);
    EXPECT_TRUE(TaperedBandPoints(100, 100, 100, 0, 9.9, 4, 12).empty());
    // Outside the circle: the free edge at r + width.
    const std::vector<PointF> out =
        TaperedBandPoints(100, 100, 100, 0, 40, 4, 12, BandEdge::Outside, AngleRule::FromFullTurn);
    // The free edge lies outside the circle: 100 + 100 + 4 = 204 at 0 degrees.
    EXPECT_EQ(out.front().X, 204);
    // The last point lies at radius 100 + 12 = 112 at 40 degrees, rounded to a whole pixel.
    EXPECT_EQ(out.back().X, std::round(100 + 112 * std::cos(40 * std::numbers::pi / 180)));

    test::TraceCanvas canvas(200, 200);
    const FigureStyle look{ArgbColor(0xFF00FF00u), ArgbColor(0xFF00FF00u), 0,
                           ArgbColor(0xFF000000u), 1};
    // A span of 8 degrees yields no points, so not even a fill is recorded.
    DrawTaperedBand(canvas.g(), 100, 100, 100, 0, 8, 4, 12, look);
    EXPECT_TRUE(canvas.trace.items.empty());
    // The border width of 1 in `look` adds one outline to the single fill.
    DrawTaperedBand(canvas.g(), 100, 100, 100, 0, 90, 5, 20, look);
    EXPECT_EQ(canvas.trace.count(TraceKind::FillPath), 1u);
    EXPECT_EQ(canvas.trace.count(TraceKind::DrawPath), 1u);
}

TEST(DialSums, CoordinatesBeyondThe32BitRangeAreOverflow) {
    test::TraceCanvas canvas(100, 100);
    const FigureStyle look{ArgbColor(0xFF000000u), 0, 0, 0, 0};
    // The check passes only if an AutomationError numbered 6 is thrown; a call that returns
    // normally counts as a failure.
    const auto overflow = [](auto&& draw) {
        try {
            draw();
        } catch (const AutomationError& e) {
            return e.number() == 6;
        }
        return false;
    };
    // With the centre x at INT_MAX, adding the radius to reach the far edge leaves the 32-bit
    // range.
    EXPECT_TRUE(overflow([&] { DrawAnnularBand(canvas.g(), 100, INT_MAX, 50, 0, 90, 5, look); }));
    // INT_MIN as centre x fails the same way on the low side, when the radius is taken away.
    EXPECT_TRUE(
        overflow([&] { DrawTaperedBand(canvas.g(), 100, INT_MIN, 50, 0, 90, 5, 9, look); }));
    // The gradient fill checks the far corner of its rectangle.
    Path* path = PoolPath();
    path->addRectangle(RectF{0, 0, 10, 10});
    // The far corner is X + Width = (INT_MAX - 5) + 10, five past INT_MAX.
    EXPECT_TRUE(overflow([&] {
        FillPathGradient(canvas.g(), path, RectI{INT_MAX - 5, 0, 10, 10}, look.FillStart,
                         look.FillEnd, 1);
    }));
    // Here the far corner is Y + Height = INT_MAX + 1.
    EXPECT_TRUE(overflow([&] {
        FillPathGradient(canvas.g(), path, RectI{0, INT_MAX, 10, 1}, look.FillStart, look.FillEnd,
                         0);
    }));
    EXPECT_TRUE(overflow([] { (void)CheckedSum(INT_MAX, 1); }));
    // 2 * 2^30 = 2^31, one more than INT_MAX.
    EXPECT_TRUE(overflow([] { (void)CheckedProduct(2, 1 << 30); }));
    // Every failing call throws before anything reaches the canvas, so nothing is recorded.
    EXPECT_TRUE(canvas.trace.items.empty());
}

// ---- the scale ----------------------------------------------------------------------------------

ScaleStyle Scale() {
    // The baseline scale has 11 positions at 135 + 27k degrees (k = 0..10), labelled 0..100 in
    // steps of 10 with the format "##0". Position 0 and the even positions are major, since
    // MajorNum is 2.
    ScaleStyle s;
    s.MarkRadius = 70;
    s.StartAngle = 135;
    s.SpanAngle = 270;
    s.LineNum = 10;
    s.Step = 27;
    s.Shape = 1;
    s.Look =
        FigureStyle{ArgbColor(0xFF000000u), ArgbColor(0xFFD3D3D3u), 6, ArgbColor(0xFF000000u), 1};
    s.LineWidth = 4;
    s.LineLength = 10;
    s.Numbers = ScaleNumbers::Upright;
    s.MinNumber = 0;
    s.MaxNumber = 100;
    s.NumberColor = ArgbColor(0xFF000000u);
    s.NumberRadius = 80;
    s.NumberFormat = QStringLiteral("##0");
    s.MajorNum = 2;
    s.MajorVisible = true;
    return s;
}

// The drawing angle (0..360) of each mark's centre about (100, 100).
std::vector<int> MarkAngles(const DrawTrace& t) {
    // Screen y grows downwards, so atan2 here yields angles that increase clockwise on screen.
    // Each angle is rounded to a whole degree and folded into 0..359; for example, -90 becomes
    // 270.
    std::vector<int> out;
    for (const TraceItem* it : t.of(TraceKind::FillPath)) {
        const QPointF c = it->bounds.center() - QPointF(100, 100);
        int a = int(std::lround(std::atan2(c.y(), c.x()) * 180 / std::numbers::pi));
        out.push_back((a + 360) % 360);
    }
    return out;
}

// Collects the drawn strings in drawing order.
std::vector<QString> Texts(const DrawTrace& t) {
    std::vector<QString> out;
    for (const TraceItem* it : t.texts())
        out.push_back(it->text);
    return out;
}

TEST(DrawScale, MarksAtEveryPositionInOrder) {
    struct Case {
        const char* name;
        double start, span, step;
        std::int32_t lineNum;
        std::vector<int> marks;
        std::vector<QString> texts;
    };
    // Counter-clockwise case: step -20 with 4 positions gives 90, 70, 50, 30, and 100/3 shows as
    // "33". Full ring case: the 8 drawn marks start at 45 and end at 0, and the labels show
    // 100k/8, with 12.5 shown as "13". Default case: 351 + 27 wraps to 18.
    const std::vector<Case> cases = {
        {"counter-clockwise from 90", 90, 60, -20, 3, {90, 70, 50, 30}, {"0", "33", "67", "100"}},
        {"full ring",
         0,
         360,
         45,
         8,
         {45, 90, 135, 180, 225, 270, 315, 0},
         {"13", "25", "38", "50", "63", "75", "88", "100"}},
        {"default",
         135,
         270,
         27,
         10,
         {135, 162, 189, 216, 243, 270, 297, 324, 351, 18, 45},
         {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
    };
    for (const Case& c : cases) {
        ScaleStyle s = Scale();
        s.StartAngle = c.start;
        s.SpanAngle = c.span;
        s.Step = c.step;
        s.LineNum = c.lineNum;
        FontList fonts(1);
        test::TraceCanvas canvas(200, 200);
        DrawScale(canvas.g(), 100, 100, s, fonts);
        EXPECT_EQ(MarkAngles(canvas.trace), c.marks) << c.name;
        EXPECT_EQ(Texts(canvas.trace), c.texts) << c.name;
        // Upright numbers come after all marks, unturned; the empty font entry was filled.
        EXPECT_EQ(canvas.trace.items.back().kind, TraceKind::DrawString);
        for (const TraceItem* t : canvas.trace.texts())
            EXPECT_TRUE(t->world.isIdentity()) << c.name;
        EXPECT_TRUE(fonts[0] != nullptr);
        // Any turn applied for the marks is undone by the end of the drawing.
        EXPECT_TRUE(canvas.g().transform().qt().isIdentity());
    }
    // On the full ring the start angle (0 degrees) shows MaxNumber: the last text stands right.
    ScaleStyle ring = Scale();
    ring.StartAngle = 0;
    ring.SpanAngle = 360;
    ring.Step = 45;
    ring.LineNum = 8;
    FontList fonts(1);
    test::TraceCanvas canvas(200, 200);
    DrawScale(canvas.g(), 100, 100, ring, fonts);
    const auto texts = canvas.trace.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back()->text, QStringLiteral("100"));
    // The number radius is 80, so a label at 0 degrees is centred well right of x 170.
    EXPECT_GT(texts.back()->bounds.center().x(), 170);
}

TEST(DrawScale, MajorPositionsNumbersAndShapes) {
    // One font list serves all four blocks below.
    FontList fonts(1);
    {
        // Major positions left free: marks at 1-4 and 6-9, numbers at all 11.
        ScaleStyle s = Scale();
        s.MajorNum = 5;
        s.MajorVisible = false;
        test::TraceCanvas canvas(200, 200);
        DrawScale(canvas.g(), 100, 100, s, fonts);
        // Marks skip the major positions 0, 5 and 10, leaving 11 - 3 = 8; numbers still appear at
        // all 11 positions.
        EXPECT_EQ(canvas.trace.count(TraceKind::FillPath), 8u);
        EXPECT_EQ(canvas.trace.texts().size(), 11u);
    }
    {
        // Turned numbers: each right after its mark, under the mark's turn.
        ScaleStyle s = Scale();
        s.Numbers = ScaleNumbers::Turned;
        test::TraceCanvas canvas(200, 200);
        DrawScale(canvas.g(), 100, 100, s, fonts);
        const auto& items = canvas.trace.items;
        ASSERT_EQ(items.size(), 33u); // fill, outline, text per position
        // items[2] is position 0's text, and items[5] is position 1's text, "10".
        EXPECT_EQ(items[2].kind, TraceKind::DrawString);
        EXPECT_FALSE(items[2].world.isIdentity());
        EXPECT_EQ(items[5].text, QStringLiteral("10"));
    }
    {
        // No marks, numbers only; no numbers at all.
        ScaleStyle s = Scale();
        s.Shape = 0;
        test::TraceCanvas canvas(200, 200);
        DrawScale(canvas.g(), 100, 100, s, fonts);
        // Shape 0 draws no mark at all.
        EXPECT_EQ(canvas.trace.count(TraceKind::FillPath), 0u);
        EXPECT_EQ(canvas.trace.texts().size(), 11u);
        s.Shape = 1;
        s.Numbers = ScaleNumbers::None;
        canvas.trace.clear();
        DrawScale(canvas.g(), 100, 100, s, fonts);
        EXPECT_EQ(canvas.trace.texts().size(), 0u);
        EXPECT_EQ(canvas.trace.count(TraceKind::FillPath), 11u);
    }
    {
        // Counting down.
        ScaleStyle s = Scale();
        s.MinNumber = 100;
        s.MaxNumber = 0;
        // Position 0 shows MinNumber, so a falling range starts its labels at 100.
        EXPECT_EQ(ScaleNumberText(s, 0), QStringLiteral("100"));
        EXPECT_EQ(ScaleNumberText(s, 10), QStringLiteral("0"));
    }
}

TEST(DrawScale, StoredDataThatCannotCompleteEndsTheScaleWithoutATurnLeft) {
    struct Case {
        const char* name;
        std::int32_t lineNum, majorNum, fontID;
        ScaleNumbers numbers;
        int error;
        std::size_t fills; // marks drawn before the error
    };
    // The fills column counts marks drawn before the error. With turned numbers, the missing font
    // stops the scale right after mark 0. With upright numbers, all 11 marks come first. An
    // oversized LineNum fails before any mark. With MajorNum -1 there is no error, and all 11
    // marks are drawn.
    const Case cases[] = {
        {"font off the list", 10, 2, 99, ScaleNumbers::Turned, 9, 1},
        {"upright numbers, font off the list", 10, 2, -1, ScaleNumbers::Upright, 9, 11},
        {"MajorNum 0", 10, 0, 0, ScaleNumbers::None, 11, 1},
        {"MajorNum -1: every position a multiple, drawn whole", 10, -1, 0, ScaleNumbers::None, 0,
         11},
        {"LineNum 0", 0, 2, 0, ScaleNumbers::Turned, 11, 1},
        {"LineNum beyond the bound", 2000000000, 2, 0, ScaleNumbers::None, 6, 0},
    };
    for (const Case& c : cases) {
        ScaleStyle s = Scale();
        s.LineNum = c.lineNum;
        s.MajorNum = c.majorNum;
        s.NumberFontID = c.fontID;
        s.Numbers = c.numbers;
        FontList fonts(1);
        test::TraceCanvas canvas(200, 200);
        int error = 0;
        try {
            DrawScale(canvas.g(), 100, 100, s, fonts);
        } catch (const AutomationError& e) {
            error = e.number();
        }
        // Each case must end with its expected error number, or 0 where drawing completes.
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(canvas.trace.count(TraceKind::FillPath), c.fills) << c.name;
        // Even when drawing stops on an error, the turn is undone.
        EXPECT_TRUE(canvas.g().transform().qt().isIdentity()) << c.name;
    }
    // A negative LineNum draws position 0's mark only (the numbers run from 0 up to LineNum).
    ScaleStyle s = Scale();
    s.LineNum = -3;
    FontList fonts(1);
    test::TraceCanvas canvas(200, 200);
    DrawScale(canvas.g(), 100, 100, s, fonts);
    EXPECT_EQ(canvas.trace.count(TraceKind::FillPath), 1u);
    // Upright numbers are selected here, yet nothing is written.
    EXPECT_EQ(canvas.trace.texts().size(), 0u);
}

} // namespace
} // namespace vgk::dial
