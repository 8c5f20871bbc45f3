// The Meter's style library: the entry's bytes, the snapshot and the apply through one table,
// LoadFromLibrary's codes, hostile files, and the "控件库" page in a property sheet.
#include "meter/library_entry.h"
#include "meter/meter.h"
#include "meter/page_library.h"
#include "platform/control/property_page.h"
#include "platform/control/user_control.h"
#include "platform/forms/msgbox.h"
#include "platform/host/property_sheet.h"
#include "shared/library_file.h"
#include "tests/support/library_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/test_site.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace vgk;
using namespace vgk::meter;
using vgk::test::At;
using vgk::test::ReadAll;
using vgk::test::WriteAll;

namespace {

// A Meter with a recording container, as a host holds it.
struct Dial : test::LibraryHost<Meter, MeterLibraryEntry> {
    // The host is built with the Meter's entry builder, its encoder and the font name Arial.
    Dial() : LibraryHost(&BuildMeterLibraryEntry, &EncodeMeterEntry, QStringLiteral("Arial")) {}
    // meter is a reference to the host's control, not a copy, so it always names the meter the
    // host holds.
    std::shared_ptr<Meter>& meter = control;
};

// Reads one entry from the start of bytes; any bytes after it are left unread.
MeterLibraryEntry Decode(const QByteArray& bytes) {
    LibraryReader r(bytes);
    return DecodeMeterEntry(r);
}

// A library folder of its own for each test.
class MeterLibraryTest : public ::testing::Test {
protected:
    // The library folder is pointed at a temporary directory, so every test works on its own
    // Meter.vgk. LibraryNotes is cleared because a load writes into it, and otherwise it would
    // carry over from an earlier test.
    void SetUp() override {
        SetLibraryFolder(dir.path());
        lib = dir.file(QStringLiteral("Meter.vgk"));
        LibraryNotes().clear();
    }
    // The folder and the rename hook are process-wide settings, so both are cleared for the tests
    // that follow.
    void TearDown() override {
        SetLibraryFolder(QString());
        SetBeforeLibraryRenameHook(nullptr);
    }
    // Every library file the tests build is this header followed by entries.
    QByteArray header() const { return MeterLibraryKind().header(); }

