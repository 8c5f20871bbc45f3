// The chart layout, buffer and variable properties through the automation interface: the range
// rules, the redraw and report that follow an accepted value, and the sample store that VarNum
// reshapes and bufferSize empties.
#include "tests/support/scripted_ui.h"
#include "trend/props_rules.h"
#include "trend/trend_lists.h"
#include "trend/tests/data_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vgk::trend {
namespace {

using testing::Chart;

// A property name with a value it accepts and one it refuses.
struct RangeCase {
    const char* name;
    double accepted;
    double refused;
};

TEST(TrendProperties, AcceptOnlyTheirRangeAndReportEveryAcceptedValue) {
    const RangeCase cases[] = {
        {"Orientation", 1, 2},
        {"Direction", 1, -1},
        {"AreaLeft", 1, 1.0001},
        {"AreaRight", 0, -0.0001},
        {"AreaTop", 0.5, 1.5},
        {"AreaBottom", 1, 2},
        {"TrackSeparation", 0.25, 0.26},
        {"TrackBorder", 0, 2},
        {"VarScaleID", 0, 1},
        {"VarGraphType", 4, 5},
        {"VarLineWidth", 10, 11},
        {"VarPointSize", 100, 101},
        {"VarPointShape", 6, 7},
        {"VarPointBorderWidth", 10, 11},
        {"VarPointGradientMode", 7, 8},
        {"VarPointShadowWidth", 0, -1},
        {"VarDigitalFontID", 0, 1},
        {"VarDigitalX", 2, 2.0001},
        {"VarDigitalY", -1, -1.0001},
    };
    for (const RangeCase& k : cases) {
        // Each case gets a fresh chart, so the report and repaint counts start from zero.
        Chart c;
        const QString name = QString::fromLatin1(k.name);
        // The read before the refused put, compared after it to show nothing changed.
        const Variant before = c->getProperty(name);
        c->putProperty(name, Variant(k.refused));
        EXPECT_TRUE(c->getProperty(name) == before) << k.name;
        EXPECT_EQ(c.site.changeCount(name), 0) << k.name;
        EXPECT_EQ(c.site.repaintCount(), 0) << k.name;
        c->putProperty(name, Variant(k.accepted));
        EXPECT_EQ(c->getProperty(name).toDouble(), k.accepted) << k.name;
        EXPECT_EQ(c.site.changeCount(name), 1) << k.name;
        EXPECT_EQ(c.site.repaintCount(), 1) << k.name << ": the full redraw";
        // The same value again is stored, redrawn and reported again.
        c->putProperty(name, Variant(k.accepted));
        EXPECT_EQ(c.site.changeCount(name), 2) << k.name;
    }
}

TEST(TrendProperties, LayoutSettersLayTheChartOutAgain) {
    Chart c;
    // Setting AreaLeft recomputes the plot rectangles, so 0.5 puts track 0's plot at x 100.
    c->putProperty(QStringLiteral("AreaLeft"), Variant(0.5));
    EXPECT_EQ(c->Tracks[0].PlotRect.X, 100);
    // With no border, the frame rectangle coincides with the plot rectangle.
    c->putProperty(QStringLiteral("TrackBorder"), Variant(std::int32_t(0)));
    EXPECT_EQ(c->Tracks[0].FrameRect, c->Tracks[0].PlotRect);
    // TrackSeparation spreads the tracks again, also at its current value.
    c->Tracks.assign(2, InitTrackDefaults());
    c->TrackNum = 2;
    c->putProperty(QStringLiteral("TrackSeparation"), Variant(0.1));
    // Two tracks with separation 0.1 each take (1 - 0.1) / 2 = 0.45, so track 1 starts at 0.45 +
    // 0.1 = 0.55.
    EXPECT_DOUBLE_EQ(c->Tracks[1].Start, 0.55);
    EXPECT_EQ(c->Tracks[1].PlotRect.Y, 105); // 16 + 162 x 0.55 = 105.1
    // Direction moves no rectangle.
    const RectI handle = c->XSliderStartHandle;
    c->putProperty(QStringLiteral("Direction"), Variant(std::int32_t(1)));
    EXPECT_EQ(c->XSliderStartHandle, handle);
}

TEST(TrendProperties, BufferSizeEmptiesTheStoreAndReportsWithoutRedrawing) {
    Chart c;
    c->AddY(0, 1);
    c.site.clear();
    c->putProperty(QStringLiteral("bufferSize"), Variant(std::int32_t(1000)));
    EXPECT_EQ(c->Vars[0].WriteIndex, 1); // the current length keeps the samples
    EXPECT_TRUE(c.site.changes().isEmpty());
    // 0 is refused and the size stays 1000.
    c->putProperty(QStringLiteral("bufferSize"), Variant(std::int32_t(0)));
    EXPECT_EQ(c->BufferSize, 1000);
    // A new size empties the store to 50 positions and resets the write index. It is reported
    // under the capitalised name BufferSize, without a repaint.
    c->putProperty(QStringLiteral("bufferSize"), Variant(std::int32_t(50)));
    EXPECT_EQ(c->getProperty(QStringLiteral("bufferSize")).toLong(), 50);
    EXPECT_EQ(c->YSamples.positions(), 50);
    EXPECT_EQ(c->Vars[0].WriteIndex, 0);
    EXPECT_EQ(c.site.changes(), QStringList{QStringLiteral("BufferSize")});
    EXPECT_EQ(c.site.repaintCount(), 0);
}

TEST(TrendVarNum, GrowingKeepsTheSamplesAndStartsNewVariablesEmpty) {
    Chart c;
    // Three variables get four samples each, with value v × 100 + i.
    c->put_VarNum(3);
    for (std::int32_t v = 0; v < 3; ++v)
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(c->AddY(v, v * 100 + i), 1);
    c.site.clear();
    // Growing to five variables keeps the samples of the first three.
    c->putProperty(QStringLiteral("VarNum"), Variant(std::int32_t(5)));
    EXPECT_EQ(c->VarNum, 5);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("VarNum")), 1);
    for (std::int32_t v = 0; v < 3; ++v)
        EXPECT_EQ(c.ys(v),
                  (std::vector<double>{v * 100.0, v * 100.0 + 1, v * 100.0 + 2, v * 100.0 + 3}))
            << v;
    // The two new variables start empty: index 0, LastX -1, DeltaX 1 and a first slot of 0.
    for (std::int32_t v = 3; v < 5; ++v) {
        c->put_VarID(v);
        EXPECT_EQ(c->getProperty(QStringLiteral("VarLatestBufIndex")).toLong(), 0);
        EXPECT_EQ(c->getProperty(QStringLiteral("VarLastX")).toDouble(), -1);
        EXPECT_EQ(c->getProperty(QStringLiteral("VarDeltaX")).toDouble(), 1);
        EXPECT_EQ(c->YSamples.at(0, v), 0);
    }
    EXPECT_EQ(c->AddY(4, 9), 1);
}

