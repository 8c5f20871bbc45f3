// The Knob's style library: the entry's bytes, the snapshot and the apply through one table,
// LoadFromLibrary's codes, hostile files, an end before the rename, and the "控件库" page in a
// property sheet on a hosted knob.
#include "knob/knob.h"
#include "knob/library_entry.h"
#include "knob/page_library.h"
#include "platform/control/create_object.h"
#include "platform/control/property_page.h"
#include "platform/control/user_control.h"
#include "platform/draw/trace.h"
#include "platform/forms/msgbox.h"
#include "platform/host/property_sheet.h"
#include "shared/library_file.h"
#include "tests/support/library_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"
#include "tests/support/trace_find.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace vgk;
using namespace vgk::knob;

namespace {

// A Knob with a recording container, as a host holds it.
struct Host : test::LibraryHost<Knob, KnobLibraryEntry> {
    // Hands the base the knob's snapshot builder, its encoder and a font name. The first test
    // finds "Arial", after its two-byte length, inside a new knob's entry, so this name fixes
    // those bytes.
    Host() : LibraryHost(&BuildKnobLibraryEntry, &EncodeKnobEntry, QStringLiteral("Arial")) {}
    // A reference bound to the base's control pointer, so code written against "knob" and code
    // written against "control" reach the same shared object.
    std::shared_ptr<Knob>& knob = control;
};

// Turns one encoded entry back into a record. Tests then edit single fields and re-encode them,
// which gives byte-exact variants without writing any offsets by hand.
KnobLibraryEntry Decode(const QByteArray& bytes) {
    return test::DecodeEntryBytes(bytes, &DecodeKnobEntry);
}

// The clears of one full redraw, the measure of how many ran.
int Clears(const DrawTrace& t) {
    // The number of clears in a trace is the measure of full redraws. A test first counts one
    // RedrawAll's clears, then checks that a load produced the same count.
    return int(std::count_if(t.items.begin(), t.items.end(),
                             [](const TraceItem& i) { return i.kind == TraceKind::Clear; }));
}

// A library folder of its own for each test.
class KnobLibraryTest : public ::testing::Test {
protected:
    // Every library file written here starts with these bytes. Without them LoadFromLibrary
    // returns -1 and the page refuses the file as a foreign one.
    QByteArray header() const { return KnobLibraryKind().header(); }
    // Writes a real 4x4 PNG under the test's temporary folder and returns its path. The picture
    // setters and LoadFromLibrary then find a file that exists at that path.
    QString png(const char* name) {
        const QString path = dir.file(QString::fromLatin1(name));
        test::WriteFileBytes(path, test::MakePng(4, 4));
        return path;
    }

