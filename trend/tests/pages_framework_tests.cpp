// The chart pages' framework, kind by kind across the pages, against a Trend from its library:
// every field names a Trend property of its type; loading writes nothing; each kind's edit
// writes at once and marks the page changed; its failures end as its error mode says; Apply
// redraws; the sheet lists the pages in tab order.
#include "trend/tests/page_fixture.h"

#include "platform/control/registry.h"
#include "platform/runtime/format.h"
#include "shared/about.h"
#include "shared/page_background.h"
#include "shared/page_caption.h"
#include "shared/page_font.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/trace_find.h"
#include "trend/trend.h"

#include <QTabWidget>

#include <algorithm>

using namespace vgk;
using namespace vgk::test;
using namespace vgk::trend;
using namespace vgk::trend::testing;
using pages::Kind;

namespace {

// Builds one instance of each chart page, in the order the chart pages are registered and listed
// elsewhere. The pages are attached to no sheet and no control, so only their field tables and the
// controls they contain can be checked through them.
std::vector<std::unique_ptr<pages::ChartPage>> AllPages() {
    std::vector<std::unique_ptr<pages::ChartPage>> all;
    all.push_back(std::make_unique<pageGeneral>());
    all.push_back(std::make_unique<pageXAxis>());
    all.push_back(std::make_unique<pageTrack>());
    all.push_back(std::make_unique<pageScale>());
    all.push_back(std::make_unique<pageVar>());
    all.push_back(std::make_unique<pageBand>());
    all.push_back(std::make_unique<pageCursor>());
    all.push_back(std::make_unique<pageLegend>());
    all.push_back(std::make_unique<pageMark>());
    all.push_back(std::make_unique<pageAnnotation>());
    return all;
}

} // namespace

// For every field of every page, each property it uses must exist in the Trend's dispatch table
// with the same name and type. A read needs a getter and a write needs a setter. Every control,
// partner and selector the field names must be on the page.
TEST(ChartPageTables, EveryFieldNamesATrendPropertyOfItsType) {
    // The table comes from the Trend class, not from a hosted instance, so this plain test does
    // not depend on the fixture's library check.
    const DispatchTable& table = Trend::Table();
    // The vector returned by AllPages() is a temporary that the range-for keeps alive until the
    // loop ends, so the page references stay valid.
    for (const auto& page : AllPages()) {
        for (const pages::Field& f : page->fields()) {
            // A field can use more than one property, so each use is checked on its own.
            for (const pages::PropertyUse& use : pages::UsesOf(f)) {
                // Labels any failure below with the page, the control and the property, so a
                // failure names the exact entry to correct.
                SCOPED_TRACE((page->className() + " " + f.control + " " + use.name).toStdString());
                const auto info = table.property(use.name);
                // The test stops at the first unknown name, because info is dereferenced on the
                // next lines.
                ASSERT_TRUE(info.has_value());
                EXPECT_EQ(info->name, use.name); // spelt as declared
                EXPECT_EQ(info->type, use.type);
                // A use that both reads and writes must pass both this check and the next one.
                if (use.read) {
                    EXPECT_TRUE(info->canGet);
                }
                if (use.write) {
                    EXPECT_TRUE(info->canPut);
                }
            }
            // Every control a field names is on the page.
            EXPECT_NE(page->find(f.control), nullptr) << f.control.toStdString();
            // An empty partner means the field has a single control; only a named partner is
            // looked up.
            if (!f.partner.isEmpty()) {
                EXPECT_NE(page->find(f.partner), nullptr);
            }
            // A count spinner also names the selector list that it refills after each change, so
            // that list must exist too.
            if (f.kind == Kind::CountSpinner) {
                EXPECT_NE(page->find(f.selector), nullptr);
            }
        }
    }
}

