// Reports and drives a library's own copy of the drawing-engine record: built alone as a stand-in
// control library, and into the test copy of a real control library (vgk_add_control ENGINE_PROBE).
#include "shared/gdip.h"

#include <cstdint>

#define VGK_PROBE_EXPORT extern "C" __attribute__((visibility("default")))

// The engine record of the calling thread in this library.
VGK_PROBE_EXPORT void vgkProbeEngineRecord(std::uint32_t* token, std::int32_t* users) {
    const vgk::GdiPlusEngine& engine = vgk::CurrentGdiPlusEngine();
    *token = engine.Token;
    *users = engine.Users;
}

// start != 0 registers a user of the engine (without a message box), else ends one.
VGK_PROBE_EXPORT std::int32_t vgkProbeEngineUser(std::int32_t start) {
    if (start != 0) return vgk::InitGDIPlus(false);
    vgk::TerminateGDIPlus();
    return 0;
}

// Makes every following engine start-up of this library fail with the status (0: start normally).
VGK_PROBE_EXPORT void vgkProbeEngineStartupFailure(std::int32_t status) {
    vgk::SetEngineStartupFailure(status);
}
