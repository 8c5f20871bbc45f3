// Where each chart page differs from its kinds: the track page's position pairs and separation
// bar, the variable page's spinners and digital pairs, logarithmic scales and bands, the error
// modes of the handlers on a control that lacks the properties, and the pictures of the pages
// filled from a chart off its defaults.
#include "trend/tests/page_fixture.h"

#include "platform/automation/dispatch.h"
#include "platform/forms/forms.h"
#include "platform/runtime/format.h"
#include "tests/support/snapshot.h"

#include <QTabWidget>

using namespace vgk;
using namespace vgk::test;
using namespace vgk::trend;
using namespace vgk::trend::testing;

namespace {

bool PositionsEnabled(pageTrack& page) {
    const bool on = page.text("txtTrackStartPos").get_Enabled();
    EXPECT_EQ(page.bar("vscTrackStartPos").get_Enabled(), on);
    EXPECT_EQ(page.text("txtTrackStopPos").get_Enabled(), on);
    EXPECT_EQ(page.bar("vscTrackStopPos").get_Enabled(), on);
    return on;
}

// A selected object without any member: every read and write by name fails.
class Bare : public Dispatchable {
public:
    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table;
        return table;
    }
};

// A selected object that reports these Long properties, whatever is written to them.
class Reporting : public Dispatchable {
public:
    explicit Reporting(std::vector<std::pair<QString, std::int32_t>> values) {
        std::int32_t id = 1;
        for (const auto& [name, value] : values) {
            DispEntry get;
            get.id = id;
            get.name = name;
            get.kind = DispKind::PropertyGet;
            get.type = vbLong;
            get.impl = [v = value](Dispatchable&, DispCall&) { return Variant(v); };
            table_.add(get);
            DispEntry put = get;
            put.kind = DispKind::PropertyPut;
            put.impl = [](Dispatchable&, DispCall&) { return Variant(); };
            table_.add(put);
            ++id;
        }
    }
    const DispatchTable& dispatchTable() const override { return table_; }

private:
    DispatchTable table_;
};

} // namespace

TEST(ChartPageCounts, ACountPastAnyListIsNotListed) {
    pageVar page;
    page.setSelectedControls({std::make_shared<Reporting>(std::vector<std::pair<QString, std::int32_t>>{
        {QStringLiteral("VarNum"), 2000000000},
        {QStringLiteral("VarID"), 0},
        {QStringLiteral("ScaleNum"), 3},
        {QStringLiteral("FontNum"), 100000}})});
    EXPECT_TRUE(page.PageReady);
    EXPECT_EQ(page.label("lblVarNum").get_Caption(), "2000000000");
    EXPECT_EQ(page.list("cmbVarID").get_ListCount(), 0);
    EXPECT_EQ(page.list("cmbVarScaleID").get_ListCount(), 3);
    // Neither spinner takes a range beyond 16 bits.
    EXPECT_EQ(page.bar("vscVarNum").get_Min(), 50);
    EXPECT_EQ(page.bar("vscVarDigitalFontID").get_Min(), 100);
    // The count spinner's reload neither lists the count nor stops.
    ArrowUp(page.bar("vscVarNum"));
    EXPECT_EQ(page.list("cmbVarID").get_ListCount(), 0);
    EXPECT_TRUE(page.get_Changed());
}

