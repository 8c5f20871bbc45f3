// Format of a number and of a date with a fuzzed pattern: the first eight bytes are the value
// (a Double's bits), the rest the pattern. Each call gives a text or raises a run-time error.
#include "fuzz/fuzz_support.h"

#include "platform/automation/errors.h"
#include "platform/automation/format_variant.h"

#include <QLocale>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const QString pattern = QString::fromUtf8(fuzz::Bytes(data, size));
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
    for (const QLocale& locale : locales) {
        fuzz::Try([&] { (void)Format(value, pattern, locale); });
        fuzz::Try([&] { (void)Format(Variant::fromDate(value), pattern, locale); });
        fuzz::Try([&] { (void)Format(Variant(pattern), pattern, locale); });
    }
    return 0;
}
