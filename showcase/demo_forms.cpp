/*
 * Builds the Showcase's demonstration forms. Each form places controls by class name in its
 * picture area, in units of a fifteenth of a pixel (4950 / 15 = 330). Load sets data files and
 * redraw modes. Timer ticks then write properties and call a redraw method. Several controls take
 * an ID property that selects which hand, pointer, band or cluster the following writes and reads
 * reach, so every such write is preceded by its ID. Showcase::make maps a form index to its
 * factory, and the per-tick counters of Meter demo 1 and Meter demo 2 live in the Showcase itself.
 */
#include "showcase/forms.h"

#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include <QPainter>
#include <QPlainTextEdit>

#include <cmath>

namespace vgk::showcase {

namespace {

// The classes the controls' programmatic identifiers name in the registry.
const QString kMeter = QStringLiteral("vgkMeter.Meter");
const QString kGauge = QStringLiteral("vgkGauge.Gauge");
const QString kToggle = QStringLiteral("vgkToggle.Toggle");
const QString kSegDisplay = QStringLiteral("vgkSegDisplay.SegDisplay");
const QString kKnob = QStringLiteral("vgkKnob.Knob");

// The new timer is owned by `timers`, and `slot` points at it. Growing the vector moves only the
// unique_ptrs, so `slot` stays valid. The timer is given its interval and tick handler but is not
// enabled here.
void AddTimer(std::vector<std::unique_ptr<Timer>>& timers, Timer*& slot, int ms,
              std::function<void()> tick) {
    timers.push_back(std::make_unique<Timer>());
    slot = timers.back().get();
    slot->put_Interval(ms);
    slot->Tick = std::move(tick);
}

// A demonstration with two timers, both stopped by the unload handler.
class TwoTimerForm : public ShowcaseForm {
public:
    // The tick lambdas capture this and dispatch through the virtual tick1 and tick2, so each tick
    // reaches the derived form's override.
    TwoTimerForm(Showcase& app, int index, int ms1, int ms2)
        : ShowcaseForm(app, index, FormCaption(index)) {
        AddTimer(timers_, Timer1, ms1, [this] { tick1(); });
        AddTimer(timers_, Timer2, ms2, [this] { tick2(); });
    }
    // Both timers are created in the constructor, so neither pointer is null here.
    void UnloadHandler() override {
        Timer1->put_Enabled(false);
        Timer2->put_Enabled(false);
    }
    virtual void tick1() = 0;
    virtual void tick2() = 0;

protected:
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    std::vector<std::unique_ptr<Timer>> timers_;
};

// The three clock hands of a meter: seconds, minutes, hours with the minutes' fraction.
void SetClockHands(const Placed& m, const QTime& t) {
    // Hours are folded into 0 to 11, and the minutes move hand 2 smoothly: at 15:30 it gets 3 + 30
    // / 60.0 = 3.5.
    SetHand(m, 0, t.second());
    SetHand(m, 1, t.minute());
    SetHand(m, 2, (t.hour() % 12) + t.minute() / 60.0);
}

class PackOverview : public ShowcaseForm {
public:
    explicit PackOverview(Showcase& app) : ShowcaseForm(app, 0, FormCaption(0)) {
        txtOverview = std::make_unique<TextBox>(picture1(), "txtOverview", true);
        // Starting at -15, -15 puts the box's edge one pixel outside the picture area.
        txtOverview->Move(-15, -15, 10185, 8610);
        txtOverview->put_Locked(true);
        QPlainTextEdit* e = txtOverview->textEdit();
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Base and Text are set explicitly, so the text is black on white whatever the style's
        // palette gives.
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        e->setPalette(pal);
        txtOverview->put_Text(OverviewText());
    }
    std::unique_ptr<TextBox> txtOverview;
};

class Intro : public ShowcaseForm {
public:
    // `picture` selects IntroPicture 0 meter, 1 trend, 2 gauge or 3 knob. The last ShowcaseForm
    // argument is true only for pictures 2 and 3.
    Intro(Showcase& app, int index, int picture)
        : ShowcaseForm(app, index, FormCaption(index), picture > 1) {
        Picture1->setPicture(IntroPicture(picture));
    }
};

class Plain : public ShowcaseForm {
public:
    Plain(Showcase& app, int index) : ShowcaseForm(app, index, FormCaption(index)) {}
};

// ---- frmMeterDemo1

class MeterDemo1 : public TwoTimerForm {
public:
    // Timer1 ticks every 400 ms and drives Meter2, Meter3, Meter4 and Meter6. Timer2 ticks every
    // 200 ms and drives the clock in Meter1.
    explicit MeterDemo1(Showcase& app) : TwoTimerForm(app, 2, 400, 200) {
        m[1] = place("Meter1", kMeter, 345, 4875, 2640, 2625);
        m[2] = place("Meter2", kMeter, 180, 1110, 3090, 3060);
        m[3] = place("Meter3", kMeter, 3510, 1110, 3090, 3060);
        m[4] = place("Meter4", kMeter, 6840, 1110, 3090, 3060);
        m[5] = place("Meter5", kMeter, 6855, 5040, 3015, 2265);
        m[6] = place("Meter6", kMeter, 3390, 5055, 3015, 2265);
        lblTickCount = std::make_unique<Label>(picture1(), "lblTickCount", "Fast");
        lblTickCount->Move(210, 4530, 3000, 300);
        lblMouseControl = std::make_unique<Label>(picture1(), "lblMouseControl", "MouseControl");
        lblMouseControl->Move(7590, 4635, 2000, 300);
        for (Label* l : {lblTickCount.get(), lblMouseControl.get()}) {
            l->setFont(QStringLiteral("Arial"), 9.75, true);
            l->put_BackStyle(0);
        }
    }
    void Load() override {
        // The sweeps restart on every load: a at level 10 and b at level 0, both rising.
        a = {10, 1};
        b = {0, 1};
        m[1].put("CaptionText", QString::number(Date().day()));
        // Meter5 keeps AutoRedraw on and no tick touches it. The others are redrawn explicitly in
        // the ticks.
        for (int i : {1, 2, 3, 4, 6}) m[i].put("AutoRedraw", false);
        Timer1->put_Enabled(true);
        Timer2->put_Enabled(true);
    }
    void tick1() override {
        SetHand(m[2], 0, double(Rnd()) * 8 + 123);
        SetHand(m[2], 1, double(Rnd()) * 6 / 10 + 5.2);
        m[2].call("vgkRedrawDynamic");
        // b is read before turnAndStep, so the hand shows this tick's level and the next tick sees
        // the stepped one.
        SetHand(m[3], 0, b.value(3));
        m[3].call("vgkRedrawDynamic");
        // With high 200 and low 0, b turns only after passing a bound. Level 200 steps to 201,
        // then turns back to 200, and on the way down 0 steps to -1 before turning, so b spans -1
        // to 201.
        b.turnAndStep(200, 0);
        // The counters belong to the Showcase, so they continue across reloads of this form
        // instead of restarting.
        auto& c = app_.meterCounters;
        StepMeterCounters(c);
        // Hand 0 shows the main counter, hand 1 counter 1 and hand 2 counter 2.
        SetHand(m[4], 0, c[2]);
        SetHand(m[4], 1, c[0]);
        SetHand(m[4], 2, c[1]);
        // CaptionID 0 is selected just before the write, so CaptionText goes to caption 0.
        m[4].put("CaptionID", std::int32_t(0));
        m[4].put("CaptionText", QString::number(c[2]));
        m[4].call("vgkRedraw");
        const double v = a.value(6);
        SetHand(m[6], 0, v);
        m[6].put("HandID", std::int32_t(1));
        // The colour follows the value the hand shows, with both bounds excluded: v 80 gives
        // 0xFFFFFF00, while v 60 or 100 gives 0xFF000000.
        m[6].put("HandFillStartColor",
                 std::int32_t(v > 60 && v < 100 ? 0xFFFFFF00u : 0xFF000000u));
        m[6].call("vgkRedrawDynamic");
        // High 95 and low 8 keep a between 7 and 96 by the same turn-after-passing rule.
        a.turnAndStep(95, 8);
    }
    void tick2() override {
        // The label reports how long one call of TickMeterClock on Meter1 takes.
        const std::uint32_t t0 = TickCount();
        TickMeterClock(m[1]);
        const std::uint32_t t1 = TickCount();
        // Unsigned difference: right across a wrap of the tick count.
        lblTickCount->put_Caption(QStringLiteral("Fast, refresh needs time %1 ms")
                                      .arg(TicksBetween(t0, t1)));
    }

