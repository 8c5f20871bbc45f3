// The column span writer and the dense polyline written through it, held against the painter:
// full runs against its rectangle fill, partial coverage against its blend, whole polylines
// against its own stroke of the same points, byte for byte.
#include "platform/draw/column_span.h"
#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"
#include "tests/support/probes.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace vgk {
namespace {

constexpr std::uint32_t kColors[] = {0xFF1F77B4u, 0xFFFF7F0Eu, 0xFF000000u, 0xFFFFFFFFu,
                                     0xFF7F7F7Fu};

// A background with every channel varying, some of it translucent.
QImage Backdrop(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = (x * 7 + y * 3) % 3 == 0 ? 0x80 : 0xFF;
            const QColor c = QColor::fromRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256, a);
            img.setPixel(x, y, qPremultiply(c.rgba()));
        }
    return img;
}

// Where two images differ first, or "" when they are the same.
using test::FirstDifference;

TEST(ColumnSpanTest, FullRunsStoreWhatThePainterFillsAndStayInTheClip) {
    struct Case {
        bool across;
        int t, u0, u1;
        QRect clip;
    };
    const Case cases[] = {
        {false, 5, 2, 30, QRect(0, 0, 40, 40)},  {false, 0, 0, 0, QRect(0, 0, 40, 40)},
        {false, 7, -20, 60, QRect(3, 10, 20, 9)}, {true, 12, 3, 39, QRect(0, 0, 40, 40)},
        {true, 12, -5, 50, QRect(8, 4, 10, 20)},  {false, 20, 5, 9, QRect(0, 0, 10, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.t) + " " + std::to_string(c.u0) + ".." + std::to_string(c.u1));
        for (std::uint32_t color : kColors) {
            QImage ours = Backdrop(40, 40), theirs = ours;
            ColumnSpan span(ours, c.clip, color);
            ASSERT_TRUE(span.valid());
            if (c.across)
                span.runAcross(c.t, c.u0, c.u1, 255, 255);
            else
                span.runDown(c.t, c.u0, c.u1, 255, 255);
            QPainter p(&theirs);
            p.setClipRect(c.clip);
            const QRect run = c.across ? QRect(QPoint(c.u0, c.t), QPoint(c.u1, c.t))
                                       : QRect(QPoint(c.t, c.u0), QPoint(c.t, c.u1));
            p.fillRect(run, QColor::fromRgba(color));
            p.end();
            EXPECT_EQ(FirstDifference(ours, theirs), "");
        }
    }
}

// The painter's steep one-pixel line from (1, 0) to (2, 256) covers the pixels of its two
// columns with every coverage from 1 to 254; black over a transparent image shows the coverage
// as alpha. The same line in a colour over a background gives the painter's blend at each.
TEST(ColumnSpanTest, PartialCoverageBlendsAsThePainterDoes) {
    const auto stroke = [](QImage& img, std::uint32_t color) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(QColor::fromRgba(color));
        pen.setWidthF(1);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.translate(0.5, 0.5);
        p.drawLine(QPointF(1, 0), QPointF(2, 256));
    };
    QImage coverage(4, 258, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(0);
    stroke(coverage, 0xFF000000u);
    std::vector<bool> seen(256, false);
    for (int y = 0; y < coverage.height(); ++y)
        for (int x = 0; x < coverage.width(); ++x)
            seen[std::size_t(qAlpha(coverage.pixel(x, y)))] = true;
    for (int c = 1; c < 255; ++c)
        ASSERT_TRUE(seen[std::size_t(c)]) << c;

    for (std::uint32_t color : kColors) {
        QImage theirs = Backdrop(4, 258);
        const QImage before = theirs;
        stroke(theirs, color);
        for (int y = 0; y < theirs.height(); ++y)
            for (int x = 0; x < theirs.width(); ++x) {
                const int c = qAlpha(coverage.pixel(x, y));
                auto ours = std::uint32_t(before.pixel(x, y));
                detail::blendCovered(ours, color, std::uint32_t(c));
                ASSERT_EQ(ours, std::uint32_t(theirs.pixel(x, y)))
                    << x << "," << y << " coverage " << c;
            }
    }
}

