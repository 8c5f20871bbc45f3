// The Toggle's style library: the record byte for byte, LoadFromLibrary's codes and what it
// applies, hostile files, and the page's routines keeping the other entries byte-identical.
#include "toggle/tests/toggle_fixture.h"

#include "platform/automation/stdfont.h"
#include "shared/library_file.h"
#include "tests/support/library_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"
#include "toggle/pages.h"
#include "toggle/toggle_library.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vgk::toggle {
namespace {

using testing::Fixture;

// The 80-byte header every library file starts with, taken from the library kind so the tests
// follow its encoding.
QByteArray Header() {
    return ToggleLibraryKind().header();
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes the file exactly these bytes even when a longer file was there before; a failed
// open is not checked.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// The entry of a switch, snapshot by name.
QByteArray EntryOf(Fixture& f, const QString& description, const QString& notes = QString()) {
    // SnapshotToggle takes the notes before the description, the reverse of this helper's
    // parameters.
    return EncodeToggleEntry(SnapshotToggle(*f.t, notes, description));
}

class ToggleLibrary : public ::testing::Test {
protected:
    // Points the library folder at a fresh temporary directory and clears the shared notes, so no
    // test sees another's library or notes; TearDown resets the folder to an empty path.
    void SetUp() override {
        SetLibraryFolder(dir.path());
        lib = dir.file(QStringLiteral("Toggle.vgk"));
        LibraryNotes().clear();
    }
    void TearDown() override { SetLibraryFolder(QString()); }
    test::TempDir dir;
    QString lib;
};

TEST_F(ToggleLibrary, TheRecordByteForByte) {
    EXPECT_EQ(Header().size(), 80);
    EXPECT_TRUE(Header().startsWith("Dovemark Toggle ActiveX Config File, Ver 3.0 "));
    EXPECT_TRUE(Header().endsWith("  "));
    Fixture f;
    const QByteArray e = EntryOf(f, QStringLiteral("红灯"));
    // The offsets below are fixed fields, with 16-bit values stored little-endian: size 9 is 09 00
    // and weight 400 (0x0190) is 90 01.
    ASSERT_EQ(e.size(), 156);
    EXPECT_EQ(e.mid(0, 2), QByteArray("\xFF\xFF", 2)); // Enabled
    EXPECT_EQ(e.mid(2, 2), QByteArray("\x00\x00", 2)); // MousePointer
    EXPECT_EQ(e.mid(8, 7), QByteArray("\x05\x00" "Arial", 7));
    EXPECT_EQ(e.mid(15, 2), QByteArray("\x09\x00", 2)); // size 9
    EXPECT_EQ(e.mid(21, 2), QByteArray("\x90\x01", 2)); // weight 400
    EXPECT_EQ(e.mid(23, 2), QByteArray("\xFF\xFF", 2)); // AutoRedraw
    // The tail is read as 2-byte counts: a count of 4 and its four bytes, with a zero count on
    // each side.
    EXPECT_TRUE(e.endsWith(QByteArray("\x00\x00\x04\x00", 4) + QByteArray("\xBA\xEC\xB5\xC6") +
                           QByteArray("\x00\x00", 2)));
    LibraryReader r(e);
    const ToggleLibraryEntry back = ReadToggleEntry(r);
    // Reading must consume exactly the entry's bytes, and re-encoding what was read must reproduce
    // them.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.Description, QStringLiteral("红灯"));
    EXPECT_EQ(EncodeToggleEntry(back), e);
    // All texts empty: 142 bytes.
    Fixture g;
    g.put("OnCaption", QString());
    g.put("OffCaption", QString());
    ToggleLibraryEntry blank = SnapshotToggle(*g.t, {}, {});
    blank.Font.Name.clear();
    // With the captions, the font name and the description cleared, only the fixed fields and the
    // zero counts remain.
    EXPECT_EQ(EncodeToggleEntry(blank).size(), 142);
    // A text longer than 65535 bytes fails the encoding.
    blank.Notes = QString(40000, QChar(0x7EA2));
    EXPECT_THROW(EncodeToggleEntry(blank), LibraryFormatError);
}

// States the page captured apply again and read back equal: a new switch's and an edited one.
TEST_F(ToggleLibrary, StatesThePageCapturedApplyAgain) {
    // Registers the library page for the test's duration so the helper can build one.
    test::RegisteredPage<pageLibrary> registered;
    Fixture source, target;
    // Each call stores the source through the page and applies it to the target; the second call,
    // made after edits, checks that the target picks them up.
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, source.t, target.t, QStringLiteral("新"));
    source.put("BorderWidth", 4);
    source.put("OnCaption", QStringLiteral("开"));
    source.put("IsOnTimer", 500);
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, source.t, target.t,
                                                   QStringLiteral("edited"));
    EXPECT_EQ(target.t->OnCaption, QStringLiteral("开"));
}