    test::TempDir dir;
    QString lib;
};

// A meter off its defaults in every list.
void Dress(Dial& d, const QString& png) {
    // The puts run in list order, so each ID put selects the item the following puts change. For
    // example, PanelID 1 comes before PanelOriginY and PanelWidth, so both land on panel 1.
    const std::vector<std::pair<const char*, Variant>> puts = {
        {"BackFillStartColor", Variant(std::int32_t(0xFF102030))},
        {"BorderWidth", Variant(std::int32_t(7))},
        {"AutoResize", Variant::fromBoolean(VariantFalse)},
        {"FontNum", Variant(std::int32_t(3))},
        {"PanelNum", Variant(std::int32_t(2))},
        {"PanelID", Variant(std::int32_t(1))},
        {"PanelOriginY", Variant(-0.4)},
        {"PanelWidth", Variant(std::int32_t(150))},
        {"PanelPictureFile", Variant(png)},
        {"HandNum", Variant(std::int32_t(3))},
        {"HandID", Variant(std::int32_t(2))},
        {"HandPanelID", Variant(std::int32_t(1))},
        {"HandDigitalFontID", Variant(std::int32_t(2))},
        {"HandDigitalDecimals", Variant(std::int32_t(10))},
        {"HandPictureFile", Variant(png)},
        {"HandRotorPictureFile", Variant(png)},
        {"HandStartAngle", Variant(90.5)},
        {"AnnularNum", Variant(std::int32_t(2))},
        {"AnnularID", Variant(std::int32_t(1))},
        {"AnnularPanelID", Variant(std::int32_t(1))},
        {"AnnularRadius", Variant(0.25)},
        {"TicNum", Variant(std::int32_t(2))},
        {"TicID", Variant(std::int32_t(1))},
        {"TicLineNum", Variant(std::int32_t(40))},
        {"TicMajorNum", Variant(std::int32_t(9))},
        {"TicNumberFormat", Variant(QStringLiteral("0.0 度"))},
        {"TicMinNumber", Variant(-2.5)},
        {"CaptionNum", Variant(std::int32_t(2))},
        {"CaptionID", Variant(std::int32_t(1))},
        {"CaptionText", Variant(QStringLiteral("压力"))},
        {"CaptionFontID", Variant(std::int32_t(1))},
    };
    // Each put goes through the host's setter path, exactly as a property page write would.
    for (const auto& [name, v] : puts)
        d.put(name, v);
    // The fonts are changed through their own objects, not through properties. The size 12.5 comes
    // back from the entry as 12.
    d.meter->Fonts[2]->put_Size(12.5);
    d.meter->Fonts[2]->put_Name(QStringLiteral("宋体"));
    d.meter->Fonts[1]->put_Bold(true);
}

// ---- the entry's bytes
// ---------------------------------------------------------------------------

TEST_F(MeterLibraryTest, ANewMetersEntryHasItsFieldsWhereTheFileFormPutsThem) {
    // minBytes is the least space one panel, hand, annular or tic record takes in the file form; a
    // record with longer strings takes more.
    EXPECT_EQ(PanelLayout().minBytes(), 84u);
    EXPECT_EQ(HandLayout().minBytes(), 180u);
    EXPECT_EQ(AnnularLayout().minBytes(), 60u);
    EXPECT_EQ(TicLayout().minBytes(), 116u);

    Dial d;
    // Setting the decimals gives hand 0's decimals string a known value at a known place.
    d.put("HandDigitalDecimals", Variant(std::int32_t(2)));
    const QByteArray e = d.entry(QStringLiteral("仪表A"));
    // The offsets checked below hold only for a new meter's entry of exactly this size.
    ASSERT_EQ(e.size(), 592);
    EXPECT_EQ(At<std::int32_t>(e, 80), 1); // PanelNum
    EXPECT_EQ(e.mid(84, 10).toHex(), QByteArray("01000100000000000000"));
    EXPECT_EQ(At<std::int32_t>(e, 94 + 8), d.meter->Panels[0].Width);
    EXPECT_EQ(At<double>(e, 192 + 20), 135.0);              // hand 0's StartAngle
    EXPECT_EQ(e.mid(288, 3).toHex(), QByteArray("010032")); // decimals "2"
    EXPECT_EQ(At<std::int32_t>(e, 373), 0);                 // AnnularNum
    EXPECT_EQ(At<std::int16_t>(e, 377), 0);
    EXPECT_EQ(At<std::int32_t>(e, 393), 10);                         // tic 0's LineNum
    EXPECT_EQ(e.mid(393 + 88, 5).toHex(), QByteArray("0300232330")); // "##0"
    // The font name is written as a two-byte little-endian length, 5, followed by its bytes.
    EXPECT_EQ(e.mid(532 + 4, 7), QByteArray("\x05\x00"
                                            "Arial",
                                            7));
    EXPECT_EQ(e.mid(553, 7).toHex(), QByteArray("0500d2c7b1ed41"));
    EXPECT_EQ(e.mid(560, 32), QByteArray(32, '\0'));

    // Three dressed entries written and read back give the same bytes.
    const QString png = dir.file(QStringLiteral("p.png"));
    // A real PNG is written so that the picture paths Dress sets load, giving the entries pictures
    // to carry.
    test::WriteFileBytes(png, test::MakePng(4, 4));
    Dress(d, png);
    QByteArray all;
    // Three names, one non-ASCII and one empty, are given the same notes; the entries are joined
    // as they would sit one after another in a file.
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("仪表B"), QString()})
        all += d.entry(name, QStringLiteral("备注"));
    LibraryReader r(all);
    QByteArray again;
    // All three are decoded from one reader. An entry decoded with a wrong length would start the
    // next one at the wrong byte, and atEnd shows that nothing is left over.
    for (int i = 0; i < 3; ++i)
        again += EncodeMeterEntry(DecodeMeterEntry(r));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(again, all);
    // Handles are written as zeros and the selectors are kept by the snapshot.
    const MeterLibraryEntry back = Decode(d.entry(QStringLiteral("x")));
    // Decimals are kept as text, so the 10 put through the setter comes back as the string "10".
    EXPECT_EQ(back.Hands.at(2).DigitalDecimals, QStringLiteral("10"));
    EXPECT_EQ(back.Fonts.at(2).Size, 12);
    EXPECT_EQ(back.Tics.at(1).NumberFormat, QStringLiteral("0.0 度"));
    // Taking the entry left the hand and tic selectors that Dress set unchanged.
    EXPECT_EQ(d.get("HandID").toLong(), 2);
    EXPECT_EQ(d.get("TicID").toLong(), 1);
}

// ---- LoadFromLibrary ----------------------------------------------------------------------------

