// The dial kit: needle outlines, mark shapes, rotor boxes and the angle routines of the drag.
#include "shared/dial/dial_kit.h"

#include "platform/draw/draw.h"
#include "shared/gdip.h"

#include <QPolygonF>

#include <gtest/gtest.h>

#include <vector>

namespace vgk::dial {
namespace {

// Returns the first figure of the path as whole-pixel points, with halves rounded away from zero.
// It drops a repeated closing point so the result compares with the tables below.
std::vector<PointI> FirstFigure(const Path& path) {
    std::vector<PointI> out;
    const std::vector<QPolygonF> figures = path.figures();
    if (figures.empty()) return out;
    for (const QPointF& p : figures.front())
        out.push_back(PointI{int(std::lround(p.x())), int(std::lround(p.y()))});
    // A closed figure may repeat its first point at the end.
    if (out.size() > 1 && out.front() == out.back()) out.pop_back();
    return out;
}

struct PolygonCase {
    std::int32_t shape;
    std::vector<PointI> points;
};

// The call is AddNeedleOutline(path, shape, 100, 100, 100, 12). The tip (100, 0) lies 100 above
// the centre, and a width of 12 puts the sides 6 either side, at 94 and 106.
TEST(NeedleOutline, PolygonShapesMatchTheTableForWidth12Radius100) {
    const std::vector<PolygonCase> cases = {
        {0, {{100, 0}, {106, 107}, {100, 120}, {94, 107}}},
        {2, {{100, 0}, {106, 67}, {100, 100}, {94, 67}}},
        {3, {{100, 0}, {106, 12}, {104, 12}, {104, 133}, {96, 133}, {96, 12}, {94, 12}}},
        {4, {{100, 0}, {106, 12}, {104, 12}, {104, 100}, {96, 100}, {96, 12}, {94, 12}}},
        {5, {{100, 0}, {106, 20}, {106, 117}, {94, 117}, {94, 20}}},
        {6, {{100, 0}, {106, 110}, {94, 110}}},
        {7, {{94, 0}, {106, 0}, {106, 133}, {94, 133}}},
        {8, {{100, 0}, {103, 20}, {106, 133}, {94, 133}, {97, 20}}},
        {9, {{100, 0}, {103, 20}, {106, 100}, {94, 100}, {97, 20}}},
        {10,
         {{100, 0}, {105, 10}, {103, 10}, {106, 133}, {100, 130}, {94, 133}, {97, 10}, {95, 10}}},
        {11,
         {{100, 0},
          {105, 10},
          {103, 10},
          {103, 110},
          {106, 117},
          {106, 133},
          {100, 128},
          {94, 133},
          {94, 117},
          {97, 110},
          {97, 10},
          {95, 10}}},
        {13, {{100, 50}, {94, 100}, {100, 150}, {106, 100}}},
        {14, {{100, 0}, {103, 20}, {106, 127}, {100, 133}, {94, 127}, {97, 20}}},
    };
    for (const PolygonCase& c : cases) {
        Path path;
        AddNeedleOutline(path, c.shape, 100, 100, 100, 12);
        path.closeFigure();
        // Shape 13 alone starts away from the tip, at (100, 50).
        EXPECT_EQ(FirstFigure(path), c.points) << "shape " << c.shape;
    }
}

TEST(NeedleOutline, ArcShapesSpanTheirBoxesAndReachTheTip) {
    struct ArcCase {
        std::int32_t shape;
        RectI bounds;
    };
    // Shape 1: half circle in (94, 94, 12, 12) below the centre, sides to the tip (100, 0).
    // Shape 12: base line at 110, cap in (98, -2, 4, 4). Shape 15: half circle in (94, 121, 12,
    // 12).
    for (const ArcCase& c : {ArcCase{1, {94, 0, 12, 106}}, ArcCase{12, {94, -2, 12, 112}},
                             ArcCase{15, {94, 0, 12, 133}}}) {
        Path path;
        AddNeedleOutline(path, c.shape, 100, 100, 100, 12);
        path.closeFigure();
        // The arc shapes are compared by integer bounds instead of by points.
        EXPECT_EQ(path.worldBoundsI(), c.bounds) << "shape " << c.shape;
    }
}

TEST(NeedleOutline, OddWidthKeepsTheFullWidthAndUnknownShapesAddNothing) {
    Path path;
    AddNeedleOutline(path, 6, 100, 100, 100, 7);
    const std::vector<PointI> pts = FirstFigure(path);
    ASSERT_EQ(pts.size(), 3u);
    // With odd width 7, the sides fall at 104 and 97: 4 right of centre and 3 left, so the full
    // width of 7 is kept.
    EXPECT_EQ(pts[1].X, 104);
    EXPECT_EQ(pts[2].X, 97);
    // Shape numbers outside the table add nothing to the path.
    for (std::int32_t shape : {-1, 16, 1000}) {
        Path empty;
        AddNeedleOutline(empty, shape, 100, 100, 100, 12);
        EXPECT_TRUE(empty.isEmpty());
    }
}

// Starts the drawing engine before each test (InitGDIPlus must return 0) and shuts it down after
// each test.
class PooledTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(InitGDIPlus(false), 0); }
    void TearDown() override { TerminateGDIPlus(); }
};

