#include "trend/trend_binding.h"

namespace vgk::trend {

void BindDataMembers(TrendBuilder&) {}

} // namespace vgk::trend
