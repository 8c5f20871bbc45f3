// The x slider and the scale sliders: their hit tests, the start of a body or pan drag, every
// drag step and the drawing of the handles. The steps write the stored range values directly
// (the displayed span of the x axis, XSpan, keeps its value through a handle drag).
#include "trend/interaction.h"

#include "platform/runtime/convert.h"
#include "shared/gdip.h"

#include <array>
#include <cstdlib>

namespace vgk::trend {

namespace {

// Any value other than VariantFalse counts as true, so a flag stored with some other true value
// still reads as set.
bool IsTrue(std::int16_t b) {
    return b != VariantFalse;
}

// The x slider scale: XMin .. XMax across the last track along the x axis.
const RectI& SliderPlot(const Trend& t) {
    // Item TrackNum - 1 is the last track; its plot rectangle stands for the whole x axis when a
    // slider position becomes a value.
    return ItemAt(t.TrackNum, t.Tracks, t.TrackNum - 1).PlotRect;
}

// The x value of pointer coordinate p on the x slider scale, kept inside XMin .. XMax.
double SliderValue(const Trend& t, double p) {
    // Along the axis, Direction 0 counts from the rectangle's start and any other Direction from
    // its far end. Example: start 100, length 400, XMin 0, XMax 60, p 200 gives 15 in Direction 0
    // and 45 otherwise; a pointer beyond the strip ends at XMin or XMax.
    const bool horizontal = t.Orientation == 0;
    const RectI& P = SliderPlot(t);
    const double start = AlongStart(P, horizontal), len = AlongLength(P, horizontal);
    const double range = t.XMax - t.XMin;
    const double d = t.Direction == 0 ? p - start : (start + len) - p;
    double v = t.XMin + CheckedDiv(d * range, len);
    if (v > t.XMax) v = t.XMax;
    if (v < t.XMin) v = t.XMin;
    return v;
}

// One step of the x body drag or of panning over track rectangle R: the window keeps its span.
void DragXWindow(Trend& t, const RectI& R, float X, float Y) {
    // Only XDisplayMax is taken from the pointer; XDisplayMin follows at the old span, so the
    // window slides without changing its width.
    const bool horizontal = t.Orientation == 0;
    const double p = horizontal ? X : Y;
    const double start = AlongStart(R, horizontal), len = AlongLength(R, horizontal);
    const double span = t.XDisplayMax - t.XDisplayMin;
    const double range = t.XMax - t.XMin;
    // d is how far the XDisplayMax handle's centre, held PanOffset from the pointer as
    // BeginPanDrag measured it, lies from the end where XMax sits: the far end in Direction 0, the
    // start otherwise. Example: start 100, length 400, XMax 60, PanOffset 10, p 290 gives d 200
    // and hi 30.
    const double d = t.Direction == 0 ? (start + len) - p - t.PanOffset : p - t.PanOffset - start;
    double hi = t.XMax - CheckedDiv(d * range, len);
    // The lower bound is applied before the XMax cap, so XDisplayMax never ends above XMax.
    if (t.XMin + span > hi) hi = t.XMin + span;
    if (hi > t.XMax) hi = t.XMax;
    t.XDisplayMax = hi;
    t.XDisplayMin = hi - span;
    t.vgkRedrawDynamic();
}

// A scale strip along its scale: y in Orientation 0 (upright scales), x in Orientation 1.
double ScaleAlong(const Trend& t, double X, double Y) {
    // Called with X and Y swapped, it gives the coordinate across the strip instead.
    return t.Orientation == 0 ? Y : X;
}
double HandleCentre(const Trend& t, const RectI& h) {
    return t.Orientation == 0 ? h.Y + h.Height / 2.0 : h.X + h.Width / 2.0;
}
double HandleSize(const Trend& t, const RectI& h) {
    return t.Orientation == 0 ? h.Height : h.Width;
}
// True when the scale's Max end lies at the strip's larger coordinate.
bool MaxAtLargerEnd(const Trend& t, const ScaleRecord& sc) {
    const bool invert = IsTrue(sc.Invert);
    // In Orientation 0 Max lies at the larger coordinate only when inverted; in Orientation 1 only
    // when not.
    return t.Orientation == 0 ? invert : !invert;
}

} // namespace

// ---- hit tests ----------------------------------------------------------------------------------

std::int32_t Trend::XSliderBodyAtPoint(float X, float Y) const {
    // A hit lies strictly between the two handle centres along the axis and strictly within the
    // start handle's extent across it. The result is 1 or -1.
    const RectI& S = XSliderStartHandle;
    const bool horizontal = Orientation == 0;
    const double p = horizontal ? X : Y, across = horizontal ? Y : X;
    const double a = horizontal ? S.Y : S.X, b = a + (horizontal ? S.Height : S.Width);
    const bool hit = AlongCentre(S, horizontal) < p && p < AlongCentre(XSliderEndHandle, horizontal) &&
                     a < across && across < b;
    return hit ? 1 : -1;
}

std::int32_t Trend::ScaleSliderBodyAtPoint(float X, float Y) {
    // Cleared first, so a miss leaves DragScale at -1 for the drag steps.
    DragScale = -1;
    const std::int32_t n = ItemCount(ScaleNum, Scales);
    const double along = ScaleAlong(*this, X, Y), across = ScaleAlong(*this, Y, X);
    for (std::int32_t i = 0; i < n; ++i) {
        const ScaleRecord& sc = Scales[std::size_t(i)];
        if (!IsTrue(sc.SliderVisible)) continue;
        const double c1 = HandleCentre(*this, sc.DisplayMaxHandle);
        const double c2 = HandleCentre(*this, sc.DisplayMinHandle);
        const RectI& h = sc.DisplayMaxHandle;
        const double a = Orientation == 0 ? h.X : h.Y;
        const double b = a + (Orientation == 0 ? h.Width : h.Height);
        // The handles' order along the strip depends on Invert, so the test takes the lower and
        // higher centre. The bounds are inclusive, and the first visible scale that matches wins.
        if (along >= std::min(c1, c2) && along <= std::max(c1, c2) && across >= a && across <= b) {
            DragScale = i;
            break;
        }
    }
    return DragScale;
}

std::int32_t Trend::ScaleSliderHandleAtPoint(float X, float Y) {
    // Both are -1 after a miss. On a hit DragHandleIsMin is 0 for the DisplayMax handle and 1 for
    // the DisplayMin handle.
    DragHandleScale = -1;
    DragHandleIsMin = -1;
    const std::int32_t n = ItemCount(ScaleNum, Scales);
    for (std::int32_t i = 0; i < n; ++i) {
        const ScaleRecord& sc = Scales[std::size_t(i)];
        if (!IsTrue(sc.SliderVisible)) continue;
        // The DisplayMax handle is tested first, so it wins where the two handles overlap.
        if (InRect(sc.DisplayMaxHandle, X, Y))
            DragHandleIsMin = 0;
        else if (InRect(sc.DisplayMinHandle, X, Y))
            DragHandleIsMin = 1;
        else
            continue;
        DragHandleScale = i;
        return 1;
    }
    return 0;
}

void Trend::BeginPanDrag(std::int32_t s, std::int32_t X, std::int32_t Y, std::int32_t part) {
    const ScaleRecord& sc = ItemAt(ScaleNum, Scales, s);
    const bool horizontal = Orientation == 0;
    // Part 0 is the x slider and needs only PanOffset; other parts set ScalePanOffset for the
    // scale s.
    if (part == 0) {
        // Always from the handle that marks XDisplayMax.
        const std::int32_t p = horizontal ? X : Y;
        if (Direction == 0)
            PanOffset = RoundToLong(AlongCentre(XSliderEndHandle, horizontal)) - p;
        else
            PanOffset = p - RoundToLong(AlongCentre(XSliderStartHandle, horizontal));
        return;
    }
    const RectI& h = sc.DisplayMaxHandle;
    const bool invert = IsTrue(sc.Invert);
    if (horizontal) {
        const std::int32_t c = RoundToLong(h.Y + h.Height / 2.0);
        // The sign is chosen so that DragScaleSliderBody, subtracting it, recovers where the
        // DisplayMax handle's centre should move with the pointer, whichever way the scale runs.
        ScalePanOffset = invert ? c - Y : Y - c;
    } else {
        const std::int32_t c = RoundToLong(h.X + h.Width / 2.0);
        ScalePanOffset = invert ? X - c : c - X;
    }
}

// ---- drag steps ---------------------------------------------------------------------------------

void Trend::DragXSliderStart(float X, float Y) {
    const bool horizontal = Orientation == 0;
    const double p = horizontal ? X : Y;
    const RectI& E = XSliderEndHandle;
    // Passing the end handle's centre hands the drag to the end handle, and this step writes
    // nothing.
    if (p > AlongCentre(E, horizontal)) {
        DragKind = XSliderEnd;
        return;
    }
    // Never closer than one handle to the other handle's centre.
    if (p > AlongStart(E, horizontal) - AlongLength(E, horizontal) / 2) return;
    const double v = SliderValue(*this, p);
    (Direction == 0 ? XDisplayMin : XDisplayMax) = v;
    vgkRedrawDynamic();
}

void Trend::DragXSliderEnd(float X, float Y) {
    const bool horizontal = Orientation == 0;
    const double p = horizontal ? X : Y;
    const RectI& S = XSliderStartHandle;
    // This mirrors DragXSliderStart: crossing the start handle's centre turns the drag into a
    // start-handle drag.
    if (p < AlongCentre(S, horizontal)) {
        DragKind = XSliderStart;
        return;
    }
    // The end handle stops half its own length past the start handle's far edge.
    if (p < AlongStart(S, horizontal) + AlongLength(S, horizontal) +
                AlongLength(XSliderEndHandle, horizontal) / 2)
        return;
    const double v = SliderValue(*this, p);
    (Direction == 0 ? XDisplayMax : XDisplayMin) = v;
    vgkRedrawDynamic();
}

void Trend::DragXSliderBody(float X, float Y) {
    // The body drag measures along the last track's plot, as SliderValue does.
    DragXWindow(*this, SliderPlot(*this), X, Y);
}

void Trend::DragPan(float X, float Y) {
    // Panning measures along the plot of the track that was clicked, so the same pointer travel
    // moves the window by a track-dependent amount.
    DragXWindow(*this, ItemAt(TrackNum, Tracks, ClickTrackID).PlotRect, X, Y);
}

void Trend::DragScaleSliderBody(float X, float Y) {
    ScaleRecord& sc = ItemAt(ScaleNum, Scales, DragScale);
    const RectI& R = sc.LabelRect;
    const double span = sc.DisplayMax - sc.DisplayMin, range = sc.Max - sc.Min;
    const bool invert = IsTrue(sc.Invert);
    double c = 0;
    if (Orientation == 0) {
        // Example: Orientation 0, no invert, R.Y 50, height 200, Min 0, Max 100, span 20, offset
        // 0, Y 100: d 50, c 25, so DisplayMax 75 and DisplayMin 55.
        const double d = invert ? (double(R.Y) + R.Height) - Y - ScalePanOffset
                                : Y - R.Y - ScalePanOffset;
        c = CheckedDiv(d * range, R.Height);
    } else {
        const double d = invert ? X - R.X - ScalePanOffset
                                : (double(R.X) + R.Width) - X - ScalePanOffset;
        c = CheckedDiv(d * range, R.Width);
    }
    double hi = sc.Max - c;
    // The same clamps as DragXWindow keep the span and hold DisplayMax at or below Max.
    if (sc.Min + span > hi) hi = sc.Min + span;
    if (hi > sc.Max) hi = sc.Max;
    sc.DisplayMax = hi;
    sc.DisplayMin = hi - span;
    RedrawAll();
}

void Trend::DragScaleSliderHandle(float X, float Y) {
    ScaleRecord& sc = ItemAt(ScaleNum, Scales, DragHandleScale);
    if (DragHandleIsMin != 0 && DragHandleIsMin != 1) return;
    const RectI& R = sc.LabelRect;
    const bool horizontal = Orientation == 0;
    const double start = horizontal ? R.Y : R.X;
    const double len = horizontal ? R.Height : R.Width;
    const double p = ScaleAlong(*this, X, Y);
    // The pointer is clamped to the strip's ends and rounded to a whole pixel inside it.
    const double c = p < start ? start : p > start + len ? start + len : RoundToLong(p);

    const bool isMin = DragHandleIsMin == 1;
    const RectI& O = isMin ? sc.DisplayMaxHandle : sc.DisplayMinHandle;
    const double centreO = HandleCentre(*this, O);
    const bool maxLarger = MaxAtLargerEnd(*this, sc);
    // +1 when the dragged handle's own end of the scale lies at the larger coordinate.
    const double own = (maxLarger != isMin) ? 1 : -1;
    // A pointer on the wrong side of the other handle's centre swaps which handle is dragged, and
    // nothing is written this step.
    if ((c - centreO) * own < 0) {
        DragHandleIsMin = 1 - DragHandleIsMin;
        return;
    }
    // Within one handle size of the other handle's centre, the value stays as it was.
    if (std::fabs(c - centreO) < HandleSize(*this, O)) return;

    // fromMin is the distance from Min's end of the strip. Example: Orientation 1, no invert,
    // start 0, length 200, Min 0, Max 100, c 150 gives 75.
    const double fromMin = maxLarger ? c - start : (start + len) - c;
    const double v = sc.Min + CheckedDiv((sc.Max - sc.Min) * fromMin, len);
    // A Min handle writes DisplayMin only while v stays below DisplayMax; otherwise it writes
    // DisplayMax. The Max handle works the other way round.
    double& target = isMin ? (v < sc.DisplayMax ? sc.DisplayMin : sc.DisplayMax)
                           : (v > sc.DisplayMin ? sc.DisplayMax : sc.DisplayMin);
    // An unchanged value skips RedrawAll.
    if (target == v) return;
    target = v;
    RedrawAll();
}

// ---- drawing ------------------------------------------------------------------------------------

void Trend::DrawXSlider(Graphics& g) {
    // The handles are drawn from XSliderStartHandle and XSliderEndHandle as they stand after
    // UpdateXSliderThumb has run.
    UpdateXSliderThumb();
    const std::int32_t shape = Orientation == 0 ? PointUp : PointRight;
    DrawSliderHandle(g, shape, XSliderStartHandle);
    DrawSliderHandle(g, shape, XSliderEndHandle);
}

void Trend::DrawScaleSliders(Graphics& g) {
    const std::int32_t n = ItemCount(ScaleNum, Scales);
    for (std::int32_t s = 0; s < n; ++s)
        DrawScaleSlider(g, s);
}

void Trend::DrawScaleSlider(Graphics& g, std::int32_t s) {
    ScaleRecord& sc = ItemAt(ScaleNum, Scales, s);
    if (!IsTrue(sc.SliderVisible)) return;
    const RectI& R = sc.LabelRect;
    const double range = sc.Max - sc.Min;
    const bool invert = IsTrue(sc.Invert);
    // This maps a scale value to a pixel on the strip by the same proportions the drag steps
    // invert. Example: R.Y 50, height 200, range 0 to 100, no invert, Orientation 0: 75 maps to
    // 100.
    auto position = [&](double v) {
        if (Orientation == 0)
            return invert ? (double(R.Y) + R.Height) - CheckedDiv((sc.Max - v) * R.Height, range)
                          : R.Y + CheckedDiv(R.Height * (sc.Max - v), range);
        return invert ? (double(R.X) + R.Width) - CheckedDiv((v - sc.Min) * R.Width, range)
                      : R.X + CheckedDiv(R.Width * (v - sc.Min), range);
    };
    const double maxPos = position(sc.DisplayMax), minPos = position(sc.DisplayMin);
    std::int32_t shape = 0;
    if (Orientation == 0) {
        // The handle rectangles are stored back into the record here, so the hit tests and drags
        // work from where the last drawing put them. Subtracting 3.5 centres the 7-pixel side on
        // the value.
        sc.DisplayMaxHandle = RectI{R.X, RoundToLong(maxPos - 3.5), 10, 7};
        sc.DisplayMinHandle = RectI{R.X, RoundToLong(minPos - 3.5), 10, 7};
        // TicMode decides which way the handles point.
        shape = sc.TicMode != 0 ? PointLeft : PointRight;
    } else {
        sc.DisplayMaxHandle = RectI{RoundToLong(maxPos - 3.5), R.Y, 7, 10};
        sc.DisplayMinHandle = RectI{RoundToLong(minPos - 3.5), R.Y, 7, 10};
        shape = sc.TicMode != 0 ? PointDown : PointUp;
    }
    DrawSliderHandle(g, shape, sc.DisplayMaxHandle);
    DrawSliderHandle(g, shape, sc.DisplayMinHandle);
}

void Trend::DrawSliderHandle(Graphics& g, std::int32_t shape, const RectI& r) {
    struct Line {
        int x1, y1, x2, y2;
    };
    // A handle this far off the surface cannot be seen, and its corners would leave the range
    // of pixel coordinates.
    constexpr int Far = 1 << 28;
    // The test is made before any corner is computed, so X + W and the like stay within int.
    if (std::abs(r.X) > Far || std::abs(r.Y) > Far || std::abs(r.Width) > Far ||
        std::abs(r.Height) > Far)
        return;
    const int X = r.X, Y = r.Y, W = r.Width, H = r.Height;
    std::array<PointI, 5> corners{};
    std::vector<Line> dark, white;
    // Each shape is a five-corner polygon with its tip in the named direction, plus two sets of
    // edge lines. An unknown shape draws nothing.
    switch (shape) {
    case PointUp:
        corners = {{{X, Y + H - 1}, {X, Y + 3}, {X + 3, Y}, {X + W, Y + 3}, {X + W, Y + H - 1}}};
        dark = {{X + 3, Y, X + W, Y + 3}, {X + W, Y + 3, X + W, Y + H - 1}, {X, Y + H, X + W, Y + H}};
        white = {{X, Y + H - 1, X, Y + 3}, {X, Y + 3, X + 3, Y}};
        break;
    case PointDown:
        corners = {{{X, Y}, {X + W, Y}, {X + W, Y + 6}, {X + 3, Y + H}, {X, Y + 6}}};
        dark = {{X + W, Y + 1, X + W, Y + 6}, {X + W, Y + 6, X + 3, Y + H}};
        white = {{X + 3, Y + H, X, Y + 6}, {X, Y + 6, X, Y}, {X, Y, X + W, Y}};
        break;
    case PointLeft:
        corners = {{{X, Y + 3}, {X + 3, Y}, {X + W, Y}, {X + W, Y + H}, {X + 3, Y + H}}};
        dark = {{X, Y + 3, X + 3, Y + H}, {X + 3, Y + H, X + W - 1, Y + H}, {X + W, Y + H, X + W, Y + 1}};
        white = {{X, Y + 3, X + 3, Y}, {X + 3, Y, X + W, Y}};
        break;
    case PointRight:
        corners = {{{X, Y}, {X + 6, Y}, {X + W, Y + 3}, {X + 6, Y + H}, {X, Y + H}}};
        dark = {{X + W, Y + 3, X + 6, Y + H}, {X + 6, Y + H, X + 1, Y + H}};
        white = {{X, Y, X + 6, Y}, {X + 6, Y, X + W, Y + 3}, {X, Y, X, Y + H}};
        break;
    default:
        return;
    }
    // Drawn on every pass, mostly over the same pixels: kept as pixels.
    const std::uint64_t key[] = {0x48414e44u, std::uint64_t(shape), std::uint64_t(std::uint32_t(X)),
                                 std::uint64_t(std::uint32_t(Y)), std::uint64_t(std::uint32_t(W)),
                                 std::uint64_t(std::uint32_t(H))};
    const Graphics::Keep keep(g, key);
    if (keep.putBack()) return;
    // The edge lines are drawn after the fill so they lie over the polygon's border.
    g.fillPolygonI(PoolSolidBrush(ArgbColor(0xFFC0C0C0u)), corners);
    Pen* darkPen = PoolPen(ArgbColor(0xFF696969u), 1);
    for (const Line& l : dark)
        g.drawLineI(darkPen, l.x1, l.y1, l.x2, l.y2);
    Pen* whitePen = PoolPen(ArgbColor(0xFFFFFFFFu), 1);
    for (const Line& l : white)
        g.drawLineI(whitePen, l.x1, l.y1, l.x2, l.y2);
}

} // namespace vgk::trend
