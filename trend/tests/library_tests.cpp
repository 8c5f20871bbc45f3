// The Trend's style library: the entry's bytes, the snapshot and the apply through one table,
// LoadFromLibrary's codes, hostile files, and the "控件库" page in a property sheet.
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
#include "trend/library_entry.h"
#include "trend/page_library.h"
#include "trend/trend.h"
#include "trend/trend_lists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using namespace vgk;
using namespace vgk::trend;
using vgk::test::At;
using vgk::test::ReadAll;
using vgk::test::WriteAll;

namespace {

// A Trend with a recording container, as a host holds it.
struct Chart : test::LibraryHost<Trend, TrendLibraryEntry> {
    // The host is given the same snapshot and encode functions that the tests below call directly.
    Chart() : LibraryHost(&BuildTrendLibraryEntry, &EncodeTrendEntry) {}
    // A Trend-typed name bound to the base's control member.
    std::shared_ptr<Trend>& trend = control;
};

// A library folder of its own for each test.
class TrendLibraryTest : public ::testing::Test {
protected:
    // Each test points the library folder at its own temporary directory and clears the notes that
    // LoadFromLibrary leaves, so no test sees another's file or notes.
    void SetUp() override {
        SetLibraryFolder(dir.path());
        lib = dir.file(QStringLiteral("Trend.vgk"));
        LibraryNotes().clear();
    }
    // The folder and the rename hook are set through free functions, so they are reset here for
    // the tests that follow.
    void TearDown() override {
        SetLibraryFolder(QString());
        SetBeforeLibraryRenameHook(nullptr);
    }
    QByteArray header() const { return TrendLibraryKind().header(); }