TEST(TrendVarNum, IgnoresBadAndUnchangedCountsAndMovesTheSelectorBack) {
    Chart c;
    // 0, -1 and 1001 are outside the range and 1 is the current count, so nothing changes or
    // reports.
    for (std::int32_t n : {0, -1, 1001, 1})
        c->putProperty(QStringLiteral("VarNum"), Variant(n));
    EXPECT_EQ(c->VarNum, 1);
    EXPECT_TRUE(c.site.changes().isEmpty());
    c->put_VarNum(5);
    c->put_VarID(4);
    // Shrinking from 5 to 2 with the selector at 4 moves it back to 0 and reshapes the store to
    // two variables.
    c->put_VarNum(2);
    EXPECT_EQ(c->getProperty(QStringLiteral("VarID")).toLong(), 0);
    EXPECT_EQ(c->YSamples.variables(), 2);
    // 2 is past the two variables and is refused.
    c->putProperty(QStringLiteral("VarID"), Variant(std::int32_t(2)));
    EXPECT_EQ(c->VarID, 0);
}

TEST(TrendVarNum, KeepsCandlesOfACandleVariableAtRunTime) {
    Chart c;
    // The close 2 stored for variable 0 stays in slot 0 after the candle store grows to three
    // variables.
    c->Vars[0].GraphType = AsLong(GraphType::Candle);
    c->ClearAllBuf();
    c->AddYCandleData(0, 45000, 1, 2, 3, 0);
    c->put_VarNum(3);
    EXPECT_EQ(c->CandleCloses.variables(), 3);
    EXPECT_EQ(c->CandleCloses.at(0, 0), 2);
}

TEST(TrendVariableProperties, LatestBufIndexReportsOnEveryRead) {
    Chart c;
    for (int i = 0; i < 3; ++i)
        c->AddY(0, i);
    c.site.clear();
    // Each read of the index is reported, so two reads give two reports.
    EXPECT_EQ(c->getProperty(QStringLiteral("VarLatestBufIndex")).toLong(), 2);
    EXPECT_EQ(c->getProperty(QStringLiteral("VarLatestBufIndex")).toLong(), 2);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("VarLatestBufIndex")), 2);
    // Shrinking the ring to 2 empties it, and five samples then wrap it.
    c->put_bufferSize(2);
    for (int i = 0; i < 5; ++i)
        c->AddY(0, i);
    EXPECT_EQ(c->get_VarLatestBufIndex(), 1); // BufferSize - 1 once wrapped
}

TEST(TrendVariableProperties, LastXReachesThePausedRing) {
    Chart c;
    // Setting the field and calling PauseStart pauses the chart without the property put. A LastX
    // put then reaches both the live value and the paused copy.
    c->Pause = VariantTrue;
    c->PauseStart();
    c->putProperty(QStringLiteral("VarLastX"), Variant(50.0));
    EXPECT_EQ(c->Vars[0].LastX, 50);
    EXPECT_EQ(c->Vars[0].PauseLastX, 50);
}