TEST_F(MeterLibraryTest, LoadFromLibraryCodesAndTheApply) {
    test::ScriptedUi ui; // no box may appear but those answered
    Dial source;
    const QString png = dir.file(QStringLiteral("p.png"));
    test::WriteFileBytes(png, test::MakePng(4, 4));
    Dress(source, png);
    const QByteArray a = source.entry(QStringLiteral("仪表A"), QStringLiteral("第一"));
    Dial other;
    other.put("BorderWidth", Variant(std::int32_t(3)));
    const QByteArray a2 = other.entry(QStringLiteral("仪表A"), QStringLiteral("第二"));

    Dial d;
    // The new meter's border width is kept to show that the failed loads below change nothing.
    const std::int32_t borderWidth = d.meter->Frame.BorderWidth;
    // The codes are: 0 when the library file is missing; -1 for a file whose header is another
    // kind's or only the first 79 bytes of the Meter's; -2 when no entry has the description; 1 on
    // success.
    EXPECT_EQ(d.meter->LoadFromLibrary(QStringLiteral("仪表A")), 0); // no file
    WriteAll(lib,
             LibraryHeaderBytes(QStringLiteral("VELORIX Trend ActiveX Library File, Ver 6.0")));
    EXPECT_EQ(d.meter->LoadFromLibrary(QStringLiteral("仪表A")), -1);
    WriteAll(lib, header().left(79));
    EXPECT_EQ(d.meter->LoadFromLibrary(QStringLiteral("仪表A")), -1);
    WriteAll(lib, header() + a + a2);
    // The lower-case a finds no entry, so the description match is case-sensitive.
    EXPECT_EQ(d.meter->LoadFromLibrary(QStringLiteral("仪表a")), -2);
    EXPECT_EQ(d.meter->LoadFromLibrary(QString()), -2);
    // None of the failed loads changed a property, sent a report or set the notes.
    EXPECT_EQ(d.get("BorderWidth").toLong(), borderWidth);
    EXPECT_TRUE(d.site.changes().isEmpty());
    EXPECT_EQ(LibraryNotes(), QString());

    // The first of two; the selectors 0 afterwards; one report without a name.
    d.put("HandNum", Variant(std::int32_t(2)));
    d.put("HandID", Variant(std::int32_t(1)));
    d.site.clear();
    // Two entries share the name 仪表A; the notes read back are the first one's, so the search stops
    // at the first match.
    EXPECT_EQ(d.meter->LoadFromLibrary(QStringLiteral("仪表A")), 1);
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("第一"));
    // A successful apply sends a single change report with an empty name instead of one report per
    // property.
    EXPECT_EQ(d.site.changes(), QStringList{QString()});
    EXPECT_EQ(d.get("BorderWidth").toLong(), 7);
    // Every selector reads 0 afterwards, whatever it held before (HandID 1 here) or in the entry
    // (Dress set several of them to 1 or 2).
    for (const char* s : {"PanelID", "HandID", "AnnularID", "TicID", "CaptionID", "FontID"})
        EXPECT_EQ(d.get(s).toLong(), 0) << s;
    EXPECT_EQ(d.get("HandNum").toLong(), 3);
    EXPECT_EQ(d.get("AnnularNum").toLong(), 2);
    EXPECT_EQ(d.get("CaptionNum").toLong(), 2);
    EXPECT_EQ(d.get("FontNum").toLong(), 3);
    EXPECT_EQ(d.meter->Fonts[2]->get_Size(), 12.0);
    // The fonts are new objects built from the entry, not the source meter's objects, so a change
    // to one meter's font cannot reach the other.
    EXPECT_NE(d.meter->Fonts[2], source.meter->Fonts[2]);
    // Pictures are loaded again from the stored paths, so the PNG file must still exist at load
    // time.
    EXPECT_NE(d.meter->Hands.at(2).PictureImage, nullptr);
    EXPECT_NE(d.meter->Hands.at(2).RotorPictureImage, nullptr);
    EXPECT_NE(d.meter->Panels.at(1).PictureImage, nullptr);
    EXPECT_EQ(d.meter->Panels.at(1).OriginY, -0.4);
    // The applied meter snapshots to the same bytes.
    EXPECT_EQ(d.entry(QStringLiteral("仪表A"), QStringLiteral("第一")), a);

    // AutoResize stored on: panel 0 fitted to the control whatever the entry held; a stored
    // annular count 0 leaves the list empty, later grown with default annulars.
    Dial fit;
    fit.put("PanelLeft", Variant(std::int32_t(-50)));
    fit.put("AutoResize", Variant::fromBoolean(VariantTrue));
    WriteAll(lib, header() + fit.entry(QStringLiteral("fit")));
    Dial three;
    three.put("AnnularNum", Variant(std::int32_t(3)));
    three.put("AnnularRadius", Variant(0.125));
    // Before the load, item 0 had radius 0.125. After the load and a regrow to 2, it has the
    // default radius, so the old records were dropped, not just hidden behind a count of 0.
    EXPECT_EQ(three.meter->LoadFromLibrary(QStringLiteral("fit")), 1);
    EXPECT_EQ(three.get("AnnularNum").toLong(), 0);
    three.put("AnnularNum", Variant(std::int32_t(2)));
    EXPECT_EQ(three.meter->Annulars.at(0).Radius, DefaultAnnular().Radius);
    const MeterPanelRecord& p0 = three.meter->Panels.at(0);
    // With AutoResize on in the entry, panel 0 is placed at left 0 and made one less than
    // ScaleWidth wide, so the stored left of -50 is not kept.
    EXPECT_EQ(p0.Width, int(three.meter->ScaleWidth()) - 1);
    EXPECT_EQ(p0.Left, 0);

    // A hand picture gone: one box, the path kept, no picture, result 1.
    Dial pic;
    // The picture exists when the entry is taken and is removed before the load, so the apply
    // meets a missing file.
    const QString gone = dir.file(QStringLiteral("gone.png"));
    test::WriteFileBytes(gone, test::MakePng(2, 2));
    pic.put("HandPictureFile", Variant(gone));
    pic.put("BorderWidth", Variant(std::int32_t(9)));
    WriteAll(lib, header() + pic.entry(QStringLiteral("pic")));
    QFile::remove(gone);
    ui.answer(vbOK);
    // The missing picture raises one box, answered with OK, but the load still returns 1 and
    // applies the other values, as BorderWidth 9 shows.
    EXPECT_EQ(d.meter->LoadFromLibrary(QStringLiteral("pic")), 1);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, gone + QStringLiteral(" does not exist"));
    EXPECT_EQ(d.get("BorderWidth").toLong(), 9);
    EXPECT_EQ(d.meter->Hands.at(0).PictureFile, gone);
    EXPECT_EQ(d.meter->Hands.at(0).PictureImage, nullptr);

    // LibraryDescription applies and is kept.
    WriteAll(lib, header() + a);
    // Setting LibraryDescription runs a load of that description: BorderWidth 7 comes from entry
    // a, and the property keeps the text afterwards.
    d.put("LibraryDescription", Variant(QStringLiteral("仪表A")));
    EXPECT_EQ(d.get("BorderWidth").toLong(), 7);
    EXPECT_EQ(d.get("LibraryDescription").toString(), QStringLiteral("仪表A"));
}