    test::TempDir dir;
    QString lib;
};

// A chart off its defaults in every group.
void Dress(Chart& c, const test::TempDir& dir) {
    // One small PNG in the test's directory serves every picture-file property below.
    const QString png = dir.file(QStringLiteral("p.png"));
    test::WriteFileBytes(png, test::MakePng(4, 4));
    // The puts run in order through the named properties. Each ID put selects the item that the
    // puts after it change, for example TrackID 1 before TrackPictureFile. FontNum 3 comes before
    // font ID 2 is used, and the two data types come last, after the x and scale values are in
    // place.
    const std::vector<std::pair<const char*, Variant>> puts = {
        {"BackFillStartColor", Variant(std::int32_t(0xFF102030))},
        {"BorderWidth", Variant(std::int32_t(7))},
        {"Orientation", Variant(std::int32_t(1))},
        {"AreaLeft", Variant(0.2)},
        {"bufferSize", Variant(std::int32_t(500))},
        {"XMax", Variant(1000.0)},
        {"XDisplayMax", Variant(100.0)},
        {"XMin", Variant(1.0)},
        {"XDisplayMin", Variant(10.0)},
        {"XLabelFormat", Variant(QStringLiteral("0.00"))},
        {"GridStyle", Variant(std::int32_t(4))},
        {"DigitalStyle", Variant(std::int32_t(1))},
        {"CursorMode", Variant(std::int32_t(1))},
        {"CursorWindowText", Variant(QStringLiteral("时间"))},
        {"TrackSeparation", Variant(0.2)},
        {"FontNum", Variant(std::int32_t(3))},
        {"TrackNum", Variant(std::int32_t(3))},
        {"TrackID", Variant(std::int32_t(1))},
        {"TrackPictureFile", Variant(png)},
        {"TrackXTicMode", Variant(std::int32_t(3))},
        {"ScaleNum", Variant(std::int32_t(2))},
        {"ScaleID", Variant(std::int32_t(1))},
        {"ScaleTrackID", Variant(std::int32_t(2))},
        {"ScaleMax", Variant(1000.0)},
        {"ScaleMin", Variant(1.0)},
        {"ScaleDisplayMax", Variant(100.0)},
        {"ScaleDisplayMin", Variant(10.0)},
        {"ScaleLabelFontID", Variant(std::int32_t(2))},
        {"VarNum", Variant(std::int32_t(4))},
        {"VarID", Variant(std::int32_t(3))},
        {"VarScaleID", Variant(std::int32_t(1))},
        {"VarSetPointValue", Variant(100.0)},
        {"VarGraphType", Variant(std::int32_t(3))},
        {"VarDeltaX", Variant(0.5)},
        {"XBandNum", Variant(std::int32_t(1))},
        {"XBandStart", Variant(10.0)},
        {"XBandStop", Variant(100.0)},
        {"XBandPictureFile", Variant(png)},
        {"YBandNum", Variant(std::int32_t(2))},
        {"YBandID", Variant(std::int32_t(1))},
        {"YBandScaleID", Variant(std::int32_t(1))},
        {"YBandStart", Variant(10.0)},
        {"YBandStop", Variant(100.0)},
        {"AnnotationNum", Variant(std::int32_t(2))},
        {"AnnotationID", Variant(std::int32_t(1))},
        {"AnnotationText", Variant(QStringLiteral("注释"))},
        {"AnnotationScaleID", Variant(std::int32_t(1))},
        {"AnnotationXValue", Variant(100.0)},
        {"AnnotationYValue", Variant(10.0)},
        {"MarkNum", Variant(std::int32_t(1))},
        {"MarkScaleID", Variant(std::int32_t(1))},
        {"MarkXValue", Variant(10.0)},
        {"MarkYValue", Variant(100.0)},
        {"MarkPictureFile", Variant(png)},
        {"LegendNum", Variant(std::int32_t(2))},
        {"LegendID", Variant(std::int32_t(1))},
        {"LegendText", Variant(QStringLiteral("图例"))},
        {"LegendTextFontID", Variant(std::int32_t(2))},
        {"LegendPictureFile", Variant(png)},
        {"CaptionNum", Variant(std::int32_t(2))},
        {"CaptionID", Variant(std::int32_t(1))},
        {"CaptionText", Variant(QStringLiteral("温度"))},
        {"CaptionFontID", Variant(std::int32_t(1))},
        {"ScaleDataType", Variant(std::int32_t(1))},
        {"XDataType", Variant(std::int32_t(1))},
    };
    for (const auto& [name, v] : puts)
        c.put(name, v);
    // FontNum 3 above makes Fonts[2] exist. These fonts are changed through the font objects and
    // not through named puts.
    c.trend->Fonts[2]->put_Size(12.5);
    c.trend->Fonts[2]->put_Name(QStringLiteral("宋体"));
    c.trend->Fonts[1]->put_Bold(true);
}

// ---- the entry's bytes
// ---------------------------------------------------------------------------

TEST_F(TrendLibraryTest, ANewTrendsEntryHasItsFieldsWhereTheFileFormPutsThem) {
    // The fixed-size part of each list's record. The offsets below and the variable-list
    // arithmetic in the hostile test build on the track and scale sizes.
    EXPECT_EQ(TrackLayout().minBytes(), 82u);
    EXPECT_EQ(ScaleLayout().minBytes(), 156u);
    EXPECT_EQ(VarLayout().minBytes(), 184u);
    EXPECT_EQ(AnnotationLayout().minBytes(), 86u);
    EXPECT_EQ(MarkLayout().minBytes(), 94u);
    EXPECT_EQ(LegendLayout().minBytes(), 92u);
    EXPECT_EQ(YBandLayout().minBytes(), 30u);
    EXPECT_EQ(XBandLayout().minBytes(), 26u);

    Chart c;
    const QByteArray e = c.entry(QStringLiteral("温度"));
    EXPECT_EQ(At<std::int32_t>(e, 118), 1000);                  // BufferSize
    EXPECT_EQ(At<double>(e, 126), 40.0);                        // XMax
    EXPECT_EQ(e.mid(180, 5).toHex(), QByteArray("0300232330")); // XLabelFormat "##0"
    EXPECT_EQ(e.mid(185, 3).toHex(), QByteArray("010030"));     // XFontID "0"
    EXPECT_EQ(At<std::int32_t>(e, 306), 1);                     // TrackNum
    // The track list's ten header bytes: an int16 dimension count of 1, an item count of 1 and a
    // lower bound of 0. The hostile and foreign cases patch these same fields.
    EXPECT_EQ(e.mid(310, 10).toHex(), QByteArray("01000100000000000000"));
    EXPECT_EQ(At<std::int32_t>(e, 320), std::int32_t(0xFF87CEEB)); // the track's fill
    // The description at the end: 04 00 CE C2 B6 C8, the reserved texts and bytes after it.
    EXPECT_EQ(e.right(6 + 4 + 28).toHex(), QByteArray("0400cec2b6c8") + QByteArray(64, '0'));
    // The whole entry decodes back to the same bytes.
    LibraryReader r(e);
    // Decoding and encoding again gives the same bytes.
    EXPECT_EQ(EncodeTrendEntry(DecodeTrendEntry(r)), e);
    // Decoding consumed every byte.
    EXPECT_TRUE(r.atEnd());

    // FontNum 14 makes font 13 exist for XFontID.
    c.put("FontNum", Variant(std::int32_t(14)));
    c.put("XFontID", Variant(std::int32_t(13)));
    c.trend->Fonts[0]->put_Size(9.75);
    const QByteArray e13 = c.entry(QStringLiteral("x"));
    // XFontID 13 is now stored as two characters after its length, four bytes against the three
    // used for "0".
    EXPECT_EQ(e13.mid(185, 4).toHex(), QByteArray("02003133"));
    const TrendLibraryEntry back = [&] {
        LibraryReader in(e13);
        return DecodeTrendEntry(in);
    }();
    // A font size is stored whole: 9.75 reads back as 10, and in Dress 12.5 reads back as 12.
    EXPECT_EQ(back.Fonts.at(0).Size, 10);
    EXPECT_EQ(back.FontNum, 14);
}

// The snapshot reads no list past its limit, whatever count the chart holds.
TEST_F(TrendLibraryTest, TheSnapshotReadsNoListPastItsLimit) {
    Chart c;
    Trend& t = *c.trend;
    const std::int32_t fonts = t.FontNum, tracks = t.TrackNum, marks = t.MarkNum;
    // The counts say a million while the lists keep their real sizes. The build may throw, and the
    // try swallows that. Either way the snapshot must hold no more than each maximum.
    t.FontNum = 1000000;
    t.TrackNum = 1000000;
    t.MarkNum = 1000000;
    TrendLibraryEntry e;
    try {
        e = BuildTrendLibraryEntry(t);
    } catch (const AutomationError&) {
    }
    EXPECT_LE(e.Fonts.size(), std::size_t(FontNumMax));
    EXPECT_LE(e.Tracks.size(), std::size_t(TrackNumMax));
    EXPECT_LE(e.Marks.size(), std::size_t(MarkNumMax));
    // The counts are restored so the chart matches its lists again before it is released.
    t.FontNum = fonts;
    t.TrackNum = tracks;
    t.MarkNum = marks;
}

TEST_F(TrendLibraryTest, AChartOffItsDefaultsSurvivesWriteReadAndApply) {
    Chart c;
    Dress(c, dir);
    // The snapshot leaves the current items as they were.
    c.put("TrackID", Variant(std::int32_t(2)));
    c.put("VarID", Variant(std::int32_t(3)));
    // The snapshot is taken with a description and notes, both outside ASCII.
    const QByteArray bytes = c.entry(QStringLiteral("图表"), QStringLiteral("中文备注"));
    EXPECT_EQ(c.get("TrackID").toLong(), 2);
    EXPECT_EQ(c.get("VarID").toLong(), 3);
    EXPECT_EQ(c.get("ScaleID").toLong(), 1);

    LibraryReader r(bytes);
    const TrendLibraryEntry e = DecodeTrendEntry(r);
    EXPECT_EQ(EncodeTrendEntry(e), bytes);
    // The setting holds 1000, not the stored logarithm, so the bytes carry user units.
    EXPECT_EQ(e.setting("XMax").toDouble(), 1000.0); // user units on the log axis
    EXPECT_EQ(e.Scales.at(1).Max, 1000.0);
    EXPECT_EQ(e.Vars.at(3).SetPointValue, 100.0);
    // 12.5 is stored as 12.
    EXPECT_EQ(e.Fonts.at(2).Size, 12);
    EXPECT_EQ(e.Vars.at(3).ScaleID, 1);
    EXPECT_EQ(e.YBands.at(1).ScaleID, 1);
    EXPECT_EQ(e.Marks.at(0).YValue, 100.0);
    EXPECT_EQ(e.Annotations.at(1).XValue, 100.0);
    EXPECT_EQ(e.Legends.at(1).Text, QStringLiteral("图例"));

    WriteAll(lib, header() + bytes);
    Chart fresh;
    // A sample before the apply makes the clearing of the samples visible.
    fresh.trend->AddY(0, 5.0);
    // 1 means the entry was found and applied.
    EXPECT_EQ(fresh.trend->LoadFromLibrary(QStringLiteral("图表")), 1);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("中文备注"));
    EXPECT_EQ(fresh.get("XMax").toDouble(), 1000.0);
    // log10 of 1000 is 3.
    EXPECT_EQ(fresh.trend->XMax, 3.0); // stored as its logarithm
    EXPECT_EQ(fresh.get("GridMove").toBoolean(), VariantFalse);
    EXPECT_NE(fresh.trend->Tracks.at(1).PictureImage, nullptr);
    EXPECT_NE(fresh.trend->Marks.at(0).PictureImage, nullptr);
    EXPECT_NE(fresh.trend->Legends.at(1).PictureImage, nullptr);
    // log10 of 100 is 2.
    EXPECT_EQ(fresh.trend->Marks.at(0).YValue, 2.0); // converted once, on its log scale
    // The apply leaves the current items at 0, where the snapshot left them as they were.
    EXPECT_EQ(fresh.get("TrackID").toLong(), 0);
    EXPECT_EQ(fresh.get("VarLatestBufIndex").toLong(), 0);
    double x = 0, y = -1;
    fresh.trend->GetXYValueFromBuf(0, 1, x, y);
    EXPECT_EQ(y, 0.0); // the samples are gone
    EXPECT_EQ(fresh.get("AutoRedraw").toBoolean(), VariantTrue);
    // Applying and taking a snapshot again gives the original bytes, so nothing is lost either
    // way.
    EXPECT_EQ(fresh.entry(QStringLiteral("图表"), QStringLiteral("中文备注")), bytes);
}

