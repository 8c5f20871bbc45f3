// The style-library container, its field codec and the shared library page, on a small entry type
// of their own (Value Int32, Flag Boolean, Notes, Description).
#include "platform/forms/msgbox.h"
#include "platform/runtime/ansi.h"
#include "shared/dialogs.h"
#include "shared/library_codec.h"
#include "shared/library_file.h"
#include "shared/library_frame.h"
#include "shared/library_page.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vgk {
namespace {

using test::ScriptedUi;
using test::TempDir;

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Truncates, so shorter content fully replaces longer content. The ASSERT leaves only this helper,
// not the calling test.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// ---- the toy entry
// --------------------------------------------------------------------------------

struct ToyEntry {
    std::int32_t Value = 0;
    std::int16_t Flag = 0;
    QString Notes;
    QString Description;
};

// The fields are written in a fixed order (Value, Flag, Notes, Description) that DecodeToy reads
// back in the same order. A change to one must be made in the other.
QByteArray EncodeToy(const ToyEntry& e) {
    LibraryWriter w;
    w.Int32(e.Value);
    w.Boolean(e.Flag);
    w.Text(e.Notes);
    w.Text(e.Description);
    return w.take();
}

ToyEntry DecodeToy(LibraryReader& r) {
    ToyEntry e;
    e.Value = r.Int32();
    e.Flag = r.Boolean();
    e.Notes = r.Text();
    e.Description = r.Text();
    return e;
}

// scanEntry decodes a whole entry and returns its description. The container uses it both to find
// where each entry ends and to name the entry in listings and lookups.
LibraryKind ToyKind() {
    LibraryKind k;
    k.headerText = QStringLiteral("VELORIX Toy ActiveX Library File, Ver 6.0");
    k.fileName = QStringLiteral("Toy.vgk");
    k.tempFileName = QStringLiteral("~Toy.tmp");
    k.filterDescription = QStringLiteral("VGK ActiveX Config File(*.vgk)");
    k.scanEntry = [](LibraryReader& r) { return DecodeToy(r).Description; };
    return k;
}

// The header followed by the encoded entries back to back, with no count or separator.
QByteArray ToyLibrary(std::initializer_list<ToyEntry> entries) {
    QByteArray out = ToyKind().header();
    for (const ToyEntry& e : entries)
        out += EncodeToy(e);
    return out;
}

// Flag is 0 and the notes are empty, so two toys differ only by description and value.
ToyEntry Toy(const char* description, std::int32_t value = 0) {
    ToyEntry e;
    e.Value = value;
    e.Description = QString::fromUtf8(description);
    return e;
}

// ---- codec
// -----------------------------------------------------------------------------------------

TEST(LibraryCodec, FieldEncodings) {
    // Each case writes one value into a fresh writer and compares the exact bytes. The cases cover
    // every non-zero Boolean being written in the one True form, and text written through the ANSI
    // code page.
    struct Case {
        const char* what;
        std::function<void(LibraryWriter&)> write;
        const char* hex;
    } cases[] = {
        {"Int16", [](LibraryWriter& w) { w.Int16(-2); }, "feff"},
        {"Boolean True", [](LibraryWriter& w) { w.Boolean(-1); }, "ffff"},
        {"Boolean non-zero", [](LibraryWriter& w) { w.Boolean(1); }, "ffff"},
        {"Boolean False", [](LibraryWriter& w) { w.Boolean(0); }, "0000"},
        {"Int32", [](LibraryWriter& w) { w.Int32(1000); }, "e8030000"},
        {"colour", [](LibraryWriter& w) { w.Int32(std::int32_t(0xFF0000FFu)); }, "ff0000ff"},
        {"Double", [](LibraryWriter& w) { w.Double(40.0); }, "0000000000004440"},
        {"RectI",
         [](LibraryWriter& w) {
             w.Rect({1, 2, 3, -1});
         },
         "010000000200000003000000ffffffff"},
        {"Text", [](LibraryWriter& w) { w.Text(QStringLiteral("13")); }, "02003133"},
        {"Chinese text", [](LibraryWriter& w) { w.Text(QStringLiteral("温度")); }, "0400cec2b6c8"},
        {"empty text", [](LibraryWriter& w) { w.Text(QString()); }, "0000"},
        {"a character CP936 lacks", [](LibraryWriter& w) { w.Text(QStringLiteral("a😀b")); },
         "0300613f62"},
        {"empty list", [](LibraryWriter& w) { w.ListHeader(0); }, "0000"},
        {"list of 2", [](LibraryWriter& w) { w.ListHeader(2); }, "01000200000000000000"},
    };
    for (const Case& c : cases) {
        LibraryWriter w;
        c.write(w);
        EXPECT_EQ(w.bytes().toHex(), QByteArray(c.hex)) << c.what;
    }
}

// Raw writes bytes unchecked, so a Boolean other than the True form can be placed. Reading it
// still gives VariantTrue, and atEnd shows that every field consumed exactly its own bytes.
TEST(LibraryCodec, ReadsWhatItWritesAndAnyNonZeroBooleanAsTrue) {
    LibraryWriter w;
    w.Int16(-7);
    w.Int32(-100000);
    w.Double(-0.125);
    w.Rect({5, 6, 7, 8});
    w.Text(QStringLiteral("曲线 A"));
    w.Raw(Hex("0100"));
    LibraryReader r(w.bytes());
    EXPECT_EQ(r.Int16(), -7);
    EXPECT_EQ(r.Int32(), -100000);
    EXPECT_EQ(r.Double(), -0.125);
    EXPECT_EQ(r.Rect(), (RectI{5, 6, 7, 8}));
    EXPECT_EQ(r.Text(), QStringLiteral("曲线 A"));
    EXPECT_EQ(r.Boolean(), VariantTrue);
    EXPECT_TRUE(r.atEnd());
}

TEST(LibraryCodec, LongTextsAreCutAtACharacterBoundary) {
    const QString chinese(40000, QChar(0x6E29)); // 温, two bytes each
    struct Case {
        QString text;
        // Worked numbers: the text has a two-byte length before it, and 32,767 two-byte characters
        // make 65,534 bytes; one more would make 65,536. With a leading "a", 1 + 65,534 = 65,535
        // fits exactly. Single-byte text stops at 65,535.
        int bytes;
    } cases[] = {
        {chinese, 65534},                          // the next character would pass 65,535
        {QStringLiteral("a") + chinese, 65535},    // exactly the limit
        {QString(70000, QLatin1Char('x')), 65535}, // single bytes
    };
    for (const Case& c : cases) {
        LibraryWriter w;
        w.Text(c.text);
        LibraryReader r(w.bytes());
        const QString back = r.Text();
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(w.bytes().size(), 2 + c.bytes);
        // The text read back is a prefix of the original, so a cut only drops trailing characters
        // and never splits one.
        EXPECT_TRUE(c.text.startsWith(back));
        EXPECT_EQ(TextToAnsi(back).size(), c.bytes);
    }
}

TEST(LibraryCodec, HostileFramingFailsBeforeAllocating) {
    struct Case {
        const char* what;
        const char* hex;
        int padding;
    } cases[] = {
        {"element count FFFFFFFF", "0100ffffffff00000000", 0},
        {"more elements than bytes left", "01000300000000000000aabbccdd", 0},
        {"three dimensions", "030001000000000000000000", 400},
        {"more elements than the limit", "010065000000000000000000", 1000},
        {"cut inside the framing", "010002", 0},
    };
    // ListCount takes an element limit and an element size, the same size later used to skip the
    // elements. Each case pads enough bytes so that only the rule it names can refuse it, and
    // every refusal throws before any element storage is made.
    for (const Case& c : cases) {
        const QByteArray bytes = Hex(c.hex) + QByteArray(c.padding, '\0');
        LibraryReader r(bytes);
        EXPECT_THROW(r.ListCount(100, 4), LibraryFormatError) << c.what;
    }
    // The length claims far more than the ten bytes that follow, so Text throws instead of reading
    // past the end.
    const QByteArray longText = Hex("ffff") + QByteArray(10, 'a');
    LibraryReader text(longText);
    EXPECT_THROW(text.Text(), LibraryFormatError);
    const QByteArray three = Hex("010203");
    // Three bytes cannot hold an Int32, so the read throws.
    LibraryReader shortInt(three);
    EXPECT_THROW(shortInt.Int32(), LibraryFormatError);
    // Any lower bound is read; the first element is item 0.
    const QByteArray bounded = Hex("01000200000005000000") + Hex("0100000002000000");
    LibraryReader bound(bounded);
    // With limit 10 and size 4, the two elements come back in file order.
    const auto items =
        ReadLibraryList<std::int32_t>(bound, 10, 4, [](LibraryReader& r) { return r.Int32(); });
    EXPECT_EQ(items, (std::vector<std::int32_t>{1, 2}));
}

TEST(LibraryCodec, AnsiBytesThatAreNoCharacterReadAsQuestionMarks) {
    // Bytes that form no character become "?": a lead byte left at the end, and a byte with no
    // character at all.
    EXPECT_EQ(AnsiToText(Hex("cec2b6c8")), QStringLiteral("温度"));
    EXPECT_EQ(AnsiToText(Hex("41ce")), QStringLiteral("A?"));    // lead byte at the end
    EXPECT_EQ(AnsiToText(Hex("41ff42")), QStringLiteral("A?B")); // no character
}

TEST(LibraryCodec, FontRecordsRoundSizesHalfEvenAndApplyEveryValue) {
    struct Case {
        double size;
        std::int16_t stored;
    } cases[] = {{9.75, 10}, {12.5, 12}, {10.5, 10}, {11.5, 12}, {8.25, 8}};
    for (const Case& c : cases) {
        StdFont font(QStringLiteral("宋体"), c.size, true, true);
        font.put_Underline(true);
        const LibraryFontRecord f = FontRecordOf(font);
        EXPECT_EQ(f.Size, c.stored) << c.size;
        EXPECT_EQ(f.Bold, VariantTrue);
        EXPECT_EQ(f.Italic, VariantTrue);
        EXPECT_EQ(f.Underline, VariantTrue);
        EXPECT_EQ(f.Strikethrough, VariantFalse);
        EXPECT_EQ(f.Weight, 700);
        EXPECT_EQ(f.Name, QStringLiteral("宋体"));
    }
    LibraryFontRecord f;
    f.Name = QStringLiteral("Arial");
    f.Size = 10;
    f.Bold = VariantTrue;
    f.Weight = 400; // applied last: wins over Bold
    LibraryWriter w;
    WriteFontRecord(w, f);
    // The exact bytes fix the field order and widths of a font record, so any change to the layout
    // fails here.
    EXPECT_EQ(w.bytes().toHex().toStdString(), "ffff00000500417269616c0a00000000009001");
    LibraryReader r(w.bytes());
    const LibraryFontRecord back = ReadFontRecord(r);
    EXPECT_EQ(back, f);
    // FontFromRecord applies every field with the weight last, so weight 400 leaves the font not
    // bold although Bold is True.
    const auto font = FontFromRecord(back);
    EXPECT_EQ(font->get_Size(), 10.0);
    EXPECT_FALSE(font->get_Bold());
    // A record with size 0 is refused.
    EXPECT_TRUE(FontRecordAccepted(f));
    f.Size = 0;
    EXPECT_FALSE(FontRecordAccepted(f));
}

TEST(LibraryCodec, CaptionLayoutsAndTheirRules) {
    // The two layouts differ by 16 bytes, the four Int32 values of the hit rectangle.
    EXPECT_EQ(CaptionLayout(CaptionForm::Plain).minBytes(), 82u);
    EXPECT_EQ(CaptionLayout(CaptionForm::WithHitRect).minBytes(), 98u);
    CaptionRecord c = InitCaptionDefaults();
    c.Text = QStringLiteral("温度");
    c.HitRect = {1, 2, 3, 4};
    LibraryWriter w;
    CaptionLayout(CaptionForm::WithHitRect).Write(w, c);
    // The minimum of 98 counts empty texts. The 4 extra bytes are the text's bytes in the code
    // page.
    EXPECT_EQ(w.bytes().size(), 98 + 4);
    EXPECT_EQ(w.bytes().right(16), QByteArray(16, '\0')); // run time: written as zeros
    LibraryReader r(w.bytes());
    const CaptionRecord back = CaptionLayout(CaptionForm::WithHitRect).Read(r);
    EXPECT_EQ(back.Text, c.Text);
    EXPECT_EQ(back.BorderStyle, c.BorderStyle);
    EXPECT_EQ(back.HitRect, RectI{});
    // The limit of 2 allows font IDs below 2: 1 is accepted and 2 is refused.
    LibraryCaptionLimits limits{2};
    c.FontID = 1;
    EXPECT_TRUE(FieldsAccepted(CaptionLayout(CaptionForm::Plain), limits, c));
    c.FontID = 2;
    EXPECT_FALSE(FieldsAccepted(CaptionLayout(CaptionForm::Plain), limits, c));
}

TEST(LibraryCodec, FrameValuesTakeTheirFileFormAndTheFrameRules) {
    const auto& layout = FrameValuesLayout();
    EXPECT_EQ(layout.minBytes(), 78u);
    LibraryFrameValues v;
    v.Enabled = VariantTrue;
    v.BackColor = 0x00C0C0C0;
    v.InLineStyle = 2;
    v.OutLineStyle = 1;
    v.Effect = 1;
    v.BackPictureFile = QStringLiteral("a.png");
    LibraryWriter w;
    layout.Write(w, v);
    // These leading bytes fix the file form of the first fields, so a change in field order or
    // width fails here.
    EXPECT_EQ(w.bytes().left(11).toHex(), QByteArray("ffff0000c0c0c000050061"));
    EXPECT_TRUE(FieldsAccepted(layout, LibraryNoLimits{}, v));
    // A value of 9 in any of these three fields is refused on its own.
    for (auto bad : {&LibraryFrameValues::InLineStyle, &LibraryFrameValues::Effect,
                     &LibraryFrameValues::BackGradientMode}) {
        LibraryFrameValues b = v;
        b.*bad = 9;
        EXPECT_FALSE(FieldsAccepted(layout, LibraryNoLimits{}, b));
    }
}

// ---- the container
// ---------------------------------------------------------------------------------

TEST(LibraryFile, HeaderAndReading) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("Toy.vgk"));
    const LibraryKind kind = ToyKind();
    const QByteArray header = kind.header();
    // The header text is 41 characters, padded with spaces to 80 bytes, so the last 39 bytes are
    // spaces.
    EXPECT_EQ(header.size(), 80);
    EXPECT_TRUE(header.startsWith("VELORIX Toy ActiveX Library File, Ver 6.0 "));
    EXPECT_EQ(header.right(39), QByteArray(39, ' '));

    // A missing file gives Missing for both a full read and a lookup.
    EXPECT_EQ(ReadLibrary(path, kind).status, LibraryStatus::Missing);
    EXPECT_EQ(FindLibraryEntry(path, kind, QStringLiteral("a")).status, LibraryStatus::Missing);

    // The header check is exact and case-sensitive over all 80 bytes. A file shorter than the
    // header is BadHeader, and an entry cut short is BadEntry. Every failure returns no entries.
    struct Case {
        const char* what;
        QByteArray bytes;
        LibraryStatus status;
    } cases[] = {
        {"header only", header, LibraryStatus::Ok},
        {"header in another case",
         LibraryHeaderBytes(QStringLiteral("VELORIX toy ActiveX Library File, Ver 6.0")),
         LibraryStatus::BadHeader},
        {"a character more inside the 80 bytes",
         LibraryHeaderBytes(QStringLiteral("VELORIX Toy ActiveX Library File, Ver 6.0x")),
         LibraryStatus::BadHeader},
        {"shorter than the header", header.left(79), LibraryStatus::BadHeader},
        {"no bytes", QByteArray(), LibraryStatus::BadHeader},
        {"an entry cut short", ToyLibrary({Toy("a"), Toy("b")}).chopped(1),
         LibraryStatus::BadEntry},
    };
    for (const Case& c : cases) {
        WriteAll(path, c.bytes);
        const LibraryContents got = ReadLibrary(path, kind);
        EXPECT_EQ(got.status, c.status) << c.what;
        EXPECT_TRUE(got.entries.empty()) << c.what;
    }

    // Entries are kept as their bytes, with a Boolean 01 00 and all.
    QByteArray foreign = EncodeToy(Toy("b"));
    foreign[4] = 1;
    WriteAll(path, header + EncodeToy(Toy("a", 1)) + foreign + EncodeToy(Toy("a", 2)));
    const LibraryContents got = ReadLibrary(path, kind);
    ASSERT_EQ(got.status, LibraryStatus::Ok);
    ASSERT_EQ(got.entries.size(), 3u);
    EXPECT_EQ(got.entries[1].bytes, foreign);
    EXPECT_EQ(got.entries[2].description, QStringLiteral("a"));
    // Entries are kept as raw bytes, so joining the header and the entries gives back the file
    // byte for byte.
    EXPECT_EQ(JoinLibrary(got.header, got.entries), ReadAll(path));

    // The lookup: the first match; a missing description reads every entry.
    const LibraryLookup first = FindLibraryEntry(path, kind, QStringLiteral("a"));
    EXPECT_TRUE(first.found);
    EXPECT_EQ(first.entry, EncodeToy(Toy("a", 1)));
    // The lookup is case-sensitive: "A" finds nothing, while the status stays Ok.
    const LibraryLookup none = FindLibraryEntry(path, kind, QStringLiteral("A"));
    EXPECT_EQ(none.status, LibraryStatus::Ok);
    EXPECT_FALSE(none.found);
}

