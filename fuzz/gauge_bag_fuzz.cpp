// The Gauge's whole ReadProperties from a bag (fuzz/control_bag.h): read, drawn in both passes,
// written, read into a fresh Gauge and written the same.
#include "fuzz/control_bag.h"
#include "gauge/gauge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vgk::fuzz::CheckControlBag<vgk::gauge::Gauge>(data, size);
}