    // Index 0 is never placed; m[1] to m[6] match the names Meter1 to Meter6.
    Placed m[7];
    // Load sets the sweeps again, so these initial values matter only before the first load.
    Sweep a{10, 1}, b{0, 1};
    std::unique_ptr<Label> lblTickCount, lblMouseControl;
};

// ---- frmMeterDemo2

class MeterDemo2 : public TwoTimerForm {
public:
    explicit MeterDemo2(Showcase& app) : TwoTimerForm(app, 3, 400, 200) {
        // Picture2 is 3990 x 3045, which is 266 x 203 pixels, the size of HousingPicture. Meter4
        // is placed within its area.
        Picture2 = std::make_unique<PictureBox>(picture1(), "Picture2");
        Picture2->Move(90, 975, 3990, 3045);
        Picture2->put_BorderStyle(0);
        Picture2->setPicture(HousingPicture());
        m[1] = place("Meter1", kMeter, 4380, 1335, 2250, 2445);
        m[2] = place("Meter2", kMeter, 6885, 1035, 3090, 3060);
        m[3] = place("Meter3", kMeter, 105, 4770, 3000, 2850);
        m[4] = place("Meter4", kMeter, 180, 1065, 3795, 2265);
        m[5] = place("Meter5", kMeter, 6705, 5355, 3210, 1725);
        m[6] = place("Meter6", kMeter, 3300, 5400, 3210, 1695);
    }
    static QImage HousingPicture() {
        // The picture is a dark frame with a light 250 x 150 window, a black strip over the bottom
        // 38 rows and two grey 28-pixel circles in that strip.
        QImage img(266, 203, QImage::Format_ARGB32);
        img.fill(QColor(40, 40, 40));
        QPainter p(&img);
        p.fillRect(8, 8, 250, 150, QColor(225, 225, 225));
        p.fillRect(0, 165, 266, 38, Qt::black);
        p.setBrush(QColor(90, 90, 90));
        p.drawEllipse(40, 170, 28, 28);
        p.drawEllipse(198, 170, 28, 28);
        return img;
    }
    void Load() override {
        a = {10, 1};
        b = {0, 1};
        // HandID chooses the hand that HandPictureFile sets. Hands 0, 1 and 2 get the _s, _m and
        // _h files, matching the seconds, minutes and hours order of SetClockHands.
        m[1].put("BackPictureFile", dataPath("novelty.png"));
        const char* hands[] = {"novelty_s.png", "novelty_m.png", "novelty_h.png"};
        for (int i = 0; i < 3; ++i) {
            m[1].put("HandID", std::int32_t(i));
            m[1].put("HandPictureFile", dataPath(hands[i]));
        }
        // All six meters are redrawn by the ticks: Meter1 in tick2 and the rest in tick1.
        for (int i = 1; i <= 6; ++i) m[i].put("AutoRedraw", false);
        Timer1->put_Enabled(true);
        Timer2->put_Enabled(true);
    }
    void tick1() override {
        // The base belongs to the Showcase. Both Meter2 hands are set just above it, and only then
        // does StepMeterBase raise it.
        float& base = app_.meterBase;
        SetHand(m[2], 0, double(Rnd()) * 5 / 10 + base);
        SetHand(m[2], 1, double(Rnd()) * 6 / 10 + base);
        m[2].call("vgkRedrawDynamic");
        base = StepMeterBase(base);
        SetHand(m[3], 0, b.value(3));
        m[3].call("vgkRedrawDynamic");
        // Bounds 100 and 0 keep b between -1 and 101.
        b.turnAndStep(100, 0);
        SetHand(m[6], 0, a.value(6));
        m[6].call("vgkRedrawDynamic");
        // Meter6 and Meter5 read sweep a at the same level, but each call of value draws its own
        // jitter.
        SetHand(m[5], 0, a.value(6));
        m[5].call("vgkRedrawDynamic");
        a.turnAndStep(95, 8);
        const double r = Rnd();
        // Meter4 follows the other meters. num reads the HandValue of the hand selected last, and
        // SetHand has just selected hand 0 on both Meter3 and Meter6.
        SetHand(m[4], 0, m[3].num("HandValue") / 10 + r);
        SetHand(m[4], 1, double(Rnd()) - 0.5 + 1);
        SetHand(m[4], 2, 100 - m[6].num("HandValue"));
        m[4].call("vgkRedrawDynamic");
    }
    void tick2() override {
        // Unlike TickMeterClock, this clock sets no fourth hand.
        SetClockHands(m[1], Now().time());
        m[1].call("vgkRedrawDynamic");
    }

