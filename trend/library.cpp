// The entry points of the Trend control library, and the hooks through which tests inspect and
// drive this library's own copy of the drawing engine (a test program links its own copy of the
// shared code, whose records are separate).
#include "platform/control/library.h"
#include "shared/about.h"
#include "shared/gdip.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"
#include "shared/tests/engine_hooks.h"
#include "trend/trend.h"

#include <cstdint>

VGK_CONTROL_LIBRARY(vgk::ClassEntry::of<vgk::trend::Trend>(),
                    vgk::ClassEntry::of<vgk::pageBackGround>(),
                    vgk::ClassEntry::of<vgk::pageFont>(), vgk::ClassEntry::of<vgk::pageCaption>(),
                    vgk::ClassEntry::of<vgk::pageVGK>())

// The engine record of the calling thread in this library.
extern "C" VGK_LIBRARY_EXPORT void vgkTrendTestEngineRecord(std::uint32_t* token,
                                                            std::int32_t* users) {
    const vgk::GdiPlusEngine& engine = vgk::CurrentGdiPlusEngine();
    if (token) *token = engine.Token;
    if (users) *users = engine.Users;
}

// Makes every following engine start-up of this library fail with the status (0: start normally).
extern "C" VGK_LIBRARY_EXPORT void vgkTrendTestEngineStartupFailure(std::int32_t status) {
    vgk::SetEngineStartupFailure(status);
}
