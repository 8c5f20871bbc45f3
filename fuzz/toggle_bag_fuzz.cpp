// The Toggle's whole ReadProperties from a bag (fuzz/control_bag.h): read, drawn in its two
// passes (the plain redraw and the one that resets the border styles), written, read into a
// fresh Toggle and written the same.
#include "fuzz/control_bag.h"
#include "toggle/toggle.h"

namespace {

void DrawTogglePasses(vgk::toggle::Toggle& t) {
    vgk::fuzz::Try([&] { t.RedrawToggle(); });
    vgk::fuzz::Try([&] { t.RedrawResetStyles(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vgk::fuzz::CheckControlBag<vgk::toggle::Toggle>(data, size, &DrawTogglePasses);
}
