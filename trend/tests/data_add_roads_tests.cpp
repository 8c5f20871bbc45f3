// AddY and AddXY take a short road for the common add (a running ring that has wrapped, a linear
// x axis, the kept oldest-x minimum in force) and the general road for every other. The array
// methods always take the general road, so a chart fed through them is the reference: two charts
// given the same feed and the same changes between adds must read the same, bit for bit, after
// every step (the range and display window, the slider, every statistics getter, the oldest x and
// the buffers), whichever road each add took.
#include "platform/automation/safearray.h"
#include "trend/tests/data_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace vgk;
using namespace vgk::trend;
using vgk::trend::testing::Chart;

namespace {

// Compares the bits, so NaN matches a NaN with the same bits while 0.0 and -0.0 differ. Any
// road-dependent rounding therefore shows.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// y values without a pattern, so sums and extremes depend on every sample.
double Wobble(int i) {
    // The small i * 1e-3 term keeps equal sine values from repeating exactly.
    return std::sin(i * 0.7) * 1000.0 / 3.0 + i * 1e-3;
}

// Two charts fed the same samples: one through the single-sample adds, the other through the array
// adds, which always take the general road. After each add or change, every readable value is
// compared.
struct Twin {
    Chart direct;    // fed through AddY and AddXY
    Chart reference; // fed through AddYArray and AddXYArray, one sample each
    int step = 0;
    // Counts the direct chart's zero returns. Each add first asserts that both charts return the
    // same, so this counts refusals by both.
    int refused = 0; // adds that gave 0

    // A 20-position ring shared by 3 variables. The x steps are 0.1, about 0.4333 and about
    // 0.7667, none exact in binary, with a span of 4.7.
    Twin() {
        both([](Chart& c) {
            c->put_bufferSize(20);
            c->put_VarNum(3);
            c->put_StatEnabled(VariantTrue);
            c->Frame.AutoRedraw = VariantFalse;
            // Steps that are not exact in binary, so the display window's span drifts as the
            // scroll recomputes it.
            for (std::int32_t v = 0; v < 3; ++v)
                c->Vars[std::size_t(v)].DeltaX = 0.1 + v / 3.0;
            c->put_XSpan(4.7);
        });
    }

    // Applies a change to the direct chart first, then the reference.
    void both(const std::function<void(Chart&)>& change) {
        change(direct);
        change(reference);
    }

    // The reference gets the same y as a one-element array. An ASSERT failure here returns only
    // from this helper, so callers must check HasFatalFailure themselves.
    void addY(std::int32_t v, double y) {
        const std::int32_t a = direct->AddY(v, y);
        const std::int32_t b = reference->AddYArray(v, Variant(SafeArray::fromDoubles({y})));
        refused += a == 0;
        ASSERT_EQ(a, b) << "AddY(" << v << ", " << y << ") at step " << step;
        compare();
    }
    void addXY(std::int32_t v, double x, double y) {
        // A 2 × 1 matrix: row 0 holds x and row 1 holds y of the one sample in column 0.
        SafeArray xy = SafeArray::matrix(vbDouble, {0, 1}, {0, 0});
        xy.set(0, 0, Variant(x));
        xy.set(1, 0, Variant(y));
        const std::int32_t a = direct->AddXY(v, x, y);
        const std::int32_t b = reference->AddXYArray(v, Variant(std::move(xy)));
        refused += a == 0;
        ASSERT_EQ(a, b) << "AddXY(" << v << ", " << x << ", " << y << ") at step " << step;
        compare();
    }
    // n samples round robin over the variables there are.
    void feed(int n) {
        // std::max keeps the modulo defined when VarNum is 0. Because y comes from step, which
        // counts every add and change, no two adds repeat a value.
        for (int i = 0; i < n && !::testing::Test::HasFatalFailure(); ++i)
            addY(i % std::max(direct->VarNum, 1), Wobble(step));
    }

    void compare() {
        ++step;
        const std::string d = difference();
        ASSERT_EQ(d, "") << "after step " << step;
    }

