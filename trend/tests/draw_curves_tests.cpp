// Curves and point marks through the draw trace: positions, clipping, far-away samples, the sweep
// display and the marker boxes.
#include "tests/support/probes.h"
#include "tests/support/snapshot.h"
#include "tests/support/trace_find.h"
#include "trend/draw_curves.h"
#include "trend/tests/chart_fixtures.h"

#include "platform/draw/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vgk::trend {
namespace {

using testing::Chart;

using testing::DynamicTrace;

using test::LinesOf;

TEST(TrendCurves, LinePositionsFollowTheWindowAndTheScale) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->AddXY(0, 0, 10);   // top left corner of the window
    c->AddXY(0, 40, -10); // bottom right
    const DrawTrace trace = DynamicTrace(c);
    const auto lines = LinesOf(trace, 0xFF000000u);
    ASSERT_EQ(lines.size(), 1u);
    const RectI p = c->Tracks[0].PlotRect;
    const RectI l = c->Scales[0].LabelRect;
    EXPECT_EQ(lines[0]->points[0], QPointF(p.X, l.Y));
    EXPECT_EQ(lines[0]->points[1], QPointF(p.X + p.Width, l.Y + l.Height));
    EXPECT_TRUE(lines[0]->clipped);
}

TEST(TrendCurves, SingleSampleDrawsASquareOfTheLineWidth) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->Vars[0].LineWidth = 2;
    c->Vars[0].LineColorARGB = ArgbColor(0xFF00FF00u);
    c->Vars[0].PointShape = 0;
    c->AddXY(0, 20, 0);
    const DrawTrace trace = DynamicTrace(c);
    const auto fills = trace.of(TraceKind::FillRect);
    ASSERT_FALSE(fills.empty());
    const TraceItem* dot = fills.back();
    EXPECT_EQ(dot->colors.at(0), 0xFF00FF00u);
    EXPECT_EQ(dot->bounds.width(), 2);
    EXPECT_EQ(dot->bounds.height(), 2);
    EXPECT_TRUE(LinesOf(trace, 0xFF00FF00u).empty());
}

TEST(TrendCurves, SegmentsOutsideTheWindowOnOneSideAreSkippedAcrossItAreDrawn) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->XDisplayMin = 10;
    c->XDisplayMax = 20;
    c->AddXY(0, 0, 0);
    c->AddXY(0, 5, 1);  // both left of the window: skipped
    c->AddXY(0, 25, 2); // spans the window: drawn
    c->AddXY(0, 30, 3); // both right: skipped
    EXPECT_EQ(LinesOf(DynamicTrace(c), 0xFF000000u).size(), 1u);
}

// A sample far outside a zoomed-in window used to stop the whole curve step: the other
// variables and the visible statistics vanished. Now the visible part is drawn and the rest of
// the step goes on.
TEST(TrendCurves, FarAwaySampleNextToTheWindowLosesNothing) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->put_VarNum(2);
    c->Vars[1].LineColorARGB = ArgbColor(0xFFFF0000u);
    c->StatEnabled = VariantTrue;
    c->AddXY(0, 10, 0);
    c->AddXY(0, 1000, 5); // about 1.6e8 pixels away
    c->AddXY(1, 10, 1);
    c->AddXY(1, 10.0005, 2);
    c->XDisplayMin = 10;
    c->XDisplayMax = 10.001; // 168 pixels for a thousandth
    const DrawTrace trace = DynamicTrace(c);
    const auto far = LinesOf(trace, 0xFF000000u);
    ASSERT_EQ(far.size(), 1u);
    // The visible part starts at the sample and runs to the right edge at the same slope.
    const RectI p = c->Tracks[0].PlotRect;
    EXPECT_EQ(far[0]->points[0].x(), p.X);
    EXPECT_GT(far[0]->points[1].x(), p.X + p.Width);
    EXPECT_EQ(LinesOf(trace, 0xFFFF0000u).size(), 1u);
    EXPECT_EQ(c->Vars[1].VisibleMax, 2);
}

TEST(TrendCurves, EmptyWindowEndsTheCurveStepWithoutStatistics) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->StatEnabled = VariantTrue;
    c->AddXY(0, 10, 3);
    c->AddXY(0, 20, 4);
    c->Vars[0].VisibleMax = 99;
    c->XDisplayMin = 15;
    c->XDisplayMax = 15;
    const DrawTrace trace = DynamicTrace(c);
    EXPECT_TRUE(LinesOf(trace, 0xFF000000u).empty());
    EXPECT_EQ(c->Vars[0].VisibleMax, 99);
    c->XDisplayMax = 25;
    DynamicTrace(c);
    EXPECT_EQ(c->Vars[0].VisibleMax, 4);
}

TEST(TrendCurves, SweepExample) {
    Chart c;
    c->Frame.AutoRedraw = VariantFalse;
    c->DisplayMode = 1;
    c->XMinSetting = 0;
    for (int x = 13; x <= 23; ++x)
        c->AddXY(0, x, x % 2);
    c->XDisplayMin = 13;
    c->XDisplayMax = 23;
    c->SweepLineColorARGB = ArgbColor(0xFF0000FFu);
    const DrawTrace trace = DynamicTrace(c);
    EXPECT_EQ(c->SweepStartX, 20);
    EXPECT_EQ(c->SweepNewestX, 23);
    const RectI p = c->Tracks[0].PlotRect;
    // 30 % of the track, less half the line width, rounded.
    EXPECT_EQ(c->SweepLinePos, int(std::nearbyint(p.X + 0.3 * p.Width - 0.5)));
    bool sweepLine = false;
    for (const TraceItem* it : trace.of(TraceKind::FillRect))
        sweepLine = sweepLine || (it->colors.at(0) == ArgbColor(0xFF0000FFu) &&
                                  it->bounds.x() == c->SweepLinePos);
    EXPECT_TRUE(sweepLine);
    // Samples 20..23 are painted left of the line, 13..20 right of it: the two passes' clips
    // meet at the newest sample's position (30 %); the current one, raised to the frame's edge
    // with its width kept, overlaps by the two pixels between the plot and the frame.
    const double meet = p.X + 0.3 * p.Width;
    int current = 0, previous = 0;
    for (const TraceItem* l : LinesOf(trace, 0xFF000000u)) {
        ASSERT_TRUE(l->clipped);
        if (l->clipBounds.left() == c->Tracks[0].FrameRect.X && l->clipBounds.right() < meet + 3)
            ++current;
        else if (std::abs(l->clipBounds.left() - meet) <= 1.5)
            ++previous;
        else
            ADD_FAILURE() << l->clipBounds.left() << " .. " << l->clipBounds.right();
    }
    EXPECT_EQ(current, 4);  // 19-20 (cut at the edge), 20-21, 21-22, 22-23
    EXPECT_EQ(previous, 8); // 13-14 .. 19-20, 20-21 (cut at the meeting point)
}

