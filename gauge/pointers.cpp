// Pointers: the pointer pass of the dynamic layer with its readouts, the hit test, the slide
// steps with Slide and Change, and the hover cursor.
#include "gauge/gauge.h"
#include "gauge/shapes.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "shared/dial/dial_kit.h"
#include "shared/dial/hand_cursor.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"
#include "shared/step_guard.h"

#include <array>

namespace vgk::gauge {

using dial::Nearest;
using dial::ShadowColor;

// Draws the first n pointers. Each one runs inside its own GuardedStep, and so do its shape and
// its readout. Clamped values, a reset panel index and the new HitRect are written back into the
// records, so they persist after drawing.
void Gauge::DrawPointers(Graphics& g) {
    const float sw = ScaleWidth(), sh = ScaleHeight();
    // A negative PointerNum draws nothing, and a count beyond the list draws only the records that
    // exist. For example, PointerNum 5 with 3 records gives n = 3.
    const std::size_t n = std::min(Pointers.size(), std::size_t(std::max(PointerNum, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        bool endPass = false;
        GuardedStep([&] {
            GaugePointerRecord& p = Pointers[i];
            // Only indexes at or above PanelNum are reset to 0, and the reset is stored in the
            // record.
            if (p.PanelID >= PanelNum) p.PanelID = 0;
            const GaugePanelRecord& P = PanelOf(p.PanelID);
            // Returning from the lambda would only skip this pointer. The flag makes the loop
            // below stop the whole pass, so later pointers are not drawn either.
            if (IsDegenerate(P)) {
                endPass = true;
                return;
            }
            p.Start = ClampToPanel(P, p.Start);
            p.Stop = ClampToPanel(P, p.Stop);
            p.Value = ClampToPanel(P, p.Value);
            double readoutAt = 0, readout = 0;
            if (p.Type == PointerRangeType) {
                const double a = PositionOf(P, p.Start), b = PositionOf(P, p.Stop);
                GuardedStep([&] {
                    // With no shape, zero length or zero extent, nothing is drawn and HitRect
                    // keeps whatever value it had before.
                    if (p.Shape <= 0 || a == b || p.Inner == p.Outer) return;
                    // Vertical panels take inner and outer across the width and positions down the
                    // height; horizontal panels take them the other way round. For example, with
                    // sw = 200 and Inner = 0.47, a vertical band starts at x = 94.
                    const bool vertical = P.Orientation != 0;
                    std::array<PointI, 2> corners;
                    if (vertical)
                        corners = {PointI{Nearest(sw * p.Inner), Nearest(sh * a)},
                                   PointI{Nearest(sw * p.Outer), Nearest(sh * b)}};
                    else
                        corners = {PointI{Nearest(sw * a), Nearest(sh * p.Inner)},
                                   PointI{Nearest(sw * b), Nearest(sh * p.Outer)}};
                    Path* path = BuildBandShapePath(RectFromPoints(corners), P.Orientation,
                                                    P.Direction, p.Shape);
                    p.HitRect = DrawPointerRange(g, path, p.FillStartColor, p.FillEndColor,
                                                 p.GradientMode, p.BorderColor, p.BorderWidth,
                                                 p.PictureImage.get(), p.ShadowWidth);
                });
                // A range pointer's readout sits midway between its ends and shows Stop. For
                // example, a = 0.2 and b = 0.6 put it at 0.4.
                readoutAt = a + (b - a) / 2;
                readout = p.Stop;
            } else {
                readoutAt = PositionOf(P, p.Value);
                readout = p.Value;
                // A value pointer with shape 0 is not drawn, so its HitRect stays unchanged, but
                // its readout below is still shown.
                if (p.Shape > 0)
                    GuardedStep([&] {
                        p.HitRect = DrawPointerMarker(
                            g, P.Orientation, p.Shape, p.Width, p.Inner, p.Outer, readoutAt,
                            p.FillStartColor, p.FillEndColor, p.GradientMode, p.BorderColor,
                            p.BorderWidth, p.PictureImage.get(), p.ShadowWidth);
                    });
            }
            // The readout depends only on DigitalStyle, not on whether a shape was drawn.
            if (p.DigitalStyle > 0)
                GuardedStep([&] {
                    DrawPointerDigital(g, readout, readoutAt, P.Orientation, p.DigitalX, p.DigitalY,
                                       p.DigitalColorARGB, p.DigitalFormat, p.DigitalFontID,
                                       p.DigitalStyle);
                });
        });
        if (endPass) break;
    }
}

RectI Gauge::DrawPointerMarker(Graphics& g, std::int32_t orientation, std::int32_t shape,
                               std::int32_t width, double inner, double outer, double position,
                               ArgbColor fillStart, ArgbColor fillEnd, std::int32_t gradientMode,
                               ArgbColor borderColor, std::int32_t borderWidth,
                               const vgk::Image* picture, std::int32_t shadowWidth) {
    // Zero extent returns an empty rectangle without building a path.
    if (inner == outer) return RectI{};
    Path* path = BuildMarkShapePath(ScaleWidth(), ScaleHeight(), orientation, shape, width,
                                    position, inner, outer);
    return DrawPointerRange(g, path, fillStart, fillEnd, gradientMode, borderColor, borderWidth,
                            picture, shadowWidth);
}

// The shadow is the path filled and bordered in ShadowColor, shifted down and right by
// shadowWidth. It is drawn before the pointer so the pointer covers it. A picture replaces both
// the fill and the border. The returned bounds are those of the unshifted path.
RectI Gauge::DrawPointerRange(Graphics& g, Path* path, ArgbColor fillStart, ArgbColor fillEnd,
                              std::int32_t gradientMode, ArgbColor borderColor,
                              std::int32_t borderWidth, const vgk::Image* picture,
                              std::int32_t shadowWidth) {
    const RectI bounds = path->worldBoundsI();
    if (shadowWidth > 0) {
        g.translateTransform(float(shadowWidth), float(shadowWidth));
        FillPathGradient(g, path, bounds, ShadowColor, ShadowColor, 0);
        if (borderWidth > 0) g.drawPath(PoolPen(ShadowColor, borderWidth), path);
        // This clears every transform on g, not just the shadow offset.
        g.resetTransform();
    }
    if (picture) {
        g.drawImageRectI(picture, bounds);
    } else {
        FillPathGradient(g, path, bounds, fillStart, fillEnd, gradientMode);
        if (borderWidth > 0) g.drawPath(PoolPen(borderColor, borderWidth), path);
    }
    return bounds;
}

// Formats the value, measures it in the chosen font, and centres the text on the fraction point
// (x, y) of the scale. For example, a width of 300, x = 0.5 and text 40 wide give left = 150 − 20
// = 130.
void Gauge::DrawPointerDigital(Graphics& g, double value, double position, std::int32_t orientation,
                               double x, double y, ArgbColor color, const QString& format,
                               std::int32_t fontIndex, std::int32_t style) {
    if (style == 0) return;
    const QString text = Format(value, format);
    const std::shared_ptr<StdFont> font = FontEntry(Fonts, fontIndex);
    const TextSize size = MeasureText(g, text, *font);
    // In the floating style, the coordinate along the panel is replaced by the pointer's own
    // position, so the text moves with the pointer.
    if (style == DigitalFloating) {
        if (orientation == 0)
            x = position;
        else
            y = position;
    }
    const std::int32_t left = Nearest(ScaleWidth() * x - size.Width / 2.0);
    const std::int32_t top = Nearest(ScaleHeight() * y - size.Height / 2.0);
    DrawTextAt(g, text, color, *font, left, top, 0);
}

// ---- the mouse
// ------------------------------------------------------------------------------------

std::int32_t Gauge::HitTestPointer(float X, float Y) {
    // Returns the first pointer in list order whose HitRect contains the point, edges included,
    // among pointers with mouse control on and a shape. The result, including −1 on a miss, is
    // stored in GrabbedPointer, so a hover test also rewrites the grab.
    std::int32_t hit = -1;
    const std::size_t n = std::min(Pointers.size(), std::size_t(std::max(PointerNum, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        const GaugePointerRecord& p = Pointers[i];
        const RectI& r = p.HitRect;
        // The far edges are summed in double so that a large X or Width cannot overflow int.
        if (p.MouseControl == 1 && p.Shape > 0 && X >= r.X && X <= double(r.X) + r.Width &&
            Y >= r.Y && Y <= double(r.Y) + r.Height) {
            hit = std::int32_t(i);
            break;
        }
    }
    GrabbedPointer = hit;
    return hit;
}

// Raises runtime error 9 when the index is out of range of either PointerNum or the list.
GaugePointerRecord& Gauge::GrabbedRecord() {
    // A handler of Slide or Change may have written any index.
    if (GrabbedPointer < 0 || GrabbedPointer >= PointerNum ||
        std::size_t(GrabbedPointer) >= Pointers.size())
        RaiseRuntimeError(9);
    return Pointers[std::size_t(GrabbedPointer)];
}

// Converts a pixel delta along the panel's axis into value units. For example, on a horizontal
// panel from 0.1 to 0.9 on a 400-pixel scale with Max 10 and Min 0, 320 pixels span 10 units, so
// dx = 32 gives 1.0.
double Gauge::PixelsToValue(float dx, float dy) {
    const GaugePanelRecord& P = PanelOf(GrabbedRecord().PanelID);
    const bool vertical = P.Orientation != 0;
    const double d = vertical ? dy : dx;
    const double span = vertical ? ScaleHeight() : ScaleWidth();
    double extent = 0;
    // Direction 1 makes the extent negative, so the value falls as the mouse moves forward. Any
    // other direction leaves the extent at 0 and raises error 11.
    if (P.Direction == 0)
        extent = P.Stop - P.Start;
    else if (P.Direction == 1)
        extent = P.Start - P.Stop;
    if (extent * span == 0) RaiseRuntimeError(11);
    return d / (extent * span) * (P.Max - P.Min);
}

void Gauge::DragPointer(float X, float Y, float lastX, float lastY) {
    // The delta is computed first, so a bad grab or a zero extent raises before the record is
    // touched.
    const double delta = PixelsToValue(X - lastX, Y - lastY);
    const std::int32_t index = GrabbedPointer;
    GaugePointerRecord& p = GrabbedRecord();
    // The panel is copied, so it does not depend on the panel list afterwards.
    const GaugePanelRecord P = PanelOf(p.PanelID);
    auto cut = [&P](double v) {
        if (v > P.Max) v = P.Max;
        if (v < P.Min) v = P.Min;
        return v;
    };
    // A range pointer moves only its Stop, clamped to the panel, with no property-change request.
    if (p.Type == PointerRangeType) {
        p.Stop = cut(p.Stop + delta);
    } else {
        const double v = cut(p.Value + delta);
        // An unchanged clamped value returns here, skipping both the redraw and Slide.
        if (v == p.Value) return;
        if (CanPropertyChange(QStringLiteral("PointerValue"))) {
            // The container's handler may have changed the list: the pointer is looked up again.
            if (index >= 0 && index < PointerNum && std::size_t(index) < Pointers.size()) {
                Pointers[std::size_t(index)].Value = v;
                PropertyChanged(QStringLiteral("PointerValue"));
            }
        }
    }
    vgkRedrawDynamic();
    RaiseSlide(GrabbedPointer);
}

void Gauge::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    // The hit test runs first, so GrabbedPointer is already set when the container's MouseDown
    // handler runs.
    GuardedStep([&] { HitTestPointer(X, Y); });
    GuardedStep([&] { RaiseMouseDown(Button, Shift, X, Y); });
}

void Gauge::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    // With no button held or nothing grabbed, the last position is reset to (0, 0) and the hover
    // cursor follows a fresh hit test.
    if (Button < 1 || GrabbedPointer < 0) {
        GuardedStep([&] {
            LastMouseX = 0;
            LastMouseY = 0;
        });
        GuardedStep([&] { dial::ShowHoverCursor(*this, HitTestPointer(X, Y) >= 0); });
    } else {
        GuardedStep([&] {
            // A last position of (0, 0) means the drag has just begun. The first move only records
            // the position, and dragging starts with the next move.
            if (LastMouseX != 0 || LastMouseY != 0) DragPointer(X, Y, LastMouseX, LastMouseY);
        });
        GuardedStep([&] {
            LastMouseX = X;
            LastMouseY = Y;
        });
    }
    GuardedStep([&] { RaiseMouseMove(Button, Shift, X, Y); });
}

void Gauge::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    GuardedStep([&] {
        if (GrabbedPointer < 0) return;
        // Change is raised with the grabbed index before the grab is cleared to −1.
        GuardedStep([&] { RaiseChange(GrabbedPointer); });
        GrabbedPointer = -1;
    });
    GuardedStep([&] { RaiseMouseUp(Button, Shift, X, Y); });
}

} // namespace vgk::gauge