// Hostile entries: each fails whole, the meter untouched and no box; the framing faults are
// refused by the page's listing too, the file unchanged.
TEST_F(MeterLibraryTest, HostileEntriesChangeNothing) {
    Dial source;
    source.put("HandDigitalDecimals", Variant(std::int32_t(2)));
    const QByteArray good = source.entry(QStringLiteral("h"));
    // The offsets patched below follow the layout of this 588-byte entry.
    ASSERT_EQ(good.size(), 588);
    // patched returns a copy of good with the hex bytes written at the given offset. entry encodes
    // a changed snapshot, so count mismatches can be built without editing bytes by hand.
    auto patched = [&](int at, const char* hex) { return test::Patched(good, at, hex); };
    auto entry = [&](auto change) {
        MeterLibraryEntry e = source.snapshot(QStringLiteral("h"));
        change(e);
        return EncodeMeterEntry(e);
    };
    const std::vector<test::HostileEntry> cases = {
        {"Description count FFFF past the end", good.left(553) + QByteArray::fromHex("ffff41"),
         true},
        {"hand count 2^31 - 1", patched(184, "ffffff7f"), true},
        {"three dimensions", patched(373 + 4, "0300"), true},
        {"cut at byte 300", good.left(300), true},
        {"HandNum 0", patched(178, "00000000"), false},
        {"HandNum 101", patched(178, "65000000"), false},
        {"PanelNum 0", patched(80, "00000000"), false},
        {"2 hands under HandNum 3", entry([](MeterLibraryEntry& e) {
             // The snapshot holds one hand; adding a copy makes two, under a stated count of 3.
             e.Hands.push_back(e.Hands[0]);
             e.HandNum = 3;
         }),
         false},
        {"FontNum 21", entry([](MeterLibraryEntry& e) {
             // Twenty-one fonts are both held and counted, yet the entry is refused, so 21 is over
             // the font limit even though the entry agrees with itself.
             e.Fonts.resize(21, e.Fonts[0]);
             e.FontNum = 21;
         }),
         true},
    };
    test::ExpectHostileEntriesRefused<pageLibrary>(lib, header(), cases, [](const char* what) {
        // The dial starts at BorderWidth 4 with two hands and a cleared site, so a load that went
        // part way would show in either value or in a report. Every hostile entry must give 0, the
        // same code as a missing file.
        Dial d;
        d.put("BorderWidth", Variant(std::int32_t(4)));
        d.put("HandNum", Variant(std::int32_t(2)));
        d.site.clear();
        EXPECT_EQ(d.meter->LoadFromLibrary(QStringLiteral("h")), 0) << what;
        EXPECT_EQ(d.get("BorderWidth").toLong(), 4) << what;
        EXPECT_EQ(d.get("HandNum").toLong(), 2) << what;
        EXPECT_TRUE(d.site.changes().isEmpty()) << what;
    });
}

