// Pieces that several property pages build alike: the guarded fill step, and the border width
// bars (a bar from 1000 at the top to 0 with a read-only number box beside it).
#pragma once

#include "platform/automation/variant.h"
#include "platform/forms/forms.h"

#include <QString>

#include <functional>

namespace vgk {

class Dispatchable;

// One step of filling a page: a property that cannot be read or a value that its field cannot
// show skips only this step.
void FillStep(const std::function<void()>& step);

// A width bar at (left, top): 1000 at the top, 0 at the bottom, so that the up arrow widens.
void WidthBar(VScrollBar& bar, int left, int top);
// The read-only number box beside a width bar.
void NumberLabel(Label& label, int left, int top);
// On each change of the bar while ready() holds: the box shows the value and write(property,
// the value as a 16-bit integer) runs.
void WireWidthBar(VScrollBar& bar, Label& label, const QString& property,
                  std::function<bool()> ready,
                  std::function<void(const QString&, const Variant&)> write);
// The fill of a width bar: the box shows the property, then the bar takes the box's number (a
// value outside the bar's range leaves the bar where it was).
void FillWidthBar(Dispatchable& control, VScrollBar& bar, Label& label, const QString& property);

} // namespace vgk