TEST(TrendCurves, PointShapeBoxes) {
    Surface s(40, 40);
    DrawTrace trace;
    s.setTrace(&trace);
    const struct {
        int size;
        QRectF box;
    } cases[] = {{3, QRectF(8, 8, 3, 3)}, {4, QRectF(8, 8, 4, 4)}, {1, QRectF(10, 10, 1, 1)}};
    Pen pen(0xFF000000u, 1);
    SolidBrush brush(0xFFFF0000u);
    for (const auto& cs : cases) {
        trace.clear();
        {
            Graphics g(s);
            DrawPointShape(g, 1, cs.size, &pen, &brush, 0, 0, 0, 0, 10, 10);
        }
        const auto fills = trace.of(TraceKind::FillRect);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->bounds, cs.box) << cs.size;
        EXPECT_TRUE(trace.of(TraceKind::DrawRect).empty());
    }
    for (int shape : {0, 7}) {
        trace.clear();
        Graphics g(s);
        DrawPointShape(g, shape, 5, &pen, &brush, 0, 0, 0, 1, 10, 10);
        EXPECT_TRUE(trace.items.empty()) << shape;
    }
    trace.clear();
    {
        Graphics g(s);
        DrawPointShape(g, 4, 5, &pen, &brush, 0, 0, 3, 0, 10, 10); // plus: lines whatever
    }
    EXPECT_EQ(trace.count(TraceKind::DrawLine), 2u);
    trace.clear();
    {
        Graphics g(s);
        DrawPointShape(g, 2, 6, &pen, &brush, 0xFFFFFFFFu, 0xFF000000u, 3, 0, 10, 10);
    }
    EXPECT_EQ(trace.count(TraceKind::FillPath), 1u);
    EXPECT_EQ(trace.count(TraceKind::DrawPath), 0u);
}

TEST(TrendCurves, LineChartSnapshot) {
    Chart c;
    c->TrackBorder = 1;
    c->Vars[0].LineWidth = 2;
    c->Vars[0].LineColorARGB = ArgbColor(0xFF1060C0u);
    c->Vars[0].PointShape = 2;
    c->Vars[0].PointSize = 5;
    c->Vars[0].PointFillStartColor = ArgbColor(0xFFFFC000u);
    for (int i = 0; i <= 40; ++i)
        c->AddXY(0, i, 8 * std::sin(i / 4.0));
    c->RedrawAll();
    test::WriteSnapshot(c->Image().image(), QStringLiteral("trend_line_chart"));
}

} // namespace
} // namespace vgk::trend

namespace vgk::trend {
namespace {

// A chart of 20,000 samples of a noisy wave across 400 pixels (about 60 a column), with sparse
// stretches, a gap beyond the window and a sample far above the scale.
// A still 460 x 300 chart whose variable 0 is a thin opaque line (the column path's).
void ThinLineChart(Chart& c, std::int32_t smooth, std::int32_t orientation, std::int32_t buffer) {
    testing::StillChart(c, 460, 300, orientation, 0);
    c->Frame.GraphicSmooth = smooth;
    c->put_bufferSize(buffer);
    c->Vars[0].LineWidth = 1;
    c->Vars[0].LineColorARGB = ArgbColor(0xFF1050C0u);
    c->Vars[0].PointShape = 0;
}

void DenseChart(Chart& c, std::int32_t smooth, std::int32_t orientation) {
    ThinLineChart(c, smooth, orientation, 20000);
    std::uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 24) - 0.5;
        const double x = i < 15000 ? i * 0.005 : 75 + (i - 15000) * 0.02;
        double y = 6 * std::sin(x / 7.0) + 3 * noise;
        if (i == 9000) y = 1e7;
        c->AddXY(0, x, y);
    }
    c->XDisplayMin = 3.3;
    c->XDisplayMax = 96.7;
}

QImage DenseImage(std::int32_t smooth, std::int32_t orientation, bool columns) {
    SetColumnPath(columns);
    Chart c;
    DenseChart(c, smooth, orientation);
    c->RedrawAll();
    SetColumnPath(true);
    return c->Image().image().copy();
}

TEST(TrendCurves, ColumnPathPaintsTheSamePixelsAsEverySegment) {
    for (std::int32_t orientation : {0, 1}) {
        const QImage all = DenseImage(0, orientation, false);
        const QImage columns = DenseImage(0, orientation, true);
        ASSERT_EQ(all.size(), columns.size());
        int differ = 0;
        QString where;
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x)
                if (all.pixel(x, y) != columns.pixel(x, y) && ++differ < 12)
                    where += QString(" %1,%2:%3/%4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(all.pixel(x, y), 0, 16)
                                 .arg(columns.pixel(x, y), 0, 16);
        EXPECT_EQ(differ, 0) << "orientation " << orientation << where.toStdString();
    }
}

TEST(TrendCurves, ColumnPathAntialiasedDiffersInEdgeAlphaOnly) {
    const QImage all = DenseImage(2, 0, false).convertToFormat(QImage::Format_ARGB32);
    const QImage columns = DenseImage(2, 0, true).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(all.size(), columns.size());
    const QRgb line = 0xFF1050C0u;
    int differ = 0, worst = 0, core = 0;
    for (int y = 0; y < all.height(); ++y)
        for (int x = 0; x < all.width(); ++x) {
            const QRgb a = all.pixel(x, y), b = columns.pixel(x, y);
            if (a == line) ++core;
            if (a == b) continue;
            ++differ;
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_GT(core, 10000); // the dense stretch fills its columns
    // Joins of the collapsed columns shade a few edge pixels a little differently.
    EXPECT_LT(differ, all.width());
    EXPECT_LE(worst, 64);
}

// The pixels of two images that differ (the first few named) and the largest channel difference.
int DifferingPixels(const QImage& a, const QImage& b, QString& where, int& worst) {
    int differ = 0;
    worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q) continue;
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
            if (++differ < 12)
                where += QString(" %1,%2:%3/%4").arg(x).arg(y).arg(p, 0, 16).arg(q, 0, 16);
        }
    return differ;
}

