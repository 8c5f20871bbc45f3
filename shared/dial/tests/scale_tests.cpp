// The scale map (forward and inverse, linear and logarithmic, both reference ends), the tic
// division and the drag helpers.
#include "shared/dial/dial_drag.h"
#include "shared/dial/scale_map.h"
#include "shared/dial/tic_division.h"

#include "platform/automation/errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

namespace vgk::dial {
namespace {

TEST(ScaleMap, ForwardAndInverseRoundTrip) {
    struct Case {
        const char* name;
        ScaleMap map;
        double value;
        double position;
    };
    const ScaleKind Log = ScaleKind::Logarithmic;
    const Case cases[] = {
        {"pixels from start", {0, 100, 10, 200, false}, 25, 60},
        {"pixels from end", {0, 100, 10, 200, true}, 25, 60},
        {"falling scale", {100, 0, 10, 200, false}, 25, 160},
        {"falling from end", {100, 0, 10, 200, true}, 25, 160},
        {"negative range", {-50, 50, 0, 400, false}, -12.5, 150},
        {"degrees", {0, 100, 135, 270, false}, 50, 270},
        {"backwards span", {0, 100, 135, -270, false}, 50, 0},
        {"decades", {0, 3, 0, 300, false, Log}, 100, 200},
        {"decades falling from end", {3, 0, 0, 300, true, Log}, 10, 200},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.map.Position(c.value), c.position, 1e-5) << c.name;
        EXPECT_NEAR(c.map.ValueAt(c.map.Position(c.value)), c.value, 1e-4 * std::fabs(c.value))
            << c.name;
        EXPECT_NEAR(c.map.ValueAt(c.position), c.value, 1e-4 * std::fabs(c.value)) << c.name;
    }
}

TEST(ScaleMap, BothReferenceEndsGiveTheirOwnFormulaExactly) {
    // The chart's x axis measures from the maximum, its bands from the minimum: each map must
    // give the written-out formula bit for bit, whichever end lies at the origin.
    const double lo = 7.3, hi = 93.1, a0 = 41, n = 317;
    for (double v : {7.3, 12.2, 31.7, 55.0, 93.1, -400.0, 1e6}) {
        EXPECT_EQ((ScaleMap{lo, hi, a0, n, true}.PositionOfAxis(v)),
                  (a0 + n) - (hi - v) * n / (hi - lo));
        EXPECT_EQ((ScaleMap{hi, lo, a0, n, false}.PositionOfAxis(v)),
                  (hi - v) * n / (hi - lo) + a0);
        EXPECT_EQ((ScaleMap{lo, hi, a0, n, false}.PositionOfAxis(v)),
                  (v - lo) * n / (hi - lo) + a0);
        EXPECT_EQ((ScaleMap{hi, lo, a0, n, true}.PositionOfAxis(v)),
                  (a0 + n) - (v - lo) * n / (hi - lo));
    }
    EXPECT_TRUE(std::isnan((ScaleMap{5, 5, 0, 100}.PositionOfAxis(5))));
    EXPECT_EQ((ScaleMap{0, 100, 0, 50}.AxisChange(10)), 20);
}

TEST(ScaleMap, LogarithmIsSinglePrecisionAndZeroAtOrBelowZero) {
    EXPECT_EQ(Log10(1000.0f), 3.0f);
    EXPECT_EQ(Log10(0.0f), 0.0f);
    EXPECT_EQ(Log10(-5.0f), 0.0f);
    const ScaleMap m{0, 2, 0, 100, false, ScaleKind::Logarithmic};
    EXPECT_EQ(m.ToAxis(2), double(Log10(2.0f)));
    EXPECT_NE(m.ToAxis(2), std::log10(2.0));
}

// The rounded positions must be the map's own rounded positions bit for bit: on random maps of
// both reference ends, rising and falling, spans running either way, for values placed right
// next to halves (where the estimate and the division may fall on different sides), next to
// zero, and for values no estimate should be trusted with.
TEST(RoundedPositions, EqualTheMapsRoundedPositionsBitForBit) {
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> unit(0, 1);
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    int wrong = 0;
    std::ostringstream first;
    first.precision(17);
    auto expectSame = [&](const ScaleMap& m, double a) {
        const double want = RoundEven(m.PositionOfAxis(a));
        const double got = RoundedPositions(m)(a);
        if (bits(got) == bits(want) || wrong++ > 0) return;
        first << "map " << m.Start << ".." << m.End << " at " << m.Origin << "+" << m.Length
              << (m.FromEnd ? " from end" : "") << ", value " << a << ": " << got << " vs "
              << want;
    };
    const double odd[] = {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::nan(""), 1e300, -1e300, 5e-324,
                          0x1p52, -0x1p53, 1e17};
    for (int round = 0; round < 2000; ++round) {
        ScaleMap m;
        // Ranges from a few units to large, near-empty and astronomically offset ones.
        const double scale = std::pow(10.0, std::floor(unit(rng) * 16) - 6);
        const double start = (unit(rng) - 0.5) * scale * (round % 7 == 0 ? 1e9 : 4);
        const double range = (0.01 + unit(rng)) * scale * (round % 2 ? 1 : -1);
        m.Start = start;
        m.End = round % 97 == 0 ? start : start + range; // an empty range now and then
        m.Origin = std::floor((unit(rng) - 0.5) * 4000) + (round % 5 == 0 ? 0.5 : 0);
        m.Length = round % 89 == 0 ? 0 : std::floor(unit(rng) * 5000 + 1) * (round % 3 ? 1 : -1);
        m.FromEnd = round % 4 >= 2;
        // Values next to halves, whole pixels and zero: the value at the position, then its
        // neighbours one and a few units in the last place away.
        for (int i = 0; i < 12; ++i) {
            const double pixel = std::floor(m.Origin + unit(rng) * m.Length);
            // About where the estimate starts to be trusted (2^-32 from a half), half a pixel
            // from zero and at the far end of the estimate's reach.
            const double near = 0x1p-32;
            const double at[] = {pixel + 0.5,          pixel - 0.5,           pixel + 0.5 + near,
                                 pixel + 0.5 - 2 * near, pixel + 0.5 + near / 2, pixel,
                                 0.0,                  0.5 + near,            -0.5 - 2 * near,
                                 0x1p16 + 0.25,        -0x1p16 - 0.25};
            for (const double position : at) {
                const double a = m.AxisAt(position);
                for (const double value : {a, -a})
                    for (int ulps = -3; ulps <= 3; ++ulps) {
                        double b = value;
                        for (int n = 0; n < std::abs(ulps) && std::isfinite(b); ++n)
                            b = std::nextafter(b, ulps < 0 ? -HUGE_VAL : HUGE_VAL);
                        expectSame(m, b);
                    }
            }
        }
        // Random values in and well around the range.
        for (int i = 0; i < 40; ++i)
            expectSame(m, m.Start + (unit(rng) * 3 - 1) * (m.End - m.Start));
        for (const double a : odd)
            expectSame(m, a);
    }
    // A long stretch of sample values across a chart axis, the dense case.
    const ScaleMap axis{10.000, 10009.999, 41, 717, true};
    for (double x = 9990; x < 10020; x += 0.001)
        expectSame(axis, x);
    EXPECT_EQ(wrong, 0) << first.str();
}

std::vector<std::int32_t> Positions(const std::vector<Tic>& tics) {
    std::vector<std::int32_t> out;
    for (const Tic& t : tics)
        out.push_back(t.Position);
    return out;
}

TEST(TicDivision, LinearAndLogarithmicRanges) {
    // Two major intervals of one minor tic over 100 pixels from 10.
    const std::vector<Tic> lin = DivideTics(10, 100, 2, 1, false, 0, 20, true);
    EXPECT_EQ(Positions(lin), (std::vector<std::int32_t>{10, 35, 60, 85, 110}));
    std::vector<bool> majors;
    for (const Tic& t : lin)
        majors.push_back(t.Major);
    EXPECT_EQ(majors, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_DOUBLE_EQ(lin[1].Value, 5);
    EXPECT_DOUBLE_EQ(DivideTics(10, 100, 2, 1, false, 0, 20, false)[1].Value, 15);
    // Halves go to the even pixel: 100 / 8 = 12.5.
    EXPECT_EQ(DivideTics(0, 100, 8, 0, false, 0, 1, true)[1].Position, 12);

    // Decades 0..2 over 200 pixels, 8 minor tics: 2..9 of each decade at their logarithms.
    const std::vector<Tic> log = DivideTics(0, 200, 2, 8, true, 0, 2, true);
    ASSERT_EQ(log.size(), 19u);
    EXPECT_EQ(log[0].Position, 0);
    EXPECT_EQ(log[1].Position, 30); // log10(2) * 100
    EXPECT_DOUBLE_EQ(log[1].Value, 2);
    EXPECT_EQ(log[9].Position, 100);
    EXPECT_TRUE(log[9].Major);
    EXPECT_DOUBLE_EQ(log[9].Value, 10);
    EXPECT_EQ(log[10].Position, 130);
    // Falling the other way: the minor tics crowd at the origin's side.
    const std::vector<Tic> down = DivideTics(0, 200, 2, 8, true, 0, 2, false);
    EXPECT_EQ(down[1].Position, 5); // log10(100) - log10(90)
    EXPECT_DOUBLE_EQ(down[1].Value, 90);

    EXPECT_TRUE(DivideTics(0, 100, 0, 3, false, 0, 1, true).empty());
    EXPECT_THROW(DivideTics(0, 100, 2, 3, true, 1, 1, true), AutomationError);
    EXPECT_THROW(DivideTics(0, 1e6, 1, 0, false, 0, 1, true), AutomationError);
    // Counts no setter takes (stored data): beyond 32767 intervals, Overflow, nothing made.
    for (const auto& [major, minor] : {std::pair{1766671941, 3}, std::pair{40000, 0},
                                       std::pair{2, 2147483647}}) {
        try {
            DivideTics(0, 100, major, minor, false, 0, 1, true);
            ADD_FAILURE() << major << " " << minor;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
    EXPECT_EQ(DivideTics(0, 32767, 32767, 0, false, 0, 1, true).size(), 32768u);
}

TEST(RoundDrag, PointerAngleAndTurnThroughTheScale) {
    const RoundScale s{0, 100, 135, 270, 0};
    struct Case {
        std::int32_t dx, dy;
        double value;
    };
    // Straight up is 270 degrees, 135 past the start: the middle of the scale; the gap below
    // the centre lies past the end, so it reads as the maximum on both sides.
    for (const Case& c :
         {Case{0, 60, 50}, Case{-60, 0, 50.0 * 45 / 135}, Case{60, 0, 50 + 50.0 * 90 / 135},
          Case{-1, -60, 100}, Case{1, -60, 100}}) {
        EXPECT_NEAR(ValueAtVector(s, c.dx, c.dy), c.value, 0.05) << c.dx << "," << c.dy;
    }
    // A quarter turn clockwise gains 100 * 90 / 270; direction 1 loses it; the ends hold.
    EXPECT_NEAR(TurnedValue(s, {0, 60}, {60, 0}, 50), 50 + 100.0 / 3, 1e-6);
    EXPECT_NEAR(TurnedValue(RoundScale{0, 100, 45, 270, 1}, {0, 60}, {60, 0}, 50), 50 - 100.0 / 3,
                1e-6);
    EXPECT_EQ(TurnedValue(s, {0, 60}, {60, 0}, 90), 100);
    // An empty sweep makes an endless step, cut to the end; with an empty range as well the
    // step is no number and the old value stays.
    EXPECT_EQ(TurnedValue(RoundScale{0, 100, 135, 0, 0}, {0, 60}, {60, 0}, 42), 100);
    EXPECT_EQ(TurnedValue(RoundScale{5, 5, 135, 0, 0}, {0, 60}, {60, 0}, 7), 7);
    const DragVector v = VectorFrom(100.5, 80, 110, 50);
    EXPECT_EQ(v.X, 9.5f);
    EXPECT_EQ(v.Y, 30.0f);
}

TEST(LinearDrag, PositionAlongTheSpanThroughTheMap) {
    // Values 0..50 upwards over a 200-pixel column from y 20 (the maximum at the top).
    const ScaleMap column{50, 0, 20, 200, false};
    EXPECT_DOUBLE_EQ(SlidValue(column, true, 999, 70, 0), 37.5);
    EXPECT_DOUBLE_EQ(SlidValue(column, true, 999, 0, 0), 50);  // above the top
    EXPECT_DOUBLE_EQ(SlidValue(column, true, 999, 400, 0), 0); // below the bottom
    const ScaleMap row{0, 10, 0, 100, true};
    EXPECT_DOUBLE_EQ(SlidValue(row, false, 25, -7, 3), 2.5);
    // Neither range nor span: no number, the value stays.
    EXPECT_EQ(SlidValue(ScaleMap{5, 5, 0, 0}, false, 25, 0, 3), 3);
}

} // namespace
} // namespace vgk::dial
