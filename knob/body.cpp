// The knob body, the rotor, the mark and the readout: the outlines, the three ways a turned
// outline is painted (a picture under the turn, a gradient laid on the turned outline's screen
// box, or a gradient that turns with it), and the readout text.
#include "knob/knob.h"

#include "platform/automation/stdfont.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "shared/dial/dial_kit.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"

#include <algorithm>
#include <array>

namespace vgk::knob {

using dial::Nearest;

namespace {

// Arcs and tooth depth of gear shapes 4..8.
struct GearTeeth {
    std::int32_t arcs;
    std::int32_t depth;
};

GearTeeth GearOf(std::int32_t shape, std::int32_t height) {
    switch (shape) {
    case BodyGear12:
        return {12, 3};
    case BodyGear24:
        return {24, 2};
    case BodyGear36:
        return {36, 2};
    case BodyGear72:
        return {72, height > 80 ? 2 : 1};
    default:
        return {144, 1};
    }
}

void AddGear(Path& path, std::int32_t shape, const RectI& box) {
    const GearTeeth gear = GearOf(shape, box.Height);
    const std::int32_t h = box.Height, d = gear.depth;
    const std::int32_t left = Nearest(box.X + box.Width / 2.0 - h / 2.0);
    dial::RequireOutlineRange({left, box.Y, h});
    const RectI outer{left, box.Y, h, h};
    const RectI inner{left + d, box.Y + d, h - 2 * d, h - 2 * d};
    const float s = float(360.0 / gear.arcs);
    auto start = [s](std::int32_t k) {
        float a = float(double(s) * k + 270 - double(s) / 2);
        if (a > 360) a -= 360;
        return a;
    };
    for (std::int32_t i = 0; i < gear.arcs; i += 2) {
        path.addArcI(inner, start(i), s);
        path.addArcI(outer, start(i + 1), s);
    }
    path.closeFigure();
}

// Paints an outline built upright about (x, y) turned by angle: a picture stretched over the
// unturned bounds under the turn (cut to the outline unless the path names a ".png"), or a
// gradient on the turned outline's screen box, or (rotated) a gradient turning with it; then the
// border. The world transform is left at the identity.
void PaintTurnedOutline(Graphics& g, Path* path, double angle, std::int32_t x, std::int32_t y,
                        ArgbColor fillStart, ArgbColor fillEnd, std::int32_t gradientMode,
                        const vgk::Image* image, ArgbColor borderColor, std::int32_t borderWidth,
                        const QString& pictureFile, std::int16_t gradientRotated) {
    struct TurnReset {
        Graphics& g;
        ~TurnReset() { g.resetTransform(); }
    } reset{g};
    auto border = [&] {
        if (borderWidth > 0) g.drawPath(PoolPen(borderColor, borderWidth), path);
    };
    if (image) {
        const RectI bounds = path->worldBoundsI();
        dial::TurnAbout(g, x, y, float(angle));
        if (pictureFile.contains(QStringLiteral(".png"))) {
            g.drawImageRectI(image, bounds);
        } else {
            const Region clip(*path);
            g.setClipRegion(&clip);
            g.drawImageRectI(image, bounds);
            g.resetClip();
        }
        border();
        return;
    }
    if (gradientRotated != VariantTrue) {
        Matrix m;
        m.translate(float(-x), float(-y));
        m.rotate(float(angle));
        m.translate(float(x), float(y));
        path->transform(m);
        FillPathGradient(g, path, path->worldBoundsI(), fillStart, fillEnd, gradientMode);
        border();
        return;
    }
    const RectI bounds = path->worldBoundsI();
    dial::TurnAbout(g, x, y, float(angle));
    FillPathGradient(g, path, bounds, fillStart, fillEnd, gradientMode);
    border();
}

// A picture stretched into the box, cut to the path unless the file names a ".png".
void DrawPictureIn(Graphics& g, const vgk::Image* image, const RectI& box, const Path& path,
                   const QString& pictureFile) {
    if (pictureFile.contains(QStringLiteral(".png"))) return g.drawImageRectI(image, box);
    const Region clip(path);
    g.setClipRegion(&clip);
    g.drawImageRectI(image, box);
    g.resetClip();
}

// The outlines last built on this thread, by shape and box: a gear's arcs cost more than
// painting them, and every turn step asks for the same body and shadow outlines again. The
// outline depends on nothing else, so a kept one is the one that would be built.
Path* KeptKnobShapePath(std::int32_t shape, const RectI& box) {
    struct Kept {
        std::int32_t shape = -1;
        RectI box;
        Path path;
    };
    constexpr std::size_t Slots = 4;
    thread_local std::array<Kept, Slots> kept;
    thread_local std::size_t next = 0;
    Path* out = nullptr;
    for (const Kept& k : kept)
        if (k.shape == shape && k.box == box) {
            out = PoolPath();
            *out = k.path;
            return out;
        }
    out = BuildKnobShapePath(shape, box);
    Kept& slot = kept[next];
    next = (next + 1) % Slots;
    slot.shape = shape;
    slot.box = box;
    slot.path = *out;
    return out;
}

} // namespace

Path* BuildKnobShapePath(std::int32_t shape, const RectI& box) {
    switch (shape) {
    case BodyRectangle: {
        Path* path = PoolPath();
        path->addRectangleI(box);
        return path;
    }
    case BodyCircle: {
        Path* path = PoolPath();
        path->addEllipseI(box);
        return path;
    }
    case BodyRoundedRectangle: {
        const std::int32_t m = std::min(box.Width, box.Height);
        return RoundRectPath(box, m <= 12 ? 3 : m <= 30 ? 5 : 10);
    }
    case BodyGear12:
    case BodyGear24:
    case BodyGear36:
    case BodyGear72:
    case BodyGear144: {
        Path* path = PoolPath();
        AddGear(*path, shape, box);
        return path;
    }
    default:
        return PoolPath();
    }
}

void Knob::DrawKnobBody(Graphics& g, double angle, std::int32_t x, std::int32_t y,
                        std::int32_t shape, std::int32_t width, std::int32_t height,
                        ArgbColor fillStart, ArgbColor fillEnd, std::int32_t gradientMode,
                        const vgk::Image* image, ArgbColor borderColor, std::int32_t borderWidth) {
    const std::int32_t halfW = Nearest(width / 2.0), halfH = Nearest(height / 2.0);
    const RectI box{dial::CheckedDifference(x, halfW), dial::CheckedDifference(y, halfH), width,
                    height};
    Path* path = KeptKnobShapePath(shape, box);
    PaintTurnedOutline(g, path, angle, x, y, fillStart, fillEnd, gradientMode, image, borderColor,
                       borderWidth, KnobPictureFile, KnobGradientRotated);
}

void Knob::DrawRotor(Graphics& g, std::int32_t x, std::int32_t y, std::int32_t width,
                     ArgbColor fillStart, ArgbColor fillEnd, std::int32_t gradientMode,
                     const vgk::Image* image, ArgbColor borderColor, std::int32_t borderWidth,
                     std::int32_t reflectionStyle) {
    const std::int32_t half = Nearest(width / 2.0);
    const RectI box{dial::CheckedDifference(x, half), dial::CheckedDifference(y, half), width,
                    width};
    Path* path = PoolPath();
    path->addEllipseI(box);
    if (!image) {
        FillPathGradient(g, path, box, fillStart, fillEnd, gradientMode);
        if (reflectionStyle > 0) dial::DrawRotorReflection(g, box, reflectionStyle);
    } else {
        DrawPictureIn(g, image, box, *path, RotorPictureFile);
    }
    if (borderWidth > 0) g.drawEllipseI(PoolPen(borderColor, borderWidth), box);
}

void Knob::DrawKnobMark(Graphics& g, double angle, std::int32_t x, std::int32_t y,
                        std::int32_t radius, std::int32_t width, std::int32_t height,
                        std::int32_t shape, ArgbColor fillStart, ArgbColor fillEnd,
                        std::int32_t gradientMode, const vgk::Image* image, ArgbColor borderColor,
                        std::int32_t borderWidth) {
    Path* path = dial::BuildMarkShapePath(x, y, radius, width, height, shape);
    if (!path) return;
    PaintTurnedOutline(g, path, angle, x, y, fillStart, fillEnd, gradientMode, image, borderColor,
                       borderWidth, MarkPictureFile, MarkGradientRotated);
}

void Knob::DrawDigital(Graphics& g) {
    const QString text = FormatDecimals(Value, DigitalDecimals);
    const std::int32_t x = RoundToLong(ScaleWidth() * DigitalX);
    const std::int32_t y = RoundToLong(ScaleHeight() * DigitalY);
    // An index off the font list (only stored data holds one) leaves the readout out.
    if (DigitalFontID < 0 || std::size_t(DigitalFontID) >= Fonts.size()) RaiseRuntimeError(9);
    std::shared_ptr<StdFont>& font = Fonts[std::size_t(DigitalFontID)];
    if (!font) font = std::make_shared<StdFont>();
    DrawTextAt(g, text, DigitalColorARGB, *font, x, y, 1);
}

} // namespace vgk::knob
