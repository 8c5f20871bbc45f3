// The track, scale and band lists through the automation interface: counts with their layout
// and reference repair, the per-item ranges, the logarithmic scale and its round trip, empty
// band lists, pictures and the fill colours that end them.
#include "shared/picture_budget.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "trend/tests/data_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vgk::trend {
namespace {

using testing::Chart;

// These helpers read and write properties by name through the automation interface. GetText is for
// the string properties, and PutLong wraps a 32-bit integer.
double Get(Chart& c, const char* name) {
    return c->getProperty(QString::fromLatin1(name)).toDouble();
}
QString GetText(Chart& c, const char* name) {
    return c->getProperty(QString::fromLatin1(name)).toString();
}
void Put(Chart& c, const char* name, const Variant& v) {
    c->putProperty(QString::fromLatin1(name), v);
}
void PutLong(Chart& c, const char* name, std::int32_t v) {
    Put(c, name, Variant(v));
}

TEST(TrendTracks, CountSpreadsTheTracksAndRepairsScaleReferences) {
    Chart c;
    PutLong(c, "TrackNum", 2);
    Put(c, "TrackSeparation", Variant(0.1));
    Put(c, "TrackStart", Variant(0.6)); // a custom size, lost by the next count
    // Setting the count spreads the tracks evenly. With separation 0.1 between three tracks, each
    // extent is (1 - 2 × 0.1) / 3 ≈ 0.2667, and the starts are 0, 0.3667 and 0.7333.
    PutLong(c, "TrackNum", 3);
    const double extent = (1 - 2 * 0.1) / 3;
    const double starts[] = {0, extent + 0.1, 2 * (extent + 0.1)};
    for (std::int32_t i = 0; i < 3; ++i) {
        PutLong(c, "TrackID", i);
        EXPECT_NEAR(Get(c, "TrackStart"), starts[i], 1e-9) << i;
        EXPECT_NEAR(Get(c, "TrackStop") - Get(c, "TrackStart"), extent, 1e-9) << i;
    }
    EXPECT_NEAR(starts[1], 0.3667, 1e-4);

    // Three scales, each pointed at its own track, and the selector on the last track give the
    // shrink below references to repair.
    PutLong(c, "ScaleNum", 3);
    for (std::int32_t s = 0; s < 3; ++s) {
        PutLong(c, "ScaleID", s);
        PutLong(c, "ScaleTrackID", s);
    }
    PutLong(c, "TrackID", 2);
    c.site.clear();
    // 0 and 51 lie outside the count's range and 3 is the current count, so none of them reports.
    for (std::int32_t refused : {0, 51, 3})
        PutLong(c, "TrackNum", refused);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("TrackNum")), 0);
    // Shrinking to one track moves the selector back to 0 and leaves every scale's track reference
    // at 0.
    PutLong(c, "TrackNum", 1);
    EXPECT_EQ(Get(c, "TrackID"), 0);
    for (std::int32_t s = 0; s < 3; ++s) {
        PutLong(c, "ScaleID", s);
        EXPECT_EQ(Get(c, "ScaleTrackID"), 0) << s;
    }
    PutLong(c, "ScaleTrackID", 1);
    EXPECT_EQ(Get(c, "ScaleTrackID"), 0) << "TrackNum is past the end";
}

TEST(TrendTracks, PerTrackRangesAndSelectorsNeverRedraw) {
    Chart c;
    const struct {
        const char* name;
        double accepted, refused;
    } cases[] = {{"TrackGradientMode", 7, 8},        {"TrackXTicMode", 3, 4},
                 {"TrackXTicOffset", -1000, 1001},   {"TrackXTicLineStyle", 4, 5},
                 {"TrackStart", 0.6, 1.0001},        {"TrackStop", 0.4, -0.1},
                 {"ScaleMajorTicNum", 2, 1},         {"ScaleMinorTicNum", 0, 101},
                 {"ScaleLabelOffset", -1000, -1001}, {"ScaleTicMode", 1, 2},
                 {"ScaleLabelFontID", 0, 1},         {"ScaleStart", 1, 1.5}};
    // Each case pairs a value at the edge of the per-item range with one past it.
    for (const auto& k : cases)
        testing::ExpectRangeRule(c, k.name, k.accepted, k.refused);
    PutLong(c, "TrackNum", 2);
    c.site.clear();
    // Changing only the selector is reported under TrackID but draws nothing.
    PutLong(c, "TrackID", 1);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("TrackID")), 1);
    EXPECT_EQ(c.site.repaintCount(), 0);
}