// Values beyond the setters' rules are stored as they stand (the drawing checks what it uses);
// counts are bound only by the elements the entry holds, a font count below 1 keeps the fonts.
TEST_F(MeterLibraryTest, StoredValuesBeyondTheSettersRulesApplyAsTheyStand) {
    test::ScriptedUi ui;
    Dial source;
    source.put("HandDigitalDecimals", Variant(std::int32_t(2)));
    struct Case {
        const char* what;
        std::function<void(MeterLibraryEntry&)> change;
        std::function<void(const Meter&)> check;
    };
    // Each case writes one stored value and reads it back after the load, unchanged.
    const std::vector<Case> cases = {
        {"tic LineNum 10^9", [](MeterLibraryEntry& e) { e.Tics[0].LineNum = 1000000000; },
         [](const Meter& m) { EXPECT_EQ(m.Tics.at(0).LineNum, 1000000000); }},
        {"decimals 11", [](MeterLibraryEntry& e) { e.Hands[0].DigitalDecimals = "11"; },
         [](const Meter& m) { EXPECT_EQ(m.Hands.at(0).DigitalDecimals, QStringLiteral("11")); }},
        {"hand on panel 1 of 1", [](MeterLibraryEntry& e) { e.Hands[0].PanelID = 1; },
         [](const Meter& m) { EXPECT_EQ(m.Hands.at(0).PanelID, 1); }},
        {"tic font 1 of 1", [](MeterLibraryEntry& e) { e.Tics[0].NumberFontID = 1; },
         [](const Meter& m) { EXPECT_EQ(m.Tics.at(0).NumberFontID, 1); }},
        {"MajorNum 10 of 10 lines", [](MeterLibraryEntry& e) { e.Tics[0].MajorNum = 10; },
         [](const Meter& m) { EXPECT_EQ(m.Tics.at(0).MajorNum, 10); }},
        {"panel 2500 wide, AutoResize off",
         [](MeterLibraryEntry& e) {
             // AutoResize is turned off so that the load does not refit panel 0 and replace the
             // 2500 width.
             e.Frame.AutoResize = VariantFalse;
             e.Panels[0].Width = 2500;
         },
         [](const Meter& m) { EXPECT_EQ(m.Panels.at(0).Width, 2500); }},
        {"FontNum 0",
         [](MeterLibraryEntry& e) {
             // A font count of 0 with no fonts leaves the meter's own two fonts, set just below,
             // in place; the rest of the entry still applies, as BorderWidth 6 shows.
             e.FontNum = 0;
             e.Fonts.clear();
             e.Frame.BorderWidth = 6;
         },
         [](const Meter& m) {
             EXPECT_EQ(m.FontNum, 2);
             EXPECT_EQ(m.Fonts.size(), 2u);
             EXPECT_EQ(m.Frame.BorderWidth, 6);
         }},
        {"AnnularNum 101",
         [](MeterLibraryEntry& e) {
             // The setter refuses 101 annulars, but the load keeps all 101 because the entry holds
             // that many.
             e.Annulars.assign(101, DefaultAnnular());
             e.AnnularNum = 101;
         },
         [](const Meter& m) {
             EXPECT_EQ(m.AnnularNum, 101);
             EXPECT_EQ(m.Annulars.size(), 101u);
         }},
    };
    for (const Case& c : cases) {
        MeterLibraryEntry e = source.snapshot(QStringLiteral("h"));
        c.change(e);
        WriteAll(lib, header() + EncodeMeterEntry(e));
        Dial d;
        // FontNum 2 gives the FontNum 0 case a count that differs from the entry to keep.
        d.put("FontNum", Variant(std::int32_t(2)));
        EXPECT_EQ(d.meter->LoadFromLibrary(QStringLiteral("h")), 1) << c.what;
        c.check(*d.meter);
        EXPECT_EQ(ui.count(), 0u) << c.what;
    }
}