    Placed m[7];
    Sweep a{10, 1}, b{0, 1};
    std::unique_ptr<PictureBox> Picture2;
};

// ---- frmGaugeDemo1

class GaugeDemo : public ShowcaseForm {
public:
    explicit GaugeDemo(Showcase& app) : ShowcaseForm(app, 12, FormCaption(12)) {
        // The sizes the designs are laid out for (pixels: 330 x 150, 120 x 478, 170 x 240, 330 x
        // 100, 330 x 84, 160 x 230, 220 x 120).
        g[1] = place("Gauge1", kGauge, 120, 120, 4950, 2250);
        g[2] = place("Gauge2", kGauge, 5250, 120, 1800, 7170);
        g[3] = place("Gauge3", kGauge, 7230, 120, 2550, 3600);
        g[4] = place("Gauge4", kGauge, 120, 2490, 4950, 1500);
        g[5] = place("Gauge5", kGauge, 120, 4110, 4950, 1260);
        g[6] = place("Gauge6", kGauge, 7230, 3840, 2400, 3450);
        g[7] = place("Gauge7", kGauge, 120, 5490, 3300, 1800);
        AddTimer(timers_, Timer1, 400, [this] { tick(); });
    }
    void Load() override {
        // Gauge7 keeps AutoRedraw on. Gauges 6 and 7 are the battery gauges, and battery() redraws
        // them with vgkRedraw.
        for (int i = 1; i <= 6; ++i) g[i].put("AutoRedraw", false);
        const char* files[2][2] = {{"Battery0.bmp", "Battery1.bmp"},
                                   {"CoolBattery0.png", "CoolBattery1.png"}};
        // Gauge6 gets the .bmp pair and Gauge7 the .png pair, files[k][band], then a full redraw
        // so the pictures show at once.
        for (int k = 0; k < 2; ++k) {
            const Placed& gg = g[6 + k];
            for (int band = 0; band < 2; ++band) {
                gg.put("BandID", std::int32_t(band));
                gg.put("BandPictureFile", dataPath(files[k][band]));
            }
            gg.call("vgkRedraw");
        }
    }
    // Fills band 1 of a battery gauge. With step 4, BandStop goes 0.00, 0.04 … 0.96. When c
    // reaches 100 it restarts at 0 and PointerValue rises by 0.01. Once PointerValue is 1 or more,
    // the gauge no longer changes. `c` is the caller's counter (c6 or c7), kept across ticks.
    void battery(const Placed& gg, std::int32_t& c, int step) {
        if (!(gg.num("PointerValue") < 1)) return;
        gg.put("BandID", std::int32_t(1));
        gg.put("BandStop", c / 100.0);
        c += step;
        if (c >= 100) {
            c = 0;
            gg.put("PointerValue", gg.num("PointerValue") + 0.01);
        }
        gg.call("vgkRedraw");
    }
    void tick() {
        g[1].put("PointerValue", double(Rnd()) * 5 + 30);
        g[1].call("vgkRedrawDynamic");
        g[2].put("PointerStop", double(Rnd()) * 5 + 20);
        g[2].call("vgkRedrawDynamic");
        // PointerID is put before each PointerStop, so pointer i lands near offsets[i].
        const double offsets[] = {7, 3, 5, 8};
        for (int i = 0; i < 4; ++i) {
            g[3].put("PointerID", std::int32_t(i));
            g[3].put("PointerStop", double(Rnd()) + offsets[i]);
        }
        g[3].call("vgkRedrawDynamic");
        // Pointer 0 of Gauge4 follows pointer 1's stop. The ID switches to 1 to read PointerStop,
        // then back to 0 to write the value with Rnd() - 0.5 added.
        g[4].put("PointerID", std::int32_t(1));
        const double s = g[4].num("PointerStop");
        g[4].put("PointerID", std::int32_t(0));
        g[4].put("PointerValue", double(Rnd()) + s - 0.5);
        g[4].call("vgkRedrawDynamic");
        // One v drives both pointer 0's stop and pointer 1's colours. Above 60 the fill runs
        // 0xFFFFFFFF to 0xFFFF0000; otherwise it runs 0xFFFF0000 to 0xFF000000.
        const double v = double(Rnd()) * 20 + 50;
        g[5].put("PointerID", std::int32_t(0));
        g[5].put("PointerStop", v);
        g[5].put("PointerID", std::int32_t(1));
        g[5].put("PointerFillStartColor", std::int32_t(v > 60 ? 0xFFFFFFFFu : 0xFFFF0000u));
        g[5].put("PointerFillEndColor", std::int32_t(v > 60 ? 0xFFFF0000u : 0xFF000000u));
        g[5].call("vgkRedrawDynamic");
        // With steps 4 and 2, Gauge6 fills twice as fast as Gauge7.
        battery(g[6], c6, 4);
        battery(g[7], c7, 2);
    }