// ---- LoadFromLibrary ----------------------------------------------------------------------------

TEST_F(TrendLibraryTest, LoadFromLibraryCodes) {
    test::ScriptedUi ui; // no box may appear but those answered
    Chart source;
    source.put("GridStyle", Variant(std::int32_t(5)));
    const QByteArray a = source.entry(QStringLiteral("a"), QStringLiteral("notes a"));
    const QByteArray b = source.entry(QStringLiteral("b"));

    Chart c;
    // The codes seen here: 0 with no file, -1 for a file with another library's header, -2 for a
    // description not in the file, and 1 for an entry applied.
    EXPECT_EQ(c.trend->LoadFromLibrary(QStringLiteral("a")), 0); // no file
    WriteAll(lib,
             LibraryHeaderBytes(QStringLiteral("VELORIX Meter ActiveX Library File, Ver 6.0")));
    EXPECT_EQ(c.trend->LoadFromLibrary(QStringLiteral("a")), -1);
    WriteAll(lib, header() + a + b);
    c.trend->AddY(0, 1.0);
    // The change reports are cleared so the check below shows that the failed lookup reported
    // nothing.
    c.site.clear();
    EXPECT_EQ(c.trend->LoadFromLibrary(QStringLiteral("c")), -2);
    // The chart keeps its own value after -2.
    EXPECT_EQ(c.get("GridStyle").toLong(), 2);
    EXPECT_TRUE(c.site.changes().isEmpty());
    EXPECT_EQ(LibraryNotes(), QString());

    QStringList events;
    c.trend->advise(
        [&](std::int32_t, const QString& name, std::span<Variant*>) { events << name; });
    EXPECT_EQ(c.trend->LoadFromLibrary(QStringLiteral("a")), 1);
    // The apply raises exactly one event, Resize.
    EXPECT_EQ(events, QStringList{QStringLiteral("Resize")});
    EXPECT_EQ(c.get("GridStyle").toLong(), 5);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("notes a"));
    EXPECT_EQ(c.site.changes(), QStringList{QString()}); // one report without a name
    double x = 0, y = -1;
    c.trend->GetXYValueFromBuf(0, 1, x, y);
    EXPECT_EQ(y, 0.0);

    // LibraryDescription applies too and is kept; an unknown one changes nothing else.
    c.put("GridStyle", Variant(std::int32_t(1)));
    // Putting LibraryDescription loads entry b, which carries the source's GridStyle 5 and
    // overrides the 1 just put.
    c.put("LibraryDescription", Variant(QStringLiteral("b")));
    EXPECT_EQ(c.get("GridStyle").toLong(), 5);
    EXPECT_EQ(c.get("LibraryDescription").toString(), QStringLiteral("b"));

    // A track picture gone: one box, the apply goes on.
    Chart p;
    const QString png = dir.file(QStringLiteral("gone.png"));
    test::WriteFileBytes(png, test::MakePng(2, 2));
    p.put("TrackPictureFile", Variant(png));
    p.put("GridStyle", Variant(std::int32_t(3)));
    // The entry names the PNG, and the file is removed before the apply. The apply shows one OK
    // box with the path, keeps the rest of the entry and leaves no track picture.
    WriteAll(lib, header() + p.entry(QStringLiteral("pic")));
    QFile::remove(png);
    ui.answer(vbOK);
    // The entry is loaded into c, not into p.
    EXPECT_EQ(c.trend->LoadFromLibrary(QStringLiteral("pic")), 1);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, png + QStringLiteral(" does not exist"));
    EXPECT_EQ(c.get("GridStyle").toLong(), 3);
    EXPECT_EQ(c.trend->Tracks.at(0).PictureImage, nullptr);
}

