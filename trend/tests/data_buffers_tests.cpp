// The sample store of the Trend: the ring discipline, the ring walk and the x search, the
// statistics, the automatic x scrolling and the pause transitions.
#include "trend/tests/data_fixture.h"

#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace vgk::trend {
namespace {

using testing::Chart;

void SetBufferSize(Trend& t, std::int32_t n) {
    t.BufferSize = n;
    t.ClearAllBuf();
}

TEST(TrendRing, WrapsLazilyAndWalksOldestFirst) {
    Chart c;
    SetBufferSize(*c.t, 3);
    for (double x : {1.0, 2.0, 3.0})
        c->StoreSample(0, x, x * 10);
    // Full but not yet wrapped: the wrap waits for the next store.
    EXPECT_EQ(c->Vars[0].WriteIndex, 3);
    EXPECT_EQ(c->Vars[0].Wrapped, VariantFalse);
    c->StoreSample(0, 4, 40);
    EXPECT_EQ(c->Vars[0].Wrapped, VariantTrue);
    EXPECT_EQ(c->XSamples.at(0, 0), 4);
    c->StoreSample(0, 5, 50);

    EXPECT_EQ(c->XSamples.at(0, 0), 4);
    EXPECT_EQ(c->XSamples.at(1, 0), 5);
    EXPECT_EQ(c->XSamples.at(2, 0), 3);
    EXPECT_EQ(c->Vars[0].WriteIndex, 2);
    EXPECT_EQ(c->Vars[0].LastX, 5);
    c->GetRingRange(0);
    EXPECT_EQ(c->RingFirst, -1);
    EXPECT_EQ(c->RingLast, 1);
    EXPECT_EQ(c->RingModulus, 3);
    std::vector<std::int32_t> walk;
    for (std::int32_t k = c->RingFirst; k <= c->RingLast; ++k)
        walk.push_back(c->RingPosition(k));
    EXPECT_EQ(walk, (std::vector<std::int32_t>{2, 0, 1}));
    EXPECT_EQ(c->GetOldestX(0), 3);
    EXPECT_EQ(c.xs(0), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(c.ys(0), (std::vector<double>{30, 40, 50}));
}

TEST(TrendRing, AnEmptyRingWalksPositionZeroOnly) {
    Chart c;
    c->GetRingRange(0);
    EXPECT_EQ(c->RingFirst, 0);
    EXPECT_EQ(c->RingLast, 0);
    EXPECT_EQ(c->FindBufIndexByX(123, 0), 0);
}

TEST(TrendRing, XSearchTiesGoToTheLowerPositionEvenWhenNewer) {
    Chart c;
    SetBufferSize(*c.t, 2);
    for (double x : {0.0, 10.0, 20.0})
        c->StoreSample(0, x, 0); // positions: 0 -> 20 (newest), 1 -> 10
    EXPECT_EQ(c->FindBufIndexByX(15, 0), 0);
    EXPECT_EQ(c->FindBufIndexByX(11, 0), 1);
    // On a logarithmic x axis the search value is in axis units.
    c->XDataType = 1;
    EXPECT_EQ(c->FindBufIndexByX(1.0, 0), 1); // 10
}

TEST(TrendRing, XMaxOnlyGrowsAndFollowsTheLogOnALogAxis) {
    Chart c;
    c->StoreSample(0, 100, 1);
    EXPECT_EQ(c->XMax, 100);
    c->StoreSample(0, 5, 1); // back in x: stored as given
    EXPECT_EQ(c->XMax, 100);
    EXPECT_EQ(c->XSamples.at(1, 0), 5);
    c->XDataType = 1;
    c->XMax = 1;
    c->StoreSample(0, 1000, 1);
    EXPECT_DOUBLE_EQ(c->XMax, 3);
    EXPECT_EQ(c->XSamples.at(2, 0), 1000); // samples stay in user units
}

TEST(TrendRing, Log10IsSinglePrecisionAndZeroOutsideItsDomain) {
    EXPECT_EQ(Log10(100.0f), 2.0f);
    EXPECT_EQ(Log10(0.0f), 0.0f);
    EXPECT_EQ(Log10(-5.0f), 0.0f);
    EXPECT_EQ(Log10(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // 50 comes back as about 49.999995: seven digits, not sixteen.
    const double back = std::pow(10.0, double(Log10(50.0f)));
    EXPECT_NE(back, 50.0);
    EXPECT_NEAR(back, 50.0, 1e-5);
}

TEST(TrendRing, BrokenPointsBelongToTheirVariable) {
    Chart c;
    c->AddBrokenPoint(0, 7);
    c->Vars.push_back(InitVarDefaults(0, 0));
    c->VarNum = 2;
    EXPECT_EQ(c->AddBrokenPoint(1, 5), 1);
    EXPECT_TRUE(c->IsBrokenPointX(1, 5));
    EXPECT_FALSE(c->IsBrokenPointX(0, 5));
    EXPECT_FALSE(c->IsBrokenPointX(1, 5.0000001)); // exact, no tolerance
    EXPECT_TRUE(c->VarHasBrokenPoints(0));
    EXPECT_EQ(c->AddBrokenPoint(2, 5), 0);
    c->ClearAllBrokenPoints();
    EXPECT_FALSE(c->VarHasBrokenPoints(1));
}

TEST(TrendRing, ClearVarBufferResetsOneVariableWithoutCandles) {
    Chart c;
    for (int i = 0; i < 4; ++i)
        c->StoreSample(0, i, i + 1);
    c->UpdateVarStatistics(0);
    const double lastX = c->Vars[0].LastX;
    c->ClearVarBuffer(0);
    EXPECT_EQ(c->Vars[0].WriteIndex, 0);
    EXPECT_EQ(c->Vars[0].Max, 0);
    EXPECT_EQ(c->XSamples.at(3, 0), 0);
    EXPECT_EQ(c->YSamples.at(3, 0), 0);
    EXPECT_EQ(c->Vars[0].LastX, lastX);
}

// ---- statistics ---------------------------------------------------------------------------------

TEST(TrendStatistics, CoverTheWholeRingAndKeepTheOlderOfEqualExtremes) {
    Chart c;
    SetBufferSize(*c.t, 4);
    c->StatEnabled = VariantTrue;
    const double ys[] = {-5, 20, 9, 1, 9, 1}; // the ring keeps 9, 1, 9, 1 at x = 2 to 5
    for (double y : ys)
        ASSERT_EQ(c->AddY(0, y), 1);
    EXPECT_EQ(c->get_VarMax(), 9);
    EXPECT_EQ(c->get_VarMaxToX(), 2);
    EXPECT_EQ(c->get_VarMin(), 1);
    EXPECT_EQ(c->get_VarMinToX(), 3);
    EXPECT_DOUBLE_EQ(c->get_VarAvg(), 5);

    // Off, they keep their last values.
    c->StatEnabled = VariantFalse;
    c->AddY(0, 100);
    EXPECT_EQ(c->get_VarMax(), 9);
}

TEST(TrendStatistics, VisibleStatisticsCountOnlyTheDisplayedRange) {
    Chart c;
    for (int i = 0; i < 5; ++i)
        c->StoreSample(0, i, i * 2); // y = 0, 2, 4, 6, 8 at x = 0 to 4
    c->ComputeVisibleStats(0, 1, 3);
    EXPECT_EQ(c->Vars[0].VisibleMin, 2);
    EXPECT_EQ(c->Vars[0].VisibleMax, 6);
    EXPECT_EQ(c->Vars[0].VisibleAvg, 4);
    c->ComputeVisibleStats(0, 10, 20);
    EXPECT_EQ(c->Vars[0].VisibleMin, 0);
    EXPECT_EQ(c->Vars[0].VisibleMax, 0);
    EXPECT_EQ(c->Vars[0].VisibleAvg, 0);
}

// ---- automatic x scrolling ----------------------------------------------------------------------

TEST(TrendAutoScroll, FollowsTheOldestSampleOnceTheRingWraps) {
    Chart c;
    c->put_bufferSize(100);
    for (int i = 1; i <= 150; ++i) {
        ASSERT_EQ(c->AddY(0, i), 1) << i;
        ASSERT_GE(c->XDisplayMin, c->XMin) << i;
        ASSERT_NEAR(c->XDisplayMax - c->XDisplayMin, 40, 1e-9) << i;
    }
    EXPECT_EQ(c->Vars[0].LastX, 149);
    EXPECT_EQ(c->XMin, 50);
    EXPECT_EQ(c->XMax, 149);
    EXPECT_EQ(c->XDisplayMax, 149);
    EXPECT_EQ(c->XDisplayMin, 109);
}

TEST(TrendAutoScroll, KeepsTheWindowAtTheNewestSample) {
    Chart c;
    for (int x = 41; x <= 43; ++x) {
        ASSERT_EQ(c->AddXY(0, x, 0), 1);
        EXPECT_EQ(c->XDisplayMin, x - 40);
        EXPECT_EQ(c->XDisplayMax, x);
    }
}

TEST(TrendAutoScroll, KeepsThePixelDistanceOfAWindowDraggedBack) {
    Chart c;
    // The end handle 42 pixels before the end of a 168-pixel slider over x 0 to 40.
    c->XDisplayMax = 30;
    c->XDisplayMin = 10;
    c->UpdateXSliderThumb();
    ASSERT_EQ(c->AddXY(0, 80, 0), 1);
    // g = 42 pixels of 168 is a quarter of the range 0 to 80.
    EXPECT_DOUBLE_EQ(c->XDisplayMax, 60);
    EXPECT_DOUBLE_EQ(c->XDisplayMin, 40);
}

// With the end handle at the slider's end the window's end is XMax less a shift of 0 times the
// x range: zeros of either sign, ranges that are not finite and an XMin above XMax, read bit for
// bit against that product taken in full.
TEST(TrendAutoScroll, TheWindowAtTheEndTakesXMaxLessAZeroShiftBitForBit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double xMax, xMin;
    };
    const Case cases[] = {
        {80, 20}, {-0.0, 0.0}, {0.0, -3},       {-0.0, -3},        {-0.0, -0.0},
        {1, 3},   {-0.0, 3},   {1e308, -1e308}, {inf, 0},          {7, -inf},
        {nan, 1}, {1, nan},    {-5e-324, -1},   {1e-300, -1e-300},
    };
    const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "XMax " << k.xMax << ", XMin " << k.xMin);
        Chart c;
        ASSERT_EQ(c->XDisplayMax, c->XMax); // the end handle at the slider's end
        c->XDisplayMax = 50;
        c->XDisplayMin = 12.5;
        c->XMax = k.xMax;
        c->XMin = k.xMin;
        const double g = 0; // the end handle's distance from the slider's end
        const double span = 50 - 12.5;
        const double shift = g * (k.xMax - k.xMin);
        double hi = k.xMax - shift;
        const std::int32_t code = std::isfinite(hi) ? 0 : 6;
        hi = hi > k.xMax ? k.xMax : hi;
        double lo = hi - span;
        lo = lo < k.xMin ? k.xMin : lo;
        ASSERT_EQ(c->ScrollToXMax(), code);
        EXPECT_EQ(bits(c->XDisplayMax), bits(code == 0 ? hi : 50));
        EXPECT_EQ(bits(c->XDisplayMin), bits(code == 0 ? lo : 12.5));
    }
}

TEST(TrendAutoScroll, AFailingScrollMakesAddYReportZeroWithTheSampleStored) {
    Chart c;
    c->Tracks[0].PlotRect.Width = 0; // a last track without length along x
    EXPECT_EQ(c->AddY(0, 5), 0);
    EXPECT_EQ(c->Vars[0].WriteIndex, 1);
    EXPECT_EQ(c->YSamples.at(0, 0), 5);
}

// ---- pause
// ----------------------------------------------------------------------------------------

void SetPause(Trend& t, bool on) {
    t.Pause = on ? VariantTrue : VariantFalse;
    if (on)
        t.PauseStart();
    else
        t.PauseEnd();
}

TEST(TrendPause, KeepsEverySampleAndCandleThatArrivesInOrder) {
    Chart c;
    c->put_VarNum(2);
    c->Vars[1].GraphType = AsLong(GraphType::Candle);
    c->ClearAllBuf();
    ASSERT_TRUE(c->CandleCloses.allocated());
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(c->AddXY(0, i * 5, i), 1);
        ASSERT_EQ(c->AddYCandleData(1, 45000 + i, i, i + 0.5, i + 1, i - 1), 1);
    }
    SetPause(*c.t, true);
    const double frozenXMax = c->XMax;
    for (int i = 3; i < 13; ++i)
        ASSERT_EQ(c->AddXY(0, i * 5, i), 1);
    for (int i = 3; i < 6; ++i)
        ASSERT_EQ(c->AddYCandleData(1, 45000 + i, i, i + 0.5, i + 1, i - 1), 1);
    // Frozen meanwhile: the rings, XMax and the window stay.
    EXPECT_EQ(c.xs(0).size(), 3u);
    EXPECT_EQ(c->Vars[0].WriteIndex, 3);
    EXPECT_EQ(c->XMax, frozenXMax);
    EXPECT_EQ(c->XDisplayMax, 40);
    EXPECT_EQ(c->Vars[0].LastX, 60);
    EXPECT_EQ(c->PendingXMax, 60);

