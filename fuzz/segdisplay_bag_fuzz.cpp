// The SegDisplay's whole ReadProperties from a bag (fuzz/control_bag.h): read, drawn in both
// passes, written, read into a fresh SegDisplay and written the same. The wall clock stands
// still, so that a clock cluster shows (and writes) the same time in both controls.
#include "fuzz/control_bag.h"
#include "platform/runtime/clock.h"
#include "segdisplay/segdisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool stopped = [] {
        const QDateTime at(QDate(2024, 3, 5), QTime(12, 30, 0));
        vgk::SetClockSource([at] { return at; });
        return true;
    }();
    (void)stopped;
    return vgk::fuzz::CheckControlBag<vgk::segdisplay::SegDisplay>(data, size);
}
