// The Gauge's style library: the entry's bytes, the snapshot and the apply through one table,
// LoadFromLibrary's codes, hostile files, and the "控件库" page in a property sheet.
#include "gauge/gauge.h"
#include "gauge/library_entry.h"
#include "gauge/page_library.h"
#include "gauge/tests/gauge_fixtures.h"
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

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace vgk;
using namespace vgk::gauge;

using namespace vgk::test;

namespace {

// A Gauge on a recording container, as a host holds it: one panel, one pointer, one band, one
// tic set and the font "Arial".
struct Held : test::LibraryHost<Gauge, GaugeLibraryEntry> {
    // The host is built from the entry builder, the encoder and the font name; the extent and one
    // band are set before the site's record is cleared, so every test starts from a gauge with one
    // band and no recorded reports.
    Held() : LibraryHost(&BuildGaugeLibraryEntry, &EncodeGaugeEntry, QStringLiteral("Arial")) {
        gauge->setExtent(300, 100);
        put("BandNum", Variant(std::int32_t(1)));
        site.clear();
    }
    // An alias for the host's control: both names reach the same shared pointer, so a test may
    // pass either to the sheet helpers.
    std::shared_ptr<Gauge>& gauge = control;
};

// A library folder of its own for each test, the page registered.
class GaugeLibraryTest : public ::testing::Test {
protected:
    // Each test gets a real 4 x 4 PNG at p.png, so the picture properties that Dress and the apply
    // tests set can load an image.
    void SetUp() override { test::WriteFileBytes(png, test::MakePng(4, 4)); }
    // Every file the tests write starts with these header bytes, so ReadLibrary, the page and
    // LoadFromLibrary take it as a Gauge library.
    QByteArray header() const { return GaugeLibraryKind().header(); }
    static std::unique_ptr<PropertySheet> sheet(const std::shared_ptr<Gauge>& g) {
        return OpenPageSheet<pageLibrary>(g);
    }
    static pageLibrary& page(PropertySheet& s) { return PageOf<pageLibrary>(s); }