// Entries are decoded one at a time from blocks of the file: read in blocks smaller than an entry
// (its texts, its list counts checked against the bytes left), a library reads the same entries,
// a lookup stops at its match before a damaged entry, and an entry cut short or a list longer
// than the file is still refused.
TEST(LibraryFile, ReadingInBlocksSmallerThanAnEntryReadsTheSame) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("Toy.vgk"));
    LibraryKind kind = ToyKind();
    // A toy entry with a list of Int32 after it, to put a count against the bytes left.
    kind.scanEntry = [](LibraryReader& r) {
        const QString d = DecodeToy(r).Description;
        const std::size_t n = r.ListCount(1000, 4);
        r.Skip(4 * n);
        return d;
    };
    auto entry = [](const char* d, int n) {
        LibraryWriter w;
        w.Raw(EncodeToy(Toy(d)));
        w.ListHeader(std::size_t(n));
        for (int i = 0; i < n; ++i)
            w.Int32(i);
        return w.take();
    };
    const QByteArray a = entry("a long description of the first entry", 30);
    const QByteArray b = entry("b", 0);
    QByteArray longList = entry("c", 2);
    longList[longList.size() - 16] = 3; // three elements counted, two stored
    const QByteArray good = kind.header() + a + b + a;
    // Block sizes 1 and 3 are smaller than any entry, and 80 matches the header. 0 is the setting
    // restored at the end for the other tests.
    for (const qsizetype block : {qsizetype(1), qsizetype(3), qsizetype(80), qsizetype(0)}) {
        SetLibraryReadBlock(block);
        WriteAll(path, good);
        const LibraryContents c = ReadLibrary(path, kind);
        ASSERT_EQ(c.status, LibraryStatus::Ok) << block;
        EXPECT_EQ(JoinLibrary(c.header, c.entries), good) << block;
        QStringList listed;
        // The callback returns true every time and collects the descriptions in file order.
        EXPECT_EQ(ScanLibrary(path, kind, true,
                              [&](QByteArrayView, const QString& d) {
                                  listed.append(d);
                                  return true;
                              })
                      .status,
                  LibraryStatus::Ok);
        EXPECT_EQ(listed, (QStringList{c.entries[0].description, QStringLiteral("b"),
                                       c.entries[0].description}));

        // Three damaged bytes follow b. The lookup for b stops at its match and succeeds, while a
        // full read reaches the damage and reports BadEntry.
        WriteAll(path, kind.header() + a + b + QByteArray("\x05\x00\x00", 3));
        const LibraryLookup l = FindLibraryEntry(path, kind, QStringLiteral("b"));
        EXPECT_TRUE(l.found) << block;
        EXPECT_EQ(l.entry, b) << block;
        EXPECT_EQ(ReadLibrary(path, kind).status, LibraryStatus::BadEntry) << block;

        // Neither file yields c: in the first the last entry is cut short, and in the second the
        // entry named c counts more elements than the file holds.
        for (const QByteArray& bad : {kind.header() + a + b.chopped(1), kind.header() + longList}) {
            WriteAll(path, bad);
            EXPECT_EQ(ReadLibrary(path, kind).status, LibraryStatus::BadEntry) << block;
            EXPECT_FALSE(FindLibraryEntry(path, kind, QStringLiteral("c")).found) << block;
        }
    }
    SetLibraryReadBlock(0);
}

