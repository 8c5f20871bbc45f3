// The data methods of _Trend as a host calls them: adding samples and arrays, the cursor value,
// buffered values and candles, clearing, broken points and the displayed ranges.
#include "platform/automation/safearray.h"
#include "trend/tests/data_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vgk::trend {
namespace {

using testing::Chart;

// Wraps a 32-bit integer in a Variant, used for the variable, index and track arguments of the
// late-bound calls.
Variant Long(std::int32_t v) {
    return Variant(v);
}

// ---- adding -------------------------------------------------------------------------------------

TEST(TrendAdd, RefusesAVariablePastTheEndAndAStoreThatIsMissing) {
    Chart c;
    // A variable index equal to VarNum, one past the last, and a negative index both make the add
    // return 0.
    EXPECT_EQ(c.call("AddY", {Long(c->VarNum), Variant(1.0)}).toLong(), 0);
    EXPECT_EQ(c.call("AddY", {Long(-1), Variant(1.0)}).toLong(), 0);
    EXPECT_EQ(c.call("AddXY", {Long(1), Variant(1.0), Variant(1.0)}).toLong(), 0);
    // None of the refused calls touched variable 0: its write position stays 0 and LastX keeps its
    // starting value of -1.
    EXPECT_EQ(c->Vars[0].WriteIndex, 0);
    EXPECT_EQ(c->Vars[0].LastX, -1);
    // With the y store freed, even a valid variable is refused and LastX is left untouched.
    c->YSamples.free();
    EXPECT_EQ(c.call("AddY", {Long(0), Variant(1.0)}).toLong(), 0);
    EXPECT_EQ(c->Vars[0].LastX, -1);
}

TEST(TrendAdd, AddYStepsLastXAndRedrawsTheDynamicLayer) {
    Chart c;
    // DeltaX is the step each AddY adds to LastX: from -1 the two adds give x = -0.5 and then 0.
    c->Vars[0].DeltaX = 0.5;
    EXPECT_EQ(c.call("AddY", {Long(0), Variant(7.0)}).toLong(), 1);
    EXPECT_EQ(c.call("AddY", {Long(0), Variant(8.0)}).toLong(), 1);
    EXPECT_EQ(c.xs(0), (std::vector<double>{-0.5, 0}));
    EXPECT_EQ(c.ys(0), (std::vector<double>{7, 8}));
    // Each successful AddY redraws once while AutoRedraw is on.
    EXPECT_EQ(c.site.repaintCount(), 2);
    // With AutoRedraw off nothing is drawn.
    c->Frame.AutoRedraw = VariantFalse;
    c.call("AddY", {Long(0), Variant(9.0)});
    EXPECT_EQ(c.site.repaintCount(), 2);
}

TEST(TrendAdd, AYArrayStopsAtTheFirstBadElementWithLastXAdvanced) {
    Chart c;
    // A variant array with bounds 1 to 4 whose third element is a string the add refuses as a
    // number.
    SafeArray a(vbVariant, {{1, 4}});
    a.set(1, Variant(10.0));
    a.set(2, Variant(20.0));
    a.set(3, Variant(QStringLiteral("abc")));
    a.set(4, Variant(40.0));
    std::vector<Variant> args{Long(0), Variant(a)};
    EXPECT_EQ(c->invokeByName(QStringLiteral("AddYArray"), DispKind::Method, args).toLong(), 0);
    EXPECT_EQ(c.ys(0), (std::vector<double>{10, 20}));
    EXPECT_EQ(c->Vars[0].LastX, 2); // -1 stepped three times
    // A failed array add does not redraw.
    EXPECT_EQ(c.site.repaintCount(), 0);

    // An empty range stores nothing and still ends as a success; a value that holds no array
    // is refused.
    EXPECT_EQ(c->AddYArray(0, Variant(SafeArray::vector(vbDouble, 0, -1))), 1);
    // The empty array still counts as a success and redraws once.
    EXPECT_EQ(c.site.repaintCount(), 1);
    EXPECT_EQ(c->AddYArray(0, Variant(5.0)), 0);
}

TEST(TrendAdd, AnXYArrayStoresItsColumnsInOrder) {
    Chart c;
    // A 2 x 3 matrix over columns 5 to 7: row 0 holds the x values (50, 60, 70) and row 1 the y
    // values (5, 6, 7).
    SafeArray a = SafeArray::matrix(vbDouble, {0, 1}, {5, 7});
    for (int j = 5; j <= 7; ++j) {
        a.set(0, j, Variant(double(j * 10)));
        a.set(1, j, Variant(double(j)));
    }
    std::vector<Variant> args{Long(0), Variant(a)};
    EXPECT_EQ(c->invokeByName(QStringLiteral("AddXYArray"), DispKind::Method, args).toLong(), 1);
    EXPECT_EQ(c.xs(0), (std::vector<double>{50, 60, 70}));
    EXPECT_EQ(c.ys(0), (std::vector<double>{5, 6, 7}));
    EXPECT_EQ(c->Vars[0].LastX, 70);

    // One row only, or one dimension: refused.
    EXPECT_EQ(c->AddXYArray(0, Variant(SafeArray::matrix(vbDouble, {0, 0}, {0, 1}))), 0);
    EXPECT_EQ(c->AddXYArray(0, Variant(SafeArray::fromDoubles({1, 2}))), 0);
}

TEST(TrendAdd, CandlesNeedTheCandleMatrices) {
    Chart c;
    // With the default graph type there are no candle matrices, so the candle add returns 0.
    EXPECT_EQ(c.call("AddYCandleData", {Long(0), Variant::fromDate(45000), Variant(1.0),
                                        Variant(2.0), Variant(3.0), Variant(0.5)})
                  .toLong(),
              0);
    // After the candle graph type is set, ClearAllBuf is called before adding, and the candle add
    // then succeeds; its arguments run x, date, open, close, high, low, so the stored close is 2.
    c->Vars[0].GraphType = AsLong(GraphType::Candle);
    c->ClearAllBuf();
    EXPECT_EQ(c.call("AddXYCandleData", {Long(0), Variant(3.0), Variant::fromDate(45001),
                                         Variant(1.0), Variant(2.0), Variant(3.0), Variant(0.5)})
                  .toLong(),
              1);
    EXPECT_EQ(c->Vars[0].LastX, 3);
    EXPECT_EQ(c->CandleCloses.at(0, 0), 2);
    EXPECT_EQ(c->YSamples.at(0, 0), 0); // a candle leaves y alone

    // Variable 0, index 1, then six empty slots the call fills: x, date, open, close, high, low,
    // so the low lands in the last slot.
    std::vector<Variant> out{Long(0),   Long(1),   Variant(), Variant(),
                             Variant(), Variant(), Variant(), Variant()};
    EXPECT_EQ(
        c->invokeByName(QStringLiteral("GetCandleXYValueFromBuf"), DispKind::Method, out).toLong(),
        1);
    EXPECT_EQ(out[2].toDouble(), 3);
    EXPECT_EQ(out[3].type(), vbDate);
    EXPECT_EQ(out[3].toDate(), 45001);
    EXPECT_EQ(out[7].toDouble(), 0.5);
}

// ---- the cursor value ---------------------------------------------------------------------------

struct CursorCase {
    const char* what;
    // CursorMode as the cases use it: 0 no cursor, 1 reads at CursorX, 2 takes the nearest data
    // point.
    std::int32_t mode;
    // By the case names: 0 line, 1 step, 2 logic, 3 bar, 4 candle.
    std::int32_t graphType;
    // True sets scale 0's DataType to 1, a logarithmic y scale.
    bool logScale;
    double cursor; // axis units
    double expected;
};

TEST(TrendCursorValue, ReadsOrInterpolatesTheSampleUnderTheCursor) {
    // Every case has the samples (0, 0) and (10, 10): a line at x 4 gives 4, a bar at 6 gives the
    // right sample's 10, and a cursor past either end gives the end sample.
    const CursorCase cases[] = {
        {"line interpolates", 1, 0, false, 4, 4},
        {"step holds the left sample", 1, 1, false, 4, 0},
        {"logic holds the right sample left of it", 1, 2, false, 6, 0},
        {"bar", 1, 3, false, 6, 10},
        {"beyond the newest", 1, 0, false, 12, 10},
        {"before the oldest", 1, 0, false, -3, 0},
        {"candle on a linear scale", 1, 4, false, 4, 0},
        {"candle on a log scale", 1, 4, true, 4, 1},
        {"data point mode takes the nearest", 2, 0, false, 4, 0},
        {"no cursor", 0, 0, false, 4, 0},
    };
    for (const CursorCase& k : cases) {
        // A fresh chart for each case, so no setting carries over to the next.
        Chart c;
        c->AddXY(0, 0, 0);
        c->AddXY(0, 10, 10);
        c->CursorMode = k.mode;
        c->Vars[0].GraphType = k.graphType;
        c->Scales[0].DataType = k.logScale ? 1 : 0;
        c->CursorX = k.cursor;
        EXPECT_NEAR(c.call("CursorValue", {Long(0)}).toDouble(), k.expected, 1e-12) << k.what;
        EXPECT_EQ(c->CursorX, k.cursor) << k.what << ": the cursor never moves";
    }
}

TEST(TrendCursorValue, InterpolatesLogarithmsOnALogScaleAndLeavesALogCursorAlone) {
    Chart c;
    c->AddXY(0, 0, 10);
    c->AddXY(0, 10, 1000);
    c->CursorMode = 1;
    c->Scales[0].DataType = 1;
    c->CursorX = 5;
    EXPECT_NEAR(c->CursorValue(0), 100, 1e-3); // halfway between 1 and 3 in logarithms

    // On a log x axis CursorX is in logarithms: 1.5 lies halfway between log10 10 = 1 and log10
    // 100 = 2, so y is 2, halfway between 1 and 3.
    Chart lg;
    lg->XDataType = 1;
    lg->AddXY(0, 10, 1);
    lg->AddXY(0, 100, 3);
    lg->CursorMode = 1;
    lg->CursorX = 1.5;
    EXPECT_NEAR(lg->CursorValue(0), 2, 1e-6);
    // A second read gives the same value and CursorX stays 1.5, so reading does not convert the
    // cursor in place.
    EXPECT_NEAR(lg->CursorValue(0), 2, 1e-6);
    EXPECT_EQ(lg->CursorX, 1.5);
}

TEST(TrendCursorValue, CandleValueWritesItsArgumentsOnlyOnSuccess) {
    Chart c;
    double date = -1, open = -1, close = -1, high = -1, low = -1;
    c->CursorMode = 1;
    // With no candle data the call returns 0 and leaves every output argument unwritten.
    EXPECT_EQ(c->CursorCandleValue(0, date, open, close, high, low), 0);
    EXPECT_EQ(date, -1);
    c->Vars[0].GraphType = AsLong(GraphType::Candle);
    c->ClearAllBuf();
    c->AddXYCandleData(0, 1, 45000, 1, 2, 3, 0);
    c->AddXYCandleData(0, 2, 45001, 4, 5, 6, 3);
    // At 1.8 the candle at x 2 is read: date 45001, close 5.
    c->CursorX = 1.8;
    EXPECT_EQ(c->CursorCandleValue(0, date, open, close, high, low), 1);
    EXPECT_EQ(date, 45001);
    EXPECT_EQ(close, 5);
    EXPECT_EQ(c->CursorX, 1.8);
}

// ---- buffered values ----------------------------------------------------------------------------

TEST(TrendBufferedValues, CountFromTheOldestSample) {
    Chart c;
    // A ring of three keeps only the last three of five adds, so index 1, the oldest, is x = 3.
    c->put_bufferSize(3);
    for (double x : {1.0, 2.0, 3.0, 4.0, 5.0})
        c->AddXY(0, x, x * 10);
    double x = 0, y = 0;
    EXPECT_EQ(c->GetXYValueFromBuf(0, 1, x, y), 1);
    EXPECT_EQ(x, 3);
    // An index beyond the stored samples returns 0.
    EXPECT_EQ(c->GetXYValueFromBuf(0, c->GetLastValidIndex(0) + 2, x, y), 0);
    // Index 3 is the newest sample, so x 5 becomes 99 and the older two stay.
    EXPECT_EQ(c->SetXYValueInBuf(0, 3, 99, 990), 1);
    EXPECT_EQ(c.xs(0), (std::vector<double>{3, 4, 99}));
    EXPECT_EQ(c->Vars[0].LastX, 5); // editing in place moves nothing else
}

TEST(TrendBufferedValues, CandleAverageStopsAtTheStartOfTheMatrix) {
    Chart c;
    c->Vars[0].GraphType = AsLong(GraphType::Candle);
    c->ClearAllBuf();
    for (int i = 1; i <= 3; ++i)
        c->AddYCandleData(0, 45000, 0, i * 2, 0, 0); // closes 2, 4, 6
    // The index counts from 1 and the average runs back from it: index 3 over 2 candles takes
    // closes 6 and 4, giving 5; index 2 over 5 can only reach the start, averaging 4 and 2.
    EXPECT_EQ(c->GetCandleAvgValue(0, 3, 2), 5);
    EXPECT_EQ(c->GetCandleAvgValue(0, 2, 5), 3); // positions 1 and 0 only
    // A count of 0, an index of 0 or an index beyond BufferSize all give 0.
    EXPECT_EQ(c->GetCandleAvgValue(0, 2, 0), 0);
    EXPECT_EQ(c->GetCandleAvgValue(0, 0, 1), 0);
    EXPECT_EQ(c->GetCandleAvgValue(0, c->BufferSize + 1, 1), 0);
    // Index 1 is rewritten with close 8, so a one-candle average there reads 8.
    EXPECT_EQ(c->SetCandleXYValueInBuf(0, 45002, 1, 9, 1, 8, 1, 1), 1);
    EXPECT_EQ(c->GetCandleAvgValue(0, 1, 1), 8);
}

TEST(TrendBufferedValues, SettingACandleWithoutCandleMatricesFails) {
    Chart c;
    c->AddY(0, 1);
    // Without candle matrices the candle write returns 0.
    EXPECT_EQ(c->SetCandleXYValueInBuf(0, 45000, 1, 9, 1, 2, 3, 4), 0);
    EXPECT_EQ(c->XSamples.at(0, 0), 0); // the x is written last
}

// ---- clearing -----------------------------------------------------------------------------------

// A ring of five that has wrapped: x = 3 to 7 at positions 2, 3, 4, 0, 1.
void FillWrapped(Chart& c) {
    // Seven adds into five slots overwrite x 1 and 2 and set Wrapped.
    c->put_bufferSize(5);
    for (int x = 1; x <= 7; ++x)
        c->AddXY(0, x, x * 10);
    ASSERT_EQ(c->Vars[0].Wrapped, VariantTrue);
}

TEST(TrendClear, ClearAfterKeepsTheOlderSamplesInTimeOrder) {
    Chart c;
    FillWrapped(c);
    c.call("ClearAfter", {Variant(5.0)});
    EXPECT_EQ(c.xs(0), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(c.ys(0), (std::vector<double>{30, 40, 50}));
    // LastX is the newest kept x, so the next AddY goes on from there.
    EXPECT_EQ(c->Vars[0].LastX, 5);
    // AddY steps on from the kept 5 by the default step of 1, giving x 6.
    c->AddY(0, 60);
    EXPECT_EQ(c.xs(0), (std::vector<double>{3, 4, 5, 6}));
    EXPECT_EQ(c->XMax, 40); // the range is not changed
}

TEST(TrendClear, ClearBeforeKeepsTheNewerSamplesInTimeOrder) {
    Chart c;
    FillWrapped(c);
    // With statistics on, ClearBefore recomputes them over the kept samples: the minimum is 50 at
    // x 5.
    c->StatEnabled = VariantTrue;
    c->ClearBefore(5);
    EXPECT_EQ(c.xs(0), (std::vector<double>{5, 6, 7}));
    EXPECT_EQ(c->Vars[0].LastX, 7);
    EXPECT_EQ(c->Vars[0].Min, 50);
    EXPECT_EQ(c->Vars[0].MinToX, 5);
}

TEST(TrendClear, ClearAfterOutsideTheXRangeChangesNothing) {
    Chart c;
    FillWrapped(c);
    c->ClearAfter(100);
    EXPECT_EQ(c.xs(0), (std::vector<double>{3, 4, 5, 6, 7}));
}

TEST(TrendClear, ClearAfterOnALogAxisComparesUserUnits) {
    Chart c;
    // On a log x axis XMin and XMax are logarithms (1 and 2 cover 10 to 100), but ClearAfter's
    // argument is in user units, so 50 keeps 10, 30 and 50.
    c->XDataType = 1;
    c->XMin = 1;
    c->XMax = 2;
    for (double x : {10.0, 30.0, 50.0, 70.0, 100.0})
        c->AddXY(0, x, 1);
    c->ClearAfter(50);
    EXPECT_EQ(c.xs(0), (std::vector<double>{10, 30, 50}));
}

TEST(TrendClear, ClearTrackClearsTheVariablesOfTheTracksScales) {
    Chart c;
    // Two variables, two scales and two tracks; variable 1 sits on scale 1, which sits on track 1,
    // so clearing track 1 empties variable 1 and leaves variable 0's one sample.
    c->put_VarNum(2);
    c->Scales.push_back(InitScaleDefaults());
    c->ScaleNum = 2;
    c->Tracks.push_back(InitTrackDefaults());
    c->TrackNum = 2;
    c->Scales[1].TrackID = 1;
    c->Vars[1].ScaleID = 1;
    c->AddY(0, 1);
    c->AddY(1, 2);
    c.call("ClearTrack", {Long(1)});
    EXPECT_EQ(c.xs(0).size(), 1u);
    EXPECT_EQ(c->Vars[1].WriteIndex, 0);
    // ClearVariable and ClearAll also bring the write position back to 0.
    c.call("ClearVariable", {Long(0)});
    EXPECT_EQ(c->Vars[0].WriteIndex, 0);
    c->AddY(0, 1);
    c.call("ClearAll");
    EXPECT_EQ(c->Vars[0].WriteIndex, 0);
}

// ---- displayed ranges ---------------------------------------------------------------------------

TEST(TrendDisplayRanges, SetXDisplayOnALogAxisStoresLogarithms) {
    Chart c;
    c->XDataType = 1;
    c->XMin = 0;
    c->XMax = 3;
    // The bounds are stored as log10 values, 1 and 2; XSpan holds their difference, 1, while
    // get_XSpan returns the span in user units, 100 - 10 = 90.
    EXPECT_EQ(c.call("SetXDisplay", {Variant(10.0), Variant(100.0)}).toLong(), 1);
    EXPECT_EQ(c->XDisplayMin, 1);
    EXPECT_EQ(c->XDisplayMax, 2);
    EXPECT_EQ(c->XSpan, 1);
    EXPECT_DOUBLE_EQ(c->get_XSpan(), 90);
    // The thumb follows: a third and two thirds of the 168-pixel slider from x = 22.
    EXPECT_EQ(c->XSliderStartHandle.X, 74);
    EXPECT_EQ(c->XSliderEndHandle.X, 130);

    // Refused: reversed bounds, a minimum below the axis (log10 0.5 is below XMin 0) and a maximum
    // above it (log10 10000 = 4 is above XMax 3); XDisplayMin keeps its 1.
    EXPECT_EQ(c->SetXDisplay(100, 10), 0);
    EXPECT_EQ(c->SetXDisplay(0.5, 10), 0);
    EXPECT_EQ(c->SetXDisplay(10, 10000), 0);
    EXPECT_EQ(c->XDisplayMin, 1);
    EXPECT_EQ(c->SetXDisplay(10, 10), 1); // equal bounds are a window too
}

TEST(TrendDisplayRanges, SetYDisplayActsOnTheScaleItNames) {
    Chart c;
    c->Scales.push_back(InitScaleDefaults());
    c->ScaleNum = 2;
    // Scale 1 gets the range 0 to 100 shown from 10 to 90, while scale 0 keeps its maximum of 10.
    EXPECT_EQ(c->SetYDisplay(1, 0, 100, 10, 90), 1);
    EXPECT_EQ(c->Scales[1].Max, 100);
    EXPECT_EQ(c->Scales[1].DisplayMin, 10);
    EXPECT_EQ(c->Scales[0].Max, 10);
    struct Refused {
        double mn, mx, dmn, dmx;
    };
    // In turn: minimum above maximum, display minimum above display maximum, display minimum below
    // the minimum, display maximum above the maximum.
    for (const Refused& r :
         {Refused{5, 1, 2, 3}, Refused{0, 10, 5, 4}, Refused{3, 10, 2, 5}, Refused{0, 10, 5, 11}}) {
        EXPECT_EQ(c->SetYDisplay(1, r.mn, r.mx, r.dmn, r.dmx), 0);
    }
    // Scale 2 is past the last of the two scales, so the call returns 0.
    EXPECT_EQ(c->SetYDisplay(2, 0, 1, 0, 1), 0);
    c->Scales[1].DataType = 1;
    // On a log scale the limits are stored as logarithms: 1000 becomes 3 and the display minimum
    // 10 becomes 1.
    EXPECT_EQ(c->SetYDisplay(1, 1, 1000, 10, 100), 1);
    EXPECT_EQ(c->Scales[1].Max, 3);
    EXPECT_EQ(c->Scales[1].DisplayMin, 1);
}

} // namespace
} // namespace vgk::trend
