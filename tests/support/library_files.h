// Style-library files and pages in tests: a file's bytes read and written whole, a value at a
// byte offset, bytes replaced at an offset, a library page opened in a property sheet on one
// control with its list read and its buttons and items clicked as a user does, and the checks
// every control's library takes: a folder of its own, hostile entries, Export beside the
// library, a change ended before its rename.
#pragma once

#include "platform/control/class_factory.h"
#include "platform/control/property_page.h"
#include "platform/control/user_control.h"
#include "platform/forms/msgbox.h"
#include "platform/host/property_sheet.h"
#include "shared/library_file.h"
#include "shared/library_page.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstring>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace vgk::test {

// The file's bytes (empty when it cannot be read).
inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file anew with these bytes; false when it cannot.
inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The value of type T stored at a byte offset.
template <class T> T At(const QByteArray& b, int offset) {
    T v;
    std::memcpy(&v, b.constData() + offset, sizeof v);
    return v;
}

// The bytes with those of `hex` written over them from `at` on.
inline QByteArray Patched(QByteArray b, int at, const char* hex) {
    const QByteArray bytes = QByteArray::fromHex(hex);
    b.replace(at, bytes.size(), bytes);
    return b;
}

// A shown property sheet of one page on one control, the active window.
inline std::unique_ptr<PropertySheet> OpenSheet(std::shared_ptr<Dispatchable> control,
                                                const QUuid& page) {
    auto s = std::make_unique<PropertySheet>(std::vector<std::shared_ptr<Dispatchable>>{control},
                                             std::vector<QUuid>{page});
    s->show();
    QApplication::setActiveWindow(s.get());
    return s;
}

// The descriptions the page lists, in order.
inline QStringList LibraryItems(LibraryPage& p) {
    QStringList out;
    for (int i = 0; i < p.lstLibrary.get_ListCount(); ++i)
        out << p.lstLibrary.List(i);
    return out;
}

inline void Click(CommandButton& b) {
    b.button()->click();
}

// Selects the item and double-clicks it.
inline void DoubleClickItem(LibraryPage& p, int row) {
    QListWidget* list = p.lstLibrary.list();
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
}

// A control of class C on a recording container, as a host holds it (the derived fixture places
// and initialises it), with its settings read by name (Build) and encoded (Encode).
template <class C, class Entry, Entry (*Build)(Dispatchable&), QByteArray (*Encode)(const Entry&)>
struct HeldControl {
    HeldControl() : control(NewControl<C>()) { control->setSite(&site); }
    ~HeldControl() { control->setSite(nullptr); }
    void put(const char* name, const Variant& v) {
        control->putProperty(QString::fromLatin1(name), v);
    }
    Variant get(const char* name) { return control->getProperty(QString::fromLatin1(name)); }
    Entry snapshot(const QString& description, const QString& notes = QString()) {
        Entry e = Build(*control);
        e.Description = description;
        e.Notes = notes;
        return e;
    }
    QByteArray entry(const QString& description, const QString& notes = QString()) {
        return Encode(snapshot(description, notes));
    }

    RecordingSite site;
    std::shared_ptr<C> control;
};

// One entry of a library that no reader may take.
struct HostileEntry {
    const char* what;
    QByteArray bytes;
    bool framing; // a fault of the file's framing, which the page's listing refuses too
};