TEST_F(ChartPageTest, TrackPositionsAreUsableOnlyWithMoreThanOneTrack) {
    pageTrack& page = Open<pageTrack>();
    ASSERT_EQ(Lng("TrackNum"), 1);
    EXPECT_FALSE(PositionsEnabled(page));
    ArrowUp(page.bar("vscTrackNum"));
    EXPECT_EQ(Lng("TrackNum"), 2);
    EXPECT_EQ(Lng("TrackID"), 1);
    EXPECT_TRUE(PositionsEnabled(page));
    // The reload shows the new track's place from the control's even spread.
    EXPECT_EQ(page.text("txtTrackStartPos").get_Text(),
              Format(Dbl("TrackStart"), pages::Fraction));
    ArrowDown(page.bar("vscTrackNum"));
    EXPECT_FALSE(PositionsEnabled(page));

    Put("TrackNum", Variant(std::int32_t(3)));
    pageTrack& three = Open<pageTrack>();
    EXPECT_TRUE(PositionsEnabled(three));
    // Turned down to 0: the control keeps one track and the page shows it.
    Release(three.bar("vscTrackNum"), 0);
    EXPECT_EQ(Lng("TrackNum"), 3); // 0 is refused
    EXPECT_EQ(three.bar("vscTrackNum").get_Value(), 3);
    EXPECT_EQ(three.label("lblTrackNum").get_Caption(), "3");
    // Up to 51: the control keeps its 50 at most.
    Put("TrackNum", Variant(std::int32_t(50)));
    pageTrack& full = Open<pageTrack>();
    ArrowUp(full.bar("vscTrackNum"));
    EXPECT_EQ(Lng("TrackNum"), 50);
    EXPECT_EQ(full.bar("vscTrackNum").get_Value(), 50);
    EXPECT_TRUE(full.get_Changed());
}

TEST_F(ChartPageTest, TrackSeparationBarShowsItsValueWhatTheControlKeeps) {
    pageTrack& page = Open<pageTrack>();
    const double kept = Dbl("TrackSeparation");
    Release(page.bar("hscTrackSeparation"), 40);
    EXPECT_EQ(page.text("txtTrackSeparation").get_Text(), "0.40");
    EXPECT_EQ(Dbl("TrackSeparation"), kept);
    EXPECT_TRUE(page.get_Changed());
    Release(page.bar("hscTrackSeparation"), 20);
    EXPECT_EQ(Dbl("TrackSeparation"), 0.2);
    // Typing in the text box writes nothing.
    page.put_Changed(false);
    Type(page.text("txtTrackSeparation"), "0.1");
    EXPECT_EQ(Dbl("TrackSeparation"), 0.2);
    EXPECT_FALSE(page.get_Changed());

    // An offset the bar cannot show is written without marking the page changed.
    Type(page.text("txtTrackXTicOffset"), "200");
    EXPECT_EQ(Lng("TrackXTicOffset"), 200);
    EXPECT_FALSE(page.get_Changed());
}

TEST_F(ChartPageTest, VariableSpinnerStandsOnACountAboveItsFormRange) {
    Put("VarNum", Variant(std::int32_t(200)));
    Put("VarID", Variant(std::int32_t(7)));
    pageVar& page = Open<pageVar>();
    ScrollBar& spinner = page.bar("vscVarNum");
    EXPECT_EQ(page.label("lblVarNum").get_Caption(), "200");
    EXPECT_EQ(spinner.get_Value(), 200);
    EXPECT_EQ(page.list("cmbVarID").get_ListCount(), 200);
    EXPECT_EQ(page.list("cmbVarID").get_ListIndex(), 7);
    EXPECT_TRUE(trend.site.changes().isEmpty());
    // One click down writes one less, not the spinner's former place.
    ArrowDown(spinner);
    EXPECT_EQ(Lng("VarNum"), 199);
    EXPECT_EQ(Lng("VarID"), 198);
    EXPECT_EQ(spinner.get_Value(), 199);
    EXPECT_EQ(page.list("cmbVarID").get_ListCount(), 199);

    // At 50 or fewer the form's 0 to 50 holds again.
    Put("VarNum", Variant(std::int32_t(3)));
    pageVar& few = Open<pageVar>();
    EXPECT_EQ(few.bar("vscVarNum").get_Min(), 50);
    EXPECT_EQ(few.bar("vscVarNum").get_Value(), 3);
    ArrowUp(few.bar("vscVarNum"));
    EXPECT_EQ(Lng("VarNum"), 4);
    EXPECT_EQ(Lng("VarID"), 3);
    EXPECT_EQ(few.list("cmbVarID").List(3), "Var3");
}