// ---- the page -----------------------------------------------------------------------------------

class MeterLibraryPageTest : public MeterLibraryTest {
protected:
    // The page class is registered so that a PropertySheet can build it from its class id;
    // TearDown unregisters it before the base clears the folder.
    void SetUp() override {
        MeterLibraryTest::SetUp();
        RegisterPropertyPageClass(ClassEntry::of<pageLibrary>());
    }
    void TearDown() override {
        UnregisterPropertyPageClass(pageLibrary::classIdentity().classId);
        MeterLibraryTest::TearDown();
    }
    std::unique_ptr<PropertySheet> sheet(Dial& d) {
        auto s = std::make_unique<PropertySheet>(
            std::vector<std::shared_ptr<Dispatchable>>{d.meter},
            std::vector<QUuid>{pageLibrary::classIdentity().classId});
        // The sheet is shown and made active so that clicks and dialogs run as they would for a
        // user.
        s->show();
        QApplication::setActiveWindow(s.get());
        return s;
    }
    // The cast holds because the sheet is built with only this page's class id.
    static pageLibrary& page(PropertySheet& s) { return *static_cast<pageLibrary*>(s.page(0)); }
    static QStringList items(pageLibrary& p) {
        QStringList out;
        for (int i = 0; i < p.lstLibrary.get_ListCount(); ++i)
            out << p.lstLibrary.List(i);
        return out;
    }
    static void click(CommandButton& b) { b.button()->click(); }
    static void doubleClick(pageLibrary& p, int row) {
        QListWidget* list = p.lstLibrary.list();
        // The row is made current before the signal is emitted, as a real double-click would leave
        // it.
        list->setCurrentRow(row);
        emit list->itemDoubleClicked(list->item(row));
    }
};

TEST_F(MeterLibraryPageTest, TheFormStandsWhereItsTableSays) {
    test::ScriptedUi ui;
    Dial d;
    auto sheet = test::OpenPageSheet<pageLibrary>(d.control);
    pageLibrary& p = test::PageOf<pageLibrary>(*sheet);
    test::ExpectDialLibraryPageLayout(p);
}

// States the page captured apply again and read back equal: a new meter's, and one whose major
// count stayed 9 after its lines went down to 5 and whose panel 0 AutoResize fitted to a control
// 2400 pixels wide. An entry stored with an empty description is found by the empty text.
TEST_F(MeterLibraryPageTest, StatesThePageCapturedApplyAgain) {
    // The state is captured through the page from one control and applied to another.
    Dial plain, target;
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, plain.control, target.control,
                                                   QStringLiteral("新"));
    Dial edited;
    // On a control 2400 wide, AutoResize fits panel 0 to over 2000. MajorNum 9 is set while there
    // are still 10 lines, then the lines drop to 5.
    edited.meter->setExtent(2400, 300);
    edited.put("TicMajorNum", Variant(std::int32_t(9)));
    edited.put("TicLineNum", Variant(std::int32_t(5)));
    edited.put("HandDigitalDecimals", Variant(std::int32_t(3)));
    edited.put("BorderWidth", Variant(std::int32_t(5)));
    ASSERT_EQ(edited.meter->Tics.at(0).MajorNum, 9);
    ASSERT_GT(edited.meter->Panels.at(0).Width, 2000);
    // The target has the same size, so fitting panel 0 on apply gives the width the entry holds.
    Dial wide;
    wide.meter->setExtent(2400, 300);
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, edited.control, wide.control,
                                                   QStringLiteral("edited"));

    // An entry with an empty description is found by the empty string; earlier, the empty string
    // gave -2 only because no such entry existed.
    WriteAll(lib, header() + plain.entry(QString(), QStringLiteral("空")));
    EXPECT_EQ(target.meter->LoadFromLibrary(QString()), 1);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("空"));
}

