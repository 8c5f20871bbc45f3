// The data cursor: the map between x values and pixels of a track, the drag steps that set
// CursorX and CursorY from the pointer, the drawing of the two lines, the value box and the
// cursor window, and the cursor-only redraw over the cached picture.
#include "trend/interaction.h"
#include "trend/props_log.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "shared/captions.h"
#include "shared/dial/dial_kit.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <cmath>
#include <utility>

namespace vgk::trend {

namespace {

bool IsTrue(std::int16_t b) {
    return b != VariantFalse;
}

// Style 0 and any code outside 1..4 give a solid line.
DashStyle CursorDash(std::int32_t style) {
    switch (style) {
    case 1:
        return DashStyle::Dot;
    case 2:
        return DashStyle::DashDotDot;
    case 3:
        return DashStyle::DashDot;
    case 4:
        return DashStyle::Dash;
    default:
        return DashStyle::Solid;
    }
}

// Pooled objects go at the end of the cursor-only redraw, whatever happened in it.
struct PassEnd {
    ~PassEnd() { ReleasePooledObjects(); }
};

// One box of the cursor (the value box or the window): shadow, gradient face, border, text.
void DrawCursorBox(Trend& t, Graphics& g, Path* path, const StdFont& font, const RectI& box,
                   const QString& text) {
    // Drawn in layers: shadow, then gradient face, then border, then text. The shadow is the box
    // shifted right and down by the shadow width, filled with translucent black.
    if (t.CursorWindowShadowWidth > 0) {
        // The width comes from a bag unchecked: a shifted corner beyond the 32-bit range is
        // Overflow, never a wrapped position.
        const std::int32_t s = t.CursorWindowShadowWidth;
        g.fillRectangleI(
            PoolSolidBrush(ArgbColor(0x60000000u)),
            RectI{dial::CheckedSum(box.X, s), dial::CheckedSum(box.Y, s), box.Width, box.Height});
    }
    if (path) path->addRectangleI(box);
    FillPathGradient(g, path, box, t.CursorWindowBackFillStartColor,
                     t.CursorWindowBackFillEndColor, t.CursorWindowBackGradientMode);
    // With no pooled path there is no outline, although the face and text are still drawn.
    if (t.CursorWindowBorderWidth > 0 && path)
        g.drawPath(PoolPen(t.CursorWindowBorderColor, t.CursorWindowBorderWidth), path);
    DrawTextBlock(g, text, font,
                  RectF{float(box.X), float(box.Y), float(box.Width + 1), float(box.Height + 1)},
                  t.CursorWindowTextColor, std::int32_t(TextAlignMode::MiddleCenter),
                  std::int32_t(CaptionTextStyle::Flat), 0, ArgbColor(0x60000000u));
}

} // namespace

// ---- the x map ----------------------------------------------------------------------------------

double Trend::CursorPixelOfX(const RectI& P, double x) const {
    // Scroll mode maps XDisplayMin..XDisplayMax linearly onto the track; Direction 0 puts
    // XDisplayMax at the far end e. For example, with a=10, L=100, range 0..50 and x=40, Direction
    // 0 gives 110 - 100*10/50 = 90, while the other direction gives 10 + 10*100/50 = 30.
    const bool horizontal = Orientation == 0;
    const double a = AlongStart(P, horizontal), L = AlongLength(P, horizontal), e = a + L;
    const double S = XDisplayMax - XDisplayMin;
    if (DisplayMode == 0) {
        if (Direction == 0) return e - CheckedDiv(L * (XDisplayMax - x), S);
        return a + CheckedDiv((XDisplayMax - x) * L, S);
    }
    // Sweep mode splits the track at the sweep line m. Values from SweepStartX up to SweepNewestX
    // lie on one side of m; older values, down to SweepNewestX minus the span, lie on the other
    // side and reach m there.
    const double T = SweepStartX, E = SweepNewestX, m = SweepLinePos;
    if (Direction == 0) {
        if (x >= T) return a + CheckedDiv((m - a) * (x - T), E - T);
        return e - CheckedDiv((T - x) * (e - m), T - E + S);
    }
    if (x >= T) return e - CheckedDiv((x - T) * (e - m), E - T);
    return a + CheckedDiv((T - x) * (m - a), T - E + S);
}

double Trend::CursorXOfPixel(const RectI& P, double p) const {
    const bool horizontal = Orientation == 0;
    const double a = AlongStart(P, horizontal), L = AlongLength(P, horizontal), e = a + L;
    const double S = XDisplayMax - XDisplayMin;
    if (DisplayMode == 0) {
        if (Direction == 0) return XDisplayMax - CheckedDiv(S * (e - p), L);
        return XDisplayMax - CheckedDiv((p - a) * S, L);
    }
    const double T = SweepStartX, E = SweepNewestX, m = SweepLinePos;
    if (Direction == 0) {
        if (p <= m) return T + CheckedDiv((p - a) * (E - T), m - a);
        return T - CheckedDiv((T - E + S) * (e - p), e - m);
    }
    if (p >= m) return T + CheckedDiv((e - p) * (E - T), e - m);
    return T - CheckedDiv((T - E + S) * (p - a), m - a);
}

// ---- dragging -----------------------------------------------------------------------------------

void Trend::DragCursor(float X, float Y) {
    // CursorMode 0 turns dragging off.
    if (CursorMode == 0) return;
    CursorPointX = RoundToLong(X);
    CursorPointY = RoundToLong(Y);
    // Along the x axis the pointer stays one pixel inside track 0's frame.
    const RectI& F0 = ItemAt(TrackNum, Tracks, 0).FrameRect;
    if (Orientation == 0) {
        if (X <= double(F0.X) + 1) CursorPointX = F0.X + 1;
        if (X >= double(F0.X) + F0.Width - 1) CursorPointX = F0.X + F0.Width - 1;
    } else {
        if (Y <= double(F0.Y) + 1) CursorPointY = F0.Y + 1;
        if (Y >= double(F0.Y) + F0.Height - 1) CursorPointY = F0.Y + F0.Height - 1;
    }
    // Track lookup uses the raw pointer, not the clamped one. A miss keeps the previous
    // CursorTrackID.
    const std::int32_t t = TrackAtPoint(X, Y);
    if (t >= 0) CursorTrackID = t;
    // The cursor values are set before the change event is raised, so handlers see the new
    // CursorX; the redraw comes last.
    SetCursorFromPoint(float(CursorPointX), float(CursorPointY));
    RaiseCursorChange(CursorX);
    RedrawCursorOnly();
}

void Trend::SetCursorFromPoint(float X, float Y) {
    const TrackRecord& t0 = ItemAt(TrackNum, Tracks, 0);
    const bool horizontal = Orientation == 0;
    const double p = horizontal ? X : Y;
    const double f0 = AlongStart(t0.FrameRect, horizontal);
    const double f1 = f0 + AlongLength(t0.FrameRect, horizontal);
    // At the drag's limits the value is exactly that of the edge.
    double x = 0;
    // The exact pixel test works because DragCursor clamps the pointer to precisely f0+1 and f1-1.
    // In sweep mode both edges give SweepStartX.
    if (p == f0 + 1)
        x = DisplayMode != 0 ? SweepStartX : Direction == 0 ? XDisplayMin : XDisplayMax;
    else if (p == f1 - 1)
        x = DisplayMode != 0 ? SweepStartX : Direction == 0 ? XDisplayMax : XDisplayMin;
    else
        x = CursorXOfPixel(t0.PlotRect, p);

    const ScaleRecord& sc = ItemAt(ScaleNum, Scales, ScaleID);
    const RectI& R = sc.LabelRect;
    const double dmax = sc.DisplayMax, d = sc.DisplayMax - sc.DisplayMin;
    const bool invert = IsTrue(sc.Invert);
    // The y value comes from the selected scale's label rectangle, not the plot. For example, with
    // R.Y=0, height 200, DisplayMax 100 and span 100, Y=50 gives 75, or 25 when inverted.
    if (horizontal)
        CursorY = invert ? dmax - CheckedDiv(d * ((double(R.Y) + R.Height) - Y), R.Height)
                         : dmax - CheckedDiv((Y - R.Y) * d, R.Height);
    else
        CursorY = invert ? dmax - CheckedDiv((X - R.X) * d, R.Width)
                         : dmax - CheckedDiv(d * ((double(R.X) + R.Width) - X), R.Width);

    // Mode 1 leaves the cursor free. Any other mode snaps it to the nearest stored sample of
    // variable 0.
    if (CursorMode == 1) {
        CursorX = x;
        return;
    }
    const double sample = std::as_const(XSamples).at(FindBufIndexByX(x, 0), 0);
    CursorX = XDataType != 0 ? LogStored(sample) : sample;
}

// ---- drawing ------------------------------------------------------------------------------------

void Trend::DrawCursor(Graphics& g) {
    // dragging is 1 only during a data-cursor drag; it makes mode 1 draw at the pointer.
    DrawCursorAndWindow(g, DragKind == DataCursor ? 1 : 0);
}

void Trend::DrawCursorAndWindow(Graphics& g, std::int32_t dragging) {
    Path* path = PoolPath();
    // A negative clicked track falls back to track 0.
    const RectI R = ItemAt(TrackNum, Tracks, ClickTrackID < 0 ? 0 : ClickTrackID).PlotRect;
    const bool horizontal = Orientation == 0;
    std::int32_t line = 0;
    if (CursorMode == 1 && dragging == 1) {
        line = horizontal ? CursorPointX : CursorPointY; // exactly under the pointer
    } else {
        // A cursor outside the displayed x range draws nothing at all, neither the value box nor
        // the window.
        if (CursorX < XDisplayMin || CursorX > XDisplayMax) return;
        line = RoundToLong(CursorPixelOfX(R, CursorX));
    }
    Pen* pen = PoolPen(CursorColorARGB, CursorWidth);
    if (pen) pen->setDashStyle(CursorDash(CursorStyle));
    // The along-axis line is shifted by half the pen width, rounded.
    const std::int32_t k = RoundToLong(CursorWidth / 2.0);

    // An index past the font list (one a foreign bag brought) is reset before any text.
    if (CursorWindowTextFontID < 0 || CursorWindowTextFontID > FontNum - 1)
        CursorWindowTextFontID = 0;
    const std::shared_ptr<StdFont> font = FontEntry(Fonts, CursorWindowTextFontID);
    const TextSize window = MeasureText(g, CursorWindowText, *font);
    const std::int32_t ww = window.Width + 2, wh = window.Height + 2;

    const std::int32_t tracks = ItemCount(TrackNum, Tracks);
    const float sw = ScaleWidth();
    std::int32_t o = 0, left = 0, top = 0;
    QString value;
    if (horizontal) {
        // The cross line is clamped into the plot, with the bottom edge computed in 64 bits.
        o = std::clamp<std::int64_t>(CursorPointY, R.Y, std::int64_t(R.Y) + R.Height);
        for (std::int32_t t = 0; t < tracks; ++t) {
            const RectI& F = Tracks[std::size_t(t)].FrameRect;
            // Each track is clipped to its own frame, so the lines cross every track but never
            // leave one.
            g.setClipRectI(F);
            g.drawLineI(pen, line + k, F.Y, line + k, F.Y + F.Height);
            g.drawLineI(pen, F.X, o, F.X + F.Width, o);
        }
        left = line + 12;
        if (sw < double(left) + ww) left = line - ww - 12;
        top = o - wh - 12;
        // The value shown comes from the clamped pointer position, not from CursorX.
        value = CursorValueText(ScaleID, CursorPointX, o);
    } else {
        o = std::clamp<std::int64_t>(CursorPointX, R.X, std::int64_t(R.X) + R.Width);
        for (std::int32_t t = 0; t < tracks; ++t) {
            const RectI& F = Tracks[std::size_t(t)].FrameRect;
            g.setClipRectI(F);
            g.drawLineI(pen, F.X, line + k, F.X + F.Width, line + k);
            g.drawLineI(pen, o, F.Y, o, F.Y + F.Height);
        }
        left = o + 12;
        if (sw < double(left) + ww) left = o - ww - 12;
        top = line - wh - 12;
        value = CursorValueText(ScaleID, o, CursorPointY);
    }
    g.resetClip();

    // The value box beside the clicked track, on the side of the selected scale.
    const TextSize vs = MeasureText(g, value, *font);
    const std::int32_t bw = vs.Width + 2, bh = vs.Height + 2;
    // TicMode 0 puts the box left of the plot (horizontal) or below it (vertical).
    const bool nearSide = ItemAt(ScaleNum, Scales, ScaleID).TicMode == 0;
    RectI box{0, 0, bw, bh};
    if (horizontal) {
        box.X = nearSide ? R.X - bw - 2 : R.X + R.Width + 2;
        box.Y = o - RoundToLong(bh / 2.0);
    } else {
        box.X = o - RoundToLong(bw / 2.0);
        box.Y = nearSide ? R.Y + R.Height + 2 : R.Y - bh - 2;
    }
    DrawCursorBox(*this, g, path, *font, box, value);
    // The path is emptied so the window's outline does not include the value box rectangle.
    if (path) path->reset();
    // The window is measured earlier even when empty, but it is drawn only when it has text.
    if (!CursorWindowText.isEmpty())
        DrawCursorBox(*this, g, path, *font, RectI{left, top, ww, wh}, CursorWindowText);
}

QString Trend::CursorValueText(std::int32_t s, std::int32_t X, std::int32_t Y) {
    const ScaleRecord& sc = ItemAt(ScaleNum, Scales, s);
    const RectI& R = sc.LabelRect;
    const double range = sc.DisplayMax - sc.DisplayMin;
    const bool invert = IsTrue(sc.Invert);
    double d = 0;
    if (Orientation == 0)
        d = invert ? CheckedDiv(range * ((double(R.Y) + R.Height) - Y), R.Height)
                   : CheckedDiv(range * (double(Y) - R.Y), R.Height);
    else
        d = invert ? CheckedDiv(range * (double(X) - R.X), R.Width)
                   : CheckedDiv(range * ((double(R.X) + R.Width) - X), R.Width);
    double v = sc.DisplayMax - d;
    // A log scale's axis value is turned back into user units.
    if (sc.DataType != 0) v = std::pow(10.0, v);
    // One decimal more than the scale's labels.
    const QString pattern =
        sc.LabelFormat + (sc.LabelFormat.contains(QLatin1Char('.')) ? QStringLiteral("0")
                                                                    : QStringLiteral(".0"));
    return Format(v, pattern);
}

// ---- the cursor cache ---------------------------------------------------------------------------

void Trend::SaveCursorBackground() {
    if (!CursorCacheDC) return;
    // Copies the whole surface into the cache. It must run after a full draw and before the cursor
    // is painted, so RedrawCursorOnly restores a cursor-free picture.
    BitBlt(*CursorCacheDC, 0, 0, SurfaceWidth(), SurfaceHeight(), Image(), 0, 0);
}

void Trend::RedrawCursorOnly() {
    if (!CursorCacheDC) return;
    // While the drawing engine is down nothing is drawn and the caller sees no failure.
    if (!GuardedStep([] { RequireEngine(); })) return;
    // Declared after the engine check, so pooled objects are released only once drawing has begun,
    // after Refresh.
    PassEnd end;
    Graphics g(Image());
    GuardedStep([&] { SetRenderQuality(g, true); });
    // Restoring the cached picture first erases the previous cursor; the glass effect is then
    // painted over the new cursor.
    BitBlt(Image(), 0, 0, SurfaceWidth(), SurfaceHeight(), *CursorCacheDC, 0, 0);
    if (CursorMode > 0) GuardedStep([&] { DrawCursor(g); });
    if (Frame.Effect > 0) GuardedStep([&] { DrawGlassEffect(g); });
    Refresh();
}

} // namespace vgk::trend
