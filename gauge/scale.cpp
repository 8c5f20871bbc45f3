// The scale layer of the static layer: bands cut out of their panel's shape, then the tic sets
// with their marks and numbers.
#include "gauge/gauge.h"
#include "gauge/shapes.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "shared/dial/dial_kit.h"
#include "shared/drawkit.h"
#include "shared/fontlist.h"
#include "shared/step_guard.h"

#include <array>

namespace vgk::gauge {

using dial::Nearest;
using dial::ShadowColor;

// Maps a panel value to a fraction of the surface along the axis. Direction 0 runs Min→Max from
// Start to Stop, any other value from Stop to Start. Example: Min 0, Max 10, Start 0.1, Stop 0.9,
// value 2.5 gives f 0.25, so 0.1 + 0.25·0.8 = 0.3 forward and 0.9 − 0.25·0.8 = 0.7 backward.
// Callers check IsDegenerate first, because Max == Min makes f a division by zero.
double PositionOf(const GaugePanelRecord& p, double value) {
    const double f = (value - p.Min) / (p.Max - p.Min);
    return p.Direction == 0 ? p.Start + f * (p.Stop - p.Start) : p.Stop + f * (p.Start - p.Stop);
}

// Holds v inside Min..Max. The Max test runs last, so if Min exceeds Max every value comes out as
// Max.
double ClampToPanel(const GaugePanelRecord& p, double v) {
    if (v < p.Min) v = p.Min;
    if (v > p.Max) v = p.Max;
    return v;
}

// A panel with no value span (PositionOf would divide by zero) or no length along the axis. The
// passes stop at such a panel rather than draw it.
bool IsDegenerate(const GaugePanelRecord& p) {
    return p.Max == p.Min || p.Start == p.Stop;
}

// Both the count and the list size bound the index, because a bag can leave PanelNum and Panels
// out of step. An index outside either bound, negative included, is run-time error 9.
GaugePanelRecord& Gauge::PanelOf(std::int32_t index) {
    if (index < 0 || index >= PanelNum || std::size_t(index) >= Panels.size()) RaiseRuntimeError(9);
    return Panels[std::size_t(index)];
}

namespace {

// An element's panel reference past the end of the list falls back to panel 0 (stored).
template <class Record> void RepairPanelRef(Record& r, std::int32_t panelNum) {
    // Only references past the end are repaired, and the repair is written into the record. A
    // negative PanelID is left for PanelOf to refuse with error 9.
    if (r.PanelID >= panelNum) r.PanelID = 0;
}

// Sets how many records a pass walks: the smaller of the list size and the count, with a negative
// count taken as 0. Example: BandNum −4 over an empty list walks 0 records.
template <class Record> std::size_t Live(const std::vector<Record>& list, std::int32_t count) {
    return std::min(list.size(), std::size_t(std::max(count, 0)));
}

} // namespace

// Bands go first so that tic marks and numbers lie over the zones. Each layer runs as its own
// GuardedStep.
void Gauge::DrawBandsAndTics(Graphics& g) {
    GuardedStep([&] { DrawBands(g); });
    GuardedStep([&] { DrawTics(g); });
}

void Gauge::DrawBands(Graphics& g) {
    // The surface size in pixels, used to turn every fraction of Start, Stop, Inner and Outer into
    // a pixel position.
    const float sw = ScaleWidth(), sh = ScaleHeight();
    const std::size_t n = Live(Bands, BandNum);
    for (std::size_t i = 0; i < n; ++i) {
        // Both flags are set inside the guarded lambda and read after it. endPass makes a
        // degenerate panel end the whole band pass, not just this band. clipped records whether
        // the face clip must be restored.
        bool endPass = false;
        bool clipped = false;
        GuardedStep([&] {
            GaugeBandRecord& b = Bands[i];
            // Bands with shape None (or below), zero length or zero thickness are skipped without
            // touching their panel.
            if (b.Shape <= 0 || b.Start == b.Stop || b.Inner == b.Outer) return;
            // The repair happens before the lookup, so a reference past the list draws on panel 0
            // instead of failing.
            RepairPanelRef(b, PanelNum);
            const GaugePanelRecord& P = PanelOf(b.PanelID);
            // The pass also ends for later bands that lie on other, valid panels.
            if (IsDegenerate(P)) {
                endPass = true;
                return;
            }
            // The clamped ends are written back into the record, not only used for drawing.
            b.Start = ClampToPanel(P, b.Start);
            b.Stop = ClampToPanel(P, b.Stop);
            const double a = PositionOf(P, b.Start), z = PositionOf(P, b.Stop);
            // Both ends clamped to the same panel end leave nothing to draw.
            if (a == z) return;
            const bool vertical = P.Orientation != 0;
            const double along = vertical ? sh : sw, across = vertical ? sw : sh;
            // Turns an axis fraction and an across fraction into a pixel point, swapping x and y
            // on a vertical panel.
            auto point = [&](double pos, double frac) {
                const std::int32_t l = Nearest(along * pos), c = Nearest(across * frac);
                return vertical ? PointI{c, l} : PointI{l, c};
            };
            // The shape is built over the whole panel and the band's part is then cut out with a
            // clip. This keeps a thermometer's bulb at the panel end and a triangle's slope that
            // of the whole panel. Example: horizontal, 300×120, panel 0.1..0.9, Inner 0.2, Outer
            // 0.8 gives a panel box x 30..270, y 24..96. Band positions 0.3..0.7 clip it to x
            // 90..210.
            const std::array<PointI, 2> panelPts{point(P.Start, b.Inner), point(P.Stop, b.Outer)};
            const std::array<PointI, 2> bandPts{point(a, b.Inner), point(z, b.Outer)};
            const RectI panelBox = RectFromPoints(panelPts);
            const RectI bandBox = RectFromPoints(bandPts);
            // When the band covers the whole panel, no clip is set and none needs restoring.
            if (!(bandBox == panelBox)) {
                g.setClipRectI(bandBox);
                clipped = true;
            }
            // The drawing is nested in its own guarded step, so the clip restore below still runs
            // after it.
            GuardedStep([&] {
                // A picture replaces the shape. It is stretched over the whole panel box, so the
                // clip shows only the band's part of it.
                if (b.PictureImage) {
                    g.drawImageRectI(b.PictureImage.get(), panelBox);
                    return;
                }
                // The shadow is drawn first, shifted right and down by ShadowWidth. It is plain
                // ShadowColor, with gradient mode 0 and no border.
                if (b.ShadowWidth > 0)
                    DrawBandPath(g,
                                 RectI{dial::CheckedSum(panelBox.X, b.ShadowWidth),
                                       dial::CheckedSum(panelBox.Y, b.ShadowWidth), panelBox.Width,
                                       panelBox.Height},
                                 P.Orientation, P.Direction, b.Shape, ShadowColor, ShadowColor, 0,
                                 ShadowColor, 0);
                DrawBandPath(g, panelBox, P.Orientation, P.Direction, b.Shape, b.FillStartColor,
                             b.FillEndColor, b.GradientMode, b.BorderColor, b.BorderWidth);
            });
        });
        // The band's clip gives way to the face clip again, so that the rest of the pass stays
        // inside the face as the dynamic pass does.
        if (clipped) GuardedStep([&] { ClipToFace(g); });
        // The pass ends only after the clip has been restored.
        if (endPass) break;
    }
}

void Gauge::DrawTics(Graphics& g) {
    const std::size_t n = Live(Tics, TicNum);
    for (std::size_t i = 0; i < n; ++i) {
        bool endPass = false;
        GuardedStep([&] {
            GaugeTicRecord& t = Tics[i];
            // Skips tic sets with no span, marks of zero length, or no range of numbers. The panel
            // is not looked up for these.
            if (t.Start == t.Stop || t.LineInner == t.LineOuter || t.MinNumber == t.MaxNumber)
                return;
            RepairPanelRef(t, PanelNum);
            const GaugePanelRecord& P = PanelOf(t.PanelID);
            if (IsDegenerate(P)) {
                endPass = true;
                return;
            }
            // As with bands, the clamped Start and Stop are stored back into the record.
            t.Start = ClampToPanel(P, t.Start);
            t.Stop = ClampToPanel(P, t.Stop);
            const double first = PositionOf(P, t.Start);
            // The signed length of the panel in axis fractions. It is negative going backward, so
            // the marks run from Stop towards Start.
            const double extent = P.Direction == 0 ? P.Stop - P.Start : P.Start - P.Stop;
            // No interval (LineNum 0, only from a bag) leaves mark 0 alone at Start.
            const double step =
                t.LineNum == 0 ? 0.0 : (t.Stop - t.Start) / t.LineNum / (P.Max - P.Min) * extent;
            // LineShape 0 or less draws numbers only. The shadow marks are drawn first, shifted by
            // ShadowWidth.
            if (t.LineShape > 0)
                GuardedStep([&] {
                    if (t.ShadowWidth > 0)
                        DrawTicMarks(g, P.Orientation, first, step, t.LineInner, t.LineOuter,
                                     t.LineNum, t.LineShape, t.LineWidth, ShadowColor, ShadowColor,
                                     0, t.BorderWidth, ShadowColor, t.MajorVisible, t.MajorNum,
                                     t.ShadowWidth);
                    DrawTicMarks(g, P.Orientation, first, step, t.LineInner, t.LineOuter, t.LineNum,
                                 t.LineShape, t.LineWidth, t.FillStartColor, t.FillEndColor,
                                 t.GradientMode, t.BorderWidth, t.BorderColor, t.MajorVisible,
                                 t.MajorNum, 0);
                });
            // Only VariantTrue (−1) turns numbers on; any other stored value leaves them off.
            if (t.Numerical == VariantTrue)
                GuardedStep([&] {
                    DrawTicNumbers(g, first, step, P.Orientation, t.NumberColor, t.NumberFontID,
                                   t.LineNum, t.MaxNumber, t.MinNumber, t.NumberPosition,
                                   t.NumberFormat, t.ShadowWidth, ShadowColor);
                });
        });
        if (endPass) break;
    }
}

void Gauge::DrawBandPath(Graphics& g, const RectI& box, std::int32_t orientation,
                         std::int32_t direction, std::int32_t shape, ArgbColor fillStart,
                         ArgbColor fillEnd, std::int32_t gradientMode, ArgbColor borderColor,
                         std::int32_t borderWidth) {
    // The fill gradient spans the same box as the path. A border is stroked only for a positive
    // width.
    Path* path = BuildBandShapePath(box, orientation, direction, shape);
    FillPathGradient(g, path, box, fillStart, fillEnd, gradientMode);
    if (borderWidth > 0) g.drawPath(PoolPen(borderColor, borderWidth), path);
}

// The most marks one tic set draws: the limit of TicLineNum.
constexpr std::int32_t TicLineNumMax = 1000;

void Gauge::DrawTicMarks(Graphics& g, std::int32_t orientation, double first, double step,
                         double inner, double outer, std::int32_t lineNum, std::int32_t lineShape,
                         std::int32_t lineWidth, ArgbColor fillStart, ArgbColor fillEnd,
                         std::int32_t gradientMode, std::int32_t borderWidth, ArgbColor borderColor,
                         std::int16_t majorVisible, std::int32_t majorNum, std::int32_t offset) {
    // A count of marks beyond the setter's limit (only from a bag) is refused, not drawn.
    if (lineNum > TicLineNumMax) RaiseRuntimeError(6);
    const float sw = ScaleWidth(), sh = ScaleHeight();
    // The path is built once at axis position 0. Each mark is then moved into place by a
    // translation.
    Path* path = BuildMarkShapePath(sw, sh, orientation, lineShape, lineWidth, 0, inner, outer);
    // The untranslated bounds serve as the gradient box, so every mark gets the same gradient
    // relative to its own shape.
    const RectI bounds = path->worldBoundsI();
    const bool vertical = orientation != 0;
    // A negative lineNum skips the loop entirely, so it draws nothing and raises nothing.
    for (std::int32_t i = 0; i <= lineNum; ++i) {
        // MajorNum 0 would divide by zero in the modulo below. It is refused as error 11 before
        // the first mark is drawn.
        if (majorNum == 0) RaiseRuntimeError(11);
        // Marks 0, majorNum, 2·majorNum … are major. Example: LineNum 10 with MajorNum 5 makes
        // marks 0, 5 and 10 major. Major marks are drawn only when MajorVisible is VariantTrue;
        // minor marks always are.
        const bool major = i % majorNum == 0;
        if (!major || majorVisible == VariantTrue) {
            const std::int32_t at = Nearest((vertical ? sh : sw) * (first + i * step));
            // offset shifts the mark along the axis here and across it in the translation below.
            // This puts the shadow pass diagonally off the main pass.
            const std::int32_t shifted = dial::CheckedSum(at, offset);
            if (vertical)
                g.translateTransform(float(offset), float(shifted));
            else
                g.translateTransform(float(shifted), float(offset));
            // A width-1 mark, such as the line a rectangle becomes, is stroked in fillStart
            // instead of filled.
            if (lineWidth == 1)
                g.drawPath(PoolPen(fillStart, 1), path);
            else
                FillPathGradient(g, path, bounds, fillStart, fillEnd, gradientMode);
            if (borderWidth > 0) g.drawPath(PoolPen(borderColor, borderWidth), path);
        }
        // The reset runs on every iteration, skipped marks included, so the translations never
        // accumulate.
        g.resetTransform();
    }
}

void Gauge::DrawTicNumbers(Graphics& g, double first, double step, std::int32_t orientation,
                           ArgbColor numberColor, std::int32_t fontIndex, std::int32_t lineNum,
                           double maxNumber, double minNumber, double numberPosition,
                           const QString& numberFormat, std::int32_t shadowWidth,
                           ArgbColor shadowColor) {
    if (lineNum > TicLineNumMax) RaiseRuntimeError(6);
    // Mark numbers are divided by lineNum, so LineNum 0 is refused here as error 11. The marks of
    // the same set still draw mark 0 alone.
    if (lineNum == 0) RaiseRuntimeError(11); // no interval to number
    const float sw = ScaleWidth(), sh = ScaleHeight();
    const bool vertical = orientation != 0;
    // One pass draws every number in one colour at one shift. It is called for the shadow first
    // and then for the numbers themselves.
    const auto pass = [&](ArgbColor color, std::int32_t shift) {
        for (std::int32_t i = 0; i <= lineNum; ++i) {
            // Numbers follow the mark index, not the panel value. Example: Min 0, Max 100, LineNum
            // 4 give 0, 25, 50, 75, 100 at marks 0..4, wherever those marks fall.
            const double number = (maxNumber - minNumber) * i / lineNum + minNumber;
            const QString text = Format(number, numberFormat);
            const std::shared_ptr<StdFont> font = FontEntry(Fonts, fontIndex);
            const TextSize size = MeasureText(g, text, *font);
            // The text is centred on the mark's axis pixel and on NumberPosition across. Example:
            // horizontal 300 wide, a mark at 0.26 gives axis 78, and a text 20 wide starts at x
            // 68.
            const double axis = (vertical ? sh : sw) * (first + i * step);
            const double pos = (vertical ? sw : sh) * numberPosition;
            const std::int32_t x =
                vertical ? Nearest(pos - size.Width / 2.0) : Nearest(axis - size.Width / 2.0);
            const std::int32_t y =
                vertical ? Nearest(axis - size.Height / 2.0) : Nearest(pos - size.Height / 2.0);
            DrawTextAt(g, text, color, *font, dial::CheckedSum(x, shift),
                       dial::CheckedSum(y, shift), 0);
        }
    };
    if (shadowWidth > 0) pass(shadowColor, shadowWidth);
    pass(numberColor, 0);
}

} // namespace vgk::gauge