    // Members are initialised in declaration order, and dir, lib and png all bind to or derive
    // from this folder, so it must stay declared first.
    TestLibraryFolder folder{QStringLiteral("Gauge.vgk")};
    RegisteredPage<pageLibrary> registered;
    const TempDir& dir = folder.dir;
    const QString& lib = folder.lib;
    // Built from dir, which is why it comes after dir.
    const QString png = dir.file(QStringLiteral("p.png"));
};

// The full gauge of the drawing tests with two captions, pictures on band 2 and pointer 1, a
// second font and every selector off 0.
void Dress(Held& h, const QString& png) {
    // Selectors are put before the element properties that follow them, so those values land on
    // the selected element: PanelID 1 sends PanelMin -5.5 to panel 1, BandID 2 sends the picture
    // to band 2, TicID 2 sends LineNum 40 and MajorNum 9 to tic set 2.
    gauge::testing::BuildFullGauge(*h.gauge);
    const std::vector<std::pair<const char*, Variant>> puts = {
        {"BackFillStartColor", Variant(std::int32_t(0xFF102030))},
        {"BorderWidth", Variant(std::int32_t(7))},
        {"BackColor", Variant(std::int32_t(0x00336699))},
        {"PanelNum", Variant(std::int32_t(2))},
        {"PanelID", Variant(std::int32_t(1))},
        {"PanelOrientation", Variant(std::int32_t(1))},
        {"PanelMin", Variant(-5.5)},
        {"BandID", Variant(std::int32_t(2))},
        {"BandPanelID", Variant(std::int32_t(1))},
        {"BandPictureFile", Variant(png)},
        {"PointerID", Variant(std::int32_t(1))},
        {"PointerPictureFile", Variant(png)},
        {"PointerDigitalFontID", Variant(std::int32_t(1))},
        {"PointerDigitalFormat", Variant(QStringLiteral("0.00 ℃"))},
        {"TicID", Variant(std::int32_t(2))},
        {"TicLineNum", Variant(std::int32_t(40))},
        {"TicMajorNum", Variant(std::int32_t(9))},
        {"CaptionNum", Variant(std::int32_t(2))},
        {"CaptionID", Variant(std::int32_t(1))},
        {"CaptionText", Variant(QStringLiteral("温度"))},
        {"CaptionFontID", Variant(std::int32_t(1))},
        {"FontID", Variant(std::int32_t(1))},
    };
    // The puts run in vector order, which the selector-first rule above needs; reordering would
    // move values onto element 0.
    for (const auto& [name, v] : puts)
        h.put(name, v);
    // Set to 12.5, but the decoded entry and the applied gauge later read 12, so the entry keeps
    // the font size as a whole number.
    h.gauge->Fonts[1]->put_Size(12.5);
    h.gauge->Fonts[1]->put_Name(QStringLiteral("宋体"));
    // Dress's own reports are dropped, so later checks of site.changes() see only what a load
    // reports.
    h.site.clear();
}

// ---- the entry's bytes
// ---------------------------------------------------------------------------

TEST_F(GaugeLibraryTest, AThermometerEntryHasItsFieldsWhereTheFileFormPutsThem) {
    // Each list in the entry is a 4-byte count and ten more bytes, then fixed-size records plus
    // their strings' characters; for example panel 0 starts at 78 + 14 = 92 and ends at 92 + 40 =
    // 132, where PointerNum sits.
    EXPECT_EQ(PanelLayout().minBytes(), 40u);
    // The pointer record is its layout's minimum plus the 16 bytes of HitRect; pointer 0 runs from
    // 146 for 136 bytes plus the five characters of "##0.0", ending at 287 where BandNum sits.
    EXPECT_EQ(PointerLayout().minBytes() + 16, 136u);
    // Band 0 runs from 301 for 70 bytes, so TicNum is at 371; tic 0 runs from 385 for 114 bytes
    // plus the three characters of "##0", so CaptionNum is at 502.
    EXPECT_EQ(BandLayout().minBytes(), 70u);
    EXPECT_EQ(TicLayout().minBytes(), 114u);

    Held h;
    h.put("BackTransparent", Variant::fromBoolean(VariantTrue));
    const QByteArray e = h.entry(QStringLiteral("温度计"));
    // A default thermometer with the description 温度计 and empty notes is 553 bytes; the offsets
    // below are positions within it.
    ASSERT_EQ(e.size(), 553);
    EXPECT_EQ(At<std::int16_t>(e, 8), 0);                                 // BackPictureFile ""
    EXPECT_EQ(At<std::int16_t>(e, 10), -1);                               // BackTransparent
    EXPECT_EQ(At<std::int32_t>(e, 78), 1);                                // PanelNum
    EXPECT_EQ(e.mid(82, 10).toHex(), QByteArray("01000100000000000000")); // one element from 0
    EXPECT_EQ(At<double>(e, 92), 10.0);                                   // panel 0's Max
    EXPECT_EQ(At<double>(e, 92 + 32), 0.9);                               // its Stop
    EXPECT_EQ(At<std::int32_t>(e, 132), 1);                               // PointerNum
    EXPECT_EQ(At<double>(e, 146 + 4), 0.47);                              // pointer 0's Inner
    EXPECT_EQ(At<std::int16_t>(e, 206), 0);                               // PictureFile ""
    EXPECT_EQ(At<std::int32_t>(e, 208), 0);                               // PictureHandle
    EXPECT_EQ(At<std::int32_t>(e, 224), 10);                              // Width
    EXPECT_EQ(e.mid(260, 7), QByteArray("\x05\x00##0.0", 7));             // DigitalFormat
    EXPECT_EQ(e.mid(271, 16), QByteArray(16, '\0'));                      // HitRect
    EXPECT_EQ(At<std::int32_t>(e, 287), 1);                               // BandNum
    EXPECT_EQ(At<std::int32_t>(e, 301 + 4), std::int32_t(0xFFFF0000));    // band 0's fill
    EXPECT_EQ(At<std::int32_t>(e, 301 + 66), 1);                          // its Shape
    EXPECT_EQ(At<std::int32_t>(e, 371), 1);                               // TicNum
    EXPECT_EQ(At<std::int32_t>(e, 385 + 60), 10);                         // tic 0's LineNum
    EXPECT_EQ(At<std::int16_t>(e, 453), -1);                              // MajorVisible
    EXPECT_EQ(At<std::int32_t>(e, 455), 1);                               // LineShape
    EXPECT_EQ(At<std::int16_t>(e, 479), -1);                              // Numerical
    EXPECT_EQ(e.mid(485, 5), QByteArray("\x03\x00##0", 5));               // NumberFormat
    EXPECT_EQ(At<std::int32_t>(e, 502), 0);                               // CaptionNum
    EXPECT_EQ(At<std::int16_t>(e, 506), 0);                               // the empty list
    EXPECT_EQ(At<std::int32_t>(e, 508), 1);                               // FontNum
    EXPECT_EQ(e.mid(526, 7), QByteArray("\x05\x00"
                                        "Arial",
                                        7));
    EXPECT_EQ(e.mid(541, 2), QByteArray(2, '\0')); // Notes ""
    // The description's count and bytes, eight bytes in all, sit between the empty Notes and the
    // empty Reserved field.
    EXPECT_EQ(e.mid(543, 8).toHex(), QByteArray("0600cec2b6c8bcc6"));
    EXPECT_EQ(e.mid(551, 2), QByteArray(2, '\0')); // Reserved ""

    // Two thermometers and a dressed gauge written and read back give the same bytes; the
    // snapshot keeps the selectors.
    const QByteArray second = h.entry(QStringLiteral("温度计"), QStringLiteral("备注"));
    // The dressed gauge adds pictures, a second font, two captions and non-zero selectors, the
    // fields a default entry leaves empty.
    Held dressed;
    Dress(dressed, png);
    QByteArray all = e + second + dressed.entry(QStringLiteral("全"), QStringLiteral("说明"));
    // One reader over all three entries: each decode must consume exactly its own bytes, or the
    // next one starts misaligned and atEnd fails.
    LibraryReader r(all);
    QByteArray again;
    for (int i = 0; i < 3; ++i)
        again += EncodeGaugeEntry(DecodeGaugeEntry(r));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(again, all);
    // The same bytes written with the header and read as a file give three entries whose join
    // restores the file byte for byte.
    WriteAll(lib, header() + all);
    const LibraryContents c = ReadLibrary(lib, GaugeLibraryKind());
    ASSERT_EQ(c.status, LibraryStatus::Ok);
    ASSERT_EQ(c.entries.size(), 3u);
    EXPECT_EQ(c.entries[2].description, QStringLiteral("全"));
    EXPECT_EQ(JoinLibrary(c.header, c.entries), header() + all);
    // The third entry decoded on its own, to check the dressed fields that the default entries
    // leave empty.
    LibraryReader one(c.entries[2].bytes);
    const GaugeLibraryEntry back = DecodeGaugeEntry(one);
    EXPECT_EQ(back.Pointers.at(1).PictureFile, png);
    EXPECT_EQ(back.Pointers.at(1).DigitalFormat, QStringLiteral("0.00 ℃"));
    EXPECT_EQ(back.Fonts.at(1).Size, 12);
    EXPECT_EQ(back.Tics.at(2).MajorNum, 9);
    EXPECT_EQ(back.Captions.at(1).Text, QStringLiteral("温度"));
    // Taking two entries must not move the selectors Dress left off 0.
    for (const auto& [s, v] : std::vector<std::pair<const char*, int>>{{"PanelID", 1},
                                                                       {"PointerID", 1},
                                                                       {"BandID", 2},
                                                                       {"TicID", 2},
                                                                       {"CaptionID", 1},
                                                                       {"FontID", 1}})
        EXPECT_EQ(dressed.get(s).toLong(), v) << s;
}

// ---- LoadFromLibrary ----------------------------------------------------------------------------

TEST_F(GaugeLibraryTest, LoadFromLibraryCodesAndTheApply) {
    // Any message box that was not answered in advance fails the test, so every box a load shows
    // is counted below.
    ScriptedUi ui; // no box may appear but those answered
    Held source;
    Dress(source, png);
    source.put("AutoRedraw", Variant::fromBoolean(VariantTrue));
    // AutoRedraw on in the source, so the stored entry carries it into the gauge that loads it.
    const QByteArray a = source.entry(QStringLiteral("温度计"), QStringLiteral("第一"));
    Held other;
    other.put("BorderWidth", Variant(std::int32_t(3)));
    // A second entry with the same description but other notes and BorderWidth 3; the load below
    // takes the first, shown by notes 第一 and BorderWidth 7.
    const QByteArray a2 = other.entry(QStringLiteral("温度计"), QStringLiteral("第二"));

    Held h;
    // 0: the folder has no library file yet.
    EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("温度计")), 0); // no file
    // A header of another kind in front of a valid entry gives -1, so the entry is never read.
    WriteAll(lib,
             LibraryHeaderBytes(QStringLiteral("VELORIX Meter ActiveX Library File, Ver 6.0")) + a);
    EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("温度计")), -1);
    WriteAll(lib, header() + a + a2);
    // The description must match exactly: a trailing space, or an empty text with no entry of that
    // name, gives -2.
    EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("温度计 ")), -2);
    EXPECT_EQ(h.gauge->LoadFromLibrary(QString()), -2);
    // None of the failed loads touched the gauge or reported a change.
    EXPECT_NE(h.get("BorderWidth").toLong(), 7);
    EXPECT_TRUE(h.site.changes().isEmpty());

    // The first of two: the surface's BackColor without a report of its own, the band and pointer
    // pictures through their setters (which redraw and report), one unnamed report at the end.
    h.put("PointerNum", Variant(std::int32_t(2)));
    h.put("PointerID", Variant(std::int32_t(1)));
    h.site.clear();
    EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("温度计")), 1);
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("第一"));
    // Only the band and pointer picture setters report by name; the other values are stored
    // without reports, followed by one report with an empty name.
    EXPECT_EQ(h.site.changes(), (QStringList{"BandPictureFile", "PointerPictureFile", QString()}));
    EXPECT_EQ(h.gauge->get_BackColor(), 0x00336699u);
    EXPECT_EQ(h.get("BorderWidth").toLong(), 7);
    // Every selector is 0 after the apply, not the source's values.
    for (const char* s : {"PanelID", "PointerID", "BandID", "TicID", "CaptionID", "FontID"})
        EXPECT_EQ(h.get(s).toLong(), 0) << s;
    EXPECT_EQ(h.get("BandNum").toLong(), 3);
    EXPECT_EQ(h.get("PointerNum").toLong(), 3);
    EXPECT_EQ(h.get("CaptionNum").toLong(), 2);
    EXPECT_EQ(h.gauge->Bands.at(2).PictureFile, png);
    EXPECT_NE(h.gauge->Bands.at(2).PictureImage, nullptr);
    // Band 0 has no picture file in the source, so it gets no image; only band 2 loads one.
    EXPECT_EQ(h.gauge->Bands.at(0).PictureImage, nullptr);
    EXPECT_NE(h.gauge->Pointers.at(1).PictureImage, nullptr);
    // The applied gauge gets font objects of its own, not the source's.
    EXPECT_NE(h.gauge->Fonts[1], source.gauge->Fonts[1]);
    EXPECT_EQ(h.gauge->Fonts[1]->get_Size(), 12.0);
    EXPECT_EQ(h.gauge->Panels.at(1).Min, -5.5);
    // The applied gauge snapshots to the same bytes.
    EXPECT_EQ(h.entry(QStringLiteral("温度计"), QStringLiteral("第一")), a);

    // A stored band count 0 empties the list; a pointer picture gone shows one box, the path
    // kept without a picture.
    Held plain;
    // A gauge with no bands and a pointer picture whose file is removed after the entry is
    // written, so the stored path is missing at load time.
    plain.put("BandNum", Variant(std::int32_t(0)));
    const QString gone = dir.file(QStringLiteral("gone.png"));
    test::WriteFileBytes(gone, test::MakePng(2, 2));
    plain.put("PointerPictureFile", Variant(gone));
    WriteAll(lib, header() + plain.entry(QStringLiteral("plain")));
    QFile::remove(gone);
    // One OK for the single "does not exist" box the load shows.
    ui.answer(vbOK);
    EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("plain")), 1);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, gone + QStringLiteral(" does not exist"));
    EXPECT_EQ(h.get("BandNum").toLong(), 0);
    EXPECT_TRUE(h.gauge->Bands.empty());
    EXPECT_EQ(h.gauge->Pointers.at(0).PictureFile, gone);
    EXPECT_EQ(h.gauge->Pointers.at(0).PictureImage, nullptr);

    // LibraryDescription applies and is kept.
    WriteAll(lib, header() + a);
    // Putting LibraryDescription loads the entry of that name, and the property then reads back
    // the text it was given.
    h.put("LibraryDescription", Variant(QStringLiteral("温度计")));
    EXPECT_EQ(h.get("BandNum").toLong(), 3);
    EXPECT_EQ(h.get("LibraryDescription").toString(), QStringLiteral("温度计"));
}