// The picture from the block extremes against the walk's: the same pixels aliased, a few edge
// pixels shaded a little differently anti-aliased.
void ExpectWalkPicture(const QImage& walk, const QImage& blocks, bool smoothed,
                       const std::string& context) {
    QString where;
    int worst = 0;
    const int differ = DifferingPixels(walk, blocks, where, worst);
    if (!smoothed) {
        EXPECT_EQ(differ, 0) << context << where.toStdString();
    } else {
        EXPECT_LE(differ, 12) << context << where.toStdString();
        EXPECT_LE(worst, 64) << context << where.toStdString();
    }
}

// Dense feeds drawn from the store's block extremes and by walking every sample, whatever way the
// samples came in: the same pixels aliased; anti-aliased, a column whose lowest (or highest)
// pixel several samples share may join its points in the other order, shading a few edge pixels.
TEST(TrendCurves, BlockExtremesPaintTheSamePixelsAsTheSampleWalk) {
    struct Feed {
        const char* name;
        std::function<void(Chart&)> after; // runs after a first redraw
    };
    auto wave = [](Chart& c, int from, int to) {
        for (int i = from; i < to; ++i)
            c->AddY(0, 6 * std::sin(i / 700.0) + 3 * std::sin(i * 1.7) * std::sin(i / 37.0));
    };
    const std::vector<Feed> feeds{
        {"one pass", [](Chart&) {}},
        // The ring wraps: the newest samples overwrite the oldest blocks part by part.
        {"wrapped ring", [&](Chart& c) { wave(c, 16000, 21003); }},
        // An edited sample inside a block, then more samples.
        {"edited sample",
         [&](Chart& c) {
             c->SetXYValueInBuf(0, 5001, c->XSamples.at(5000, 0), 40);
             wave(c, 16000, 16010);
         }},
        // A pause keeps the picture; its samples join at the end.
        {"pause", [&](Chart& c) {
             c->put_Pause(VariantTrue);
             wave(c, 16000, 17000);
             c->put_Pause(VariantFalse);
         }}};
    for (std::int32_t smooth : {0, 2})
        for (std::int32_t orientation : {0, 1})
            for (const Feed& f : feeds) {
                QImage pictures[2];
                for (int blocks = 0; blocks < 2; ++blocks) {
                    SetColumnBlocks(blocks == 1);
                    Chart c;
                    ThinLineChart(c, smooth, orientation, 16001);
                    c->Scales[0].DisplayMin = -10;
                    c->Scales[0].DisplayMax = 10;
                    wave(c, 0, 16000);
                    c->XDisplayMin = 200;
                    c->XDisplayMax = 15900;
                    c->RedrawAll();
                    f.after(c);
                    c->XDisplayMax = c->GetMaxLastX() - 50;
                    c->XDisplayMin = c->XDisplayMax - 15500;
                    c->RedrawAll();
                    pictures[blocks] = c->Image().image().copy();
                }
                SetColumnBlocks(true);
                ExpectWalkPicture(pictures[0], pictures[1], smooth != 0,
                                  std::string(f.name) + ", smoothing " + std::to_string(smooth) +
                                      ", orientation " + std::to_string(orientation));
            }
}

// Columns taken whole where the samples misbehave or the axes turn: x falling back inside a
// column, values that are no number or infinite, the time axis reversed, the scale inverted,
// the chart upright. Aliased the pixels are the walk's; anti-aliased a few edge pixels differ.
TEST(TrendCurves, ColumnRunsOfOddFeedsPaintWhatTheWalkPaints) {
    struct Feed {
        const char* name;
        std::int32_t orientation, direction;
        bool invert;
        std::function<double(int)> x, y;
    };
    const auto wave = [](int i) { return 6 * std::sin(i / 300.0) + 3 * std::sin(i * 1.3); };
    const auto step = [](int i) { return i * 0.01; };
    const std::vector<Feed> feeds{
        {"x falling back", 0, 0, false,
         [](int i) { return i % 29 == 7 ? (i - 150) * 0.01 : i * 0.01; }, wave},
        {"no numbers", 0, 0, false, step,
         [&](int i) {
             return i % 97 == 5   ? std::nan("")
                    : i % 89 == 3 ? HUGE_VAL
                                  : wave(i);
         }},
        {"reversed", 0, 1, false, step, wave},
        {"inverted, upright", 1, 0, true, step, wave},
    };
    for (std::int32_t smooth : {0, 2})
        for (const Feed& f : feeds) {
            QImage pictures[2];
            for (int blocks = 0; blocks < 2; ++blocks) {
                SetColumnBlocks(blocks == 1);
                Chart c;
                testing::StillChart(c, 460, 300, f.orientation, f.direction);
                c->Frame.GraphicSmooth = smooth;
                c->put_bufferSize(12000);
                c->Vars[0].LineWidth = 1;
                c->Vars[0].LineColorARGB = ArgbColor(0xFF1050C0u);
                c->Vars[0].PointShape = 0;
                c->Scales[0].DisplayMin = -10;
                c->Scales[0].DisplayMax = 10;
                c->Scales[0].Invert = f.invert ? VariantTrue : VariantFalse;
                for (int i = 0; i < 12000; ++i)
                    c->AddXY(0, f.x(i), f.y(i));
                c->XDisplayMin = 2;
                c->XDisplayMax = 118;
                c->RedrawAll();
                pictures[blocks] = c->Image().image().copy();
            }
            SetColumnBlocks(true);
            ExpectWalkPicture(pictures[0], pictures[1], smooth != 0,
                              std::string(f.name) + ", smoothing " + std::to_string(smooth));
        }
}

