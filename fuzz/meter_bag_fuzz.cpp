// The Meter's whole ReadProperties from a bag (fuzz/control_bag.h): read, drawn in both passes,
// written, read into a fresh Meter and written the same.
#include "fuzz/control_bag.h"
#include "meter/meter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vgk::fuzz::CheckControlBag<vgk::meter::Meter>(data, size);
}