// With the engine down the Gauge's redraw raises, in the background picture's setter and at the
// end, but the apply runs to its end: every value taken, HitRect as stored, the unnamed report, 1.
TEST_F(GaugeLibraryTest, AnApplyWhileTheEngineIsDownRunsToItsEnd) {
    // AutoRedraw on and two pictures in the source, so the apply has redraws and picture loads to
    // attempt while the engine is down.
    Held source;
    source.put("AutoRedraw", Variant::fromBoolean(VariantTrue));
    source.put("BorderWidth", Variant(std::int32_t(6)));
    source.put("BandPictureFile", Variant(png));
    source.put("BackPictureFile", Variant(png));
    GaugeLibraryEntry e = source.snapshot(QStringLiteral("down"), QStringLiteral("n"));
    // Set in the entry before encoding, so a HitRect of 1, 2, 3, 4 after the load shows the stored
    // value was taken unchanged.
    e.Pointers[0].HitRect = RectI{1, 2, 3, 4};
    WriteAll(lib, header() + EncodeGaugeEntry(e));

    Held h;
    // Declared after h, so its destructor restarts the engine before the gauge is destroyed.
    gauge::testing::EngineDownScope down;
    EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("down")), 1);
    EXPECT_EQ(h.get("BorderWidth").toLong(), 6);
    EXPECT_EQ(h.gauge->Bands.at(0).PictureFile, png);
    // The path is kept but no image is made while the engine is down.
    EXPECT_EQ(h.gauge->Bands.at(0).PictureImage, nullptr);
    EXPECT_EQ(h.gauge->Frame.BackPictureFile, png);
    EXPECT_EQ(h.gauge->Pointers.at(0).HitRect, (RectI{1, 2, 3, 4}));
    EXPECT_EQ(LibraryNotes(), QStringLiteral("n"));
    EXPECT_EQ(h.site.changes().back(), QString());
}

