#include "trend/trend_binding.h"

namespace vgk::trend {

void BindChartMembers(TrendBuilder&) {}

} // namespace vgk::trend
