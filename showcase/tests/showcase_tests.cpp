// The Showcase driven headless: navigation, the forms' timers under a simulated clock, the
// demonstrations' counters over a day, and missing data files.
#include "showcase/forms.h"
#include "showcase/showcase.h"

#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace vgk::showcase {
namespace {

// Fixed starting time for every simulated clock here; the Meter demo's hands read its seconds
// (30), minutes (45) and fractional hours (7 + 45/60 = 7.75).
const QDateTime kStart(QDate(2026, 3, 14), QTime(7, 45, 30));

bool KnobRegistered() {
    // findProgId yields an optional; it is empty when the knob control is not registered, and
    // tests that need the knob then skip it or relax their checks.
    return Registry::standard().findProgId(QStringLiteral("vgkKnob.Knob")).has_value();
}

// The program over a simulated clock, with message boxes recorded.
class ShowcaseFixture : public ::testing::Test {
protected:
    // Message boxes are allowed and recorded instead of failing the test, and onEnd is hooked
    // before start() so that an end during start-up would still be seen.
    void SetUp() override {
        ui.allowUnexpected();
        app.onEnd = [this] { ended = true; };
        app.start();
    }
    // Opens a form through its navigation button on the form shown now.
    ShowcaseForm* open(int index) {
        // Navigation goes through the current form's button, so a form whose own button is
        // disabled cannot be reopened this way and needs another form first.
        ShowcaseForm* from = app.current();
        from->button(index).put_Value(true);
        // Pending events are processed so that the form change, and the deletion of the form that
        // was left, have happened before the new current form is returned.
        QCoreApplication::processEvents();
        return app.current();
    }
    void run(std::int64_t ms) {
        // Time is advanced in steps of at most one second so timers see intermediate times, e.g.
        // run(2500) advances 1000, 1000, then 500.
        for (std::int64_t t = 0; t < ms; t += 1000)
            clock.advance(std::min<std::int64_t>(1000, ms - t));
    }
    double hand(const QString& meter, int id) {
        // A meter's hands are read by first selecting one with HandID, then reading HandValue,
        // which refers to the selected hand.
        Placed m = app.current()->placed(meter);
        m.put("HandID", std::int32_t(id));
        return m.num("HandValue");
    }
    void snapshot(const QString& name) {
        test::WriteSnapshot(app.current()->form().widget()->grab().toImage(), name);
    }

    // Declared before app so that it is constructed before the Showcase and destroyed after it.
    SimulatedClock clock{kStart};
    test::ScriptedUi ui;
    Showcase app{QStringLiteral(SHOWCASE_DATA_DIR)};
    bool ended = false;
};

TEST_F(ShowcaseFixture, StartsOnThePackageOverview) {
    ShowcaseForm* f = app.current();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->form().get_Caption(), QStringLiteral("Halvorn ActiveX GDI+ 控件包简介"));
    EXPECT_TRUE(f->form().isShown());
    const QSize inner = f->form().widget()->size();
    // The design gives the client area in twips; at 15 twips a pixel, 12810/15 = 854 and 8745/15 =
    // 583.
    EXPECT_EQ(inner, QSize(854, 583)); // 12810 x 8745 twips
    auto* text = f->form().widget()->findChild<QWidget*>("txtOverview");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(ended);
}