// Hostile entries: each fails whole, the gauge untouched and no box; the framing faults are
// refused by the page's listing too, the file unchanged.
TEST_F(GaugeLibraryTest, HostileEntriesChangeNothing) {
    // The default entry with description "h" is 548 bytes, five fewer than the 温度计 entry, so the
    // offsets of the first test still hold up to Notes.
    Held source;
    const QByteArray good = source.entry(QStringLiteral("h"));
    ASSERT_EQ(good.size(), 548);
    // Builds a correctly framed entry from an edited snapshot, for faults in the values; Patched
    // instead overwrites raw bytes at an offset for faults in the framing.
    auto entry = [&](auto change) {
        GaugeLibraryEntry e = source.snapshot(QStringLiteral("h"));
        change(e);
        return EncodeGaugeEntry(e);
    };
    // The third field marks framing faults, which the page's listing must also refuse; the others
    // are framed correctly but break the count rules.
    const std::vector<test::HostileEntry> cases = {
        {"PointerNum 0", Patched(good, 132, "00000000"), false},
        {"PanelNum 101", Patched(good, 78, "65000000"), false},
        {"2 bands under BandNum 3", entry([](GaugeLibraryEntry& e) {
             e.Bands.push_back(e.Bands[0]);
             e.BandNum = 3;
         }),
         false},
        {"one caption under CaptionNum 1", entry([](GaugeLibraryEntry& e) { e.CaptionNum = 1; }),
         false},
        {"DigitalFormat count 40000 past the end", Patched(good, 260, "409c"), true},
        {"pointer list count 2^31 - 1", Patched(good, 138, "ffffff7f"), true},
        {"Description count FFFF", good.left(541 + 2) + QByteArray::fromHex("ffff41"), true},
        {"cut inside the tic set", good.left(400), true},
    };
    // For each case the helper writes the file and runs this check; a fresh gauge with BorderWidth
    // 4 and two pointers must get 0, no reports and its values unchanged.
    ExpectHostileEntriesRefused<pageLibrary>(lib, header(), cases, [](const char* what) {
        Held h;
        h.put("BorderWidth", Variant(std::int32_t(4)));
        h.put("PointerNum", Variant(std::int32_t(2)));
        h.site.clear();
        EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("h")), 0) << what;
        EXPECT_TRUE(h.site.changes().isEmpty()) << what;
        for (const auto& [name, v] : std::vector<std::pair<const char*, int>>{
                 {"BorderWidth", 4}, {"PointerNum", 2}, {"PanelNum", 1}, {"BandNum", 1}})
            EXPECT_EQ(h.get(name).toLong(), v) << what << " " << name;
    });

    // Gauge.vgk a link to /dev/zero: 0 at once, nothing listed, nothing read.
    ScriptedUi ui;
    Held h;
    QFile::remove(lib);
    // The library name now points at a device that never ends; the load must return 0 and the
    // listing stay empty without reading it through.
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(lib).constData()), 0);
    EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("h")), 0);
    // A page outside any sheet, used only for its listing.
    pageLibrary page;
    page.LoadLibraryList(lib);
    EXPECT_EQ(page.lstLibrary.get_ListCount(), 0);
    EXPECT_EQ(ui.count(), 0u);
}