TEST_F(ToggleLibrary, LoadFromLibraryCodesAndWhatItApplies) {
    Fixture f;
    // With no library file yet, the lookup returns 0.
    EXPECT_EQ(f.t->LoadFromLibrary(QStringLiteral("Lamp")), 0); // no file
    Fixture preset;
    preset.put("BorderWidth", 4);
    preset.put("OnCaption", QStringLiteral("开"));
    preset.put("IsOnTimer", 500);
    preset.put("Library", 99);
    preset.t->Value = -1;
    preset.t->putref_Font(StdFont::create(QStringLiteral("Courier New"), 14));
    QByteArray first = EntryOf(preset, QStringLiteral("Lamp"), QStringLiteral("first"));
    // The second entry has the same description but BorderWidth 9, so a load that takes the first
    // match gets 4.
    preset.put("BorderWidth", 9);
    const QByteArray second = EntryOf(preset, QStringLiteral("Lamp"), QStringLiteral("second"));
    WriteAll(lib, Header() + first + second);
    struct Case {
        const char* description;
        std::int32_t result;
    } misses[] = {{"", -2}, {"lamp", -2}, {"Other", -2}};
    for (const Case& c : misses)
        EXPECT_EQ(f.t->LoadFromLibrary(QString::fromUtf8(c.description)), c.result) << c.description;
    // An empty description finds nothing, even an entry stored with an empty description.
    WriteAll(lib, Header() + EntryOf(preset, QString(), QStringLiteral("blank")) + first);
    EXPECT_EQ(f.t->LoadFromLibrary(QString()), -2);
    WriteAll(lib, Header() + first + second);
    // The misses left the shared notes empty.
    EXPECT_TRUE(LibraryNotes().isEmpty());
    // A picture on the target shows whether applying an entry stored with Library 99 clears it.
    f.t->imgON.Picture = testing::SolidPicture(3, 3, 0xFF000000);
    // The target's font object is kept to check that the load neither replaces it nor takes the
    // preset's Courier New name.
    const auto font = f.t->get_Font();
    // Clears the site and event records so only the load's own reports are checked.
    f.site.clear();
    f.events.clear();
    EXPECT_EQ(f.t->LoadFromLibrary(QStringLiteral("Lamp")), 1);
    EXPECT_EQ(f.t->BorderWidth, 4); // the first match
    EXPECT_EQ(f.t->OnCaption, QStringLiteral("开"));
    EXPECT_EQ(f.t->Value, -1);
    EXPECT_TRUE(f.t->timIsOn.get_Enabled());
    EXPECT_TRUE(f.t->imgON.Picture); // 99 keeps the pictures it holds
    EXPECT_EQ(f.t->get_Font(), font);
    EXPECT_EQ(font->get_Name(), QStringLiteral("Arial"));
    EXPECT_EQ(LibraryNotes(), QStringLiteral("first"));
    // The load reports one change with an empty name, makes no request of the site and raises no
    // Change event.
    EXPECT_EQ(f.site.changes(), QStringList{""});
    EXPECT_TRUE(f.site.requests().isEmpty());
    EXPECT_FALSE(f.events.contains("Change"));
    // LibraryDescription applies the entry and keeps its text.
    Fixture g;
    // Writing LibraryDescription performs the load and keeps the written text; a name that misses
    // leaves the applied values in place.
    g.put("LibraryDescription", QStringLiteral("Lamp"));
    EXPECT_EQ(g.get("LibraryDescription").toString(), QStringLiteral("Lamp"));
    EXPECT_EQ(g.t->BorderWidth, 4);
    g.put("LibraryDescription", QStringLiteral("nothing"));
    EXPECT_EQ(g.t->BorderWidth, 4);
}