// Where a chart setting stands in an entry's settings.
std::size_t SettingIndex(const char* name) {
    // A linear search of the settings table by name. A missing name records a test failure and
    // returns 0, so the case still builds.
    const auto& rows = ChartSettings().rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == QLatin1String(name)) return i;
    ADD_FAILURE() << name;
    return 0;
}

// Hostile entries: each fails whole, the chart untouched and no box; the framing faults are
// refused by the page's listing too, the file unchanged; a FIFO is no library.
TEST_F(TrendLibraryTest, HostileEntriesChangeNothing) {
    Chart source;
    const QByteArray good = source.entry(QStringLiteral("h"));
    // Where the variable list starts: after the tracks (one, no path) and the scales (one,
    // "##0.0").
    const int vars = 306 + 4 + (10 + 82) + 4 + (10 + 156 + 5) + 4;
    // The int16 at that offset is the variable list's dimension count, 1.
    ASSERT_EQ(At<std::int16_t>(good, vars), 1);
    auto patched = [&](int at, const char* hex) { return test::Patched(good, at, hex); };
    // It builds an entry that is well framed through the same encoder, so only its values are bad.
    auto entry = [&](auto change) {
        TrendLibraryEntry e = BuildTrendLibraryEntry(*source.trend);
        e.Description = QStringLiteral("h");
        change(e);
        return EncodeTrendEntry(e);
    };
    // The third field is true where the bytes themselves are cut or patched, and false where the
    // entry was encoded whole.
    const std::vector<test::HostileEntry> cases = {
        {"Vars count FFFFFFFF", patched(vars + 2, "ffffffff"), true},
        {"text length FFFF with 10 bytes left",
         good.left(good.size() - 30) + QByteArray::fromHex("ffff") + QByteArray(10, 'a'), true},
        {"three dimensions", patched(vars, "0300"), true},
        {"cut inside Reserved8", good.chopped(3), true},
        {"TrackNum 7 over 2 records", entry([](TrendLibraryEntry& e) {
             e.Tracks.push_back(e.Tracks[0]);
             e.TrackNum = 7;
         }),
         false},
        {"XFontID x1",
         entry([](TrendLibraryEntry& e) { e.Settings[19] = Variant(QStringLiteral("x1")); }),
         false},
        {"BufferSize -5",
         entry([](TrendLibraryEntry& e) { e.Settings[6] = Variant(std::int32_t(-5)); }), false},
        // Switching the axis to logarithms stores its values in single precision: these
        // overflow, so the apply would fail part-way.
        {"log x axis with XMax 1E+300", entry([](TrendLibraryEntry& e) {
             e.Settings[SettingIndex("XDataType")] = Variant(std::int32_t(1));
             e.Settings[SettingIndex("XMax")] = Variant(1e300);
         }),
         false},
        {"log scale with a band at -1E+300", entry([](TrendLibraryEntry& e) {
             e.Scales[0].DataType = 1;
             e.YBandNum = 1;
             e.YBands.resize(1);
             e.YBands[0].ScaleID = 0;
             e.YBands[0].Start = -1e300;
         }),
         false},
    };
    // The literal indexes 19 and 6 used in the cases are checked against the table here.
    ASSERT_EQ(ChartSettings().rows()[19].name, QStringLiteral("XFontID"));
    ASSERT_EQ(ChartSettings().rows()[6].name, QStringLiteral("BufferSize"));
    // Each case loads h into a new chart that has GridStyle 4 and one sample of 7. It expects 0,
    // the style, buffer size and sample unchanged, and no change report.
    test::ExpectHostileEntriesRefused<pageLibrary>(lib, header(), cases, [](const char* what) {
        Chart c;
        c.put("GridStyle", Variant(std::int32_t(4)));
        c.trend->AddY(0, 7.0);
        c.site.clear();
        EXPECT_EQ(c.trend->LoadFromLibrary(QStringLiteral("h")), 0) << what;
        EXPECT_EQ(c.get("GridStyle").toLong(), 4) << what;
        EXPECT_EQ(c.get("bufferSize").toLong(), 1000) << what;
        double x = 0, y = 0;
        EXPECT_EQ(c.trend->GetXYValueFromBuf(0, 1, x, y), 1) << what;
        EXPECT_EQ(y, 7.0) << what;
        EXPECT_TRUE(c.site.changes().isEmpty()) << what;
    });
}