// Each chart page is registered with its class and its default interface "_<page>".
TEST(ChartPageIdentity, EachChartPageHasItsClassAndDefaultInterface) {
    // Each row holds a class name, a class id and a default interface id, in the order
    // ChartPageIdentities returns the pages. The ids are only compared, never interpreted.
    const char* const expected[][3] = {
        {"pageGeneral", "{1715FBC1-B233-4364-A2F7-C46C55A855AD}",
         "{C762E192-5C69-43B1-8B5B-DD83F08098E7}"},
        {"pageXAxis", "{175577F9-E0CD-4A1A-B095-762ADA2B2CDD}",
         "{7CF10BD6-4985-4494-BBEE-734164B1A414}"},
        {"pageTrack", "{CBC3A463-DF4B-4A3F-8EFA-9C7D8CDF74AE}",
         "{091F6777-4A50-43A2-9040-19D8D8F350E5}"},
        {"pageScale", "{22D44803-3888-4912-92F2-81CE96B524F2}",
         "{AB99E682-078C-4669-ADA2-02F693EFA3D8}"},
        {"pageVar", "{CB45FC02-25C8-4344-B950-5C2DB868F00E}",
         "{4633C2C0-33BD-4B15-82C9-4ABEBF2E5882}"},
        {"pageBand", "{7F39F4FE-4909-4190-8184-F8BA46700C2B}",
         "{CD185EDB-58DC-48A0-914E-E55900BDA6F5}"},
        {"pageCursor", "{B4A808D6-941B-4BBE-BB06-7C10EBF400ED}",
         "{5C5ADB08-9072-4791-8CEF-192D69CBB716}"},
        {"pageLegend", "{5C1484CE-CF68-44CB-BF5D-C3AB6C85E4FE}",
         "{68C3908F-90B4-4B26-8561-33529DB6059D}"},
        {"pageMark", "{B11327BB-4813-47C2-AA9E-E57FF3A01C3F}",
         "{FA5FBECC-627F-4B28-8EB6-EBC76DE103A1}"},
        {"pageAnnotation", "{8C6FD0B8-8E5B-434A-B122-A4FD63A9D6EE}",
         "{B39662D4-FEC2-425B-B1A3-9C51F96AEB75}"},
    };
    // Each entry is a function that returns the page's identity when called. That lets the table
    // be checked without constructing any page.
    const std::vector<PageIdentityOf> pages = ChartPageIdentities();
    // Asserted first so that expected[i] stays in range for every i the loop visits.
    ASSERT_EQ(pages.size(), std::size(expected));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const ClassIdentity& id = pages[i]();
        EXPECT_EQ(id.className, QString::fromLatin1(expected[i][0]));
        EXPECT_EQ(id.classId, QUuid(QString::fromLatin1(expected[i][1]))) << expected[i][0];
        // The interface name is derived rather than listed: for example "pageTrack" must give
        // "_pageTrack".
        EXPECT_EQ(id.defaultInterfaceName, QStringLiteral("_") + id.className);
        EXPECT_EQ(id.defaultInterfaceId, QUuid(QString::fromLatin1(expected[i][2])))
            << expected[i][0];
        // The registry must know each class by its id, and its record must carry the same default
        // interface as the page's own identity.
        const auto registered = Registry::standard().findClass(id.classId);
        ASSERT_TRUE(registered) << expected[i][0];
        EXPECT_EQ(registered->defaultInterfaceId, id.defaultInterfaceId) << expected[i][0];
    }
}

// Checks the page list in the Trend's registry entry: the maker page, the background page, the ten
// chart pages in identity order, then the caption page and the font page. It then opens every page
// at once and checks that loading writes nothing.
TEST_F(ChartPageTest, TheTrendsSheetListsTheChartPagesInTabOrder) {
    const auto entry = Registry::standard().find(QStringLiteral("vgkTrend.Trend"));
    ASSERT_TRUE(entry);
    // The style library's page stands right after the maker page when the library has one.
    const QUuid libraryPage(QStringLiteral("{D3441077-4DA5-4DFC-B7E1-DFB8937F404E}"));
    std::vector<QUuid> ids = entry->propertyPages;
    // If present, the page must sit at index 1, directly after the maker page, and it is then
    // erased.
    const auto library = std::find(ids.begin(), ids.end(), libraryPage);
    if (library != ids.end()) {
        EXPECT_EQ(library - ids.begin(), 1);
        ids.erase(library);
    }
    // The expected list is assembled from the pages' own identities, so an id changed in a page
    // class does not need a second edit here.
    std::vector<QUuid> expected{pageVGK::classIdentity().classId,
                                pageBackGround::classIdentity().classId};
    for (PageIdentityOf page : ChartPageIdentities())
        expected.push_back(page().classId);
    expected.push_back(pageCaption::classIdentity().classId);
    expected.push_back(pageFont::classIdentity().classId);
    EXPECT_EQ(ids, expected);

    // The whole sheet opened on a chart: filling its pages writes nothing.
    PropertySheet whole({trend.control}, ids);
    // Any page that failed to open would be reported here, joined into one message.
    EXPECT_TRUE(whole.errors().isEmpty()) << whole.errors().join("; ").toStdString();
    // Since the optional library page was erased from ids, the sheet always has 2 + 10 + 2 = 14
    // tabs. Only the first caption comes from settings; the other thirteen are fixed.
    const QStringList captions{CurrentAboutSettings().pageCaption,
                               "背景",
                               "通用",
                               "X轴",
                               "频道",
                               "刻度",
                               "变量",
                               "区域条",
                               "数据光标",
                               "图例",
                               "标记",
                               "注释",
                               "文本",
                               "字体"};
    // Asserted so that captions[i] is in range in the loop below.
    ASSERT_EQ(whole.pageCount(), captions.size());
    for (int i = 0; i < whole.pageCount(); ++i)
        EXPECT_EQ(whole.tabCaption(i), captions[i]);
    // Filling fourteen pages from the control must report no property change; on failure the names
    // of the changed properties are printed.
    EXPECT_TRUE(trend.site.changes().isEmpty()) << trend.site.changes().join(",").toStdString();
    // Apply is enabled only by a page marked changed, and loading marks none.
    EXPECT_FALSE(whole.applyButton()->isEnabled());
    // No scripted dialog was opened while the pages were filled.
    EXPECT_EQ(ui.count(), 0u);
}

