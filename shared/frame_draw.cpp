/*
 * Draws the control frame described by a FrameAppearance onto a Graphics. FaceRect and
 * FrameShapePath fix the face, DrawBackground fills it with a gradient or picture and then calls
 * DrawBorder, which either fills bevel polygons through FillBevel or draws rings through DrawRings
 * and then strokes a BorderColor outline. DrawGlassEffect lays the shine over the face and then
 * releases the drawing-object pool, so every pooled path, pen and brush taken earlier in the pass
 * is gone after it. Widths are checked before pixel arithmetic, so a huge stored width raises
 * run-time error 6 instead of wrapping. DrawPanelBorder reuses the ring drawing with colours the
 * caller gives.
 */
#include "shared/frame_draw.h"

#include "platform/runtime/convert.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>

namespace vgk {

namespace {

// The border gradient mode that draws one band along the edge instead of gradient rings.
constexpr std::int32_t BandMode = 3;

// Nearest whole pixel, halves to even.
int Px(double v) {
    return RoundToLong(v);
}

RectF ToF(const RectI& r) {
    return RectF{float(r.X), float(r.Y), float(r.Width), float(r.Height)};
}

// The largest width of a frame or panel ring that the pixel arithmetic takes. Setters keep the
// widths far below it; a stored one beyond it (from a bag or a library) is the run-time Overflow
// error, which ends only the drawing step, instead of sums that leave 32 bits.
constexpr std::int64_t MaxRingWidth = std::int64_t(1) << 28;

// Any width outside plus or minus 2^28 raises error 6; inside that range, sums of a few widths,
// and twice such a sum, stay well within 32 bits.
void RequireRingWidths(std::initializer_list<std::int64_t> widths) {
    for (std::int64_t w : widths)
        if (w < -MaxRingWidth || w > MaxRingWidth) RaiseRuntimeError(6);
}

// Narrows a 64-bit result to 32 bits, raising error 6 rather than truncating; Inset does its sums
// in 64 bits so this check sees the true value.
std::int32_t Checked32(std::int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) RaiseRuntimeError(6);
    return std::int32_t(v);
}

// Shrinks the rectangle by `by` on every side: {0, 0, 100, 50} inset by 3 gives {3, 3, 94, 44}. A
// large inset can leave a negative width or height; only a value leaving 32 bits raises an error.
RectI Inset(const RectI& r, std::int64_t by) {
    return RectI{Checked32(r.X + by), Checked32(r.Y + by), Checked32(r.Width - 2 * by),
                 Checked32(r.Height - 2 * by)};
}

// These three are the widths FaceRect and the bevel and glass code add together, so all three are
// checked before any sum.
void RequireFrameWidths(const FrameAppearance& f) {
    RequireRingWidths({f.OutLineWidth, f.InLineWidth, f.BorderWidth});
}

// The colours and constants of one ring border, as the frame and the panels give them.
struct RingColors {
    ArgbColor Outer1, Outer2; // outer (or single) ring
    ArgbColor Inner1, Inner2; // inner ring
    // The band fields are used only in gradient mode 3: the two band colours go to FillPathBand in
    // this order, and BandOutline strokes the one-pixel edges of ellipse and rounded bands.
    ArgbColor BandCenter, BandSurround;
    ArgbColor BandOutline;
};

// The rings between r0 and the rectangles inside it: two rings unless mode is 1 or the gradient
// mode is 3 (the band), which draw one ring of the outer plus the inner width.
void DrawRings(Graphics& g, std::int32_t mode, std::int32_t shape, const RectI& r0, std::int32_t o,
               std::int32_t i, std::int32_t gradientMode, const RingColors& k,
               std::int32_t radius) {
    // Checked first so that o + i and o + 1 below cannot wrap in 32 bits.
    RequireRingWidths({o, i});
    Path* path = PoolPath();
    const bool twoRings = mode != 1 && gradientMode != BandMode;
    RectI r1, r2, r3;
    std::int32_t j;
    if (twoRings) {
        // The outer ring's inner edge lies one pixel inside the inner ring's outer edge.
        r1 = Inset(r0, o + 1);
        // j is the thickness of the outer ring, used to skip an empty ring. With o = 3 and i = 2:
        // r1 is inset 4, r2 inset 3 and r3 inset 5, so the outer ring overlaps the inner one by
        // one pixel.
        j = o;
        r2 = Inset(r0, o);
        r3 = Inset(r2, i);
    } else {
        // One ring of the combined width: o = 3 and i = 2 give r1 inset 5 and j = 5; r2 and r3
        // stay unused on this path.
        r1 = Inset(r0, o + i);
        j = o + i;
    }

    // Puts both outlines into one path and fills it with the gradient over the outer rectangle;
    // the pooled path is reset after each ring because the inner ring reuses it. Shape 2 builds
    // its own ring path, and shapes outside 0 to 2 draw nothing.
    auto fillRing = [&](const RectI& outer, const RectI& inner, ArgbColor c1, ArgbColor c2) {
        switch (shape) {
        case 0:
            path->addRectangle(ToF(outer));
            path->addRectangle(ToF(inner));
            FillPathGradient(g, path, outer, c1, c2, gradientMode);
            path->reset();
            break;
        case 1:
            path->addEllipse(ToF(outer));
            path->addEllipse(ToF(inner));
            FillPathGradient(g, path, outer, c1, c2, gradientMode);
            path->reset();
            break;
        case 2:
            FillPathGradient(g, RoundRectRingPath(outer, inner, radius), outer, c1, c2,
                             gradientMode);
            break;
        default:
            break;
        }
    };

    if (gradientMode != BandMode) {
        // The outer ring needs at least one pixel; the inner ring also needs two rings, a mode
        // above 1 and a positive inner width, so mode 1 draws only the single ring of width o + i.
        if (j >= 1) fillRing(r0, r1, k.Outer1, k.Outer2);
        if (twoRings && mode > 1 && i > 0) fillRing(r2, r3, k.Inner1, k.Inner2);
        return;
    }
    // Band mode: one band of width j, skipped when the combined width is under one pixel.
    if (j < 1) return;
    switch (shape) {
    case 0: {
        path->addRectangle(ToF(r0));
        path->addRectangle(ToF(r1));
        // The rectangle band is shaped by the clip to the ring region while the fill covers the
        // whole outer rectangle; resetClip afterwards also drops any clip the caller had set.
        const Region ring(*path);
        g.setClipRegion(&ring);
        path->reset();
        path->addRectangle(ToF(r0));
        FillPathBand(g, path, r0, j, k.BandCenter, k.BandSurround);
        g.resetClip();
        break;
    }
    case 1:
        path->addEllipse(ToF(r0));
        path->addEllipse(ToF(r1));
        // The ellipse band fills the two-ellipse path directly, then strokes it with a one-pixel
        // BandOutline pen, outlining both edges of the band.
        FillPathBand(g, path, r0, j, k.BandCenter, k.BandSurround);
        g.drawPath(PoolPen(k.BandOutline, 1), path);
        break;
    case 2: {
        // The rounded rectangle is clipped like the rectangle case, then both ring edges are
        // stroked as for the ellipse.
        const Region ring(*RoundRectRingPath(r0, r1, radius));
        g.setClipRegion(&ring);
        FillPathBand(g, RoundRectPath(r0, radius), r0, j, k.BandCenter, k.BandSurround);
        g.resetClip();
        g.drawPath(PoolPen(k.BandOutline, 1), RoundRectRingPath(r0, r1, radius));
        break;
    }
    default:
        break;
    }
}

// (light, shadow) for a raised style, swapped for any other.
std::pair<ArgbColor, ArgbColor> StyleColors(std::int32_t style, const FrameAppearance& f) {
    // Only style 1 counts as raised; every other value, 0 and 2 included, gives the sunken order,
    // and the rings are drawn for any style, unlike FillBevel.
    if (style == 1) return {f.BorderLight, f.BorderShadow};
    return {f.BorderShadow, f.BorderLight};
}

void FillPolygon(Graphics& g, const std::array<PointI, 6>& points, ArgbColor color) {
    g.fillPolygonI(PoolSolidBrush(color), points, FillMode::Alternate);
}

} // namespace