    Placed g[8];
    std::int32_t c6 = 0, c7 = 0;
    // This form has its own single timer at 400 ms rather than TwoTimerForm's pair.
    Timer* Timer1 = nullptr;
    std::vector<std::unique_ptr<Timer>> timers_;
};

// ---- frmToggleDemo

class ToggleDemo : public ShowcaseForm {
public:
    explicit ToggleDemo(Showcase& app) : ShowcaseForm(app, 13, FormCaption(13)) {
        // One row per family, each cell a few pixels larger than its pictures (the lamps
        // Toggle2 straight above their power switches Toggle3); the text switch at the top
        // right. Pixels.
        struct Row {
            int count, top, height, width;
            std::vector<int> widths; // per cell when they differ
        };
        // Each row gives count, top, height and width in pixels. Width 0 means `widths` supplies
        // each cell's width and must hold `count` entries: 5 in row 4 and 9 in row 6.
        const Row rows[8] = {
            {8, 6, 38, 40, {}},   {6, 48, 24, 48, {}},
            {6, 76, 64, 48, {}},  {5, 144, 164, 0, {72, 88, 108, 136, 172}},
            {8, 312, 86, 48, {}}, {9, 402, 127, 0, {48, 72, 52, 88, 56, 80, 68, 60, 64}},
            {5, 533, 38, 40, {}}, {1, 6, 62, 300, {}},
        };
        for (int row = 1; row <= 8; ++row) {
            const Row& r = rows[row - 1];
            // Row 8, the single text switch, starts at x 371 beside the top rows; every other row
            // starts at 8.
            int left = row == 8 ? 371 : 8;
            for (int i = 0; i < r.count; ++i) {
                const int width = r.widths.empty() ? r.width : r.widths[std::size_t(i)];
                // Names take the form ToggleR(i), and the Click wiring below finds the controls by
                // these names.
                const QString name = QStringLiteral("Toggle%1(%2)").arg(row).arg(i);
                // Pixels are multiplied by 15, and cells are 4 pixels apart. In row 1, cell 1
                // starts at 8 + 40 + 4 = 52 pixels, which is 780.
                place(name, kToggle, left * 15, r.top * 15, width * 15, r.height * 15);
                left += width + 4;
            }
        }
        // Switch Toggle3(i) flips lamp Toggle2(i). Rows 2 and 3 both have six cells, so every
        // switch has a lamp, and the lamp is looked up by name on each click.
        for (int i = 0; i < 6; ++i)
            placed(QStringLiteral("Toggle3(%1)").arg(i)).on("Click", [this, i](auto) {
                const Placed lamp = placed(QStringLiteral("Toggle2(%1)").arg(i));
                lamp.put("Value", !lamp.get("Value").toBool());
            });
    }
    void Load() override {
        for (int i = 0; i < 6; ++i)
            placed(QStringLiteral("Toggle3(%1)").arg(i)).put("OnSound", dataPath("chimes.wav"));
    }
};

// ---- frmSegDisplayDemo

class SegDisplayDemo : public TwoTimerForm {
public:
    // Timer1 ticks every 500 ms for SegDisplay4 and SegDisplay6. Timer2 ticks every 60 ms for the
    // SegDisplay5 counter.
    explicit SegDisplayDemo(Showcase& app) : TwoTimerForm(app, 14, 500, 60) {
        // The sizes the designs lay their cells out for.
        s[1] = place("SegDisplay1", kSegDisplay, 240, 240, 5250, 1500);
        s[2] = place("SegDisplay2", kSegDisplay, 5640, 240, 4350, 1500);
        s[3] = place("SegDisplay3", kSegDisplay, 240, 1860, 5250, 1095);
        s[4] = place("SegDisplay4", kSegDisplay, 5640, 1860, 4350, 1500);
        // The five SegDisplay5 cells sit 1980 apart. Only cells 0 to 3 are animated; cell 4
        // carries the Comma Decimal label above it.
        for (int i = 0; i < 5; ++i)
            s5[i] = place(QStringLiteral("SegDisplay5(%1)").arg(i), kSegDisplay, 240 + i * 1980,
                          3750, 1905, 1095);
        s[6] = place("SegDisplay6", kSegDisplay, 240, 4980, 3600, 1305);
        s[7] = place("SegDisplay7", kSegDisplay, 3960, 4980, 2400, 1305);
        QWidget* p = picture1();
        // Every label starts 1300 wide, and callers that need another width move it again.
        auto label = [&](const char* text, int left, int top) {
            labels_.push_back(std::make_unique<Label>(p, "Label", QString::fromUtf8(text)));
            labels_.back()->Move(left, top, 1300, 255);
        };
        label("Comma Decimal", 240 + 4 * 1980, 3480);
        labels_.back()->Move(240 + 4 * 1980, 3480, 1900, 255);
        label("LEDClusterID:", 6480, 5010);
        cmbLEDClusterID = std::make_unique<ComboBox>(p, "cmbLEDClusterID");
        cmbLEDClusterID->Move(7780, 4980, 1800, 300);
        // A position field: its label, locked text box and scroll bar (100 at the top, -50 at
        // the bottom).
        auto field = [&](const char* caption, const char* box, const char* bar, int left,
                         std::unique_ptr<TextBox>& text, std::unique_ptr<VScrollBar>& scroll) {
            label(caption, left, 5430);
            labels_.back()->Move(left, 5430, 700, 255); // up to its text box
            text = std::make_unique<TextBox>(p, box);
            text->Move(left + 700, 5400, 800, 285);
            text->put_Locked(true);
            scroll = std::make_unique<VScrollBar>(p, bar);
            scroll->Move(left + 1550, 5400, 255, 900);
            scroll->put_Min(100);
            scroll->put_Max(-50);
            scroll->put_SmallChange(1);
            scroll->put_Value(0);
        };
        field("LedX:", "txtLedX", "vscLedX", 6480, txtLedX, vscLedX);
        field("LedY:", "txtLedY", "vscLedY", 8300, txtLedY, vscLedY);
        // The bars' Change handlers are assigned only below, so the texts are filled here to match
        // the bars' start value 0.
        txtLedX->put_Text("0");
        txtLedY->put_Text("0");
        chkBlinkEnabled = std::make_unique<CheckBox>(p, "chkBlinkEnabled", "BlinkEnabled");
        chkBlinkEnabled->Move(6480, 6480, 1800, 285);
        txtLEDString = std::make_unique<TextBox>(p, "txtLEDString");
        txtLEDString->Move(240, 6480, 3600, 285);
        chkItalic = std::make_unique<CheckBox>(p, "chkItalic", "Italic");
        chkItalic->Move(3960, 6480, 1200, 285);

        // An index below 0 (no selection) is ignored. Otherwise SegDisplay1 switches cluster and
        // that cluster's LedX and LedY are read back, with the bars taking them in hundredths,
        // rounded: x 0.25 gives 25.
        cmbLEDClusterID->Click = [this] {
            const int i = cmbLEDClusterID->get_ListIndex();
            if (i < 0) return;
            s[1].put("LEDClusterID", std::int32_t(i));
            const double x = s[1].num("LedX"), y = s[1].num("LedY");
            txtLedX->put_Text(QString::number(x, 'f', 2));
            txtLedY->put_Text(QString::number(y, 'f', 2));
            vscLedX->put_Value(int(std::nearbyint(x * 100)));
            vscLedY->put_Value(int(std::nearbyint(y * 100)));
        };
        vscLedX->Change = [this] { moved(*vscLedX, *txtLedX, "LedX"); };
        vscLedY->Change = [this] { moved(*vscLedY, *txtLedY, "LedY"); };
        chkBlinkEnabled->Click = [this] {
            s[1].put("BlinkEnabled", chkBlinkEnabled->get_Value() == 1);
        };
        // Both SegDisplay3 handlers select cluster 0 first, so AlphaText and ItalicAngle are
        // written to cluster 0.
        txtLEDString->Change = [this] {
            s[3].put("LEDClusterID", std::int32_t(0));
            s[3].put("AlphaText", txtLEDString->get_Text());
        };
        chkItalic->Click = [this] {
            s[3].put("LEDClusterID", std::int32_t(0));
            s[3].put("ItalicAngle", std::int32_t(chkItalic->get_Value() == 1 ? 87 : 90));
        };
    }
    // The member gets the parsed text, so SegDisplay1 receives exactly what the box shows: bar -37
    // gives "-0.37" and -0.37.
    void moved(ScrollBar& bar, TextBox& box, const char* member) {
        const QString text = QString::number(bar.get_Value() / 100.0, 'f', 2);
        box.put_Text(text);
        s[1].put(member, text.toDouble());
    }
    void Load() override {
        s[1].put("BackPictureFile", dataPath("BlueScreen.bmp"));
        // The count is read only from a valid SegDisplay1 and capped at 64 items. With no items
        // the list stays unselected, and the Click guard for i < 0 covers that case.
        const int clusters = s[1].valid() ? int(s[1].num("LEDClusterNum")) : 0;
        for (int i = 0; i < clusters && i < 64; ++i)
            cmbLEDClusterID->AddItem(QStringLiteral("LEDCluster%1").arg(i));
        if (cmbLEDClusterID->get_ListCount() > 0) cmbLEDClusterID->put_ListIndex(0);
        s[2].put("BackPictureFile", dataPath("YellowScreen.bmp"));
        s[3].put("LEDClusterID", std::int32_t(0));
        txtLEDString->put_Text(s[3].get("AlphaText").toString());
        // Only the displays the ticks animate have AutoRedraw off: 4, 6 and the first four
        // SegDisplay5 cells.
        s[4].put("AutoRedraw", false);
        s[6].put("AutoRedraw", false);
        for (int i = 0; i < 4; ++i) s5[i].put("AutoRedraw", false);
    }
    void tick1() override {
        // Clusters 1 and 0 of SegDisplay4 each get a value rounded to a whole number: cluster 1
        // from Rnd * 4 + 218 and cluster 0 from Rnd * 2 + 48.
        s[4].put("LEDClusterID", std::int32_t(1));
        s[4].put("Value", std::nearbyint(double(Rnd()) * 4 + 218));
        s[4].put("LEDClusterID", std::int32_t(0));
        s[4].put("Value", std::nearbyint(double(Rnd()) * 2 + 48));
        s[4].call("vgkRedrawDynamic");
        s[6].put("Value", double(Rnd()) * 10000 - 5000);
        s[6].call("vgkRedrawDynamic");
    }
    void tick2() override {
        // 32-bit: the counter and its sums never overflow; it starts again with the four
        // values when the total reaches 999999.
        const std::int32_t n = counter.next();
        // Cells 0 to 2 show n, n + 10 and n + 20, and cell 3 their sum 3n + 30 read back from the
        // cells; n = 5 gives 45. The sum reaches 999999 at n = 333323, and then all four cells go
        // to 0.
        s5[0].put("Value", double(n));
        s5[1].put("Value", double(n + 10));
        s5[2].put("Value", double(n + 20));
        s5[3].put("Value", s5[0].num("Value") + s5[1].num("Value") + s5[2].num("Value"));
        if (counter.resetAt(s5[3].num("Value")))
            for (int i = 0; i < 4; ++i) s5[i].put("Value", 0.0);
        // The redraw comes after the possible reset, so the zeros show at once.
        for (int i = 0; i < 4; ++i) s5[i].call("vgkRedrawDynamic");
    }