// ---- the page -----------------------------------------------------------------------------------

// Values beyond the setters' rules are stored as they stand (the drawing checks what it uses);
// a font count below 1 keeps the fonts.
TEST_F(GaugeLibraryTest, StoredValuesBeyondTheSettersRulesApplyAsTheyStand) {
    // No case here may show a box; the count is checked after each load.
    ScriptedUi ui;
    Held source;
    struct Case {
        const char* what;
        std::function<void(GaugeLibraryEntry&)> change;
        std::function<void(const Gauge&)> check;
    };
    const std::vector<Case> cases = {
        {"tic LineNum 2^31 - 1", [](GaugeLibraryEntry& e) { e.Tics[0].LineNum = 2147483647; },
         [](const Gauge& g) { EXPECT_EQ(g.Tics.at(0).LineNum, 2147483647); }},
        {"MajorNum 10 of 10 lines", [](GaugeLibraryEntry& e) { e.Tics[0].MajorNum = 10; },
         [](const Gauge& g) { EXPECT_EQ(g.Tics.at(0).MajorNum, 10); }},
        // The full redraw at the end moves a pointer's panel index past the panels to panel 0.
        {"pointer on panel 1 of 1", [](GaugeLibraryEntry& e) { e.Pointers[0].PanelID = 1; },
         [](const Gauge& g) { EXPECT_EQ(g.Pointers.at(0).PanelID, 0); }},
        {"band on panel -1", [](GaugeLibraryEntry& e) { e.Bands[0].PanelID = -1; },
         [](const Gauge& g) { EXPECT_EQ(g.Bands.at(0).PanelID, -1); }},
        {"tic font 1 of 1", [](GaugeLibraryEntry& e) { e.Tics[0].NumberFontID = 1; },
         [](const Gauge& g) { EXPECT_EQ(g.Tics.at(0).NumberFontID, 1); }},
        {"FontNum 0",
         [](GaugeLibraryEntry& e) {
             e.FontNum = 0;
             e.Frame.BorderWidth = 6;
         },
         [](const Gauge& g) {
             // The font list stays at the two fonts put before the load, while the rest of the
             // entry, here BorderWidth 6, still applies.
             EXPECT_EQ(g.FontNum, 2);
             EXPECT_EQ(g.Frame.BorderWidth, 6);
         }},
        {"TicNum 120",
         [](GaugeLibraryEntry& e) {
             // 120 tic sets, above the 101 that the TicNum setter refuses, stored through the
             // entry.
             e.Tics.assign(120, e.Tics[0]);
             e.TicNum = 120;
         },
         [](const Gauge& g) { EXPECT_EQ(g.TicNum, 120); }},
    };
    for (const Case& c : cases) {
        GaugeLibraryEntry e = source.snapshot(QStringLiteral("h"));
        c.change(e);
        WriteAll(lib, header() + EncodeGaugeEntry(e));
        Held h;
        // Two fonts before every load, so the FontNum 0 case can show the list kept.
        h.put("FontNum", Variant(std::int32_t(2)));
        EXPECT_EQ(h.gauge->LoadFromLibrary(QStringLiteral("h")), 1) << c.what;
        c.check(*h.gauge);
        EXPECT_EQ(ui.count(), 0u) << c.what;
    }
}