RectI FaceRect(const FrameAppearance& f, float sw, float sh) {
    RequireFrameWidths(f);
    std::int32_t t = 0;
    // t is the border thickness the face sits inside; BorderWidth counts only with gradient mode
    // 0.
    if (f.BorderMode > 0) {
        t = f.OutLineWidth + f.InLineWidth;
        if (f.BorderGradientMode == 0) t += f.BorderWidth;
    }
    // sw = 100, sh = 60, o = 2, i = 2, BorderWidth 1, gradient mode 0 give t = 5 and a face of {4,
    // 4, 91, 51}, one pixel under the border's inner edge.
    if (t > 0)
        return RectI{t - 1, t - 1, Px(double(sw) - 1 - 2.0 * (t - 1)),
                     Px(double(sh) - 1 - 2.0 * (t - 1))};
    return RectI{0, 0, Px(sw), Px(sh)};
}

// Each call takes a fresh path from the pool; it lasts only until the pool is released.
Path* FrameShapePath(std::int32_t shape, const RectI& rect, std::int32_t radius) {
    switch (shape) {
    case 0: {
        Path* p = PoolPath();
        p->addRectangle(ToF(rect));
        return p;
    }
    case 1: {
        Path* p = PoolPath();
        p->addEllipse(ToF(rect));
        return p;
    }
    case 2:
        return RoundRectPath(rect, radius);
    default:
        return nullptr;
    }
}