// Settings and item values beyond the setters' rules are stored as they stand (the drawing
// checks what it uses); a font count below 1 keeps the fonts.
TEST_F(TrendLibraryTest, StoredValuesBeyondTheSettersRulesApplyAsTheyStand) {
    test::ScriptedUi ui;
    Chart source;
    struct Case {
        const char* what;
        std::function<void(TrendLibraryEntry&)> change;
        std::function<void(const Trend&)> check;
    };
    const std::vector<Case> cases = {
        {"VarScaleID 9 of 2 scales",
         [](TrendLibraryEntry& e) {
             // The scale list grows to two, so ScaleID 9 points past it.
             e.Scales.push_back(e.Scales[0]);
             e.ScaleNum = 2;
             e.Vars[0].ScaleID = 9;
         },
         [](const Trend& t) { EXPECT_EQ(t.Vars.at(0).ScaleID, 9); }},
        {"GridStyle 9, DigitalDecimals 40, CursorWidth 0",
         [&](TrendLibraryEntry& e) {
             e.Settings[SettingIndex("GridStyle")] = Variant(std::int32_t(9));
             e.Settings[SettingIndex("DigitalDecimals")] = Variant(std::int32_t(40));
             e.Settings[SettingIndex("CursorWidth")] = Variant(std::int32_t(0));
         },
         [](const Trend& t) {
             EXPECT_EQ(t.GridStyle, 9);
             EXPECT_EQ(t.DigitalDecimals, 40);
             EXPECT_EQ(t.CursorWidth, 0);
         }},
        {"ScaleDataType 5 (its setter keeps 0)",
         [](TrendLibraryEntry& e) { e.Scales[0].DataType = 5; },
         [](const Trend& t) { EXPECT_EQ(t.Scales.at(0).DataType, 0); }},
        // The layout cannot place such a track (its bounds overflow the pixel range): the entry
        // is taken all the same.
        {"TrackStart -1E+25",
         [](TrendLibraryEntry& e) {
             e.Tracks[0].Start = -1e25;
             e.Frame.BorderWidth = 5;
         },
         [](const Trend& t) {
             EXPECT_EQ(t.Tracks.at(0).Start, -1e25);
             EXPECT_EQ(t.Frame.BorderWidth, 5);
         }},
        {"FontNum 0",
         [](TrendLibraryEntry& e) {
             e.FontNum = 0;
             e.Frame.BorderWidth = 6;
         },
         [](const Trend& t) {
             // The entry's FontNum 0 leaves the two fonts the target had, while the border width
             // from the same entry still applies.
             EXPECT_EQ(t.FontNum, 2);
             EXPECT_EQ(t.Frame.BorderWidth, 6);
         }},
    };
    // Each case starts from a new snapshot of the unchanged source, is written as the only entry
    // and is loaded into a chart that has two fonts.
    for (const Case& c : cases) {
        TrendLibraryEntry e = source.snapshot(QStringLiteral("h"));
        c.change(e);
        WriteAll(lib, header() + EncodeTrendEntry(e));
        Chart t;
        t.put("FontNum", Variant(std::int32_t(2)));
        EXPECT_EQ(t.trend->LoadFromLibrary(QStringLiteral("h")), 1) << c.what;
        c.check(*t.trend);
        // None of these values raises a box.
        EXPECT_EQ(ui.count(), 0u) << c.what;
    }
}

