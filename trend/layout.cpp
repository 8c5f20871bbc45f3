// The chart layout: the plot and frame rectangles of the tracks, the label strips of the scales
// and the two handles of the x slider, from the control's size and the layout settings.
#include "trend/trend.h"

#include "platform/runtime/convert.h"

#include <cmath>
#include <limits>

namespace vgk::trend {

namespace {

// An integer sum of the layout; outside the Long range it is the Overflow error.
std::int32_t Long(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        RaiseRuntimeError(6);
    return std::int32_t(v);
}

std::int32_t Round16(double v) {
    return RoundToInteger(v);
}

const TrackRecord& TrackAt(const Trend& t, std::int32_t i) {
    if (i < 0 || i >= t.TrackNum || std::size_t(i) >= t.Tracks.size()) RaiseRuntimeError(9);
    return t.Tracks[std::size_t(i)];
}

} // namespace

void Trend::UpdateLayout() {
    ComputeTrackRects();
    UpdateScaleLayout();
    LayoutXSlider();
    UpdateXSliderThumb();
}

void Trend::ComputeTrackRects() {
    const double sw = ScaleWidth(), sh = ScaleHeight();
    // The plot area always extends rightwards and downwards from AreaLeft and AreaTop.
    const std::int32_t L = RoundToLong(sw * AreaLeft);
    const std::int32_t T = RoundToLong(sh * AreaTop);
    const std::int32_t W = RoundToLong(std::fabs(AreaRight - AreaLeft) * sw);
    const std::int32_t H = RoundToLong(std::fabs(AreaBottom - AreaTop) * sh);
    const std::size_t n = std::min(Tracks.size(), std::size_t(std::max(TrackNum, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        TrackRecord& tr = Tracks[i];
        const double s = tr.Start, e = tr.Stop;
        if (Orientation == 0) {
            // Start 0 is the top of the plot area.
            tr.PlotRect = RectI{L, RoundToLong(H * s + T), W, RoundToLong(H * std::fabs(e - s))};
        } else {
            // Measured from the right edge: Start 0 and Stop 0.5 is the right half.
            tr.PlotRect = RectI{RoundToLong(double(std::int64_t(L) + W) - W * e), T,
                                RoundToLong(W * std::fabs(e - s)), H};
        }
        const RectI& p = tr.PlotRect;
        tr.FrameRect =
            TrackBorder == 1
                ? RectI{Long(std::int64_t(p.X) + 2), Long(std::int64_t(p.Y) + 2),
                        Long(std::int64_t(p.Width) - 3), Long(std::int64_t(p.Height) - 3)}
                : p;
    }
}

void Trend::UpdateScaleLayout() {
    const std::size_t n = std::min(Scales.size(), std::size_t(std::max(ScaleNum, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        ScaleRecord& sc = Scales[i];
        const RectI& P = TrackAt(*this, sc.TrackID).PlotRect;
        const std::int64_t o = sc.TicOffset;
        if (Orientation == 0) {
            std::int32_t a = Long(std::int64_t(Round16(P.Height * sc.Start)) + P.Y);
            std::int32_t b = Long(std::int64_t(Round16(P.Height * sc.Stop)) + P.Y);
            if (a > b) SwapLong(a, b);
            const std::int32_t x =
                sc.TicMode == 0 ? Long(P.X - o - 10) : Long(std::int64_t(P.X) + P.Width + o);
            sc.LabelRect = RectI{x, a, 10, Long(std::int64_t(b) - a)};
        } else {
            const std::int64_t right = std::int64_t(P.X) + P.Width;
            std::int32_t a = Long(right - Round16(P.Width * sc.Start));
            std::int32_t b = Long(right - Round16(P.Width * sc.Stop));
            if (a > b) SwapLong(a, b);
            const std::int32_t y =
                sc.TicMode == 0 ? Long(std::int64_t(P.Y) + P.Height + o) : Long(P.Y - o - 10);
            sc.LabelRect = RectI{a, y, Long(std::int64_t(b) - a), 10};
        }
    }
}

void Trend::LayoutXSlider() {
    const TrackRecord& last = TrackAt(*this, TrackNum - 1);
    const RectI& P = last.PlotRect;
    const std::int64_t o = last.XTicOffset;
    if (Orientation == 0) {
        // Below the last track, its top on that track's lower x axis line.
        const std::int32_t y = Long(std::int64_t(P.Y) + P.Height + o);
        for (RectI* h : {&XSliderStartHandle, &XSliderEndHandle}) {
            h->Width = 7;
            h->Height = 10;
            h->Y = y;
        }
    } else {
        // Left of the last track, its right edge on that track's left x axis line.
        const std::int32_t x = Long(P.X - o - 10);
        for (RectI* h : {&XSliderStartHandle, &XSliderEndHandle}) {
            h->Width = 10;
            h->Height = 7;
            h->X = x;
        }
    }
}

void Trend::UpdateXSliderThumb() {
    try {
        const RectI& P = TrackAt(*this, TrackNum - 1).PlotRect;
        const double R = XMax - XMin;
        if (R == 0) return;
        const bool horizontal = Orientation == 0;
        const double origin = horizontal ? P.X : P.Y;
        const double length = horizontal ? P.Width : P.Height;
        const double ls = horizontal ? XSliderStartHandle.Width : XSliderStartHandle.Height;
        const double le = horizontal ? XSliderEndHandle.Width : XSliderEndHandle.Height;
        double start = 0, end = 0;
        if (Direction == 0) {
            start = origin + (XDisplayMin - XMin) * length / R - ls / 2;
            end = (origin + length) - (XMax - XDisplayMax) * length / R - le / 2;
        } else {
            start = origin + (XMax - XDisplayMax) * length / R - ls / 2;
            end = (origin + length) - (XDisplayMin - XMin) * length / R - le / 2;
        }
        (horizontal ? XSliderStartPosX : XSliderStartPosY) = start;
        (horizontal ? XSliderEndPosX : XSliderEndPosY) = end;
        // A handle follows its end of the displayed range only while that end lies in the data
        // range; otherwise it keeps its place.
        int& startPos = horizontal ? XSliderStartHandle.X : XSliderStartHandle.Y;
        int& endPos = horizontal ? XSliderEndHandle.X : XSliderEndHandle.Y;
        if (start >= origin - ls / 2 && start >= 0) startPos = Round16(start);
        if (end <= origin + length - le / 2 && end >= 0) endPos = Round16(end);
    } catch (const std::exception&) {
        // An arithmetic failure leaves the handles where they were.
    }
}

void Trend::DistributeTracks() {
    const std::int32_t n = TrackNum;
    if (n < 1) return;
    const double g = TrackSeparation;
    const double h = (1 - (n - 1) * g) / n;
    for (std::int32_t i = 0; i < n && std::size_t(i) < Tracks.size(); ++i) {
        TrackRecord& t = Tracks[std::size_t(i)];
        t.Start = (h + g) * i;
        t.Stop = t.Start + h;
    }
}

} // namespace vgk::trend
