// The Knob's dial: every annular after its shadow, then every tic set after its shadow, about the
// control's one centre. Radii are fractions of half the width; the sense of the tic sets is the
// control's Direction (a set's own Direction is stored only).
#include "knob/knob.h"

#include "platform/runtime/convert.h"
#include "shared/dial/dial_bands.h"
#include "shared/dial/dial_kit.h"
#include "shared/dial/dial_scale.h"
#include "shared/step_guard.h"

#include <algorithm>

namespace vgk::knob {

namespace {

using dial::FigureStyle;

// An annular whose start and end widths match is drawn as an even band. Otherwise it is a tapered
// band running from StartWidth to EndWidth, with the band edge set to Inside when WidthMode is
// EdgeInside and to Outside for any other mode.
void DrawAnnular(Graphics& g, const KnobAnnularRecord& a, std::int32_t r, std::int32_t cx,
                 std::int32_t cy, const FigureStyle& look) {
    if (a.StartWidth == a.EndWidth)
        return dial::DrawAnnularBand(g, r, cx, cy, a.StartAngle, a.SpanAngle, a.StartWidth, look);
    dial::DrawTaperedBand(g, r, cx, cy, a.StartAngle, a.SpanAngle, a.StartWidth, a.EndWidth, look,
                          a.WidthMode == EdgeInside ? dial::BandEdge::Inside
                                                    : dial::BandEdge::Outside,
                          dial::AngleRule::FromFullTurn);
}

// Turned numbers when Numerical and NumberRotateEnabled are both True (-1); upright ones when
// only Numerical is.
dial::ScaleNumbers NumbersOf(const KnobTicRecord& t) {
    // Any Numerical other than VariantTrue gives no numbers. A stored 1, for example, counts as
    // off.
    if (t.Numerical != VariantTrue) return dial::ScaleNumbers::None;
    return t.NumberRotateEnabled == VariantTrue ? dial::ScaleNumbers::Turned
                                                : dial::ScaleNumbers::Upright;
}

} // namespace

// The centre is a fraction of the scale size, and radii are fractions of half the width. With a
// width of 200 and OriginX 0.5, cx is 100; a Radius of 0.8 gives 200 * 0.8 / 2 = 80 pixels.
void Knob::DrawDials(Graphics& g) {
    const double w = ScaleWidth();
    const std::int32_t cx = RoundToLong(w * OriginX);
    const std::int32_t cy = RoundToLong(ScaleHeight() * OriginY);
    auto pixels = [w](double f) { return RoundToLong(w * f / 2); };
    // Only records that both exist and fall under AnnularNum are drawn. A negative AnnularNum
    // draws none.
    const std::size_t annulars = std::min(Annulars.size(), std::size_t(std::max(AnnularNum, 0)));
    for (std::size_t i = 0; i < annulars; ++i) {
        const KnobAnnularRecord& a = Annulars[i];
        const FigureStyle look{a.FillStartColor, a.FillEndColor, a.GradientMode, a.BorderColor,
                               a.BorderWidth};
        std::int32_t r = 0;
        // A radius that cannot be rounded leaves out the whole annular, shadow included.
        if (!GuardedStep([&] { r = pixels(a.Radius); })) continue;
        // The shadow is shifted right and down by ShadowWidth and drawn first, so the annular
        // covers it.
        if (a.ShadowWidth > 0)
            GuardedStep([&] {
                DrawAnnular(g, a, r, dial::CheckedSum(cx, a.ShadowWidth),
                            dial::CheckedSum(cy, a.ShadowWidth), look.Shadow());
            });
        // The shadow and the annular are guarded apart, so a failed shadow still lets the annular
        // be drawn.
        GuardedStep([&] { DrawAnnular(g, a, r, cx, cy, look); });
    }
    const std::size_t tics = std::min(Tics.size(), std::size_t(std::max(TicNum, 0)));
    for (std::size_t i = 0; i < tics; ++i) {
        const KnobTicRecord& t = Tics[i];
        // A set whose numbers do not differ is left out, with its shadow.
        if (t.MinNumber == t.MaxNumber) continue;
        dial::ScaleStyle s;
        // If either radius fails, the whole set and its shadow are left out.
        if (!GuardedStep([&] {
                s.MarkRadius = pixels(t.LineRadius);
                s.NumberRadius = pixels(t.NumberRadius);
            }))
            continue;
        s.StartAngle = t.StartAngle;
        s.SpanAngle = t.SpanAngle;
        // The step is the span shared among LineNum lines; a span of 270 with 9 lines gives 30. A
        // LineNum of 0 gives a step of 0 instead of dividing by zero.
        s.Step = t.LineNum == 0 ? 0 : t.SpanAngle / t.LineNum;
        // Counterclockwise only flips the sign of the step, so the example above steps by -30.
        if (Direction == CounterClockwise) s.Step = -s.Step;
        s.LineNum = t.LineNum;
        s.Shape = t.Shape;
        s.Look = FigureStyle{t.FillStartColor, t.FillEndColor, t.GradientMode, t.BorderColor,
                             t.BorderWidth};
        s.LineWidth = t.LineWidth;
        s.LineLength = t.LineLength;
        s.Numbers = NumbersOf(t);
        s.MinNumber = t.MinNumber;
        s.MaxNumber = t.MaxNumber;
        s.NumberColor = t.NumberColor;
        s.NumberFontID = t.NumberFontID;
        s.NumberFormat = t.NumberFormat;
        s.MajorNum = t.MajorNum;
        s.MajorVisible = t.MajorVisible == VariantTrue;
        s.Angles = dial::AngleRule::FromFullTurn;
        if (t.ShadowWidth > 0)
            GuardedStep([&] {
                // The shadow is a copy of the set, with the shadow look and the shadow colour for
                // its numbers.
                dial::ScaleStyle shadow = s;
                shadow.Look = s.Look.Shadow();
                shadow.NumberColor = dial::ShadowColor;
                dial::DrawScale(g, dial::CheckedSum(cx, t.ShadowWidth),
                                dial::CheckedSum(cy, t.ShadowWidth), shadow, Fonts);
            });
        GuardedStep([&] { dial::DrawScale(g, cx, cy, s, Fonts); });
    }
}

} // namespace vgk::knob
