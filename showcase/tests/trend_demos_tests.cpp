// The candle and logarithmic Trend demonstrations driven headless through their buttons, the
// chart's mouse and keys and the panel's widgets, with message boxes recorded.
#include "showcase/forms.h"
#include "showcase/showcase.h"

#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "tests/support/trace_find.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace vgk::showcase {
namespace {

const QString kMarkMessage = QStringLiteral("Mark %1 double click event.");
const QString kAnnotationsGone =
    QStringLiteral("Annotation items for this demo has been all removed.");
const QString kXBandThere = QStringLiteral("One xband has beed added for this demo.");
const QString kYBandThere = QStringLiteral("One yband has beed added for this demo.");

// A mouse event of the left button at p on the widget.
void Mouse(QWidget* w, QEvent::Type type, QPointF p) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Press(QWidget* w, QPointF p) {
    Mouse(w, QEvent::MouseButtonPress, p);
    Mouse(w, QEvent::MouseButtonRelease, p);
}
void DoubleClick(QWidget* w, QPointF p) {
    Press(w, p);
    Mouse(w, QEvent::MouseButtonDblClick, p);
    Mouse(w, QEvent::MouseButtonRelease, p);
}
void Key(QWidget* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

// The candle of variable 0 at buffer index `index` (1 the oldest): x, date, open, close, high,
// low; false when there is none.
bool CandleAt(const Placed& t, int index, std::array<Variant, 8>& out) {
    out = {std::int32_t(0), std::int32_t(index), 0.0, Variant::fromDate(0), 0.0, 0.0, 0.0, 0.0};
    return t.callRef("GetCandleXYValueFromBuf", out).toLong() == 1;
}
// An empty store still answers for its first place, with a candle of date 0.
bool HasCandles(const Placed& t) {
    std::array<Variant, 8> first;
    return CandleAt(t, 1, first) && first[3].toDate() != 0;
}

// The program from its start form, over a simulated clock; every message box is recorded.
class TrendDemos : public ::testing::Test {
protected:
    explicit TrendDemos(QString folder = QStringLiteral(SHOWCASE_DATA_DIR))
        : app(std::move(folder)) {
        ui.allowUnexpected();
        app.onEnd = [this] { ended = true; };
        app.start();
    }
    // Clicks the navigation button of that form on the form shown now.
    ShowcaseForm* open(int index) {
        app.current()->button(index).put_Value(true);
        QCoreApplication::processEvents();
        return app.current();
    }
    // The chart of the Trend demo shown now (Trend1 on form 7 ... Trend4 on form 10).
    Placed chart() const {
        return app.current()->placed(QStringLiteral("Trend%1").arg(app.current()->ownButton() - 6));
    }
    template <class W> W* widget(const char* name) const {
        return app.current()->form().widget()->findChild<W*>(QString::fromLatin1(name));
    }
    void click(const char* button) {
        auto* b = widget<QPushButton>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    QStringList prompts() const {
        QStringList out;
        for (const auto& call : ui.calls())
            out << call.prompt;
        return out;
    }
    QImage picture() const { return app.current()->form().widget()->grab().toImage(); }
    // The candle demo as its load leaves it: no data, marks and annotation hidden, only
    // "LoadData" enabled.
    void expectEmptyCandleChart() {
        EXPECT_TRUE(widget<QPushButton>("cmdLoadCandleData")->isEnabled());
        EXPECT_FALSE(widget<QPushButton>("cmdClear")->isEnabled());
        EXPECT_FALSE(HasCandles(chart()));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(item("MarkID", i, "MarkShape").toLong(), 0) << i;
        EXPECT_EQ(item("AnnotationID", 0, "AnnotationText").toString(), QString());
    }
    Variant item(const char* selector, int id, const char* member) const {
        chart().put(selector, std::int32_t(id));
        return chart().get(member);
    }

    SimulatedClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 30))};
    test::ScriptedUi ui;
    Showcase app;
    bool ended = false;
};