// Five anti-aliased variables of `samples` samples (a wave with noise) in an 800 x 600 chart,
// the window on the newest `window` of them.
void FiveVariables(Chart& c, int samples, int window) {
    testing::StillChart(c, 800, 600, 0, 0);
    c->Frame.GraphicSmooth = 2;
    c->put_VarNum(5);
    c->put_bufferSize(window);
    c->Scales[0].DisplayMin = -1.2;
    c->Scales[0].DisplayMax = 1.2;
    const std::uint32_t colors[] = {0xFF1F77B4u, 0xFFFF7F0Eu, 0xFF2CA02Cu, 0xFFD62728u,
                                    0xFF9467BDu};
    for (std::int32_t v = 0; v < 5; ++v) {
        c->Vars[std::size_t(v)].LineWidth = 1;
        c->Vars[std::size_t(v)].PointShape = 0;
        c->Vars[std::size_t(v)].LineColorARGB = ArgbColor(colors[v]);
    }
    std::uint32_t seed = 99;
    for (int i = 0; i < samples; ++i)
        for (std::int32_t v = 0; v < 5; ++v) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = double(seed >> 8) / double(1u << 24) - 0.5;
            c->AddY(v, 0.8 * std::sin(i / 900.0 + v) + 0.15 * noise + 0.3 * (v - 2));
        }
    c->XDisplayMax = c->GetMaxLastX();
    c->XDisplayMin = c->XDisplayMax - (window - 1);
}

// Five variables of 10,000 samples across 800 pixels, anti-aliased (the peers' dense case): read
// from the block extremes, the picture is the walk's but for a few edge pixels; the snapshot
// shows it.
TEST(TrendCurves, DenseFiveVariablesFromBlocksLookLikeTheWalk) {
    QImage pictures[2];
    for (int blocks = 0; blocks < 2; ++blocks) {
        SetColumnBlocks(blocks == 1);
        Chart c;
        FiveVariables(c, 10500, 10000);
        c->RedrawAll();
        pictures[blocks] = c->Image().image().convertToFormat(QImage::Format_ARGB32);
    }
    SetColumnBlocks(true);
    test::WriteSnapshot(pictures[1], QStringLiteral("trend_dense_5x10000"));
    QString where;
    int worst = 0;
    const int differ = DifferingPixels(pictures[0], pictures[1], where, worst);
    EXPECT_LE(differ, 200) << where.toStdString();
    EXPECT_LE(worst, 96) << where.toStdString();
}

// The picture of a chart that `build` makes, drawn whole, its primitives recorded in `trace`.
QImage DrawnWhole(const std::function<void(Chart&)>& build, DrawTrace& trace) {
    Chart c;
    build(c);
    c->Image().setTrace(&trace);
    c->RedrawAll();
    c->Image().setTrace(nullptr);
    return c->Image().image().copy();
}

// Every line of a trace, its kind and coordinates, exactly.
std::vector<std::vector<double>> TracedLines(const DrawTrace& t) {
    std::vector<std::vector<double>> out;
    for (const TraceItem& i : t.items) {
        if (i.kind != TraceKind::DrawLine && i.kind != TraceKind::DrawLines) continue;
        std::vector<double> line{double(i.kind)};
        for (const QPointF& p : i.points) {
            line.push_back(p.x());
            line.push_back(p.y());
        }
        out.push_back(std::move(line));
    }
    return out;
}

// A chart to draw, by name.
struct DrawCase {
    const char* name;
    std::function<void(Chart&)> build;
};

// Every case drawn whole, aliased and anti-aliased, with a drawing switch off and on: the same
// lines in the trace, exactly, and the same picture, byte for byte. The switch is left on.
void ExpectSwitchKeepsTheDrawing(const std::vector<DrawCase>& cases, void (*set)(bool)) {
    for (const DrawCase& k : cases)
        for (std::int32_t smooth : {0, 2}) {
            QImage pictures[2];
            DrawTrace traces[2];
            for (int on = 0; on < 2; ++on) {
                set(on == 1);
                pictures[on] = DrawnWhole(
                    [&](Chart& c) {
                        k.build(c);
                        c->Frame.GraphicSmooth = smooth;
                    },
                    traces[on]);
            }
            set(true);
            const std::string name = std::string(k.name) + ", smoothing " + std::to_string(smooth);
            EXPECT_GT(TracedLines(traces[1]).size(), 0u) << name;
            EXPECT_TRUE(TracedLines(traces[0]) == TracedLines(traces[1])) << name;
            EXPECT_TRUE(pictures[0] == pictures[1]) << name;
        }
}

// A wave with slow swings and fast noise.
double Wave(int i) {
    return 6 * std::sin(i / 300.0) + 3 * std::sin(i * 1.3);
}

// n samples of x(i), y(i) into a ring of `buffer` in a 460 x 300 thin-line chart, values -10 ..
// 10, the window from .. to.
void FeedThinLine(Chart& c, std::int32_t orientation, std::int32_t direction, int n, int buffer,
                  std::function<double(int)> x, std::function<double(int)> y, double from = 2,
                  double to = 118) {
    ThinLineChart(c, 0, orientation, buffer);
    c->Direction = direction;
    c->UpdateLayout();
    c->Scales[0].DisplayMin = -10;
    c->Scales[0].DisplayMax = 10;
    for (int i = 0; i < n; ++i)
        c->AddXY(0, x(i), y(i));
    c->XDisplayMin = from;
    c->XDisplayMax = to;
}