void DrawBackground(Graphics& g, const FrameAppearance& f, float sw, float sh,
                    const FrameDrawStyle& style) {
    const RectI face = FaceRect(f, sw, sh);
    Path* path = FrameShapePath(f.BorderShape, face, style.CornerRadius);
    // A background picture replaces the gradient fill and is stretched into the face rectangle,
    // clipped to the face path when there is one.
    if (f.BackImage) {
        // Without a face path the picture is drawn unclipped.
        if (path) {
            const Region clip(*path);
            g.setClipRegion(&clip);
        }
        g.drawImageRectI(f.BackImage.get(), face);
        g.resetClip();
    } else {
        FillPathGradient(g, path, face, f.BackFillStartColor, f.BackFillEndColor,
                         f.BackGradientMode);
    }
    // The border comes after the face, so it covers the face's one-pixel overlap under its inner
    // edge.
    if (f.BorderMode > 0) DrawBorder(g, f, sw, sh, f.BorderShape, style);
    // The face clip is set last, after the border, so what the caller draws next stays inside the
    // face while the border remains.
    if (style.ClipToFace && path) {
        const Region clip(*path);
        g.setClipRegion(&clip);
    }
}

void ClipToFace(Graphics& g, const FrameAppearance& f, float sw, float sh,
                const FrameDrawStyle& style) {
    // Rebuilds the same face path as DrawBackground, so a caller that has cleared the clip gets
    // the identical face clip back.
    Path* path = FrameShapePath(f.BorderShape, FaceRect(f, sw, sh), style.CornerRadius);
    if (!path) return;
    const Region clip(*path);
    g.setClipRegion(&clip);
}

void DrawBorder(Graphics& g, const FrameAppearance& f, float sw, float sh, std::int32_t shape,
                const FrameDrawStyle& style) {
    // The bevel test reads f.BorderShape, while the ring drawing below uses the shape argument;
    // bevels stroke no BorderColor outline.
    if (f.BorderMode >= 1 && f.BorderShape == 0 && f.BorderGradientMode == 0) {
        FillBevel(g, f, sw, sh);
        return;
    }
    // r0 is the surface less one pixel at right and bottom: sw = 100 gives a width of Px(99) = 99.
    const RectI r0{0, 0, Px(double(sw) - 1), Px(double(sh) - 1)};
    const auto [outer1, outer2] = StyleColors(f.OutLineStyle, f);
    const auto [inner1, inner2] = StyleColors(f.InLineStyle, f);
    // The band, used only in gradient mode 3, takes BorderShadow and BorderLight and is outlined
    // in BorderShadow.
    const RingColors colors{outer1,         outer2,        inner1,        inner2,
                            f.BorderShadow, f.BorderLight, f.BorderShadow};
    DrawRings(g, f.BorderMode, shape, r0, f.OutLineWidth, f.InLineWidth, f.BorderGradientMode,
              colors, style.CornerRadius);

    if (f.BorderWidth > 0) {
        // The pen is centred on the outline: half of it falls outside the surface.
        Path* outline = nullptr;
        // A shape outside 0 to 2 gets no outline.
        if (shape == 0 || shape == 1) {
            outline = PoolPath();
            if (shape == 0)
                outline->addRectangle(ToF(r0));
            else
                outline->addEllipse(ToF(r0));
        } else if (shape == 2) {
            outline = RoundRectPath(r0, style.CornerRadius);
        }
        if (outline) g.drawPath(PoolPen(f.BorderColor, f.BorderWidth), outline);
    }
}

