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
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vgk::fuzz {

// The framed passes a library target draws by default.
template <class Control> void DrawDynamicPass(Control& c) {
    Try([&] { c.vgkRedrawDynamic(); });
}

// The library read again in blocks of a few bytes (every entry runs past its block), listed and
// looked up: the same entries as the whole read, the same first match.
inline void CheckBlockReads(const QString& path, const LibraryKind& kind,
                            const LibraryContents& whole) {
    SetLibraryReadBlock(7);
    const LibraryContents small = ReadLibrary(path, kind);
    QStringList listed;
    const LibraryScan scan = ScanLibrary(path, kind, true, [&](QByteArrayView, const QString& d) {
        listed.append(d);
        return true;
    });
    const LibraryLookup first = whole.entries.empty()
                                    ? LibraryLookup{}
                                    : FindLibraryEntry(path, kind, whole.entries[0].description);
    SetLibraryReadBlock(0);
    if (small.status != whole.status || small.entries.size() != whole.entries.size())
        Fail("a library read in small blocks reads other entries");
    for (std::size_t i = 0; i < small.entries.size(); ++i)
        if (small.entries[i].bytes != whole.entries[i].bytes ||
            small.entries[i].description != whole.entries[i].description)
            Fail("a library read in small blocks reads other entries");
    if (scan.status != whole.status) Fail("a listing reads another status than a whole read");
    if (whole.status == LibraryStatus::Ok) {
        QStringList all;
        for (const LibraryEntryBytes& e : whole.entries)
            all.append(e.description);
        if (listed != all) Fail("a listing lists other descriptions than a whole read");
        if (!whole.entries.empty() && (!first.found || first.entry != whole.entries[0].bytes))
            Fail("the lookup of the first description does not find the first entry");
    }
}

template <class Control, class Entry, class Snapshot, class Draw = void (*)(Control&)>
int CheckLibraryInput(const std::uint8_t* data, std::size_t size, const LibraryKind& kind,
                      Entry (*decode)(LibraryReader&), QByteArray (*encode)(const Entry&),
                      Snapshot&& snapshot, Draw draw = &DrawDynamicPass<Control>) {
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
    CheckBlockReads(path, kind, c);
    if (!decoded) return 0;
    test::RecordingSite site;
    std::shared_ptr<Control> control = NewControl<Control>();
    control->setSite(&site);
    Try([&] { control->initNew(); });
    const std::int32_t result = control->LoadFromLibrary(first);
    // Any entry that decodes is found, by an empty description too, except in the controls that
    // keep an empty description as no entry at all (-2).
    if (result != 0 && result != 1 && !(first.isEmpty() && result == -2))
        Fail("an entry that decodes was not found");
    draw(*control);
    Try([&] { snapshot(*control); });
    control->setSite(nullptr);
    return 0;
}

} // namespace vgk::fuzz
