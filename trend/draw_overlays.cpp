// Legends, marks and annotations.
#include "trend/draw_overlays.h"

#include "trend/draw_axes.h"

#include "platform/automation/errors.h"
#include "platform/runtime/convert.h"
#include "shared/dial/scale_map.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>

namespace vgk::trend {

namespace {

bool Fits16(double v) {
    return v >= -32768.0 && v <= 32767.0; // false for NaN
}

// The box (x, y, w, h) when each of its edges lies in the 16-bit pixel range.
bool PlaceBox(double x, double y, double w, double h, RectI& out) {
    if (!Fits16(x) || !Fits16(y) || !Fits16(x + w) || !Fits16(y + h)) return false;
    out = RectI{std::int32_t(x), std::int32_t(y), std::int32_t(w), std::int32_t(h)};
    return true;
}

// The same box moved right and down by the shadow width.
bool ShadowBox(const RectI& box, std::int32_t shadow, RectI& out) {
    return PlaceBox(double(box.X) + shadow, double(box.Y) + shadow, box.Width, box.Height, out);
}

double R16(double v) {
    return RoundHalfEven(v);
}

// The start of an extent placed at pos: at pos (mode 0), ending at it (1) or centred on it (2).
double Along(double pos, std::int32_t mode, double extent) {
    if (mode == 1) return pos - extent;
    if (mode == 2) return pos - R16(extent / 2);
    return pos;
}

// The items a list draws: its count, within the records it holds.
std::int32_t Count(std::int32_t count, std::size_t size) {
    return count < 0 ? 0 : std::int32_t(std::min<std::size_t>(std::size_t(count), size));
}

// A font index outside the font list becomes 0; the entry (filled with a new standard font when
// empty), or nullptr while the list has none.
std::shared_ptr<StdFont> TextFont(Trend& t, std::int32_t& id) {
    if (id < 0 || id > t.FontNum - 1) id = 0;
    if (t.Fonts.empty()) return nullptr;
    return FontEntry(t.Fonts, id);
}

// A ScaleID outside the scale list becomes 0.
void ResetScale(const Trend& t, std::int32_t& id) {
    if (id < 0 || id > t.ScaleNum - 1) id = 0;
}

// Whether an x value lies within half a display width of the displayed range.
bool NearWindow(const Trend& t, double x) {
    const double D = t.XDisplayMax - t.XDisplayMin;
    return t.XDisplayMin - D / 2 <= x && x <= t.XDisplayMax + D / 2;
}

// The pixel point of an item: tx along the x axis, vy along its scale, and the frame of the
// scale's track that clips it. False when it cannot be placed (a scale or its track missing, a
// position beyond the 16-bit range); an empty displayed range is the division-by-zero error.
struct Anchor {
    double tx = 0, vy = 0;
    RectI frame;
};

bool AnchorOf(const Trend& t, double x, double y, std::int32_t scale, Anchor& a) {
    if (t.Tracks.empty() || scale < 0 || std::size_t(scale) >= t.Scales.size()) return false;
    const ScaleRecord& sc = t.Scales[std::size_t(scale)];
    const std::int32_t tracks = Count(t.TrackNum, t.Tracks.size());
    if (sc.TrackID < 0 || sc.TrackID >= tracks) return false;
    const dial::ScaleMap xm = XAxisMap(t, t.Tracks[0].PlotRect, t.XDisplayMin, t.XDisplayMax);
    if (xm.Range() == 0) RaiseRuntimeError(11);
    const dial::ScaleMap ym = ValueAxisMap(t, sc, t.Orientation != 0);
    if (ym.Range() == 0) RaiseRuntimeError(11);
    a.tx = R16(xm.PositionOfAxis(x));
    a.vy = R16(ym.PositionOfAxis(y));
    a.frame = t.Tracks[std::size_t(sc.TrackID)].FrameRect;
    return Fits16(a.tx) && Fits16(a.vy);
}

// The box of w x h pixels at the anchor by the align modes and the offsets; XAlignMode works
// along the x axis, which runs vertically with Orientation 1.
bool PinnedBox(const Trend& t, const Anchor& a, double w, double h, std::int32_t xAlign,
               std::int32_t yAlign, std::int32_t xOffset, std::int32_t yOffset, RectI& out) {
    double x = 0, y = 0;
    if (t.Orientation == 0) {
        x = Along(a.tx, xAlign, w);
        y = Along(a.vy, yAlign, h);
    } else {
        y = Along(a.tx, xAlign, h);
        x = Along(a.vy, yAlign, w);
    }
    return PlaceBox(x + xOffset, y + yOffset, w, h, out);
}

// Ends a list with the clip reset, however it ends.
struct ClipReset {
    Graphics& g;
    ~ClipReset() { g.resetClip(); }
};

} // namespace

// ---- legends ------------------------------------------------------------------------------------

void DrawLegendBox(Graphics& g, const RectI& box, ArgbColor fillStart, ArgbColor fillEnd,
                   std::int32_t gradientMode, ArgbColor borderColor, std::int32_t borderWidth,
                   const Image* picture, const QString& text, const StdFont* font,
                   std::int32_t side, std::int32_t textXOffset, std::int32_t textYOffset,
                   ArgbColor textColor) {
    if (picture) {
        g.drawImageRectI(picture, box);
    } else {
        if (gradientMode == 0) {
            g.fillRectangleI(PoolSolidBrush(fillStart), box);
        } else {
            Path* path = PoolPath();
            if (path) path->addRectangleI(box);
            FillPathGradient(g, path, box, fillStart, fillEnd, gradientMode);
        }
        if (borderWidth > 0) g.drawRectangleI(PoolPen(borderColor, borderWidth), box);
    }
    if (!font) return;
    double x = double(box.X) + box.Width + 2 + textXOffset;
    if (side == 1) x = double(box.X) - MeasureText(g, text, *font).Width - 2 + textXOffset;
    const double y = double(box.Y) - 2 + textYOffset;
    if (Fits16(x) && Fits16(y))
        DrawTextAt(g, text, textColor, *font, std::int32_t(x), std::int32_t(y), 0);
}

void DrawLegends(Trend& t, Graphics& g) {
    const double width = t.ScaleWidth(), height = t.ScaleHeight();
    const std::int32_t n = Count(t.LegendNum, t.Legends.size());
    for (std::int32_t i = 0; i < n; ++i) {
        LegendRecord& L = t.Legends[std::size_t(i)];
        RectI box;
        if (!PlaceBox(R16(width * L.X), R16(height * L.Y), L.Width, L.Height, box)) continue;
        L.HitRect = box;
        const std::shared_ptr<StdFont> font = TextFont(t, L.TextFontID);
        RectI shadow;
        if (L.ShadowWidth > 0 && ShadowBox(box, L.ShadowWidth, shadow))
            DrawLegendBox(g, shadow, OverlayShadowColor, OverlayShadowColor, 0,
                          OverlayShadowColor, L.BorderWidth, nullptr, L.Text, font.get(),
                          L.TextAlign, L.TextXOffset, L.TextYOffset, OverlayShadowColor);
        DrawLegendBox(g, box, L.FillStartColor, L.FillEndColor, L.GradientMode, L.BorderColor,
                      L.BorderWidth, L.PictureImage.get(), L.Text, font.get(), L.TextAlign,
                      L.TextXOffset, L.TextYOffset, L.TextColor);
    }
}

// ---- marks --------------------------------------------------------------------------------------

Path* BuildMarkPath(std::int32_t shape, const RectI& box) {
    if (shape == AsLong(TrendMarkShape::RoundedRectangle)) return RoundRectPath(box, 5);
    Path* path = PoolPath();
    if (!path) return nullptr;
    const std::int32_t X = box.X, Y = box.Y, W = box.Width, H = box.Height;
    const auto r16 = [](double v) { return std::int32_t(RoundHalfEven(v)); };
    const std::int32_t cx = r16(X + W / 2.0), cy = r16(Y + H / 2.0);
    std::array<PointI, 7> p{};
    std::size_t k = 0;
    const auto put = [&](std::initializer_list<PointI> points) {
        for (const PointI& q : points)
            p[k++] = q;
    };
    switch (shape) {
    case 1:
        path->addRectangleI(box);
        return path;
    case 2:
        path->addEllipseI(box);
        return path;
    case 4:
        put({{X + r16(W / 2.0), Y},
             {X + W, Y + r16(H / 2.0)},
             {X + r16(W / 2.0), Y + H},
             {X, Y + r16(H / 2.0)}});
        break;
    case 5:
        put({{cx, Y}, {X, Y + H}, {X + W, Y + H}});
        break;
    case 6:
        put({{X, Y}, {X + W, Y}, {cx, Y + H}});
        break;
    case 7:
        put({{X, Y}, {X, Y + H}, {X + W, cy}});
        break;
    case 8:
        put({{X + W, Y}, {X + W, Y + H}, {X, cy}});
        break;
    case 9: // up: a shaft only below a head as long as the arrow is wide
        if (W < H) {
            const std::int32_t s = r16(W / 6.0), e = Y + W;
            put({{cx, Y}, {X, e}, {cx - s, e}, {cx - s, Y + H}, {cx + s, Y + H}, {cx + s, e},
                 {X + W, e}});
        } else {
            put({{cx, Y}, {X, Y + H}, {X + W, Y + H}});
        }
        break;
    case 10:
        if (W < H) {
            const std::int32_t s = r16(W / 6.0), e = Y + H - W;
            put({{cx, Y + H}, {X, e}, {cx - s, e}, {cx - s, Y}, {cx + s, Y}, {cx + s, e},
                 {X + W, e}});
        } else {
            put({{cx, Y + H}, {X, Y}, {X + W, Y}});
        }
        break;
    case 11:
        if (H < W) {
            const std::int32_t s = r16(H / 6.0), e = X + W - H;
            put({{X + W, cy}, {e, Y}, {e, cy - s}, {X, cy - s}, {X, cy + s}, {e, cy + s},
                 {e, Y + H}});
        } else {
            put({{X + W, cy}, {X, Y}, {X, Y + H}});
        }
        break;
    case 12:
        if (H < W) {
            const std::int32_t s = r16(H / 6.0), e = X + H;
            put({{X, cy}, {e, Y}, {e, cy - s}, {X + W, cy - s}, {X + W, cy + s}, {e, cy + s},
                 {e, Y + H}});
        } else {
            put({{X, cy}, {X + W, Y}, {X + W, Y + H}});
        }
        break;
    default:
        return path;
    }
    path->addPolygonI(std::span<const PointI>(p.data(), k));
    return path;
}

void FillMarkPath(Graphics& g, Path* path, ArgbColor fillStart, ArgbColor fillEnd,
                  std::int32_t gradientMode, ArgbColor borderColor, std::int32_t borderWidth,
                  const Image* picture) {
    if (!path || path->isEmpty()) return;
    const RectI bounds = path->worldBoundsI();
    if (picture) {
        g.drawImageRectI(picture, bounds);
        return;
    }
    FillPathGradient(g, path, bounds, fillStart, fillEnd, gradientMode);
    if (borderWidth > 0) g.drawPath(PoolPen(borderColor, borderWidth), path);
}

void DrawMarks(Trend& t, Graphics& g) {
    const std::int32_t n = Count(t.MarkNum, t.Marks.size());
    ClipReset reset{g};
    for (std::int32_t i = 0; i < n; ++i) {
        MarkRecord& m = t.Marks[std::size_t(i)];
        ResetScale(t, m.ScaleID);
        if (!NearWindow(t, m.XValue)) continue;
        Anchor a;
        RectI box;
        if (!AnchorOf(t, m.XValue, m.YValue, m.ScaleID, a) ||
            !PinnedBox(t, a, m.Width, m.Height, m.XAlignMode, m.YAlignMode, m.XOffset, m.YOffset,
                       box))
            continue;
        m.HitRect = box; // a mark without a shape still takes double-clicks
        if (m.Shape <= 0) continue;
        g.setClipRectI(a.frame);
        RectI shadow;
        if (m.ShadowWidth > 0 && ShadowBox(box, m.ShadowWidth, shadow))
            FillMarkPath(g, BuildMarkPath(m.Shape, shadow), OverlayShadowColor,
                         OverlayShadowColor, 0, OverlayShadowColor, m.BorderWidth, nullptr);
        FillMarkPath(g, BuildMarkPath(m.Shape, box), m.FillStartColor, m.FillEndColor,
                     m.GradientMode, m.BorderColor, m.BorderWidth, m.PictureImage.get());
    }
}

// ---- annotations --------------------------------------------------------------------------------

void DrawAnnotations(Trend& t, Graphics& g) {
    const std::int32_t n = Count(t.AnnotationNum, t.Annotations.size());
    Path* path = PoolPath(); // one path for all, emptied after each
    ClipReset reset{g};
    for (std::int32_t i = 0; i < n; ++i) {
        AnnotationRecord& an = t.Annotations[std::size_t(i)];
        if (an.Text.isEmpty()) continue;
        ResetScale(t, an.ScaleID);
        if (!NearWindow(t, an.XValue)) continue;
        const std::shared_ptr<StdFont> font = TextFont(t, an.TextFontID);
        if (!font) continue;
        const TextSize size = MeasureText(g, an.Text, *font);
        Anchor a;
        RectI box;
        if (!AnchorOf(t, an.XValue, an.YValue, an.ScaleID, a) ||
            !PinnedBox(t, a, size.Width, size.Height, an.XAlignMode, an.YAlignMode, an.XOffset,
                       an.YOffset, box))
            continue;
        g.setClipRectI(a.frame);
        an.HitRect = box;
        RectI shadow;
        if (an.ShadowWidth > 0 && ShadowBox(box, an.ShadowWidth, shadow))
            g.fillRectangleI(PoolSolidBrush(OverlayShadowColor), shadow);
        if (path) path->addRectangleI(box);
        FillPathGradient(g, path, box, an.FillStartColor, an.FillEndColor, an.GradientMode);
        DrawTextAt(g, an.Text, an.TextColor, *font, box.X + 1, box.Y + 1, 0);
        if (an.BorderWidth > 0) g.drawRectangleI(PoolPen(an.BorderColor, an.BorderWidth), box);
        if (path) path->reset();
    }
}

} // namespace vgk::trend