struct Drawn {
    QImage image;
    DrawTrace trace;
};

// What `draw` strokes with the pen over the backdrop, and its trace.
Drawn DrawnWith(const std::function<void(Graphics&, const Pen&)>& draw, std::uint32_t color,
                const QRect* clip, int size, SmoothingMode mode, float width, DashStyle dash) {
    Surface s(size, size);
    s.image() = Backdrop(size, size);
    Drawn d;
    s.setTrace(&d.trace);
    {
        Graphics g(s);
        g.setSmoothingMode(mode);
        if (clip) g.setClipRectI(RectI{clip->x(), clip->y(), clip->width(), clip->height()});
        Pen pen(ArgbFromBits(color), width);
        pen.setDashStyle(dash);
        draw(g, pen);
    }
    d.image = s.image();
    return d;
}

Drawn DrawPolyline(const std::vector<QPointF>& pts, bool dense, std::uint32_t color,
                   const QRect* clip, int size, SmoothingMode mode = SmoothingMode::AntiAlias,
                   float width = 1, DashStyle dash = DashStyle::Solid) {
    return DrawnWith(
        [&](Graphics& g, const Pen& pen) {
            if (dense)
                g.drawDenseLines(&pen, pts);
            else
                g.drawLines(&pen, pts);
        },
        color, clip, size, mode, width, dash);
}

// A dense curve: per column (or row) a few whole-pixel points, some columns skipped, some jumps
// far off the surface, some flat stretches.
std::vector<QPointF> DenseCurve(std::mt19937& rng, bool alongY, int size) {
    std::vector<QPointF> pts;
    int u = int(rng() % unsigned(size));
    for (int t = -3; t < size + 3;) {
        const int n = int(rng() % 4) + 1;
        for (int i = 0; i < n; ++i) {
            const unsigned kind = rng() % 16;
            if (kind == 0)
                u = int(rng() % unsigned(3 * size)) - size; // far jump, possibly off the surface
            else if (kind > 3)
                u += int(rng() % 41) - 20;
            pts.push_back(alongY ? QPointF(u, t) : QPointF(t, u));
        }
        t += rng() % 12 == 0 ? int(rng() % 5) + 2 : 1; // a gap the painter strokes
    }
    return pts;
}

TEST(DenseLinesTest, GiveThePaintersBytesForColumnsJoinsAndTheRest) {
    std::mt19937 rng(13);
    const int size = 90;
    const QRect clip(10, 6, 60, 70);
    for (int round = 0; round < 24; ++round) {
        const bool alongY = round % 2 == 1;
        const std::uint32_t color = kColors[std::size_t(round) % std::size(kColors)];
        const QRect* c = round % 3 == 0 ? &clip : nullptr;
        const std::vector<QPointF> pts = DenseCurve(rng, alongY, size);
        SCOPED_TRACE(std::to_string(round));
        const Drawn ours = DrawPolyline(pts, true, color, c, size);
        const Drawn theirs = DrawPolyline(pts, false, color, c, size);
        EXPECT_EQ(FirstDifference(ours.image, theirs.image), "");
        ASSERT_EQ(ours.trace.items.size(), 1u);
        ASSERT_EQ(theirs.trace.items.size(), 1u);
        const TraceItem &a = ours.trace.items[0], &b = theirs.trace.items[0];
        EXPECT_EQ(a.kind, TraceKind::DrawLines);
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.penColor, b.penColor);
        EXPECT_EQ(a.penWidth, b.penWidth);
        EXPECT_EQ(a.clipped, b.clipped);
        EXPECT_EQ(a.clipBounds, b.clipBounds);
        EXPECT_EQ(a.antialias, b.antialias);
    }
}