// The walk's shortcuts (positions without the maps' divisions, column edges from a table, kept
// points handed on whole) give the walk's own polylines and picture, byte for byte, whatever the
// feed: dense and sparse, upright, reversed, inverted, zoomed, falling back, no numbers, samples
// on the pixels' halves, logarithmic axes, the sweep.
TEST(TrendCurves, WalkShortcutsDrawTheWalksPolylines) {
    using Case = DrawCase;
    const auto wave = Wave;
    // 12,000 samples of x(i), y(i), the window 2 .. 118.
    const auto feed = [](Chart& c, std::int32_t orientation, std::int32_t direction,
                         std::function<double(int)> x, std::function<double(int)> y) {
        FeedThinLine(c, orientation, direction, 12000, 12000, std::move(x), std::move(y));
    };
    const auto step = [](int i) { return i * 0.01; };
    const std::vector<Case> cases{
        {"dense, across", [](Chart& c) { DenseChart(c, 0, 0); }},
        {"dense, upright", [](Chart& c) { DenseChart(c, 0, 1); }},
        {"five dense variables", [](Chart& c) { FiveVariables(c, 10500, 10000); }},
        {"five sparse variables", [](Chart& c) { FiveVariables(c, 1200, 1000); }},
        {"reversed", [&](Chart& c) { feed(c, 0, 1, step, wave); }},
        {"inverted, upright",
         [&](Chart& c) {
             feed(c, 1, 1, step, wave);
             c->Scales[0].Invert = VariantTrue;
         }},
        {"zoomed in",
         [&](Chart& c) {
             feed(c, 0, 0, step, wave);
             c->XDisplayMin = 40.003;
             c->XDisplayMax = 41.5;
         }},
        {"x falling back, no numbers, far away",
         [&](Chart& c) {
             feed(
                 c, 0, 0, [](int i) { return i % 29 == 7 ? (i - 150) * 0.01 : i * 0.01; },
                 [&](int i) {
                     return i % 97 == 5   ? std::nan("")
                            : i % 89 == 3 ? HUGE_VAL
                            : i % 83 == 1 ? 1e9
                                          : wave(i);
                 });
         }},
        // Half a pixel a unit along both axes: every odd whole x and y lies on a pixel's half.
        {"on the halves",
         [&](Chart& c) {
             feed(
                 c, 0, 0, [](int i) { return i * 0.125; }, [](int i) { return double(i % 13); });
             const RectI plot = c->Tracks[0].PlotRect;
             const RectI label = c->Scales[0].LabelRect;
             c->XDisplayMin = 0;
             c->XDisplayMax = 2.0 * plot.Width;
             c->Scales[0].DisplayMin = 0;
             c->Scales[0].DisplayMax = 2.0 * label.Height;
         }},
        {"logarithmic y",
         [&](Chart& c) {
             feed(c, 0, 0, step, [&](int i) { return std::exp(wave(i) / 3); });
             c->ScaleID = 0;
             c->put_ScaleDataType(1);
         }},
        {"logarithmic x",
         [&](Chart& c) {
             feed(c, 0, 0, [](int i) { return 1 + i * 0.01; }, wave);
             c->put_XDataType(1);
             c->XDisplayMin = 0.1;
             c->XDisplayMax = 2;
         }},
        {"sweep",
         [](Chart& c) {
             DenseChart(c, 0, 0);
             c->DisplayMode = 1;
         }},
    };
    ExpectSwitchKeepsTheDrawing(cases, SetWalkShortcuts);
}

// The dense loop (column after column where the samples are plain) draws the general loop's
// polylines and picture, byte for byte, at every edge of its stretches: windows and runs that
// start and stop inside columns and blocks, the ring wrapping in the window, a value that is no
// number and x falling back in the middle, the axes turned, flat data, two samples a column,
// samples on the columns' edges, the sweep.
std::vector<DrawCase> DenseLoopCases() {
    const auto wave = Wave;
    const auto step = [](int i) { return i * 0.01; };
    return {
        {"window edges inside columns and blocks",
         [=](Chart& c) { FeedThinLine(c, 0, 0, 12000, 12000, step, wave, 2.0037, 117.9913); }},
        {"upright, reversed, inverted",
         [=](Chart& c) {
             FeedThinLine(c, 1, 1, 12000, 12000, step, wave);
             c->Scales[0].Invert = VariantTrue;
         }},
        {"reversed", [=](Chart& c) { FeedThinLine(c, 0, 1, 12000, 12000, step, wave); }},
        {"ring wrapped inside the window",
         [=](Chart& c) { FeedThinLine(c, 0, 0, 17003, 11001, step, wave, 60.013, 169.97); }},
        {"no number, x falling back, far away",
         [=](Chart& c) {
             FeedThinLine(
                 c, 0, 0, 12000, 12000,
                 [](int i) {
                     return i == 7001 ? 40.0 : i % 4999 == 13 ? (i - 3) * 0.01 : i * 0.01;
                 },
                 [=](int i) {
                     return i == 5003   ? std::nan("")
                            : i == 6007 ? HUGE_VAL
                            : i == 8009 ? 1e9
                                        : wave(i);
                 });
         }},
        {"flat",
         [=](Chart& c) { FeedThinLine(c, 0, 0, 12000, 12000, step, [](int) { return 1.5; }); }},
        {"x repeated",
         [=](Chart& c) {
             FeedThinLine(
                 c, 0, 0, 12000, 12000, [](int i) { return (i / 3) * 0.03; }, wave);
         }},
        {"two samples a column",
         [=](Chart& c) {
             FeedThinLine(
                 c, 0, 0, 1000, 1000, [](int i) { return i * 0.131; }, wave);
         }},
        // Half a pixel a unit: every odd whole x lies on a column's edge.
        {"on the columns' edges",
         [=](Chart& c) {
             FeedThinLine(
                 c, 0, 0, 12000, 12000, [](int i) { return i * 0.125; }, wave);
             c->XDisplayMin = 0;
             c->XDisplayMax = 2.0 * c->Tracks[0].PlotRect.Width;
         }},
        // x just below the columns' edges (by 2^-32 units, under a billionth of a pixel): past
        // the largest x the edge table places in each column.
        {"just below the columns' edges",
         [=](Chart& c) {
             FeedThinLine(
                 c, 0, 0, 12000, 12000,
                 [](int i) { return i * 0.125 - (i % 16 == 8 ? 0x1p-32 : 0); }, wave);
             c->XDisplayMin = 0;
             c->XDisplayMax = 2.0 * c->Tracks[0].PlotRect.Width;
         }},
        // The values zoomed so that their positions run out past the 16-bit range and back,
        // across and upright.
        {"positions about the 16-bit bounds",
         [=](Chart& c) {
             FeedThinLine(c, 0, 0, 12000, 12000, step, wave);
             c->Scales[0].DisplayMin = -0.03;
             c->Scales[0].DisplayMax = 0.03;
         }},
        {"positions about the 16-bit bounds, upright",
         [=](Chart& c) {
             FeedThinLine(c, 1, 0, 12000, 12000, step, wave);
             c->Scales[0].DisplayMin = -0.03;
             c->Scales[0].DisplayMax = 0.03;
         }},
        // A few values only, so that every column's lowest and highest come again after their
        // first samples, and zeros of both signs among them.
        {"repeated extremes, signed zeros",
         [=](Chart& c) {
             FeedThinLine(c, 0, 0, 12000, 12000, step, [](int i) {
                 const int k = (i * 7) % 11;
                 return k == 0 ? -0.0 : k == 5 ? 0.0 : k < 5 ? -double(k % 3) : double(k % 3);
             });
             c->Scales[0].DisplayMin = -3;
             c->Scales[0].DisplayMax = 3;
         }},
        {"five dense variables", [](Chart& c) { FiveVariables(c, 10500, 10000); }},
        {"sweep",
         [](Chart& c) {
             DenseChart(c, 0, 0);
             c->DisplayMode = 1;
         }},
    };
}