    // Members are initialised in declaration order, so the folder must stay above dir and lib,
    // which are references into it.
    test::TestLibraryFolder folder{QStringLiteral("Knob.vgk")};
    const test::TempDir& dir = folder.dir;
    const QString& lib = folder.lib;
};

// A knob off its defaults in the frame, the settings, every picture and every list.
void Dress(Host& h, const QString& png, int variant) {
    // The pairs are put in order. Each list's count is put before its selector, and the selector
    // before the element values. For example, TicLineNum 40 lands in tic 1 only after TicNum 2 and
    // TicID 1. BorderWidth takes 7, 8 or 9 by variant, so three dressed knobs encode differently.
    const std::vector<std::pair<const char*, Variant>> puts = {
        {"BackFillStartColor", Variant(std::int32_t(0xFF102030))},
        {"BorderWidth", Variant(std::int32_t(7 + variant))},
        {"BackPictureFile", Variant(png)},
        {"MousePointer", Variant(std::int16_t(2))},
        {"Value", Variant(42.5)},
        {"KnobWidth", Variant(std::int32_t(80))},
        {"OriginY", Variant(0.25)},
        {"StartAngle", Variant(90.5)},
        {"DigitalColorARGB", Variant(double(std::int32_t(0x8000FF00)))},
        {"DigitalDecimals", Variant(std::int32_t(10))},
        {"MarkPictureFile", Variant(png)},
        {"KnobPictureFile", Variant(png)},
        {"RotorPictureFile", Variant(png)},
        {"RotorReflectionStyle", Variant(std::int32_t(1))},
        {"FontNum", Variant(std::int32_t(3))},
        {"DigitalFontID", Variant(std::int32_t(2))},
        {"AnnularNum", Variant(std::int32_t(2))},
        {"AnnularID", Variant(std::int32_t(1))},
        {"AnnularRadius", Variant(0.125)},
        {"AnnularWidthMode", Variant(std::int32_t(1))},
        {"TicNum", Variant(std::int32_t(2))},
        {"TicID", Variant(std::int32_t(1))},
        {"TicLineNum", Variant(std::int32_t(40))},
        {"TicMajorNum", Variant(std::int32_t(9))},
        {"TicNumberFormat", Variant(QStringLiteral("0.0 度"))},
        {"TicNumberFontID", Variant(std::int32_t(1))},
        {"TicMinNumber", Variant(-2.5)},
        {"CaptionNum", Variant(std::int32_t(2))},
        {"CaptionID", Variant(std::int32_t(1))},
        {"CaptionText", Variant(QStringLiteral("音量"))},
        {"CaptionFontID", Variant(std::int32_t(1))},
    };
    // Each put goes through the host by property name, the way a container sets properties.
    for (const auto& [name, v] : puts)
        h.put(name, v);
    // Fonts[2] exists only because FontNum was put to 3 above. Its 12.5-point size comes back as
    // 12 from the entry, which shows that sizes are stored as whole points.
    h.knob->Fonts[2]->put_Size(12.5);
    h.knob->Fonts[2]->put_Name(QStringLiteral("宋体"));
    // Bold together with an explicit weight of 900. A later test reads Weight 900 back from the
    // decoded entry.
    h.knob->Fonts[1]->put_Bold(true);
    h.knob->Fonts[1]->put_Weight(900);
}

// ---- the entry's bytes
// ---------------------------------------------------------------------------

TEST_F(KnobLibraryTest, ANewKnobsEntryHasItsFieldsWhereTheFileFormPutsThem) {
    // The smallest encoded sizes of one annular record and one tic record, 60 and 112 bytes.
    EXPECT_EQ(AnnularLayout().minBytes(), 60u);
    EXPECT_EQ(TicLayout().minBytes(), 112u);

    // A new knob named 旋钮A encodes to 521 bytes. The offsets below pin where the file form puts
    // each field.
    Host h;
    const QByteArray e = h.entry(QStringLiteral("旋钮A"));
    ASSERT_EQ(e.size(), 521);
    EXPECT_EQ(e.left(8).toHex(), QByteArray("ffff00000f000080"));
    // The annular count at 306 is 0. The next two bytes are that empty list's framing.
    EXPECT_EQ(test::At<std::int32_t>(e, 306), 0); // AnnularNum
    EXPECT_EQ(e.mid(310, 2).toHex(), QByteArray("0000"));
    // TicNum sits at 312. The ten bytes from 316 are the tic list's framing: the hostile test
    // patches 316 as the dimension count and 318 as the element count.
    EXPECT_EQ(test::At<std::int32_t>(e, 312), 1); // TicNum
    EXPECT_EQ(e.mid(316, 10).toHex(), QByteArray("01000100000000000000"));
    EXPECT_EQ(test::At<std::int32_t>(e, 326), 10); // tic 0's LineNum
    EXPECT_EQ(e.mid(414, 5).toHex(), QByteArray("0300232330"));
    // FontNum at 447. The one font's name follows at 465 as a two-byte length of 5 and then the
    // five characters.
    EXPECT_EQ(test::At<std::int32_t>(e, 447), 1); // FontNum
    EXPECT_EQ(e.mid(465, 7), QByteArray("\x05\x00"
                                        "Arial",
                                        7));
    EXPECT_EQ(e.mid(472, 2).toHex(), QByteArray("0900"));
    EXPECT_EQ(e.mid(478, 2).toHex(), QByteArray("9001"));
    EXPECT_EQ(e.mid(482, 7).toHex(), QByteArray("0500d0fdc5a541"));
    // The last 32 bytes, from 489 up to the end at 521, are all zero for a new knob.
    EXPECT_EQ(e.mid(489, 32), QByteArray(32, '\0'));

    // Every text empty and no list: 366 bytes.
    KnobLibraryEntry bare = Decode(e);
    // Clearing the description and both lists gives the 366-byte floor. The description, the
    // single tic and the single font therefore take 521 - 366 = 155 bytes.
    bare.Description.clear();
    bare.TicNum = bare.FontNum = 0;
    bare.Tics.clear();
    bare.Fonts.clear();
    EXPECT_EQ(EncodeKnobEntry(bare).size(), 366);

    // A text beyond 65,535 bytes is cut to 65,535, its count never wrapped.
    KnobLibraryEntry big = Decode(e);
    // Text counts are two-byte unsigned. A 70,000-byte note would wrap to 70000 - 65536 = 4464 if
    // it were not clamped, so the count at 480 reads 0xFFFF and the text decodes to 65,535
    // characters.
    big.Notes = QString(70000, QLatin1Char('x'));
    const QByteArray cut = EncodeKnobEntry(big);
    EXPECT_EQ(test::At<std::uint16_t>(cut, 480), 0xFFFF);
    EXPECT_EQ(Decode(cut).Notes.size(), 65535);
}

TEST_F(KnobLibraryTest, DressedEntriesRoundTripByteForByteAndThroughAKnob) {
    // Dressing and loading must show no message box; the final check is that the box count is
    // zero.
    test::ScriptedUi ui;
    const QString pic = png("p.png");
    QByteArray all;
    std::vector<QByteArray> plain;
    // Three knobs differing in BorderWidth are built. Their descriptions are "a", a Chinese name
    // and an empty one, which covers ASCII, non-ASCII and zero-length text.
    for (int v = 0; v < 3; ++v) {
        Host h;
        Dress(h, pic, v);
        const QString name = v == 0 ? QStringLiteral("a") : v == 1 ? QStringLiteral("旋钮B") : QString();
        KnobLibraryEntry e = h.snapshot(name, QStringLiteral("中文备注 %1").arg(v));
        // Kept before the reserved fields are set, so that the later apply checks compare against
        // entries a knob can reproduce.
        plain.push_back(EncodeKnobEntry(e));
        e.Reserved1 = QStringLiteral("保留");
        e.Reserved2 = QStringLiteral("r2");
        // Reserved3 ... Reserved8, Reserved7 the bits of a signalling NaN.
        const QByteArray bits =
            QByteArray::fromHex("fdff0400fbffffffffffff7f010000000000f4ff0800000000000000");
        // The reserved block is overwritten with set bits. A NaN never equals itself as a double,
        // so the round trip can be proved only by comparing bytes.
        std::copy(bits.begin(), bits.end(), e.ReservedBits.begin());
        all += EncodeKnobEntry(e);
    }
    // One reader walks through the three concatenated entries. Each decode must consume exactly
    // its own bytes, or the next entry would be misread.
    LibraryReader r(all);
    QByteArray again;
    for (int i = 0; i < 3; ++i)
        again += EncodeKnobEntry(DecodeKnobEntry(r));
    // atEnd shows that nothing was left over. The re-encoded stream matching byte for byte shows
    // that every field, reserved bits included, survived.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(again, all);

    // Each applied to a new knob snapshots to the same bytes; the snapshot keeps the selectors
    // and the font size is whole points.
    test::WriteAll(lib, header() + plain[0] + plain[1]);
    // Only the first two entries are written; the third has an empty description, which is tested
    // elsewhere.
    for (int i = 0; i < 2; ++i) {
        Host fresh;
        const KnobLibraryEntry e = Decode(plain[std::size_t(i)]);
        ASSERT_EQ(fresh.knob->LoadFromLibrary(e.Description), 1);
        // The selectors are put to 1 before the snapshot, matching the state Dress left on the
        // source knob, so the snapshot can equal plain[i].
        fresh.put("TicID", Variant(std::int32_t(1)));
        fresh.put("CaptionID", Variant(std::int32_t(1)));
        EXPECT_EQ(fresh.entry(e.Description, e.Notes), plain[std::size_t(i)]) << i;
        EXPECT_EQ(fresh.get("TicID").toLong(), 1);
        EXPECT_EQ(fresh.get("CaptionID").toLong(), 1);
        // The decoded font record holds 12, not the 12.5 that Dress put, so sizes are stored as
        // whole points.
        EXPECT_EQ(e.Fonts.at(2).Size, 12);
        EXPECT_EQ(e.Fonts.at(1).Weight, 900);
        EXPECT_EQ(e.Tics.at(1).NumberFormat, QStringLiteral("0.0 度"));
        EXPECT_EQ(fresh.knob->Value, 42.5);
        // The rotor picture was loaded from the stored path, since the PNG still exists.
        EXPECT_NE(fresh.knob->RotorImage, nullptr);
    }
    EXPECT_EQ(ui.count(), 0u);
}

// ---- LoadFromLibrary ----------------------------------------------------------------------------

TEST_F(KnobLibraryTest, LoadFromLibraryCodesAndTheApply) {
    test::ScriptedUi ui; // no box may appear but those answered
    Host source;
    const QString pic = png("p.png");
    Dress(source, pic, 0);
    // AutoRedraw off is stored in entry a. The later reload shows that this value is applied too.
    source.put("AutoRedraw", Variant::fromBoolean(VariantFalse));
    // a and a2 share one description with different notes and BorderWidth, so the test can tell
    // which one a lookup takes.
    const QByteArray a = source.entry(QStringLiteral("旋钮A"), QStringLiteral("第一"));
    Host other;
    other.put("BorderWidth", Variant(std::int32_t(3)));
    const QByteArray a2 = other.entry(QStringLiteral("旋钮A"), QStringLiteral("第二"));

    Host h;
    // Kept so that every failing load below can be checked against the untouched value.
    const std::int32_t borderWidth = h.knob->Frame.BorderWidth;
    // The return codes: 0 when there is no file, -1 for a library of another kind, and -2 for a
    // header with no matching entry.
    EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("旋钮A")), 0); // no file
    test::WriteAll(lib, LibraryHeaderBytes(QStringLiteral("VELORIX Gauge ActiveX Library File, Ver 6.0")));
    EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("旋钮A")), -1);
    test::WriteAll(lib, header());
    EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("旋钮A")), -2);
    test::WriteAll(lib, header() + a + a2);
    // The lookup is case-sensitive: 旋钮a does not match 旋钮A, so the call returns -2 even though the
    // file has entries.
    EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("旋钮a")), -2);
    EXPECT_EQ(h.get("BorderWidth").toLong(), borderWidth);
    // A failed load reports no property changes and leaves LibraryNotes empty.
    EXPECT_TRUE(h.site.changes().isEmpty());
    EXPECT_EQ(LibraryNotes(), QString());

    // The first of two; the selectors 0. The background and the three pictures are new paths:
    // their setters report them by name (and redraw, AutoRedraw being on), then one report
    // without a name.
    h.put("AnnularNum", Variant(std::int32_t(3)));
    h.put("AnnularID", Variant(std::int32_t(2)));
    h.put("FontNum", Variant(std::int32_t(2)));
    h.put("FontID", Variant(std::int32_t(1)));
    // Cleared so that only the load's own reports are recorded.
    h.site.clear();
    // The first of the two same-named entries wins: its notes are 第一 and its BorderWidth is 7, not
    // 3.
    EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("旋钮A")), 1);
    // Each picture path that differs from the current one is reported by name, in this order, and
    // then one report without a name closes the load.
    EXPECT_EQ(h.site.changes(),
              (QStringList{"BackPictureFile", "MarkPictureFile", "KnobPictureFile",
                           "RotorPictureFile", QString()}));
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("第一"));
    EXPECT_EQ(h.get("BorderWidth").toLong(), 7);
    for (const char* s : {"AnnularID", "TicID", "CaptionID", "FontID"})
        EXPECT_EQ(h.get(s).toLong(), 0) << s;
    EXPECT_EQ(h.get("AnnularNum").toLong(), 2);
    EXPECT_EQ(h.get("CaptionNum").toLong(), 2);
    EXPECT_EQ(h.get("FontNum").toLong(), 3);
    EXPECT_EQ(h.knob->Fonts[2]->get_Size(), 12.0);
    // The loaded knob's font is a different object from the source's font; fonts are not shared
    // between knobs.
    EXPECT_NE(h.knob->Fonts[2], source.knob->Fonts[2]);
    EXPECT_EQ(h.knob->get_MousePointer(), 2);
    EXPECT_NE(h.knob->KnobImage, nullptr);

    // The same entry again, its pictures held already: one full redraw, even with the stored
    // AutoRedraw off, and one report without a name.
    h.knob->Frame.AutoRedraw = VariantTrue;
    // The clear count of one full redraw, used as the yardstick.
    const int oneRedraw = Clears(test::TraceOf(h.knob->Image(), [&] { h.knob->RedrawAll(); }));
    h.site.clear();
    std::int32_t result = 0;
    const DrawTrace t = test::TraceOf(
        h.knob->Image(), [&] { result = h.knob->LoadFromLibrary(QStringLiteral("旋钮A")); });
    EXPECT_EQ(result, 1);
    // Reloading the same entry costs exactly one full redraw and not one per property. Because the
    // paths are unchanged, only the nameless report appears.
    EXPECT_EQ(Clears(t), oneRedraw);
    EXPECT_EQ(h.site.changes(), QStringList{QString()});
    // The stored AutoRedraw off is applied after the draw.
    EXPECT_EQ(h.knob->Frame.AutoRedraw, VariantFalse);

    // Plain values are taken as they are; a count of 0 leaves the list empty.
    KnobLibraryEntry odd = other.snapshot(QStringLiteral("odd"));
    // The annular count and its records are zeroed together, so the entry stays consistent and is
    // applied.
    odd.AnnularNum = 0;
    odd.Annulars.clear();
    // Settings[7] is Value and Settings[0] is OriginX. Both are written past what a setter would
    // take, and the knob keeps them as stored.
    std::get<double>(odd.Settings[7]) = 500;  // Value past Max
    std::get<double>(odd.Settings[0]) = 1.5;  // OriginX
    test::WriteAll(lib, header() + EncodeKnobEntry(odd));
    EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("odd")), 1);
    EXPECT_EQ(h.knob->Value, 500.0);
    EXPECT_EQ(h.knob->OriginX, 1.5);
    EXPECT_EQ(h.get("AnnularNum").toLong(), 0);
    EXPECT_EQ(h.knob->Annulars.size(), 0u);

    // A rotor picture gone: one box, the old path and picture kept, the rest applied, 1.
    Host gone;
    // The picture exists when the entry is written and is removed afterwards, so only the load
    // sees a missing file.
    const QString lost = png("gone.png");
    gone.put("RotorPictureFile", Variant(lost));
    gone.put("BorderWidth", Variant(std::int32_t(9)));
    test::WriteAll(lib, header() + gone.entry(QStringLiteral("pic")));
    QFile::remove(lost);
    // The single OK answer is for the "does not exist" box that the load raises.
    ui.answer(vbOK);
    const QString rotorBefore = h.knob->RotorPictureFile;
    // A missing picture still returns 1. The other values, such as BorderWidth 9, are applied,
    // while the rotor keeps its previous path and picture.
    EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("pic")), 1);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, lost + QStringLiteral(" does not exist"));
    EXPECT_EQ(h.get("BorderWidth").toLong(), 9);
    EXPECT_EQ(h.knob->RotorPictureFile, rotorBefore);

    // LibraryDescription stores, loads, ignores the result and reports.
    test::WriteAll(lib, header() + a);
    h.site.clear();
    // Putting LibraryDescription loads the matching entry and reports the property itself last.
    h.put("LibraryDescription", Variant(QStringLiteral("旋钮A")));
    EXPECT_EQ(h.get("BorderWidth").toLong(), 7);
    EXPECT_EQ(h.get("LibraryDescription").toString(), QStringLiteral("旋钮A"));
    EXPECT_EQ(h.site.changes().last(), QStringLiteral("LibraryDescription"));
    // A name with no entry is still stored. The load's result is ignored and no error surfaces.
    h.put("LibraryDescription", Variant(QStringLiteral("nothing")));
    EXPECT_EQ(h.get("LibraryDescription").toString(), QStringLiteral("nothing"));
}