TEST(DenseLinesTest, SingleSegmentsOfEveryKindMatchThePainter) {
    struct Case {
        QPointF a, b;
    };
    const Case cases[] = {
        {{5, 5}, {5, 60}},    {{5, 60}, {5, 5}},    {{5, 5}, {6, 80}},   {{6, 80}, {5, 5}},
        {{6, 5}, {5, 80}},    {{5, 80}, {6, 5}},    {{3, 3}, {60, 3}},   {{60, 4}, {3, 5}},
        {{3, 40}, {4, 40}},   {{3, 40}, {4, 41}},   {{3, 41}, {4, 40}},  {{7, -40}, {8, 120}},
        {{-30, 7}, {120, 8}}, {{20, 20}, {20, 20}}, {{5.5, 5}, {6, 30}}, {{5, 5}, {9, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a.x()) + "," + std::to_string(c.a.y()) + " " +
                     std::to_string(c.b.x()) + "," + std::to_string(c.b.y()));
        const std::vector<QPointF> pts{c.a, c.b};
        EXPECT_EQ(FirstDifference(DrawPolyline(pts, true, kColors[0], nullptr, 90).image,
                                  DrawPolyline(pts, false, kColors[0], nullptr, 90).image),
                  "");
    }
}

// Polylines drawn one after another over a backdrop, through drawDenseLines or the painter.
QImage DrawEach(const QImage& backdrop, const std::vector<std::vector<QPointF>>& lines, bool dense,
                std::uint32_t color, const QRect* clip) {
    Surface s(backdrop.width(), backdrop.height());
    s.image() = backdrop;
    {
        Graphics g(s);
        g.setSmoothingMode(SmoothingMode::AntiAlias);
        if (clip) g.setClipRectI(RectI{clip->x(), clip->y(), clip->width(), clip->height()});
        const Pen pen(ArgbFromBits(color), 1);
        for (const std::vector<QPointF>& pts : lines)
            dense ? g.drawDenseLines(&pen, pts) : g.drawLines(&pen, pts);
    }
    return s.image();
}

// Joins between neighbouring columns (and rows) of every length, both slants and both
// directions, with their two pixels beside, on and across the clip's edges and the image's
// last column; lengths that divide 65536 end exactly on the next pixel (coverage 0 beside it).
TEST(DenseLinesTest, JoinsOfEveryLengthAndSlantMatchThePainterAtTheEdges) {
    const int size = 300;
    const QImage backdrop = Backdrop(size, size);
    const QRect clip(20, 16, 250, 260);
    const int lengths[] = {1, 2, 3, 5, 8, 16, 33, 64, 128, 255, 256, 257, 290};
    const int places[] = {0, 19, 20, 150, 268, 269, 270, 298, 299};
    for (const bool across : {false, true})
        for (const int t : places) {
            std::vector<std::vector<QPointF>> lines;
            for (const int length : lengths)
                for (const int dt : {-1, 1})
                    for (const int u0 : {0, 10, size - 1 - length}) {
                        const int t1 = t + dt, u1 = u0 + length;
                        if (u0 < 0 || t1 < 0 || t1 >= size) continue;
                        const QPointF a = across ? QPointF(u0, t) : QPointF(t, u0);
                        const QPointF b = across ? QPointF(u1, t1) : QPointF(t1, u1);
                        lines.push_back({a, b});
                        lines.push_back({b, a});
                    }
            for (const bool clipped : {false, true}) {
                SCOPED_TRACE(std::string(across ? "row " : "column ") + std::to_string(t) +
                             (clipped ? " clipped" : ""));
                const QRect* c = clipped ? &clip : nullptr;
                EXPECT_EQ(FirstDifference(DrawEach(backdrop, lines, true, kColors[1], c),
                                          DrawEach(backdrop, lines, false, kColors[1], c)),
                          "");
            }
        }
}