TEST(LibraryFile, SameFileByIdentity) {
    TempDir dir;
    const QString lib = dir.file(QStringLiteral("Toy.vgk"));
    WriteAll(lib, ToyLibrary({}));
    WriteAll(dir.file(QStringLiteral("toy.VGK")), ToyLibrary({}));
    ASSERT_EQ(::symlink(QFile::encodeName(lib).constData(),
                        QFile::encodeName(dir.file(QStringLiteral("link.vgk"))).constData()),
              0);
    // SameFile compares the files themselves: a "./" spelling and a symbolic link both reach the
    // library. A name differing only by case is another file here, and a missing file matches
    // nothing.
    EXPECT_TRUE(SameFile(lib, dir.path() + QStringLiteral("/./Toy.vgk")));
    EXPECT_TRUE(SameFile(lib, dir.file(QStringLiteral("link.vgk"))));
    EXPECT_FALSE(SameFile(lib, dir.file(QStringLiteral("toy.VGK"))));
    EXPECT_FALSE(SameFile(lib, dir.file(QStringLiteral("missing.vgk"))));
}

TEST(LibraryFile, ReplaceNeverFollowsOrReusesAStaleTemporaryFile) {
    TempDir dir;
    const QString lib = dir.file(QStringLiteral("Toy.vgk"));
    const QString victim = dir.file(QStringLiteral("victim"));
    WriteAll(lib, ToyLibrary({Toy("a"), Toy("b")}));
    ::chmod(QFile::encodeName(lib).constData(), 0640);
    WriteAll(victim, "keep");
    // The temporary file's name is a symbolic link to another file. The replace must not write
    // through it: the victim still reads "keep" afterwards.
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(),
                        QFile::encodeName(dir.file(QStringLiteral("~Toy.tmp"))).constData()),
              0);
    const QByteArray content = ToyLibrary({Toy("b")});
    const LibraryWriteResult r = ReplaceLibraryFile(lib, QStringLiteral("~Toy.tmp"), content);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    EXPECT_EQ(ReadAll(lib), content);
    EXPECT_EQ(ReadAll(victim), QByteArray("keep"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(lib).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Only the library, the victim and the stale link: no temporary file is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3);

    // A stale regular file longer than the library leaves no trailing bytes in it.
    ::unlink(QFile::encodeName(dir.file(QStringLiteral("~Toy.tmp"))).constData());
    // The stale file is left with its 5,000 bytes, and the library holds exactly the new content,
    // so the replacement was written somewhere else.
    WriteAll(dir.file(QStringLiteral("~Toy.tmp")), QByteArray(5000, 'x'));
    ASSERT_TRUE(ReplaceLibraryFile(lib, QStringLiteral("~Toy.tmp"), content).ok);
    EXPECT_EQ(ReadAll(lib), content);
    EXPECT_EQ(ReadAll(dir.file(QStringLiteral("~Toy.tmp"))), QByteArray(5000, 'x'));
}

