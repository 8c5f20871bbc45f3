// The chart layout as numbers: track plot and frame rectangles, scale label strips and the x
// slider handles, in both orientations and directions.
#include "tests/support/test_site.h"
#include "trend/trend.h"

#include <gtest/gtest.h>

#include <memory>

namespace vgk::trend {
namespace {

// A new chart at the default 200 x 200 pixels, laid out.
std::shared_ptr<Trend> NewChart() {
    auto t = NewControl<Trend>();
    t->initNew();
    t->UpdateLayout();
    return t;
}

void ExpectRect(const RectI& r, int x, int y, int w, int h, const char* what) {
    EXPECT_EQ(r, (RectI{x, y, w, h}))
        << what << ": " << r.X << ", " << r.Y << ", " << r.Width << ", " << r.Height;
}

TEST(TrendLayout, DefaultChart) {
    auto t = NewChart();
    // Plot area: 0.11 x 200 = 22, 0.08 x 200 = 16, 0.84 x 200 = 168 wide, 0.81 x 200 = 162 high.
    ExpectRect(t->Tracks[0].PlotRect, 22, 16, 168, 162, "plot");
    ExpectRect(t->Tracks[0].FrameRect, 24, 18, 165, 159, "frame");
    // Tic offset 5 left of the track, 10 across, over the whole track.
    ExpectRect(t->Scales[0].LabelRect, 7, 16, 10, 162, "scale labels");
    // Below the track at its x tic offset 5; centred on the two ends of the window 0 to 40.
    ExpectRect(t->XSliderStartHandle, 18, 183, 7, 10, "start handle");
    ExpectRect(t->XSliderEndHandle, 186, 183, 7, 10, "end handle");
    EXPECT_EQ(t->XSliderStartPosX, 18.5);
    EXPECT_EQ(t->XSliderEndPosX, 186.5);
}

TEST(TrendLayout, TwoTrackVerticalChart) {
    auto t = NewChart();
    t->Tracks.assign(2, InitTrackDefaults());
    t->TrackNum = 2;
    t->DistributeTracks(); // each 0.45 of the area, 0.1 apart
    t->put_Orientation(1);
    // Track 0 (Start 0) is the rightmost, track 1 the leftmost.
    ExpectRect(t->Tracks[0].PlotRect, 114, 16, 76, 162, "track 0");
    ExpectRect(t->Tracks[1].PlotRect, 22, 16, 76, 162, "track 1");
    ExpectRect(t->Tracks[1].FrameRect, 24, 18, 73, 159, "frame 1");
    // Below track 0, measured from its right edge.
    ExpectRect(t->Scales[0].LabelRect, 114, 183, 76, 10, "scale labels");
    // Left of the last (leftmost) track; along y from the window's ends.
    ExpectRect(t->XSliderStartHandle, 7, 12, 10, 7, "start handle");
    ExpectRect(t->XSliderEndHandle, 7, 174, 10, 7, "end handle");
    EXPECT_EQ(t->XSliderStartPosY, 12.5);
    EXPECT_EQ(t->XSliderEndPosY, 174.5);
}

TEST(TrendLayout, AreaAndScaleEndsInAnyOrder) {
    auto t = NewChart();
    t->AreaLeft = 0.5;
    t->AreaRight = 0.25;
    t->TrackBorder = 0;
    t->Scales[0].Start = 0.75;
    t->Scales[0].Stop = 0.25;
    t->Scales[0].TicMode = 1;
    t->UpdateLayout();
    ExpectRect(t->Tracks[0].PlotRect, 100, 16, 50, 162, "plot from AreaLeft");
    EXPECT_EQ(t->Tracks[0].FrameRect, t->Tracks[0].PlotRect);
    // 162 x 0.25 = 40.5 rounds to 40, 162 x 0.75 = 121.5 to 122; right of the track.
    ExpectRect(t->Scales[0].LabelRect, 155, 56, 10, 82, "scale labels");
}

TEST(TrendLayout, ThumbInReverseDirectionAndOutsideTheDataRange) {
    auto t = NewChart();
    t->Direction = 1;
    t->XDisplayMin = 10;
    t->XDisplayMax = 30;
    t->UpdateXSliderThumb();
    // XDisplayMax 10 from XMax: 168 / 4 = 42 pixels from the left end.
    EXPECT_EQ(t->XSliderStartPosX, 22 + 42 - 3.5);
    EXPECT_EQ(t->XSliderStartHandle.X, 60);
    EXPECT_EQ(t->XSliderEndHandle.X, 144);

    // An end of the window outside the data range leaves its handle where it was.
    t->XDisplayMax = 50;
    t->UpdateXSliderThumb();
    EXPECT_EQ(t->XSliderStartHandle.X, 60);
    // An empty data range changes nothing at all.
    t->XMin = t->XMax;
    t->XSliderEndPosX = -1;
    t->UpdateXSliderThumb();
    EXPECT_EQ(t->XSliderEndPosX, -1);
}

TEST(TrendLayout, DistributeTracksWithTooMuchSeparationStillGivesPositiveSizes) {
    auto t = NewChart();
    t->Tracks.assign(6, InitTrackDefaults());
    t->TrackNum = 6;
    t->TrackSeparation = 0.25;
    t->DistributeTracks();
    EXPECT_LT(t->Tracks[0].Stop, t->Tracks[0].Start);
    t->ComputeTrackRects();
    for (const TrackRecord& r : t->Tracks)
        EXPECT_GT(r.PlotRect.Height, 0);
}

TEST(TrendLayout, AnOverflowingOffsetReachesTheCaller) {
    auto t = NewChart();
    t->Scales[0].TicOffset = 2147483647; // from a property bag, unchecked
    t->Scales[0].TicMode = 1;
    EXPECT_THROW(t->UpdateScaleLayout(), AutomationError);
}

} // namespace
} // namespace vgk::trend