// ---- text fields ---------------------------------------------------------------------------------

TEST_F(ChartPageTest, TextFieldsWriteEveryKeystrokeAndAFailedConversionWritesNothing) {
    {
        // Open replaces any earlier sheet and clears the site's change reports, so the counts
        // below start at zero.
        pageGeneral& page = Open<pageGeneral>();
        // A fresh Trend shows its default buffer size.
        EXPECT_EQ(page.text("txtBufferSize").get_Text(), "1000");
        // Each accepted size empties the buffers: 5, 50 and 500, the emptied box writing nothing.
        Keys(page.text("txtBufferSize"), "500");
        // Read under a lower-case first letter while the change is counted under "BufferSize";
        // both refer to the same property in these checks.
        EXPECT_EQ(Lng("bufferSize"), 500);
        // Three keystrokes give three writes, one for each of "5", "50" and "500".
        EXPECT_EQ(trend.site.changeCount("BufferSize"), 3);
        EXPECT_TRUE(page.get_Changed());
    }
    {
        pageVar& page = Open<pageVar>();
        // The same text box is reused across the loop so every input is typed into one field.
        TextBox& lastX = page.text("txtVarLastX");
        const double before = Dbl("VarLastX");
        // Nothing that is no number is written, and the page is not marked changed.
        for (const char* typed : {"", "-", ".", "x"}) {
            SCOPED_TRACE(typed);
            Type(lastX, QString::fromLatin1(typed));
            EXPECT_EQ(Dbl("VarLastX"), before);
            EXPECT_FALSE(page.get_Changed());
            // Non-numbers write nothing at all, so the site reports no change for any of the four
            // inputs.
            EXPECT_TRUE(trend.site.changes().isEmpty());
        }
        // Typed one key at a time: "-" is not a number and writes nothing, then "-1" is written.
        Keys(lastX, "-1");
        EXPECT_EQ(Dbl("VarLastX"), -1);
        EXPECT_EQ(lastX.get_Text(), "-1");
        EXPECT_TRUE(page.get_Changed());
    }
    {
        // Whole numbers round half to the even neighbour; a refused count stays as typed.
        pageScale& page = Open<pageScale>();
        TextBox& major = page.text("txtScaleMajorTicNum");
        // 2.5 lies halfway between 2 and 3, and the even neighbour 2 is written.
        Type(major, "2.5");
        EXPECT_EQ(Lng("ScaleMajorTicNum"), 2);
        // 3.5 lies halfway between 3 and 4, and the even neighbour 4 is written.
        Type(major, "3.5");
        EXPECT_EQ(Lng("ScaleMajorTicNum"), 4);
        // The control refuses 1 as a tic count, so it keeps 4, while the box keeps the typed text.
        Type(major, "1");
        EXPECT_EQ(Lng("ScaleMajorTicNum"), 4);
        EXPECT_EQ(major.get_Text(), "1");
        // A string field writes its whole text each time, the empty one included.
        Type(page.text("txtScaleLabelFormat"), "");
        EXPECT_EQ(Str("ScaleLabelFormat"), "");
    }
}

