// The library page's routines on hostile files (fuzz/library_controls.h: the first byte chooses
// the control's library; bit 7 takes the first part as the whole library file, else as the body
// after its header; the second part is the body of a file to import). The page lists the
// library, then adds, modifies, imports, deletes and exports, every question answered Yes.
// After each routine the list mirrors a library that reads, and a library that does not read is
// never written.
#include "fuzz/library_controls.h"

#include "shared/library_page.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace vgk;

class YesUi : public UiServices {
public:
    QString saveAs;
    int messageBox(const QString&, int, const QString&) override { return vbYes; }
    bool chooseColor(const ColorDialogRequest&, std::uint32_t*) override { return false; }
    bool chooseFile(const FileDialogRequest& r, QString* path) override {
        if (!r.save) return false;
        *path = saveAs;
        return true;
    }
    bool chooseFont(const FontDialogRequest&, FontDialogResult*) override { return false; }
};

using EntryBytes = QByteArray (*)(const QString&, const QString&);

class FuzzPage : public LibraryPage {
public:
    FuzzPage(const LibraryKind& kind, EntryBytes entry)
        : LibraryPage(kind, StandardLibraryPageCaptions()), entry_(entry) {}
    QString className() const override { return QStringLiteral("pageLibrary"); }
    void init() { Initialize(); }

protected:
    QByteArray BuildLibraryEntryBytes(const QString& notes, const QString& description) override {
        return entry_(notes, description);
    }

private:
    EntryBytes entry_;
};

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::Fail("cannot write");
    f.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk::fuzz;
    static YesUi ui;
    SetUiServices(&ui);
    static QTemporaryDir dir;
    SetLibraryFolder(dir.path());
    TwoParts in;
    if (!SplitInput(data, size, in)) return 0;

    WithLibraryControl(in.selector, [&](auto, const LibraryKind& kind, EntryBytes entry) {
        const QString lib = LibraryPathOf(kind.fileName);
        const QString import = dir.path() + QStringLiteral("/import.vgk");
        ui.saveAs = dir.path() + QStringLiteral("/export.vgk");
        QFile::remove(ui.saveAs);
        const QByteArray original = (in.selector & 0x80) ? in.first : kind.header() + in.first;
        WriteFile(lib, original);
        WriteFile(import, kind.header() + in.second);
        const bool readable = ReadLibrary(lib, kind).status == LibraryStatus::Ok;

        FuzzPage page(kind, entry);
        auto check = [&](const char* step) {
            // A library that does not read stays as it was (a file of no bytes may take the
            // header and an added entry).
            if (!readable && FileBytes(lib) == original) {
                if (page.lstLibrary.get_ListCount() != 0)
                    Fail("a library that does not read is listed", step);
                return;
            }
            if (!readable && !original.isEmpty())
                Fail("a library that does not read was written", step);
            const LibraryContents c = ReadLibrary(lib, kind);
            if (c.status != LibraryStatus::Ok)
                Fail("a routine left a library that does not read", step);
            QStringList listed;
            for (int i = 0; i < page.lstLibrary.get_ListCount(); ++i)
                listed.append(page.lstLibrary.List(i));
            QStringList stored;
            for (const LibraryEntryBytes& e : c.entries)
                stored.append(e.description);
            if (listed != stored) Fail("the list does not mirror the library", step);
        };
        page.init();
        check("listing");
        page.txtDescription.put_Text(QStringLiteral("fuzz added"));
        page.txtNotes.put_Text(QStringLiteral("notes"));
        page.AddLibraryEntry();
        check("add");
        page.txtDescription.put_Text(QStringLiteral("fuzz modified"));
        page.ModifyLibraryEntry(0);
        check("modify");
        page.ImportLibraryFile(import);
        check("import");
        if (page.lstLibrary.get_ListCount() > 0) page.lstLibrary.put_ListIndex(0);
        page.DeleteLibraryEntry(0);
        check("delete");
        page.txtDescription.put_Text(QStringLiteral("fuzz exported"));
        page.ExportLibraryEntry();
        check("export");
        const LibraryContents exported = ReadLibrary(ui.saveAs, kind);
        if (QFile::exists(ui.saveAs) &&
            (exported.status != LibraryStatus::Ok || exported.entries.size() != 1))
            Fail("an exported file is not a library of one entry");
    });
    return 0;
}
