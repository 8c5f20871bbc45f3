// A stand-in control library: reports and drives its own copy of the drawing-engine record.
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