TEST(TrendVariableProperties, SetPointIsStoredInTheFormOfItsScale) {
    Chart c;
    // A second, logarithmic scale is added by hand. Variable 0 still uses the linear scale 0, so
    // 100 is stored as is.
    c->Scales.push_back(InitScaleDefaults());
    c->ScaleNum = 2;
    c->Scales[1].DataType = 1;
    c->putProperty(QStringLiteral("VarSetPointValue"), Variant(100.0));
    EXPECT_EQ(c->Vars[0].SetPointValue, 100);
    // Moved to a logarithmic scale, the stored value is read as a logarithm.
    c->putProperty(QStringLiteral("VarScaleID"), Variant(std::int32_t(1)));
    EXPECT_EQ(c->getProperty(QStringLiteral("VarSetPointValue")).toDouble(), 1e100);
    // Put on the log scale, 100 is stored as its logarithm 2 and reads back as 100.
    c->putProperty(QStringLiteral("VarSetPointValue"), Variant(100.0));
    EXPECT_EQ(c->Vars[0].SetPointValue, 2);
    EXPECT_EQ(c->getProperty(QStringLiteral("VarSetPointValue")).toDouble(), 100);
}

TEST(TrendVariableProperties, StatisticsAreReadOnly) {
    Chart c;
    // With statistics on, samples 3 and 8 give the maximum 8 and the average (3 + 8) / 2 = 5.5.
    // Putting a statistic throws.
    c->StatEnabled = VariantTrue;
    c->AddY(0, 3);
    c->AddY(0, 8);
    EXPECT_EQ(c->getProperty(QStringLiteral("VarMax")).toDouble(), 8);
    EXPECT_EQ(c->getProperty(QStringLiteral("VarMinToX")).toDouble(), 0);
    EXPECT_EQ(c->getProperty(QStringLiteral("VarAvg")).toDouble(), 5.5);
    EXPECT_THROW(c->putProperty(QStringLiteral("VarMax"), Variant(1.0)), AutomationError);
}

// ---- the shared accessor rules ------------------------------------------------------------------

TEST(TrendAccessorRules, ACountSetterKeepsTheFirstItemsAndEmptiesAtZero) {
    Chart c;
    // A may-be-empty list described on the chart's legends.
    schema::ItemList<Trend, LegendRecord> legends;
    // A minimum count of 0 lets the count reach 0 and empty the list, and showFailure swallows any
    // error.
    legends.minCount = 0;
    legends.showFailure = [](const std::exception&) {};
    legends.items = &Trend::Legends;
    legends.count = &Trend::LegendNum;
    legends.selector = &Trend::LegendID;
    legends.countName = QStringLiteral("LegendNum");
    legends.maxCount = 100;
    legends.makeDefault = [](Trend&) { return InitLegendDefaults(); };
    std::vector<LegendRecord>& list = c->Legends;
    std::int32_t& count = c->LegendNum;
    std::int32_t& selector = c->LegendID;
    // 3 is accepted and 101, past the maximum of 100, is refused. Shrinking to 2 keeps item 0 and
    // moves the selector from 2 back to 0, and 0 empties the list. The three accepted puts give
    // three reports.
    schema::PutCount(*c.t, legends, 3);
    ASSERT_EQ(count, 3);
    list[0].Text = QStringLiteral("kept");
    selector = 2;
    schema::PutCount(*c.t, legends, 101);
    EXPECT_EQ(count, 3);
    schema::PutCount(*c.t, legends, 2);
    EXPECT_EQ(list[0].Text, QStringLiteral("kept"));
    EXPECT_EQ(selector, 0);
    schema::PutCount(*c.t, legends, 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(c.site.changeCount(QStringLiteral("LegendNum")), 3);
}

TEST(TrendAccessorRules, AMissingPictureFileIsShownAndChangesNothing) {
    Chart c;
    test::ScriptedUi ui;
    // The scripted interface answers the coming message with OK.
    ui.answer(vbOK);
    std::vector<TrackRecord>& list = c->Tracks;
    const auto& picture = *TrackList().schema->find(QStringLiteral("TrackPictureFile"));
    // A path to a missing file shows one message naming it and leaves the item's path and the
    // reports untouched.
    schema::PutPictureFile(*c.t, TrackList(), picture, QStringLiteral("/no/such/picture.png"));
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("/no/such/picture.png does not exist"));
    EXPECT_TRUE(list[0].PictureFile.isEmpty());
    EXPECT_EQ(c.site.changeCount(QStringLiteral("TrackPictureFile")), 0);
    // The path the item holds already (here none) does nothing at all.
    schema::PutPictureFile(*c.t, TrackList(), picture, QString());
    EXPECT_EQ(c.site.changeCount(QStringLiteral("TrackPictureFile")), 0);
}

} // namespace
} // namespace vgk::trend
