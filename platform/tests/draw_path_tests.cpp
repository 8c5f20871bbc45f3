// Path geometry: arcs in true clockwise angles, figures and their joins, cardinal splines,
// integer world bounds and matrices.
#include "platform/draw/draw.h"
#include "platform/draw/trace.h"
#include "platform/surface/surface.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <numbers>

namespace vgk {
namespace {

QPointF First(const QPainterPath& p) {
    return p.elementAt(0);
}
QPointF Last(const QPainterPath& p) {
    return p.elementAt(p.elementCount() - 1);
}

void ExpectNear(QPointF a, QPointF b, double tol = 1e-3) {
    EXPECT_NEAR(a.x(), b.x(), tol) << "x of (" << a.x() << ", " << a.y() << ")";
    EXPECT_NEAR(a.y(), b.y(), tol) << "y of (" << a.x() << ", " << a.y() << ")";
}

// The point of the ellipse inscribed in the box that lies in the direction of the true angle.
QPointF OnEllipse(QRectF box, double deg) {
    const double a = deg * std::numbers::pi / 180, rx = box.width() / 2, ry = box.height() / 2;
    const double r = 1 / std::sqrt(std::pow(std::cos(a) / rx, 2) + std::pow(std::sin(a) / ry, 2));
    return box.center() + QPointF(r * std::cos(a), r * std::sin(a));
}

TEST(PathArcTest, StartAndSweepAreTrueClockwiseAngles) {
    struct Case {
        float start, sweep;
    };
    const Case cases[] = {{45, 90}, {0, -90}, {135, 270}, {-30, -120}, {300, 40}, {10, 360}};
    const QRectF box(0, 0, 200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " / " << c.sweep);
        Path p;
        p.addArc({0, 0, 200, 100}, c.start, c.sweep);
        const QPainterPath q = p.qt();
        ExpectNear(First(q), OnEllipse(box, c.start));
        ExpectNear(Last(q), OnEllipse(box, c.start + c.sweep));
        // Every point of the arc lies on the ellipse, and the arc turns the way the sign says:
        // a quarter of the way along, it has turned by about a quarter of the sweep.
        for (double t : {0.1, 0.37, 0.5, 0.81}) {
            const QPointF m = q.pointAtPercent(t) - box.center();
            EXPECT_NEAR(std::pow(m.x() / 100, 2) + std::pow(m.y() / 50, 2), 1, 2e-3);
        }
        const QPointF a = q.pointAtPercent(0.0) - box.center(),
                      b = q.pointAtPercent(0.02) - box.center();
        const double turn = a.x() * b.y() - a.y() * b.x(); // > 0: clockwise on screen
        EXPECT_EQ(turn > 0, c.sweep > 0);
    }
}

TEST(PathArcTest, ConsecutiveArcsOfOneFigureAreJoinedByLines) {
    // A rounded rectangle: (10, 10, 100, 60), radius 20.
    Path p;
    p.addArcI({10, 10, 40, 40}, 180, 90);
    p.addArcI({70, 10, 40, 40}, 270, 90);
    p.addArcI({70, 30, 40, 40}, 0, 90);
    p.addArcI({10, 30, 40, 40}, 90, 90);
    p.closeFigure();
    EXPECT_EQ(p.worldBoundsI(), (RectI{10, 10, 100, 60}));
    const std::vector<QPolygonF> figures = p.figures();
    ASSERT_EQ(figures.size(), 1u);
    const QPainterPath q = p.qt();
    // The straight top edge from the end of the first arc to the start of the second.
    bool topEdge = false;
    for (int i = 1; i < q.elementCount(); ++i) {
        const QPainterPath::Element e = q.elementAt(i);
        if (e.isLineTo() && std::abs(e.x - 90) < 1e-6 && std::abs(e.y - 10) < 1e-6) {
            ExpectNear(q.elementAt(i - 1), {30, 10});
            topEdge = true;
        }
    }
    EXPECT_TRUE(topEdge);
    EXPECT_TRUE(q.contains(QPointF(60, 11)));
    EXPECT_TRUE(q.contains(QPointF(60, 40)));
    EXPECT_FALSE(q.contains(QPointF(12, 12))); // the corner is cut off
}

TEST(PathArcTest, BandOfAnInnerArcAndAReversedOuterArc) {
    // Inner arc forwards, outer arc backwards, one closed figure: a band 10 wide.
    Path p;
    p.addArcI({60, 60, 80, 80}, 135, 90);
    p.addArcI({50, 50, 100, 100}, 225, -90);
    p.closeFigure();
    const QPainterPath q = p.qt();
    EXPECT_TRUE(q.contains(OnEllipse({55, 55, 90, 90}, 180)));
    EXPECT_FALSE(q.contains(QPointF(100, 100)));
    EXPECT_FALSE(q.contains(OnEllipse({55, 55, 90, 90}, 0)));
    ExpectNear(q.elementAt(q.elementCount() - 2), OnEllipse({50, 50, 100, 100}, 135));
    ExpectNear(Last(q), First(q)); // closed by a line back to the inner arc's start
}

TEST(PathFigureTest, RectanglesEllipsesAndPolygonsAreFiguresOfTheirOwn) {
    Path p;
    p.addLine({0, 0}, {10, 0});
    p.addRectangle({20, 20, 5, 5});
    p.addLine({30, 30}, {40, 30}); // starts a new figure, not joined to the rectangle
    p.addLine({40, 40}, {50, 40}); // joins the open line figure
    const PointI tri[] = {{0, 50}, {10, 50}, {5, 60}};
    p.addPolygonI(tri);
    p.addEllipseI({60, 0, 10, 10});
    const std::vector<QPolygonF> f = p.figures();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], QPolygonF(QList<QPointF>{{0, 0}, {10, 0}}));
    EXPECT_EQ(f[1].size(), 4);
    EXPECT_EQ(f[2], QPolygonF(QList<QPointF>{{30, 30}, {40, 30}, {40, 40}, {50, 40}}));
    EXPECT_EQ(f[3].first(), QPointF(0, 50));
    EXPECT_EQ(f[4].first(), QPointF(70, 5)); // the ellipse starts at its right end (0 degrees)
    const QPainterPath q = p.qt();
    int moves = 0;
    for (int i = 0; i < q.elementCount(); ++i)
        moves += q.elementAt(i).isMoveTo();
    EXPECT_EQ(moves, 5);
}

