/*
 * Binds the two page methods by name: ShowAbout shows the About box and returns an empty Variant,
 * and LoadFromLibrary forwards its first argument.
 */
#include "trend/trend_binding.h"

#include "shared/about.h"

namespace vgk::trend {

void BindPageMembers(TrendBuilder& b) {
    BindMethod(b, QStringLiteral("ShowAbout"), [](Trend&, DispCall&) {
        ShowAbout();
        return Variant();
    });
    BindMethod(b, QStringLiteral("LoadFromLibrary"), [](Trend& t, DispCall& c) {
        return Variant(t.LoadFromLibrary(c[0].toString()));
    });
}

} // namespace vgk::trend
