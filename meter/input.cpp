// Turning hands with the mouse: the hit test, the drag steps with Turn, the release with Change,
// and the hand cursor over a draggable hand.
#include "meter/meter.h"

#include "platform/automation/stdpicture.h"
#include "shared/dial/dial_kit.h"
#include "shared/dial/hand_cursor.h"
#include "shared/step_guard.h"

#include <cmath>

namespace vgk::meter {

using namespace vgk::dial;

namespace {

// A hand without a range or without a sweep has no value under the pointer.
bool HasScale(const MeterHandRecord& h) {
    // Both tests are needed. The hit test divides by Max - Min, and a zero SpanAngle maps every
    // value to one angle.
    return h.Max != h.Min && h.SpanAngle != 0;
}

RoundScale ScaleOf(const MeterHandRecord& h) {
    return RoundScale{h.Min, h.Max, h.StartAngle, h.SpanAngle, h.Direction};
}

} // namespace

std::shared_ptr<StdPicture> Meter::HandCursorIcon() {
    return dial::HandCursorIcon();
}

// Finds the first hand, from hand 0 up, that the point (X, Y) falls on, records it in GrabbedHand
// and returns it, or -1 if none. Only hands with MouseControl 1 and a scale take part. The vector
// from the panel's origin point has y turned so that up is positive. v is the value at that
// direction, and e turns the gap between the hand's value and v into degrees. For example, Min 0,
// Max 100, SpanAngle 270, Value 50 and v 51 give e = 2.7, inside a needle's 4.
std::int32_t Meter::HitTestHand(float X, float Y) {
    GrabbedHand = -1;
    const std::int32_t count = std::min<std::int32_t>(HandNum, std::int32_t(Hands.size()));
    for (std::int32_t i = 0; i < count; ++i) {
        const MeterHandRecord& h = Hands[std::size_t(i)];
        if (h.MouseControl != 1 || !HasScale(h)) continue;
        const MeterPanelRecord* p = PanelAt(h.PanelID);
        if (!p) continue;
        const double cx = p->Left + p->Width * p->OriginX;
        const double cy = p->Top + p->Height * p->OriginY;
        const std::int32_t dx = Nearest(X - cx), dy = Nearest(cy - Y);
        const double v = ValueAtVector(ScaleOf(h), dx, dy);
        const double R = p->Width * h.Radius / 2;
        double K = 0;
        // K is the inner edge of the hand's ring. For a mark it is R minus MarkLength, or R minus
        // Width for shapes 8 and 9 when the width is not smaller than the length. For an arc it is
        // R minus Width; a needle keeps 0.
        if (h.Type == 1) {
            K = R - h.MarkLength;
            if ((h.MarkShape == 8 || h.MarkShape == 9) && h.Width >= h.MarkLength) K = R - h.Width;
        } else if (h.Type == 2) {
            K = R - h.Width;
        }
        const double dist = std::sqrt(double(dx) * dx + double(dy) * dy);
        const double e = std::abs(h.Value - v) / (h.Max - h.Min) * h.SpanAngle;
        bool hit = false;
        switch (h.Type) {
        case 0:
            hit = dist <= R && e <= 4;
            break;
        case 1:
            hit = K <= dist && dist <= R && e <= 5;
            break;
        case 2:
            // An arc is hit only within its band and at values up to the hand's value, that is, on
            // the part the arc covers.
            hit = K <= dist && dist <= R && v <= h.Value;
            break;
        default:
            break;
        }
        if (hit) {
            GrabbedHand = i;
            break;
        }
    }
    return GrabbedHand;
}

// The hit test runs before the MouseDown event, so GrabbedHand is already set when a handler sees
// it. Each step is guarded on its own.
void Meter::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    GuardedStep([&] { HitTestHand(X, Y); });
    GuardedStep([&] { RaiseMouseDown(Button, Shift, X, Y); });
}

void Meter::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    // With no button down, the last drag vector is cleared so the next drag starts afresh, and the
    // cursor shows whether a draggable hand is under the pointer.
    if (Button <= 0) {
        GuardedStep([&] { LastDragVector = {}; });
        GuardedStep([&] { ShowHoverCursor(*this, HitTestHand(X, Y) >= 0); });
    } else if (GrabbedHand >= 0 && GrabbedHand < HandNum &&
               std::size_t(GrabbedHand) < Hands.size()) {
        GuardedStep([&] {
            MeterHandRecord& h = Hands[std::size_t(GrabbedHand)];
            const MeterPanelRecord* p = PanelAt(h.PanelID);
            if (!p) return;
            const DragVector now =
                VectorFrom(p->Left + p->Width * p->OriginX, p->Top + p->Height * p->OriginY, X, Y);
            // A zero vector means no earlier point. The first move of a drag only records its
            // vector; each later move turns the value by the change between the two vectors.
            if (LastDragVector.X == 0 && LastDragVector.Y == 0) {
                LastDragVector = now;
                return;
            }
            // A hand whose range or sweep became empty during the drag keeps its value.
            h.Value = TurnedValue(ScaleOf(h), LastDragVector, now, h.Value);
            // The dynamic layer is redrawn before Turn, so a handler already sees the new value.
            GuardedStep([&] { vgkRedrawDynamic(); });
            GuardedStep([&] { RaiseTurn(GrabbedHand); });
            LastDragVector = now;
        });
    }
    GuardedStep([&] { RaiseMouseMove(Button, Shift, X, Y); });
}

// Change fires only when a hand was grabbed, and the grab ends here. LastDragVector is cleared by
// the next buttonless move, not here.
void Meter::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    GuardedStep([&] {
        if (GrabbedHand < 0) return;
        RaiseChange(GrabbedHand);
        GrabbedHand = -1;
    });
    GuardedStep([&] { RaiseMouseUp(Button, Shift, X, Y); });
}

} // namespace vgk::meter