TEST_F(ToggleLibrary, HostileFilesApplyNothingAndStayAsTheyAre) {
    Fixture src;
    src.put("BorderWidth", 6);
    const QByteArray entry = EntryOf(src, QStringLiteral("Cut"));
    // A copy whose font-name count at offset 8 is set to its largest value.
    QByteArray pastEnd = entry;
    pastEnd[8] = '\xFF'; // the font name's count: 65535, past the end
    pastEnd[9] = '\xFF';
    // A file cut inside an entry, or one with a count past its end, returns 0 as when there is no
    // file; a short or foreign header returns -1.
    struct Case {
        const char* what;
        QByteArray file;
        std::int32_t result;
    } cases[] = {
        {"cut at byte 100", Header() + entry.left(100), 0},
        {"count past the end", Header() + pastEnd, 0},
        {"79 bytes", Header().left(79), -1},
        {"another header", QByteArray(80, ' ') + entry, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(lib, c.file);
        Fixture f;
        EXPECT_EQ(f.t->LoadFromLibrary(QStringLiteral("Cut")), c.result);
        // No case applies anything: BorderWidth keeps the fixture's 0 although the entry holds 6.
        EXPECT_EQ(f.t->BorderWidth, 0);
        // The page lists nothing and says why; nothing is imported from such a file.
        test::ScriptedUi ui;
        ui.allowUnexpected();
        // A page opened over the broken library lists nothing, shows one error naming the library
        // path and leaves the file's bytes unchanged.
        pageLibrary page;
        page.initializeObject();
        page.setSelectedControls({f.t});
        EXPECT_EQ(page.lstLibrary.get_ListCount(), 0);
        ASSERT_EQ(ui.count(), 1u);
        EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not recognise file format ") + lib);
        EXPECT_EQ(ui.last().title, QStringLiteral("Error"));
        EXPECT_EQ(ReadAll(lib), c.file);
        const QString good = dir.file(QStringLiteral("good.vgk"));
        WriteAll(good, Header());
        ui.clear();
        const QString source = dir.file(QStringLiteral("hostile.vgk"));
        WriteAll(source, c.file);
        // The library is replaced with a valid one-entry file so the import of the hostile copy
        // can be checked for writing nothing.
        WriteAll(lib, Header() + EntryOf(f, QStringLiteral("kept")));
        const QByteArray before = ReadAll(lib);
        // The import shows the same format error, this time naming the source, and leaves the
        // library byte-identical.
        page.ImportLibraryFile(source);
        ASSERT_EQ(ui.count(), 1u);
        EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not recognise file format ") + source);
        EXPECT_EQ(ReadAll(lib), before);
    }
}

// The page over a library of three entries.
class ToggleLibraryPage : public ToggleLibrary {
protected:
    void SetUp() override {
        ToggleLibrary::SetUp();
        ui.allowUnexpected();
        // E0, E1 and E2 get BorderWidth 1, 2 and 3, so each entry encodes differently.
        for (int i = 0; i < 3; ++i) {
            f.put("BorderWidth", i + 1);
            entries.push_back(EntryOf(f, QStringLiteral("E%1").arg(i)));
        }
        WriteAll(lib, Header() + entries[0] + entries[1] + entries[2]);
        // The page is opened only after the file is written, so it lists the three entries.
        page = std::make_unique<pageLibrary>();
        page->initializeObject();
        page->setSelectedControls({f.t});
        // Resetting BorderWidth to 0 after the snapshots makes later EntryOf calls differ from the
        // stored entries.
        f.put("BorderWidth", 0);
    }
    QStringList items() const {
        QStringList out;
        for (int i = 0; i < page->lstLibrary.get_ListCount(); ++i)
            out << page->lstLibrary.List(i);
        return out;
    }
    test::ScriptedUi ui;
    Fixture f;
    std::vector<QByteArray> entries;
    std::unique_ptr<pageLibrary> page;
};

TEST_F(ToggleLibraryPage, AddModifyDeleteKeepTheOtherEntriesByteIdentical) {
    EXPECT_EQ(items(), (QStringList{"E0", "E1", "E2"}));
    EXPECT_EQ(page->LibraryFileName, lib);
    // Add.
    page->txtDescription.put_Text(QStringLiteral("New"));
    // Add appends the new entry behind the existing bytes, which stay unchanged.
    page->cmdAdd.button()->click();
    EXPECT_EQ(ReadAll(lib), Header() + entries[0] + entries[1] + entries[2] + EntryOf(f, "New"));
    // Modify entry 1 of the four.
    page->lstLibrary.put_ListIndex(1);
    page->txtDescription.put_Text(QStringLiteral("E1b"));
    f.put("BorderWidth", 7);
    // The Yes is queued for the confirmation Modify asks before overwriting.
    ui.answer(vbYes);
    page->cmdModify.button()->click();
    const QByteArray modified = EntryOf(f, "E1b");
    // The added entry is read back from the file because f now has BorderWidth 7; the check shows
    // Modify replaced entry 1 in place and kept the rest.
    const QByteArray added = ReadAll(lib).mid(80 + entries[0].size() + modified.size() +
                                              entries[2].size());
    EXPECT_EQ(ReadAll(lib), Header() + entries[0] + modified + entries[2] + added);
    EXPECT_TRUE(added.contains("New"));
    EXPECT_EQ(items(), (QStringList{"E0", "E1b", "E2", "New"}));
    // Delete entry 0.
    page->lstLibrary.put_ListIndex(0);
    ui.answer(vbYes);
    page->cmdDelete.button()->click();
    // Delete drops entry 0 and moves the others forward; the tail was already checked above.
    EXPECT_TRUE(ReadAll(lib).startsWith(Header() + modified + entries[2]));
    EXPECT_EQ(items(), (QStringList{"E1b", "E2", "New"}));
    // Modify with nothing selected asks nothing and does nothing.
    const QByteArray before = ReadAll(lib);
    // A ListIndex of -1 clears the selection.
    page->lstLibrary.put_ListIndex(-1);
    ui.clear();
    page->cmdModify.button()->click();
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(ReadAll(lib), before);
}

TEST_F(ToggleLibraryPage, ExportAndImportByFileIdentity) {
    // Export writes the header and one entry, replacing a longer file.
    const QString out = dir.file(QStringLiteral("out.vgk"));
    // A 5000-byte file at the target path checks that the export truncates it.
    WriteAll(out, QByteArray(5000, 'x'));
    page->txtDescription.put_Text(QStringLiteral("Exported"));
    ui.answerSave(out);
    page->cmdExport.button()->click();
    EXPECT_EQ(ReadAll(out), Header() + EntryOf(f, "Exported"));
    // The filter is a description and a pattern, each ended by a NUL, closed by one more NUL.
    EXPECT_EQ(ui.lastDialog().filter,
              QStringLiteral("VGK ActiveX Config File(*.vgk)") + QChar(0) + "*.vgk" + QChar(0) +
                  QChar(0));
    // Import appends the file's entries, the others unchanged.
    page->ImportLibraryFile(out);
    EXPECT_EQ(ReadAll(lib),
              Header() + entries[0] + entries[1] + entries[2] + EntryOf(f, "Exported"));
    EXPECT_EQ(items().last(), QStringLiteral("Exported"));
    // The library under another spelling of its path: refused both ways, nothing written.
    const QString link = dir.file(QStringLiteral("alias.vgk"));
    // A symbolic link gives the library a second path; import from it and export onto it are both
    // refused by file identity.
    ASSERT_TRUE(QFile::link(lib, link));
    const QByteArray before = ReadAll(lib);
    ui.clear();
    page->ImportLibraryFile(link);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("The library can not import itself!"));
    ui.answerSave(link);
    page->cmdExport.button()->click();
    // The export onto the link shows a rewrite error instead of overwriting the library.
    EXPECT_TRUE(ui.last().prompt.startsWith(QStringLiteral("Can not rewrite library file ")));
    EXPECT_EQ(ReadAll(lib), before);
}