// Hostile entries: each fails whole, the knob untouched and no box; the framing faults are
// refused by the page's listing too, the file unchanged.
TEST_F(KnobLibraryTest, HostileEntriesChangeNothing) {
    Host source;
    const QByteArray good = source.entry(QStringLiteral("h"));
    // Four bytes shorter than the 521-byte new-knob entry, because the description "h" takes 1
    // byte where 旋钮A took 5.
    ASSERT_EQ(good.size(), 517);
    // Overwrites bytes at a given offset with the hex given, leaving every other byte of the good
    // entry intact.
    auto patched = [&](int at, const char* hex) { return test::Patched(good, at, hex); };
    // Builds a variant by editing a fresh snapshot and re-encoding it, for faults that a byte
    // patch would express badly.
    auto entry = [&](auto change) {
        KnobLibraryEntry e = source.snapshot(QStringLiteral("h"));
        change(e);
        return EncodeKnobEntry(e);
    };
    // The third member marks framing faults that the page's listing must also refuse without
    // touching the file. The faults are a length running past the end, an element count of 2^31 -
    // 1, two dimensions and a cut inside the reserved bytes. Value faults, such as a count above
    // its records or limit, are refused by LoadFromLibrary only.
    const std::vector<test::HostileEntry> cases = {
        {"Description count FFFF, 20 bytes left",
         good.left(482) + QByteArray::fromHex("ffff") + QByteArray(20, 'x'), true},
        {"tic element count 2^31 - 1", patched(318, "ffffff7f"), true},
        {"two dimensions", patched(316, "0200"), true},
        {"cut in Reserved7", good.left(505), true},
        {"TicNum 3 over 2 records", entry([](KnobLibraryEntry& e) {
             // Two tic records but a count of 3: the count exceeds the records, so the whole entry
             // fails.
             e.Tics.push_back(e.Tics[0]);
             e.TicNum = 3;
         }),
         false},
        {"AnnularNum 101", patched(306, "65000000"), false},
        {"MousePointer 50", patched(2, "3200"), false},
        // The surface refuses such a colour after Enabled was taken: refused first.
        {"Enabled off and BackColor &H09000000", entry([](KnobLibraryEntry& e) {
             e.Frame.Enabled = 0;
             e.Frame.BackColor = 0x09000000;
         }),
         false},
    };
    // Each case gets its own host with BorderWidth 4 and AnnularNum 2 set beforehand. The load
    // must return 0, the same code as a missing file, and leave those values, FontNum 1, Enabled
    // and the report list untouched.
    test::ExpectHostileEntriesRefused<pageLibrary>(lib, header(), cases, [](const char* what) {
        Host h;
        h.put("BorderWidth", Variant(std::int32_t(4)));
        h.put("AnnularNum", Variant(std::int32_t(2)));
        h.site.clear();
        EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("h")), 0) << what;
        EXPECT_EQ(h.get("BorderWidth").toLong(), 4) << what;
        EXPECT_EQ(h.get("AnnularNum").toLong(), 2) << what;
        EXPECT_EQ(h.get("FontNum").toLong(), 1) << what;
        EXPECT_TRUE(h.get("Enabled").toBoolean()) << what;
        EXPECT_TRUE(h.site.changes().isEmpty()) << what;
    });
}

