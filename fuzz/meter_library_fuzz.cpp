// The Meter's style-library reader: the input is a library file's body (after its header). Every
// entry that decodes encodes to bytes that decode to the same encoding; the library, written to
// a folder of its own, is listed and looked up, and its first entry applied to a Meter on a
// recording site, drawn and snapped again: no read or apply may fail other than by its codes.
#include "fuzz/fuzz_support.h"

#include "platform/forms/msgbox.h"
#include "shared/library_file.h"
#include "tests/support/test_site.h"
#include "meter/library_entry.h"
#include "meter/meter.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace vgk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentUi ui;
    SetUiServices(&ui);
    static QTemporaryDir dir;
    SetLibraryFolder(dir.path());
    const QByteArray body = fuzz::Bytes(data, size);

    // The codec: decode, encode, decode, encode gives the same bytes.
    QString first;
    bool decoded = false;
    try {
        LibraryReader r(body);
        const meter::MeterLibraryEntry e = meter::DecodeMeterEntry(r);
        const QByteArray once = meter::EncodeMeterEntry(e);
        LibraryReader again(once);
        if (meter::EncodeMeterEntry(meter::DecodeMeterEntry(again)) != once)
            fuzz::Fail("an entry does not encode to itself");
        if (!again.atEnd()) fuzz::Fail("an encoded entry is not read whole");
        first = e.Description;
        decoded = true;
    } catch (const LibraryFormatError&) {
    }

    // The file: read whole, looked up and applied.
    const LibraryKind& kind = meter::MeterLibraryKind();
    const QString path = LibraryPathOf(kind.fileName);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(kind.header() + body);
    }
    const LibraryContents c = ReadLibrary(path, kind);
    if (c.status == LibraryStatus::Ok && JoinLibrary(c.header, c.entries) != kind.header() + body)
        fuzz::Fail("a library read whole does not join to its bytes");
    if (!decoded) return 0;
    test::RecordingSite site;
    std::shared_ptr<meter::Meter> m = NewControl<meter::Meter>();
    m->setSite(&site);
    fuzz::Try([&] { m->initNew(); });
    const std::int32_t result = m->LoadFromLibrary(first);
    if (result != 0 && result != 1) fuzz::Fail("an entry that decodes was not found");
    fuzz::Try([&] { m->vgkRedrawDynamic(); });
    fuzz::Try([&] { meter::BuildMeterLibraryEntry(*m); });
    m->setSite(nullptr);
    return 0;
}
