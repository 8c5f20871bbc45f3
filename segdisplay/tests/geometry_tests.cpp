// Segment geometry: the outlines of the default cell at (100, 200) for every cell type, upright
// and slanted, the rotation and polar angle, moved cells, and builds that fail part way.
#include "segdisplay/records.h"
#include "segdisplay/segments.h"

#include <gtest/gtest.h>

#include <vector>

namespace vgk::segdisplay {
namespace {

using Points = std::vector<std::pair<int, int>>;

// The default cluster with only the cell type and slant changed.
LEDCluster Cell(std::int32_t type, std::int32_t angle) {
    LEDCluster c = DefaultCluster();
    c.LedType = type;
    c.ItalicAngle = angle;
    return c;
}

// p must hold at least six pairs; only the first six are read.
SegmentOutline O(const Points& p) {
    SegmentOutline o;
    for (std::size_t i = 0; i < 6; ++i)
        o[i] = PointI{p[i].first, p[i].second};
    return o;
}

// Builds into fresh outlines for one cell at (x, y), sized by the cluster's LedWidth and
// LedHeight.
SegmentOutlines Build(const LEDCluster& c, int x = 100, int y = 200) {
    SegmentOutlines out;
    BuildSegmentPolygons(out, c, DigitCell{x, y, c.LedWidth, c.LedHeight, {}});
    return out;
}

struct Expected {
    std::int32_t type, angle;
    std::vector<Points> segments; // in index order; for types 0 and 1 the centre bar last
};

// Expected outlines of the default cell at (100, 200). Shapes with fewer corners repeat a point to
// fill six slots. At angle 80 lower points shift left, for example type 1's bottom segment moves
// from x 101..119 to 95..113.
const Expected kTables[] = {
    {1, 90,
     {{{101, 200}, {104, 203}, {116, 203}, {119, 200}, {119, 200}, {119, 200}},
      {{100, 201}, {100, 201}, {100, 201}, {103, 204}, {103, 212}, {100, 215}},
      {{100, 217}, {100, 217}, {100, 217}, {103, 220}, {103, 228}, {100, 231}},
      {{119, 232}, {116, 229}, {104, 229}, {101, 232}, {101, 232}, {101, 232}},
      {{120, 217}, {117, 220}, {117, 228}, {120, 231}, {120, 231}, {120, 231}},
      {{120, 201}, {117, 204}, {117, 212}, {120, 215}, {120, 215}, {120, 215}},
      {{101, 216}, {103, 214}, {117, 214}, {119, 216}, {117, 217}, {103, 217}},
      {{110, 207}, {112, 209}, {112, 223}, {110, 225}, {109, 223}, {109, 209}}}},
    {1, 80,
     {{{101, 200}, {104, 203}, {116, 203}, {119, 200}, {119, 200}, {119, 200}},
      {{100, 201}, {100, 201}, {100, 201}, {102, 204}, {101, 212}, {98, 215}},
      {{97, 217}, {97, 217}, {97, 217}, {99, 220}, {98, 228}, {95, 231}},
      {{113, 232}, {110, 229}, {98, 229}, {95, 232}, {95, 232}, {95, 232}},
      {{117, 217}, {114, 219}, {112, 227}, {115, 231}, {115, 231}, {115, 231}},
      {{120, 201}, {117, 203}, {115, 211}, {118, 215}, {118, 215}, {118, 215}},
      {{98, 216}, {100, 214}, {114, 214}, {116, 216}, {114, 217}, {100, 217}},
      {{108, 207}, {110, 209}, {107, 223}, {105, 225}, {104, 223}, {107, 209}}}},
    {0, 90,
     {{{101, 200}, {103, 198}, {117, 198}, {119, 200}, {117, 202}, {103, 202}},
      {{100, 201}, {102, 203}, {102, 213}, {100, 215}, {98, 213}, {98, 203}},
      {{100, 217}, {102, 219}, {102, 229}, {100, 231}, {98, 229}, {98, 219}},
      {{101, 232}, {103, 230}, {117, 230}, {119, 232}, {117, 234}, {103, 234}},
      {{120, 217}, {122, 219}, {122, 229}, {120, 231}, {118, 229}, {118, 219}},
      {{120, 201}, {122, 203}, {122, 213}, {120, 215}, {118, 213}, {118, 203}},
      {{101, 216}, {103, 214}, {117, 214}, {119, 216}, {117, 218}, {103, 218}},
      {{110, 207}, {112, 209}, {112, 223}, {110, 225}, {108, 223}, {108, 209}}}},
    {2, 90,
     {{{101, 200}, {104, 203}, {107, 203}, {110, 200}, {110, 200}, {110, 200}},
      {{100, 201}, {100, 201}, {100, 201}, {103, 204}, {103, 212}, {100, 215}},
      {{100, 216}, {100, 216}, {100, 216}, {103, 219}, {103, 227}, {100, 230}},
      {{110, 230}, {107, 227}, {104, 227}, {101, 230}, {101, 230}, {101, 230}},
      {{120, 230}, {117, 227}, {114, 227}, {111, 230}, {111, 230}, {111, 230}},
      {{121, 216}, {118, 219}, {118, 227}, {121, 230}, {121, 230}, {121, 230}},
      {{121, 201}, {118, 204}, {118, 212}, {121, 215}, {121, 215}, {121, 215}},
      {{111, 200}, {114, 203}, {117, 203}, {120, 200}, {120, 200}, {120, 200}},
      {{110, 201}, {108, 203}, {108, 213}, {110, 215}, {111, 213}, {111, 203}},
      {{110, 216}, {108, 218}, {108, 228}, {110, 230}, {111, 228}, {111, 218}},
      {{101, 215}, {103, 213}, {108, 213}, {110, 215}, {108, 216}, {103, 216}},
      {{111, 215}, {113, 213}, {118, 213}, {120, 215}, {118, 216}, {113, 216}},
      {{104, 204}, {104, 209}, {107, 212}, {107, 207}, {104, 204}, {104, 204}},
      {{113, 219}, {113, 224}, {116, 227}, {116, 222}, {113, 219}, {113, 219}},
      {{117, 204}, {117, 209}, {113, 212}, {113, 207}, {117, 204}, {117, 204}},
      {{107, 219}, {107, 224}, {103, 227}, {103, 222}, {107, 219}, {107, 219}}}},
    {2, 80,
     {{{101, 200}, {104, 203}, {107, 203}, {110, 200}, {110, 200}, {110, 200}},
      {{100, 201}, {100, 201}, {100, 201}, {102, 204}, {101, 212}, {98, 215}},
      {{97, 216}, {97, 216}, {97, 216}, {99, 219}, {98, 227}, {95, 230}},
      {{104, 230}, {101, 227}, {98, 227}, {95, 230}, {95, 230}, {95, 230}},
      {{114, 230}, {111, 227}, {108, 227}, {105, 230}, {105, 230}, {105, 230}},
      {{118, 216}, {115, 218}, {113, 226}, {116, 230}, {116, 230}, {116, 230}},
      {{121, 201}, {118, 203}, {116, 211}, {119, 215}, {119, 215}, {119, 215}},
      {{111, 200}, {114, 203}, {117, 203}, {120, 200}, {120, 200}, {120, 200}},
      {{110, 201}, {108, 203}, {106, 212}, {108, 215}, {109, 213}, {111, 203}},
      {{107, 216}, {105, 218}, {103, 227}, {105, 230}, {106, 228}, {108, 218}},
      {{98, 215}, {100, 213}, {105, 213}, {107, 215}, {105, 216}, {100, 216}},
      {{108, 215}, {110, 213}, {115, 213}, {117, 215}, {115, 216}, {110, 216}},
      {{102, 204}, {101, 208}, {106, 212}, {107, 208}, {102, 204}, {102, 204}},
      {{108, 218}, {107, 222}, {112, 226}, {113, 222}, {108, 218}, {108, 218}},
      {{118, 203}, {117, 207}, {110, 213}, {111, 209}, {118, 203}, {118, 203}},
      {{104, 218}, {103, 222}, {96, 228}, {97, 224}, {104, 218}, {104, 218}}}},
};

// Type 2 has 16 segments. Types 0 and 1 have seven, and their separate centre bar is checked
// against the eighth table entry.
TEST(SegmentGeometry, DefaultCellOutlinesForEveryTypeUprightAndSlanted) {
    for (const Expected& e : kTables) {
        SCOPED_TRACE(::testing::Message() << "LedType " << e.type << " at " << e.angle);
        const SegmentOutlines out = Build(Cell(e.type, e.angle));
        const std::size_t listed = e.type == 2 ? 16 : 7;
        ASSERT_EQ(out.Segments.size(), listed);
        for (std::size_t i = 0; i < listed; ++i)
            EXPECT_EQ(out.Segments[i], O(e.segments[i])) << "segment " << i;
        if (e.type != 2) {
            EXPECT_EQ(out.CentreBar, O(e.segments[7])) << "centre bar";
        }
    }
}

TEST(SegmentGeometry, RotationAndPolarAngle) {
    // A quarter turn moves (dx, dy) to (dy, -dx); a half turn to (-dx, -dy).
    const SegmentOutline p = O({{10, 10}, {13, 10}, {10, 14}, {12, 15}, {10, 10}, {7, 8}});
    // The turn is about the first point (10, 10). For example (13, 10) is offset (3, 0), which
    // becomes (0, -3), giving (10, 7).
    EXPECT_EQ(RotatePolygon(p, 90),
              O({{10, 10}, {10, 7}, {14, 10}, {15, 8}, {10, 10}, {8, 13}}));
    EXPECT_EQ(RotatePolygon(p, 180),
              O({{10, 10}, {7, 10}, {10, 6}, {8, 5}, {10, 10}, {13, 12}}));
    // Every point moves by the offset, so (7, 8) moved by (-3, 4) gives (4, 12).
    EXPECT_EQ(OffsetPolygon(p, -3, 4)[5], (PointI{4, 12}));
    // The origin is given 3π/2, (0, 5) gives π/2, (1, -1) gives 2π − π/4 and (-1, 1) gives π −
    // π/4.
    EXPECT_DOUBLE_EQ(PolarAngle(0, 0), 9.424777959 / 2);
    EXPECT_DOUBLE_EQ(PolarAngle(0, 5), 3.141592653 / 2);
    EXPECT_NEAR(PolarAngle(1, -1), 6.283185306 - 0.785398163, 1e-9);
    EXPECT_NEAR(PolarAngle(-1, 1), 3.141592653 - 0.785398163, 1e-9);
}

// For both seven-segment types, upright and slanted either way, a cell moved by (37, -55) must
// shift every segment and the centre bar by exactly that offset. The slant therefore depends only
// on the cell's own origin.
TEST(SegmentGeometry, SevenSegmentCellMovedMovesEveryPoint) {
    for (std::int32_t type : {0, 1})
        for (std::int32_t angle : {90, 80, 107}) {
            SCOPED_TRACE(::testing::Message() << "LedType " << type << " at " << angle);
            const LEDCluster c = Cell(type, angle);
            const SegmentOutlines at = Build(c), moved = Build(c, 100 + 37, 200 - 55);
            for (std::size_t i = 0; i < 7; ++i)
                EXPECT_EQ(moved.Segments[i], OffsetPolygon(at.Segments[i], 37, -55));
            EXPECT_EQ(moved.CentreBar, OffsetPolygon(at.CentreBar, 37, -55));
        }
}

TEST(SegmentGeometry, FailingBuildsKeepWhatWasFinished) {
    // A sixteen-segment cell beyond 16 bits: nothing of it is built.
    SegmentOutlines far = Build(Cell(2, 90), 40000, 200);
    // 40000 lies past 32767, so every segment stays default-constructed.
    for (const SegmentOutline& s : far.Segments)
        EXPECT_EQ(s, SegmentOutline{});
    // Diagonals thicker than their anchors' distance: segments 0-11 upright, no diagonals, no
    // slant.
    const SegmentOutlines upright = Build(Cell(2, 90));
    // The comparison to the upright build at both angles shows the slant step never runs once the
    // diagonals fail.
    for (std::int32_t angle : {90, 80}) {
        LEDCluster thick = Cell(2, angle);
        thick.InSegmentWidth = 10;
        const SegmentOutlines out = Build(thick);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(out.Segments[i], upright.Segments[i]) << angle << " segment " << i;
        for (std::size_t i = 12; i < 16; ++i)
            EXPECT_EQ(out.Segments[i], SegmentOutline{});
    }
    // A type outside 0-2: seven entries, the sixteen-segment top-left bar, the rest empty, the
    // centre bar as the last seven-segment build left it.
    SegmentOutlines list = Build(Cell(1, 90));
    const SegmentOutline bar = list.CentreBar;
    // Building type 7 into a list that holds a type 1 build cuts it to seven entries.
    BuildSegmentPolygons(list, Cell(7, 90), DigitCell{100, 200, 20, 30, {}});
    ASSERT_EQ(list.Segments.size(), 7u);
    EXPECT_EQ(list.Segments[0], upright.Segments[0]);
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_EQ(list.Segments[i], SegmentOutline{});
    EXPECT_EQ(list.CentreBar, bar);
    // For an unknown type, SegmentToFill index 7 returns the centre bar object itself, compared
    // here by address.
    EXPECT_EQ(&SegmentToFill(list, 7, 7), &list.CentreBar);
    // A seven-segment cell whose sums leave 32 bits at the right edge (segment 5, built third):
    // the top and upper left segments stay, the rest stays empty.
    const std::int32_t x = 2147483647 - 19;
    const SegmentOutlines edge = Build(Cell(1, 90), x, 200);
    EXPECT_EQ(edge.Segments[0][3], (PointI{2147483647, 200}));
    // Segment 1's corner at x + 3 was built before the failing segment 5 and is kept.
    EXPECT_EQ(edge.Segments[1][3], (PointI{x + 3, 204}));
    for (std::size_t i = 2; i < 7; ++i)
        EXPECT_EQ(edge.Segments[i], SegmentOutline{}) << i;
}

} // namespace
} // namespace vgk::segdisplay