// ---- the page -----------------------------------------------------------------------------------

// Values beyond the setters' rules are stored as they stand (the drawing checks what it uses),
// list counts above the count setters' limits included; a font count below 1 keeps the fonts.
TEST_F(KnobLibraryTest, StoredValuesBeyondTheSettersRulesApplyAsTheyStand) {
    test::ScriptedUi ui;
    Host source;
    // These assertions guard the Settings indexes 13 and 16 used below. If the layout reordered,
    // they would fail instead of the cases silently editing another setting.
    ASSERT_EQ(KnobSettingsLayout().items()[13].row->name, QStringLiteral("DigitalFontID"));
    ASSERT_EQ(KnobSettingsLayout().items()[16].row->name, QStringLiteral("DigitalDecimals"));
    struct Case {
        const char* what;
        std::function<void(KnobLibraryEntry&)> change;
        std::function<void(const Knob&)> check;
    };
    const std::vector<Case> cases = {
        {"FontNum 0",
         [](KnobLibraryEntry& e) {
             // A font count of 0 is ignored while the rest of the entry applies. The host's
             // FontNum 2 and its two fonts stay, and BorderWidth 6 is taken.
             e.FontNum = 0;
             e.Frame.BorderWidth = 6;
         },
         [](const Knob& k) {
             EXPECT_EQ(k.FontNum, 2);
             EXPECT_EQ(k.Fonts.size(), 2u);
             EXPECT_EQ(k.Frame.BorderWidth, 6);
         }},
        {"DigitalFontID 5 of 1",
         [](KnobLibraryEntry& e) { std::get<std::int32_t>(e.Settings[13]) = 5; },
         [](const Knob& k) { EXPECT_EQ(k.DigitalFontID, 5); }},
        {"AnnularNum 101 over 101 records",
         [](KnobLibraryEntry& e) {
             // 101 real records behind a count of 101 are accepted. The hostile AnnularNum 101 was
             // refused because it had no records behind it.
             e.Annulars.assign(101, KnobAnnularRecord{});
             e.AnnularNum = 101;
         },
         [](const Knob& k) { EXPECT_EQ(k.Annulars.size(), 101u); }},
        {"TicNum 120",
         [](KnobLibraryEntry& e) {
             // 120 copies of tic 0 behind a count of 120, above what the count setter would allow.
             e.Tics.assign(120, e.Tics[0]);
             e.TicNum = 120;
         },
         [](const Knob& k) { EXPECT_EQ(k.TicNum, 120); }},
        {"DigitalDecimals 11",
         [](KnobLibraryEntry& e) { std::get<std::int32_t>(e.Settings[16]) = 11; },
         [](const Knob& k) { EXPECT_EQ(k.DigitalDecimals, 11); }},
        {"tic LineNum 0", [](KnobLibraryEntry& e) { e.Tics[0].LineNum = 0; },
         [](const Knob& k) { EXPECT_EQ(k.Tics.at(0).LineNum, 0); }},
        {"tic MajorNum 0", [](KnobLibraryEntry& e) { e.Tics[0].MajorNum = 0; },
         [](const Knob& k) { EXPECT_EQ(k.Tics.at(0).MajorNum, 0); }},
        {"tic font 1 of 1", [](KnobLibraryEntry& e) { e.Tics[0].NumberFontID = 1; },
         [](const Knob& k) { EXPECT_EQ(k.Tics.at(0).NumberFontID, 1); }},
    };
    // Each case starts from a fresh snapshot and a fresh host with FontNum 2, so one case's values
    // cannot leak into the next.
    for (const Case& c : cases) {
        KnobLibraryEntry e = source.snapshot(QStringLiteral("h"));
        c.change(e);
        test::WriteAll(lib, header() + EncodeKnobEntry(e));
        Host h;
        h.put("FontNum", Variant(std::int32_t(2)));
        EXPECT_EQ(h.knob->LoadFromLibrary(QStringLiteral("h")), 1) << c.what;
        c.check(*h.knob);
        EXPECT_EQ(ui.count(), 0u) << c.what;
    }
}