TEST(TrendScales, NewScaleOnALogAxisAndBack) {
    Chart c;
    PutLong(c, "ScaleNum", 2);
    PutLong(c, "ScaleID", 1);
    EXPECT_EQ(Get(c, "ScaleMax"), 10);
    EXPECT_EQ(Get(c, "ScaleMin"), -10);
    EXPECT_EQ(GetText(c, "ScaleLabelFormat"), QStringLiteral("##0.0"));
    // A variable and a y band on scale 1, a variable on scale 0 that must stay untouched.
    PutLong(c, "VarNum", 2);
    PutLong(c, "VarID", 1);
    PutLong(c, "VarScaleID", 1);
    Put(c, "VarSetPointValue", Variant(1000.0));
    PutLong(c, "VarID", 0);
    Put(c, "VarSetPointValue", Variant(5.0));
    PutLong(c, "YBandNum", 1);
    PutLong(c, "YBandScaleID", 1);

    c.site.clear();
    // Converting scale 1 to log also converts what refers to it. Its min -10 has no logarithm and
    // reads 1, variable 1's set point 1000 is stored as its logarithm 3, and variable 0 on scale 0
    // keeps 5. The second put of the same type is ignored.
    PutLong(c, "ScaleDataType", 1);
    PutLong(c, "ScaleDataType", 1);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("ScaleDataType")), 1) << "converts once";
    EXPECT_EQ(Get(c, "ScaleMax"), 10);
    EXPECT_EQ(Get(c, "ScaleMin"), 1);
    EXPECT_EQ(Get(c, "ScaleDisplayMin"), 1);
    EXPECT_NEAR(c->Vars[1].SetPointValue, 3, 1e-6);
    EXPECT_EQ(c->Vars[0].SetPointValue, 5);
    // A stop of 0 on the log scale is stored as the logarithm 0 and reads 1.
    Put(c, "YBandStop", Variant(0.0));
    EXPECT_EQ(Get(c, "YBandStop"), 1);

    // Back to linear, the values set before the conversion return unchanged: 10, -10 and the set
    // point 1000.
    PutLong(c, "ScaleDataType", 0);
    EXPECT_EQ(Get(c, "ScaleMax"), 10);
    EXPECT_EQ(Get(c, "ScaleMin"), -10);
    EXPECT_EQ(Get(c, "ScaleDisplayMax"), 10);
    PutLong(c, "VarID", 1);
    EXPECT_EQ(Get(c, "VarSetPointValue"), 1000);
    EXPECT_EQ(Get(c, "YBandStart"), -1);
    EXPECT_EQ(Get(c, "YBandStop"), 1) << "set on the log axis: ten to the stored 0";
}