// Each value is shown through its field's display pattern, while the control keeps the exact
// value.
TEST_F(ChartPageTest, TextFieldsShowTheirPattern) {
    // Each row gives a property, the value put into the control and the text the page must show
    // for it.
    const struct {
        const char* property;
        double value;
        const char* shown;
    } xAxis[] = {{"XMax", 1234.5678, "1234.57"}, {"XMax", 0.004, "0.00"}};
    // Each row opens a fresh page, so the loader formats the value just put.
    for (const auto& c : xAxis) {
        Put(c.property, Variant(c.value));
        pageXAxis& page = Open<pageXAxis>();
        EXPECT_EQ(page.text("txtXMax").get_Text(), c.shown);
        // Loading wrote nothing back: the control keeps its exact value.
        EXPECT_EQ(Dbl(c.property), c.value);
    }
    Put("XBandNum", Variant(std::int32_t(1)));
    // The band start uses one decimal, so 0.26 is shown as "0.3".
    Put("XBandStart", Variant(0.26));
    {
        pageBand& page = Open<pageBand>();
        EXPECT_EQ(page.text("txtXBandStart").get_Text(), "0.3");
        EXPECT_EQ(Dbl("XBandStart"), 0.26);
    }
    // VarDeltaX uses no decimals, so 0.25 shows "0". VarSetPointValue uses one, so 2.25 shows
    // "2.3".
    Put("VarDeltaX", Variant(0.25));
    Put("VarSetPointValue", Variant(2.25));
    {
        pageVar& page = Open<pageVar>();
        EXPECT_EQ(page.text("txtVarDeltaX").get_Text(), "0");
        EXPECT_EQ(page.text("txtVarSetPointValue").get_Text(), "2.3");
        // Typing is not limited by the pattern: the full 0.25 is written.
        Type(page.text("txtVarDeltaX"), "0.25");
        EXPECT_EQ(Dbl("VarDeltaX"), 0.25);
    }
}

// ---- position and value pairs --------------------------------------------------------------------

TEST_F(ChartPageTest, PositionPairsWriteTheTextOfTheBarAndMoveTheBarToTheValueKept) {
    // Position pairs scale the bar by 100: bar value 25 matches text "0.25".
    pageGeneral& page = Open<pageGeneral>();
    ScrollBar& left = page.bar("hscAreaLeft");
    Release(left, 25);
    EXPECT_EQ(page.text("txtAreaLeft").get_Text(), "0.25");
    EXPECT_EQ(Dbl("AreaLeft"), 0.25);
    EXPECT_TRUE(page.get_Changed());

    // A typed 0.3 is written and moves the bar to 0.3 × 100 = 30.
    Type(page.text("txtAreaLeft"), "0.3");
    EXPECT_EQ(Dbl("AreaLeft"), 0.3);
    EXPECT_EQ(left.get_Value(), 30);
    // The bar's own update was not written back.
    EXPECT_EQ(page.text("txtAreaLeft").get_Text(), "0.3");

    // Refused: the property and the bar stay, the text shows what was typed.
    const double top = Dbl("AreaTop");
    // The bar's place is read before the refused edit, so the check below can confirm it did not
    // move.
    const int bar = page.bar("hscAreaTop").get_Value();
    page.put_Changed(false);
    // The control refuses 1.5 and keeps its value. The page is still marked changed, unlike after
    // a non-number.
    Type(page.text("txtAreaTop"), "1.5");
    EXPECT_EQ(Dbl("AreaTop"), top);
    EXPECT_EQ(page.bar("hscAreaTop").get_Value(), bar);
    EXPECT_EQ(page.text("txtAreaTop").get_Text(), "1.5");
    EXPECT_TRUE(page.get_Changed());
    // Not a number: nothing written, not changed.
    page.put_Changed(false);
    // "-" is no number, so nothing is written and the page is not marked changed.
    Type(page.text("txtAreaTop"), "-");
    EXPECT_FALSE(page.get_Changed());
    // The ready flag is back on after the handler, so later loads and edits still run.
    EXPECT_TRUE(page.PageReady);
}

