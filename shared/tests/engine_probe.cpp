// Built only into the test copy of a control library (vgk_add_control ENGINE_PROBE): two exported
// functions through which a test watches and drives that library's own drawing-engine record. A
// test program links its own copy of the shared code, whose records are separate.
#include "platform/control/library.h"
#include "shared/gdip.h"

#include <cstdint>

// The engine record of the calling thread in this library.
extern "C" VGK_LIBRARY_EXPORT void vgkProbeEngineRecord(std::uint32_t* token, std::int32_t* users) {
    const vgk::GdiPlusEngine& engine = vgk::CurrentGdiPlusEngine();
    if (token) *token = engine.Token;
    if (users) *users = engine.Users;
}

// Makes every following engine start-up of this library fail with the status (0: start normally).
extern "C" VGK_LIBRARY_EXPORT void vgkProbeEngineStartupFailure(std::int32_t status) {
    vgk::SetEngineStartupFailure(status);
}