TEST_F(MeterLibraryPageTest, AddModifyDeleteImportAndExportThroughAPropertySheet) {
    test::ScriptedUi ui;
    Dial d;
    auto s = sheet(d);
    ASSERT_EQ(s->pageCount(), 1);
    EXPECT_EQ(s->tabCaption(0), QStringLiteral("控件库"));
    pageLibrary& p = page(*s);
    // The library path lies in the folder set in SetUp, and the temporary file sits beside it.
    EXPECT_EQ(p.LibraryFileName, lib);
    EXPECT_EQ(p.TempFileName, dir.file(QStringLiteral("~Meter.tmp")));
    EXPECT_EQ(p.cmdExport.get_Caption(), QStringLiteral("导 出"));

    // Add to the missing library: created on Yes.
    p.txtDescription.lineEdit()->setText(QStringLiteral("仪表A"));
    p.txtNotes.textEdit()->setPlainText(QStringLiteral("备注"));
    // Yes answers the Create? box that Add raises for a missing library.
    ui.answer(vbYes);
    click(p.cmdAdd);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().title, QStringLiteral("Create?"));
    // The new file holds the header followed by exactly the entry that d gives now.
    EXPECT_EQ(ReadAll(lib), header() + d.entry(QStringLiteral("仪表A"), QStringLiteral("备注")));
    d.put("BorderWidth", Variant(std::int32_t(5)));
    p.txtDescription.lineEdit()->setText(QStringLiteral("second"));
    // The second Add, to an existing file, raises no box.
    click(p.cmdAdd);
    const QByteArray second = d.entry(QStringLiteral("second"), QStringLiteral("备注"));
    EXPECT_EQ(items(p), (QStringList{QStringLiteral("仪表A"), QStringLiteral("second")}));

    // Modify in place, the neighbour's bytes kept; with no selection nothing at all.
    p.lstLibrary.put_ListIndex(0);
    d.put("BorderWidth", Variant(std::int32_t(2)));
    p.txtDescription.lineEdit()->setText(QStringLiteral("first"));
    ui.answer(vbYes);
    click(p.cmdModify);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Are you sure to modify 仪表A ?"));
    const QByteArray first = d.entry(QStringLiteral("first"), QStringLiteral("备注"));
    EXPECT_EQ(ReadAll(lib), header() + first + second);
    EXPECT_EQ(items(p).at(0), QStringLiteral("first"));
    // With no row selected, Modify and Delete do nothing and raise no box.
    p.lstLibrary.put_ListIndex(-1);
    ui.clear();
    click(p.cmdModify);
    click(p.cmdDelete);
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(ReadAll(lib), header() + first + second);

    // Double-click applies and shows the notes.
    d.put("BorderWidth", Variant(std::int32_t(0)));
    doubleClick(p, 1);
    EXPECT_EQ(d.get("BorderWidth").toLong(), 5);
    EXPECT_EQ(p.txtNotes.get_Text(), QStringLiteral("备注"));

    // Import: a symlink to the library refused; another file appended, a duplicate listed twice.
    const QString link = dir.file(QStringLiteral("link.vgk"));
    // The link points at the library itself, so Import must refuse it by where it points, not by
    // its name.
    ASSERT_EQ(::symlink(QFile::encodeName(lib).constData(), QFile::encodeName(link).constData()),
              0);
    ui.answerOpen(link);
    ui.answer(vbOK);
    click(p.cmdImport);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("The library can not import itself!"));
    // Only the part of the dialog's filter before the first NUL character is compared.
    EXPECT_EQ(ui.lastDialog().filter.section(QChar(0), 0, 0),
              QStringLiteral("VELORIX ActiveX Library File(*.vgk)"));
    const QString other = dir.file(QStringLiteral("other.vgk"));
    WriteAll(other, header() + second);
    ui.answerOpen(other);
    click(p.cmdImport);
    // Import appends the other file's entries and keeps the duplicate.
    EXPECT_EQ(items(p), (QStringList{"first", "second", "second"}));
    EXPECT_EQ(ReadAll(lib), header() + first + second + second);

    // Delete the first.
    p.lstLibrary.put_ListIndex(0);
    ui.answer(vbYes);
    click(p.cmdDelete);
    EXPECT_EQ(ui.last().title, QStringLiteral("Delete?"));
    EXPECT_EQ(ReadAll(lib), header() + second + second);
    EXPECT_EQ(items(p), (QStringList{"second", "second"}));

    // Export: onto the library through the link refused; elsewhere one entry.
    p.txtDescription.lineEdit()->setText(QStringLiteral("exp"));
    // Saving through the link would overwrite the library, so Export refuses it with one box.
    ui.answerSave(link);
    ui.answer(vbOK);
    click(p.cmdExport);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not rewrite library file ") + lib +
                                    QStringLiteral("\rPlease select another file name!"));
    const QString out = dir.file(QStringLiteral("out.vgk"));
    ui.answerSave(out);
    click(p.cmdExport);
    // The exported file holds only the header and the meter's entry under the typed description.
    EXPECT_EQ(ReadAll(out), header() + d.entry(QStringLiteral("exp")));
}