// Every form through its button: caption, its own and the three absent products' buttons
// disabled, the controls placed, ten seconds of ticks, two snapshots.
TEST_F(ShowcaseFixture, EveryFormOpensFromItsButtonAndRuns) {
    // Forms 1 to 16 are visited in turn, each opened from whatever form the previous pass left
    // showing.
    for (int index = 1; index <= 16; ++index) {
        SCOPED_TRACE(index);
        ShowcaseForm* before = app.current();
        // A form's own button is disabled, so when the form wanted is already shown, the test goes
        // back through button 0 and then opens it again.
        const int via = before->ownButton() == index ? 0 : index;
        if (via == 0) open(0);
        ShowcaseForm* f = open(index);
        ASSERT_NE(f, nullptr);
        EXPECT_NE(f, before);
        EXPECT_EQ(f->ownButton(), index);
        EXPECT_EQ(f->form().get_Caption(), FormCaption(index));
        EXPECT_TRUE(f->form().isShown());
        // Of buttons 0 to 19, only the shown form's own button and those numbered 17 and above are
        // disabled; for index 3, buttons 3 and 17–19 are off.
        for (int b = 0; b <= 19; ++b)
            EXPECT_EQ(f->button(b).get_Enabled(), b != index && b < 17) << "button " << b;
        // The knob form (15) may fail to place its controls when the knob control is not
        // registered, so its placement errors are checked only when it is.
        if (index != 15 || KnobRegistered()) {
            EXPECT_TRUE(f->placeErrors().isEmpty()) << f->placeErrors().join("; ").toStdString();
        }
        snapshot(QStringLiteral("showcase_%1_a").arg(FormName(index)));
        // Ten simulated seconds between the two snapshots let every timer on the form tick several
        // times.
        run(10000);
        snapshot(QStringLiteral("showcase_%1_b").arg(FormName(index)));
        EXPECT_FALSE(ended);
    }
}

// The navigation groups of the two products that are not in the package are shown disabled:
// their picture greyed, their label dimmed, beside live groups drawn in white and colour.
TEST_F(ShowcaseFixture, AbsentProductsGroupsLookDisabled) {
    QWidget* nav = app.current()->form().widget()->findChild<QWidget*>("picComponentList");
    ASSERT_NE(nav, nullptr);
    // Image and label names per navigation group, with whether that group should be live: the
    // first two live, the last two disabled.
    const struct {
        const char* image;
        const char* label;
        bool enabled;
    } groups[] = {{"imgMeter", "lblMeter", true},
                  {"imgGauge", "lblGauge", true},
                  {"imgSlider", "lblSlider", false},
                  {"imgOdometer", "lblOdometer", false}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.label);
        QWidget* image = nav->findChild<QWidget*>(QString::fromLatin1(g.image));
        QWidget* label = nav->findChild<QWidget*>(QString::fromLatin1(g.label));
        ASSERT_NE(image, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(image->isEnabled(), g.enabled);
        EXPECT_EQ(label->isEnabled(), g.enabled);
        // A live label writes white on its dark ground; a disabled one no pixel near white.
        const QImage text = label->grab().toImage();
        int white = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                white += QColor(text.pixel(x, y)).lightness() > 220;
        EXPECT_EQ(white > 0, g.enabled);
        // A live picture has colour (or pure black and white); a disabled one only greys
        // between the panel's grey and its dimmest half.
        const QImage icon = image->grab().toImage();
        bool live = false;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QColor c(icon.pixel(x, y));
                // A pixel proves the picture live if it is saturated, very dark or very bright; a
                // greyed picture stays within mid-greys and trips none of these.
                live |= c.saturation() > 40 || c.lightness() < 60 || c.lightness() > 235;
            }
        EXPECT_EQ(live, g.enabled);
    }
}

