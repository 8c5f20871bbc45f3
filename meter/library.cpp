// The entry points of the Meter control library, and the hooks through which tests inspect this
// library's own copy of the drawing engine.
#include "platform/control/library.h"
#include "meter/meter.h"
#include "shared/gdip.h"
#include "shared/tests/engine_hooks.h"

#include <cstdint>

VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::meter::Meter>())

// The engine record of the calling thread in this library.
extern "C" VGK_LIBRARY_EXPORT void vgkMeterTestEngineRecord(std::uint32_t* token,
                                                            std::int32_t* users) {
    const vgk::GdiPlusEngine& engine = vgk::CurrentGdiPlusEngine();
    if (token) *token = engine.Token;
    if (users) *users = engine.Users;
}

// Makes every following engine start-up of this library fail with the status (0: start normally).
extern "C" VGK_LIBRARY_EXPORT void vgkMeterTestEngineStartupFailure(std::int32_t status) {
    vgk::SetEngineStartupFailure(status);
}