// Runs of 1 to 8 segments along one column (or row) that come back over their own points and
// pixels, repeat points and stop on the spot, at the clip's edges and the image's last column,
// and the same runs ending in a join to the next column.
TEST(DenseLinesTest, ColumnRunsThatComeBackOverThemselvesMatchThePainter) {
    const int size = 64;
    const QImage backdrop = Backdrop(size, size);
    const QRect clip(8, 12, 40, 36);
    std::mt19937 rng(5);
    for (const bool across : {false, true})
        for (const int t : {0, 7, 8, 30, 47, 48, 62, 63}) {
            std::vector<std::vector<QPointF>> lines;
            for (int segments = 1; segments <= 8; ++segments)
                for (int round = 0; round < 6; ++round) {
                    // Few distinct places, some beside or beyond the clip's ends.
                    const int base = int(rng() % 3) * 22;
                    std::vector<QPointF> pts;
                    for (int i = 0; i <= segments; ++i) {
                        const int u = base + int(rng() % 5) * 4 - (round == 5 ? 0 : int(rng() % 2));
                        pts.push_back(across ? QPointF(std::clamp(u, 0, size - 1), t)
                                             : QPointF(t, std::clamp(u, 0, size - 1)));
                    }
                    if (round % 2 == 1 && t + 1 < size) {
                        const QPointF& last = pts.back();
                        const int u = int(across ? last.x() : last.y()) + int(rng() % 7) - 3;
                        pts.push_back(across ? QPointF(std::clamp(u, 0, size - 1), t + 1)
                                             : QPointF(t + 1, std::clamp(u, 0, size - 1)));
                    }
                    lines.push_back(pts);
                }
            for (const bool clipped : {false, true}) {
                SCOPED_TRACE(std::string(across ? "row " : "column ") + std::to_string(t) +
                             (clipped ? " clipped" : ""));
                for (std::uint32_t color : {kColors[0], kColors[3]}) {
                    const QRect* c = clipped ? &clip : nullptr;
                    EXPECT_EQ(FirstDifference(DrawEach(backdrop, lines, true, color, c),
                                              DrawEach(backdrop, lines, false, color, c)),
                              "");
                }
            }
        }
}

// Runs along one column (or row) where one segment goes from the lowest point to the highest,
// with one to three segments ending on each of those two, beside runs where none does; whole,
// cut by the clip at either end, and outside it; each run joined from the column before and
// to the column after.
TEST(DenseLinesTest, RunsFromTheirLowestPointToTheirHighestMatchThePainter) {
    const std::vector<std::vector<int>> runs = {
        {10, 30},         {30, 10},         {20, 10, 30},     {10, 30, 20},     {20, 10, 30, 25},
        {20, 30, 10, 25}, {10, 30, 10, 30}, {10, 30, 10},     {30, 10, 30, 20}, {30, 10, 30},
        {10, 20, 30},     {10, 20, 15, 30}, {30, 25, 20, 10}, {15, 10, 30, 10},
    };
    const int size = 48;
    const QImage backdrop = Backdrop(size, size);
    // The clip's rows 14 .. 25 cut the runs (10 .. 30) at both ends, rows 0 .. 12 at their
    // highest point, rows 12 .. 35 at their lowest; its columns 0 .. 9 leave them out.
    const QRect clips[] = {QRect(0, 0, size, size), QRect(0, 14, size, 12), QRect(0, 0, size, 13),
                           QRect(0, 12, size, 24), QRect(0, 0, 10, size)};
    for (const bool across : {false, true})
        for (const QRect& clip : clips) {
            const QRect c = across ? QRect(clip.y(), clip.x(), clip.height(), clip.width()) : clip;
            std::vector<std::vector<QPointF>> lines;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const int t = 12 + int(i) * 2;
                const auto point = [&](int tt, int u) {
                    return across ? QPointF(u, tt) : QPointF(tt, u);
                };
                std::vector<QPointF> pts{point(t - 1, runs[i].front() + 3)};
                for (const int u : runs[i])
                    pts.push_back(point(t, u));
                pts.push_back(point(t + 1, runs[i].back() - 2));
                lines.push_back(pts);
            }
            SCOPED_TRACE(std::string(across ? "rows " : "columns ") + std::to_string(c.y()) + ".." +
                         std::to_string(c.bottom()));
            for (std::uint32_t color : {kColors[0], kColors[3]})
                EXPECT_EQ(FirstDifference(DrawEach(backdrop, lines, true, color, &c),
                                          DrawEach(backdrop, lines, false, color, &c)),
                          "");
        }
}