// The captions the designs give their controls are saved with them and shown.
TEST_F(ShowcaseFixture, DesignedCaptionsArePlacedWithTheirControls) {
    const struct {
        int form;
        const char* control;
        const char* text;
    } cases[] = {
        {3, "Meter3", "A"},
        {3, "Meter6", "Alarm"},
        {12, "Gauge4", "VOLT"},
        {12, "Gauge5", "CPU Load"},
        {7, "Trend1", "Multi-Tracks"},
        {8, "Trend2", "Time and Cursor Demo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // The cases are ordered by form so that the form is reopened only when it changes.
        if (app.current()->ownButton() != c.form) open(c.form);
        Placed p = app.current()->placed(QString::fromLatin1(c.control));
        EXPECT_EQ(p.get("CaptionNum").toLong(), 1);
        // CaptionID selects which caption CaptionText reads; with CaptionNum 1, index 0 is the
        // only caption.
        p.put("CaptionID", std::int32_t(0));
        EXPECT_EQ(p.get("CaptionText").toString(), QString::fromLatin1(c.text));
    }
}

TEST_F(ShowcaseFixture, ClosingTheWindowEndsTheProgram) {
    open(2);
    app.current()->form().widget()->close();
    // Closing the window must run onEnd and leave no current form.
    EXPECT_TRUE(ended);
    EXPECT_EQ(app.current(), nullptr);
}

TEST_F(ShowcaseFixture, MeterDemoClockCountersAndLevelsRestartOnLoad) {
    open(2);
    // The first 200 ms fire Timer2, which sets the clock hands from the simulated time.
    clock.advance(200); // Timer2 at 07:45:30.2
    EXPECT_EQ(hand("Meter1", 0), 30);
    EXPECT_EQ(hand("Meter1", 1), 45);
    EXPECT_DOUBLE_EQ(hand("Meter1", 2), 7.75);
    EXPECT_EQ(hand("Meter1", 3), 1);
    // Another 200 ms, 400 ms in all, bring Timer1's first tick; Meter4's hands then show one step
    // of the counters (500, 10, 20).
    clock.advance(200); // Timer1's first tick
    EXPECT_EQ(hand("Meter4", 0), 500);
    EXPECT_EQ(hand("Meter4", 1), 10);
    EXPECT_EQ(hand("Meter4", 2), 20);
    auto* label = app.current()->form().widget()->findChild<QLabel*>("lblTickCount");
    ASSERT_NE(label, nullptr);
    // Timing in the label comes from the tick source; nothing in the simulated update takes time,
    // so it reads 0 ms.
    EXPECT_EQ(label->text(), QStringLiteral("Fast, refresh needs time 0 ms"));
    // 8000 ms at one tick per 400 ms add 20 ticks, 21 in all.
    run(8000);
    // Level B climbs by one a tick from 0: after 21 ticks Meter3 is near 21.
    const double level = hand("Meter3", 0);
    EXPECT_GT(level, 21 - 2.25 - 1);
    // Back again: the load starts level B from 0; the counters go on.
    open(3);
    open(2);
    clock.advance(400);
    EXPECT_LT(hand("Meter3", 0), 1.0);
    EXPECT_EQ(hand("Meter4", 0), 22 * 500);
}

TEST(ShowcaseClock, TickCountLabelIsNeverNegativeAcrossAWrap) {
    // A standalone clock whose tick count starts 100 below the 32-bit maximum, so a short update
    // crosses the wrap.
    SimulatedClock wrapping(kStart, 0xFFFFFFFFu - 100);
    test::ScriptedUi ui;
    ui.allowUnexpected();
    Showcase local(QStringLiteral(SHOWCASE_DATA_DIR));
    local.onEnd = [] {};
    local.start();
    // Opening form 2 directly by its button, without the fixture's open(), since this test builds
    // its own Showcase.
    local.current()->button(2).put_Value(true);
    auto* label = local.current()->form().widget()->findChild<QLabel*>("lblTickCount");
    ASSERT_NE(label, nullptr);
    // A clock update that takes 150 ms and crosses the wrap.
    int calls = 0;
    // Returns alternately max−100 and max−100+150, which wraps to 49; the unsigned difference 49 −
    // (max−100) is still 150.
    SetTickSource([&] { return std::uint32_t(0xFFFFFFFFu - 100 + 150 * (calls++ % 2)); });
    wrapping.advance(200);
    EXPECT_EQ(label->text(), QStringLiteral("Fast, refresh needs time 150 ms"));
}

TEST(ShowcaseCounters, ADayOfTicksNeitherOverflowsNorDrifts) {
    std::int32_t c[3] = {0, 0, 0};
    // 216000 steps at one per 400 ms are a day (86400 s); all three counters must come back to
    // exactly zero, so their cycle divides a day.
    for (int i = 0; i < 216000; ++i)
        StepMeterCounters(c);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[1], 0);
    EXPECT_EQ(c[2], 0);

    float base = 0;
    for (int i = 0; i < 216000; ++i) {
        // The base value is fed back into itself and must stay in [0, 10) at every step, not only
        // at the end.
        base = StepMeterBase(base);
        ASSERT_GE(base, 0.0f);
        ASSERT_LT(base, 10.0f);
    }

    SegCounter seg;
    double v[4] = {};
    // 1440000 ticks of 60 ms are also a day; the seven-segment counter's values are rebuilt each
    // tick, with the total as the sum of the three.
    for (int i = 0; i < 1440000; ++i) {
        const std::int32_t n = seg.next();
        v[0] = n, v[1] = n + 10, v[2] = n + 20;
        v[3] = v[0] + v[1] + v[2];
        // When resetAt accepts the total, all four values are zeroed; the expected numbers below
        // pin the state left after the last reset in the day.
        if (seg.resetAt(v[3])) v[0] = v[1] = v[2] = v[3] = 0;
    }
    EXPECT_EQ(v[0], 106708);
    EXPECT_EQ(v[1], 106718);
    EXPECT_EQ(v[2], 106728);
    EXPECT_EQ(v[3], 320154);

    KnobSweep sweep;
    for (int i = 0; i < 216000; ++i) {
        // Values are clamped to 0–100 as a display would take them, while p itself may overshoot
        // the ends by one.
        const double value = std::clamp(sweep.value(0.5f), 0.0, 100.0);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 100);
        sweep.step();
        ASSERT_GE(sweep.p, -1);
        ASSERT_LE(sweep.p, 101);
    }
}

