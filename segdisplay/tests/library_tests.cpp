// SegDisplay.vgk: the entry's bytes, applying an entry, the page's routines on real controls,
// and hostile files that change nothing.
#include "segdisplay/style_library.h"
#include "segdisplay/tests/fixtures.h"

#include "platform/automation/stdfont.h"
#include "platform/runtime/ansi.h"
#include "tests/support/library_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vgk::segdisplay {
namespace {

using testing::DisplayPtr;
using testing::Get;
using testing::NewDisplay;
using testing::Put;

// Returns an empty array when the file cannot be opened, so a missing library compares as no bytes
// instead of failing here.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Truncate drops any longer old content, so afterwards the file holds exactly `b`; tests use this
// to plant edited or broken libraries.
void WriteBytes(const QString& path, const QByteArray& b) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// Exposes the page's Initialize so a test can run it after choosing the selected controls.
class Page : public pageLibrary {
public:
    void init() { Initialize(); }
};

class SegDisplayLibrary : public ::testing::Test {
protected:
    // Points the library folder at the temporary directory, so each test starts with no
    // SegDisplay.vgk and every read or write stays inside that directory.
    void SetUp() override {
        ui.allowUnexpected();
        SetLibraryFolder(dir.path());
        lib = dir.file(QStringLiteral("SegDisplay.vgk"));
        d->Frame.AutoRedraw = VariantFalse;
    }
    // Clears the library folder and detaches the display from its site, so no later test sees this
    // directory or this site.
    void TearDown() override {
        SetLibraryFolder(QString());
        d->setSite(nullptr);
    }
    // The selection is set before Initialize runs, so the page starts out showing this display.
    std::unique_ptr<Page> open() {
        auto p = std::make_unique<Page>();
        p->setSelectedControls({d});
        p->init();
        return p;
    }
    // Stores the display's current state under the typed description; the first add to a missing
    // file asks whether to create it, which is why tests queue vbYes first.
    void add(Page& p, const QString& description) {
        p.txtDescription.put_Text(description);
        p.AddLibraryEntry();
    }
    // The entries' bytes of the library.
    std::vector<QByteArray> entries() {
        // Returns the raw bytes of each entry, so tests can compare entries byte for byte rather
        // than field by field.
        const LibraryContents c = ReadLibrary(lib, SegDisplayLibraryKind());
        std::vector<QByteArray> out;
        for (const auto& e : c.entries)
            out.push_back(e.bytes);
        return out;
    }
    // Calls LoadFromLibrary through dispatch by name, as a client would; the tests below expect 1
    // when applied, 0 with no library or an unusable entry, -1 for a bad header and -2 when no
    // description matches.
    std::int32_t load(const QString& description) {
        Variant args[] = {Variant(description)};
        return d->invokeByName(QStringLiteral("LoadFromLibrary"), DispKind::Method, args).toLong();
    }