void FillBevel(Graphics& g, const FrameAppearance& f, float sw, float sh) {
    RequireFrameWidths(f);
    const std::int32_t o = f.OutLineWidth, i = f.InLineWidth, w = f.BorderWidth;
    const int SW = Px(sw), SH = Px(sh);
    auto X = [sw](double v) { return Px(double(sw) - v); };
    auto Y = [sh](double v) { return Px(double(sh) - v); };

    // Each bevel is a top-left and a bottom-right six-point polygon meeting on the diagonals; only
    // styles 1 (raised) and 2 (sunken) draw one, any other style leaves that line empty.
    if (o > 0 && (f.OutLineStyle == 1 || f.OutLineStyle == 2)) {
        const std::array<PointI, 6> topLeft{
            {{0, 0}, {SW, 0}, {X(o), o}, {o, o}, {o, Y(o)}, {0, SH}}};
        const std::array<PointI, 6> bottomRight{
            {{0, SH}, {SW, SH}, {SW, 0}, {X(o), o}, {X(o), Y(o)}, {o, Y(o)}}};
        const bool raised = f.OutLineStyle == 1;
        FillPolygon(g, topLeft, raised ? f.BorderLight : f.BorderShadow);
        FillPolygon(g, bottomRight, raised ? f.BorderShadow : f.BorderLight);
    }
    if (i > 0 && (f.InLineStyle == 1 || f.InLineStyle == 2)) {
        // The inner bevel starts past the outer line and the BorderColor band: o = 2, w = 3, i = 2
        // give a = 5 and b = 7, so it lies between 5 and 7 pixels in from each edge.
        const std::int32_t a = o + w, b = a + i;
        const std::array<PointI, 6> bottomRight{
            {{a, Y(a)}, {X(a), Y(a)}, {X(a), a}, {X(b), b}, {X(b), Y(b)}, {b, Y(b)}}};
        const std::array<PointI, 6> topLeft{
            {{a, a}, {X(a), a}, {X(b), b}, {b, b}, {b, Y(b)}, {a, Y(a)}}};
        const bool raised = f.InLineStyle == 1;
        FillPolygon(g, bottomRight, raised ? f.BorderShadow : f.BorderLight);
        FillPolygon(g, topLeft, raised ? f.BorderLight : f.BorderShadow);
    }
    // The BorderColor band fills the gap from o to o + w in from each edge, both halves in the
    // same colour.
    if (w > 0) {
        const std::int32_t ow = o + w;
        const std::array<PointI, 6> topLeft{
            {{o, o}, {X(o), o}, {X(ow), ow}, {ow, ow}, {ow, Y(ow)}, {o, Y(o)}}};
        const std::array<PointI, 6> bottomRight{
            {{o, Y(o)}, {X(o), Y(o)}, {X(o), o}, {X(ow), ow}, {X(ow), Y(ow)}, {ow, Y(ow)}}};
        FillPolygon(g, topLeft, f.BorderColor);
        FillPolygon(g, bottomRight, f.BorderColor);
    }
}

void DrawGlassEffect(Graphics& g, const FrameAppearance& f, float sw, float sh,
                     const FrameDrawStyle& style) {
    if (f.Effect == 1) {
        RequireFrameWidths(f);
        const int SWi = Px(sw), SHi = Px(sh);
        std::int32_t t = f.OutLineWidth + f.InLineWidth;
        RectI face{0, 0, SWi, SHi};
        // The face is inset only when a border is on and the lines alone leave no negative side;
        // otherwise the whole surface is used. Unlike FaceRect there is no one-pixel overlap, and
        // BorderWidth counts only for the rectangle in gradient mode 0.
        if (f.BorderMode != 0 && SWi - 2 * t >= 0 && SHi - 2 * t >= 0) {
            if (f.BorderShape == 0 && f.BorderGradientMode == 0) t += f.BorderWidth;
            face = RectI{t, t, SWi - 2 * t, SHi - 2 * t};
        }
        Path* path = FrameShapePath(f.BorderShape, face, style.CornerRadius);
        DrawGlassShine(g, f.BorderShape, path, face, f.BackFillStartColor);
    }
    // Runs whether or not Effect is 1.
    ReleasePooledObjects();
}

