// For the tests of a style library and its page: a library folder of the test's own, the bytes
// of a file, a field at an offset, and a library page in a shown property sheet on a control.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/control/property_page.h"
#include "platform/control/user_control.h"
#include "platform/forms/forms.h"
#include "platform/forms/msgbox.h"
#include "platform/host/property_sheet.h"
#include "shared/library_file.h"
#include "shared/library_page.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace vgk::test {

// The control library's folder moved to a temporary one for the object's life; no notes and no
// failure point at the start, none left at the end.
struct TestLibraryFolder {
    explicit TestLibraryFolder(const QString& fileName) : lib(dir.file(fileName)) {
        SetLibraryFolder(dir.path());
        LibraryNotes().clear();
    }
    ~TestLibraryFolder() {
        SetLibraryFolder(QString());
        SetBeforeLibraryRenameHook(nullptr);
    }
    TempDir dir;
    QString lib; // the library's path in it
};

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The value of type T stored at the offset.
template <class T> T At(const QByteArray& b, int offset) {
    T v;
    std::memcpy(&v, b.constData() + offset, sizeof v);
    return v;
}

// The library folder of a death test, which the parent and the forked child share (named by
// the parent's id): made and chosen at the start, removed by the parent at the end.
struct DeathTestLibraryFolder {
    DeathTestLibraryFolder(const QString& stem, const QString& fileName)
        : child(!GTEST_FLAG_GET(internal_run_death_test).empty()),
          folder(QDir::tempPath() + QStringLiteral("/") + stem +
                 QString::number(child ? ::getppid() : ::getpid())),
          lib(folder + QStringLiteral("/") + fileName) {
        QDir().mkpath(folder);
        SetLibraryFolder(folder);
    }
    ~DeathTestLibraryFolder() {
        SetLibraryFolder(QString());
        if (!child) QDir(folder).removeRecursively();
    }
    bool child;
    QString folder;
    QString lib;
};

// An entry decoded from its bytes.
template <class Entry> Entry DecodeEntryBytes(const QByteArray& bytes, Entry (*decode)(LibraryReader&)) {
    LibraryReader r(bytes);
    return decode(r);
}

// A control on a recording container, as a host holds it (its first font renamed when a name
// is given), and the library entry of its settings (by `build` and `encode`) with a description
// and notes.
template <class Control, class Entry> struct LibraryHost {
    using Build = Entry (*)(Dispatchable&);
    using Encode = QByteArray (*)(const Entry&);
    LibraryHost(Build build, Encode encode, const QString& firstFont = QString())
        : build_(build), encode_(encode) {
        control = NewControl<Control>();
        control->setSite(&site);
        control->initNew();
        if constexpr (requires { control->Fonts[0]->put_Name(firstFont); })
            if (!firstFont.isEmpty()) control->Fonts[0]->put_Name(firstFont);
        site.clear();
    }
    ~LibraryHost() { control->setSite(nullptr); }
    void put(const char* name, const Variant& v) {
        control->putProperty(QString::fromLatin1(name), v);
    }
    Variant get(const char* name) { return control->getProperty(QString::fromLatin1(name)); }
    Entry snapshot(const QString& description, const QString& notes = QString()) {
        Entry e = build_(*control);
        e.Description = description;
        e.Notes = notes;
        return e;
    }
    QByteArray entry(const QString& description, const QString& notes = QString()) {
        return encode_(snapshot(description, notes));
    }

    RecordingSite site;
    std::shared_ptr<Control> control;

private:
    Build build_;
    Encode encode_;
};

// A page class registered while the object lives.
template <class Page> struct RegisteredPage {
    RegisteredPage() { RegisterPropertyPageClass(ClassEntry::of<Page>()); }
    ~RegisteredPage() { UnregisterPropertyPageClass(Page::classIdentity().classId); }
    RegisteredPage(const RegisteredPage&) = delete;
    RegisteredPage& operator=(const RegisteredPage&) = delete;
};

// A shown, active property sheet of one registered page class on one control, and its page.
template <class Page>
std::unique_ptr<PropertySheet> OpenPageSheet(const std::shared_ptr<Dispatchable>& control) {
    auto s = std::make_unique<PropertySheet>(std::vector<std::shared_ptr<Dispatchable>>{control},
                                             std::vector<QUuid>{Page::classIdentity().classId});
    s->show();
    QApplication::setActiveWindow(s.get());
    return s;
}
template <class Page> Page& PageOf(PropertySheet& s) {
    return *static_cast<Page*>(s.page(0));
}

inline QStringList LibraryItems(LibraryPage& p) {
    QStringList out;
    for (int i = 0; i < p.lstLibrary.get_ListCount(); ++i)
        out << p.lstLibrary.List(i);
    return out;
}

inline void Click(CommandButton& b) {
    b.button()->click();
}

// The user's double-click on an item of the list.
inline void DoubleClickItem(LibraryPage& p, int row) {
    QListWidget* list = p.lstLibrary.list();
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
}

