// Steps of a routine whose steps are isolated from each other: an error raised inside one step
// ends that step only, and the routine goes on with its next one.
#pragma once

#include "platform/automation/errors.h"

#include <exception>
#include <utility>

namespace vgk {

// Runs one step; true when it completed, false when it raised an error (which is dropped).
template <class F> bool GuardedStep(F&& step) noexcept {
    try {
        std::forward<F>(step)();
        return true;
    } catch (const AutomationError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vgk