TEST_F(ToggleLibraryPage, EmptyFilesTooLongTextsAndAMissingLibrary) {
    // A 0-byte library takes the header in front of the added entry.
    WriteAll(lib, QByteArray());
    page->txtDescription.put_Text(QStringLiteral("First"));
    page->cmdAdd.button()->click();
    EXPECT_EQ(ReadAll(lib), Header() + EntryOf(f, "First"));
    // A text too long for the file fails the write: the library stays as it was.
    const QByteArray before = ReadAll(lib);
    // 70000 characters exceed a 2-byte count, so the encoding fails: the library is unchanged, the
    // list gains nothing and no ~Toggle.tmp is left behind.
    f.put("OnCaption", QString(70000, QLatin1Char('a')));
    page->txtDescription.put_Text(QStringLiteral("Long"));
    page->cmdAdd.button()->click();
    EXPECT_EQ(ReadAll(lib), before);
    EXPECT_FALSE(items().contains("Long"));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("~Toggle.tmp"))));
    // Export onto the missing library's own path creates it and lists the entry.
    f.put("OnCaption", QStringLiteral("ON"));
    // With the library deleted, a new page starts with nothing listed; the export then creates the
    // file and the page lists its one entry.
    QFile::remove(lib);
    pageLibrary fresh;
    fresh.initializeObject();
    fresh.setSelectedControls({f.t});
    fresh.txtDescription.put_Text(QStringLiteral("Made"));
    ui.answerSave(lib);
    fresh.cmdExport.button()->click();
    EXPECT_EQ(ReadAll(lib), Header() + EntryOf(f, "Made"));
    EXPECT_EQ(fresh.lstLibrary.get_ListCount(), 1);
}

} // namespace
} // namespace vgk::toggle