TEST_F(ChartPageTest, ValuePairsReadTheValueBackIntoTheBar) {
    {
        // Accepted but beyond the bar: written, the bar stays, not changed.
        pageXAxis& page = Open<pageXAxis>();
        // The bar's place is read before the typed value, so the check can confirm it stayed.
        ScrollBar& bar = page.bar("vscXLabelOffset");
        const int before = bar.get_Value();
        // -20 is accepted by the control but lies outside the bar's range. It is written, the bar
        // keeps its place and the page is not marked changed.
        Type(page.text("txtXLabelOffset"), "-20");
        EXPECT_EQ(Lng("XLabelOffset"), -20);
        EXPECT_EQ(bar.get_Value(), before);
        EXPECT_FALSE(page.get_Changed());
        EXPECT_TRUE(page.PageReady);
        // The bar writes its own value and shows it in the text.
        ArrowUp(bar);
        EXPECT_EQ(Lng("XLabelOffset"), before + 1);
        EXPECT_EQ(page.text("txtXLabelOffset").get_Text(), QString::number(before + 1));
        EXPECT_TRUE(page.get_Changed());
    }
    {
        // Refused: the bar is put back on the value kept, and the page is changed.
        Put("ScaleLabelOffset", Variant(std::int32_t(7)));
        pageScale& page = Open<pageScale>();
        Type(page.text("txtScaleLabelOffset"), "30");
        EXPECT_EQ(page.bar("vscScaleLabelOffset").get_Value(), 30);
        page.put_Changed(false);
        // The control refuses 2000, so it keeps 30 and the bar is set back to that value.
        Type(page.text("txtScaleLabelOffset"), "2000");
        EXPECT_EQ(Lng("ScaleLabelOffset"), 30);
        EXPECT_EQ(page.bar("vscScaleLabelOffset").get_Value(), 30);
        EXPECT_TRUE(page.get_Changed());
    }
    {
        pageCursor& page = Open<pageCursor>();
        // Typed one key at a time: "2" is written, and "25" is then refused. The control and the
        // bar keep 2 while the box shows "25".
        Keys(page.text("txtCursorWindowBorderWidth"), "25");
        EXPECT_EQ(Lng("CursorWindowBorderWidth"), 2);
        EXPECT_EQ(page.bar("vscCursorWindowBorderWidth").get_Value(), 2);
        EXPECT_EQ(page.text("txtCursorWindowBorderWidth").get_Text(), "25");
        // The bar beyond the control's range: the text follows, the control keeps its width.
        Put("CursorWindowShadowWidth", Variant(std::int32_t(10)));
        // The reference returned by Open is not kept; the same page is taken back from the sheet.
        Open<pageCursor>();
        pageCursor& again = *static_cast<pageCursor*>(sheet->page(0));
        // The bar moves from 10 to 11 and the text follows, but the control refuses 11 and keeps
        // 10. The page is still marked changed.
        ArrowUp(again.bar("vscCursorWindowShadowWidth"));
        EXPECT_EQ(again.text("txtCursorWindowShadowWidth").get_Text(), "11");
        EXPECT_EQ(Lng("CursorWindowShadowWidth"), 10);
        EXPECT_TRUE(again.get_Changed());
    }
}

// ---- choice lists, check boxes, buttons --------------------------------------------------------

TEST_F(ChartPageTest, ChoiceListsAndCheckBoxesWriteAtOnce) {
    // Each row gives a list, its property, the index picked and the value that pick must write.
    const struct {
        const char* list;
        const char* property;
        int pick;
        std::int32_t written;
    } lists[] = {{"cmbCursorMode", "CursorMode", 2, 2},
                 {"cmbCursorStyle", "CursorStyle", 4, 4},
                 {"cmbCursorWidth", "CursorWidth", 0, 1},
                 {"cmbCursorWindowBackGradientMode", "CursorWindowBackGradientMode", 7, 7}};
    Put("CursorWidth", Variant(std::int32_t(3)));
    pageCursor& page = Open<pageCursor>();
    EXPECT_EQ(page.list("cmbCursorWidth").get_ListIndex(), 2);
    for (const auto& c : lists) {
        SCOPED_TRACE(c.list);
        // The changed flag is reset for each row, so each pick is checked for marking the page by
        // itself.
        page.put_Changed(false);
        Pick(page.list(c.list), c.pick);
        EXPECT_EQ(Lng(c.property), c.written);
        EXPECT_TRUE(page.get_Changed());
    }
    // The check boxes write Booleans, the track border its value as a number.
    pageGeneral& general = Open<pageGeneral>();
    // Toggling flips whatever value the control currently holds, so the test does not depend on
    // the default.
    const bool panning = CBool(trend.get("EnablePanning"));
    Click(general.check("chkEnablePanning"));
    EXPECT_EQ(CBool(trend.get("EnablePanning")), !panning);
    EXPECT_TRUE(general.get_Changed());
    pageTrack& track = Open<pageTrack>();
    // The check box's value is loaded from the number and written back as a number.
    EXPECT_EQ(track.check("chkTrackBorder").get_Value(), Lng("TrackBorder"));
    Click(track.check("chkTrackBorder"));
    EXPECT_EQ(Lng("TrackBorder"), track.check("chkTrackBorder").get_Value());
}