TEST(LibraryFile, AFailedReplaceReportsThePathAndReason) {
    TempDir dir;
    const QString lib = dir.file(QStringLiteral("gone/Toy.vgk"));
    const LibraryWriteResult r = ReplaceLibraryFile(lib, QStringLiteral("~Toy.tmp"), "x");
    EXPECT_FALSE(r.ok);
    // The message is the path, a carriage return, and the system's reason text.
    EXPECT_EQ(r.message(), lib + QStringLiteral("\rNo such file or directory"));
    // A directory in the library's place: the rename fails, the temporary file is removed.
    QDir(dir.path()).mkdir(QStringLiteral("Toy.vgk"));
    QDir(dir.file(QStringLiteral("Toy.vgk"))).mkdir(QStringLiteral("inside"));
    EXPECT_FALSE(
        ReplaceLibraryFile(dir.file(QStringLiteral("Toy.vgk")), QStringLiteral("~Toy.tmp"), "x")
            .ok);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("~Toy.tmp"))));
}

TEST(LibraryFileDeathTest, AnEndBeforeTheRenameLeavesTheLibraryWhole) {
    // The child process runs this test again from the start: both use the parent's folder.
    const bool child = !GTEST_FLAG_GET(internal_run_death_test).empty();
    // The folder name uses the parent's process id in both processes, so parent and child use the
    // same folder.
    const QString folder = QDir::tempPath() + QStringLiteral("/vgk-library-death-") +
                           QString::number(child ? ::getppid() : ::getpid());
    QDir().mkpath(folder);
    const QString lib = folder + QStringLiteral("/Toy.vgk");
    const QByteArray before = ToyLibrary({Toy("a"), Toy("b")});
    // Only the parent writes the library; the child must find it as the parent left it.
    if (!child) WriteAll(lib, before);
    EXPECT_EXIT(
        {
            SetBeforeLibraryRenameHook([] { ::_exit(7); });
            ReplaceLibraryFile(lib, QStringLiteral("~Toy.tmp"), ToyLibrary({Toy("b")}));
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(ReadAll(lib), before);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/~Toy.tmp"))); // left by the ended process
    // A later replace succeeds although the ended process left its temporary file behind.
    ASSERT_TRUE(ReplaceLibraryFile(lib, QStringLiteral("~Toy.tmp"), ToyLibrary({Toy("b")})).ok);
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("b")}));
    QDir(folder).removeRecursively();
}