class KnobLibraryPageTest : public KnobLibraryTest {
protected:
    // Opens a property sheet holding only the library page for this knob.
    static std::unique_ptr<PropertySheet> sheet(Host& h) {
        return test::OpenPageSheet<pageLibrary>(h.knob);
    }
    static pageLibrary& page(PropertySheet& s) { return test::PageOf<pageLibrary>(s); }
    static void describe(pageLibrary& p, const QString& text) {
        // Text is set through the underlying line edit, as a user's typing would reach the page.
        p.txtDescription.lineEdit()->setText(text);
    }
    // Held for the whole test, so the page stays registered while sheets are opened.
    test::RegisteredPage<pageLibrary> registered;
};

// The control library lists the library page second and serves it to a sheet opened from the
// registry entry.
TEST(KnobLibraryRegistration, TheKnobLibraryServesItsLibraryPageSecond) {
    const Registry registry = Registry::standard();
    const auto entry = registry.find(QStringLiteral("vgkKnob.Knob"));
    // Skips rather than fails when the build tree has no registration to read.
    if (!entry) GTEST_SKIP() << "the Knob library is not registered in the build tree";
    ASSERT_GE(entry->propertyPages.size(), 2u);
    // The library page is the second page the registry lists for the knob.
    EXPECT_EQ(entry->propertyPages[1], pageLibrary::classIdentity().classId);
    test::ScriptedUi ui;
    test::RecordingSite site;
    std::shared_ptr<UserControl> knob = CreateControl(QStringLiteral("vgkKnob.Knob"));
    knob->setSite(&site);
    knob->initNew();
    {
        // Scoped so the sheet is destroyed before the knob is detached from its site.
        PropertySheet sheet({knob}, {pageLibrary::classIdentity().classId}, registry);
        EXPECT_TRUE(sheet.errors().isEmpty()) << sheet.errors().join("; ").toStdString();
        ASSERT_EQ(sheet.pageCount(), 1);
        EXPECT_EQ(sheet.tabCaption(0), QStringLiteral("控件库"));
    }
    knob->setSite(nullptr);
}