TEST_F(ChartPageTest, ColourButtonsStartFromTheFaceAndWriteTheChoiceOpaque) {
    // Alpha 0x40 over the colour bytes 12, 34 and 56.
    Put("GridColorARGB", Variant(std::int32_t(0x40123456)));
    pageGeneral& page = Open<pageGeneral>();
    CommandButton& grid = page.button("cmdGridColorARGB");
    // The button face drops the alpha byte and reverses the three colour bytes, so 0x40123456 is
    // shown as 0x563412.
    EXPECT_EQ(grid.get_BackColor(), 0x563412u);

    // A cancelled dialog writes nothing, keeps the face and leaves the page unchanged. The dialog
    // still opened on the face colour.
    ui.cancelDialog(DialogKind::Color);
    Click(grid);
    EXPECT_EQ(ui.lastDialog().color, 0x563412u);
    EXPECT_EQ(Lng("GridColorARGB"), 0x40123456);
    EXPECT_EQ(grid.get_BackColor(), 0x563412u);
    EXPECT_FALSE(page.get_Changed());
    EXPECT_TRUE(trend.site.changes().isEmpty());

    // Choosing the same colour still writes it: the bytes are reversed back and alpha is set to
    // 0xFF, giving 0xFF123456.
    ui.answerColor(0x563412);
    Click(grid);
    EXPECT_EQ(std::uint32_t(Lng("GridColorARGB")), 0xFF123456u);
    EXPECT_TRUE(page.get_Changed());
    // The dialog object is kept: the next dialog starts from the colour chosen last.
    ASSERT_NE(page.dialog(), nullptr);
    CommandButton& sweep = page.button("cmdSweepLineColorARGB");
    const std::uint32_t face = sweep.get_BackColor();
    // 0x0000FF is written as 0xFFFF0000 by the same byte reversal and opaque alpha. The sweep
    // dialog is checked to open on that button's own face.
    ui.answerColor(0x0000FF);
    Click(sweep);
    EXPECT_EQ(ui.lastDialog().color, face);
    EXPECT_EQ(std::uint32_t(Lng("SweepLineColorARGB")), 0xFFFF0000u);
    EXPECT_EQ(sweep.get_BackColor(), 0x0000FFu);
}

TEST_F(ChartPageTest, PictureButtonsOfferThePictureFilesAndWriteThePath) {
    // The temporary file has a non-ASCII name, so the path written must survive such characters.
    test::TempDir dir;
    const QString path = dir.file("频道.png");
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
    pageTrack& page = Open<pageTrack>();
    // A cancelled open dialog writes nothing and leaves the page unchanged.
    ui.cancelDialog(DialogKind::Open);
    Click(page.button("cmdTrackPicture"));
    EXPECT_FALSE(page.get_Changed());
    EXPECT_TRUE(trend.site.changes().isEmpty());

    ui.answerOpen(path);
    Click(page.button("cmdTrackPicture"));
    // The filter has seven pairs: one entry that combines all six picture patterns, then one entry
    // per pattern, ending with "*.png".
    const std::vector<FilterPair> pairs = ParseDialogFilter(ui.lastDialog().filter);
    ASSERT_EQ(pairs.size(), 7u);
    EXPECT_EQ(pairs[0].description, "All Picture Files");
    EXPECT_EQ(pairs[0].pattern, "*.bmp;*.jpg;*.ico;*.gif;*.wmf;*.png");
    EXPECT_EQ(pairs[6].description, "*.png");
    EXPECT_EQ(ui.lastDialog().filterIndex, 1);
    // The chosen path is written as soon as the dialog returns.
    EXPECT_TRUE(trend.site.changed("TrackPictureFile"));
    EXPECT_TRUE(page.get_Changed());

    // A fill colour drops the picture: the only way the page removes one.
    ui.answerColor(0x00FF00);
    // Any fill colour picked on this button clears the picture file.
    Click(page.button("cmdTrackFillStartColor"));
    EXPECT_EQ(Str("TrackPictureFile"), "");
}

// ---- counts, selectors, reference lists, font spinners -----------------------------------------