// The cursor-window values are stored after the CursorMode setter: a mode switched on with
// redraw on keeps the stored window font 4 of the entry's five fonts.
TEST_F(TrendLibraryTest, TheCursorWindowValuesFollowTheCursorMode) {
    Chart source;
    // The source holds five fonts, so window font 4 is valid in its entry.
    source.put("FontNum", Variant(std::int32_t(5)));
    source.put("CursorMode", Variant(std::int32_t(1)));
    source.put("CursorWindowTextFontID", Variant(std::int32_t(4)));
    source.put("AutoRedraw", Variant::fromBoolean(VariantTrue));
    WriteAll(lib, header() + source.entry(QStringLiteral("cursor")));
    Chart c;
    c.trend->setExtent(300, 200);
    // The target starts with the cursor off, so the apply has to switch the mode on.
    ASSERT_EQ(c.get("CursorMode").toLong(), 0);
    EXPECT_EQ(c.trend->LoadFromLibrary(QStringLiteral("cursor")), 1);
    EXPECT_EQ(c.get("CursorMode").toLong(), 1);
    EXPECT_EQ(c.get("CursorWindowTextFontID").toLong(), 4);
    EXPECT_EQ(c.get("FontNum").toLong(), 5);
}

// ---- the page -----------------------------------------------------------------------------------

class TrendLibraryPageTest : public TrendLibraryTest {
protected:
    void SetUp() override {
        TrendLibraryTest::SetUp();
        // The page class is registered so the property sheet can build it from its class id.
        // TearDown unregisters it before the base resets the folder.
        RegisterPropertyPageClass(ClassEntry::of<pageLibrary>());
    }
    void TearDown() override {
        UnregisterPropertyPageClass(pageLibrary::classIdentity().classId);
        TrendLibraryTest::TearDown();
    }
    std::unique_ptr<PropertySheet> sheet(Chart& c) {
        auto s = std::make_unique<PropertySheet>(
            std::vector<std::shared_ptr<Dispatchable>>{c.trend},
            std::vector<QUuid>{pageLibrary::classIdentity().classId});
        // The sheet is shown and made the active window, so the focus checks on its boxes can
        // hold.
        s->show();
        QApplication::setActiveWindow(s.get());
        return s;
    }
    static pageLibrary& page(PropertySheet& s) { return *static_cast<pageLibrary*>(s.page(0)); }
    static QStringList items(pageLibrary& p) {
        QStringList out;
        for (int i = 0; i < p.lstLibrary.get_ListCount(); ++i)
            out << p.lstLibrary.List(i);
        return out;
    }
    // The click goes through the Qt button, so the page's handler runs as it would for a user.
    static void click(CommandButton& b) { b.button()->click(); }
    static void doubleClick(pageLibrary& p, int row) {
        QListWidget* list = p.lstLibrary.list();
        list->setCurrentRow(row);
        // The row is made current before the signal is emitted, the order a real double-click
        // gives.
        emit list->itemDoubleClicked(list->item(row));
    }
};

// States the page captured apply again and read back equal: a new chart's and a dressed one. An
// entry stored with an empty description is found by the empty text.
TEST_F(TrendLibraryPageTest, StatesThePageCapturedApplyAgain) {
    Chart plain, target;
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, plain.control, target.control,
                                                   QStringLiteral("新"));
    Chart edited;
    Dress(edited, dir);
    test::ExpectPageEntryAppliesAgain<pageLibrary>(lib, edited.control, target.control,
                                                   QStringLiteral("edited"));

    // An entry with an empty description, found by loading the empty text.
    WriteAll(lib, header() + plain.entry(QString(), QStringLiteral("空")));
    EXPECT_EQ(target.trend->LoadFromLibrary(QString()), 1);
    EXPECT_EQ(LibraryNotes(), QStringLiteral("空"));
}