TEST(LibraryFile, FolderIsTheModulesUnlessChosen) {
    // Both paths are made canonical, so links and spellings do not affect the comparison with the
    // program's own folder.
    EXPECT_EQ(QFileInfo(LibraryFolder()).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
    // A folder ending in "/" joins with the file name without a doubled separator; an empty folder
    // restores the default.
    SetLibraryFolder(QStringLiteral("/tmp/some/"));
    EXPECT_EQ(LibraryPathOf(QStringLiteral("Toy.vgk")), QStringLiteral("/tmp/some/Toy.vgk"));
    SetLibraryFolder(QString());
}

// ---- the page
// --------------------------------------------------------------------------------------

class ToyPage : public LibraryPage {
public:
    // The page is built for the toy kind with the captions of the trend library page. init and end
    // expose Initialize and Terminate to the tests.
    ToyPage() : LibraryPage(ToyKind(), TrendLibraryPageCaptions()) {}
    void init() { Initialize(); }
    void end() { Terminate(); }
    std::int32_t nextValue = 0;

protected:
    // The page supplies the notes and description from its text boxes. Value comes from nextValue,
    // so a test can tell which write produced an entry.
    QByteArray BuildLibraryEntryBytes(const QString& notes, const QString& description) override {
        ToyEntry e;
        e.Value = nextValue;
        e.Notes = notes;
        e.Description = description;
        return EncodeToy(e);
    }
};

class LibraryPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.allowUnexpected(); // OK boxes need no answer; each test checks the boxes it expects
        // The page looks for Toy.vgk in the library folder, so every test's library lives in its
        // own temporary folder.
        SetLibraryFolder(dir.path());
        lib = dir.file(QStringLiteral("Toy.vgk"));
    }
    void TearDown() override { SetLibraryFolder(QString()); }
    // A page over the library as it now is.
    std::unique_ptr<ToyPage> open() {
        // Listing happens in Initialize, so a page opened after the file is written lists the file
        // as it now is.
        auto page = std::make_unique<ToyPage>();
        page->init();
        return page;
    }
    QStringList items(const ToyPage& p) {
        QStringList out;
        for (int i = 0; i < p.lstLibrary.get_ListCount(); ++i)
            out << p.lstLibrary.List(i);
        return out;
    }
    // Only the most recent box is checked, so tests look at the box right after the action that
    // shows it.
    void expectBox(const QString& prompt, int style, const char* title) {
        ASSERT_GE(ui.count(), 1u);
        EXPECT_EQ(ui.last().prompt, prompt);
        EXPECT_EQ(ui.last().style, style);
        EXPECT_EQ(ui.last().title, QString::fromLatin1(title));
    }

    TempDir dir;
    QString lib;
    ScriptedUi ui;
};

