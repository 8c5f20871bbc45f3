// The check of a control's style-library reader: the input is a library file's body (after its
// header). Every entry that decodes encodes to bytes that decode to the same encoding; the
// library, written to a folder of its own, is read whole and joined back, looked up, and its first
// entry applied to the control on a recording site, drawn and snapped again: no read or apply may
// fail other than by its codes.
#pragma once

#include "fuzz/fuzz_support.h"

#include "platform/control/user_control.h"
#include "platform/forms/msgbox.h"
#include "shared/library_file.h"
#include "tests/support/test_site.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace vgk::fuzz {

template <class Control, class Entry>
int CheckLibraryInput(const std::uint8_t* data, std::size_t size, const LibraryKind& kind,
                      Entry (*decode)(LibraryReader&), QByteArray (*encode)(const Entry&),
                      Entry (*snapshot)(Dispatchable&)) {
    static SilentUi ui;
    SetUiServices(&ui);
    static QTemporaryDir dir;
    SetLibraryFolder(dir.path());
    const QByteArray body = Bytes(data, size);

    // The codec: decode, encode, decode, encode gives the same bytes.
    QString first;
    bool decoded = false;
    try {
        LibraryReader r(body);
        const Entry e = decode(r);
        const QByteArray once = encode(e);
        LibraryReader again(once);
        if (encode(decode(again)) != once) Fail("an entry does not encode to itself");
        if (!again.atEnd()) Fail("an encoded entry is not read whole");
        first = e.Description;
        decoded = true;
    } catch (const LibraryFormatError&) {
    }

    // The file: read whole, looked up and applied.
    const QString path = LibraryPathOf(kind.fileName);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(kind.header() + body);
    }
    const LibraryContents c = ReadLibrary(path, kind);
    if (c.status == LibraryStatus::Ok && JoinLibrary(c.header, c.entries) != kind.header() + body)
        Fail("a library read whole does not join to its bytes");
    if (!decoded) return 0;
    test::RecordingSite site;
    std::shared_ptr<Control> control = NewControl<Control>();
    control->setSite(&site);
    Try([&] { control->initNew(); });
    const std::int32_t result = control->LoadFromLibrary(first);
    // Any entry that decodes is found, by an empty description too.
    if (result != 0 && result != 1) Fail("an entry that decodes was not found");
    Try([&] { control->vgkRedrawDynamic(); });
    Try([&] { snapshot(*control); });
    control->setSite(nullptr);
    return 0;
}

} // namespace vgk::fuzz