// States the page captured apply again and read back equal: a new knob's and an edited one. An
// entry stored with an empty description is found by the empty text.
TEST_F(KnobLibraryPageTest, StatesThePageCapturedApplyAgain) {
    Host plain, target;
    // A new knob's state is captured by the page, applied to another knob and read back equal.
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, plain.control, target.control,
                                                   QStringLiteral("新"));
    Host edited;
    edited.put("AnnularNum", Variant(std::int32_t(2)));
    edited.put("TicNum", Variant(std::int32_t(2)));
    edited.put("TicID", Variant(std::int32_t(1)));
    edited.put("TicLineNum", Variant(std::int32_t(7)));
    edited.put("Value", Variant(42.5));
    edited.put("FontNum", Variant(std::int32_t(2)));
    edited.put("DigitalFontID", Variant(std::int32_t(1)));
    edited.put("CaptionNum", Variant(std::int32_t(1)));
    edited.put("CaptionText", Variant(QStringLiteral("音量")));
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, edited.control, target.control,
                                                   QStringLiteral("edited"));

    // Stored with an empty description; LoadFromLibrary with empty text finds it and takes its
    // notes.
    test::WriteAll(lib, header() + plain.entry(QString(), QStringLiteral("空")));
    EXPECT_EQ(target.knob->LoadFromLibrary(QString()), 1);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("空"));
}

TEST_F(KnobLibraryPageTest, TheFormAndAddToAMissingLibrary) {
    test::ScriptedUi ui;
    Host h;
    auto s = sheet(h);
    ASSERT_EQ(s->pageCount(), 1);
    EXPECT_EQ(s->tabCaption(0), QStringLiteral("控件库"));
    pageLibrary& p = page(*s);
    // The page works against Knob.vgk in the test folder and uses ~Knob.tmp beside it as its
    // temporary file.
    EXPECT_EQ(p.LibraryFileName, lib);
    EXPECT_EQ(p.TempFileName, dir.file(QStringLiteral("~Knob.tmp")));
    // The places at 15 twips a pixel.
    EXPECT_EQ(p.txtDescription.lineEdit()->geometry(), QRect(14, 34, 153, 22));
    EXPECT_EQ(p.lstLibrary.list()->geometry(), QRect(14, 60, 153, 214));
    EXPECT_EQ(p.txtNotes.textEdit()->geometry(), QRect(170, 34, 237, 240));
    EXPECT_EQ(p.cmdImport.button()->geometry(), QRect(238, 278, 55, 21));
    const std::vector<std::pair<CommandButton*, const char*>> captions = {
        {&p.cmdAdd, "增 加"}, {&p.cmdModify, "修 改"}, {&p.cmdDelete, "删 除"},
        {&p.cmdExport, "导 出"}, {&p.cmdImport, "导 入"}};
    for (const auto& [b, text] : captions)
        EXPECT_EQ(b->get_Caption(), QString::fromUtf8(text));

    // Empty description: the warning, the focus to the box.
    ui.answer(vbOK);
    test::Click(p.cmdAdd);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("The description field can not be empty!"));
    EXPECT_EQ(ui.last().title, QStringLiteral("Warning"));
    EXPECT_EQ(ui.last().style, vbOKOnly | vbCritical);
    EXPECT_EQ(QApplication::focusWidget(), p.txtDescription.lineEdit());

    // The missing library: No writes nothing, Yes creates it, the selection kept.
    describe(p, QStringLiteral("旋钮A"));
    p.txtNotes.textEdit()->setPlainText(QStringLiteral("备注"));
    // No on the create prompt writes nothing and lists nothing.
    ui.answer(vbNo);
    test::Click(p.cmdAdd);
    EXPECT_EQ(ui.last().prompt,
              lib + QStringLiteral(" does not exist \rAre you sure to create it?"));
    EXPECT_EQ(ui.last().title, QStringLiteral("Create?"));
    EXPECT_EQ(ui.last().style, vbYesNo | vbQuestion);
    EXPECT_FALSE(QFile::exists(lib));
    EXPECT_TRUE(test::LibraryItems(p).isEmpty());
    ui.answer(vbYes);
    test::Click(p.cmdAdd);
    // Yes creates the file as the header plus one entry. The new item is left unselected (index
    // -1) because the library did not exist before.
    EXPECT_EQ(test::ReadAll(lib), header() + h.entry(QStringLiteral("旋钮A"), QStringLiteral("备注")));
    EXPECT_EQ(test::LibraryItems(p), QStringList{QStringLiteral("旋钮A")});
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), -1);

    // A duplicate refused with the focus to the box; a name differing in case is new and
    // selected when the library existed.
    p.txtNotes.textEdit()->setFocus();
    ui.answer(vbOK);
    test::Click(p.cmdAdd);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("The description already exist!"));
    EXPECT_EQ(QApplication::focusWidget(), p.txtDescription.lineEdit());
    describe(p, QStringLiteral("旋钮a"));
    const std::size_t boxes = ui.count();
    // A name differing only in case is added without any box and selected at index 1, because the
    // library already existed.
    test::Click(p.cmdAdd);
    EXPECT_EQ(ui.count(), boxes);
    EXPECT_EQ(test::LibraryItems(p), (QStringList{QStringLiteral("旋钮A"), QStringLiteral("旋钮a")}));
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), 1);

    // Add checks the header: a file of no bytes takes one, a foreign one is refused whole.
    test::WriteAll(lib, QByteArray());
    describe(p, QStringLiteral("b"));
    test::Click(p.cmdAdd);
    EXPECT_EQ(test::ReadAll(lib), header() + h.entry(QStringLiteral("b"), QStringLiteral("备注")));
    const QByteArray gauge =
        LibraryHeaderBytes(QStringLiteral("VELORIX Gauge ActiveX Library File, Ver 6.0"));
    test::WriteAll(lib, gauge);
    describe(p, QStringLiteral("c"));
    ui.answer(vbOK);
    // A file of another library kind is refused with an error, and its bytes stay exactly as they
    // were.
    test::Click(p.cmdAdd);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not recognise file format ") + lib);
    EXPECT_EQ(ui.last().title, QStringLiteral("Error"));
    EXPECT_EQ(test::ReadAll(lib), gauge);
}