TEST_F(LibraryPageTest, FormAndListing) {
    WriteAll(lib, ToyLibrary({Toy("温度"), Toy("b")}));
    auto p = open();
    EXPECT_EQ(p->caption(), QStringLiteral("控件库"));
    EXPECT_EQ(p->LibraryFileName, lib);
    EXPECT_EQ(p->TempFileName, dir.file(QStringLiteral("~Toy.tmp")));
    EXPECT_EQ(items(*p), (QStringList{QStringLiteral("温度"), QStringLiteral("b")}));
    // A non-empty listing starts with the first item selected.
    EXPECT_EQ(p->lstLibrary.get_ListIndex(), 0);
    EXPECT_EQ(p->Label1[1].get_Caption(), QStringLiteral("描述："));
    EXPECT_EQ(p->Label1[0].get_Caption(), QStringLiteral("备注："));
    EXPECT_EQ(p->cmdImport.get_Caption(), QStringLiteral("引入"));
    EXPECT_EQ(p->cmdExport.get_Left(), 2715);
    EXPECT_EQ(p->cmdExport.get_Style(), 1);
    EXPECT_EQ(p->cmdAdd.qfont().family(), QStringLiteral("宋体"));
    EXPECT_EQ(p->txtNotes.qfont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(ui.count(), 0u);

    // Unreadable libraries: one message, nothing listed.
    for (const QByteArray& bad : {LibraryHeaderBytes(QStringLiteral("VELORIX Meter ActiveX "
                                                                    "Library File, Ver 6.0")),
                                  ToyLibrary({Toy("a")}).chopped(1)}) {
        WriteAll(lib, bad);
        ui.clear();
        auto q = open();
        EXPECT_EQ(q->lstLibrary.get_ListCount(), 0);
        ASSERT_EQ(ui.count(), 1u);
        expectBox(QStringLiteral("Can not recognise file format ") + lib, 16, "Error");
    }
}

TEST_F(LibraryPageTest, AddAppendsCreatesAndRefuses) {
    auto p = open();
    // Missing library: No writes nothing; Yes creates it and lists the item unselected.
    p->txtDescription.put_Text(QStringLiteral("one"));
    // With no library, Add asks before creating it. No writes nothing; Yes creates the library
    // with the one entry and lists it unselected.
    ui.answer(vbNo);
    p->cmdAdd.put_Value(true);
    expectBox(lib + QStringLiteral(" does not exist \rAre you sure to create it?"), 36, "Create?");
    EXPECT_FALSE(QFile::exists(lib));
    ui.answer(vbYes);
    p->cmdAdd.put_Value(true);
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("one")}));
    EXPECT_EQ(items(*p), QStringList{QStringLiteral("one")});
    EXPECT_EQ(p->lstLibrary.get_ListIndex(), -1);

    // Existing library: appended and selected.
    p->txtDescription.put_Text(QStringLiteral("One"));
    p->nextValue = 5;
    ui.clear();
    p->cmdAdd.put_Value(true);
    EXPECT_EQ(ui.count(), 0u);
    // "One" differs from "one" only by case and is still taken, so the duplicate check is
    // case-sensitive. The new entry is appended, carries value 5 and becomes selected.
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("one"), Toy("One", 5)}));
    EXPECT_EQ(p->lstLibrary.get_ListIndex(), 1);

    // Refusals: empty and taken descriptions, with the focus on the description box.
    for (const char* d : {"", "one"}) {
        p->txtDescription.put_Text(QString::fromUtf8(d));
        p->cmdAdd.put_Value(true);
        // An empty description and one already listed are each refused with a warning, and the
        // library stays unchanged.
        expectBox(*d ? QStringLiteral("The description already exist!")
                     : QStringLiteral("The description field can not be empty!"),
                  16, "Warning");
    }
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("one"), Toy("One", 5)}));
}

