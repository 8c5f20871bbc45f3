/*
 * Draws one tic scale by building a single mark path and reusing it at every position. For each
 * position it turns the graphics about the centre, fills and outlines the mark, and then resets
 * the turn. Numbers come from the scale's value range and are drawn either turned with their mark
 * or upright at points on the number circle after all marks. The font is looked up only when a
 * number is due, so a bad font index costs nothing on a scale without numbers.
 */
#include "shared/dial/dial_scale.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/runtime/format.h"
#include "shared/drawkit.h"

namespace vgk::dial {

namespace {

// Resets the world transform when the scale's drawing ends, however it ends.
struct TurnReset {
    Graphics& g;
    // The destructor resets the transform even when a run-time error leaves DrawScale between a
    // turn and its reset.
    ~TurnReset() { g.resetTransform(); }
};

// A negative count has the same multiples as its size (i is never the lowest Long here).
bool IsMajor(std::int32_t i, std::int32_t majorNum) {
    // Raises Division by zero (11) before the remainder, which would be undefined for 0.
    if (majorNum == 0) RaiseRuntimeError(11);
    return i % majorNum == 0;
}

} // namespace

QString ScaleNumberText(const ScaleStyle& s, std::int32_t i) {
    if (s.LineNum == 0) RaiseRuntimeError(11);
    // With MinNumber 0, MaxNumber 100 and LineNum 10, position 3 gives 0 + 100 * 3 / 10 = 30.
    const double value = s.MinNumber + (s.MaxNumber - s.MinNumber) * i / s.LineNum;
    return Format(value, s.NumberFormat);
}

void DrawScale(Graphics& g, std::int32_t cx, std::int32_t cy, const ScaleStyle& s,
               FontList& fonts) {
    const TurnReset reset{g};
    // Checked before the path is built, so an oversized step count draws nothing.
    if (s.LineNum > MaxScaleSteps) RaiseRuntimeError(6);
    Path* path = BuildMarkShapePath(cx, cy, s.MarkRadius, s.LineWidth, s.LineLength, s.Shape);
    if (!path) return;
    const RectI box = path->worldBoundsI();
    // Marks are built upright at 270 degrees, so with StartAngle 135 the turn is -135 and position
    // 0 lands at 135.
    const double base = s.StartAngle - 270;
    // An exact comparison: a span of 359.9 still draws position 0.
    const bool full = s.SpanAngle == 360;
    const std::int32_t turnedY = CheckedDifference(cy, s.NumberRadius);

    // Evaluated per number, so Subscript out of range (9) arises only when a number is actually
    // drawn.
    auto font = [&]() -> const StdFont& {
        if (s.NumberFontID < 0 || std::size_t(s.NumberFontID) >= fonts.size()) RaiseRuntimeError(9);
        std::shared_ptr<StdFont>& entry = fonts[std::size_t(s.NumberFontID)];
        if (!entry) entry = std::make_shared<StdFont>();
        return *entry;
    };
    auto mark = [&] {
        FillPathGradient(g, path, box, s.Look.FillStart, s.Look.FillEnd, s.Look.GradientMode);
        if (s.Look.BorderWidth > 0)
            g.drawPath(PoolPen(s.Look.BorderColor, s.Look.BorderWidth), path);
    };
    auto turnedNumber = [&](std::int32_t i) {
        if (s.Numbers != ScaleNumbers::Turned) return;
        DrawTextAt(g, ScaleNumberText(s, i), s.NumberColor, font(), cx, turnedY, 1);
    };

    if (!full) {
        TurnAbout(g, cx, cy, float(base));
        // Position 0 counts as major for every MajorNum, so IsMajor is not called here and a
        // MajorNum of 0 raises nothing yet.
        if (s.Shape > 0 && s.MajorVisible) mark();
        turnedNumber(0);
        g.resetTransform();
    }
    for (std::int32_t i = 1; i <= s.LineNum; ++i) {
        TurnAbout(g, cx, cy, float(base + i * s.Step));
        if (s.Shape > 0 && (!IsMajor(i, s.MajorNum) || s.MajorVisible)) mark();
        turnedNumber(i);
        g.resetTransform();
    }
    if (s.Numbers != ScaleNumbers::Upright) return;
    // Upright numbers draw with no transform, at circle points rounded to whole pixels.
    for (std::int32_t j = full ? 1 : 0; j <= s.LineNum; ++j) {
        const PointD p = PointOnCircle(cx, cy, s.NumberRadius, s.StartAngle + j * s.Step, s.Angles);
        DrawTextAt(g, ScaleNumberText(s, j), s.NumberColor, font(), Nearest(p.X), Nearest(p.Y), 1);
    }
}

} // namespace vgk::dial