TEST_F(KnobLibraryPageTest, ModifyDeleteImportExportAndTheDoubleClick) {
    test::ScriptedUi ui;
    Host h;
    // Three entries with BorderWidth at the default, 5 and 6, so that applying one can be told
    // apart from the others.
    const QByteArray one = h.entry(QStringLiteral("一"));
    h.put("BorderWidth", Variant(std::int32_t(5)));
    const QByteArray two = h.entry(QStringLiteral("二"), QStringLiteral("第二"));
    h.put("BorderWidth", Variant(std::int32_t(6)));
    const QByteArray three = h.entry(QStringLiteral("三"));
    test::WriteAll(lib, header() + one + two + three);
    // A stale temporary file and a link in its name are passed over, never followed or reused.
    const QString stale = dir.file(QStringLiteral("~Knob.tmp"));
    // A leftover file already holds the temporary name. The check after Modify shows it was
    // neither read nor replaced.
    test::WriteAll(stale, "stale");
    auto s = sheet(h);
    pageLibrary& p = page(*s);
    EXPECT_EQ(test::LibraryItems(p), (QStringList{"一", "二", "三"}));
    // The sheet opens with the first item selected but the description box empty.
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), 0);
    EXPECT_TRUE(p.txtDescription.get_Text().isEmpty());

    // Modify and Delete with no selection: nothing asked or done.
    p.lstLibrary.put_ListIndex(-1);
    describe(p, QStringLiteral("x"));
    test::Click(p.cmdModify);
    test::Click(p.cmdDelete);
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(test::ReadAll(lib), header() + one + two + three);

    // Modify onto another listed name: asked first, then refused.
    p.lstLibrary.put_ListIndex(0);
    describe(p, QStringLiteral("三"));
    // Two answers are queued: Yes to the confirmation, then OK to the duplicate refusal that
    // follows it.
    ui.answer(vbYes);
    ui.answer(vbOK);
    test::Click(p.cmdModify);
    ASSERT_EQ(ui.count(), 2u);
    EXPECT_EQ(ui.calls()[0].prompt, QStringLiteral("Are you sure to modify 一 ?"));
    EXPECT_EQ(ui.calls()[0].title, QStringLiteral("Modify?"));
    EXPECT_EQ(ui.last().prompt, QStringLiteral("The description already exist!"));
    // Modify in place (its own name kept), the others' bytes kept.
    h.put("BorderWidth", Variant(std::int32_t(2)));
    // Modifying under its own name is not a duplicate. Entry 一 is rewritten with BorderWidth 2,
    // the other two entries stay byte for byte, and the selection stays on index 0.
    describe(p, QStringLiteral("一"));
    ui.answer(vbYes);
    test::Click(p.cmdModify);
    const QByteArray oneNew = h.entry(QStringLiteral("一"));
    EXPECT_EQ(test::ReadAll(lib), header() + oneNew + two + three);
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), 0);
    EXPECT_EQ(test::ReadAll(stale), QByteArray("stale"));

    // Double-click applies the entry and shows its notes.
    test::DoubleClickItem(p, 1);
    EXPECT_EQ(h.get("BorderWidth").toLong(), 5);
    EXPECT_EQ(p.txtDescription.get_Text(), QStringLiteral("二"));
    EXPECT_EQ(p.txtNotes.get_Text(), QStringLiteral("第二"));

    // Delete of the middle of three.
    ui.answer(vbYes);
    test::Click(p.cmdDelete);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Are you sure to delete 二 ?"));
    EXPECT_EQ(ui.last().title, QStringLiteral("Delete?"));
    EXPECT_EQ(test::ReadAll(lib), header() + oneNew + three);
    EXPECT_EQ(test::LibraryItems(p), (QStringList{"一", "三"}));
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), -1);
    EXPECT_TRUE(p.txtDescription.get_Text().isEmpty());
    EXPECT_TRUE(p.txtNotes.get_Text().isEmpty());

    // Import: a symlink and a hard link to the library refused; another file appended, its
    // duplicate listed twice; a foreign file refused.
    const QString link = dir.file(QStringLiteral("link.vgk"));
    const QString hard = dir.file(QStringLiteral("hard.vgk"));
    ASSERT_EQ(::symlink(QFile::encodeName(lib).constData(), QFile::encodeName(link).constData()),
              0);
    // Both link forms are tried. The hard link is created only on the second pass, after the
    // symlink case ran, and it is checked against the same refusal.
    for (const QString& self : {link, hard}) {
        if (self == hard) {
            QFile::remove(hard);
            ASSERT_EQ(::link(QFile::encodeName(lib).constData(), QFile::encodeName(hard).constData()),
                      0);
        }
        ui.answerOpen(self);
        ui.answer(vbOK);
        test::Click(p.cmdImport);
        EXPECT_EQ(ui.last().prompt, QStringLiteral("The library can not import itself!"));
        // The open-file filter is NUL-separated, so only its first label and pattern pair is
        // compared.
        EXPECT_EQ(ui.lastDialog().filter.section(QChar(0), 0, 1),
                  QStringLiteral("VELORIX ActiveX Library File(*.vgk)") + QChar(0) +
                      QStringLiteral("*.vgk"));
        EXPECT_EQ(ui.lastDialog().defaultExt, QStringLiteral("vgk"));
    }
    ::unlink(QFile::encodeName(hard).constData());
    const QString other = dir.file(QStringLiteral("other.vgk"));
    test::WriteAll(other, header() + three + two);
    ui.answerOpen(other);
    test::Click(p.cmdImport);
    // An imported file is appended as it is; a duplicate description is listed twice and not
    // merged.
    EXPECT_EQ(test::LibraryItems(p), (QStringList{"一", "三", "三", "二"}));
    EXPECT_EQ(test::ReadAll(lib), header() + oneNew + three + three + two);
    const QByteArray gauge =
        LibraryHeaderBytes(QStringLiteral("VELORIX Gauge ActiveX Library File, Ver 6.0"));
    test::WriteAll(other, gauge + three);
    ui.answerOpen(other);
    ui.answer(vbOK);
    test::Click(p.cmdImport);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not recognise file format ") + other);
    // A foreign import is refused, and the list keeps its four items.
    EXPECT_EQ(test::LibraryItems(p).size(), 4);

    // Export: empty description refused; onto the library through the link refused; elsewhere
    // a file of the header and one entry.
    describe(p, QString());
    ui.answer(vbOK);
    test::Click(p.cmdExport);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("The description field can not be empty!"));
    // A second sheet on a fresh knob, so the exported entry is a new knob's.
    Host fresh;
    auto s2 = sheet(fresh);
    pageLibrary& p2 = page(*s2);
    describe(p2, QStringLiteral("旋钮A"));
    // The save target is the symlink, which resolves to the library itself; exporting onto the
    // open library is refused.
    ui.answerSave(link);
    ui.answer(vbOK);
    test::Click(p2.cmdExport);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not rewrite library file ") + lib +
                                    QStringLiteral("\rPlease select another file name!"));
    const QString out = dir.file(QStringLiteral("out.vgk"));
    // The target is prefilled with 2000 bytes. A 601-byte result, the header plus one 521-byte
    // new-knob entry, shows the file was replaced and not overwritten in place.
    test::WriteAll(out, QByteArray(2000, 'z'));
    ui.answerSave(out);
    test::Click(p2.cmdExport);
    const QByteArray exported = test::ReadAll(out);
    EXPECT_EQ(exported.size(), 601);
    EXPECT_EQ(exported, header() + fresh.entry(QStringLiteral("旋钮A")));
    // Exporting elsewhere leaves the page's list, which still reflects the library, unchanged.
    EXPECT_EQ(test::LibraryItems(p2).size(), 4); // the list is not the exported file's

    // Export onto the missing library's own path makes it, its entry listed unselected.
    QFile::remove(lib);
    ui.answerSave(lib);
    test::Click(p2.cmdExport);
    EXPECT_EQ(test::ReadAll(lib), exported);
    EXPECT_EQ(test::LibraryItems(p2).last(), QStringLiteral("旋钮A"));
    EXPECT_EQ(p2.lstLibrary.get_ListIndex(), 0);
}