TEST_F(ChartPageTest, CountSpinnersSelectTheLastItemAndReload) {
    // The scale shown is 0, with a max of 55, so the reload after the count change can be seen to
    // show different values.
    Put("ScaleNum", Variant(std::int32_t(3)));
    Put("ScaleID", Variant(std::int32_t(0)));
    Put("ScaleMax", Variant(55.0));
    pageScale& page = Open<pageScale>();
    EXPECT_EQ(page.label("lblScaleNum").get_Caption(), "3");
    EXPECT_EQ(page.text("txtScaleMax").get_Text(), "55.00");
    // Raising the count from 3 to 4 selects the new last item, index 4 - 1 = 3, and refills the
    // selector with "Scale0" to "Scale3".
    ArrowUp(page.bar("vscScaleNum"));
    EXPECT_EQ(Lng("ScaleNum"), 4);
    EXPECT_EQ(Lng("ScaleID"), 3);
    ComboBox& ids = page.list("cmbScaleID");
    ASSERT_EQ(ids.get_ListCount(), 4);
    EXPECT_EQ(ids.List(3), "Scale3");
    EXPECT_EQ(ids.get_ListIndex(), 3);
    // The page shows the new scale's defaults.
    EXPECT_EQ(page.text("txtScaleMax").get_Text(), Format(Dbl("ScaleMax"), pages::Fraction));
    EXPECT_NE(page.text("txtScaleMax").get_Text(), "55.00");
    EXPECT_TRUE(page.get_Changed());

    // Lowering the count back to 3 selects index 2 and shortens the list to three entries.
    ArrowDown(page.bar("vscScaleNum"));
    EXPECT_EQ(Lng("ScaleNum"), 3);
    EXPECT_EQ(Lng("ScaleID"), 2);
    EXPECT_EQ(ids.get_ListCount(), 3);
    EXPECT_EQ(ids.get_ListIndex(), 2);

    // A count the control refuses: the reload puts the spinner back on the control's count.
    Put("ScaleNum", Variant(std::int32_t(1)));
    pageScale& one = Open<pageScale>();
    // The control refuses 0 scales and keeps 1, and the reload puts the spinner back on 1. The
    // page is still marked changed.
    Release(one.bar("vscScaleNum"), 0);
    EXPECT_EQ(Lng("ScaleNum"), 1);
    EXPECT_EQ(one.bar("vscScaleNum").get_Value(), 1);
    EXPECT_EQ(one.label("lblScaleNum").get_Caption(), "1");
    EXPECT_TRUE(one.get_Changed());
}

TEST_F(ChartPageTest, ACountOfNoItemsEmptiesAndDisablesTheSelector) {
    Put("XBandNum", Variant(std::int32_t(1)));
    Put("XBandStart", Variant(3.0));
    // One band, with a start of 3.0, so the change to zero bands is visible in the texts.
    pageBand& page = Open<pageBand>();
    EXPECT_TRUE(page.list("cmbXBandID").get_Enabled());
    EXPECT_EQ(page.list("cmbXBandID").List(0), "XBand0");
    // At zero bands the selector is emptied and disabled, the texts show 0.0 and the colour face
    // shows 0.
    ArrowDown(page.bar("vscXBandNum"));
    EXPECT_EQ(Lng("XBandNum"), 0);
    EXPECT_EQ(page.list("cmbXBandID").get_ListCount(), 0);
    EXPECT_FALSE(page.list("cmbXBandID").get_Enabled());
    EXPECT_EQ(page.label("lblXBandNum").get_Caption(), "0");
    EXPECT_EQ(page.text("txtXBandStart").get_Text(), "0.0");
    EXPECT_EQ(page.text("txtXBandStop").get_Text(), "0.0");
    EXPECT_EQ(page.button("cmdXBandColorARGB").get_BackColor(), 0u);
    // The texts of an empty list stay usable; their edits are dropped by the control.
    EXPECT_TRUE(page.text("txtXBandStart").get_Enabled());
    page.put_Changed(false);
    // The box still accepts typing, but with no band the control drops the value and XBandStart
    // reads 0. The page is still marked changed.
    Type(page.text("txtXBandStart"), "5");
    EXPECT_EQ(Dbl("XBandStart"), 0);
    EXPECT_TRUE(page.get_Changed());

    // Back to one: the default band, selected.
    ArrowUp(page.bar("vscXBandNum"));
    EXPECT_EQ(page.list("cmbXBandID").get_ListIndex(), 0);
    EXPECT_EQ(page.text("txtXBandStart").get_Text(), "-1.0");
    EXPECT_EQ(page.text("txtXBandStop").get_Text(), "1.0");
}