TEST_F(TrendDemos, BothDemosOpenEmptyAndMoveWhenTheirDataIsLoaded) {
    struct Case {
        int index;
        const char* load;
    };
    for (const Case c : {Case{9, "cmdLoadCandleData"}, Case{10, "cmdLoadLogData"}}) {
        SCOPED_TRACE(c.index);
        ShowcaseForm* f = open(c.index);
        ASSERT_EQ(f->ownButton(), c.index);
        ASSERT_TRUE(f->placeErrors().isEmpty()) << f->placeErrors().join("; ").toStdString();
        ASSERT_TRUE(chart().valid());
        const QImage empty = picture();
        test::WriteSnapshot(empty, QStringLiteral("trend_demos_%1_empty").arg(FormName(c.index)));
        clock.advance(10000);
        EXPECT_EQ(picture(), empty) << "nothing moves before the data are loaded";
        click(c.load);
        clock.advance(10000);
        const QImage loaded = picture();
        test::WriteSnapshot(loaded, QStringLiteral("trend_demos_%1_loaded").arg(FormName(c.index)));
        EXPECT_NE(loaded, empty);
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join("; ").toStdString();
        EXPECT_FALSE(ended);
    }
}

TEST_F(TrendDemos, CandlesMarksAndAnnotationComeWithLoadAndGoWithClear) {
    open(9);
    Placed t = chart();
    auto* load = widget<QPushButton>("cmdLoadCandleData");
    auto* clear = widget<QPushButton>("cmdClear");
    ASSERT_TRUE(load && clear);
    expectEmptyCandleChart();

    load->click();
    std::array<Variant, 8> candle;
    EXPECT_FALSE(load->isEnabled());
    EXPECT_TRUE(clear->isEnabled());
    const QImage first = picture();
    ASSERT_TRUE(CandleAt(t, 1, candle));
    EXPECT_EQ(candle[2].toDouble(), 0);
    EXPECT_EQ(CStr(candle[3]),
              CStr(Variant::fromDate(DateValueOf(QDateTime(QDate(2011, 12, 21), QTime(0, 0))))));
    EXPECT_EQ(candle[4].toDouble(), 2230.18); // open
    EXPECT_EQ(candle[5].toDouble(), 2191.76); // close
    EXPECT_EQ(candle[6].toDouble(), 2237.47); // high
    EXPECT_EQ(candle[7].toDouble(), 2188.71); // low
    ASSERT_TRUE(CandleAt(t, 41, candle));
    EXPECT_EQ(candle[2].toDouble(), 40);
    EXPECT_EQ(candle[6].toDouble(), 2439.98);
    EXPECT_FALSE(CandleAt(t, 42, candle));

    struct Mark {
        double x, y;
        int offset, shape;
    };
    const Mark marks[3] = {{17, 2196.38, 12, 9}, {10, 2132.63, 3, 5}, {40, 2439.98, -3, 6}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item("MarkID", i, "MarkXValue").toDouble(), marks[i].x);
        EXPECT_EQ(t.num("MarkYValue"), marks[i].y);
        EXPECT_EQ(t.num("MarkYOffset"), marks[i].offset);
        EXPECT_EQ(t.num("MarkShape"), marks[i].shape);
    }
    EXPECT_EQ(item("AnnotationID", 0, "AnnotationText").toString(),
              QStringLiteral("This is a mark."));
    EXPECT_EQ(t.num("AnnotationXValue"), 40);
    EXPECT_EQ(t.num("AnnotationYValue"), 2439.98);
    EXPECT_EQ(t.num("AnnotationYOffset"), -3);

    clear->click();
    expectEmptyCandleChart();

    // Loaded again: the same chart, the candles again at x 0 to 40.
    load->click();
    ASSERT_TRUE(CandleAt(t, 1, candle));
    EXPECT_EQ(candle[2].toDouble(), 0);
    ASSERT_TRUE(CandleAt(t, 41, candle));
    EXPECT_EQ(candle[2].toDouble(), 40);
    EXPECT_EQ(picture(), first);
}

// The centre of the box a text was drawn in, and of each fill of the marks' colour and size.
QPointF TextCentre(const DrawTrace& trace, const QString& text) {
    for (const TraceItem* i : trace.texts())
        if (i->text == text) return i->bounds.center();
    ADD_FAILURE() << "no text " << text.toStdString();
    return {};
}