// A curve of noise as dense data draws it: columns whose runs span the band, others only its
// upper or lower part or a short stretch, some run twice, every join crossing the runs of its two
// columns; sixteen columns side by side all spanning the band, sixteen sharing only a few rows,
// sixteen of every kind. Against the painter in colours that any coverage of themselves leaves as
// they are and in one it does not (red 214), whole and cut by a clip whose sides fall inside
// groups of columns.
TEST(DenseLinesTest, TallColumnRunsOfNoiseMatchThePainter) {
    const int size = 120;
    std::mt19937 rng(29);
    std::vector<QPointF> pts;
    for (int t = 0; t < size; ++t) {
        const int sixteen = t / 16 % 3;
        const unsigned kind = sixteen == 0 ? 0 : sixteen == 1 ? 1 + rng() % 2 : rng() % 4;
        // The run's ends: the band, its upper part, its lower part, a short stretch.
        const int ends[4][2] = {{8, 108}, {10, 50}, {45, 105}, {50, 54}};
        const int lo = ends[kind][0], hi = ends[kind][1];
        // As a dense column keeps them: its first, lowest and highest (either first) and last.
        const auto inside = [&] { return lo + int(rng() % unsigned(hi - lo + 1)); };
        const bool lowFirst = rng() % 2 == 0;
        std::vector<int> us{inside(), lowFirst ? lo : hi, lowFirst ? hi : lo, inside()};
        if (rng() % 6 == 0) us.insert(us.end(), {lo, hi, inside()}); // back over the run
        for (const int u : us)
            pts.push_back(QPointF(t, u));
    }
    const QRect clip(7, 3, 83, 101);
    for (const std::uint32_t color : {kColors[0], kColors[1], kColors[4], 0xFFD62728u})
        for (const QRect* c : {static_cast<const QRect*>(nullptr), &clip}) {
            SCOPED_TRACE(test::ColorText(ArgbColor(color)) + (c ? " clipped" : ""));
            EXPECT_EQ(FirstDifference(DrawPolyline(pts, true, color, c, size).image,
                                      DrawPolyline(pts, false, color, c, size).image),
                      "");
        }
}

// Columns whose joins to the next column run through rows both columns' runs fill: the join
// going down and up, of lengths that divide 65536 and others, starting and ending on a run's
// end or inside it; next runs of one to three segments and more, cut short by a point repeated
// or off the pixel centres, a column of a single point between two joins, runs back over
// themselves. Placed whole, against the clip's right edge and bottom and beyond them; in
// colours that any coverage of themselves leaves as they are and in the red that it does not.
TEST(DenseLinesTest, JoinsThroughTheRowsOfBothRunsMatchThePainter) {
    using Column = std::vector<double>;
    const std::vector<std::vector<Column>> curves = {
        {{10, 40}, {35, 12}},
        {{40, 10, 30}, {12, 38}},
        {{10, 74, 20}, {84, 5}},
        {{10, 140, 12}, {140, 3}},
        {{20, 60, 30}, {31, 58, 22, 50}, {40, 41}},
        {{20, 60, 30}, {58, 22, 59, 21, 57}, {30, 60}},
        {{10, 40, 20}, {30, 30}, {12, 40}},
        {{10, 40, 20}, {30, 20.5}, {12, 40}},
        {{10, 40, 25}, {30}, {35, 12}},
        {{30, 50, 40}, {41, 39, 60, 20}},
        {{30, 50, 40}, {40, 20, 60}},
        {{50, 30, 50, 30}, {31, 49, 31, 49}, {40, 45}},
        {{5, 130, 100}, {2, 150}, {100, 30}},
    };
    const int size = 160;
    const QImage backdrop = Backdrop(size, size);
    const QRect clip(6, 9, 120, 130);
    for (const int t : {2, 40, 122, 123, 124, 125, 156}) {
        std::vector<std::vector<QPointF>> lines;
        for (const std::vector<Column>& curve : curves) {
            if (t + int(curve.size()) > size) continue;
            std::vector<QPointF> pts;
            for (std::size_t c = 0; c < curve.size(); ++c)
                for (const double u : curve[c])
                    pts.push_back(QPointF(t + int(c), u));
            lines.push_back(pts);
        }
        for (const bool clipped : {false, true})
            for (const std::uint32_t color : {kColors[0], kColors[1], kColors[4], 0xFFD62728u}) {
                SCOPED_TRACE("column " + std::to_string(t) + " " +
                             test::ColorText(ArgbColor(color)) + (clipped ? " clipped" : ""));
                const QRect* c = clipped ? &clip : nullptr;
                EXPECT_EQ(FirstDifference(DrawEach(backdrop, lines, true, color, c),
                                          DrawEach(backdrop, lines, false, color, c)),
                          "");
            }
    }
}

