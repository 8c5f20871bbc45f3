// The dials of the static layer: every visible panel's face, picture and border, then every
// annular and every tic set, each after its shadow; and the glass shine over the panels, which
// the dynamic layer draws above the hands. Each element is a step of its own: one that fails
// (a coordinate beyond the 32-bit range, an index off its list, a division by zero in stored
// data) is left out and the next one is drawn.
#include "meter/meter.h"

#include "platform/automation/errors.h"
#include "shared/dial/dial_bands.h"
#include "shared/dial/dial_kit.h"
#include "shared/dial/dial_scale.h"
#include "shared/drawkit.h"
#include "shared/frame_draw.h"
#include "shared/step_guard.h"

namespace vgk::meter {

using namespace vgk::dial;

namespace {

// The panel's box with its far corner checked against the 32-bit range.
RectI PanelBox(const MeterPanelRecord& p) {
    CheckedSum(p.Left, p.Width);
    CheckedSum(p.Top, p.Height);
    return RectI{p.Left, p.Top, p.Width, p.Height};
}

// The face rectangle inside the panel's border: the box itself without a border or when the
// border does not fit; else the box moved in by b - `under` on each side (b the two border widths),
// so that the face of the fill reaches `under` pixels under the border.
RectI FaceOf(const MeterPanelRecord& p, std::int32_t under) {
    const RectI box = PanelBox(p);
    const std::int32_t b = CheckedSum(p.BorderOuterWidth, p.BorderInnerWidth);
    const std::int32_t twice = CheckedProduct(2, b);
    if (p.BorderMode <= 0 || CheckedDifference(p.Width, twice) < 0 ||
        CheckedDifference(p.Height, twice) < 0)
        return box;
    const std::int32_t in = CheckedDifference(b, under);
    const std::int32_t shrink = CheckedProduct(2, in);
    return RectI{CheckedSum(p.Left, in), CheckedSum(p.Top, in), CheckedDifference(p.Width, shrink),
                 CheckedDifference(p.Height, shrink)};
}

} // namespace

PointI Meter::PanelCentre(const MeterPanelRecord& p) const {
    return PointI{CheckedSum(p.Left, Nearest(p.Width * p.OriginX)),
                  CheckedSum(p.Top, Nearest(p.Height * p.OriginY))};
}

const MeterPanelRecord& Meter::ElementPanel(std::int32_t& panelID) {
    if (panelID > PanelNum - 1) panelID = PanelNum - 1;
    const MeterPanelRecord* p = PanelAt(panelID);
    if (!p) RaiseRuntimeError(9); // Subscript out of range
    return *p;
}

void Meter::DrawDials(Graphics& g) {
    GuardedStep([&] { DrawPanelFaces(g); });
    for (std::int32_t i = 0; i < AnnularNum && std::size_t(i) < Annulars.size(); ++i)
        GuardedStep([&] { DrawAnnular(g, Annulars[std::size_t(i)]); });
    for (std::int32_t i = 0; i < TicNum && std::size_t(i) < Tics.size(); ++i) {
        MeterTicRecord& t = Tics[std::size_t(i)];
        // A scale without a range has nothing to show: it alone is left out.
        if (t.MinNumber == t.MaxNumber) continue;
        GuardedStep([&] { DrawTicSet(g, t); });
    }
}

void Meter::DrawAnnular(Graphics& g, MeterAnnularRecord& a) {
    const MeterPanelRecord& p = ElementPanel(a.PanelID);
    const PointI c = PanelCentre(p);
    const std::int32_t r = Nearest(p.Width * a.Radius / 2);
    const FigureStyle look{a.FillStartColor, a.FillEndColor, a.GradientMode, a.BorderColor,
                           a.BorderWidth};
    auto band = [&](std::int32_t cx, std::int32_t cy, const FigureStyle& style) {
        if (a.StartWidth == a.EndWidth)
            DrawAnnularBand(g, r, cx, cy, a.StartAngle, a.SpanAngle, a.StartWidth, style);
        else
            DrawTaperedBand(g, r, cx, cy, a.StartAngle, a.SpanAngle, a.StartWidth, a.EndWidth,
                            style);
    };
    if (a.ShadowWidth > 0)
        band(CheckedSum(c.X, a.ShadowWidth), CheckedSum(c.Y, a.ShadowWidth), look.Shadow());
    band(c.X, c.Y, look);
}

void Meter::DrawTicSet(Graphics& g, MeterTicRecord& t) {
    const MeterPanelRecord& p = ElementPanel(t.PanelID);
    const PointI c = PanelCentre(p);
    if (t.LineNum == 0) RaiseRuntimeError(11); // Division by zero
    double step = t.SpanAngle / t.LineNum;
    if (t.Direction == 1) step = -step;
    ScaleStyle s;
    s.MarkRadius = Nearest(p.Width * t.LineRadius / 2);
    s.StartAngle = t.StartAngle;
    s.SpanAngle = t.SpanAngle;
    s.Step = step;
    s.LineNum = t.LineNum;
    s.Shape = t.Shape;
    s.Look =
        FigureStyle{t.FillStartColor, t.FillEndColor, t.GradientMode, t.BorderColor, t.BorderWidth};
    s.LineWidth = t.LineWidth;
    s.LineLength = t.LineLength;
    if (t.Numerical != 0 && t.NumberRotateEnabled != 0)
        s.Numbers = ScaleNumbers::Turned;
    else if (t.Numerical == VariantTrue && t.NumberRotateEnabled == 0)
        s.Numbers = ScaleNumbers::Upright;
    s.MinNumber = t.MinNumber;
    s.MaxNumber = t.MaxNumber;
    s.NumberColor = t.NumberColor;
    s.NumberFontID = t.NumberFontID;
    s.NumberRadius = Nearest(p.Width * t.NumberRadius / 2);
    s.NumberFormat = t.NumberFormat;
    s.MajorNum = t.MajorNum;
    s.MajorVisible = t.MajorVisible == VariantTrue;
    if (t.ShadowWidth > 0) {
        ScaleStyle shadow = s;
        shadow.Look = s.Look.Shadow();
        shadow.NumberColor = ShadowColor;
        DrawScale(g, CheckedSum(c.X, t.ShadowWidth), CheckedSum(c.Y, t.ShadowWidth), shadow, Fonts);
    }
    DrawScale(g, c.X, c.Y, s, Fonts);
}

void Meter::DrawPanelFaces(Graphics& g) {
    for (std::int32_t i = 0; i < PanelNum && std::size_t(i) < Panels.size(); ++i) {
        const MeterPanelRecord& p = Panels[std::size_t(i)];
        if (p.Visible != VariantTrue) continue;
        GuardedStep([&] {
            const RectI face = FaceOf(p, 1);
            Path* path = FrameShapePath(p.BorderShape, face, 20);
            if (path) {
                FillPathGradient(g, path, face, p.FillStartColor, p.FillEndColor, p.GradientMode);
                if (p.PictureImage) {
                    const Region clip(*path);
                    g.setClipRegion(&clip);
                    g.drawImageRectI(p.PictureImage.get(), face);
                    // Back to the face clip, so that the rest of the pass stays inside the face.
                    ClipToFace(g);
                }
            }
            if (p.BorderMode > 0)
                DrawPanelBorder(g, p.BorderMode, p.BorderShape, PanelBox(p), p.BorderInnerWidth,
                                p.BorderOuterWidth, p.BorderFillStartColor, p.BorderFillEndColor,
                                p.BorderGradientMode);
        });
    }
}

void Meter::DrawPanelGlass(Graphics& g) {
    for (std::int32_t i = 0; i < PanelNum && std::size_t(i) < Panels.size(); ++i) {
        const MeterPanelRecord& p = Panels[std::size_t(i)];
        if (p.Visible != VariantTrue || p.Effect != 1) continue;
        GuardedStep([&] {
            const RectI face = FaceOf(p, 0);
            Path* path = FrameShapePath(p.BorderShape, face, 20);
            if (path) DrawGlassShine(g, p.BorderShape, path, face, p.FillStartColor);
        });
    }
}

} // namespace vgk::meter