    SetPause(*c.t, false);
    EXPECT_EQ(c.ys(0), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(c.xs(0), (std::vector<double>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
    for (std::int32_t i = 1; i <= 6; ++i) {
        double x = 0, date = 0, open = 0, close = 0, high = 0, low = 0;
        ASSERT_EQ(c->GetCandleXYValueFromBuf(1, i, x, date, open, close, high, low), 1) << i;
        EXPECT_EQ(x, i - 1);
        EXPECT_EQ(date, 45000 + i - 1);
        EXPECT_EQ(close, i - 1 + 0.5);
        EXPECT_EQ(low, i - 2);
    }
    // XMax covers what arrived, and the window has scrolled to it.
    EXPECT_EQ(c->XMax, 60);
    EXPECT_EQ(c->XDisplayMax, 60);
    EXPECT_EQ(c->XDisplayMin, 20);
    EXPECT_FALSE(c->PausedYSamples.allocated());
    EXPECT_FALSE(c->PausedCandleCloses.allocated());
}

TEST(TrendPause, MoreThanOneRingOfSamplesKeepsTheNewest) {
    Chart c;
    c->put_bufferSize(5);
    SetPause(*c.t, true);
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(c->AddY(0, i), 1);
    SetPause(*c.t, false);
    EXPECT_EQ(c.ys(0), (std::vector<double>{2, 3, 4, 5, 6}));
    EXPECT_EQ(c->XMax, 40);
    EXPECT_EQ(c->XMin, 2); // scrolled to the oldest buffered x at the end of the pause
}

TEST(TrendPause, AVariableAddedDuringAPauseTakesSamples) {
    Chart c;
    SetPause(*c.t, true);
    c->put_VarNum(2);
    EXPECT_EQ(c->AddY(1, 7), 1);
    SetPause(*c.t, false);
    EXPECT_EQ(c.ys(1), (std::vector<double>{7}));
}

// ---- bounds of the whole store
// ---------------------------------------------------------------------------------------

TEST(TrendStoreBound, ARefusedBufferSizeLeavesPropertyAndStoreInStep) {
    Chart c;
    test::ScriptedUi ui;
    ui.answer(vbOK);
    c->put_VarNum(2);
    c->put_bufferSize(10);
    ASSERT_EQ(c->AddXY(0, 1, 1), 1);
    // 2^25 positions by two variables is past the bound of one matrix.
    c->put_bufferSize(std::int32_t(1) << 25);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, Trend::AllocateMemoryErrorText());
    EXPECT_EQ(c->get_bufferSize(), 10);
    EXPECT_EQ(c->YSamples.positions(), 10);
    for (int i = 2; i <= 12; ++i)
        ASSERT_EQ(c->AddXY(0, i, i), 1) << "the chart keeps taking data";
    EXPECT_EQ(c.xs(0).size(), 10u);
}

TEST(TrendStoreBound, SamplesCandlesAndPauseCopiesShareOneBound) {
    Chart c;
    c->put_VarNum(1000);
    struct Case {
        std::int32_t bufferSize, varNum;
        bool candles, pausing, fits;
    };
    // 1000 x 33554 is within one matrix's bound; seven matrices and their pause copies are not.
    const Case cases[] = {
        {33554, 1000, false, false, true}, {33554, 1000, false, true, true},
        {33554, 1000, true, false, false}, {10000, 1000, true, false, true},
        {10000, 1000, true, true, false},  {33555, 1000, false, false, false},
        {0, 1000, true, true, true},
    };
    for (const Case& k : cases) {
        c->Vars[0].GraphType = AsLong(k.candles ? GraphType::Candle : GraphType::Line);
        EXPECT_EQ(c->StoreFits(k.bufferSize, k.varNum, k.pausing), k.fits)
            << k.bufferSize << " x " << k.varNum << (k.candles ? " candles" : "")
            << (k.pausing ? " pausing" : "");
    }
}

TEST(TrendStoreBound, AVarNumThatWouldPassTheBoundLeavesTheList) {
    Chart c;
    test::ScriptedUi ui;
    c->put_bufferSize(33554);
    c->Vars[0].GraphType = AsLong(GraphType::Candle);
    c->ClearAllBuf();
    ASSERT_EQ(ui.count(), 0u);
    ui.answer(vbOK);
    // 1000 variables: each matrix fits, the seven of them together do not.
    c->put_VarNum(1000);
    EXPECT_EQ(c->VarNum, 1);
    EXPECT_EQ(c->YSamples.variables(), 1);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(c->AddXY(0, 1, 1), 1);
}

} // namespace
} // namespace vgk::trend