TEST(TrendCurves, DenseLoopDrawsTheGeneralLoopsPolylines) {
    ExpectSwitchKeepsTheDrawing(DenseLoopCases(), SetDenseLoop);
}

// Columns of thousands of samples read from the nodes above the blocks draw the polylines and
// picture of the blocks alone, byte for byte: runs that start and end inside nodes of every
// level, the ring wrapped (nodes written anew part by part) inside the window, a pause, an edit,
// x falling back and a value that is no number inside a node, the axes turned, the ring's tail
// beyond its last whole block.
TEST(TrendCurves, BlockLevelsDrawTheBlocksPolylines) {
    using Case = DrawCase;
    const auto wave = [](int i) { return 6 * std::sin(i / 4500.0) + 3 * std::sin(i * 1.3); };
    const auto step = [](int i) { return i * 0.0008; };
    const std::vector<Case> cases{
        {"window edges inside nodes",
         [&](Chart& c) { FeedThinLine(c, 0, 0, 150000, 150003, step, wave, 2.0037, 117.9913); }},
        {"ring wrapped inside the window, upright, reversed",
         [&](Chart& c) { FeedThinLine(c, 1, 1, 205017, 131075, step, wave, 60.013, 160.97); }},
        {"pause and edit",
         [&](Chart& c) {
             FeedThinLine(c, 0, 0, 140000, 131072, step, wave, 10.5, 111.3);
             c->put_Pause(VariantTrue);
             for (int i = 140000; i < 145000; ++i)
                 c->AddXY(0, step(i), wave(i));
             c->put_Pause(VariantFalse);
             c->SetXYValueInBuf(0, 50001, c->XSamples.at(50000, 0), 9);
             for (int i = 145000; i < 145037; ++i)
                 c->AddXY(0, step(i), wave(i));
         }},
        {"x falling back, no number",
         [&](Chart& c) {
             FeedThinLine(
                 c, 0, 0, 150000, 150000,
                 [&](int i) { return i % 35001 == 13 ? step(i - 3) : step(i); },
                 [&](int i) { return i == 75007 ? std::nan("") : wave(i); });
         }},
    };
    ExpectSwitchKeepsTheDrawing(cases, SetBlockLevels);
}

// One dynamic redraw after another of a chart whose ring scrolls: each frame's picture and
// traced lines.
struct ScrollFrame {
    QImage picture;
    std::vector<std::vector<double>> lines;
};

// A ring of `ring` noisy samples (20,000 give about fifty a pixel column), wrapped, scrolled frame
// after frame: one add a frame, a few, a burst, none (the adds paused), more than the ring holds;
// the window zoomed and moved back; a pause, an edit, ClearAfter and ClearBefore between frames;
// an x falling back, values that are no number and an infinite one among the samples; at the
// end, adds going back to the x of the oldest samples they replace.
std::vector<ScrollFrame> ScrollingFrames(std::int32_t orientation, std::int32_t direction,
                                         std::int32_t smooth, int ring) {
    const int Ring = ring;
    constexpr double Dx = 0.01;
    Chart c;
    ThinLineChart(c, smooth, orientation, Ring);
    c->Direction = direction;
    c->UpdateLayout();
    c->Scales[0].DisplayMin = -10;
    c->Scales[0].DisplayMax = 10;
    std::uint32_t seed = 7;
    int next = 0;
    int flat = -1; // the first of 1,000 samples of one value
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i, ++next) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = double(seed >> 8) / double(1u << 24) - 0.5;
            const double x = next % 20000 == 1017 ? (next - 9) * Dx : next * Dx;
            const double y = next % 20011 == 17   ? std::nan("")
                             : next % 30011 == 5 ? HUGE_VAL
                             : next >= flat && next < flat + 1000
                                 ? 2
                                 : 6 * std::sin(next / 5000.0) + 3 * noise;
            c->AddXY(0, x, y);
        }
    };
    // The window on the newest Ring samples.
    const auto scroll = [&] {
        c->XDisplayMax = (next - 1) * Dx;
        c->XDisplayMin = c->XDisplayMax - (Ring - 1) * Dx;
    };
    std::vector<ScrollFrame> frames;
    const auto draw = [&] {
        DrawTrace trace;
        c->Image().setTrace(&trace);
        c->vgkRedrawDynamic();
        c->Image().setTrace(nullptr);
        frames.push_back({c->Image().image().copy(), TracedLines(trace)});
    };
    const auto frame = [&](int adds) {
        add(adds);
        scroll();
        draw();
    };
    add(Ring + 3001);
    scroll();
    c->RedrawAll();
    for (int adds : {1, 1, 1, 1, 1, 1, 0, 0, 3, 1, 700, 1, 1})
        frame(adds);
    c->XDisplayMin += 37 * Dx;
    draw();
    c->XDisplayMax -= 29 * Dx;
    draw();
    // The window's end drawn in by less than a sample a frame: some columns end a sample sooner.
    for (int i = 0; i < 6; ++i) {
        c->XDisplayMax -= 0.3 * Dx;
        draw();
    }
    scroll();
    draw();
    c->XDisplayMin -= Dx;
    c->XDisplayMax -= Dx;
    draw();
    frame(1);
    c->put_Pause(VariantTrue);
    add(50);
    draw();
    c->put_Pause(VariantFalse);
    frame(0);
    frame(1);
    double x = 0, y = 0;
    c->GetXYValueFromBuf(0, Ring / 2 + 1000, x, y);
    EXPECT_EQ(c->SetXYValueInBuf(0, Ring / 2 + 1000, x, 9.5), 1);
    draw();
    frame(1);
    c->ClearAfter((next - Ring / 8) * Dx);
    frame(0);
    frame(1);
    frame(1);
    c->ClearBefore((next - 3 * Ring / 4) * Dx);
    frame(0);
    frame(1);
    frame(1);
    flat = next + 12; // the oldest after the next three frames
    frame(Ring + 10);
    frame(1);
    frame(1);
    // Adds that go back to the x of the oldest samples (flat ones), which they replace, the
    // window kept where it was: new values where the runs of the first columns were kept.
    for (int n : {300, 1, 40, 250, 90, 170, 60}) {
        const double from = c->XDisplayMin, to = c->XDisplayMax;
        for (int i = 0; i < n; ++i) {
            c->GetXYValueFromBuf(0, 1, x, y);
            c->AddXY(0, x, i % 50 == 7 ? 9.5 : -y + 0.5 * std::sin(i * 2.1));
        }
        c->XDisplayMin = from;
        c->XDisplayMax = to;
        draw();
    }
    return frames;
}

