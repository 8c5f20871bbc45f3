// The step guard of routines whose steps are isolated from each other (shared/step_guard.h).
#pragma once

#include "shared/step_guard.h"

namespace vgk::trend {

using vgk::GuardedStep;

} // namespace vgk::trend