TEST_F(TrendDemos, DoubleClicksOnCaptionAnnotationAndMarksSayWhatWasHit) {
    open(9);
    click("cmdLoadCandleData");
    Placed t = chart();
    std::vector<QPointF> markCentres;
    DrawTrace trace = test::TraceOf(t.control()->Image(), [&] { t.call("vgkRedraw"); });
    for (int i = 0; i < 3; ++i) {
        const auto colour = ArgbColor(item("MarkID", i, "MarkFillStartColor").toLong());
        const double w = t.num("MarkWidth"), h = t.num("MarkHeight");
        std::vector<QRectF> boxes;
        for (const TraceItem* f : trace.of(TraceKind::FillPath))
            if (!f->colors.empty() && f->colors.front() == colour &&
                std::abs(f->bounds.width() - w) <= 1 && std::abs(f->bounds.height() - h) <= 1)
                boxes.push_back(f->bounds);
        ASSERT_EQ(boxes.size(), 3u) << "the three marks share their design";
        markCentres.push_back(boxes[std::size_t(i)].center());
    }
    struct Case {
        QPointF at;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {TextCentre(trace, "Historical Candle  Demo"), {"Caption 0 double click event."}},
        {markCentres[1], {kMarkMessage.arg(1)}},
        {markCentres[0], {kMarkMessage.arg(0)}},
        {TextCentre(trace, "This is a mark."), {"Annotation 0 double click event."}},
        // Mark 2 reaches into the annotation's corner: one box for each, annotations first.
        {markCentres[2], {"Annotation 0 double click event.", kMarkMessage.arg(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.join("; ").toStdString());
        ui.clear();
        DoubleClick(t.widget(), c.at);
        EXPECT_EQ(prompts(), c.expected);
        for (const auto& call : ui.calls())
            EXPECT_EQ(call.style, vbOKOnly);
    }
}

TEST_F(TrendDemos, AClickInATrackSelectsItsScaleAndTheCursorShowsTheCandleDate) {
    // A locale whose short date is not the ISO form, for the length of the test.
    struct GermanDates {
        QLocale before;
        GermanDates() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~GermanDates() { QLocale::setDefault(before); }
    } german;
    open(9);
    click("cmdLoadCandleData");
    Placed t = chart();
    QWidget* w = t.widget();
    t.put("ScaleID", std::int32_t(1));
    Press(w, {w->width() * 0.5, w->height() * 0.3});
    EXPECT_EQ(t.num("ClickTrackID"), 0);
    EXPECT_EQ(t.num("ScaleID"), 0);
    Press(w, {w->width() * 0.5, w->height() * 0.8});
    EXPECT_EQ(t.num("ClickTrackID"), 1);
    EXPECT_EQ(t.num("ScaleID"), 1);

    Press(w, {w->width() * 0.5, w->height() * 0.3});
    Key(w, Qt::Key_Home);
    for (int i = 0; i < 8; ++i)
        Key(w, Qt::Key_Right);
    EXPECT_EQ(t.num("CursorX"), 8);
    EXPECT_EQ(t.get("CursorWindowText").toString(), QStringLiteral("04.01.12"));
    EXPECT_EQ(t.get("CursorWindowText").toString(),
              QLocale().toString(QDate(2012, 1, 4), QLocale::ShortFormat));
    for (int i = 8; i < 21; ++i)
        Key(w, Qt::Key_Right);
    const QString date = QLocale().toString(QDate(2012, 1, 30), QLocale::ShortFormat);
    EXPECT_EQ(t.get("CursorWindowText").toString(), date);

    // Clear empties the chart but leaves the cursor where it was, with the last date the form
    // gave its window: only a cursor move asks the form for a new text.
    click("cmdClear");
    EXPECT_FALSE(HasCandles(t));
    EXPECT_EQ(t.num("CursorX"), 21);
    EXPECT_EQ(t.get("CursorWindowText").toString(), date);
    test::WriteSnapshot(picture(), QStringLiteral("trend_demos_frmTrendDemo3_cleared"));
}

TEST_F(TrendDemos, ComingBackRunsTheLoadAgain) {
    open(9);
    click("cmdLoadCandleData");
    open(10);
    click("cmdLoadLogData");
    EXPECT_EQ(chart().num("AnnotationNum"), 9);
    open(9);
    expectEmptyCandleChart();
    open(10);
    EXPECT_EQ(chart().num("AnnotationNum"), 0);
    EXPECT_EQ(widget<QLineEdit>("txtVarPointShadowWidth")->text(), QStringLiteral("2"));
}

TEST_F(TrendDemos, LogPointsCarryTheirValuesReadBackAsAnnotations) {
    open(10);
    click("cmdLoadLogData");
    click("cmdLoadLogData"); // again: the same nine points and annotations
    Placed t = chart();
    const QStringList texts = {"0.02;0.10",  "0.10;0.02",     "0.30;0.60",
                               "1.00;10.00", "5.00;70.00",    "10.00;1.00",
                               "40.00;4.00", "100.00;300.00", "400.00;80.00"};
    ASSERT_EQ(t.num("AnnotationNum"), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item("AnnotationID", i, "AnnotationText").toString(), texts[i]);
        EXPECT_EQ(t.num("AnnotationYAlignMode"), 1);
        EXPECT_EQ(t.num("AnnotationXAlignMode"), 2);
        EXPECT_EQ(t.num("AnnotationYOffset"), -6);
        EXPECT_EQ(t.num("AnnotationShadowWidth"), 3);
        EXPECT_EQ(std::uint32_t(t.get("AnnotationFillEndColor").toLong()), 0xFF0000FFu);
    }
    std::vector<Variant> args = {std::int32_t(0), std::int32_t(10), 0.0, 0.0};
    EXPECT_EQ(t.callRef("GetXYValueFromBuf", args).toLong(), 0) << "nine points, not eighteen";
    args = {std::int32_t(0), std::int32_t(9), 0.0, 0.0};
    ASSERT_EQ(t.callRef("GetXYValueFromBuf", args).toLong(), 1);
    EXPECT_EQ(args[3].toDouble(), 80);

    // Removal goes from the last annotation: the first eight stay as they were.
    click("cmdRemoveAnnotation");
    EXPECT_EQ(t.num("AnnotationNum"), 8);
    EXPECT_EQ(item("AnnotationID", 7, "AnnotationText").toString(), texts[7]);
}

TEST_F(TrendDemos, BandAndAnnotationButtonsRefuseWithTheirMessages) {
    struct Case {
        const char* name;
        QStringList presses;
        QStringList expected;
    };
    const QStringList nineRemovals(9, QStringLiteral("cmdRemoveAnnotation"));
    const std::vector<Case> cases = {
        {"nothing to remove before loading", {"cmdRemoveAnnotation"}, {kAnnotationsGone}},
        {"the ninth removal and every further one say so",
         QStringList{"cmdLoadLogData"} + nineRemovals + QStringList{"cmdRemoveAnnotation"},
         {kAnnotationsGone, kAnnotationsGone}},
        {"a second x band",
         {"cmdAddXBand", "cmdAddXBand", "cmdRemoveXBand", "cmdAddXBand"},
         {kXBandThere}},
        {"a second y band",
         {"cmdAddYBand", "cmdAddYBand", "cmdRemoveYBand", "cmdAddYBand"},
         {kYBandThere}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(9);
        open(10);
        ui.clear();
        for (const QString& b : c.presses)
            click(b.toLatin1().constData());
        EXPECT_EQ(prompts(), c.expected);
        for (const auto& call : ui.calls())
            EXPECT_EQ(call.style, vbOKOnly);
    }
    // The bands stand where they were put, in plain units on the logarithmic axes.
    Placed t = chart();
    EXPECT_EQ(t.num("YBandNum"), 1);
    EXPECT_DOUBLE_EQ(item("YBandID", 0, "YBandStart").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(t.num("YBandStop"), 10.0);
    EXPECT_EQ(std::uint32_t(t.get("YBandColor").toLong()), 0xFF00FF00u);
    click("cmdAddXBand");
    EXPECT_DOUBLE_EQ(item("XBandID", 0, "XBandStart").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(t.num("XBandStop"), 10.0);
    EXPECT_EQ(std::uint32_t(t.get("XBandColorARGB").toLong()), 0xFFFF0000u);
    click("cmdRemoveYBand");
    EXPECT_EQ(t.num("YBandNum"), 0);
}

TEST_F(TrendDemos, PointPanelShowsTheVariableAndEditsIt) {
    open(10);
    Placed t = chart();
    auto* shape = widget<QComboBox>("cmbVarPointShape");
    auto* gradient = widget<QComboBox>("cmbVarPointGradientMode");
    auto* area = widget<QCheckBox>("chkVarAreaFill");
    auto* bar = widget<QScrollBar>("vscVarPointShadowWidth");
    auto* text = widget<QLineEdit>("txtVarPointShadowWidth");
    ASSERT_TRUE(shape && gradient && area && bar && text);
    EXPECT_EQ(shape->count(), 7);
    EXPECT_EQ(shape->itemText(0), QStringLiteral("0-None "));
    EXPECT_EQ(shape->itemText(5), QStringLiteral("5-x shape"));
    EXPECT_EQ(gradient->itemText(7), QStringLiteral("7-VerticalCenter"));
    // As designed: triangles, no gradient, no area, shadow 2.
    EXPECT_EQ(shape->currentIndex(), 6);
    EXPECT_EQ(gradient->currentIndex(), 0);
    EXPECT_FALSE(area->isChecked());
    EXPECT_EQ(text->text(), QStringLiteral("2"));
    EXPECT_TRUE(text->isReadOnly());

    shape->setCurrentIndex(3);
    emit shape->activated(3);
    gradient->setCurrentIndex(5);
    emit gradient->activated(5);
    area->click();
    t.put("VarID", std::int32_t(0));
    EXPECT_EQ(t.num("VarPointShape"), 3);
    EXPECT_EQ(t.num("VarPointGradientMode"), 5);
    EXPECT_TRUE(t.get("VarAreaFill").toBool());
    struct Width {
        int bar;
        const char* shown;
        double stored;
    };
    // Above 10 the chart keeps its width while the box shows the bar.
    for (const Width wd : {Width{7, "7", 7}, Width{15, "15", 7}, Width{0, "0", 0}}) {
        bar->setValue(100 - wd.bar); // the bar's top is 100
        EXPECT_EQ(text->text(), QString::fromLatin1(wd.shown));
        EXPECT_EQ(t.num("VarPointShadowWidth"), wd.stored);
    }
}

// The real-time demo turned and reversed from its lists: the chart takes each choice and the
// feed goes on drawing in it.
TEST_F(TrendDemos, FirstDemoInEveryOrientationAndDirection) {
    open(7);
    Placed t = chart();
    auto* orientation = widget<QComboBox>("cmbOrientation");
    auto* direction = widget<QComboBox>("cmbDirection");
    ASSERT_TRUE(orientation && direction);
    for (int o : {0, 1})
        for (int d : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "orientation " << o << " direction " << d);
            orientation->setCurrentIndex(o);
            emit orientation->activated(o);
            direction->setCurrentIndex(d);
            emit direction->activated(d);
            EXPECT_EQ(t.num("Orientation"), o);
            EXPECT_EQ(t.num("Direction"), d);
            const QImage before = picture();
            clock.advance(6000);
            const QImage after = picture();
            EXPECT_NE(after, before);
            test::WriteSnapshot(after,
                                QStringLiteral("trend_demos_frmTrendDemo1_%1_%2").arg(o).arg(d));
        }
}

// The time demo's cursor after a click: its window stands right of and above the crossing of the
// two cursor lines, and left of it where it would pass the control's right edge.
TEST_F(TrendDemos, TimeDemoCursorWindowBesideTheCrossing) {
    open(8);
    clock.advance(60000); // a minute of samples: the whole window
    Placed t = chart();
    QWidget* w = t.widget();
    const QColor windowFill =
        QColor::fromRgba(QRgb(std::uint32_t(t.get("CursorWindowBackFillStartColor").toLong())));
    for (double at : {0.3, 0.6, 0.85}) {
        SCOPED_TRACE(at);
        const QPointF p(w->width() * at, w->height() * 0.5);
        Press(w, p);
        ASSERT_TRUE(t.get("CursorWindowText").toString().startsWith("X="));
        DrawTrace trace = test::TraceOf(t.control()->Image(), [&] { t.call("vgkRedraw"); });
        std::vector<QRectF> boxes;
        for (const TraceItem& i : trace.items)
            if (i.kind == TraceKind::FillPath && !i.colors.empty() &&
                QColor::fromRgba(QRgb(std::uint32_t(i.colors.front()))) == windowFill)
                boxes.push_back(i.bounds);
        ASSERT_EQ(boxes.size(), 2u) << "the value box and the window";
        const QRectF window = boxes[1];
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(w->size())).contains(window));
        EXPECT_LT(window.bottom(), p.y()) << "above the crossing";
        test::WriteSnapshot(
            picture(), QStringLiteral("trend_demos_frmTrendDemo2_cursor_%1").arg(int(at * 100)));
    }
}

// Without the program's data files: the demos read none, so they open and run without a box.
struct EmptyFolder {
    test::TempDir empty;
};
class TrendDemosWithoutData : protected EmptyFolder, public TrendDemos {
protected:
    TrendDemosWithoutData() : TrendDemos(empty.path()) {}
};

TEST_F(TrendDemosWithoutData, OpenAndLoadWithoutAMessage) {
    for (auto [index, load] :
         {std::pair{9, "cmdLoadCandleData"}, std::pair{10, "cmdLoadLogData"}}) {
        ASSERT_EQ(open(index)->ownButton(), index);
        click(load);
        clock.advance(3000);
    }
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join("; ").toStdString();
    EXPECT_FALSE(ended);
}

} // namespace
} // namespace vgk::showcase