    test::ScriptedUi ui;
    test::TempDir dir;
    QString lib;
    test::RecordingSite site;
    // Members are built in declaration order, so `site` exists before NewDisplay uses it and is
    // destroyed after `d`.
    DisplayPtr d = NewDisplay(site);
};

TEST_F(SegDisplayLibrary, ANewControlIsOneEntryOf291Bytes) {
    auto p = open();
    ui.answer(vbYes); // create the library
    add(*p, QStringLiteral("A"));
    const QByteArray file = Bytes(lib);
    // An 80-byte header followed by the single entry.
    ASSERT_EQ(file.size(), 80 + 291);
    // The header is a 48-character signature padded with 32 spaces to 80 bytes.
    EXPECT_EQ(file.left(80),
              QByteArray("VELORIX SegDisplay ActiveX Library File, Ver 6.0") + QByteArray(32, ' '));
    // Read and written again: the same bytes.
    LibraryReader r(QByteArrayView(file).sliced(80));
    // DecodeEntry is given only the entry bytes; atEnd shows that it consumed all 291 of them, and
    // re-encoding must give them back unchanged.
    const SegDisplayLibraryEntry e = DecodeEntry(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(EncodeEntry(e), file.mid(80));
    EXPECT_EQ(e.Description, QStringLiteral("A"));
    EXPECT_EQ(e.Clusters.at(0).AlphaText, QStringLiteral("velorix"));
    EXPECT_EQ(e.Fonts.at(0).Name, QStringLiteral("Arial"));
    // Chinese texts count their GBK bytes.
    SegDisplayLibraryEntry chinese = e;
    // Worked size: "A" is 1 byte and the notes were empty; in GBK the three-character description
    // is 6 bytes and the one-character note is 2, so 291 - 1 + 6 + 2 = 298.
    chinese.Description = QStringLiteral("数字钟");
    chinese.Notes = QStringLiteral("红");
    EXPECT_EQ(EncodeEntry(chinese).size(), 291 - 1 + 6 + 2);
}

TEST_F(SegDisplayLibrary, ApplyingAnEntryBringsBackTheControl) {
    // Cluster 1 of two gets numeric mode, a value and a green lit colour, so the fresh display can
    // show that per-cluster state came back.
    Put(*d, "LEDClusterNum", 2);
    Put(*d, "LEDClusterID", 1);
    Put(*d, "Mode", 1);
    Put(*d, "Value", 7.5);
    Put(*d, "LedOnColor", std::int32_t(0xFF00FF00));
    d->put_CaptionNum(1);
    d->put_CaptionText(QStringLiteral("温度"));
    d->put_BorderWidth(5);
    d->put_BlinkRate(300);
    auto p = open();
    ui.answer(vbYes);
    p->txtNotes.put_Text(QStringLiteral("green"));
    add(*p, QStringLiteral("Green"));
    EXPECT_EQ(Get(*d, "LEDClusterID").toLong(), 1); // the snapshot puts the selection back

    test::RecordingSite other;
    DisplayPtr fresh = NewDisplay(other);
    // Drops the notifications from creating the display, so allChangedCount counts only what the
    // load causes: a single change.
    other.clear();
    Variant args[] = {Variant(QStringLiteral("Green"))};
    EXPECT_EQ(
        fresh->invokeByName(QStringLiteral("LoadFromLibrary"), DispKind::Method, args).toLong(), 1);
    ASSERT_EQ(fresh->LEDClusterNum, 2);
    EXPECT_EQ(fresh->Clusters[1].Value, 7.5);
    EXPECT_EQ(fresh->Clusters[1].LitColor, ArgbColor(0xFF00FF00u));
    EXPECT_EQ(fresh->Clusters[1].Cells.size(), 7u);
    EXPECT_EQ(fresh->Captions.at(0).Text, QStringLiteral("温度"));
    EXPECT_EQ(fresh->Frame.BorderWidth, 5);
    EXPECT_EQ(fresh->get_BlinkRate(), 300);
    // The notes typed on the page come back with the loaded entry.
    EXPECT_EQ(LibraryNotes(), QStringLiteral("green"));
    EXPECT_EQ(other.allChangedCount(), 1);
    // Loading does not set the fresh display's LibraryDescription.
    EXPECT_EQ(fresh->get_LibraryDescription(), QString());
    fresh->setSite(nullptr);
}

// States the page captured apply again and read back equal: a new display's and an edited one.
TEST_F(SegDisplayLibrary, StatesThePageCapturedApplyAgain) {
    test::RegisteredPage<pageLibrary> registered;
    test::RecordingSite other;
    DisplayPtr target = NewDisplay(other);
    // The first round uses a new display's defaults and the second an edited state; `target` is
    // reused, so the second apply has to overwrite the first.
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, d, target, QStringLiteral("新"));
    Put(*d, "LEDClusterNum", 2);
    Put(*d, "LEDClusterID", 1);
    Put(*d, "Value", 12.25);
    d->put_CaptionNum(1);
    d->put_CaptionText(QStringLiteral("电压"));
    d->put_BorderWidth(3);
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, d, target, QStringLiteral("edited"));
    EXPECT_EQ(target->LEDClusterNum, 2);
    target->setSite(nullptr);
}