TEST(TrendScales, DisplayClampsAndShrinkingRepairsReferences) {
    Chart c;
    // The display window is clamped into the scale's range of -10..10.
    Put(c, "ScaleDisplayMax", Variant(20.0));
    EXPECT_EQ(Get(c, "ScaleDisplayMax"), 10);
    Put(c, "ScaleDisplayMin", Variant(-20.0));
    EXPECT_EQ(Get(c, "ScaleDisplayMin"), -10);
    Put(c, "ScaleMax", Variant(5.0));
    EXPECT_EQ(Get(c, "ScaleDisplayMax"), 10) << "the range does not move the window";

    PutLong(c, "ScaleNum", 3);
    // The variable and the band both refer to scale 2. A band reference of 3 is past the three
    // scales and is refused.
    PutLong(c, "VarScaleID", 2);
    PutLong(c, "YBandNum", 1);
    PutLong(c, "YBandScaleID", 2);
    PutLong(c, "YBandScaleID", 3);
    EXPECT_EQ(Get(c, "YBandScaleID"), 2);
    PutLong(c, "ScaleID", 2);
    c.site.clear();
    // Putting the current count again does nothing.
    PutLong(c, "ScaleNum", 3);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("ScaleNum")), 0);
    // Shrinking to one scale sends the selector and every scale reference back to 0.
    PutLong(c, "ScaleNum", 1);
    EXPECT_EQ(Get(c, "ScaleID"), 0);
    EXPECT_EQ(Get(c, "VarScaleID"), 0);
    EXPECT_EQ(Get(c, "YBandScaleID"), 0);
}

TEST(TrendBands, EmptyListsIgnoreEverythingAndCountsAlwaysRebuild) {
    Chart c;
    // A negative count is refused, so the list stays empty.
    PutLong(c, "XBandNum", -3);
    EXPECT_EQ(Get(c, "XBandNum"), 0);
    EXPECT_TRUE(c->XBands.empty());
    c.site.clear();
    // With the list empty, every per-band put is ignored: reads give zero or an empty string, and
    // nothing is reported or redrawn.
    PutLong(c, "XBandID", 0);
    Put(c, "XBandStart", Variant(5.0));
    Put(c, "XBandColorARGB", Variant(std::int32_t(0xFF00FF00)));
    EXPECT_EQ(Get(c, "XBandID"), 0);
    EXPECT_EQ(Get(c, "XBandStart"), 0);
    EXPECT_EQ(GetText(c, "XBandPictureFile"), QString());
    EXPECT_EQ(c.site.allChangedCount(), 0);
    EXPECT_EQ(c.site.repaintCount(), 0);

    // 51 is past the maximum count and is refused.
    PutLong(c, "XBandNum", 51);
    EXPECT_EQ(Get(c, "XBandNum"), 0);
    PutLong(c, "XBandNum", 3);
    PutLong(c, "XBandID", 2);
    Put(c, "XBandStart", Variant(9.0));
    // Shrinking from 3 to 1 moves the selector from 2 back to 0.
    PutLong(c, "XBandNum", 1);
    EXPECT_EQ(Get(c, "XBandID"), 0);
    c.site.clear();
    PutLong(c, "XBandNum", 1);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("XBandNum")), 1) << "no unchanged check";
    // Dropping to 0 and growing again rebuilds the list, so band 2 gets defaults instead of the 9
    // set before.
    PutLong(c, "XBandNum", 0);
    PutLong(c, "XBandNum", 3);
    PutLong(c, "XBandID", 2);
    EXPECT_EQ(Get(c, "XBandStart"), -1) << "a new default band";
    EXPECT_EQ(Get(c, "XBandStop"), 1);
    Put(c, "XDataType", Variant(std::int32_t(1)));
    EXPECT_EQ(Get(c, "XBandStart"), 1) << "-1 converted with the axis: the logarithm 0";
    PutLong(c, "XBandNum", 4);
    PutLong(c, "XBandID", 3);
    EXPECT_EQ(Get(c, "XBandStart"), 10) << "a new band on a log axis";
    EXPECT_EQ(Get(c, "XBandStop"), 100);
    // 1000 goes through its logarithm 3 and back within 1e-9.
    Put(c, "XBandStart", Variant(1000.0));
    EXPECT_NEAR(Get(c, "XBandStart"), 1000, 1e-9);
}