// The frames of ScrollingFrames drawn with a drawing switch off and on, across and upright
// reversed, aliased and anti-aliased: the same lines in the trace, exactly, and the same picture,
// byte for byte, frame by frame.
void ExpectScrolledFramesAlike(void (*setOn)(bool), int ring) {
    for (const auto& [orientation, direction] : {std::pair{0, 0}, std::pair{1, 1}})
        for (std::int32_t smooth : {0, 2}) {
            std::vector<ScrollFrame> frames[2];
            for (int on = 0; on < 2; ++on) {
                setOn(on == 1);
                frames[on] = ScrollingFrames(orientation, direction, smooth, ring);
            }
            setOn(true);
            ASSERT_EQ(frames[0].size(), frames[1].size());
            for (std::size_t f = 0; f < frames[0].size(); ++f) {
                const std::string name = "orientation " + std::to_string(orientation) +
                                         ", smoothing " + std::to_string(smooth) + ", frame " +
                                         std::to_string(f);
                EXPECT_GT(frames[1][f].lines.size(), 0u) << name;
                EXPECT_TRUE(frames[0][f].lines == frames[1][f].lines) << name;
                EXPECT_TRUE(frames[0][f].picture == frames[1][f].picture) << name;
            }
        }
}

// Runs the dense loop takes from the ones it kept in the frame before draw each frame of a
// scrolling ring (fifty samples a column) as runs taken anew do.
TEST(TrendCurves, KeptColumnRunsDrawEveryFrameAsRunsTakenAnew) {
    ExpectScrolledFramesAlike(SetColumnCache, 20000);
}

// The dense loop draws each frame of a scrolling ring as the general loop does, at about fifteen
// samples a column, as at 5 x 10,000 points.
TEST(TrendCurves, DenseLoopDrawsEveryScrolledFrameAsTheGeneralLoop) {
    ExpectScrolledFramesAlike(SetDenseLoop, 6000);
}

// The dense loop's wide road (512-bit vectors, where the processor has them) takes the runs of
// the two-lane one: the same polylines and picture over the dense loop's table and the scrolled
// frames at fifteen and at fifty samples a column.
TEST(TrendCurves, DenseLoopsWideRoadDrawsTheNarrowOnesPolylines) {
    if (!WideColumnsAvailable()) GTEST_SKIP() << "no wide vectors on this processor";
    ExpectSwitchKeepsTheDrawing(DenseLoopCases(), SetWideColumns);
    ExpectScrolledFramesAlike(SetWideColumns, 6000);
    ExpectScrolledFramesAlike(SetWideColumns, 20000);
}

// The column path's anti-aliased polylines written straight into the image give the painter's
// own stroke of them, byte for byte, and the trace records the same polylines.
TEST(TrendCurves, ColumnWriterGivesThePaintersPicture) {
    struct Case {
        const char* name;
        std::function<void(Chart&)> build;
    };
    const std::vector<Case> cases{
        {"dense, across", [](Chart& c) { DenseChart(c, 2, 0); }},
        {"dense, upright", [](Chart& c) { DenseChart(c, 2, 1); }},
        {"five dense variables", [](Chart& c) { FiveVariables(c, 10500, 10000); }},
        // About one sample a column: joins of one and of two columns.
        {"five sparse variables", [](Chart& c) { FiveVariables(c, 1200, 1000); }},
        {"sweep",
         [](Chart& c) {
             DenseChart(c, 2, 0);
             c->DisplayMode = 1;
         }},
    };
    for (const Case& k : cases) {
        QImage pictures[2];
        DrawTrace traces[2];
        for (int writer = 0; writer < 2; ++writer) {
            SetColumnWriter(writer == 1);
            pictures[writer] = DrawnWhole(k.build, traces[writer]);
        }
        SetColumnWriter(true);
        QString where;
        int worst = 0;
        EXPECT_EQ(DifferingPixels(pictures[0], pictures[1], where, worst), 0)
            << k.name << where.toStdString();
        const auto lines = [](const DrawTrace& t) {
            std::vector<std::vector<QPointF>> out;
            for (const TraceItem* i : t.of(TraceKind::DrawLines))
                out.push_back(i->points);
            return out;
        };
        EXPECT_GT(traces[1].count(TraceKind::DrawLines), 0u) << k.name;
        EXPECT_EQ(lines(traces[0]), lines(traces[1])) << k.name;
        EXPECT_EQ(traces[0].items.size(), traces[1].items.size()) << k.name;
    }
}