TEST(PathFigureTest, CloseStartResetAndRefusedInput) {
    Path p;
    p.addLine({0, 0}, {10, 0});
    p.addLine({10, 10}, {0, 10});
    p.closeFigure();
    p.addLine({50, 50}, {60, 50}); // a new figure after the close
    p.startFigure();
    p.addLine({70, 70}, {80, 70}); // and after a start
    EXPECT_EQ(p.figures().size(), 3u);
    EXPECT_TRUE(p.qt().contains(QPointF(5, 5)));

    const float nan = std::nanf("");
    const PointF two[] = {{0, 0}, {1, 1}};
    const PointF one[] = {{0, 0}};
    Path q;
    q.addPolygon(two);
    q.addCurve(one, 0.5f);
    q.addLine({nan, 0}, {1, 1});
    q.addArc({0, 0, 10, nan}, 0, 90);
    EXPECT_TRUE(q.isEmpty());

    p.setFillMode(FillMode::Winding);
    p.reset();
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.fillMode(), FillMode::Alternate);
    EXPECT_EQ(p.worldBoundsI(), (RectI{}));
}

TEST(PathCurveTest, CardinalSplineControlPointsFollowTheTension) {
    const PointF pts[] = {{0, 0}, {100, 0}, {100, 100}};
    Path p;
    p.addLine({-10, 0}, {-5, 0});
    p.addCurve(pts, 0.9f); // joined to the line by a straight segment
    const QPainterPath q = p.qt();
    ASSERT_EQ(q.elementCount(), 9); // move, line, line to the curve start, two cubic segments
    const double k = 0.9 / 3;
    ExpectNear(q.elementAt(2), {0, 0});
    ExpectNear(q.elementAt(3), {k * 100, 0});              // p0 + k (p1 - p0)
    ExpectNear(q.elementAt(4), {100 - k * 100, -k * 100}); // p1 - k (p2 - p0)
    ExpectNear(q.elementAt(5), {100, 0});
    ExpectNear(q.elementAt(6), {100 + k * 100, k * 100}); // p1 + k (p2 - p0)
    ExpectNear(q.elementAt(7), {100, 100 - k * 100});     // p2 - k (p2 - p1)
    ExpectNear(q.elementAt(8), {100, 100});

    Path straight; // tension 0: straight pieces
    straight.addCurve(pts, 0);
    EXPECT_NEAR(straight.qt().pointAtPercent(0.25).y(), 0, 1e-6);
}

