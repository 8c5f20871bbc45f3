/*
 * Gives pages the shared width-bar pieces: WidthBar and NumberLabel place and set up the pair,
 * WireWidthBar makes each bar move write through, and FillWidthBar loads the pair, each load step
 * guarded by FillStep.
 */
#include "shared/page_parts.h"

#include "platform/automation/dispatch.h"
#include "platform/automation/errors.h"

namespace vgk {

void FillStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const AutomationError&) {
    }
}

void WidthBar(VScrollBar& bar, int left, int top) {
    bar.Move(left, top, 330, 300);
    bar.put_Max(0);
    bar.put_Min(1000);
    bar.put_SmallChange(1);
    bar.put_LargeChange(1);
}

void NumberLabel(Label& label, int left, int top) {
    label.Move(left, top, 555, 300);
    label.put_BorderStyle(1);
    label.put_Alignment(2);
    label.put_BackColor(0x80000000);
}

void WireWidthBar(VScrollBar& bar, Label& label, const QString& property,
                  std::function<bool()> ready,
                  std::function<void(const QString&, const Variant&)> write) {
    // The handler holds the bar and label by reference, so both must outlive it; ready() is
    // checked before either is touched.
    bar.Change = [&bar, &label, property, ready = std::move(ready), write = std::move(write)] {
        if (!ready()) return;
        label.put_Caption(QString::number(bar.get_Value()));
        write(property, Variant(std::int16_t(bar.get_Value())));
    };
}

void FillWidthBar(Dispatchable& control, VScrollBar& bar, Label& label, const QString& property) {
    FillStep([&] { label.put_Caption(CStr(control.getProperty(property))); });
    // The bar reads the label, not the property, so when the first step failed it takes whatever
    // the label showed before.
    FillStep([&] { bar.put_Value(CInt(Variant(label.get_Caption()))); });
}

} // namespace vgk
