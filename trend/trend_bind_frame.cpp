#include "trend/trend_binding.h"

namespace vgk::trend {

void BindFrameMembers(TrendBuilder&) {}

} // namespace vgk::trend