// Add reads the header again: a file of no bytes takes one first, a wrong one is refused whole.
// Export onto the missing library's path makes it, its entry listed unselected.
TEST_F(MeterLibraryPageTest, AddChecksTheHeaderAndExportCanMakeTheLibrary) {
    test::ScriptedUi ui;
    Dial d;
    auto s = sheet(d);
    pageLibrary& p = page(*s);
    p.txtDescription.lineEdit()->setText(QStringLiteral("a"));
    // An empty file has no header yet, so Add writes the header and then the entry.
    WriteAll(lib, QByteArray());
    click(p.cmdAdd);
    EXPECT_EQ(ReadAll(lib), header() + d.entry(QStringLiteral("a")));
    const QByteArray trend =
        LibraryHeaderBytes(QStringLiteral("VELORIX Trend ActiveX Library File, Ver 6.0"));
    // The file carries another library kind's header; Add raises one box and leaves the file as it
    // was.
    WriteAll(lib, trend);
    p.txtDescription.lineEdit()->setText(QStringLiteral("b"));
    ui.answer(vbOK);
    click(p.cmdAdd);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not recognise file format ") + lib);
    EXPECT_EQ(ReadAll(lib), trend);

    // With the library removed, Export creates it holding only the header and entry b, while the
    // list adds b after the a already shown.
    QFile::remove(lib);
    ui.answerSave(lib);
    click(p.cmdExport);
    EXPECT_EQ(ReadAll(lib), header() + d.entry(QStringLiteral("b")));
    EXPECT_EQ(items(p), (QStringList{"a", "b"}));
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), 0); // the new item is not selected
}

TEST_F(MeterLibraryPageTest, APageListingChineseDescriptionsForAPersonToLookAt) {
    Dial d;
    WriteAll(lib, header() + d.entry(QStringLiteral("仪表A")) + d.entry(QStringLiteral("压力表")) +
                      d.entry(QStringLiteral("Speed 速度")));
    auto s = sheet(d);
    pageLibrary& p = page(*s);
    EXPECT_EQ(items(p), (QStringList{"仪表A", "压力表", "Speed 速度"}));
    // The page widget is rendered to an image for a person to look at; the test checks only that
    // the snapshot was written.
    const QImage shot = p.widget()->grab().toImage();
    EXPECT_FALSE(test::WriteSnapshot(shot, QStringLiteral("meter_library_page")).isEmpty());
}

TEST(MeterLibraryDeathTest, AnEndBeforeTheRenameLeavesTheLibraryWholeAndTheNextModifyWorks) {
    const test::DeathTestLibraryFolder death(QStringLiteral("vgk-meter-library-death-"),
                                             QStringLiteral("Meter.vgk"));
    // The parent and the child of the death test run this same block; only the parent writes the
    // starting file.
    const bool child = death.child;
    const QString& lib = death.lib;
    {
        Dial d;
        const QByteArray before = MeterLibraryKind().header() + d.entry(QStringLiteral("a")) +
                                  d.entry(QStringLiteral("b"));
        if (!child) WriteAll(lib, before);
        test::ScriptedUi ui;
        RegisterPropertyPageClass(ClassEntry::of<pageLibrary>());
        PropertySheet s(std::vector<std::shared_ptr<Dispatchable>>{d.meter},
                        std::vector<QUuid>{pageLibrary::classIdentity().classId});
        auto& p = *static_cast<pageLibrary*>(s.page(0));
        p.txtDescription.lineEdit()->setText(QStringLiteral("c"));
        ui.answer(vbYes);
        // Yes answers the Modify prompt of the run that ends before the rename; the library must
        // still hold the bytes it had before.
        test::ExpectEndBeforeRenameKeeps(lib, before, [&] { p.ModifyLibraryEntry(0); });
        ui.answer(vbYes);
        // A second Modify in this process must succeed: c replaces a at row 0, and b keeps its
        // bytes.
        p.ModifyLibraryEntry(0);
        EXPECT_EQ(ReadAll(lib), MeterLibraryKind().header() + d.entry(QStringLiteral("c")) +
                                    d.entry(QStringLiteral("b")));
        UnregisterPropertyPageClass(pageLibrary::classIdentity().classId);
    }
}

} // namespace
