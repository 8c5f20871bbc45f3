#include "trend/trend_binding.h"

namespace vgk::trend {

void BindPageMembers(TrendBuilder&) {}

} // namespace vgk::trend