TEST(PathBoundsTest, IntegerWorldBoundsFloorAndCeil) {
    Path p;
    p.addEllipse({10.5f, 20.2f, 30, 40});
    EXPECT_EQ(p.worldBoundsI(), (RectI{10, 20, 31, 41}));
    Matrix m;
    m.rotate(90); // (x, y) -> (-y, x)
    EXPECT_EQ(p.worldBoundsI(&m), (RectI{-61, 10, 41, 31}));
    Path whole;
    whole.addEllipseI({0, 0, 100, 50}); // curve maths must not push whole bounds out by one
    EXPECT_EQ(whole.worldBoundsI(), (RectI{0, 0, 100, 50}));
    const PointI hexagon[] = {{10, 0}, {30, 0}, {40, 17}, {30, 34}, {10, 34}, {0, 17}};
    Path h;
    h.addPolygonI(hexagon);
    EXPECT_EQ(h.worldBoundsI(), (RectI{0, 0, 40, 34}));
    // A turn by NaN leaves no number to bound: an empty rectangle, never an undefined cast.
    Matrix nan;
    nan.rotate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(p.worldBoundsI(&nan), (RectI{}));
}

TEST(MatrixTest, TurnAboutACentreTransformsAPath) {
    // translate(-c), rotate, translate(c), each appended: a turn about c.
    Matrix m;
    m.translate(-100, -100);
    m.rotate(90);
    m.translate(100, 100);
    EXPECT_EQ(m.map({100, 90}), (PointF{110, 100}));
    Path needle;
    needle.addRectangleI({98, 40, 4, 60}); // pointing up from (100, 100)
    needle.transform(m);                   // now pointing right
    EXPECT_EQ(needle.worldBoundsI(), (RectI{100, 98, 60, 4}));
    m.reset();
    EXPECT_TRUE(m.qt().isIdentity());
}

TEST(PathBoundsTest, GraphicsTraceShowsTheTurnedPath) {
    Surface s(200, 200);
    DrawTrace trace;
    s.setTrace(&trace);
    {
        Graphics g(s);
        Path needle;
        needle.addRectangleI({98, 40, 4, 60});
        g.translateTransform(-100, -100);
        g.rotateTransform(-90);
        g.translateTransform(100, 100);
        Pen pen(0xFFFFFFFF, 1);
        g.drawPath(&pen, &needle);
    }
    ASSERT_EQ(trace.items.size(), 1u);
    const QRectF b = trace.items[0].bounds;
    EXPECT_NEAR(b.left(), 40, 1e-9);
    EXPECT_NEAR(b.top(), 98, 1e-9);
    EXPECT_NEAR(b.width(), 60, 1e-9);
    EXPECT_EQ(trace.items[0].kind, TraceKind::DrawPath);
}

TEST(PathFigureTest, PointCountCountsThePointsOfTheFigures) {
    Path p;
    p.addRectangleI({0, 0, 10, 10}); // 4
    p.addEllipseI({0, 0, 10, 10});   // 13: start and four cubic segments
    p.addLineI({0, 0}, {5, 5});      // 2
    EXPECT_EQ(p.pointCount(), 19);
}

} // namespace
} // namespace vgk