    // s[5] is never placed, since SegDisplay5 lives in s5.
    Placed s[8];
    Placed s5[5];
    SegCounter counter;
    std::unique_ptr<ComboBox> cmbLEDClusterID;
    std::unique_ptr<TextBox> txtLedX, txtLedY, txtLEDString;
    std::unique_ptr<VScrollBar> vscLedX, vscLedY;
    std::unique_ptr<CheckBox> chkBlinkEnabled, chkItalic;
    std::vector<std::unique_ptr<Label>> labels_;
};

// ---- frmKnobDemo

class KnobDemo : public ShowcaseForm {
public:
    explicit KnobDemo(Showcase& app) : ShowcaseForm(app, 15, FormCaption(15)) {
        // Five knobs a row, each 132 x 170 pixels as the designs are laid out; the snapping
        // switch under Knob6, which it drives.
        for (int i = 1; i <= 10; ++i)
            k[i] = place(QStringLiteral("Knob%1").arg(i), kKnob, 90 + ((i - 1) % 5) * 2025,
                         120 + ((i - 1) / 5) * 2700, 1980, 2550);
        chkSnapEnabled = std::make_unique<CheckBox>(picture1(), "chkSnapEnabled", "SnapEnabled");
        chkSnapEnabled->Move(240, 5460, 1800, 285);
        chkSnapEnabled->Click = [this] {
            k[6].put("SnapEnabled", chkSnapEnabled->get_Value() == 1);
        };
        // If any placement failed, the first error appears in a word-wrapped label under the
        // knobs.
        if (!placeErrors().isEmpty()) {
            lblStatus = std::make_unique<Label>(picture1(), "lblStatus", placeErrors().front());
            lblStatus->Move(240, 6400, 9600, 1200);
            lblStatus->put_WordWrap(true);
        }
        AddTimer(timers_, Timer1, 400, [this] { tick(); });
    }
    void Load() override {
        // The check box starts from Knob6's own SnapEnabled, and only when Knob6 exists.
        if (k[6].valid() && k[6].get("SnapEnabled").toBool()) chkSnapEnabled->put_Value(1);
        k[1].put("AutoRedraw", false);
        k[7].put("AutoRedraw", false);
        k[8].put("KnobPictureFile", dataPath("CoolKnob2.bmp"));
        k[9].put("KnobPictureFile", dataPath("CoolKnob3.bmp"));
        k[10].put("KnobPictureFile", dataPath("CoolKnob4.bmp"));
    }
    void UnloadHandler() override { Timer1->put_Enabled(false); }
    void tick() {
        k[1].put("Value", double(Rnd()) * 10 + 10);
        k[1].call("vgkRedrawDynamic");
        // The sweep starts at p 0 with d 0, so the first value has no jitter. The first step sends
        // p to -1, which turns d to 1. From then on p rises to 101 and turns back, so it spans -1
        // to 101.
        k[7].put("Value", sweep.value(Rnd()));
        k[7].call("vgkRedrawDynamic");
        sweep.step();
    }