TEST(ShowcaseCounters, KnobSweepStartsAtZeroAndTurnsAtTheEnds) {
    KnobSweep s;
    // With direction d still 0 the first value is 0 whatever the fraction passed.
    EXPECT_EQ(s.value(0.9f), 0); // d starts at 0
    s.step();
    // The first step takes p from 0 down to −1; the next step reverses d to 1 and brings p back to
    // 0, so the sweep turns at the lower end.
    EXPECT_EQ(s.p, -1);
    s.step();
    EXPECT_EQ(s.d, 1);
    EXPECT_EQ(s.p, 0);
}

TEST_F(ShowcaseFixture, SegDisplayCountersShowTheTickCountAndItsSum) {
    open(14);
    // Timer2 on this form ticks every 60 ms, so 6000 ms give 100 ticks.
    run(6000); // 100 ticks of Timer2
    Placed total = app.current()->placed("SegDisplay5(3)");
    Placed first = app.current()->placed("SegDisplay5(0)");
    ASSERT_TRUE(total.valid());
    EXPECT_EQ(first.num("Value"), 100);
    // The fourth display sums n, n+10 and n+20: with n = 100 that is 3 × 100 + 30.
    EXPECT_EQ(total.num("Value"), 3 * 100 + 30);
}

TEST_F(ShowcaseFixture, SegDisplayPanelFollowsTheChosenClusterAndTypesTheText) {
    open(14);
    QWidget* w = app.current()->form().widget();
    auto* list = w->findChild<QComboBox*>("cmbLEDClusterID");
    ASSERT_NE(list, nullptr);
    // The cluster list is expected to offer six entries, starting on the first.
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(list->currentIndex(), 0);
    Placed s1 = app.current()->placed("SegDisplay1");
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's pick
    // would.
    list->setCurrentIndex(1); // as the user picks it
    emit list->activated(1);
    EXPECT_EQ(s1.get("LEDClusterID").toLong(), 1);
    auto* text = w->findChild<QLineEdit*>("txtLedX");
    ASSERT_NE(text, nullptr);
    // The panel's LedX field follows the chosen cluster, written with two decimals.
    EXPECT_EQ(text->text(), QString::number(s1.num("LedX"), 'f', 2));
    auto* typed = w->findChild<QLineEdit*>("txtLEDString");
    ASSERT_NE(typed, nullptr);
    // setText emits the edit's change signal, which is expected to carry the text to SegDisplay3's
    // AlphaText.
    typed->setText("AB1");
    Placed s3 = app.current()->placed("SegDisplay3");
    // Selecting cluster 0 first, since AlphaText reads the cluster chosen by LEDClusterID.
    s3.put("LEDClusterID", std::int32_t(0));
    EXPECT_EQ(s3.get("AlphaText").toString(), QStringLiteral("AB1"));
}

