// The end of every chart setter: the full redraw when AutoRedraw is True, then the report.
#include "trend/props_rules.h"

namespace vgk::trend {

void Trend::FinishSetter(const QString& name) {
    // A failing redraw passes to the caller; the value stays stored but is not reported.
    if (Frame.AutoRedraw != VariantFalse) RedrawAll();
    PropertyChanged(name);
}

void Trend::FinishCountSetter(const QString& name) {
    try {
        if (Frame.AutoRedraw != VariantFalse) RedrawAll();
    } catch (const std::exception& e) {
        ShowErrorMessage(e);
        return;
    }
    PropertyChanged(name);
}

VarRecord* Trend::SelectedVar() {
    if (VarID < 0 || VarID >= VarNum || std::size_t(VarID) >= Vars.size()) return nullptr;
    return &Vars[std::size_t(VarID)];
}

const VarRecord* Trend::SelectedVar() const {
    return const_cast<Trend*>(this)->SelectedVar();
}

} // namespace vgk::trend