TEST_F(ChartPageTest, VariableDecimalsAndDigitalPositions) {
    Put("DigitalDecimals", Variant(std::int32_t(10)));
    pageVar& page = Open<pageVar>();
    EXPECT_EQ(page.label("lblVarDigitalDecimals").get_Caption(), "10");
    ArrowUp(page.bar("vscVarDigitalDecimals"));
    EXPECT_EQ(page.label("lblVarDigitalDecimals").get_Caption(), "11");
    EXPECT_EQ(Lng("DigitalDecimals"), 10);
    EXPECT_TRUE(page.get_Changed());

    ScrollBar& x = page.bar("hscVarDigitalX");
    Release(x, 37);
    EXPECT_EQ(page.text("txtVarDigitalX").get_Text(), "0.37");
    EXPECT_EQ(Dbl("VarDigitalX"), 0.37);
    page.put_Changed(false);
    Type(page.text("txtVarDigitalX"), "1.8");
    EXPECT_EQ(Dbl("VarDigitalX"), 1.8);
    EXPECT_EQ(x.get_Value(), 37);
    EXPECT_FALSE(page.get_Changed());
    Type(page.text("txtVarDigitalX"), "2.5");
    EXPECT_EQ(Dbl("VarDigitalX"), 1.8);
    EXPECT_EQ(x.get_Value(), 37); // the unchanged 1.8 is beyond the bar: it stays
    Type(page.text("txtVarDigitalX"), "-0.2");
    EXPECT_EQ(x.get_Value(), -20);
    EXPECT_TRUE(page.get_Changed());

    // The loader sets the bar from the value itself, not from the rounded text.
    Put("VarDigitalY", Variant(0.125));
    pageVar& again = Open<pageVar>();
    EXPECT_EQ(again.text("txtVarDigitalY").get_Text(), "0.13");
    EXPECT_EQ(again.bar("hscVarDigitalY").get_Value(), 12);
}

TEST_F(ChartPageTest, LogarithmicScalesShowUserUnits) {
    Put("ScaleMax", Variant(10.0));
    Put("ScaleMin", Variant(-10.0));
    pageScale& page = Open<pageScale>();
    Pick(page.list("cmbScaleDataType"), 1);
    EXPECT_EQ(Lng("ScaleDataType"), 1);
    // The fields keep the last load's texts; the next load shows what the control holds.
    EXPECT_EQ(page.text("txtScaleMax").get_Text(), "10.00");
    EXPECT_EQ(page.text("txtScaleMin").get_Text(), "-10.00");
    pageScale& again = Open<pageScale>();
    EXPECT_EQ(again.text("txtScaleMax").get_Text(), "10.00");
    EXPECT_EQ(again.text("txtScaleMin").get_Text(), "1.00");
    Type(again.text("txtScaleMax"), "1000");
    EXPECT_NEAR(Dbl("ScaleMax"), 1000, 1e-3);

    // A y band moved onto a logarithmic scale keeps its stored values.
    Put("ScaleNum", Variant(std::int32_t(2)));
    Put("ScaleID", Variant(std::int32_t(0)));
    Put("ScaleDataType", Variant(std::int32_t(0)));
    Put("ScaleID", Variant(std::int32_t(1)));
    Put("ScaleDataType", Variant(std::int32_t(1)));
    Put("YBandNum", Variant(std::int32_t(1)));
    Put("YBandScaleID", Variant(std::int32_t(0)));
    Put("YBandStart", Variant(-1.0));
    Put("YBandStop", Variant(1.0));
    pageBand& band = Open<pageBand>();
    EXPECT_EQ(band.text("txtYBandStart").get_Text(), "-1.0");
    Pick(band.list("cmbYBandScaleID"), 1);
    EXPECT_EQ(Lng("YBandScaleID"), 1);
    EXPECT_EQ(band.text("txtYBandStart").get_Text(), "0.1");
    EXPECT_EQ(band.text("txtYBandStop").get_Text(), "10.0");
    EXPECT_TRUE(band.get_Changed());
}

