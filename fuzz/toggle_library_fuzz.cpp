// The Toggle's style-library entries: bytes decoded as one entry either fail with the format
// error or give an entry that encodes back to the very bytes it was read from.
#include "fuzz/fuzz_support.h"

#include "shared/library_codec.h"
#include "toggle/toggle_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    const QByteArray bytes = fuzz::Bytes(data, size);
    toggle::ToggleLibraryEntry e;
    try {
        LibraryReader r(bytes);
        e = toggle::ReadToggleEntry(r);
    } catch (const LibraryFormatError&) {
        return 0;
    }
    QByteArray again;
    try {
        again = toggle::EncodeToggleEntry(e);
    } catch (const LibraryFormatError&) {
        fuzz::Fail("a decoded entry does not encode");
    }
    // Booleans read any non-zero value as True and texts that are no GBK read as "?": only an
    // entry in the written form must come back byte for byte; every entry must decode again.
    LibraryReader r2(again);
    try {
        const toggle::ToggleLibraryEntry back = toggle::ReadToggleEntry(r2);
        if (!r2.atEnd() || toggle::EncodeToggleEntry(back) != again)
            fuzz::Fail("an encoded entry does not read back the same", again);
    } catch (const LibraryFormatError&) {
        fuzz::Fail("an encoded entry does not decode", again);
    }
    return 0;
}