TEST_F(LibraryPageTest, AddToAnEmptyFileWritesTheHeaderAndToAForeignOneNothing) {
    WriteAll(lib, QByteArray());
    auto p = open(); // an empty file is not a library: the listing says so
    ui.clear();
    p->txtDescription.put_Text(QStringLiteral("a"));
    p->cmdAdd.put_Value(true);
    // An empty file is written as a new library: the header followed by the entry, with no box.
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("a")}));

    const QByteArray foreign = "not a library at all";
    WriteAll(lib, foreign);
    p->txtDescription.put_Text(QStringLiteral("b"));
    p->cmdAdd.put_Value(true);
    // A file with a foreign header is not touched, and the list keeps its earlier item.
    expectBox(QStringLiteral("Can not recognise file format ") + lib, 16, "Error");
    EXPECT_EQ(ReadAll(lib), foreign);
    EXPECT_EQ(items(*p), QStringList{QStringLiteral("a")});
}

TEST_F(LibraryPageTest, ModifyAsksThenReplacesInPlaceKeepingTheOtherBytes) {
    QByteArray foreign = EncodeToy(Toy("b"));
    foreign[4] = 1; // a Boolean 01 00, kept as read
    WriteAll(lib, ToyLibrary({Toy("a")}) + foreign + EncodeToy(Toy("c")));
    auto p = open();
    // No selection: nothing asked.
    p->lstLibrary.put_ListIndex(-1);
    p->cmdModify.put_Value(true);
    EXPECT_EQ(ui.count(), 0u);

    p->lstLibrary.put_ListIndex(2);
    p->txtDescription.put_Text(QStringLiteral("C2"));
    p->nextValue = 9;
    // Answering No leaves both the file and the list unchanged.
    ui.answer(vbNo);
    p->cmdModify.put_Value(true);
    expectBox(QStringLiteral("Are you sure to modify c ?"), 36, "Modify?");
    EXPECT_EQ(items(*p)[2], QStringLiteral("c"));

    ui.answer(vbYes);
    p->cmdModify.put_Value(true);
    // Only the selected entry's bytes are replaced. The foreign entry before it keeps its own
    // bytes, and the list shows the new description at the same position, still selected.
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("a")}) + foreign + EncodeToy(Toy("C2", 9)));
    EXPECT_EQ(items(*p),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C2")}));
    EXPECT_EQ(p->lstLibrary.get_ListIndex(), 2);

    // Another item's description is refused after the question; the own one is accepted.
    p->txtDescription.put_Text(QStringLiteral("a"));
    ui.answer(vbYes);
    p->cmdModify.put_Value(true);
    expectBox(QStringLiteral("The description already exist!"), 16, "Warning");
    p->txtDescription.put_Text(QStringLiteral("C2"));
    p->nextValue = 10;
    ui.answer(vbYes);
    p->cmdModify.put_Value(true);
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("a")}) + foreign + EncodeToy(Toy("C2", 10)));
}

TEST_F(LibraryPageTest, DeleteRemovesTheEntryAndEmptiesTheBoxes) {
    WriteAll(lib, ToyLibrary({Toy("a"), Toy("b"), Toy("c")}));
    auto p = open();
    // With no item selected, Delete neither asks nor writes.
    p->lstLibrary.put_ListIndex(-1);
    p->cmdDelete.put_Value(true);
    EXPECT_EQ(ui.count(), 0u);

    p->lstLibrary.put_ListIndex(1);
    p->txtNotes.put_Text(QStringLiteral("n"));
    ui.answer(vbNo);
    p->cmdDelete.put_Value(true);
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("a"), Toy("b"), Toy("c")}));
    ui.answer(vbCancel); // any answer but No
    p->cmdDelete.put_Value(true);
    expectBox(QStringLiteral("Are you sure to delete b ?"), 36, "Delete?");
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("a"), Toy("c")}));
    EXPECT_EQ(items(*p), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // After a delete, nothing is selected and the notes box is empty.
    EXPECT_EQ(p->lstLibrary.get_ListIndex(), -1);
    EXPECT_EQ(p->txtNotes.get_Text(), QString());

    p->lstLibrary.put_ListIndex(0);
    ui.answer(vbYes);
    p->cmdDelete.put_Value(true);
    p->lstLibrary.put_ListIndex(0);
    ui.answer(vbYes);
    p->cmdDelete.put_Value(true);
    EXPECT_EQ(ReadAll(lib), ToyKind().header()); // the only entry gone: the header alone

    // A library gone since listing: one error box with the path and the reason, nothing made.
    WriteAll(lib, ToyLibrary({Toy("x")}));
    auto q = open();
    // The file is removed after the listing. Delete still asks (the first box) and then reports
    // the failure (the second), creates no file and leaves the list as it was.
    QFile::remove(lib);
    q->lstLibrary.put_ListIndex(0);
    ui.answer(vbYes);
    ui.clear();
    q->cmdDelete.put_Value(true);
    ASSERT_EQ(ui.count(), 2u);
    expectBox(lib + QStringLiteral("\rNo such file or directory"), 16, "Error");
    EXPECT_FALSE(QFile::exists(lib));
    EXPECT_EQ(items(*q), QStringList{QStringLiteral("x")});
}

