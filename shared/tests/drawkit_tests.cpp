// The drawing kit: gradient brushes and fills, band fills, rounded paths, colours, text, numbers.
#include "shared/drawkit.h"

#include "platform/automation/errors.h"
#include "platform/draw/trace.h"
#include "platform/runtime/olecolor.h"
#include "platform/surface/surface.h"
#include "tests/support/probes.h"
#include "tests/support/trace_find.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace vgk {
namespace {

using test::ColorNear;
using test::ColorText;
using test::PixelAt;

// Eight uppercase hex digits with leading zeros, e.g. 0x00FF0000 reads "00FF0000".
std::string Hex(std::uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", c);
    return buf;
}

// %g prints the shortest form with six significant digits, e.g. 0.5 as "0.5" and 1.0 as "1".
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Rounds to hundredths first, so floating noise such as 109.99999 prints as "110"; (110.004, 20)
// reads "110,20".
std::string Pt(double x, double y) {
    return Num(std::round(x * 100) / 100) + "," + Num(std::round(y * 100) / 100);
}

// A surface with a trace, and the graphics drawing on it.
struct Canvas : test::TraceCanvas {
    // Default size 240 x 160, used by the table rows.
    explicit Canvas(int w = 240, int h = 160) : TraceCanvas(w, h) {}
};

// Empties the drawing object pool around each test, because DescribeFill and the brush count
// checks read the pool directly.
class DrawKit : public ::testing::Test {
protected:
    void SetUp() override { ReleasePooledObjects(); }
    void TearDown() override { ReleasePooledObjects(); }
};

// The outline of a path's figures: M start, L line ends, A the end of each arc (a run of curve
// segments), Z for a closed figure.
std::string Outline(const Path& path) {
    // Walks the Qt elements: a move starts a figure, a line adds an L token, and a curve adds an A
    // token for its end point.
    const QPainterPath qp = path.qt();
    std::string out;
    std::vector<std::string> figure;
    QPointF start, last;
    bool previousWasCurve = false;
    // When a figure of more than one token ends where it began, its last token, which is the
    // closing line or arc, becomes Z; the round rectangle's final line back to (10,30) turns into
    // Z this way.
    auto finishFigure = [&] {
        if (figure.empty()) return;
        if (figure.size() > 1 && last == start) {
            figure.pop_back();
            figure.push_back("Z");
        }
        for (const auto& t : figure)
            out += (out.empty() ? "" : " ") + t;
        figure.clear();
    };
    for (int i = 0; i < qp.elementCount(); ++i) {
        const auto e = qp.elementAt(i);
        const QPointF p(e.x, e.y);
        if (e.type == QPainterPath::MoveToElement) {
            finishFigure();
            start = p;
            figure.push_back("M" + Pt(p.x(), p.y()));
        } else if (e.type == QPainterPath::LineToElement) {
            // Drops zero-length lines, such as the join from an arc's end to the point it already
            // reached.
            if (p == last) continue; // a join to where the figure already is
            figure.push_back("L" + Pt(p.x(), p.y()));
        } else if (e.type == QPainterPath::CurveToElement) {
            // In Qt a cubic is one CurveToElement followed by two CurveToDataElements, and the
            // third of these holds the end point.
            const auto end = qp.elementAt(i + 2);
            const QPointF q(end.x, end.y);
            const std::string token = "A" + Pt(q.x(), q.y());
            // Consecutive cubics are one arc: the token is overwritten with the latest end point,
            // so a quarter circle built from several curves still reads as a single A.
            if (previousWasCurve)
                figure.back() = token; // the same arc goes on
            else
                figure.push_back(token);
            // Skips the two data elements, and the continue keeps previousWasCurve set for the
            // next element.
            i += 2;
            last = q;
            previousWasCurve = true;
            continue;
        }
        // Reached for moves and lines, either of which ends an arc run.
        last = p;
        previousWasCurve = false;
    }
    finishFigure();
    return out;
}

// What one fill drew: the brush kind and colours of the trace, the brush's own geometry from the
// pool, and the filled shape's bounds; "nothing" when no fill was drawn.
std::string DescribeFill(const Canvas& c) {
    // Only the last traced fill is described.
    const auto fills = c.trace.of(TraceKind::FillPath);
    if (fills.empty()) return "nothing";
    const TraceItem& item = *fills.back();
    const DrawingObjectPool& pool = CurrentDrawingObjectPool();
    // The pool's newest brush is taken to be the one that fill used; with an empty pool, gradients
    // report that no pooled brush was found.
    const Brush* brush = pool.BrushCount > 0 ? pool.Brushes[pool.BrushCount - 1].get() : nullptr;
    std::string s;
    const QRectF b = item.bounds;
    // The bounds of the filled shape, which come from the path and not from the placement
    // rectangle.
    const std::string shape =
        " in " + Pt(b.x(), b.y()) + " " + Num(b.width()) + "x" + Num(b.height());
    switch (item.brush) {
    case BrushKind::Solid:
        return "solid " + Hex(item.colors.at(0)) + shape;
    case BrushKind::LinearGradient: {
        const auto* line = dynamic_cast<const LineBrush*>(brush);
        if (line == nullptr) return "linear without a pooled brush";
        s = "linear (" + Pt(line->p1().X, line->p1().Y) + ")-(" + Pt(line->p2().X, line->p2().Y) +
            ")";
        // The mirrored wrap is what makes the gradient repeat beyond its rectangle rather than
        // clamp.
        s += line->wrap() == WrapMode::TileFlipXY ? " flipXY" : " other wrap";
        // The brush's own stops, position = colour, compared after the bar with the colours the
        // trace recorded.
        for (const auto& [pos, color] : line->stops())
            s += " " + Num(pos) + "=" + Hex(color);
        std::string traced;
        for (ArgbColor color : item.colors)
            traced += " " + Hex(color);
        return s + " |" + traced + shape;
    }
    case BrushKind::PathGradient: {
        const auto* pg = dynamic_cast<const PathGradientBrush*>(brush);
        if (pg == nullptr) return "path gradient without a pooled brush";
        s = "path centre=" + Hex(pg->centerColor()) + " surround=";
        for (ArgbColor color : pg->surroundColors())
            s += Hex(color) + ";";
        // The blend is printed only when one is set; plain centre-out fills have none.
        if (!pg->blend().empty()) {
            s += " blend";
            for (const auto& [pos, factor] : pg->blend())
                s += " " + Num(pos) + "=" + Num(factor);
        }
        std::string traced;
        for (ArgbColor color : item.colors)
            traced += " " + Hex(color);
        return s + " |" + traced + shape;
    }
    default:
        return "other brush";
    }
}

constexpr ArgbColor kRed = ArgbColor(0xFFFF0000u);
constexpr ArgbColor kBlue = ArgbColor(0xFF0000FFu);
constexpr ArgbColor kWhite = ArgbColor(0xFFFFFFFFu);

// One gradient fill of an ellipse (0,0,200,100) placed by the rectangle (10,20,100,50).
std::string GradientCase(int mode) {
    // The ellipse (0,0,200,100) and the placement rectangle (10,20,100,50) differ, so one row
    // shows the brush geometry from the rectangle and the filled bounds from the path.
    Canvas c;
    Path* ellipse = PoolPath();
    ellipse->addEllipseI({0, 0, 200, 100});
    FillPathGradient(c.g(), ellipse, RectI{10, 20, 100, 50}, kRed, kBlue, mode);
    return DescribeFill(c);
}

// White at the centre and blue as the surround, with the rectangle both filled and used for
// placement.
std::string BandCase(RectI rect, int band) {
    Canvas c;
    Path* p = PoolPath();
    p->addRectangleI(rect);
    FillPathBand(c.g(), p, rect, band, kWhite, kBlue);
    return DescribeFill(c);
}

// Each row is a lambda run later, so a failure names the row and the pool can be emptied before
// every row.
TEST_F(DrawKit, EdgeCaseTable) {
    const std::string shape = " in 0,0 200x100";
    // Line ends for horizontal modes run along the rectangle's top edge from left to right;
    // vertical modes run down its left edge from top to bottom.
    const std::string line1 = "(10,20)-(110,20) flipXY";
    const std::string line2 = "(10,20)-(10,70) flipXY";
    // The two-sided modes put colour 1 at both ends and colour 2 at the middle stop 0.5.
    const std::string two = " 0=FFFF0000 0.5=FF0000FF 1=FFFF0000 | FFFF0000 FF0000FF FFFF0000";
    struct Row {
        const char* what;
        std::function<std::string()> actual;
        std::string expected;
    };
    const Row rows[] = {
        // Gradient modes: the brush of each mode; the path (not the rectangle) is filled.
        {"mode 0 ignores colour 2", [] { return GradientCase(0); }, "solid FFFF0000" + shape},
        {"mode 1", [] { return GradientCase(1); },
         "linear " + line1 + " 0=FFFF0000 1=FF0000FF | FFFF0000 FF0000FF" + shape},
        {"mode 2", [] { return GradientCase(2); },
         "linear " + line2 + " 0=FFFF0000 1=FF0000FF | FFFF0000 FF0000FF" + shape},
        {"mode 3", [] { return GradientCase(3); },
         "path centre=FFFF0000 surround=FF0000FF; | FFFF0000 FF0000FF" + shape},
        {"mode 4", [] { return GradientCase(4); },
         "linear (10,20)-(110,70) flipXY 0=FFFF0000 1=FF0000FF | FFFF0000 FF0000FF" + shape},
        {"mode 5", [] { return GradientCase(5); },
         "linear (110,70)-(10,20) flipXY 0=FFFF0000 1=FF0000FF | FFFF0000 FF0000FF" + shape},
        {"mode 6", [] { return GradientCase(6); }, "linear " + line1 + two + shape},
        {"mode 7", [] { return GradientCase(7); }, "linear " + line2 + two + shape},
        {"mode 8", [] { return GradientCase(8); }, "nothing"},
        {"mode -1", [] { return GradientCase(-1); }, "nothing"},
        // Band fill: s = 2 * 10 / min(100, 200) = 0.2.
        {"band 10 on 100x200",
         [] {
             // The blend reads 1 at 0, 0 at s/2, and 1 again at s and at 1, so the surround colour
             // peaks halfway into the band.
             return BandCase({0, 0, 100, 200}, 10);
         },
         "path centre=FFFFFFFF surround=FF0000FF; blend 0=1 0.1=0 0.2=1 1=1 | FFFFFFFF FF0000FF"
         " in 0,0 100x200"},
        {"band 25 on 200x100",
         [] {
             // Here s = 2 * 25 / 100 = 0.5, so the peak lies at 0.25.
             return BandCase({0, 0, 200, 100}, 25);
         },
         "path centre=FFFFFFFF surround=FF0000FF; blend 0=1 0.25=0 0.5=1 1=1 | FFFFFFFF FF0000FF"
         " in 0,0 200x100"},
        // Rounded paths: arc squares (10,10), (70,10), (70,30), (10,30), each 40 x 40.
        {"RoundRectPath r20 on (10,10,100,60)",
         [] {
             // Each arc spans 2r = 40, which leaves a top edge from 30 to 90 and a right edge from
             // 30 to 50.
             return Outline(*RoundRectPath({10, 10, 100, 60}, 20));
         },
         "M10,30 A30,10 L90,10 A110,30 L110,50 A90,70 L30,70 A10,50 Z"},
        {"RoundRectRingPath",
         [] {
             // Two figures, outer then inner, traced in the same order; the hole comes from the
             // alternate fill and not from opposite winding.
             return Outline(*RoundRectRingPath({0, 0, 100, 100}, {10, 10, 80, 80}, 10));
         },
         "M0,10 A10,0 L90,0 A100,10 L100,90 A90,100 L10,100 A0,90 Z "
         "M10,20 A20,10 L80,10 A90,20 L90,80 A80,90 L20,90 A10,80 Z"},
        // Colours.
        {"ColorFromOldRGB(255, &H000080FF)", [] { return Hex(ColorFromOldRGB(255, 0x000080FFu)); },
         "FFFF8000"},
        {"ColorFromOldRGB(0, &H00FFFFFF)", [] { return Hex(ColorFromOldRGB(0, 0x00FFFFFFu)); },
         "00FFFFFF"},
        {"ColorFromOldRGB of a system colour",
         [] { return Hex(ColorFromOldRGB(200, 0x80000000u | COLOR_HIGHLIGHT)); },
         [] {
             // The expected value takes alpha 200 (0xC8) and moves the low byte of the system
             // colour, which is red in an OLE colour, up to the red position of ARGB, swapping red
             // and blue.
             const std::uint32_t rgb = SysColor(COLOR_HIGHLIGHT);
             return Hex(0xC8000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
         }()},
        {"ColorFromOldRGB of an invalid system colour",
         [] { return Hex(ColorFromOldRGB(0x40, 0x800000FFu)); }, "40000000"},
        {"MakeARGB(255, 167, 166, 170)", [] { return Hex(MakeARGB(255, 167, 166, 170)); },
         "FFA7A6AA"},
        {"SetAlpha(120, &HFF000000)", [] { return Hex(SetAlpha(120, ArgbColor(0xFF000000u))); },
         "78000000"},
        {"SetAlpha(208, &HFFFFFFFF)", [] { return Hex(SetAlpha(208, ArgbColor(0xFFFFFFFFu))); },
         "D0FFFFFF"},
        {"SetAlpha(0, &HFF336699)", [] { return Hex(SetAlpha(0, ArgbColor(0xFF336699u))); },
         "00336699"},
        {"SetAlpha never raises alpha", [] { return Hex(SetAlpha(255, ArgbColor(0x40336699u))); },
         "40336699"},
        {"ARGBToOleColor(&HFF102030)", [] { return Hex(ARGBToOleColor(ArgbColor(0xFF102030u))); },
         "00302010"},
        {"AlphaOf(&H80FFFFFF)", [] { return std::to_string(AlphaOf(ArgbColor(0x80FFFFFFu))); },
         "128"},
        // Number patterns (the test program formats with a point).
        {"DecimalsPattern(0)", [] { return DecimalsPattern(0).toStdString(); }, "###0"},
        {"DecimalsPattern(-3)", [] { return DecimalsPattern(-3).toStdString(); }, "###0"},
        {"DecimalsPattern(2)", [] { return DecimalsPattern(2).toStdString(); }, "###0.00"},
        {"FormatDecimals(3.14159, 2)", [] { return FormatDecimals(3.14159, 2).toStdString(); },
         "3.14"},
        {"FormatDecimals(1234567.891, 1)",
         [] { return FormatDecimals(1234567.891, 1).toStdString(); }, "1234567.9"},
        {"FormatDecimals(0.5, 3)", [] { return FormatDecimals(0.5, 3).toStdString(); }, "0.500"},
        {"FormatDecimals(-2.71828, 0)", [] { return FormatDecimals(-2.71828, 0).toStdString(); },
         "-3"},
        // Bounding boxes of points.
        {"RectFromPoints((5,7))",
         [] {
             // A single point gives a zero-sized rectangle at that point.
             const PointI p[] = {{5, 7}};
             const RectI r = RectFromPoints(p);
             return Pt(r.X, r.Y) + " " + Num(r.Width) + "x" + Num(r.Height);
         },
         "5,7 0x0"},
        {"RectFromPoints of three points",
         [] {
             // The minima are (-2, -1) and the maxima (7, 9); width and height are max minus min,
             // 9 and 10, with no extra pixel.
             const PointI p[] = {{3, 9}, {-2, 4}, {7, -1}};
             const RectI r = RectFromPoints(p);
             return Pt(r.X, r.Y) + " " + Num(r.Width) + "x" + Num(r.Height);
         },
         "-2,-1 9x10"},
    };
    // The pool is emptied before each row so that DescribeFill sees only that row's brush.
    for (const Row& row : rows) {
        ReleasePooledObjects();
        EXPECT_EQ(row.actual(), row.expected) << row.what;
    }
}

// ---- Gradients on pixels ----

struct Probe {
    int x, y;
    ArgbColor expected;
};

// Allows up to 8 per channel, for anti-aliasing and gradient steps, and prints both colours on a
// miss.
void ExpectPixels(const Canvas& c, std::initializer_list<Probe> probes, const char* what) {
    for (const Probe& p : probes) {
        const ArgbColor got = PixelAt(c.surface, p.x, p.y);
        EXPECT_TRUE(ColorNear(got, ArgbColor(p.expected), 8))
            << what << " at (" << p.x << "," << p.y << "): " << ColorText(got) << " instead of "
            << ColorText(ArgbColor(p.expected));
    }
}

// The shape rectangle is filled and the placement rectangle positions the gradient; the canvas is
// returned so the caller can probe it.
std::unique_ptr<Canvas> FillRect(RectI shape, RectI placement, int mode) {
    auto c = std::make_unique<Canvas>(240, 120);
    Path* p = PoolPath();
    p->addRectangleI(shape);
    FillPathGradient(c->g(), p, placement, kRed, kBlue, mode);
    return c;
}

TEST_F(DrawKit, GradientModesOnPixels) {
    const RectI r{0, 0, 200, 100};
    // Mode 5 runs from colour 1 at the bottom-right corner to colour 2 at the top-left one.
    ExpectPixels(*FillRect(r, r, 5), {{198, 98, kRed}, {1, 1, kBlue}}, "mode 5");
    // The two-sided modes: colour 1 at both ends, colour 2 in the middle.
    ExpectPixels(*FillRect(r, r, 6), {{1, 50, kRed}, {100, 50, kBlue}, {198, 50, kRed}}, "mode 6");
    ExpectPixels(*FillRect(r, r, 7), {{100, 1, kRed}, {100, 50, kBlue}, {100, 99, kRed}}, "mode 7");
    // Beyond the rectangle the gradient is mirrored, not clamped.
    ExpectPixels(*FillRect(r, {0, 0, 100, 100}, 1),
                 {{2, 50, kRed}, {100, 50, kBlue}, {198, 50, kRed}}, "mode 1 mirrored");
    // With the placement 50 high, red is at the top, blue at y = 50, and the mirror brings red
    // back at the bottom; mode 1 with a 100-wide placement does the same across.
    ExpectPixels(*FillRect(r, {0, 0, 200, 50}, 2),
                 {{100, 1, kRed}, {100, 50, kBlue}, {100, 99, kRed}}, "mode 2 mirrored");

    // Centre-out: colour 1 at the centre of the shape, colour 2 at its edge.
    Canvas c(240, 120);
    Path* ellipse = PoolPath();
    ellipse->addEllipseI(r);
    FillPathGradient(c.g(), ellipse, r, kRed, kBlue, 3);
    ExpectPixels(c, {{100, 50, kRed}, {100, 1, kBlue}, {2, 50, kBlue}}, "mode 3");
    // This canvas is never cleared, so untouched pixels read opaque black.
    EXPECT_EQ(PixelAt(c.surface, 5, 5), 0xFF000000u) << "outside the ellipse";

    // An invalid mode leaves the surface as it was.
    const auto none = FillRect(r, r, 8);
    // Mode 8 fills nothing, so the centre keeps the canvas's initial black.
    EXPECT_EQ(PixelAt(none->surface, 100, 50), 0xFF000000u);
}

TEST_F(DrawKit, BandFillPeaksHalfABandInsideTheEdge) {
    Canvas c(120, 220);
    const RectI r{0, 0, 100, 200};
    Path* p = PoolPath();
    p->addRectangleI(r);
    // With a band of 10 on a 100 x 200 rectangle, s = 0.2 and the peak lies at 0.1 along each ray
    // from the centre.
    FillPathBand(c.g(), p, r, 10, kWhite, kBlue);
    // Along the horizontal ray from the centre (50,100) the edge is 50 px away, so the positions
    // 0.1 and 0.2 lie 5 and 10 px inside; along the vertical ray 10 and 20 px.
    ExpectPixels(c,
                 {{5, 100, kBlue},
                  {95, 100, kBlue},
                  {50, 10, kBlue},
                  {50, 190, kBlue},
                  {10, 100, kWhite},
                  {30, 100, kWhite},
                  {50, 20, kWhite},
                  {50, 100, kWhite}},
                 "band");
}

// ---- Failures ----

int RuntimeErrorOf(const std::function<void()>& f) {
    // Returns the error number of a runtime error, -1 for any other automation error, and 0 when
    // nothing was thrown; other exceptions pass through.
    try {
        f();
    } catch (const AutomationError& e) {
        return e.isRuntimeError() ? e.number() : -1;
    }
    return 0;
}

// Runs once with a zero-width and once with a zero-height placement, while the path itself is a
// normal 50 x 50 square.
TEST_F(DrawKit, BandFillOnAFlatRectangleFailsBeforeFilling) {
    for (const RectI r : {RectI{0, 0, 0, 50}, RectI{0, 0, 50, 0}}) {
        Canvas c;
        Path* p = PoolPath();
        p->addRectangleI({0, 0, 50, 50});
        // Counted before the call, to show that the failing fill pooled no brush.
        const int brushes = CurrentDrawingObjectPool().BrushCount;
        // Both flat placements must raise runtime error 11.
        EXPECT_EQ(RuntimeErrorOf([&] { FillPathBand(c.g(), p, r, 5, kWhite, kBlue); }), 11);
        EXPECT_EQ(c.trace.count(TraceKind::FillPath), 0u);
        // The pool's brush count must not have grown.
        EXPECT_EQ(CurrentDrawingObjectPool().BrushCount, brushes);
    }
}

TEST_F(DrawKit, RectFromPointsFailures) {
    // An empty list of points is runtime error 9.
    EXPECT_EQ(RuntimeErrorOf([] { RectFromPoints({}); }), 9);
    // The width INT32_MAX - INT32_MIN does not fit an int, so this input is runtime error 6.
    const PointI far[] = {{INT32_MIN, 0}, {INT32_MAX, 0}};
    EXPECT_EQ(RuntimeErrorOf([&] { RectFromPoints(far); }), 6);
}

std::shared_ptr<StdFont> MakeStdFont(const QString& name, double size) {
    return StdFont::create(name, size);
}

// The three calls cover corner text, centred text and text in a rectangle; a family that cannot be
// found yields no text draw and a zero size.
TEST_F(DrawKit, TextWithAMissingFamilyDrawsAndMeasuresNothing) {
    Canvas c;
    const auto font = MakeStdFont(QStringLiteral("No Such Family 4711"), 12);
    DrawTextAt(c.g(), QStringLiteral("abc"), kRed, *font, 10, 10, 0);
    DrawTextAt(c.g(), QStringLiteral("abc"), kRed, *font, 10, 10, 1);
    DrawTextInRect(c.g(), QStringLiteral("abc"), kRed, *font, RectF{0, 0, 100, 50}, nullptr);
    EXPECT_EQ(c.trace.count(TraceKind::DrawString), 0u);
    EXPECT_EQ(MeasureText(c.g(), QStringLiteral("abc"), *font), (TextSize{0, 0}));
}

TEST_F(DrawKit, TextExtentBeyond32767IsAnOverflow) {
    Canvas c;
    const auto font = MakeStdFont(QStringLiteral("Arial"), 2000);
    // Twenty W characters at 2000 pt measure far beyond 32767 px, which is runtime error 6.
    EXPECT_EQ(RuntimeErrorOf([&] { MeasureText(c.g(), QString(20, QLatin1Char('W')), *font); }), 6);
}

TEST_F(DrawKit, DecimalsBeyondAnyDrawableTextFail) {
    // One decimal more than the maximum is runtime error 14.
    EXPECT_EQ(RuntimeErrorOf([] { DecimalsPattern(MaxPatternDecimals + 1); }), 14);
    // "###0." is five characters followed by one zero per decimal; with zero decimals the point is
    // left out, which gives "###0".
    EXPECT_EQ(DecimalsPattern(MaxPatternDecimals).size(), 5 + MaxPatternDecimals);
}

// ---- Text ----

TEST_F(DrawKit, TextIsDrawnAtItsCornerOrCentredWithTheFontsStyle) {
    Canvas c(400, 200);
    auto font = MakeStdFont(QStringLiteral("Arial"), 14);
    font->put_Bold(true);
    font->put_Italic(true);
    font->put_Underline(true);
    font->put_Strikethrough(true);
    const QString text = QStringLiteral("Value 42");
    // Measured before drawing; the centred case below is checked against this size.
    const TextSize size = MeasureText(c.g(), text, *font);
    EXPECT_GT(size.Width, 40);
    EXPECT_GT(size.Height, 14);

    DrawTextAt(c.g(), text, kRed, *font, 20, 30, 0);
    DrawTextAt(c.g(), text, kBlue, *font, 200, 100, 1);
    const auto texts = c.trace.texts();
    ASSERT_EQ(texts.size(), 2u);
    const TraceItem& corner = *texts[0];
    EXPECT_EQ(corner.text, text);
    EXPECT_EQ(corner.fontFamily, QStringLiteral("Arial"));
    // The trace records the font in points, unchanged from the StdFont size.
    EXPECT_EQ(corner.fontPoints, 14.0f);
    EXPECT_EQ(corner.fontStyle,
              FontStyleBold | FontStyleItalic | FontStyleUnderline | FontStyleStrikeout);
    // At a corner the layout is a zero-sized rectangle at the point, so the text is not wrapped.
    EXPECT_EQ(corner.layout, (RectF{20, 30, 0, 0}));
    EXPECT_EQ(corner.brush, BrushKind::Solid);
    EXPECT_EQ(corner.colors.at(0), ArgbColor(kRed));

    // Centred: the measured box's centre lies on the point.
    const TraceItem& centred = *texts[1];
    // Centring moves the layout origin back by half the measured width and half the measured
    // height.
    EXPECT_NEAR(centred.layout.X, 200 - size.Width / 2.0, 1.0);
    EXPECT_NEAR(centred.layout.Y, 100 - size.Height / 2.0, 1.0);
    EXPECT_NEAR(centred.bounds.center().x(), 200, 2.0);
    EXPECT_NEAR(centred.bounds.center().y(), 100, 2.0);
    EXPECT_EQ(centred.colors.at(0), ArgbColor(kBlue));
    // Each text took one pooled brush of its colour.
    EXPECT_EQ(CurrentDrawingObjectPool().BrushCount, 2);
}

TEST_F(DrawKit, TextInARectangleKeepsTheCallersFormat) {
    Canvas c(300, 100);
    const auto font = MakeStdFont(QStringLiteral("Arial"), 10);
    StringFormat format;
    format.align = StringAlignment::Center;
    format.lineAlign = StringAlignment::Far;
    DrawTextInRect(c.g(), QStringLiteral("centred"), kWhite, *font, RectF{10, 10, 280, 80},
                   &format);
    const auto texts = c.trace.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->layout, (RectF{10, 10, 280, 80}));
    EXPECT_EQ(texts[0]->align, StringAlignment::Center);
    EXPECT_EQ(texts[0]->lineAlign, StringAlignment::Far);
    // The centre x of 150 is 10 + 280 / 2; Far line alignment pushes the text toward the box's
    // bottom at 90.
    EXPECT_NEAR(texts[0]->bounds.center().x(), 150, 2.0);
    EXPECT_GT(texts[0]->bounds.bottom(), 80);
}

// Compares MeasureText against the layer's own measurement with an equal Font; the empty string is
// included.
TEST_F(DrawKit, MeasureTextRoundsTheLayersExtent) {
    Canvas c;
    const auto stdFont = MakeStdFont(QStringLiteral("Arial"), 11.25);
    const auto family = FontFamily::fromName(QStringLiteral("Arial"));
    ASSERT_TRUE(family);
    const Font font(*family, 11.25f, FontStyleRegular);
    for (const QString& text :
         {QStringLiteral("1"), QStringLiteral("-12.50"), QStringLiteral("宋体 ok"), QString()}) {
        // An empty layout rectangle leaves the measurement unconstrained.
        const RectF box = c.g().measureString(text, &font, RectF{});
        const TextSize size = MeasureText(c.g(), text, *stdFont);
        // std::lrint rounds to nearest with ties to even under the default rounding mode.
        EXPECT_EQ(size.Width, std::lrint(box.Width)) << text.toStdString();
        EXPECT_EQ(size.Height, std::lrint(box.Height)) << text.toStdString();
    }
}

TEST_F(DrawKit, FormatDecimalsUsesTheUsersDecimalSeparator) {
    struct Restore {
        // The destructor puts the C locale back even when an expectation here fails, so later
        // tests format with a point.
        ~Restore() { QLocale::setDefault(QLocale::c()); }
    } restore;
    // The German locale uses a comma as its decimal separator and a point for grouping.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatDecimals(3.14159, 2), QStringLiteral("3,14"));
    EXPECT_EQ(FormatDecimals(1234567.26, 1), QStringLiteral("1234567,3")); // no grouping
    // With no decimals, no separator is written at all, and 3.7 rounds to 4.
    EXPECT_EQ(FormatDecimals(3.7, 0), QStringLiteral("4"));
}

} // namespace
} // namespace vgk