TEST(TrendBands, PicturesAndTheFillColoursThatEndThem) {
    test::ScriptedUi ui;
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("face.png"));
    // A small red PNG written to a temporary directory serves as a picture file that exists.
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(file));

    Chart c;
    PutLong(c, "YBandNum", 1);
    Put(c, "YBandPictureFile", Variant(file));
    EXPECT_EQ(GetText(c, "YBandPictureFile"), file);
    c.site.clear();
    Put(c, "YBandPictureFile", Variant(file));
    EXPECT_EQ(c.site.changeCount(QStringLiteral("YBandPictureFile")), 0) << "same path";
    // Setting the band's fill colour clears its picture path and reports both properties.
    Put(c, "YBandColor", Variant(std::int32_t(0xFF00FF00)));
    EXPECT_EQ(GetText(c, "YBandPictureFile"), QString());
    EXPECT_EQ(c.site.changeCount(QStringLiteral("YBandPictureFile")), 1);
    EXPECT_EQ(c.site.changeCount(QStringLiteral("YBandColor")), 1);

    Put(c, "TrackPictureFile", Variant(file));
    ASSERT_EQ(GetText(c, "TrackPictureFile"), file);
    // The track's fill end colour likewise ends its picture. The colour reads back through the
    // 32-bit cast as the unsigned 0xFF0000FF.
    Put(c, "TrackFillEndColor", Variant(std::int32_t(0xFF0000FF)));
    EXPECT_EQ(GetText(c, "TrackPictureFile"), QString());
    EXPECT_EQ(std::uint32_t(std::int32_t(Get(c, "TrackFillEndColor"))), 0xFF0000FFu);
}

TEST(TrendPictures, TheDecodedPicturesOfOneTrendStayWithinItsBound) {
    // A PNG of a few KB that decodes to 100,000,000 bytes: two fit in the bound, a third not.
    constexpr std::int64_t kEach = 5000LL * 5000 * 4;
    static_assert(2 * kEach <= MaxControlPictureBytes && 3 * kEach > MaxControlPictureBytes);
    test::ScriptedUi ui;
    test::TempDir dir;
    const QString big = dir.file(QStringLiteral("big.png"));
    ASSERT_TRUE(test::WriteFileBytes(big, test::MakeGrayPng(5000, 5000)));
    Chart c;
    c->Frame.AutoRedraw = VariantFalse; // no pass draws the large pictures
    // held sums the decoded bytes of every picture the chart visits.
    const auto held = [&c] {
        return HeldPictureBytes([&c](const PictureVisitor& visit) { c->VisitPictures(visit); });
    };
    // Three track pictures and one band picture ask for four times kEach, twice the amount the
    // bound allows.
    PutLong(c, "TrackNum", 3);
    PutLong(c, "XBandNum", 1);
    for (std::int32_t i : {0, 1, 2}) {
        PutLong(c, "TrackID", i);
        Put(c, "TrackPictureFile", Variant(big));
    }
    Put(c, "XBandPictureFile", Variant(big));
    EXPECT_TRUE(c->Tracks[0].PictureImage && c->Tracks[1].PictureImage) << "the earlier stay";
    EXPECT_FALSE(c->Tracks[2].PictureImage) << "past the bound";
    EXPECT_FALSE(c->XBands[0].PictureImage);
    EXPECT_EQ(c->Tracks[2].PictureFile, big) << "kept, as for a picture that cannot be loaded";
    EXPECT_EQ(held(), 2 * kEach);

    // Freeing a track's picture lets the band's load.
    PutLong(c, "TrackID", 0);
    // Clearing track 0's picture frees its share. The band path is cleared before it is put again,
    // because putting the path an item already holds does nothing.
    Put(c, "TrackPictureFile", Variant(QString()));
    Put(c, "XBandPictureFile", Variant(QString()));
    Put(c, "XBandPictureFile", Variant(big));
    EXPECT_TRUE(c->XBands[0].PictureImage);
    EXPECT_EQ(held(), 2 * kEach);
    // The back picture would be a third one now, so it stays unloaded and the held bytes stay at
    // two pictures.
    Put(c, "BackPictureFile", Variant(big));
    EXPECT_FALSE(c->Frame.BackImage);
    EXPECT_EQ(held(), 2 * kEach);
}

} // namespace
} // namespace vgk::trend