void DrawGlassShine(Graphics& g, std::int32_t shape, Path* facePath, const RectI& face,
                    ArgbColor color) {
    constexpr ArgbColor Darkest = ArgbColor(0x78000000u);
    constexpr ArgbColor Shine = ArgbColor(0xD0FFFFFFu);
    FillPathGradient(g, facePath, face, SetAlpha(0, color), Darkest, GradientTopLeftToBottomRight);

    // n is the stripe thickness and k1, k2 place the two stripes as fractions of the shorter side
    // m: m = 100 gives n = 7, m = 200 gives 12, m = 420 gives Px(30) = 30.
    const std::int32_t m = std::min(face.Width, face.Height);
    std::int32_t n;
    float k1, k2;
    if (m <= 120) {
        n = 7;
        k1 = 0.5f;
        k2 = 0.75f;
    } else if (m < 300) {
        n = 12;
        k1 = 0.42f;
        k2 = 0.6f;
    } else {
        n = Px(m / 14.0);
        k1 = 0.42f;
        k2 = 0.6f;
    }
    const double X = face.X, Y = face.Y, W = face.Width, H = face.Height;

    if (shape == 0 || shape == 2) {
        // The diagonal offset m·0.707·k, less part of n, is turned back into a distance along the
        // left and top edges by ×1.414. For m = 100: a1 = Px(32·1.414) = 45 and a2 = Px(51·1.414)
        // = 72.
        const int a1 = Px(Px(m * 0.707 * k1 - n / 2.0) * 1.414);
        const int a2 = Px(Px(m * 0.707 * k2 - n / 4.0) * 1.414);
        // Each stripe is a quadrilateral starting two pixels left of and above the face, from
        // offset a to a + across on each edge; the second stripe is half as wide.
        auto stripe = [&](Path& p, int a, double across) {
            p.addLine(PointF{float(X - 2), float(Y + a)},
                      PointF{float(X - 2), float(Px(Y + a + across))});
            p.addLine(PointF{float(Px(X + a + across)), float(Y - 2)},
                      PointF{float(X + a), float(Y - 2)});
            p.closeFigure();
        };
        Path* stripes = PoolPath();
        stripe(*stripes, a1, 1.414 * n);
        stripe(*stripes, a2, 1.414 * n / 2.0);
        FillPathGradient(g, stripes, face, Shine, Shine, GradientNone);
    } else if (shape == 1) {
        // The ellipse arcs sit on a centred square of side u = Px(0.618·W) + n, taken from the
        // width alone; inner is that square shrunk by n on each side, and each figure runs forward
        // on the inner arc and back on the outer one, closing a curved band n thick and 29 degrees
        // long.
        const int d = Px(W * 0.618);
        const int u = d + n;
        const int x0 = Px(W / 2 + X - u / 2.0);
        const int y0 = Px(H / 2 + Y - u / 2.0);
        const RectF outer{float(x0), float(y0), float(u), float(u)};
        const RectF inner{float(x0 + n), float(y0 + n), float(u - 2 * n), float(u - 2 * n)};
        Path* arcs = PoolPath();
        arcs->addArc(inner, 195.0f, 29.0f);
        arcs->addArc(outer, 224.0f, -29.0f);
        arcs->closeFigure();
        arcs->addArc(inner, 226.0f, 29.0f);
        arcs->addArc(outer, 255.0f, -29.0f);
        arcs->closeFigure();
        FillPathGradient(g, arcs, RectI{x0, y0, u, u}, Shine, Shine, GradientNone);
    }
}

void SetRenderQuality(Graphics& g, std::int32_t graphicSmooth, bool useSetting) {
    if (!useSetting) {
        g.setSmoothingMode(SmoothingMode::Default);
        g.setTextRenderingHint(TextRenderingHint::SystemDefault);
        g.setInterpolationMode(InterpolationMode::Default);
        return;
    }
    // Only 0 and 1 are named cases; every other value, negative included, selects high quality.
    switch (graphicSmooth) {
    case 0:
        g.setSmoothingMode(SmoothingMode::HighSpeed);
        g.setTextRenderingHint(TextRenderingHint::SingleBitPerPixelGridFit);
        g.setInterpolationMode(InterpolationMode::Default);
        break;
    case 1:
        g.setSmoothingMode(SmoothingMode::Default);
        g.setTextRenderingHint(TextRenderingHint::SystemDefault);
        g.setInterpolationMode(InterpolationMode::Default);
        break;
    default:
        g.setSmoothingMode(SmoothingMode::HighQuality);
        g.setTextRenderingHint(TextRenderingHint::AntiAliasGridFit);
        g.setInterpolationMode(InterpolationMode::HighQualityBicubic);
        break;
    }
}

void DrawPanelBorder(Graphics& g, std::int32_t mode, std::int32_t shape, const RectI& rect,
                     std::int32_t innerWidth, std::int32_t outerWidth, ArgbColor colorA,
                     ArgbColor colorB, std::int32_t gradientMode, std::int32_t cornerRadius) {
    // innerWidth comes before outerWidth here, but DrawRings takes the outer width first.
    const RingColors colors{colorA, colorB, colorB, colorA, colorA, colorB, colorA};
    DrawRings(g, mode, shape, rect, outerWidth, innerWidth, gradientMode, colors, cornerRadius);
}

} // namespace vgk