class GaugeLibraryPageTest : public GaugeLibraryTest {
protected:
    // Fills the two text boxes through their widgets, which Add, Modify and Export read for the
    // entry's description and notes.
    static void describe(pageLibrary& p, const QString& description, const QString& notes) {
        p.txtDescription.lineEdit()->setText(description);
        p.txtNotes.textEdit()->setPlainText(notes);
    }
};

TEST_F(GaugeLibraryPageTest, TheFormStandsWhereItsTableSays) {
    EXPECT_EQ(pageLibrary::classIdentity().defaultInterfaceName, QStringLiteral("_pageLibrary"));
    test::RegisteredPage<pageLibrary> registered;
    test::ScriptedUi ui;
    Held d;
    // The sheet is opened on the host's control, the same pointer Held also names gauge.
    auto sheet = test::OpenPageSheet<pageLibrary>(d.control);
    pageLibrary& p = test::PageOf<pageLibrary>(*sheet);
    // Checks the page's controls against the layout table.
    test::ExpectDialLibraryPageLayout(p);
}

// States the page captured apply again and read back equal: a new gauge's, and one whose
// panel's Start equals its Stop. An entry stored with an empty description is found by the
// empty text.
TEST_F(GaugeLibraryPageTest, StatesThePageCapturedApplyAgain) {
    test::RegisteredPage<pageLibrary> registered;
    Held plain, target;
    // A new gauge's state captured by the page under 新 must apply to target and read back equal.
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, plain.control, target.control,
                                                   QStringLiteral("新"));
    Held edited;
    edited.put("PanelStart", edited.get("PanelStop")); // Start is checked on its own
    edited.put("PointerValue", Variant(3.5));
    edited.put("BorderWidth", Variant(std::int32_t(5)));
    // Setting Start to Stop is accepted, so this entry holds a panel with Start equal to Stop.
    ASSERT_EQ(edited.gauge->Panels.at(0).Start, edited.gauge->Panels.at(0).Stop);
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, edited.control, target.control,
                                                   QStringLiteral("edited"));

    // An entry stored with an empty description; an empty text, which gave -2 before, now finds it
    // and returns 1.
    WriteAll(lib, header() + plain.entry(QString(), QStringLiteral("空")));
    EXPECT_EQ(target.gauge->LoadFromLibrary(QString()), 1);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("空"));
}

