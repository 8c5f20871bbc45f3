// The automation errors (AutomationError, the status codes, the run-time errors) are defined with
// the runtime, which raises them too; automation code and its users include them from here.
#pragma once

#include "platform/runtime/errors.h"
