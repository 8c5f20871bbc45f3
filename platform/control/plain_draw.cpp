/*
 * Draws on a control's persistent image in an aliased, whole-pixel manner, turning OLE colours
 * into opaque ARGB and standard font objects into drawing fonts. Each drawing call translates its
 * colour first and returns early when there is nothing to draw. Only then does it open a
 * PlainPass, a Graphics on uc.Image() that lives for that one call.
 */
#include "platform/control/plain_draw.h"

#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/control/user_control.h"
#include "platform/draw/draw.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/olecolor.h"
#include "platform/surface/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vgk::plain {

namespace {

// If OleTranslateColor rejects the value, error 380 is raised; otherwise the bytes are reordered,
// so rgb 0x00336699 gives r 0x99, g 0x66, b 0x33 and 0xFF996633, always opaque.
ArgbColor Opaque(std::uint32_t ole) {
    std::uint32_t rgb = 0;
    if (!OleTranslateColor(ole, &rgb)) RaiseRuntimeError(380);
    // &H00BBGGRR to &HFFRRGGBB
    const std::uint32_t r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    return ArgbFromBits(0xFF000000u | (r << 16) | (g << 8) | b);
}

// An aliased pass: no smoothing, single-bit text.
struct PlainPass {
    explicit PlainPass(UserControl& uc) : g(uc.Image()) {
        g.setSmoothingMode(SmoothingMode::None);
        g.setTextRenderingHint(TextRenderingHint::SingleBitPerPixelGridFit);
        g.setInterpolationMode(InterpolationMode::NearestNeighbor);
    }
    Graphics g;
};

} // namespace

// Bold, italic, underline and strikethrough each add one flag to the regular style.
std::unique_ptr<Font> DrawingFont(const StdFont& font) {
    const auto family = FontFamily::fromName(font.get_Name());
    if (!family) return nullptr;
    int style = FontStyleRegular;
    if (font.get_Bold()) style |= FontStyleBold;
    if (font.get_Italic()) style |= FontStyleItalic;
    if (font.get_Underline()) style |= FontStyleUnderline;
    if (font.get_Strikethrough()) style |= FontStyleStrikeout;
    return std::make_unique<Font>(*family, static_cast<float>(font.get_Size()), style);
}

void Cls(UserControl& uc) {
    const ArgbColor c = Opaque(uc.get_BackColor());
    PlainPass pass(uc);
    pass.g.clear(c);
}

void SetBackColor(UserControl& uc, std::uint32_t oleColor) {
    uc.put_BackColor(oleColor);
    // Cls reads the back colour just stored, so the surface is filled with the new one.
    Cls(uc);
}

void Polygon(UserControl& uc, std::span<const PointI> points, std::uint32_t oleFill) {
    // The colour is checked before the point count, so an invalid colour raises 380 even when
    // nothing would be drawn.
    const SolidBrush brush(Opaque(oleFill));
    if (points.size() < 3) return;
    PlainPass pass(uc);
    pass.g.fillPolygonI(&brush, points, FillMode::Alternate);
}

TextExtentI TextExtent(UserControl& uc, const QString& text) {
    const auto std = uc.get_Font();
    if (!std || text.isEmpty()) return {};
    const auto font = DrawingFont(*std);
    if (!font) return {};
    PlainPass pass(uc);
    // An empty layout rectangle leaves the text unbounded; both sizes round half away from zero,
    // so 12.5 becomes 13.
    const RectF box = pass.g.measureString(text, font.get(), RectF{});
    return {int(std::lround(box.Width)), int(std::lround(box.Height))};
}

void TextOut(UserControl& uc, int x, int y, const QString& text, std::uint32_t oleFore) {
    const SolidBrush brush(Opaque(oleFore));
    const auto std = uc.get_Font();
    if (!std || text.isEmpty()) return;
    const auto font = DrawingFont(*std);
    if (!font) return;
    PlainPass pass(uc);
    pass.g.drawString(text, font.get(), RectF{float(x), float(y), 0, 0}, nullptr, &brush);
}

void PaintPicture(UserControl& uc, const StdPicture& picture, int x, int y, int width,
                  int height) {
    if (width == 0 || height == 0 || picture.isEmpty()) return;
    // The rectangle from x + width to x (a negative width) and likewise down: its edges in
    // 64 bits, and the run-time error Overflow for one that leaves the 32-bit coordinates.
    const std::int64_t left = std::min<std::int64_t>(x, std::int64_t(x) + width);
    const std::int64_t top = std::min<std::int64_t>(y, std::int64_t(y) + height);
    const std::int64_t w = std::abs(std::int64_t(width)), h = std::abs(std::int64_t(height));
    // x = 2147483647 with width 1 puts the right edge at 2147483648, past int, and raises
    // Overflow; x = 10 with width -4 gives left 6 and w 4.
    for (const std::int64_t v : {left, top, w, h, left + w, top + h})
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            RaiseRuntimeError(6);
    const QImage mirrored = picture.image().mirrored(width < 0, height < 0);
    const Image image(mirrored);
    const RectI r{int(left), int(top), int(w), int(h)};
    PlainPass pass(uc);
    pass.g.drawImageRectI(&image, r);
}

} // namespace vgk::plain