TEST_F(SegDisplayLibrary, ResultCodes) {
    EXPECT_EQ(load(QStringLiteral("A")), 0); // no library
    auto p = open();
    ui.answer(vbYes);
    add(*p, QStringLiteral("A"));
    // The description match is case-sensitive: "a" does not find "A".
    EXPECT_EQ(load(QStringLiteral("a")), -2);
    EXPECT_EQ(load(QString()), -2);
    // Setting an empty LibraryDescription loads nothing, so the cluster count stays at its default
    // of 1.
    d->put_LibraryDescription(QString());
    EXPECT_EQ(d->LEDClusterNum, 1);
    // An empty description finds nothing, even an entry stored with an empty description.
    {
        // Rewrites the file with its only entry's description blanked, then puts the original
        // bytes back so the header check below starts from a valid file.
        const QByteArray kept = Bytes(lib);
        LibraryReader r(QByteArrayView(kept).sliced(80));
        SegDisplayLibraryEntry blank = DecodeEntry(r);
        blank.Description.clear();
        WriteBytes(lib, kept.left(80) + EncodeEntry(blank));
        EXPECT_EQ(load(QString()), -2);
        WriteBytes(lib, kept);
    }
    QByteArray other = Bytes(lib);
    // One changed header byte is enough for -1.
    other[0] = 'X';
    WriteBytes(lib, other);
    EXPECT_EQ(load(QStringLiteral("A")), -1);
}

TEST_F(SegDisplayLibrary, PageChangesKeepTheOtherEntriesByteForByte) {
    auto p = open();
    ui.answer(vbYes);
    add(*p, QStringLiteral("one"));
    // LedType is changed between adds so the three entries differ and a misplaced rewrite would be
    // caught.
    Put(*d, "LedType", 2);
    add(*p, QStringLiteral("two"));
    Put(*d, "LedType", 0);
    add(*p, QStringLiteral("three"));
    const std::vector<QByteArray> before = entries();
    ASSERT_EQ(before.size(), 3u);
    Put(*d, "ItalicAngle", 100);
    p->txtDescription.put_Text(QStringLiteral("two"));
    ui.answer(vbYes);
    // Modifies entry 1 ("two") after the ItalicAngle change; only that entry's bytes may differ.
    p->ModifyLibraryEntry(1);
    std::vector<QByteArray> after = entries();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    ui.answer(vbYes);
    // Deleting entry 0 leaves "two" and "three", so the old third entry is now at index 1.
    p->DeleteLibraryEntry(0);
    after = entries();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1], before[2]);
    // An exported control, imported: appended as the file holds it, the others unchanged.
    const QString exported = dir.file(QStringLiteral("four.vgk"));
    p->txtDescription.put_Text(QStringLiteral("four"));
    ui.answerSave(exported);
    p->ExportLibraryEntry();
    // Export writes a header plus one entry; "four" is 3 bytes longer than "A", giving 80 + 291 +
    // 3.
    ASSERT_EQ(Bytes(exported).size(), 80 + 291 + 3); // "four" for "A"
    p->ImportLibraryFile(exported);
    const std::vector<QByteArray> imported = entries();
    ASSERT_EQ(imported.size(), 3u);
    EXPECT_EQ(imported[0], after[0]);
    EXPECT_EQ(imported[1], after[1]);
    // The import appends the exported entry bytes exactly as the file holds them.
    EXPECT_EQ(imported[2], Bytes(exported).mid(80));
    // No ~SegDisplay.tmp file is left in the folder after the modify, delete and import writes.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("~SegDisplay.tmp"))));
}