using MarkShape = PooledTest;

TEST_F(MarkShape, FiguresStandOnTheRadiusAndReachInwards) {
    // cx 100, cy 100, r 80, w 10, L 20: the outer end at y 20, the inner end at y 40.
    struct Case {
        std::int32_t shape;
        RectI bounds;
    };
    for (const Case& c :
         {Case{1, {95, 20, 10, 20}}, Case{2, {95, 20, 10, 20}}, Case{3, {95, 20, 10, 20}},
          Case{4, {95, 20, 10, 20}}, Case{5, {95, 20, 10, 20}}, Case{6, {95, 20, 10, 20}},
          Case{8, {95, 20, 10, 20}}, Case{9, {95, 20, 10, 20}}}) {
        // Radius 80 puts the outer end at y 100 - 80 = 20, and length 20 puts the inner end at 40.
        // Width 10 spans x 95..105.
        Path* path = BuildMarkShapePath(100, 100, 80, 10, 20, c.shape);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->worldBoundsI(), c.bounds) << "shape " << c.shape;
    }
    for (std::int32_t shape : {0, 11, -3})
        EXPECT_TRUE(BuildMarkShapePath(100, 100, 80, 10, 20, shape)->isEmpty());
}

TEST_F(MarkShape, WedgeWiderThanLongIsAPointAndStarSitsInsideTheRadius) {
    const std::vector<PointI> wedge = FirstFigure(*BuildMarkShapePath(100, 100, 80, 10, 4, 8));
    // The bar corners coincide with the point's base: a triangle with its tip 10 below the end.
    EXPECT_EQ(wedge, (std::vector<PointI>{{100, 30}, {95, 20}, {105, 20}}));
    // A star of width 20: centre 10 inside the radius, points about 16 pixels from it.
    const RectI star = BuildMarkShapePath(100, 100, 80, 20, 5, 10)->worldBoundsI();
    EXPECT_EQ(star.Y, 30 - 16);
    EXPECT_NEAR(star.X + star.Width / 2.0, 100, 1);
}