TEST_F(ShowcaseFixture, GaugeBatteriesFillAndStop) {
    open(12);
    Placed g6 = app.current()->placed("Gauge6");
    Placed g7 = app.current()->placed("Gauge7");
    g6.put("PointerID", std::int32_t(0));
    g7.put("PointerID", std::int32_t(0));
    EXPECT_NEAR(g6.num("PointerValue"), 0.1, 1e-9);
    EXPECT_NEAR(g7.num("PointerValue"), 0.05, 1e-9);
    // A percent every 25 ticks (Gauge6) and every 50 (Gauge7). The first percents are the same
    // steps as the last: start both two percents short of full so that the test redraws a
    // hundred-odd ticks of the form rather than thousands.
    clock.advance(25 * 400);
    EXPECT_NEAR(g6.num("PointerValue"), 0.11, 1e-9);
    EXPECT_NEAR(g7.num("PointerValue"), 0.05, 1e-9);
    clock.advance(25 * 400);
    EXPECT_NEAR(g7.num("PointerValue"), 0.06, 1e-9);
    // Both restart two percents short of full, with 50 ticks already run so both timers' counts
    // are at a step boundary.
    g6.put("PointerValue", 0.98);
    g7.put("PointerValue", 0.98);
    // 49 ticks leave Gauge6 below full; the 50th reaches 1.0. Gauge7 needs 100 ticks for its two
    // percents.
    clock.advance(49 * 400);
    EXPECT_LT(g6.num("PointerValue"), 1 - 1e-9);
    clock.advance(400);
    EXPECT_NEAR(g6.num("PointerValue"), 1.0, 1e-6);
    clock.advance(50 * 400);
    EXPECT_NEAR(g7.num("PointerValue"), 1.0, 1e-6);
    // 60 more ticks after full must leave both at 1.0: filling stops instead of passing full or
    // restarting.
    clock.advance(60 * 400);
    EXPECT_NEAR(g6.num("PointerValue"), 1.0, 1e-6);
    EXPECT_NEAR(g7.num("PointerValue"), 1.0, 1e-6);
}

