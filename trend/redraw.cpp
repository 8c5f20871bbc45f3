// The redraw passes: the full redraw draws the static layer, keeps a copy of it and draws the
// dynamic layer over it; the dynamic redraw puts the kept copy back and draws only the dynamic
// layer. Every step of a pass is isolated: a step that fails ends there and the pass goes on.
// While the drawing engine is down a pass draws nothing and its caller sees no failure.
#include "trend/draw_axes.h"
#include "trend/draw_bands.h"
#include "trend/draw_curves.h"
#include "trend/draw_overlays.h"
#include "shared/step_guard.h"
#include "trend/trend.h"
#include "trend/trend_binding.h"

#include "platform/automation/variant.h"
#include "platform/runtime/convert.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"

#include <algorithm>

namespace vgk::trend {

namespace {

bool IsTrue(std::int16_t b) {
    return b != VariantFalse;
}

bool damageRestore = true;

// Pooled objects and the pass's graphics go at the end of the pass, whatever happened in it.
struct PassEnd {
    ~PassEnd() { ReleasePooledObjects(); }
};

} // namespace

void Trend::RedrawAll() {
    GuardedStep([this] {
        RequireEngine();
        PassEnd end;
        Graphics g(Image());
        GuardedStep([&] { SetRenderQuality(g, true); });
        GuardedStep([&] { g.clear(ColorFromOldRGB(255, get_BackColor())); });
        GuardedStep([&] { DrawBackground(g); });
        if (TrackNum > 0) GuardedStep([&] { DrawStaticTracks(g); });
        if (LegendNum > 0) GuardedStep([&] { DrawLegends(*this, g); });
        if (CaptionNum > 0) GuardedStep([&] { DrawCaptions(g); });
        GuardedStep([&] { SaveStaticLayer(); });
        GuardedStep([&] { DrawDynamicLayer(g); });
        if (CursorMode > 0) GuardedStep([&] { DrawCursor(g); });
        if (Frame.Effect > 0) GuardedStep([&] { DrawGlassEffect(g); });
        GuardedStep([this] { Refresh(); });
    });
}

void Trend::vgkRedrawDynamic() {
    GuardedStep([this] {
        RequireEngine();
        if (IsTrue(PrintingPicture)) return;
        PassEnd end;
        Graphics g(Image());
        GuardedStep([&] { SetRenderQuality(g, true); });
        GuardedStep([&] {
            if (StaticLayerDC) RestoreStaticLayer();
        });
        GuardedStep([&] { DrawDynamicLayer(g); });
        if (CursorMode > 0) GuardedStep([&] { DrawCursor(g); });
        if (Frame.Effect > 0) GuardedStep([&] { DrawGlassEffect(g); });
        GuardedStep([this] { Refresh(); });
    });
}

void Trend::RestoreStaticLayer() {
    Surface& image = Image();
    const int w = SurfaceWidth(), h = SurfaceHeight();
    // Outside the image's damage the image still equals the static layer over the block last
    // made equal, as long as nothing wrote into the layer since (its own damage) and the block
    // is the one copied now.
    const Damage& damage = image.damage();
    if (damageRestore && !damage.all() && StaticLayerDC->damage().isEmpty() &&
        w == StaticEqualWidth && h == StaticEqualHeight) {
        // Cut to the block; the copies add to the damage: the rectangles are taken first.
        QRect rects[Damage::MaxRects];
        std::size_t n = 0;
        for (const QRect& r : damage.rects())
            if (n < Damage::MaxRects) rects[n++] = r & QRect(0, 0, w, h);
        CopyRects(image, *StaticLayerDC, std::span<const QRect>(rects, n));
    } else {
        BitBlt(image, 0, 0, w, h, *StaticLayerDC, 0, 0);
        StaticLayerDC->resetDamage();
        StaticEqualWidth = w;
        StaticEqualHeight = h;
    }
    image.resetDamage();
}

void SetDamageRestore(bool on) {
    damageRestore = on;
}

void Trend::DrawStaticTracks(Graphics& g) {
    DrawTrackFaces(g);
    const std::int32_t n = std::min<std::int32_t>(TrackNum, std::int32_t(Tracks.size()));
    for (std::int32_t t = 0; t < n; ++t) {
        if (!IsTrue(GridMove)) DrawXTics(*this, g, t);
        DrawScaleTics(*this, g, t);
        if (TrackBorder == 1) DrawTrackFrame(g, t);
    }
    DrawScaleLabels(*this, g);
    DrawScaleSliders(g);
}

void Trend::DrawTrackFaces(Graphics& g) {
    const std::int32_t n = std::min<std::int32_t>(TrackNum, std::int32_t(Tracks.size()));
    for (std::int32_t t = 0; t < n; ++t) {
        FillTrackFace(g, t);
        // The track's y bands belong to the static layer while no x band exists.
        if (XBandNum == 0) DrawBands(*this, g, t, 1);
    }
    // With GridFore False and no x band the grids belong here, under the curves.
    if (!IsTrue(GridFore) && XBandNum == 0) {
        if (!IsTrue(GridMove)) DrawXGrid(*this, g);
        DrawScaleGrid(*this, g);
    }
}

void Trend::DrawDynamicLayer(Graphics& g) {
    const bool gridFore = IsTrue(GridFore);
    const bool gridMove = IsTrue(GridMove);
    if (XBandNum > 0)
        GuardedStep([&] {
            for (std::int32_t t = 0; t < TrackNum; ++t)
                DrawBands(*this, g, t, 2);
        });
    if (gridFore) GuardedStep([&] { DrawCurves(*this, g); });
    if (XBandNum > 0 || gridFore) GuardedStep([&] { DrawScaleGrid(*this, g); });
    if (gridMove) GuardedStep([&] { DrawMovingXAxis(*this, g); });
    if (!gridMove && (XBandNum > 0 || gridFore)) GuardedStep([&] { DrawXGrid(*this, g); });
    if (!gridMove && IsTrue(XLabel)) GuardedStep([&] { DrawXLabels(*this, g); });
    if (!gridFore) GuardedStep([&] { DrawCurves(*this, g); });
    if (MarkNum > 0) GuardedStep([&] { DrawMarks(*this, g); });
    if (IsTrue(XSliderVisible)) GuardedStep([&] { DrawXSlider(g); });
    if (DigitalStyle > 0) GuardedStep([&] { DrawDigitalValues(*this, g); });
    if (AnnotationNum > 0) GuardedStep([&] { DrawAnnotations(*this, g); });
    if (CursorMode > 0) GuardedStep([&] { SaveCursorBackground(); });
}

void Trend::FillTrackFace(Graphics& g, std::int32_t track) {
    const TrackRecord& tr = Tracks.at(std::size_t(track));
    const RectI& f = tr.FrameRect;
    if (tr.PictureImage) {
        g.drawImageRectI(tr.PictureImage.get(), f);
    } else if (tr.GradientMode != 0) {
        Path* path = PoolPath();
        if (path) path->addRectangleI(f);
        FillPathGradient(g, path, f, tr.FillStartColor, tr.FillEndColor, tr.GradientMode);
    } else {
        g.fillRectangleI(PoolSolidBrush(tr.FillStartColor), f);
    }
}

void Trend::DrawTrackFrame(Graphics& g, std::int32_t track) {
    const RectI& p = Tracks.at(std::size_t(track)).PlotRect;
    const int x = p.X, y = p.Y, w = p.Width, h = p.Height;
    Pen* shadow = PoolPen(Frame.BorderShadow, 1);
    g.drawLineI(shadow, x, y, x + w, y);
    g.drawLineI(shadow, x, y + h, x, y);
    Pen* light = PoolPen(ArgbColor(0xFFFFFFFFu), 1);
    g.drawLineI(light, x + w, y, x + w, y + h);
    g.drawLineI(light, x + w, y + h, x, y + h);
    Pen* grey = PoolPen(ArgbColor(0xFF808080u), 1);
    g.drawLineI(grey, x + 1, y + 1, x + w - 1, y + 1);
    g.drawLineI(grey, x + 1, y + h - 1, x + 1, y + 1);
    Pen* border = PoolPen(Frame.BorderColor, 1);
    g.drawLineI(border, x + w - 1, y + 1, x + w - 1, y + h - 1);
    g.drawLineI(border, x + w - 1, y + h - 1, x + 1, y + h - 1);
}

void Trend::PrintPic(std::int32_t hDC, double X, double Y, double Width, double Height) {
    PrintingPicture = VariantTrue;
    GuardedStep([&] {
        Surface* target = Surface::fromHandle(std::uint32_t(hDC));
        if (!target) return;
        const double dx = GetDeviceCaps(*target, LOGPIXELSX);
        const double dy = GetDeviceCaps(*target, LOGPIXELSY);
        const RectI dest{RoundToLong(X * dx), RoundToLong(Y * dy), RoundToLong(Width * dx),
                         RoundToLong(Height * dy)};
        if (dest.Width == 0 || dest.Height == 0) return;
        StretchBlt(*target, dest, Image(), RectI{0, 0, SurfaceWidth(), SurfaceHeight()});
    });
    PrintingPicture = VariantFalse;
}

void BindDrawMembers(TrendBuilder& b) {
    BindMethod(b, QStringLiteral("vgkRedraw"), [](Trend& t, DispCall&) {
        if (!IsTrue(t.PrintingPicture)) t.RedrawAll();
        return Variant();
    });
    BindMethod(b, QStringLiteral("vgkRedrawDynamic"), [](Trend& t, DispCall&) {
        t.vgkRedrawDynamic();
        return Variant();
    });
    BindMethod(b, QStringLiteral("Refresh"), [](Trend& t, DispCall&) {
        t.RedrawAll();
        return Variant();
    });
    BindMethod(b, QStringLiteral("GetXAxisByValue"),
               [](Trend& t, DispCall& c) { return Variant(GetXAxisByValue(t, c.dbl(0))); });
    BindMethod(b, QStringLiteral("PrintPic"), [](Trend& t, DispCall& c) {
        t.PrintPic(c.lng(0), c.dbl(1), c.dbl(2), c.dbl(3), c.dbl(4));
        return Variant();
    });
}

} // namespace vgk::trend