TEST_F(GaugeLibraryPageTest, AddModifyDeleteImportAndExportThroughAPropertySheet) {
    ScriptedUi ui;
    Held h;
    auto s = sheet(h.gauge);
    // The sheet holds only the library page.
    ASSERT_EQ(s->pageCount(), 1);
    EXPECT_EQ(s->tabCaption(0), QStringLiteral("控件库"));
    pageLibrary& p = page(*s);
    // The page's library is the folder's Gauge.vgk, with its temporary file beside it.
    EXPECT_EQ(p.LibraryFileName, lib);
    EXPECT_EQ(p.TempFileName, dir.file(QStringLiteral("~Gauge.tmp")));
    EXPECT_EQ(p.cmdAdd.get_Caption(), QStringLiteral("增 加"));
    EXPECT_EQ(p.cmdImport.get_Caption(), QStringLiteral("导 入"));
    // The library page is the Gauge's second property page.
    EXPECT_EQ(Gauge::classIdentity().propertyPages.at(1), pageLibrary::classIdentity().classId);

    // Add into a Gauge.vgk of no bytes: the header comes first, no question.
    WriteAll(lib, QByteArray());
    describe(p, QStringLiteral("温度计"), QStringLiteral("备注"));
    Click(p.cmdAdd);
    EXPECT_EQ(ui.count(), 0u);
    // The added bytes equal the snapshot entry for the same description and notes.
    const QByteArray first = h.entry(QStringLiteral("温度计"), QStringLiteral("备注"));
    EXPECT_EQ(ReadAll(lib), header() + first);
    h.put("BorderWidth", Variant(std::int32_t(5)));
    describe(p, QStringLiteral("second"), QStringLiteral("第二"));
    Click(p.cmdAdd);
    const QByteArray second = h.entry(QStringLiteral("second"), QStringLiteral("第二"));
    EXPECT_EQ(test::LibraryItems(p),
              (QStringList{QStringLiteral("温度计"), QStringLiteral("second")}));
    EXPECT_EQ(ReadAll(lib), header() + first + second);

    // Modify and Delete with no selection ask nothing and change nothing.
    p.lstLibrary.put_ListIndex(-1);
    Click(p.cmdModify);
    Click(p.cmdDelete);
    EXPECT_EQ(ui.count(), 0u);
    EXPECT_EQ(ReadAll(lib), header() + first + second);

    // Double-click applies and shows the notes.
    h.put("BorderWidth", Variant(std::int32_t(0)));
    test::DoubleClickItem(p, 1);
    EXPECT_EQ(h.get("BorderWidth").toLong(), 5);
    EXPECT_EQ(p.txtDescription.get_Text(), QStringLiteral("second"));
    EXPECT_EQ(p.txtNotes.get_Text(), QStringLiteral("第二"));

    // Import: a hard link to the library refused; another file appended.
    const QString link = dir.file(QStringLiteral("hard.vgk"));
    // A hard link is the library under another path; import still refuses it as the library
    // itself.
    ASSERT_EQ(::link(QFile::encodeName(lib).constData(), QFile::encodeName(link).constData()), 0);
    ui.answerOpen(link);
    // OK for the error box the refused import shows.
    ui.answer(vbOK);
    Click(p.cmdImport);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("The library can not import itself!"));
    EXPECT_EQ(ui.last().title, QStringLiteral("Error"));
    EXPECT_EQ(ReadAll(lib), header() + first + second);
    const QString other = dir.file(QStringLiteral("other.vgk"));
    // Another file holding one entry; importing it appends the entry even though its description
    // is already listed.
    WriteAll(other, header() + second);
    ui.answerOpen(other);
    Click(p.cmdImport);
    EXPECT_EQ(test::LibraryItems(p), (QStringList{"温度计", "second", "second"}));
    EXPECT_EQ(ReadAll(lib), header() + first + second + second);

    // Modify entry 0 in place, then delete it.
    p.lstLibrary.put_ListIndex(0);
    describe(p, QStringLiteral("温度计"), QStringLiteral("改"));
    // Yes answers the confirmation box that Modify shows.
    ui.answer(vbYes);
    Click(p.cmdModify);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Are you sure to modify 温度计 ?"));
    // Entry 0 is replaced in place by the current gauge's entry with the new notes; the two
    // entries after it keep their bytes.
    const QByteArray modified = h.entry(QStringLiteral("温度计"), QStringLiteral("改"));
    EXPECT_EQ(ReadAll(lib), header() + modified + second + second);
    p.lstLibrary.put_ListIndex(0);
    ui.answer(vbYes);
    Click(p.cmdDelete);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Are you sure to delete 温度计 ?"));
    EXPECT_EQ(ReadAll(lib), header() + second + second);
    EXPECT_EQ(test::LibraryItems(p), (QStringList{"second", "second"}));

    // Export onto the library through its hard link refused; elsewhere one entry.
    describe(p, QStringLiteral("exp"), QString());
    // Delete writes the library through a rename, so the link is made again to share the library's
    // current file.
    QFile::remove(link);
    ASSERT_EQ(::link(QFile::encodeName(lib).constData(), QFile::encodeName(link).constData()), 0);
    ui.answerSave(link);
    ui.answer(vbOK);
    Click(p.cmdExport);
    // The library's own path, reached through the link, is named in the refusal.
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not rewrite library file ") + lib +
                                    QStringLiteral("\rPlease select another file name!"));
    const QString out = dir.file(QStringLiteral("out.vgk"));
    ui.answerSave(out);
    Click(p.cmdExport);
    // Export writes the header and one entry of the current gauge with description exp and empty
    // notes.
    EXPECT_EQ(ReadAll(out), header() + h.entry(QStringLiteral("exp")));
}