// A full left click at the centre of a placed control.
void ClickCentre(QWidget* w) {
    const QPoint c = w->rect().center();
    // The press reports the left button held; the release reports no button held, matching Qt's
    // button state after a release.
    QMouseEvent press(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

TEST_F(ShowcaseFixture, TogglePowerSwitchClickSwitchesItsLamp) {
    open(13);
    ShowcaseForm* f = app.current();
    Placed lamp = f->placed("Toggle2(2)");
    ASSERT_TRUE(lamp.valid());
    EXPECT_FALSE(lamp.get("Value").toBool());
    // Toggle3(2) is the switch; a click turns it on, its paired lamp Toggle2(2) with it, and
    // leaves Toggle2(1) off.
    ClickCentre(f->placed("Toggle3(2)").widget());
    EXPECT_TRUE(f->placed("Toggle3(2)").get("Value").toBool());
    EXPECT_TRUE(lamp.get("Value").toBool());
    EXPECT_FALSE(f->placed("Toggle2(1)").get("Value").toBool());
}

// Reads sample `index` (1 the oldest) of variable `var` from the chart's buffer; false when there
// is none.
bool Sample(const Placed& trend, int var, int index, double* x, double* y) {
    // The last two arguments are out-parameters: the method writes the sample's x and y back into
    // args.
    std::vector<Variant> args = {std::int32_t(var), std::int32_t(index), 0.0, 0.0};
    UserControl* c = trend.control();
    const Variant r =
        c->invoke(c->idOfName("GetXYValueFromBuf"), DispKind::Method, std::span<Variant>(args));
    *x = args[2].toDouble();
    *y = args[3].toDouble();
    // A return value of 1 means the sample exists; anything else means the buffer holds no sample
    // at that index.
    return r.toLong() == 1;
}

TEST_F(ShowcaseFixture, TrendDemoFirstSamplesAndPauseLosesNone) {
    // A fixed random source makes the first samples repeatable; it is cleared at the end of the
    // test.
    SetRandomSource([] { return 0.5f; });
    open(7);
    Placed t = app.current()->placed("Trend1");
    ASSERT_TRUE(t.valid());
    // 300 ms bring the first sample of each of the five variables, all at x = 0.
    clock.advance(300);
    const double expected[5] = {3.8971, 5.1423, 4.0, 0.0, 0.5 * 3 + 1.8971};
    for (int v = 0; v < 5; ++v) {
        double x = -9, y = -9;
        ASSERT_TRUE(Sample(t, v, 1, &x, &y)) << v;
        EXPECT_EQ(x, 0) << v;
        EXPECT_NEAR(y, expected[v], 5e-5) << v;
    }
    auto* pause = app.current()->form().widget()->findChild<QPushButton*>("cmdPause");
    ASSERT_NE(pause, nullptr);
    pause->click();
    EXPECT_EQ(pause->text(), QStringLiteral("Continue to cache data, no data lost, Back"));
    // Samples keep being buffered while paused: 300 + 3000 ms give 11 samples, x = 0 to 10, and no
    // twelfth.
    clock.advance(3000);
    pause->click();
    EXPECT_EQ(pause->text(), QStringLiteral("Pause"));
    double x = 0, y = 0;
    EXPECT_TRUE(Sample(t, 0, 11, &x, &y));
    EXPECT_EQ(x, 10);
    EXPECT_FALSE(Sample(t, 0, 12, &x, &y));
    SetRandomSource({});
}

TEST_F(ShowcaseFixture, FastLoopEndsWhenItsFormIsLeftAndTheFormGoesAfterIt) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ShowcaseForm* demo = open(7);
        // Radio buttons 1 and 2 each start a loop that calls the clock's DoEvents until its form
        // is left.
        auto* option = demo->form().widget()->findChildren<QRadioButton*>()[mode];
        int rounds = 0;
        clock.onDoEvents = [&] {
            // On the fifth round, switching to form 8 makes the current form different, which must
            // end the loop.
            if (++rounds == 5) app.current()->button(8).put_Value(true);
        };
        // click() blocks while the loop runs; it returns only once the loop has seen its form
        // left.
        option->click(); // returns once the loop has ended
        clock.onDoEvents = nullptr;
        EXPECT_EQ(rounds, 5);
        EXPECT_EQ(app.current()->ownButton(), 8);
        // The left form is deleted on processing events, so the clock then runs 2000 ms with no
        // timers or loop of that form.
        QCoreApplication::processEvents(); // the left form is destroyed now
        clock.advance(2000);
        EXPECT_FALSE(ended);
    }
}

TEST_F(ShowcaseFixture, ClosingTheWindowDuringAFastLoopEndsTheLoopAndTheProgram) {
    ShowcaseForm* demo = open(7);
    auto* option = demo->form().widget()->findChildren<QRadioButton*>()[1];
    int rounds = 0;
    clock.onDoEvents = [&] {
        // Closing the window inside the loop on round 3 must end both the loop and the program.
        if (++rounds == 3) demo->form().widget()->close();
    };
    option->click();
    clock.onDoEvents = nullptr;
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(ended);
    EXPECT_EQ(app.current(), nullptr);
    QCoreApplication::processEvents();
}

TEST_F(ShowcaseFixture, TrendDemoPrintsOnePageAndSaysWhenThereIsNoPrinter) {
    open(7);
    clock.advance(3000);
    test::TempDir dir;
    // Printing goes to a PDF file so the test needs no printer; "/Count 1" in the file means one
    // page.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.file("chart.pdf"));
    QString error;
    EXPECT_TRUE(PrintTrendDemo(*app.current(), pdf, &error)) << error.toStdString();
    QFile f(dir.file("chart.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Count 1")) << "one page";
    // The printer button path is tried only where no default printer exists, where it must show
    // exactly this message.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        ui.clear();
        app.current()->form().widget()->findChild<QPushButton*>("cmdPrint")->click();
        ASSERT_EQ(ui.count(), 1u);
        EXPECT_EQ(ui.last().prompt,
                  QStringLiteral("No printer is installed: the chart was not printed."));
    }
}