TEST_F(SegDisplayLibrary, HostileFilesChangeNothing) {
    auto p = open();
    ui.answer(vbYes);
    add(*p, QStringLiteral("A"));
    const QByteArray good = Bytes(lib);
    const QByteArray entry = good.mid(80);
    // Offsets in the entry of the new control: LEDClusterNum at 82, the cluster list from 86,
    // its AlphaText length at 86 + 10 + 24.
    const auto patched = [&](int at, QByteArray bytes) {
        QByteArray b = good;
        b.replace(80 + at, bytes.size(), bytes);
        return b;
    };
    // Four bytes of the value in host memory order.
    const auto le32 = [](std::uint32_t v) {
        return QByteArray(reinterpret_cast<const char*>(&v), 4);
    };
    struct Case {
        const char* what;
        QByteArray file;
        std::int32_t code;
    } cases[] = {
        {"cut mid-entry", good.left(80 + 150), 0},
        {"79 bytes", good.left(79), -1},
        {"element count 2^31 - 1", patched(88, le32(0x7FFFFFFF)), 0},
        {"dimension count 3", patched(86, QByteArray("\x03\x00", 2)), 0},
        {"text past the end", patched(86 + 10 + 24, QByteArray("\xFF\xFF", 2)), 0},
        {"LEDClusterNum 10^9", patched(82, le32(1000000000)), 0},
        {"LEDClusterNum 0", patched(82, le32(0)), 0},
        {"LEDClusterNum 2 of one", patched(82, le32(2)), 0},
    };
    // Every case must leave cluster 0's LedType at 0 and the file untouched, which shows a failed
    // load writes neither the display nor the library.
    Put(*d, "LedType", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(lib, c.file);
        EXPECT_EQ(load(QStringLiteral("A")), c.code);
        EXPECT_EQ(d->Clusters.at(0).LedType, 0);
        EXPECT_EQ(Bytes(lib), c.file);
    }
    // None of the cases changed the cluster count, not even those that patch LEDClusterNum.
    EXPECT_EQ(d->LEDClusterNum, 1);
    // Adding to a file that is no library shows its text and writes nothing.
    WriteBytes(lib, QByteArray("not a library"));
    ui.clear();
    // Adding to a file whose header does not match prompts with the file's path and does not
    // overwrite it.
    add(*p, QStringLiteral("B"));
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not recognise file format ") + lib);
    EXPECT_EQ(Bytes(lib), QByteArray("not a library"));
}

// The entry's caption and font counts: no font fails the entry, the display unchanged; no caption
// is an entry that leaves the display without captions.
TEST_F(SegDisplayLibrary, AnEntryWithoutFontsIsRefusedAndOneWithoutCaptionsClearsThem) {
    auto p = open();
    ui.answer(vbYes);
    add(*p, QStringLiteral("A"));
    // The header is kept so the file can be rebuilt around one edited entry.
    const QByteArray header = Bytes(lib).left(80);
    const QByteArray bytes = entries().at(0);
    LibraryReader r(bytes);
    const SegDisplayLibraryEntry stored = DecodeEntry(r);
    ASSERT_EQ(stored.CaptionNum, 0);
    ASSERT_EQ(stored.FontNum, 1);
    const auto withEntry = [&](const SegDisplayLibraryEntry& e) {
        WriteBytes(lib, header + EncodeEntry(e));
    };
    // The display is given 2 captions and 3 fonts so that any change made by a load can be seen.
    Put(*d, "CaptionNum", 2);
    Put(*d, "FontNum", 3);

    SegDisplayLibraryEntry noFont = stored;
    noFont.FontNum = 0;
    withEntry(noFont);
    // An entry with no font returns 0 and leaves both counts as they were.
    EXPECT_EQ(load(QStringLiteral("A")), 0);
    EXPECT_EQ(d->FontNum, 3);
    EXPECT_EQ(d->CaptionNum, 2);

    withEntry(stored);
    // The unedited entry, with zero captions and one font, applies: the captions are removed and
    // one font is left.
    EXPECT_EQ(load(QStringLiteral("A")), 1);
    EXPECT_EQ(d->CaptionNum, 0);
    EXPECT_TRUE(d->Captions.empty());
    EXPECT_EQ(d->FontNum, 1);
}

} // namespace
} // namespace vgk::segdisplay
