#include "trend/trend_binding.h"

#include "shared/about.h"

namespace vgk::trend {

void BindPageMembers(TrendBuilder& b) {
    BindMethod(b, QStringLiteral("ShowAbout"), [](Trend&, DispCall&) {
        ShowAbout();
        return Variant();
    });
}

} // namespace vgk::trend