    // k[0] is never placed; k[1] to k[10] match Knob1 to Knob10.
    Placed k[11];
    KnobSweep sweep;
    std::unique_ptr<CheckBox> chkSnapEnabled;
    std::unique_ptr<Label> lblStatus;
    Timer* Timer1 = nullptr;
    std::vector<std::unique_ptr<Timer>> timers_;
};

} // namespace

// The jitter is scaled by k and the current direction around the level: with dir 1, k 6 and Rnd
// 0.75 the result is exactly `level`.
double Sweep::value(double k) const {
    return (double(Rnd()) - 0.75) * dir * k + level;
}

// The ID comes first, so the value reaches that hand.
void SetHand(const Placed& m, int hand, double v) {
    m.put("HandID", std::int32_t(hand));
    m.put("HandValue", v);
}

void TickMeterClock(const Placed& m) {
    SetClockHands(m, Now().time());
    m.put("HandID", std::int32_t(3));
    // HandID is still 3, so this reads hand 3's value back. It counts 0 to 9, which at
    // MeterDemo1's 200 ms ticks is one cycle every 2 seconds.
    m.put("HandValue", m.num("HandValue") + 1);
    if (m.num("HandValue") >= 10) m.put("HandValue", 0.0);
    m.call("vgkRedrawDynamic");
}

// Starting from 0, counter 1 runs 0 to 90 in tens and counter 2 runs 0 to 980 in twenties. The
// main counter steps by 500 up to 149500, then jumps to -30000.
void StepMeterCounters(std::int32_t c[3]) {
    c[0] += 10;
    c[1] += 20;
    c[2] += 500;
    if (c[0] >= 100) c[0] = 0;
    if (c[1] >= 1000) c[1] = 0;
    if (c[2] >= 150000) c[2] = -30000;
}

float StepMeterBase(float base) {
    base = base + 0.1f;
    // The stepped base is replaced by 0 once it reaches 10, so 10 is never returned.
    return base >= 10 ? 0.0f : base;
}

std::unique_ptr<ShowcaseForm> MakePackOverview(Showcase& app) {
    return std::make_unique<PackOverview>(app);
}
std::unique_ptr<ShowcaseForm> MakeIntro(Showcase& app, int index, int picture) {
    return std::make_unique<Intro>(app, index, picture);
}
std::unique_ptr<ShowcaseForm> MakeMeterDemo1(Showcase& app) {
    return std::make_unique<MeterDemo1>(app);
}
std::unique_ptr<ShowcaseForm> MakeMeterDemo2(Showcase& app) {
    return std::make_unique<MeterDemo2>(app);
}
std::unique_ptr<ShowcaseForm> MakeGaugeDemo(Showcase& app) {
    return std::make_unique<GaugeDemo>(app);
}
std::unique_ptr<ShowcaseForm> MakeToggleDemo(Showcase& app) {
    return std::make_unique<ToggleDemo>(app);
}
std::unique_ptr<ShowcaseForm> MakeSegDisplayDemo(Showcase& app) {
    return std::make_unique<SegDisplayDemo>(app);
}
std::unique_ptr<ShowcaseForm> MakeKnobDemo(Showcase& app) {
    return std::make_unique<KnobDemo>(app);
}
std::unique_ptr<ShowcaseForm> MakePlainForm(Showcase& app, int index) {
    return std::make_unique<Plain>(app, index);
}

std::unique_ptr<ShowcaseForm> Showcase::make(int index) {
    // Indexes 1, 6, 11 and 16 are intro pages with pictures 0 to 3. Indexes outside 0 to 16 give
    // nullptr.
    switch (index) {
    case 0: return MakePackOverview(*this);
    case 1: return MakeIntro(*this, 1, 0);
    case 2: return MakeMeterDemo1(*this);
    case 3: return MakeMeterDemo2(*this);
    // Only 4 and 5 are passed, the two indexes for which MakeMeterPanels builds a form.
    case 4: case 5: return MakeMeterPanels(*this, index);
    case 6: return MakeIntro(*this, 6, 1);
    case 7: return MakeTrendDemo1(*this);
    case 8: return MakeTrendDemo2(*this);
    case 9: case 10: return MakeTrendDataDemo(*this, index);
    case 11: return MakeIntro(*this, 11, 2);
    case 12: return MakeGaugeDemo(*this);
    case 13: return MakeToggleDemo(*this);
    case 14: return MakeSegDisplayDemo(*this);
    case 15: return MakeKnobDemo(*this);
    case 16: return MakeIntro(*this, 16, 3);
    default:
        if (index >= 0 && index <= 16) return MakePlainForm(*this, index);
        return nullptr;
    }
}

} // namespace vgk::showcase