TEST(RotorReflection, InsetAndThinningFollowTheRotorWidth) {
    const ReflectionBoxes b = RotorReflectionBoxes(RectI{40, 40, 20, 20});
    // A 20-pixel rotor: the outer box is inset 2 on each side, giving 42 and 16. The inner box is
    // inset 3 across and 1 down, giving 43, 41, 14, 18.
    EXPECT_EQ(b.Outer, (RectI{42, 42, 16, 16}));
    EXPECT_EQ(b.Inner, (RectI{43, 41, 14, 18}));
    struct Case {
        int width, inset, thinning;
    };
    // The inset is 2 up to width 60 and 4 from 61. The thinning is 2 up to 24, 4 up to 60, 6 up to
    // 80 and 8 from 81; for example, width 61 gives an inner width of 61 - 8 - 6 = 47.
    for (const Case& c : {Case{24, 2, 2}, Case{25, 2, 4}, Case{60, 2, 4}, Case{61, 4, 6},
                          Case{80, 4, 6}, Case{81, 4, 8}}) {
        const ReflectionBoxes r = RotorReflectionBoxes(RectI{0, 0, c.width, c.width});
        EXPECT_EQ(r.Outer.X, c.inset) << c.width;
        EXPECT_EQ(r.Inner.Width, c.width - 2 * c.inset - c.thinning) << c.width;
    }
}

TEST(HandAngles, ValuesMapOntoTheSweepInBothDirections) {
    EXPECT_DOUBLE_EQ(PositionOfValue(0, 0, 100, 135, 270, 0).Angle, 135);
    EXPECT_DOUBLE_EQ(PositionOfValue(50, 0, 100, 135, 270, 0).Rotation, 0);
    // The end angle is not wrapped: 135 + 270 = 405.
    EXPECT_DOUBLE_EQ(PositionOfValue(100, 0, 100, 135, 270, 0).Angle, 405);
    // Direction 1 runs backwards: 135 - 270 wraps to 225.
    EXPECT_DOUBLE_EQ(PositionOfValue(100, 0, 100, 135, 270, 1).Angle, 135 - 270 + 360);
    // An arc of direction 1 always ends at its start angle.
    const SweepPosition ccw = PositionOfValue(40, 0, 100, 135, 270, 1);
    EXPECT_DOUBLE_EQ(ccw.ArcStart + ccw.Sweep, 135);
}

TEST(DragAngles, WorkedStepTurnsFiftyToEightyThreeAndAThird) {
    EXPECT_DOUBLE_EQ(PolarAngle(60, 0), 0);
    EXPECT_NEAR(PolarAngle(0, 60), 1.5707963265, 1e-10);
    // At the origin PolarAngle returns 3*pi/2, about 4.712.
    EXPECT_NEAR(PolarAngle(0, 0), 9.424777959 / 2, 1e-12);
    EXPECT_NEAR(PolarAngle(1, 70), 1.5565116, 1e-7);
    EXPECT_TRUE(IsClockwiseTurn(0, 60, 60, 0));
    EXPECT_FALSE(IsClockwiseTurn(60, 0, 0, 60));
    // Opposite quadrants count as counter-clockwise.
    EXPECT_FALSE(IsClockwiseTurn(10, 10, -10, -10));
    // 270 degrees in radians is 3*pi/2.
    const double span = 270 * 2 * MousePi / 360;
    const double v =
        ValueFromAngleStep(PolarAngle(60, 0), PolarAngle(0, 60), true, span, 100, 50, 0);
    // A quarter turn is (pi/2) / (3*pi/2) = 1/3 of the 100 spread over the span, so the value
    // rises from 50 to 83.33.
    EXPECT_NEAR(v, 83.3333333, 1e-6);
    // Direction 1 loses value clockwise; a turn across three o'clock is the small angle.
    EXPECT_NEAR(ValueFromAngleStep(PolarAngle(60, 0), PolarAngle(0, 60), true, span, 100, 50, 1),
                16.6666667, 1e-6);
    const double across =
        ValueFromAngleStep(PolarAngle(10, -1), PolarAngle(10, 1), true, span, 100, 50, 0);
    // The angles of (10, -1) and (10, 1) lie either side of 0. The step taken is the small angle
    // 2*atan(0.1), not nearly a full turn.
    EXPECT_NEAR(across, 50 + 2 * std::atan(0.1) * 100 / span, 1e-6);
}

} // namespace
} // namespace vgk::dial