TEST_F(ChartPageTest, SelectorsAndReferenceListsWriteAndReload) {
    // Five scales, with scale 2 set to logarithmic. Variable 1 is on scale 0 with a stored set
    // point of 2.
    Put("ScaleNum", Variant(std::int32_t(5)));
    Put("ScaleID", Variant(std::int32_t(2)));
    Put("ScaleDataType", Variant(std::int32_t(1)));
    Put("VarNum", Variant(std::int32_t(2)));
    Put("VarID", Variant(std::int32_t(1)));
    Put("VarScaleID", Variant(std::int32_t(0)));
    Put("VarSetPointValue", Variant(2.0));
    pageVar& page = Open<pageVar>();
    ComboBox& scales = page.list("cmbVarScaleID");
    ASSERT_EQ(scales.get_ListCount(), 5);
    EXPECT_EQ(scales.List(4), "Scale4");
    EXPECT_EQ(page.text("txtVarSetPointValue").get_Text(), "2.0");
    // The stored 2 now reads as 100 on the logarithmic scale: the reload shows it.
    Pick(scales, 2);
    EXPECT_EQ(Lng("VarScaleID"), 2);
    EXPECT_EQ(page.text("txtVarSetPointValue").get_Text(), "100.0");
    EXPECT_TRUE(page.get_Changed());
    // Choosing variable 0 reloads the page, so the scale list follows that variable's own scale.
    Pick(page.list("cmbVarID"), 0);
    EXPECT_EQ(Lng("VarID"), 0);
    EXPECT_EQ(scales.get_ListIndex(), Lng("VarScaleID"));
}

TEST_F(ChartPageTest, FontSpinnersRunUpToTheLastFont) {
    Put("FontNum", Variant(std::int32_t(3)));
    Put("XFontID", Variant(std::int32_t(2)));
    // Three fonts, with the X axis on the last one.
    pageXAxis& page = Open<pageXAxis>();
    ScrollBar& spinner = page.bar("vscXFontID");
    // Min is set to FontNum - 1 = 2 and Max to 0, so the top end of the spinner is the last font.
    // ArrowDown moves the value from 2 to 1.
    EXPECT_EQ(spinner.get_Min(), 2); // the top end
    EXPECT_EQ(spinner.get_Max(), 0);
    EXPECT_EQ(spinner.get_Value(), 2);
    EXPECT_EQ(page.label("lblXFontID").get_Caption(), "2");
    ArrowDown(spinner);
    EXPECT_EQ(Lng("XFontID"), 1);
    EXPECT_EQ(page.label("lblXFontID").get_Caption(), "1");
    EXPECT_TRUE(page.get_Changed());

    // With a single font, both ends of the spinner are 0.
    Put("FontNum", Variant(std::int32_t(1)));
    pageCursor& cursor = Open<pageCursor>();
    EXPECT_EQ(cursor.bar("vscCursorWindowTextFontID").get_Min(), 0);
    EXPECT_EQ(cursor.bar("vscCursorWindowTextFontID").get_Max(), 0);
}

// ---- the sheet: Apply and Cancel ---------------------------------------------------------------

TEST_F(ChartPageTest, ApplyRedrawsAndChangesNothingCancelKeepsTheEdits) {
    pageGeneral& page = Open<pageGeneral>();
    // A freshly opened page is not marked changed, so Apply starts disabled.
    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    const DrawTrace unedited = test::TraceOf(trend.control->Image(), [&] { sheet->apply(); });
    // The pick writes at once, before any Apply, and marks the page changed, which enables Apply.
    Pick(page.list("cmbGridStyle"), 2);
    EXPECT_EQ(Lng("GridStyle"), 2);
    EXPECT_TRUE(sheet->applyButton()->isEnabled());
    // The reports are cleared so the emptiness check below covers only what Apply itself writes.
    trend.site.clear();
    // Apply returns true and redraws the chart, so the trace records drawing. It writes no
    // property and disables the button again.
    const DrawTrace trace = test::TraceOf(trend.control->Image(), [&] { EXPECT_TRUE(sheet->apply()); });
    EXPECT_FALSE(trace.items.empty());
    EXPECT_TRUE(trend.site.changes().isEmpty());
    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    EXPECT_EQ(Lng("GridStyle"), 2);

    // The edit is written at pick time, so Cancel and destroying the sheet leave 3 in the control.
    Pick(page.list("cmbGridStyle"), 3);
    sheet->cancel();
    sheet.reset();
    EXPECT_EQ(Lng("GridStyle"), 3);
    // Neither Apply nor Cancel opened a dialog.
    EXPECT_EQ(ui.count(), 0u);
}