    // The first value the two charts read differently, or "".
    std::string difference() {
        // 17 significant digits print two different doubles differently in the message.
        std::ostringstream out;
        out.precision(17);
        const auto value = [&](const char* name, double a, double b) {
            // Only the first difference is written; once the stream has text, later mismatches are
            // ignored.
            if (!Same(a, b) && out.tellp() == 0) out << name << ": " << a << " vs " << b;
        };
        Trend& a = *direct.t;
        Trend& b = *reference.t;
        value("XMin", a.get_XMin(), b.get_XMin());
        value("XMax", a.get_XMax(), b.get_XMax());
        value("XDisplayMin", a.get_XDisplayMin(), b.get_XDisplayMin());
        value("XDisplayMax", a.get_XDisplayMax(), b.get_XDisplayMax());
        value("XSpan", a.get_XSpan(), b.get_XSpan());
        // Both the getters and the stored fields are compared, since either could differ between
        // the roads.
        value("stored XMin", a.XMin, b.XMin);
        value("stored XDisplayMin", a.XDisplayMin, b.XDisplayMin);
        value("slider start x", a.XSliderStartPosX, b.XSliderStartPosX);
        value("slider end x", a.XSliderEndPosX, b.XSliderEndPosX);
        value("slider start y", a.XSliderStartPosY, b.XSliderStartPosY);
        value("slider end y", a.XSliderEndPosY, b.XSliderEndPosY);
        if (!(a.XSliderStartHandle == b.XSliderStartHandle) ||
            !(a.XSliderEndHandle == b.XSliderEndHandle))
            if (out.tellp() == 0) out << "slider handles";
        if (a.VarNum != b.VarNum && out.tellp() == 0) out << "VarNum";
        // Stops at the first variable that differs.
        for (std::int32_t v = 0; v < a.VarNum && out.tellp() == 0; ++v) {
            // The Var statistics getters take no variable, so the current variable is selected on
            // both charts before they are read.
            a.put_VarID(v);
            b.put_VarID(v);
            value("VarMax", a.get_VarMax(), b.get_VarMax());
            value("VarMaxToX", a.get_VarMaxToX(), b.get_VarMaxToX());
            value("VarMin", a.get_VarMin(), b.get_VarMin());
            value("VarMinToX", a.get_VarMinToX(), b.get_VarMinToX());
            value("VarAvg", a.get_VarAvg(), b.get_VarAvg());
            value("VarVisibleMax", a.get_VarVisibleMax(), b.get_VarVisibleMax());
            value("VarVisibleMin", a.get_VarVisibleMin(), b.get_VarVisibleMin());
            value("VarVisibleAvg", a.get_VarVisibleAvg(), b.get_VarVisibleAvg());
            value("LastX", a.Vars[std::size_t(v)].LastX, b.Vars[std::size_t(v)].LastX);
            // Both stores must be allocated before the oldest x is read.
            if (a.XSamples.allocated() && b.XSamples.allocated())
                value("GetOldestX", a.GetOldestX(v), b.GetOldestX(v));
            const std::vector<double> ax = direct.xs(v), bx = reference.xs(v);
            const std::vector<double> ay = direct.ys(v), by = reference.ys(v);
            // The buffers are compared sample by sample only over the length they share, after the
            // length check.
            if ((ax.size() != bx.size() || ay.size() != by.size()) && out.tellp() == 0)
                out << "buffer length of variable " << v;
            for (std::size_t i = 0; i < ax.size() && i < bx.size(); ++i) {
                value("buffered x", ax[i], bx[i]);
                value("buffered y", ay[i], by[i]);
            }
            // Tags the message with the variable it came from.
            if (out.tellp() != 0) out << " (variable " << v << ")";
        }
        return out.str();
    }
};

// A feed in phases: so many adds round robin, then a change made to both charts (if any).
using Change = std::function<void(Chart&)>;
// A phase makes so many adds, then applies its change, if it has one, to both charts.
struct Phase {
    int adds = 0;
    Change then;
};

struct PhasedCase {
    const char* name;
    std::vector<Phase> phases;
};

struct RoadCase {
    const char* name;
    std::function<void(Twin&)> run;
};

} // namespace

