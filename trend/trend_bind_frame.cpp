// The frame, font and caption members of _Trend, bound by name through the shared binder.
#include "trend/trend_binding.h"

#include "shared/frame_binding.h"

namespace vgk::trend {

void BindFrameMembers(TrendBuilder& b) { BindFrameProperties(b); }

} // namespace vgk::trend