// `colors.size()` thin opaque variables of 8,000 samples each (about 37 a pixel column) in a
// 260 x 180 chart: one wave with its own noise per variable, raised by `apart` times the
// variable's index, so that the curves fill nearly the same rows of every column where `apart`
// is small.
void AlikeVariables(Chart& c, std::int32_t orientation, std::vector<std::uint32_t> colors,
                    double apart = 0) {
    const auto n = std::int32_t(colors.size());
    testing::StillChart(c, 260, 180, orientation, 0);
    c->put_VarNum(n);
    c->put_bufferSize(8000);
    c->Scales[0].DisplayMin = -10;
    c->Scales[0].DisplayMax = 10;
    for (std::int32_t v = 0; v < n; ++v) {
        VarRecord& r = c->Vars[std::size_t(v)];
        r.LineWidth = 1;
        r.PointShape = 0;
        r.LineColorARGB = ArgbColor(colors[std::size_t(v)]);
    }
    std::uint32_t seed = 5;
    for (int i = 0; i < 8000; ++i)
        for (std::int32_t v = 0; v < n; ++v) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = double(seed >> 8) / double(1u << 24) - 0.5;
            c->AddY(v, 6 * std::sin(i / 60.0) + 2 * noise + apart * v);
        }
    c->XDisplayMax = c->GetMaxLastX();
    c->XDisplayMin = c->XDisplayMax - 7999;
}

// The peers' colours: 0xD62728 is the one a coverage of itself changes.
const std::vector<std::uint32_t> kTen{0xFF1F77B4u, 0xFFFF7F0Eu, 0xFF2CA02Cu, 0xFFD62728u,
                                      0xFF9467BDu};

// Dense thin lines held until every variable is walked, each variable's writer leaving out the
// rows the later ones set outright, draw the picture of each variable written as it is walked,
// byte for byte, with the same lines in the trace: colours that a coverage of themselves keeps
// and changes, in front and behind, curves on one another and apart, across and upright, a sample
// far off the scale, variables drawn another way, hidden or sparse among them, two tracks.
TEST(TrendCurves, HeldDenseLinesDrawEachVariableAsWrittenAtOnce) {
    const std::vector<DrawCase> cases{
        {"the peers' colours", [](Chart& c) { AlikeVariables(c, 0, kTen); }},
        {"upright", [](Chart& c) { AlikeVariables(c, 1, kTen); }},
        {"the changing colour in front",
         [](Chart& c) { AlikeVariables(c, 0, {0xFF1F77B4u, 0xFF2CA02Cu, 0xFFD62728u}); }},
        {"only the changing colour",
         [](Chart& c) { AlikeVariables(c, 0, {0xFFD62728u, 0xFFD62728u, 0xFFD62728u}); }},
        {"apart", [](Chart& c) { AlikeVariables(c, 0, kTen, 1.5); }},
        {"a sample far off the scale",
         [](Chart& c) {
             AlikeVariables(c, 0, kTen);
             double x = 0, y = 0;
             c->GetXYValueFromBuf(2, 7000, x, y);
             c->SetXYValueInBuf(2, 7000, x, 1e7);
             c->GetXYValueFromBuf(4, 3000, x, y);
             c->SetXYValueInBuf(4, 3000, x, -1e7);
         }},
        {"a wide pen, marks, a hidden variable among them",
         [](Chart& c) {
             std::vector<std::uint32_t> colors = kTen;
             colors.insert(colors.end(), {0xFF8C564Bu, 0xFFE377C2u});
             AlikeVariables(c, 0, colors);
             c->Vars[0].LineWidth = 2;
             c->Vars[3].PointShape = 1;
             c->Vars[3].PointSize = 3;
             c->Vars[5].Visible = VariantFalse;
         }},
        {"sparse variables after",
         [](Chart& c) {
             AlikeVariables(c, 0, kTen);
             c->ClearVarBuffer(3);
             c->ClearVarBuffer(4);
             for (int i = 0; i < 300; ++i) {
                 c->AddXY(3, c->XDisplayMin + i * 26, 6 * std::sin(i / 3.0));
                 c->AddXY(4, c->XDisplayMin + i * 26, 5 * std::cos(i / 3.0));
             }
         }},
        {"two tracks",
         [](Chart& c) {
             AlikeVariables(c, 0, kTen);
             c->put_TrackNum(2);
             c->put_ScaleNum(2);
             c->Scales[1].TrackID = 1;
             c->Scales[1].DisplayMin = -10;
             c->Scales[1].DisplayMax = 10;
             c->Vars[1].ScaleID = 1;
             c->Vars[3].ScaleID = 1;
             c->UpdateLayout();
         }},
    };
    ExpectSwitchKeepsTheDrawing(cases, SetHeldLines);
}

} // namespace
} // namespace vgk::trend

namespace vgk::trend {
namespace {

// Values that are no number or infinite in graphs that fill: the sample shows nothing and the
// others are drawn as ever (areas, bars, steps and candles alike).
TEST(TrendCurves, FilledGraphsOfSamplesThatAreNoNumberDrawTheOthers) {
    struct Case {
        const char* name;
        GraphType type;
        bool area;
    };
    const Case cases[] = {{"line with area", GraphType::Line, true},
                          {"step with area", GraphType::Step, true},
                          {"bar", GraphType::Bar, false},
                          {"candle", GraphType::Candle, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chart c;
        testing::StillChart(c, 300, 200, 0, 0);
        VarRecord& v = c->Vars[0];
        v.GraphType = AsLong(k.type);
        c->put_bufferSize(60); // candles get their rings with the buffer
        v.AreaFill = k.area ? VariantTrue : VariantFalse;
        v.PointSize = 3;
        v.LineColorARGB = v.PointFillStartColor = v.PointFillEndColor = ArgbColor(0xFF1050C0u);
        c->Scales[0].DisplayMin = -10;
        c->Scales[0].DisplayMax = 10;
        const double odd[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
        for (int i = 0; i < 60; ++i) {
            const double y = i % 7 == 3 ? odd[(i / 7) % 3] : 5 * std::sin(i / 5.0);
            if (k.type == GraphType::Candle)
                c->AddXYCandleData(0, i, 45000 + i, y, y + 1, y + 2, y - 2);
            else
                c->AddXY(0, i, y);
        }
        c->XDisplayMin = 0;
        c->XDisplayMax = 59;
        c->RedrawAll();
        int coloured = 0;
        const QImage& img = c->Image().image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                coloured += img.pixel(x, y) == 0xFF1050C0u;
        EXPECT_GT(coloured, 40);
    }
}

} // namespace
} // namespace vgk::trend
