// The Knob's value model at work: Value's setter, the hover cursor, the drag steps that turn
// mouse moves about the centre into values (optionally in snap steps), Turn and Change.
#include "knob/knob.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/errors.h"
#include "shared/dial/dial_kit.h"
#include "shared/dial/hand_cursor.h"
#include "shared/step_guard.h"

#include <cmath>

namespace vgk::knob {

double AdvanceValueByAngle(double base, std::int32_t direction, double currentAngle,
                           double previousAngle, bool clockwise, double valuePerTurn) {
    // The kit gains clockwise for direction 0 only; here every direction but 1 does.
    return dial::ValueFromAngleStep(currentAngle, previousAngle, clockwise, dial::MouseTwoPi,
                                    valuePerTurn, base, direction == 1 ? 1 : 0);
}

void Knob::put_Value(double v) {
    if (v > Max) v = Max;
    if (v < Min) v = Min;
    if (CanPropertyChange(QStringLiteral("Value"))) {
        Value = v;
        PropertyChanged(QStringLiteral("Value"));
    }
    if (Frame.AutoRedraw == VariantTrue) RedrawAll();
}

void Knob::DragKnob(float X, float Y, float lastX, float lastY) {
    // A vector of length 0 cannot be measured: the step fails before anything moves.
    if ((X == 0 && Y == 0) || (lastX == 0 && lastY == 0)) RaiseRuntimeError(11);
    const double current = dial::PolarAngle(X, Y);
    const double previous = dial::PolarAngle(lastX, lastY);
    const bool clockwise = dial::IsClockwiseTurn(lastX, lastY, X, Y);
    double v = 0;
    if (SnapEnabled == VariantTrue) {
        SnapAccumulator = AdvanceValueByAngle(SnapAccumulator, Direction, current, previous,
                                              clockwise, ValuePerTurn);
        if (SnapValue == 0) RaiseRuntimeError(11);
        const std::int32_t n = RoundToLong((SnapAccumulator - Value) / SnapValue);
        v = n * SnapValue + Value;
    } else {
        v = AdvanceValueByAngle(Value, Direction, current, previous, clockwise, ValuePerTurn);
    }
    if (v > Max) v = Max;
    if (v < Min) v = Min;
    if (v == Value || std::isnan(v)) return;
    if (CanPropertyChange(QStringLiteral("Value"))) {
        Value = v;
        PropertyChanged(QStringLiteral("Value"));
    }
    // A redraw that fails (the drawing engine is down) ends the step: no Turn follows.
    RedrawAll();
    RaiseTurn();
}

void Knob::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    if (MouseControl > 0) {
        ValueAtMouseDown = Value;
        SnapAccumulator = Value;
    }
    RaiseMouseDown(Button, Shift, X, Y);
}

void Knob::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    GuardedStep([&] {
        const std::int32_t left = dial::Nearest(ScaleWidth() * OriginX - KnobWidth / 2.0);
        const std::int32_t top = dial::Nearest(ScaleHeight() * OriginY - KnobHeight / 2.0);
        const double right = double(left) + KnobWidth, bottom = double(top) + KnobHeight;
        const bool over = left < X && X < right && top < Y && Y < bottom;
        dial::ShowHoverCursor(*this, over && MouseControl >= 1);
    });
    if (Button < 1 || MouseControl < 1) {
        LastDragX = 0;
        LastDragY = 0;
    } else {
        const float dx = float(X - ScaleWidth() * OriginX);
        const float dy = float(ScaleHeight() * OriginY - Y);
        if (LastDragX != 0 || LastDragY != 0)
            GuardedStep([&] { DragKnob(dx, dy, LastDragX, LastDragY); });
        LastDragX = dx;
        LastDragY = dy;
    }
    RaiseMouseMove(Button, Shift, X, Y);
}

void Knob::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    if (MouseControl > 0 && Value != ValueAtMouseDown) RaiseChange();
    RaiseMouseUp(Button, Shift, X, Y);
}

} // namespace vgk::knob