// Each case runs a fresh Twin through its phases. Each change is followed by its own comparison,
// so a change that reads the two charts differently fails before the next add.
TEST(TrendAddRoads, FeedsInPhasesReadAsAfterTheGeneralRoad) {
    const auto varNum = [](std::int32_t n) { return [n](Chart& c) { c->put_VarNum(n); }; };
    const auto stat = [](std::int16_t on) { return [on](Chart& c) { c->put_StatEnabled(on); }; };
    const auto pause = [](std::int16_t on) { return [on](Chart& c) { c->put_Pause(on); }; };
    const auto size = [](std::int32_t n) { return [n](Chart& c) { c->put_bufferSize(n); }; };
    const PhasedCase cases[] = {
        {"one variable, then three, wrapping many times",
         {{0, varNum(1)}, {70, varNum(3)}, {130, {}}}},
        {"statistics off, then on", {{45, stat(VariantFalse)}, {40, stat(VariantTrue)}, {40, {}}}},
        {"a pause", {{50, pause(VariantTrue)}, {35, pause(VariantFalse)}, {50, {}}}},
        {"VarNum down and up", {{70, varNum(2)}, {50, varNum(4)}, {90, {}}}},
        {"BufferSize down and up", {{80, size(7)}, {40, size(33)}, {120, {}}}},
        {"ClearAfter, ClearBefore and ClearVariable",
         {{90, [](Chart& c) { c->ClearAfter(c->get_XMax() - 2); }},
          {40, [](Chart& c) { c->ClearBefore(c->get_XMin() + 1.5); }},
          {40, [](Chart& c) { c->ClearVariable(1); }},
          {70, {}}}},
        {"the x span, then the display window moved off the newest end",
         {{80, [](Chart& c) { c->put_XSpan(2.25); }},
          {30,
           [](Chart& c) {
               // Moves the window 0.5 inside XMin and 1.75 inside XMax, so later adds start away
               // from the newest end.
               const double lo = c->get_XMin() + 0.5, hi = c->get_XMax() - 1.75;
               ASSERT_EQ(c->SetXDisplay(lo, hi), 1);
           }},
          {60, {}}}},
        {"orientation and direction",
         {{60, [](Chart& c) { c->put_Orientation(1); }},
          {30, [](Chart& c) { c->put_Direction(1); }},
          {30,
           [](Chart& c) {
               c->put_Orientation(0);
               // Back to orientation 0 with a recomputed layout, so the adds that follow see a
               // consistent layout again.
               c->UpdateLayout();
           }},
          {30, {}}}},
    };
    for (const PhasedCase& pc : cases) {
        SCOPED_TRACE(pc.name);
        Twin t;
        for (const Phase& p : pc.phases) {
            t.feed(p.adds);
            if (p.then && !::testing::Test::HasFatalFailure()) {
                t.both(p.then);
                t.compare();
            }
            // A fatal failure ends the whole test, not just the current case.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(TrendAddRoads, OtherFeedsReadAsAfterTheGeneralRoad) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RoadCase cases[] = {
        {"a logarithmic x axis",
         [](Twin& t) {
             // On a logarithmic x axis, x runs from 10 up to 10^9.9. After that the axis is made
             // linear again and fed on.
             t.both([](Chart& c) { c->put_XDataType(1); });
             for (int i = 0; i < 90 && !::testing::Test::HasFatalFailure(); ++i)
                 t.addXY(i % 3, std::pow(10.0, 1 + i / 10.0), Wobble(i));
             t.both([](Chart& c) { c->put_XDataType(0); });
             t.feed(40);
         }},
        {"x values that tie, zeros and NaN",
         [nan](Twin& t) {
             for (int i = 0; i < 80 && !::testing::Test::HasFatalFailure(); ++i)
                 t.addXY(i % 3, i / 3, Wobble(i)); // equal x in threes
             for (int i = 0; i < 25 && !::testing::Test::HasFatalFailure(); ++i)
                 t.addXY(1, i % 2 == 0 ? 0.0 : -0.0, 1);
             t.feed(60);
             t.addXY(2, nan, 3);
             t.feed(60);
         }},
        {"scrolls that fail: no last track, one without length, an x range not finite",
         [](Twin& t) {
             // Each of the four TrackNum values makes every one of its 3 adds fail the scroll,
             // giving 12 refusals.
             t.feed(60);
             // More tracks than the list holds, none, and counts below 0.
             for (const std::int32_t tracks :
                  {2, 0, -1, std::numeric_limits<std::int32_t>::min()}) {
                 t.both([tracks](Chart& c) { c->TrackNum = tracks; });
                 t.feed(3);
             }
             EXPECT_EQ(t.refused, 12);
             // A last track of zero length along x refuses 3 more adds, and recomputing the layout
             // brings the refusals to an end.
             t.both([](Chart& c) {
                 c->TrackNum = 1;
                 c->Tracks[0].PlotRect.Width = 0;
             });
             t.feed(3);
             EXPECT_EQ(t.refused, 15);
             t.both([](Chart& c) { c->UpdateLayout(); });
             t.feed(3);
             EXPECT_EQ(t.refused, 15);
             // x at -1e308 and then 1e308 makes the x range's length overflow to infinity, so the
             // scroll fails.
             for (int i = 0; i < 60 && !::testing::Test::HasFatalFailure(); ++i)
                 t.addXY(i % 3, i < 30 ? -1e308 : 1e308, Wobble(i));
             EXPECT_GT(t.refused, 15); // an x range of infinite length
             t.feed(30);
         }},
        {"edits, a redrawing chart and variables outside the list",
         [](Twin& t) {
             t.feed(60);
             // An edited sample in the buffer must read the same on both charts before more adds.
             t.both([](Chart& c) { ASSERT_EQ(c->SetXYValueInBuf(0, 4, 1e6, -1e6), 1); });
             t.compare();
             t.feed(20);
             // Eight adds are made while the chart redraws itself, so drawing must not change what
             // the adds store.
             t.both([](Chart& c) { c->Frame.AutoRedraw = VariantTrue; });
             t.feed(8);
             t.both([](Chart& c) { c->Frame.AutoRedraw = VariantFalse; });
             const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
             const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
             // Each of the 4 variables outside 0..2 is refused by both AddY and AddXY, giving 8
             // refusals from a Twin that had refused none.
             for (const std::int32_t v : {-1, 3, lowest, highest}) {
                 t.addY(v, 1);
                 t.addXY(v, 1e3, 1);
             }
             EXPECT_EQ(t.refused, 8);
             t.feed(30);
         }},
    };
    for (const RoadCase& rc : cases) {
        SCOPED_TRACE(rc.name);
        Twin t;
        rc.run(t);
        // A fatal failure in one case skips the cases after it.
        if (::testing::Test::HasFatalFailure()) return;
    }
}