// Two thermometers added, listed by a new page and rewritten by a Modify that changes nothing:
// the library keeps its bytes.
TEST_F(GaugeLibraryPageTest, AnEntryRewrittenUnchangedKeepsTheLibrarysBytes) {
    // No library file exists yet, so the first Add asks whether to create it.
    ScriptedUi ui;
    Held h;
    QByteArray before;
    {
        auto s = sheet(h.gauge);
        pageLibrary& p = page(*s);
        describe(p, QStringLiteral("温度计"), QString());
        ui.answer(vbYes);
        Click(p.cmdAdd);
        EXPECT_EQ(ui.last().title, QStringLiteral("Create?"));
        describe(p, QStringLiteral("温度计2"), QString());
        Click(p.cmdAdd);
        before = ReadAll(lib);
        // The header's 80 bytes and the two entries, the second one byte longer for its extra
        // character.
        EXPECT_EQ(before.size(), 80 + 553 + 554);
    }
    // A new sheet reads the list from the file and selects entry 0.
    auto s = sheet(h.gauge);
    pageLibrary& p = page(*s);
    EXPECT_EQ(test::LibraryItems(p), (QStringList{"温度计", "温度计2"}));
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), 0);
    describe(p, QStringLiteral("温度计"), QString());
    ui.answer(vbYes);
    Click(p.cmdModify);
    // A Modify that changes nothing rewrites entry 0 with the same bytes, so the file is
    // unchanged.
    EXPECT_EQ(ReadAll(lib), before);
}

TEST_F(GaugeLibraryPageTest, APageListingChineseDescriptionsForAPersonToLookAt) {
    Held h;
    WriteAll(lib, header() + h.entry(QStringLiteral("温度计")) + h.entry(QStringLiteral("压力计")) +
                      h.entry(QStringLiteral("Level 液位")));
    auto s = sheet(h.gauge);
    pageLibrary& p = page(*s);
    EXPECT_EQ(test::LibraryItems(p), (QStringList{"温度计", "压力计", "Level 液位"}));
    test::DoubleClickItem(p, 0);
    p.txtNotes.textEdit()->setPlainText(QStringLiteral("刻度 0 到 10，红色区域为高温。"));
    // The page as drawn, with three descriptions listed and Chinese notes, is saved for a person
    // to look at.
    const QImage shot = p.widget()->grab().toImage();
    EXPECT_FALSE(test::WriteSnapshot(shot, QStringLiteral("gauge_library_page")).isEmpty());
}

// The child process is ended during a delete before its rename; the library must still hold its
// old bytes, and a delete that completes then removes entry a.
TEST(GaugeLibraryDeathTest, ADeleteEndedBeforeTheRenameLeavesTheLibraryWhole) {
    const DeathTestLibraryFolder death(QStringLiteral("vgk-gauge-library-death-"),
                                       QStringLiteral("Gauge.vgk"));
    Held h;
    const QByteArray header = GaugeLibraryKind().header();
    const QByteArray b = h.entry(QStringLiteral("b"));
    const QByteArray before = header + h.entry(QStringLiteral("a")) + b;
    // Only the parent writes the file, so the child works on the bytes the parent wrote.
    if (!death.child) WriteAll(death.lib, before);
    ScriptedUi ui;
    const RegisteredPage<pageLibrary> registered;
    auto s = OpenPageSheet<pageLibrary>(h.gauge);
    pageLibrary& p = PageOf<pageLibrary>(*s);
    ui.answer(vbYes);
    // The child's delete is cut off before the rename; the helper checks the library still equals
    // before.
    ExpectEndBeforeRenameKeeps(death.lib, before, [&] { p.DeleteLibraryEntry(0); });
    ui.answer(vbYes);
    // A delete that completes removes entry a and leaves the header and b.
    p.DeleteLibraryEntry(0);
    EXPECT_EQ(ReadAll(death.lib), header + b);
}

} // namespace