TEST_F(TrendLibraryPageTest, ThePageInAPropertySheetAddsModifiesDeletesAndApplies) {
    test::ScriptedUi ui;
    Chart c;
    auto s = sheet(c);
    ASSERT_EQ(s->pageCount(), 1);
    EXPECT_EQ(s->tabCaption(0), QStringLiteral("控件库"));
    pageLibrary& p = page(*s);
    EXPECT_EQ(p.LibraryFileName, lib);
    EXPECT_EQ(p.cmdModify.get_Caption(), QStringLiteral("修改"));

    // Add: the missing library is created on Yes, listed unselected.
    p.txtDescription.lineEdit()->setText(QStringLiteral("温度曲线"));
    p.txtNotes.textEdit()->setPlainText(QStringLiteral("第一"));
    ui.answer(vbYes);
    click(p.cmdAdd);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().title, QStringLiteral("Create?"));
    EXPECT_EQ(ui.last().style, 36);
    // The created file holds the header and the one entry, with the notes from the notes box.
    EXPECT_EQ(ReadAll(lib), header() + c.entry(QStringLiteral("温度曲线"), QStringLiteral("第一")));
    // After the first add nothing is selected.
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), -1);

    // Add again: the taken description is refused, the focus on the description box.
    ui.answer(vbOK);
    click(p.cmdAdd);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("The description already exist!"));
    EXPECT_EQ(ui.last().style, 16);
    EXPECT_TRUE(p.txtDescription.lineEdit()->hasFocus());
    c.put("GridStyle", Variant(std::int32_t(5)));
    p.txtDescription.lineEdit()->setText(QStringLiteral("second"));
    // A free description with GridStyle 5 is added, listed second and selected.
    click(p.cmdAdd);
    EXPECT_EQ(items(p), (QStringList{QStringLiteral("温度曲线"), QStringLiteral("second")}));
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), 1);
    // The second entry's bytes are kept to show below that the other edits leave them alone. Its
    // notes are still the text in the notes box.
    const QByteArray second = c.entry(QStringLiteral("second"), QStringLiteral("第一"));

    // Modify the first: No leaves it; Yes replaces it in place, the second's bytes kept.
    p.lstLibrary.put_ListIndex(0);
    c.put("GridStyle", Variant(std::int32_t(3)));
    p.txtDescription.lineEdit()->setText(QStringLiteral("first"));
    ui.answer(vbNo);
    // No leaves the list and the file as they were.
    click(p.cmdModify);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Are you sure to modify 温度曲线 ?"));
    EXPECT_EQ(items(p).at(0), QStringLiteral("温度曲线"));
    ui.answer(vbYes);
    click(p.cmdModify);
    EXPECT_EQ(ReadAll(lib),
              header() + c.entry(QStringLiteral("first"), QStringLiteral("第一")) + second);
    EXPECT_EQ(items(p).at(0), QStringLiteral("first"));

    // Double-click: applied, the boxes show the entry.
    c.put("GridStyle", Variant(std::int32_t(0)));
    // Row 1 applies the second entry, which carries GridStyle 5.
    doubleClick(p, 1);
    EXPECT_EQ(c.get("GridStyle").toLong(), 5);
    EXPECT_EQ(p.txtDescription.get_Text(), QStringLiteral("second"));
    EXPECT_EQ(p.txtNotes.get_Text(), QStringLiteral("第一"));
    // The apply reports one change without a name.
    EXPECT_EQ(c.site.changeCount(QString()), 1);

    // Delete the first.
    p.lstLibrary.put_ListIndex(0);
    ui.answer(vbYes);
    // Deleting clears the description box and leaves the page unchanged.
    click(p.cmdDelete);
    EXPECT_EQ(ui.last().title, QStringLiteral("Delete?"));
    EXPECT_EQ(ReadAll(lib), header() + second);
    EXPECT_EQ(items(p), QStringList{QStringLiteral("second")});
    EXPECT_EQ(p.txtDescription.get_Text(), QString());
    EXPECT_FALSE(p.get_Changed());
}