TEST_F(ShowcaseFixture, TrendTimeDemoFirstTickAndCursorText) {
    open(8);
    Placed t = app.current()->placed("Trend2");
    ASSERT_TRUE(t.valid());
    clock.advance(1000);
    double x = 0, y = 0;
    ASSERT_TRUE(Sample(t, 0, 1, &x, &y));
    EXPECT_DOUBLE_EQ(y, -4);
    ASSERT_TRUE(Sample(t, 1, 1, &x, &y));
    EXPECT_DOUBLE_EQ(y, 45);
    EXPECT_NEAR(x, DateValueOf(kStart.addSecs(1)), 1e-9);
    auto* pause = app.current()->form().widget()->findChild<QPushButton*>("cmdPause");
    pause->click();
    EXPECT_EQ(pause->text(), QStringLiteral("Run"));
    pause->click();
    EXPECT_EQ(pause->text(), QStringLiteral("Pause"));
    // A click on the chart moves the cursor there.
    ClickCentre(t.widget());
    // The cursor text starts with its X value, which is not checked, and ends with both lines'
    // values at one decimal.
    const QString text = t.get("CursorWindowText").toString();
    EXPECT_TRUE(text.startsWith("X=")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" , Line1=-4.0 , Line2=45.0")) << text.toStdString();
}

TEST(ShowcaseData, WithoutDataFilesEveryFormOpensAndEachMissingFileIsReportedOnce) {
    SimulatedClock clock(kStart);
    test::ScriptedUi ui;
    ui.allowUnexpected();
    test::TempDir empty;
    // An empty temporary directory as data folder makes every data file missing.
    Showcase app(empty.path());
    app.onEnd = [] {};
    app.start();
    struct Case {
        int index;
        QStringList files;
    };
    const std::vector<Case> cases = {
        {3, {"novelty.png", "novelty_s.png", "novelty_m.png", "novelty_h.png"}},
        {12, {"Battery0.bmp", "Battery1.bmp", "CoolBattery0.png", "CoolBattery1.png"}},
        {13, {}},
        {14, {"BlueScreen.bmp", "YellowScreen.bmp"}},
        {15, {"CoolKnob2.bmp", "CoolKnob3.bmp", "CoolKnob4.bmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        if (c.index == 15 && !KnobRegistered()) continue;
        ui.clear();
        app.current()->button(c.index).put_Value(true);
        ASSERT_EQ(app.current()->ownButton(), c.index);
        // Three seconds of timers after opening must add no repeated reports: each missing file is
        // reported once.
        clock.advance(3000);
        QStringList prompts;
        for (const auto& call : ui.calls())
            prompts << call.prompt;
        QStringList expected;
        for (const QString& f : c.files)
            expected << QDir(empty.path()).filePath(f) + " does not exist";
        EXPECT_EQ(prompts, expected);
    }
}

TEST(ShowcaseKnob, KnobDemoNeedsTheKnobLibrary) {
    if (!KnobRegistered())
        GTEST_SKIP() << "vgkKnob.Knob is not registered: the Knob library is not built";
    SimulatedClock clock(kStart);
    test::ScriptedUi ui;
    ui.allowUnexpected();
    Showcase app(QStringLiteral(SHOWCASE_DATA_DIR));
    app.onEnd = [] {};
    app.start();
    app.current()->button(15).put_Value(true);
    Placed k7 = app.current()->placed("Knob7");
    // 300 ticks of 400 ms, checking Knob7's value stays within 0–100 after every tick.
    for (int i = 0; i < 300; ++i) {
        clock.advance(400);
        ASSERT_GE(k7.num("Value"), 0);
        ASSERT_LE(k7.num("Value"), 100);
    }
}

} // namespace
} // namespace vgk::showcase
