// Track sizing: the gap between two neighbouring tracks under the pointer, and the drag steps
// that move it. The left button resizes the gap's two tracks, the right one lays out every
// track again around the pointer. The new rectangles and their Start and Stop fractions are
// written directly; the next full layout starts from the fractions.
#include "trend/interaction.h"

#include "platform/control/constants.h"
#include "platform/runtime/convert.h"

#include <cmath>

namespace vgk::trend {

namespace {

// "Raised to a": a value at a or below becomes a; "lowered to b": at b or above becomes b.
std::int64_t RaisedTo(std::int64_t v, std::int64_t a) {
    // Lower clamp. In LoweredTo(RaisedTo(v, a), b) the upper bound b is applied last, so it wins
    // when a > b: v 7, a 10, b 5 gives 5.
    return v <= a ? a : v;
}
std::int64_t LoweredTo(std::int64_t v, std::int64_t b) {
    return v >= b ? b : v;
}

// Narrows a pixel value that is already whole to int32 through the common rounding helper.
std::int32_t Long(std::int64_t v) {
    return RoundToLong(double(v));
}

} // namespace

// Returns the gap index i, meaning the gap between track i-1 and track i, and writes the same
// value to separator. Zero means no gap, because scanning starts at 1.
std::int32_t Trend::SeparatorAtPoint(float X, float Y, std::int32_t& separator) const {
    separator = 0;
    // With a single track or with sizing switched off, there is no gap to find, so the scan is
    // skipped.
    if (TrackNum == 1 || EnableTrackSizing == VariantFalse) return 0;
    const std::int32_t n = ItemCount(TrackNum, Tracks);
    for (std::int32_t i = 1; i < n; ++i) {
        const RectI& before = Tracks[std::size_t(i - 1)].PlotRect;
        const RectI& after = Tracks[std::size_t(i)].PlotRect;
        // With Orientation 0, tracks stack top to bottom. Otherwise track i lies left of track
        // i-1, so the gap runs from after's right edge to before's left edge. Both edges count as
        // inside, and the first gap that matches wins.
        const bool hit = Orientation == 0
                             ? double(before.Y) + before.Height <= Y && Y <= after.Y
                             : double(after.X) + after.Width <= X && X <= before.X;
        if (hit) {
            separator = i;
            return i;
        }
    }
    return 0;
}

// Only the left and right buttons resize. Any other button returns before anything is written.
void Trend::DragTrackSeparator(std::int16_t Button, float X, float Y) {
    if (Button != vbLeftButton && Button != vbRightButton) return;
    const std::int32_t s = DragSeparator, n = ItemCount(TrackNum, Tracks);
    // DragSeparator must name a gap between two existing tracks, 1..n-1. A stale index left over
    // after TrackNum shrank does nothing.
    if (s < 1 || s > n - 1) return;
    const double sw = ScaleWidth(), sh = ScaleHeight();
    const std::int64_t aX = RoundToLong(sw * AreaLeft);
    // fabs keeps the extent positive even if the area edges are reversed.
    const std::int64_t aW = RoundToLong(std::fabs(AreaRight - AreaLeft) * sw);
    const std::int64_t aY = RoundToLong(sh * AreaTop);
    const std::int64_t aH = RoundToLong(std::fabs(AreaBottom - AreaTop) * sh);
    const bool horizontal = Orientation == 0;
    // The gap of a drag step is a fraction of the control, not of the plot area.
    const std::int64_t g = RoundToLong((horizontal ? sh : sw) * TrackSeparation);
    TrackRecord& up = Tracks[std::size_t(s - 1)];
    TrackRecord& down = Tracks[std::size_t(s)];
    const RectI U = up.PlotRect, D = down.PlotRect;
    // p and q are the pointer minus and plus half a gap: the new inner edges of the two tracks.
    // For example, on a 400-pixel-high control with separation 0.05, g is 20, so y 200 gives p 190
    // and q 210.
    std::int64_t p = horizontal ? RoundToLong(Y - g / 2.0) : RoundToLong(X + g / 2.0);
    std::int64_t q = horizontal ? RoundToLong(Y + g / 2.0) : RoundToLong(X - g / 2.0);
    const std::int64_t uEnd = std::int64_t(U.X) + U.Width, dEnd = std::int64_t(D.Y) + D.Height;
    std::int32_t first = s - 1, last = s;

    if (Button == vbLeftButton) {
        if (horizontal) {
            // Each track keeps at least 2 pixels. Traced with two tracks: U.Y 32 and dEnd 356
            // clamp p to 34..334, so p stays 190 and the upper height becomes 158. q is clamped to
            // 54..354, giving Y 210 and height 146.
            p = LoweredTo(RaisedTo(p, std::int64_t(U.Y) + 2), dEnd - g - 2);
            up.PlotRect.Height = Long(p - U.Y);
            // With aH 0 this division throws, so the frame loop, scale layout and redraw below do
            // not run.
            up.Stop = CheckedDiv(double(p - aY), double(aH));
            q = LoweredTo(RaisedTo(q, std::int64_t(U.Y) + g + 2), dEnd - 2);
            down.PlotRect.Height = Long(dEnd - q);
            down.PlotRect.Y = Long(q);
            down.Start = CheckedDiv(double(q - aY), double(aH));
        } else {
            // Tracks run right to left here, so p is the upper track's left edge and q is the
            // lower track's right edge. Fractions are measured from the area's right edge. For
            // example, x 300 with g 25 gives p = RoundToLong(312.5) = 312.
            p = LoweredTo(RaisedTo(p, std::int64_t(D.X) + g + 2), uEnd - 2);
            up.PlotRect.Width = Long(uEnd - p);
            up.PlotRect.X = Long(p);
            up.Stop = CheckedDiv(double(aX + aW - p), double(aW));
            q = LoweredTo(RaisedTo(q, std::int64_t(D.X) + 2), uEnd - g - 2);
            down.PlotRect.Width = Long(q - D.X);
            down.Start = CheckedDiv(double(aX + aW - q), double(aW));
        }
    } else {
        // The right button lays out every track, so frames are rebuilt for all of them.
        first = 0;
        last = n - 1;
        const double gd = double(g);
        if (horizontal) {
            // The s tracks above the pointer share p - aY - (s-1)g equally. For example, with 4
            // tracks, s 2 and p 190: h = (190 - 32 - 20) / 2 = 69, so the tracks start at Y 32 and
            // Y 121.
            p = LoweredTo(RaisedTo(p, aY + (s - 1) * g + 2 * s),
                          (aY + aH) - (n - s) * g - 2 * (n - s + 1));
            const double h = double(p - aY - (s - 1) * g) / s;
            for (std::int32_t i = 0; i <= s - 1; ++i) {
                RectI& r = Tracks[std::size_t(i)].PlotRect;
                r.Y = RoundToLong((gd + h) * i + aY);
                r.Height = RoundToLong(h);
            }
            q = LoweredTo(RaisedTo(q, aY + s * g + 2 * (s + 1)),
                          (aY + aH) - (n - 1 - s) * g - 2 * (n - s));
            const double h2 = double((aY + aH) - q - (n - 1 - s) * g) / (n - s);
            // The lower tracks are placed back from the area's bottom edge, so the last track ends
            // exactly at aY + aH and any rounding lands in the gap at the pointer. Continuing the
            // example, h2 is 63 and the tracks start at Y 210 and Y 293.
            for (std::int32_t i = n - 1; i >= s; --i) {
                RectI& r = Tracks[std::size_t(i)].PlotRect;
                r.Height = RoundToLong(h2);
                r.Y = RoundToLong(double(aY + aH) - (gd + h2) * (n - 1 - i) - r.Height);
            }
            // Fractions are rebuilt from the rounded pixels, so Stop of track 0 becomes 69/324
            // rather than an ideal value.
            for (std::int32_t i = 0; i < n; ++i) {
                TrackRecord& tr = Tracks[std::size_t(i)];
                tr.Start = CheckedDiv(double(tr.PlotRect.Y - aY), double(aH));
                tr.Stop = CheckedDiv(double(std::int64_t(tr.PlotRect.Y) + tr.PlotRect.Height - aY),
                                     double(aH));
            }
        } else {
            // The clamp order is mirrored here: RaisedTo is applied last, so the lower bound wins
            // if the bounds conflict.
            p = RaisedTo(LoweredTo(p, (aX + aW) - (s - 1) * g - 2 * s),
                         aX + (n - s) * g + 2 * (n - s + 1));
            const double w = double((aX + aW) - p - (s - 1) * g) / s;
            for (std::int32_t i = 0; i <= s - 1; ++i) {
                RectI& r = Tracks[std::size_t(i)].PlotRect;
                r.Width = RoundToLong(w);
                r.X = RoundToLong(double(aX + aW) - (gd + w) * i - w);
            }
            q = RaisedTo(LoweredTo(q, (aX + aW) - s * g - 2 * (s + 1)),
                         aX + (n - 1 - s) * g + 2 * (n - s));
            const double w2 = double(q - aX - (n - 1 - s) * g) / (n - s);
            for (std::int32_t i = n - 1; i >= s; --i) {
                RectI& r = Tracks[std::size_t(i)].PlotRect;
                r.Width = RoundToLong(w2);
                r.X = RoundToLong((gd + w2) * (n - 1 - i) + aX);
            }
            for (std::int32_t i = 0; i < n; ++i) {
                TrackRecord& tr = Tracks[std::size_t(i)];
                const double right = double(aX + aW);
                tr.Start = CheckedDiv(right - tr.PlotRect.X - tr.PlotRect.Width, double(aW));
                tr.Stop = CheckedDiv(right - tr.PlotRect.X, double(aW));
            }
        }
    }

    // A drag's frames are 4 pixels smaller than the plot rectangles.
    for (std::int32_t i = first; i <= last; ++i) {
        TrackRecord& tr = Tracks[std::size_t(i)];
        const RectI& r = tr.PlotRect;
        // With TrackBorder 1, each frame is inset by 2 pixels on every side. Otherwise the frame
        // equals the plot rectangle. Only tracks first..last are updated.
        tr.FrameRect = TrackBorder == 1 ? RectI{r.X + 2, r.Y + 2, r.Width - 4, r.Height - 4} : r;
    }
    // The scales are laid out again at once, so a scale's label strip matches its track's new
    // height before the redraw.
    UpdateScaleLayout();
    RedrawAll();
}

} // namespace vgk::trend
