// A fuzzed bag read into a live control (fuzz/library_controls.h: the first byte chooses it,
// the first part is the bag text), then a fuzzed library body (the second part) beside it and
// its first entry's description applied by LoadFromLibrary. A load that does not apply (any
// result but 1) leaves the control's saved bag and LibraryNotes as they were; an applied entry
// gives a control whose saved bag, read into a fresh control, saves the same (but for picture
// paths that name no file).
#include "fuzz/library_controls.h"

#include "shared/library_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A bag text without its picture paths. An applied entry keeps a stored path that names no file
// (the apply's rule: the item shows no picture), which reading a bag refuses (the picture
// setter's rule), so the paths are left out of the comparison.
QByteArray WithoutPicturePaths(const QByteArray& text) {
    QByteArray out;
    for (const QByteArray& line : text.split('\n'))
        if (!line.contains("PictureFile")) out += line + '\n';
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    using namespace vgk::fuzz;
    static SilentUi ui;
    SetUiServices(&ui);
    static QTemporaryDir dir;
    SetLibraryFolder(dir.path());
    TwoParts in;
    if (!SplitInput(data, size, in)) return 0;
    PropertyBag bag;
    if (!in.first.isEmpty() && !LoadBagText(in.first, &bag)) return 0;

    WithLibraryControl(in.selector, [&](auto tag, const LibraryKind& kind, auto) {
        using C = typename decltype(tag)::Control;
        QString description = QStringLiteral("x");
        try {
            LibraryReader r(in.second);
            description = kind.scanEntry(r);
        } catch (const std::exception&) {
        }
        {
            QFile f(LibraryPathOf(kind.fileName));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("cannot write");
            f.write(kind.header() + in.second);
        }
        HostedControl<C> h;
        if (in.first.isEmpty())
            Try([&] { h.c->initNew(); });
        else
            h.load(bag);
        const QByteArray before = h.saved();
        if (h.saved() != before) return; // a control whose bag changes by saving it
        LibraryNotes() = QStringLiteral("notes before");
        std::int32_t result = 0;
        try {
            result = h.c->LoadFromLibrary(description);
        } catch (const std::exception& e) {
            Fail("LoadFromLibrary raised", e.what());
        }
        const QByteArray after = h.saved();
        if (result != 1) {
            if (after != before)
                Fail("a load that did not apply changed the saved bag",
                     "result " + QByteArray::number(result) + "\nbefore:\n" + before +
                         "\nafter:\n" + after);
            if (LibraryNotes() != QStringLiteral("notes before"))
                Fail("a load that did not apply changed LibraryNotes");
            return;
        }
        PropertyBag written;
        BagError error;
        if (!LoadBagText(after, &written, &error))
            Fail("the bag of an applied entry does not load", error.text().toUtf8());
        HostedControl<C> again;
        again.load(written);
        const QByteArray second = again.saved();
        if (WithoutPicturePaths(second) != WithoutPicturePaths(after))
            Fail("the bag of an applied entry reads back to another bag",
                 "first:\n" + after + "\nsecond:\n" + second);
    });
    return 0;
}