TEST_F(TrendLibraryPageTest, ImportAndExportThroughTheDialogs) {
    test::ScriptedUi ui;
    Chart c;
    WriteAll(lib, header() + c.entry(QStringLiteral("a")));
    // A foreign entry of the Trend's own form: a list's lower bound 5, a Boolean 01 00, reserved
    // bytes set. It is read, listed and copied as it is.
    QByteArray foreign = c.entry(QStringLiteral("f"));
    foreign[310 + 6] = 5;               // the tracks' lower bound
    foreign[0] = 1;                     // Enabled 01 00
    foreign[foreign.size() - 1] = 0x7F; // Reserved8
    // A second library in the same folder whose extension differs only in case.
    const QString other = dir.file(QStringLiteral("trend.VGK"));
    WriteAll(other, header() + foreign + c.entry(QStringLiteral("a")));
    const QString link = dir.file(QStringLiteral("link.vgk"));
    // A symbolic link that names the library under another path.
    ASSERT_EQ(::symlink(QFile::encodeName(lib).constData(), QFile::encodeName(link).constData()),
              0);

    auto s = sheet(c);
    pageLibrary& p = page(*s);
    // Importing the library into itself is refused, whether through the link or through a path
    // with "/./" in it.
    for (const QString& self : {link, dir.path() + QStringLiteral("/./Trend.vgk")}) {
        ui.answerOpen(self);
        ui.answer(vbOK);
        click(p.cmdImport);
        EXPECT_EQ(ui.last().prompt, QStringLiteral("The library can not import itself!"));
    }
    // The filter's first section, before the NUL separator.
    EXPECT_EQ(ui.lastDialog().filter.section(QChar(0), 0, 0),
              QStringLiteral("VGK ActiveX Config File(*.vgk)"));
    ui.answerOpen(other);
    click(p.cmdImport);
    // Imported entries are added after the one already there.
    EXPECT_EQ(items(p), (QStringList{"a", "f", "a"}));
    EXPECT_EQ(ReadAll(lib),
              header() + c.entry(QStringLiteral("a")) + foreign + c.entry(QStringLiteral("a")));

    // Modify the neighbour: the foreign bytes stay.
    p.lstLibrary.put_ListIndex(0);
    p.txtDescription.lineEdit()->setText(QStringLiteral("z"));
    c.put("GridStyle", Variant(std::int32_t(1)));
    ui.answer(vbYes);
    click(p.cmdModify);
    EXPECT_EQ(items(p), (QStringList{"z", "f", "a"}));
    // The first entry starts after the 80 header bytes. The foreign entry follows the rewritten
    // one, byte for byte.
    EXPECT_EQ(ReadAll(lib).mid(80 + c.entry(QStringLiteral("z")).size(), foreign.size()), foreign);
    // The foreign entry applies: its lower bound and Boolean read as they should.
    c.put("Enabled", Variant::fromBoolean(VariantFalse));
    doubleClick(p, 1);
    // The foreign 01 00 reads as true.
    EXPECT_EQ(c.get("Enabled").toBoolean(), VariantTrue);

    // Export: onto the library by another spelling refused; elsewhere one entry.
    p.txtDescription.lineEdit()->setText(QStringLiteral("exp"));
    ui.answerSave(link);
    ui.answer(vbOK);
    // Exporting through the link is refused with a box that names the library.
    click(p.cmdExport);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("Can not rewrite library file ") + lib +
                                    QStringLiteral("\rPlease select another file name!"));
    const QString out = dir.file(QStringLiteral("out.vgk"));
    ui.answerSave(out);
    click(p.cmdExport);
    // The export file holds the header and only the entry described in the box.
    EXPECT_EQ(ReadAll(out), header() + c.entry(QStringLiteral("exp")));
}

TEST_F(TrendLibraryPageTest, APageListingChineseDescriptionsForAPersonToLookAt) {
    Chart c;
    WriteAll(lib, header() + c.entry(QStringLiteral("温度曲线")) + c.entry(QStringLiteral("压力")) +
                      c.entry(QStringLiteral("Flow 流量")));
    auto s = sheet(c);
    pageLibrary& p = page(*s);
    EXPECT_EQ(items(p), (QStringList{"温度曲线", "压力", "Flow 流量"}));
    // The first row is selected when the page opens.
    EXPECT_EQ(p.lstLibrary.get_ListIndex(), 0);
    const QImage shot = p.widget()->grab().toImage();
    // The grab is written as a snapshot image to look at, and only its written path is checked.
    EXPECT_FALSE(test::WriteSnapshot(shot, QStringLiteral("trend_library_page")).isEmpty());
}

TEST(TrendLibraryDeathTest, AnEndBeforeTheRenameLeavesTheLibraryWholeAndTheNextDeleteWorks) {
    const test::DeathTestLibraryFolder death(QStringLiteral("vgk-trend-library-death-"),
                                             QStringLiteral("Trend.vgk"));
    const bool child = death.child;
    const QString& lib = death.lib;
    Chart c;
    const QByteArray before =
        TrendLibraryKind().header() + c.entry(QStringLiteral("a")) + c.entry(QStringLiteral("b"));
    // Only the parent writes the file.
    if (!child) WriteAll(lib, before);
    {
        test::ScriptedUi ui;
        pageLibrary p;
        p.LoadLibraryList(lib);
        p.LibraryFileName = lib;
        p.lstLibrary.put_ListIndex(0);
        ui.answer(vbYes);
        // The process ends before the rename inside the delete, and the library must still hold
        // both entries.
        test::ExpectEndBeforeRenameKeeps(lib, before, [&] { p.DeleteLibraryEntry(0); });
        // A second delete in the process that goes on removes a and leaves b.
        p.DeleteLibraryEntry(0);
        EXPECT_EQ(ReadAll(lib), TrendLibraryKind().header() + c.entry(QStringLiteral("b")));
    }
}

} // namespace