TEST(DenseLinesTest, OtherPensAndAliasedDrawingTakeThePaintersRoad) {
    std::mt19937 rng(7);
    const std::vector<QPointF> pts = DenseCurve(rng, false, 60);
    struct Case {
        SmoothingMode mode;
        std::uint32_t color;
        float width;
        DashStyle dash;
    };
    const Case cases[] = {
        {SmoothingMode::None, kColors[0], 1, DashStyle::Solid},
        {SmoothingMode::AntiAlias, 0x801F77B4u, 1, DashStyle::Solid},
        {SmoothingMode::AntiAlias, kColors[1], 2, DashStyle::Solid},
        {SmoothingMode::AntiAlias, kColors[1], 1, DashStyle::Dash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        EXPECT_EQ(FirstDifference(
                      DrawPolyline(pts, true, c.color, nullptr, 60, c.mode, c.width, c.dash).image,
                      DrawPolyline(pts, false, c.color, nullptr, 60, c.mode, c.width, c.dash)
                          .image),
                  "");
    }
}

// Whole-number points give what the same points as QPointF give, bytes and trace, on every
// road: written into the image, through the clip, off the surface, stroked by the painter.
TEST(DenseLinesTest, WholeNumberPointsDrawWhatTheirQPointFsDraw) {
    std::mt19937 rng(29);
    const int size = 90;
    const QRect clip(10, 6, 60, 70);
    struct Case {
        SmoothingMode mode;
        std::uint32_t color;
        float width;
        bool clipped;
    };
    const Case cases[] = {
        {SmoothingMode::AntiAlias, kColors[0], 1, false},
        {SmoothingMode::AntiAlias, kColors[3], 1, true},
        {SmoothingMode::None, kColors[1], 1, false},
        {SmoothingMode::AntiAlias, 0x801F77B4u, 1, true},
        {SmoothingMode::AntiAlias, kColors[2], 2, false},
    };
    for (int round = 0; round < 10; ++round)
        for (const Case& c : cases) {
            const std::vector<QPointF> pts = DenseCurve(rng, round % 2 == 1, size);
            std::vector<QPoint> whole;
            for (const QPointF& p : pts)
                whole.push_back(p.toPoint());
            SCOPED_TRACE(std::to_string(round) + ", mode " + std::to_string(int(c.mode)));
            const QRect* r = c.clipped ? &clip : nullptr;
            const Drawn ours =
                DrawnWith([&](Graphics& g, const Pen& pen) { g.drawDenseLines(&pen, whole); },
                          c.color, r, size, c.mode, c.width, DashStyle::Solid);
            const Drawn theirs =
                DrawPolyline(pts, true, c.color, r, size, c.mode, c.width, DashStyle::Solid);
            EXPECT_EQ(FirstDifference(ours.image, theirs.image), "");
            ASSERT_EQ(ours.trace.items.size(), 1u);
            ASSERT_EQ(theirs.trace.items.size(), 1u);
            EXPECT_EQ(ours.trace.items[0].kind, theirs.trace.items[0].kind);
            EXPECT_EQ(ours.trace.items[0].points, theirs.trace.items[0].points);
        }
}

} // namespace
} // namespace vgk