TEST(ChartPageModes, HandlersFailAsTheirModeSays) {
    std::vector<QString> reported;
    SetFormErrorHandler([&](const QString& message) { reported.push_back(message); });
    pageScale page;
    page.setSelectedControls({std::make_shared<Bare>()});
    // The loader skipped every step and left the page ready, unchanged.
    EXPECT_TRUE(page.PageReady);
    EXPECT_FALSE(page.get_Changed());
    EXPECT_EQ(page.list("cmbScaleTicMode").get_ListIndex(), -1);

    // Continue: the failed write is skipped and the page still marked changed.
    Pick(page.list("cmbScaleTicMode"), 1);
    EXPECT_TRUE(page.get_Changed());
    EXPECT_TRUE(reported.empty());
    page.put_Changed(false);
    // Stop: the handler ends without marking the page changed; a pair's ready flag is back on.
    Type(page.text("txtScaleMax"), "5");
    Type(page.text("txtScaleStartPos"), "0.5");
    EXPECT_FALSE(page.get_Changed());
    EXPECT_TRUE(page.PageReady);
    EXPECT_TRUE(reported.empty());
    // Pass on: the failure goes back to whoever raised the event.
    Pick(page.list("cmbScaleDataType"), 1);
    EXPECT_FALSE(page.get_Changed());
    EXPECT_EQ(reported.size(), 1u);
    SetFormErrorHandler(nullptr);
}

TEST_F(ChartPageTest, PagesFilledFromAChartOffItsDefaults) {
    Put("TrackNum", Variant(std::int32_t(2)));
    Put("ScaleNum", Variant(std::int32_t(3)));
    Put("VarNum", Variant(std::int32_t(4)));
    Put("XBandNum", Variant(std::int32_t(2)));
    Put("YBandNum", Variant(std::int32_t(1)));
    Put("FontNum", Variant(std::int32_t(4)));
    Put("GridColorARGB", Variant(std::int32_t(0xFF2060A0)));
    Put("AreaLeft", Variant(0.2));
    Put("XMax", Variant(250.0));
    Put("XLabelFormat", Variant(QStringLiteral("0.0")));
    Put("CursorWindowText", Variant(QStringLiteral("光标 ")));
    Put("CursorWidth", Variant(std::int32_t(3)));
    Put("LegendNum", Variant(std::int32_t(2)));
    Put("LegendText", Variant(QStringLiteral("温度 ")));
    Put("MarkNum", Variant(std::int32_t(3)));
    Put("MarkShape", Variant(std::int32_t(10)));
    Put("AnnotationNum", Variant(std::int32_t(1)));
    Put("AnnotationText", Variant(QStringLiteral("峰值")));
    const std::vector<QUuid> ids = [] {
        std::vector<QUuid> all;
        for (PageIdentityOf page : ChartPageIdentities())
            all.push_back(page().classId);
        return all;
    }();
    trend.site.clear();
    PropertySheet whole({trend.control}, ids);
    ASSERT_EQ(whole.pageCount(), int(ids.size()));
    EXPECT_TRUE(trend.site.changes().isEmpty());
    auto& cursor = *static_cast<pageCursor*>(whole.page(6));
    EXPECT_EQ(cursor.text("txtCursorWindowText").get_Text(), "光标 ");
    EXPECT_EQ(cursor.list("cmbCursorWidth").get_Text(), "3");
    auto& xAxis = *static_cast<pageXAxis*>(whole.page(1));
    EXPECT_EQ(xAxis.list("cmbXLabelAlign").List(0), "0-左对齐 ");
    EXPECT_EQ(xAxis.frame("fraText").get_Caption(), "文本：");
    auto& legend = *static_cast<pageLegend*>(whole.page(7));
    EXPECT_EQ(legend.text("txtLegendText").get_Text(), "温度 ");
    EXPECT_EQ(legend.list("cmbLegendID").get_ListCount(), 2);
    auto& mark = *static_cast<pageMark*>(whole.page(8));
    EXPECT_EQ(mark.list("cmbMarkShape").get_Text(), "10-箭头2");
    auto& annotation = *static_cast<pageAnnotation*>(whole.page(9));
    EXPECT_EQ(annotation.list("cmbAnnotationYAlignMode").List(1), "1-底对齐 ");
    test::WriteSnapshot(whole.grab().toImage(), "trend_chart_sheet");
    for (int i = 0; i < whole.pageCount(); ++i) {
        auto* page = static_cast<pages::ChartPage*>(whole.page(i));
        test::WriteSnapshot(page->widget()->grab().toImage(), "trend_" + page->className());
    }
}