TEST_F(LibraryPageTest, ImportAppendsEveryEntryAndRefusesItselfAndForeignFiles) {
    WriteAll(lib, ToyLibrary({Toy("a")}));
    const QString other = dir.file(QStringLiteral("toy.VGK")); // another file, not the library
    WriteAll(other, ToyLibrary({Toy("a", 1), Toy("b")}));
    auto p = open();

    // The library itself, by a link and by a "./" spelling.
    const QString link = dir.file(QStringLiteral("link.vgk"));
    ASSERT_EQ(::symlink(QFile::encodeName(lib).constData(), QFile::encodeName(link).constData()),
              0);
    // Both the link and the "./" spelling reach the library itself, and each is refused.
    for (const QString& self : {link, dir.path() + QStringLiteral("/./Toy.vgk")}) {
        ui.answerOpen(self);
        p->cmdImport.put_Value(true);
        expectBox(QStringLiteral("The library can not import itself!"), 16, "Error");
    }
    // The filter is the description, a NUL, the pattern, then two NULs.
    EXPECT_EQ(ui.lastDialog().filter, QStringLiteral("VGK ActiveX Config File(*.vgk)") + QChar(0) +
                                          QStringLiteral("*.vgk") + QChar(0) + QChar(0));
    EXPECT_EQ(ui.lastDialog().defaultExt, QStringLiteral("vgk"));

    // A foreign header, a malformed entry: the message names the source; nothing is written.
    const QString bad = dir.file(QStringLiteral("bad.vgk"));
    for (const QByteArray& bytes :
         {LibraryHeaderBytes(QStringLiteral("Dovemark Toggle ActiveX Config File, Ver 3.0")),
          ToyLibrary({Toy("z")}) + Hex("0100")}) {
        WriteAll(bad, bytes);
        // Calling ImportLibraryFile directly skips the open dialog. Each bad source is refused by
        // name, and the library is not written.
        p->ImportLibraryFile(bad);
        expectBox(QStringLiteral("Can not recognise file format ") + bad, 16, "Error");
        EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("a")}));
    }
    ui.clear();
    // A missing source is passed over without a box.
    p->ImportLibraryFile(dir.file(QStringLiteral("missing.vgk")));
    EXPECT_EQ(ui.count(), 0u);

    // The case-different other file: imported, duplicates and all, selection unchanged.
    p->ImportLibraryFile(other);
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("a"), Toy("a", 1), Toy("b")}));
    EXPECT_EQ(items(*p),
              (QStringList{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(p->lstLibrary.get_ListIndex(), 0);
}

TEST_F(LibraryPageTest, ImportIntoAMissingLibraryAsksAndKeepsTheCreatedLibrary) {
    const QString bad = dir.file(QStringLiteral("bad.vgk"));
    WriteAll(bad, "junk");
    auto p = open();
    ui.answer(vbNo);
    // With the library missing, No creates nothing. Yes creates the library with its header only,
    // even though the source is then refused.
    p->ImportLibraryFile(bad);
    EXPECT_FALSE(QFile::exists(lib));
    ui.answer(vbYes);
    p->ImportLibraryFile(bad);
    expectBox(QStringLiteral("Can not recognise file format ") + bad, 16, "Error");
    EXPECT_EQ(ReadAll(lib), ToyKind().header());
}

TEST_F(LibraryPageTest, ExportWritesOneEntryAndNeverOntoTheLibrary) {
    WriteAll(lib, ToyLibrary({Toy("a")}));
    auto p = open();
    // An empty description is refused before any save dialog is shown.
    p->txtDescription.put_Text(QString());
    p->cmdExport.put_Value(true);
    expectBox(QStringLiteral("The description field can not be empty!"), 16, "Warning");

    const QString out = dir.file(QStringLiteral("out.vgk"));
    WriteAll(out, ToyLibrary({Toy("x"), Toy("y"), Toy("z")}));
    p->txtDescription.put_Text(QStringLiteral("e"));
    p->txtNotes.put_Text(QStringLiteral("备注"));
    // The chosen file already holds three entries. Export replaces it with a one-entry library
    // built from the page's boxes.
    ui.answerSave(out);
    p->cmdExport.put_Value(true);
    ToyEntry e = Toy("e");
    e.Notes = QStringLiteral("备注");
    EXPECT_EQ(ReadAll(out), ToyLibrary({e}));
    EXPECT_EQ(ui.lastDialog().kind, test::DialogKind::Save);

    // A spelling that reaches the library itself is refused, and the library keeps its content.
    ui.answerSave(dir.path() + QStringLiteral("/./Toy.vgk"));
    p->cmdExport.put_Value(true);
    expectBox(QStringLiteral("Can not rewrite library file ") + lib +
                  QStringLiteral("\rPlease select another file name!"),
              16, "Error");
    EXPECT_EQ(ReadAll(lib), ToyLibrary({Toy("a")}));

    // Onto the missing library's path: the library, listed unselected.
    QFile::remove(lib);
    auto q = open();
    q->txtDescription.put_Text(QStringLiteral("e"));
    q->txtNotes.put_Text(QStringLiteral("备注"));
    // With the library gone, export onto its path creates it, and the page lists the entry
    // unselected.
    ui.answerSave(lib);
    q->cmdExport.put_Value(true);
    EXPECT_EQ(ReadAll(lib), ToyLibrary({e}));
    EXPECT_EQ(items(*q), QStringList{QStringLiteral("e")});
    EXPECT_EQ(q->lstLibrary.get_ListIndex(), -1);
    // Ending the page leaves it without a dialog.
    p->end();
    EXPECT_EQ(p->dialog(), nullptr);
}

} // namespace
} // namespace vgk