// A test with a library folder of its own: the control library's folder set to it, `lib` the
// path of the library of Kind() in it, the notes of the last apply cleared, and Page (the
// control's library page) registered so that sheets show it.
template <class Page, const LibraryKind& (*Kind)()>
class LibraryPageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetLibraryFolder(dir.path());
        lib = dir.file(Kind().fileName);
        LibraryNotes().clear();
        RegisterPropertyPageClass(ClassEntry::of<Page>());
    }
    void TearDown() override {
        UnregisterPropertyPageClass(Page::classIdentity().classId);
        SetLibraryFolder(QString());
        SetBeforeLibraryRenameHook(nullptr);
    }
    QByteArray header() const { return Kind().header(); }
    static std::unique_ptr<PropertySheet> sheet(std::shared_ptr<Dispatchable> control) {
        return OpenSheet(std::move(control), Page::classIdentity().classId);
    }
    static Page& page(PropertySheet& s) { return *static_cast<Page*>(s.page(0)); }

    // Each case as the library's one entry "h": load() (the control's LoadFromLibrary("h"))
    // gives 0, its container gets no reports(), the control's state() (a snapshot that may
    // report, read after the reports) stays as it was, no box
    // appears; a framing fault is also refused by the page's listing with one box, nothing
    // listed and the file unchanged.
    void ExpectHostileEntriesRefused(const std::vector<HostileEntry>& cases, ScriptedUi& ui,
                                     const std::function<std::int32_t()>& load,
                                     const std::function<QByteArray()>& state,
                                     const std::function<QStringList()>& reports) {
        const QByteArray before = state();
        for (const HostileEntry& k : cases) {
            WriteAll(lib, header() + k.bytes);
            EXPECT_EQ(load(), 0) << k.what;
            EXPECT_EQ(reports(), QStringList()) << k.what;
            EXPECT_EQ(state(), before) << k.what;
            EXPECT_EQ(ui.count(), 0u) << k.what;
            if (!k.framing) continue;
            ui.answer(vbOK);
            Page listing;
            listing.LoadLibraryList(lib);
            EXPECT_EQ(listing.lstLibrary.get_ListCount(), 0) << k.what;
            ASSERT_EQ(ui.count(), 1u) << k.what;
            EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not recognise file format ") + lib);
            EXPECT_EQ(ReadAll(lib), header() + k.bytes) << k.what;
            ui.clear();
        }
    }

    // Export onto the library through `link` (another path of the library file) shows the
    // can-not-rewrite box; onto a new file writes the header and `entry`.
    void ExpectExportOnlyBesideTheLibrary(Page& p, ScriptedUi& ui, const QString& link,
                                          const std::function<QByteArray()>& entry) {
        ui.answerSave(link);
        ui.answer(vbOK);
        Click(p.cmdExport);
        EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not rewrite library file ") + lib +
                                        QStringLiteral("\rPlease select another file name!"));
        const QString out = dir.file(QStringLiteral("out.vgk"));
        ui.answerSave(out);
        Click(p.cmdExport);
        EXPECT_EQ(ReadAll(out), header() + entry());
    }

    TempDir dir;
    QString lib;
};

// A page's change (change(page), answered Yes) whose process ends between the temporary file's
// close and its rename leaves the library `before` as it was; run again, it gives `after`. For a
// death test: the folder is named by the test process, so the child re-run finds it.
template <class Page>
void ExpectEndBeforeRenameKeepsTheLibrary(const QString& folderStem,
                                          std::shared_ptr<Dispatchable> control,
                                          const QByteArray& before, const QByteArray& after,
                                          const std::function<void(Page&)>& change) {
    const bool child = !GTEST_FLAG_GET(internal_run_death_test).empty();
    const QString folder = QDir::tempPath() + QStringLiteral("/") + folderStem +
                           QString::number(child ? ::getppid() : ::getpid());
    QDir().mkpath(folder);
    SetLibraryFolder(folder);
    RegisterPropertyPageClass(ClassEntry::of<Page>());
    {
        Page probe;
        const QString lib = folder + QStringLiteral("/") + probe.kind().fileName;
        if (!child) WriteAll(lib, before);
        ScriptedUi ui;
        PropertySheet s(std::vector<std::shared_ptr<Dispatchable>>{control},
                        std::vector<QUuid>{Page::classIdentity().classId});
        auto& p = *static_cast<Page*>(s.page(0));
        ui.answer(vbYes);
        EXPECT_EXIT(
            {
                SetBeforeLibraryRenameHook([] { ::_exit(9); });
                change(p);
            },
            ::testing::ExitedWithCode(9), "");
        EXPECT_EQ(ReadAll(lib), before);
        ui.answer(vbYes);
        change(p);
        EXPECT_EQ(ReadAll(lib), after);
    }
    UnregisterPropertyPageClass(Page::classIdentity().classId);
    SetLibraryFolder(QString());
    QDir(folder).removeRecursively();
}

} // namespace vgk::test
