#include "platform/control/component.h"

#include <QtGlobal>

#include <exception>

namespace vgk {

ComponentObject::~ComponentObject() = default;

void ComponentObject::initializeObject() {
    if (initialized_ || attempted_) return;
    attempted_ = true;
    runInitialize();
    initialized_ = true;
}

void ComponentObject::terminateObject() noexcept {
    if (!initialized_ || terminated_) return;
    terminated_ = true;
    // The object is going away whatever its handler does: an error ends only the handler.
    try {
        runTerminate();
    } catch (const std::exception& e) {
        qWarning("vgk: Terminate failed: %s", e.what());
    } catch (...) {
        qWarning("vgk: Terminate failed");
    }
}

} // namespace vgk