TEST_F(KnobLibraryPageTest, APageListingChineseDescriptionsForAPersonToLookAt) {
    Host h;
    test::WriteAll(lib, header() + h.entry(QStringLiteral("旋钮A")) + h.entry(QStringLiteral("音量旋钮")) +
                      h.entry(QStringLiteral("Gain 增益")));
    auto s = sheet(h);
    pageLibrary& p = page(*s);
    EXPECT_EQ(test::LibraryItems(p), (QStringList{"旋钮A", "音量旋钮", "Gain 增益"}));
    p.txtDescription.lineEdit()->setText(QStringLiteral("旋钮A"));
    p.txtNotes.textEdit()->setPlainText(QStringLiteral("灰色齿轮旋钮，刻度 0 到 100"));
    // The page is grabbed with Chinese items and notes into a snapshot image for visual
    // inspection. Only the writing of the image is asserted.
    const QImage shot = p.widget()->grab().toImage();
    EXPECT_FALSE(test::WriteSnapshot(shot, QStringLiteral("knob_library_page")).isEmpty());
}

TEST(KnobLibraryDeathTest, AnEndBeforeTheRenameLeavesTheLibraryWholeAndTheNextDeleteWorks) {
    const test::DeathTestLibraryFolder death(QStringLiteral("vgk-knob-library-death-"),
                                             QStringLiteral("Knob.vgk"));
    // The folder records whether this run is the child. Only a run that is not the child writes
    // the starting file.
    const bool child = death.child;
    const QString& lib = death.lib;
    {
        Host h;
        const QByteArray b = h.entry(QStringLiteral("b"));
        // Two entries, so that after the interrupted delete a second delete of index 0 can be
        // checked to leave only b.
        const QByteArray before = KnobLibraryKind().header() + h.entry(QStringLiteral("a")) + b;
        if (!child) test::WriteAll(lib, before);
        test::ScriptedUi ui;
        test::RegisteredPage<pageLibrary> registered;
        auto s = test::OpenPageSheet<pageLibrary>(h.knob);
        pageLibrary& p = test::PageOf<pageLibrary>(*s);
        // Each delete asks for confirmation, so one Yes is queued before each of the two calls.
        ui.answer(vbYes);
        // The delete is ended before its rename, and the library must still hold exactly the bytes
        // it had before.
        test::ExpectEndBeforeRenameKeeps(lib, before, [&] { p.DeleteLibraryEntry(0); });
        ui.answer(vbYes);
        // The next delete, on the intact file, removes a and leaves the header followed by b, with
        // the list showing only b.
        p.DeleteLibraryEntry(0);
        EXPECT_EQ(test::ReadAll(lib), KnobLibraryKind().header() + b);
        EXPECT_EQ(test::LibraryItems(p), QStringList{QStringLiteral("b")});
    }
}

} // namespace