// The places of the dial controls' library form (the Meter's and the Gauge's), from its table at
// 15 twips a pixel.
inline void ExpectDialLibraryPageLayout(LibraryPage& p) {
    EXPECT_EQ(p.txtDescription.lineEdit()->geometry(), QRect(12, 32, 153, 22));
    EXPECT_EQ(p.lstLibrary.list()->geometry(), QRect(12, 58, 153, 158));
    EXPECT_EQ(p.txtNotes.textEdit()->geometry(), QRect(168, 32, 237, 196));
    EXPECT_EQ(p.cmdAdd.button()->geometry(), QRect(12, 230, 55, 21));
    EXPECT_EQ(p.cmdImport.button()->geometry(), QRect(236, 230, 55, 21));
    EXPECT_EQ(p.Label1[1].get_Left(), 180);
    EXPECT_EQ(p.Label1[0].get_Top(), 240);
}

// The state of `source` added to the library through the page's Add (in a property sheet on it,
// the page class registered; a missing library made on the question), then applied by
// LoadFromLibrary (by name) to `target`: result 1, and the entry the page takes of the target
// then equals the stored one byte for byte.
template <class Page>
void ExpectPageEntryAppliesAgain(const QString& lib, const std::shared_ptr<Dispatchable>& source,
                                 const std::shared_ptr<Dispatchable>& target,
                                 const QString& description) {
    ScriptedUi ui;
    const QByteArray before = ReadAll(lib);
    {
        auto sheet = OpenPageSheet<Page>(source);
        Page& page = PageOf<Page>(*sheet);
        page.txtDescription.put_Text(description);
        if (before.isEmpty()) ui.answer(vbYes);
        Click(page.cmdAdd);
    }
    const QByteArray after = ReadAll(lib);
    ASSERT_GT(after.size(), before.size()) << description.toStdString();
    const QByteArray stored =
        before.isEmpty() ? after.mid(LibraryHeaderBytesCount) : after.mid(before.size());
    Variant arg(description);
    EXPECT_EQ(target
                  ->invokeByName(QStringLiteral("LoadFromLibrary"), DispKind::Method,
                                 std::span<Variant>(&arg, 1))
                  .toLong(),
              1)
        << description.toStdString();
    auto sheet = OpenPageSheet<Page>(target);
    EXPECT_EQ(PageOf<Page>(*sheet).EntryOfSelectedControl(QString(), description), stored)
        << description.toStdString();
    EXPECT_EQ(ui.count(), before.isEmpty() ? 1u : 0u) << description.toStdString();
}

// The end of the process (code 9) between the close and the rename of a library change: the
// change made in a forked child must end so, and the library then still holds `before`.
inline void ExpectEndBeforeRenameKeeps(const QString& lib, const QByteArray& before,
                                       const std::function<void()>& change) {
    EXPECT_EXIT(
        {
            SetBeforeLibraryRenameHook([] { ::_exit(9); });
            change();
        },
        ::testing::ExitedWithCode(9), "");
    EXPECT_EQ(ReadAll(lib), before);
}

// A hostile entry: its bytes, and whether the file's framing is at fault (so that reading the
// library whole refuses it too) rather than only the values.
struct HostileEntry {
    const char* what;
    QByteArray bytes;
    bool framing;
};

// The bytes with `hex` written over them at the offset.
inline QByteArray Patched(QByteArray bytes, int at, const QByteArray& hex) {
    bytes.replace(at, hex.size() / 2, QByteArray::fromHex(hex));
    return bytes;
}

// Each entry alone after the header in the library: load(what) makes a control, loads the entry
// and checks the control's own refusal; no box may show and the file stays as it was; a framing
// fault also leaves the page's listing empty with "Can not recognise file format " & path. Then
// a FIFO in the library's place: load again, and the listing is empty at once.
template <class Page>
void ExpectHostileEntriesRefused(const QString& lib, const QByteArray& header,
                                 const std::vector<HostileEntry>& cases,
                                 const std::function<void(const char* what)>& load) {
    ScriptedUi ui;
    for (const HostileEntry& k : cases) {
        WriteAll(lib, header + k.bytes);
        load(k.what);
        EXPECT_EQ(ui.count(), 0u) << k.what;
        EXPECT_EQ(ReadAll(lib), header + k.bytes) << k.what;
        if (!k.framing) continue;
        ui.answer(vbOK);
        Page page;
        page.LoadLibraryList(lib);
        EXPECT_EQ(page.lstLibrary.get_ListCount(), 0) << k.what;
        ASSERT_EQ(ui.count(), 1u) << k.what;
        EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not recognise file format ") + lib);
        ui.clear();
    }
    QFile::remove(lib);
    ASSERT_EQ(::mkfifo(QFile::encodeName(lib).constData(), 0600), 0);
    load("a FIFO");
    Page page;
    page.LoadLibraryList(lib);
    EXPECT_EQ(page.lstLibrary.get_ListCount(), 0);
}

} // namespace vgk::test
