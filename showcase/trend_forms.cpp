/*
 * Builds two live Trend demonstrations on Showcase forms, each driving a placed chart only through
 * puts, calls and events. TrendDemo1 adds samples of five variables from a 300 ms timer or from a
 * loop that runs inside a speed option's click handler, and offers chart settings, a legend panel,
 * pausing and printing. TrendDemo2 adds one time-stamped sample to each of two lines every second,
 * marks a broken point when it resumes from a pause, and shows cursor text and per-line
 * statistics. In both forms, Load restarts the chart and reads its settings into the panels, and
 * UnloadHandler stops the feed. RestartTrendChart is shared with other forms, and PrintTrendDemo
 * prints a form only when it is a TrendDemo1.
 */
#include "showcase/forms.h"

#include "platform/automation/safearray.h"
#include "platform/forms/msgbox.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/surface/surface.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <array>
#include <cmath>

namespace vgk::showcase {

namespace {

const QString kTrend = QStringLiteral("vgkTrend.Trend");

// Unlike the word-wrapping labels of the other demos, this one does not wrap; TrendDemo2 turns
// wrapping on by hand where it needs it.
std::unique_ptr<Label> MakeLabel(QWidget* parent, const char* name, const QString& caption,
                                 int left, int top, int width, int height) {
    auto l = std::make_unique<Label>(parent, name, caption);
    l->Move(left, top, width, height);
    return l;
}

// ---- frmTrendDemo1

class TrendDemo1 : public ShowcaseForm {
public:
    // Form 7; the timer is created disabled, so no sample is added until a speed option starts it.
    explicit TrendDemo1(Showcase& app) : ShowcaseForm(app, 7, FormCaption(7)) {
        QWidget* p = picture1();
        lblNotes = MakeLabel(p, "lblNotes",
                             "Panning: try to use right key or the sliders of X axis to view "
                             "whole data. ",
                             120, 60, 9900, 255);
        t = place("Trend1", kTrend, 120, 360, 9960, 5700);
        frmSpeed = std::make_unique<Frame>(p, "Frame1", "Speed:");
        frmSpeed->Move(120, 6150, 1600, 1200);
        const char* speeds[] = {"Normal", "Fast", "Very Fast"};
        for (int i = 0; i < 3; ++i) {
            // Loads element i of the option array inside the Speed frame; options are stacked 300
            // apart from top 240.
            OptionButton& o = optSpeed.Load(i, frmSpeed->container(), speeds[i]);
            o.Move(120, 240 + i * 300, 1400, 255);
        }
        optSpeed[0].put_Value(true);
        // i is captured by value, so each option passes its own mode: 0 Normal, 1 Fast, 2 Very
        // Fast.
        for (int i = 0; i < 3; ++i) optSpeed[i].Click = [this, i] { speedChosen(i); };

        frmGeneral = std::make_unique<Frame>(p, "Frame2", "General:");
        frmGeneral->Move(1800, 6150, 2800, 1500);
        QWidget* g = frmGeneral->container();
        // Each list's item order matches its values, so setAndRedraw can write the list index as
        // it is.
        cmbOrientation = combo(g, "cmbOrientation", {"0-Horizontal", "1-Vertical"}, 240);
        cmbDirection = combo(g, "cmbDirection", {"0-Forward", "1-Backward"}, 570);
        cmbDisplayMode = combo(g, "cmbDisplayMode", {"0-Scroll", "1-Sweep"}, 900);
        chkGridMove = std::make_unique<CheckBox>(g, "chkGridMove", "GridMove");
        chkGridMove->Move(120, 1200, 1800, 255);
        cmbOrientation->Click = [this] { setAndRedraw("Orientation", *cmbOrientation); };
        cmbDirection->Click = [this] { setAndRedraw("Direction", *cmbDirection); };
        cmbDisplayMode->Click = [this] { setAndRedraw("DisplayMode", *cmbDisplayMode); };
        chkGridMove->Click = [this] {
            // A Value of 1 means checked; anything else turns GridMove off.
            t.put("GridMove", chkGridMove->get_Value() == 1);
            t.call("vgkRedraw");
        };

        frmLegend = std::make_unique<Frame>(p, "Frame3", "Legend:");
        frmLegend->Move(4680, 6150, 3600, 1500);
        QWidget* l = frmLegend->container();
        cmbLegendID = std::make_unique<ComboBox>(l, "cmbLegendID");
        cmbLegendID->Move(120, 240, 1500, 300);
        hscLegendX = std::make_unique<HScrollBar>(l, "hscLegendX");
        hscLegendX->Move(120, 600, 1500, 255);
        txtLegendX = std::make_unique<TextBox>(l, "txtLegendX");
        txtLegendX->Move(1700, 600, 700, 285);
        hscLegendY = std::make_unique<HScrollBar>(l, "hscLegendY");
        hscLegendY->Move(120, 960, 1500, 255);
        txtLegendY = std::make_unique<TextBox>(l, "txtLegendY");
        txtLegendY->Move(1700, 960, 700, 285);
        vscLegendShadowWidth = std::make_unique<VScrollBar>(l, "vscLegendShadowWidth");
        vscLegendShadowWidth->Move(2600, 240, 255, 1100);
        txtLegendShadowWidth = std::make_unique<TextBox>(l, "txtLegendShadowWidth");
        txtLegendShadowWidth->Move(2900, 600, 600, 285);
        // Both bars run from 0 to 100 and stand for 0.00 to 1.00, since legendMoved divides by
        // 100.
        for (ScrollBar* s : {static_cast<ScrollBar*>(hscLegendX.get()),
                             static_cast<ScrollBar*>(hscLegendY.get())}) {
            s->put_Min(0);
            s->put_Max(100);
            s->put_LargeChange(10);
        }
        // Min is set above Max here too; legendChosen writes the width into it unchecked.
        vscLegendShadowWidth->put_Min(100);
        vscLegendShadowWidth->put_Max(0);
        for (TextBox* b : {txtLegendX.get(), txtLegendY.get(), txtLegendShadowWidth.get()})
            b->put_Locked(true);
        cmbLegendID->Click = [this] { legendChosen(); };
        hscLegendX->Change = [this] { legendMoved(*hscLegendX, *txtLegendX, "LegendX"); };
        hscLegendY->Change = [this] { legendMoved(*hscLegendY, *txtLegendY, "LegendY"); };
        vscLegendShadowWidth->Change = [this] {
            txtLegendShadowWidth->put_Text(Format(vscLegendShadowWidth->get_Value(), "##0"));
            t.put("LegendShadowWidth", std::int32_t(vscLegendShadowWidth->get_Value()));
            t.call("vgkRedraw");
        };

        // Pause is wide enough for its paused caption, Clear and Print beside it.
        cmdPause = button(p, "cmdPause", "Pause", 120, 7800);
        // The helper gives every button a width of 1600; Pause alone is widened here.
        cmdPause->Move(120, 7800, 4480, 400);
        cmdClear = button(p, "cmdClear", "Clear", 4680, 7800);
        cmdPrint = button(p, "cmdPrint", "Print", 6400, 7800);
        cmdPause->Click = [this] { pause(); };
        cmdClear->Click = [this] {
            // ClearAll empties the data; ResetChart then restores the 0 to 40 axis and redraws.
            t.call("ClearAll");
            ResetChart();
        };
        cmdPrint->Click = [this] { print(); };

        Timer1 = std::make_unique<Timer>();
        // The interval is set, but the timer stays disabled until speedChosen(0) turns it on.
        Timer1->put_Interval(300);
        Timer1->Tick = [this] { AddSamples(); };
    }

    std::unique_ptr<ComboBox> combo(QWidget* parent, const char* name,
                                    std::initializer_list<const char*> items, int top) {
        auto c = std::make_unique<ComboBox>(parent, name);
        c->Move(120, top, 2500, 300);
        for (const char* i : items) c->AddItem(QString::fromUtf8(i));
        return c;
    }
    std::unique_ptr<CommandButton> button(QWidget* parent, const char* name, const char* caption,
                                          int left, int top) {
        auto b = std::make_unique<CommandButton>(parent, name, caption);
        b->Move(left, top, 1600, 400);
        return b;
    }
    // The index goes out as int32, the same type as the other integer properties this form writes.
    void setAndRedraw(const char* member, ComboBox& box) {
        t.put(member, std::int32_t(box.get_ListIndex()));
        t.call("vgkRedraw");
    }

    void Load() override {
        ResetChart();
        InitLegendPanel();
    }
    void UnloadHandler() override {
        // Zeroing speed makes a running fast loop fail its test on its next pass.
        speed = 0;
        Timer1->put_Enabled(false);
    }

    void ResetChart() {
        // X runs from 0 to 40, and all five variables restart; redrawing here is needed because
        // RestartTrendChart turns AutoRedraw off.
        RestartTrendChart(t, 40, 5);
        t.call("vgkRedraw");
    }

    void InitLegendPanel() {
        // Legend i takes variable i's colour: the line colour for variables 0 and 3, the point
        // fill start colour for the rest. Legend 1 gets gradient mode 1, legends 2 and 4 get mode
        // 4, and legends 0 and 3 keep theirs.
        for (int i = 0; i < 5; ++i) {
            t.put("LegendID", std::int32_t(i));
            t.put("VarID", std::int32_t(i));
            t.put("LegendFillStartColor", t.get(i == 0 || i == 3 ? "VarLineColorARGB"
                                                                 : "VarPointFillStartColor"));
            if (i == 1) t.put("LegendGradientMode", std::int32_t(1));
            if (i == 2 || i == 4) t.put("LegendGradientMode", std::int32_t(4));
        }
        t.call("vgkRedraw");
        // With no valid chart, the panel lists stay empty.
        if (!t.valid()) return;
        cmbOrientation->put_ListIndex(std::int32_t(t.num("Orientation")));
        cmbDirection->put_ListIndex(std::int32_t(t.num("Direction")));
        cmbDisplayMode->put_ListIndex(std::int32_t(t.num("DisplayMode")));
        if (t.get("GridMove").toBool()) chkGridMove->put_Value(1);
        // The count is clamped to 0..64 before it sizes the list, so a bad count cannot fill it
        // with thousands of items.
        const int legends = std::clamp(int(t.num("LegendNum")), 0, 64);
        for (int i = 0; i < legends; ++i) cmbLegendID->AddItem(QStringLiteral("Legend%1").arg(i));
    }

    void legendChosen() {
        t.put("LegendID", std::int32_t(cmbLegendID->get_ListIndex()));
        txtLegendX->put_Text(Format(t.num("LegendX"), "##0.00"));
        // The bar is set from the two-decimal text and not from the raw value, so text and bar
        // agree: 0.25 is shown as "0.25" and sets the bar to 25.
        hscLegendX->put_Value(int(std::nearbyint(txtLegendX->get_Text().toDouble() * 100)));
        txtLegendY->put_Text(Format(t.num("LegendY"), "##0.00"));
        hscLegendY->put_Value(int(std::nearbyint(txtLegendY->get_Text().toDouble() * 100)));
        // The shadow width is rounded before formatting, so the text parses as a whole number for
        // the bar.
        txtLegendShadowWidth->put_Text(Format(std::nearbyint(t.num("LegendShadowWidth")), "##0"));
        vscLegendShadowWidth->put_Value(txtLegendShadowWidth->get_Text().toInt());
    }
    void legendMoved(ScrollBar& bar, TextBox& box, const char* member) {
        // The value is sent back from the text and not from the bar, so the chart gets exactly
        // what is shown: bar 37 gives "0.37" and LegendX 0.37.
        box.put_Text(Format(bar.get_Value() / 100.0, "##0.00"));
        t.put(member, box.get_Text().toDouble());
        t.call("vgkRedraw");
    }

    // One sample of each variable.
    void AddSamples() {
        // c is a phase in degrees-like steps; k doubles c offset by 30. Example: with c 0, k is
        // 60, x/180 is about 1.047 radians, and y0 is |sin(1.047) x 4.5|, about 3.90.
        const std::int32_t k = 2 * (c + 30);
        const double x = k * 3.1415927;
        double y0 = std::fabs(std::sin(x / 180) * 4.5);
        // y0 never drops below 1; variable 4 is built around it.
        if (y0 < 1) y0 = 1;
        t.call("AddY", {std::int32_t(0), y0});
        const double y1 = std::sin(x / 270) * 8;
        t.call("AddY", {std::int32_t(1), y1});
        const double y2 = std::sin(x / 360) * 8;
        t.call("AddY", {std::int32_t(2), y2});
        // Variable 3 is 1 while variable 2 lies outside ±5, and 0 otherwise.
        const double y3 = y2 > 5 || y2 < -5 ? 1 : 0;
        t.call("AddY", {std::int32_t(3), y3});
        double y4 = double(Rnd()) * 3 + (y0 - 2);
        if (y4 < 0) y4 = 1;
        if (y4 > 5) y4 = 4.5;
        t.call("AddY", {std::int32_t(4), y4});
        // Samples are still added while paused; only the drawing is held back.
        if (!t.get("Pause").toBool()) t.call("vgkRedrawDynamic");
        c += 10;
        // c steps 10 per sample and goes back to 0 once it passes 3600, so the curves repeat.
        if (c > 3600) c = 0;
    }

    // A hundred samples of each variable in one batch.
    void AddBatch() {
        // Five columns of 100 samples are filled first, then each is sent in one AddYArray call; c
        // moves 1000 steps per batch.
        std::array<std::vector<double>, 5> b;
        for (auto& v : b) v.resize(100);
        for (int i = 0; i < 100; ++i) {
            const std::int32_t k = 2 * (c + 30);
            const double x = k * 3.1415927;
            const double y1 = std::sin(x / 270) * 8;
            const double y2 = std::sin(x / 360) * 8;
            b[0][i] = std::fabs(std::sin(x / 180) * 4.5);
            b[1][i] = y1;
            b[2][i] = y2;
            b[3][i] = y1 > 5 || y2 < -5 ? 1 : 0;
            double y4 = double(Rnd()) * 3 + (b[0][i] - 2);
            if (y4 < 0) y4 = 1;
            if (y4 > 5) y4 = 5;
            b[4][i] = y4;
            c += 10;
            if (c > 3600) c = 0;
        }
        for (int v = 0; v < 5; ++v)
            t.call("AddYArray", {std::int32_t(v), Variant(SafeArray::fromDoubles(b[v]))});
        if (!t.get("Pause").toBool()) t.call("vgkRedrawDynamic");
    }

    void speedChosen(int mode) {
        speed = mode;
        // Normal uses the timer; Fast and Very Fast turn it off and feed the chart from the loop
        // below instead.
        if (mode == 0) {
            Timer1->put_Enabled(true);
            return;
        }
        Timer1->put_Enabled(false);
        // The loop runs inside this handler; the form stays alive until it returns, and it
        // ends at its next test once the mode changes, the form is unloaded or the program ends.
        ++busy;
        while (speed == mode && !unloaded() && !app_.ended()) {
            if (mode == 1)
                AddSamples();
            else
                AddBatch();
            // DoEvents lets other clicks run inside the loop, such as another speed option, Pause
            // or closing the form, and those change what the loop tests.
            DoEvents();
        }
        --busy;
        if (unloaded()) app_.reapLater();
    }

    void pause() {
        // The chart's own Pause flag decides the direction, and the caption always follows it.
        if (t.get("Pause").toBool()) {
            t.put("Pause", false);
            cmdPause->put_Caption("Pause");
        } else {
            t.put("Pause", true);
            cmdPause->put_Caption("Continue to cache data, no data lost, Back");
        }
        t.call("vgkRedraw");
    }

public:
    // Prints the chart on a printer: a page, the chart 1.5 in from the left and top, 5 x 3 in.
    // False and *error when the job fails.
    bool printOn(QPrinter& printer, QString* error) {
        // The surface takes the printer's resolution on both axes; its device handle goes to
        // PrintPic as an int32, and finish must come before the printer's state is checked.
        Surface surface(&printer, printer.resolution(), printer.resolution());
        t.call("PrintPic", {std::int32_t(surface.hDC()), 1.5, 1.5, 5.0, 3.0});
        surface.finish();
        // Only an error or an aborted job counts as failure; any other state counts as printed.
        if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
            if (error) *error = QStringLiteral("The print job failed.");
            return false;
        }
        return true;
    }

    void print() {
        // Only the default printer is used; with none installed, the chart is not printed and a
        // message says so.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            MsgBox(QStringLiteral("No printer is installed: the chart was not printed."),
                   vbOKOnly | vbExclamation);
            return;
        }
        QPrinter printer(info, QPrinter::HighResolution);
        QString error;
        // A failure shows the error followed by the printer's name in brackets.
        if (!printOn(printer, &error))
            MsgBox(error + QStringLiteral(" (") + info.printerName() + QStringLiteral(")"),
                   vbOKOnly | vbExclamation);
    }

    Placed t;
    // Sample phase, kept between 0 and 3600 across AddSamples and AddBatch.
    std::int32_t c = 0;
    // The chosen mode: 0 uses the timer, 1 and 2 the loop; the loop runs only while this still
    // holds its own mode.
    int speed = 0;
    std::unique_ptr<Label> lblNotes;
    std::unique_ptr<Frame> frmSpeed, frmGeneral, frmLegend;
    ControlArray<OptionButton> optSpeed{QStringLiteral("optSpeed")};
    std::unique_ptr<ComboBox> cmbOrientation, cmbDirection, cmbDisplayMode, cmbLegendID;
    std::unique_ptr<CheckBox> chkGridMove;
    std::unique_ptr<HScrollBar> hscLegendX, hscLegendY;
    std::unique_ptr<VScrollBar> vscLegendShadowWidth;
    std::unique_ptr<TextBox> txtLegendX, txtLegendY, txtLegendShadowWidth;
    std::unique_ptr<CommandButton> cmdPause, cmdClear, cmdPrint;
    std::unique_ptr<Timer> Timer1;
};

// ---- frmTrendDemo2

class TrendDemo2 : public ShowcaseForm {
public:
    // Form 8; its one-second timer is created disabled.
    explicit TrendDemo2(Showcase& app) : ShowcaseForm(app, 8, FormCaption(8)) {
        QWidget* p = picture1();
        lblNotes = MakeLabel(p, "lblNotes",
                             "This sample demonstrates how to use AddBrokenPoint and  "
                             "ClearAllBrokenPoints to draw continuous or discontinuous curve. "
                             "Data cursor supports mouse and keyboard ->,<-,PgUp,PgDn,Home and "
                             "End key.",
                             120, 60, 9900, 510);
        lblNotes->put_WordWrap(true);
        t = place("Trend2", kTrend, 120, 600, 9960, 5400);
        cmdPause = std::make_unique<CommandButton>(p, "cmdPause", "Pause");
        cmdPause->Move(120, 6150, 1500, 400);
        cmdClearAllBrokenPoints =
            std::make_unique<CommandButton>(p, "cmdClearAllBrokenPoints", "Clear All Broken Points");
        cmdClearAllBrokenPoints->Move(120, 6650, 2500, 400);
        lblCursorMode = MakeLabel(p, "Label1", "CursorMode:", 120, 7200, 1200, 255);
        cmbCursorMode = std::make_unique<ComboBox>(p, "cmbCursorMode");
        cmbCursorMode->Move(1350, 7150, 1800, 300);
        for (const char* s : {"0-Disabled", "1-Enabled", "2-Snap to Value"})
            cmbCursorMode->AddItem(s);
        // Two options, Line1 and Line2, side by side at lefts 3300 and 4400; they choose which
        // line the statistics describe.
        for (int i = 0; i < 2; ++i) {
            OptionButton& o = optLine.Load(i, p, i == 0 ? "Line1" : "Line2");
            o.Move(3300 + i * 1100, 6150, 1000, 255);
        }
        optLine[0].put_Value(true);
        frmStatistics = std::make_unique<Frame>(p, "Frame1", "Statistics:");
        frmStatistics->Move(5600, 6100, 4400, 1600);
        const char* captions[] = {"Max:", "Min:", "Avg:", "VisibleMax:", "VisibleMin:",
                                  "VisibleAvg:", "MaxToX:", "MinToX:"};
        const char* names[] = {"lblMax", "lblMin", "lblAvg", "lblVisibleMax", "lblVisibleMin",
                               "lblVisibleAvg", "lblMaxToX", "lblMinToX"};
        for (int i = 0; i < 8; ++i) {
            // Four rows in two columns: i / 4 picks the column and i % 4 the row. Example: i = 5
            // gives left 2220 and top 540, with its value label at 3370.
            const int left = 120 + (i / 4) * 2100, top = 240 + (i % 4) * 300;
            captions_.push_back(
                MakeLabel(frmStatistics->container(), "Label", captions[i], left, top, 1150, 255));
            stats[i] =
                MakeLabel(frmStatistics->container(), names[i], {}, left + 1150, top, 900, 255);
        }
        cmdPause->Click = [this] { pause(); };
        cmdClearAllBrokenPoints->Click = [this] {
            t.call("ClearAllBrokenPoints");
            t.call("vgkRedrawDynamic");
        };
        cmbCursorMode->Click = [this] {
            t.put("CursorMode", std::int32_t(cmbCursorMode->get_ListIndex()));
            t.call("vgkRedraw");
        };
        // Either option refreshes the statistics for the line now chosen.
        for (int i = 0; i < 2; ++i) optLine[i].Click = [this] { UpdateStatistics(); };
        // The first argument is the cursor's x, which is formatted with the axis label format.
        t.on("CursorChange", [this](std::span<Variant*> args) {
            if (!args.empty()) cursorChange(args[0]->toDouble());
        });
        t.on("Pan", [this](auto) { UpdateStatistics(); });
        Timer2 = std::make_unique<Timer>();
        Timer2->put_Interval(1000);
        Timer2->Tick = [this] { tick(); };
    }

    void Load() override {
        t.put("AutoRedraw", false);
        // XMax is the current time as a date value, and XMin one minute earlier, since a day
        // counts as 1 and a minute as 1/24/60.
        t.put("XMax", DateValueOf(Now()));
        // XMax is read back from the chart, so the window is based on the value the chart actually
        // holds.
        t.put("XMin", t.num("XMax") - 1.0 / 24 / 60);
        t.call("SetXDisplay", {t.num("XMin"), t.num("XMax")});
        t.put("XLabelFormat", QStringLiteral("HH:mm:ss"));
        t.call("vgkRedraw");
        // The list shows the designed cursor mode only when the chart is valid.
        if (t.valid()) cmbCursorMode->put_ListIndex(std::int32_t(t.num("CursorMode")));
    }
    void UnloadHandler() override { Timer2->put_Enabled(false); }

    void tick() {
        // last keeps the time of the newest sample, which pause uses for its broken points.
        const double now = DateValueOf(Now());
        last = now;
        const double y0 = double(Rnd()) * std::sin(k * 3.14159265 / 52) * 3 - 4;
        t.call("AddXY", {std::int32_t(0), now, y0});
        const double y1 = double(Rnd()) * std::sin(k * 3.14159265 / 32) * 50 + 45;
        t.call("AddXY", {std::int32_t(1), now, y1});
        t.call("vgkRedrawDynamic");
        ++k;
        if (k > 500) k = 0;
        UpdateStatistics();
    }

    void pause() {
        // Toggles the timer. On resume, a broken point at the last sample's time on each line
        // keeps the curve from joining the samples on either side of the pause.
        Timer2->put_Enabled(!Timer2->get_Enabled());
        if (Timer2->get_Enabled()) {
            cmdPause->put_Caption("Pause");
            t.call("AddBrokenPoint", {std::int32_t(0), last});
            t.call("AddBrokenPoint", {std::int32_t(1), last});
        } else {
            cmdPause->put_Caption("Run");
        }
    }

    void UpdateStatistics() {
        // Line1 chooses variable and scale 0; anything else chooses 1.
        const std::int32_t i = optLine[0].get_Value() ? 0 : 1;
        t.put("ScaleID", i);
        t.put("VarID", i);
        const char* members[] = {"VarMax", "VarMin", "VarAvg", "VarVisibleMax", "VarVisibleMin",
                                 "VarVisibleAvg"};
        // The first six statistics are formatted as numbers; the last two are x values shown as
        // times.
        for (int s = 0; s < 6; ++s) stats[s]->put_Caption(Format(t.num(members[s]), "##0.00"));
        stats[6]->put_Caption(FormatDate(t.num("VarMaxToX")));
        stats[7]->put_Caption(FormatDate(t.num("VarMinToX")));
    }
    static QString FormatDate(double date) {
        return Format(date, QStringLiteral("hh:mm:ss"));
    }

    void cursorChange(double x) {
        // Line values are read at the cursor and formatted to one decimal; x uses the axis label
        // format.
        const QString text = QStringLiteral("X=") + Format(x, t.get("XLabelFormat").toString()) +
                             QStringLiteral(" , Line1=") +
                             Format(t.call("CursorValue", {std::int32_t(0)}).toDouble(), "##0.0") +
                             QStringLiteral(" , Line2=") +
                             Format(t.call("CursorValue", {std::int32_t(1)}).toDouble(), "##0.0");
        t.put("CursorWindowText", text);
    }

    Placed t;
    double last = 0;
    std::int32_t k = 0;
    std::unique_ptr<Label> lblNotes, lblCursorMode;
    std::unique_ptr<CommandButton> cmdPause, cmdClearAllBrokenPoints;
    std::unique_ptr<ComboBox> cmbCursorMode;
    ControlArray<OptionButton> optLine{QStringLiteral("optLine")};
    std::unique_ptr<Frame> frmStatistics;
    std::vector<std::unique_ptr<Label>> captions_;
    std::unique_ptr<Label> stats[8];
    std::unique_ptr<Timer> Timer2;
};

} // namespace

// Leaves AutoRedraw off and does not redraw, so each caller must draw the chart itself. The axis
// and its display run from 0 to xMax, and variables 0 through variables - 1 get VarLastX -1.
void RestartTrendChart(const Placed& t, double xMax, int variables) {
    t.put("AutoRedraw", false);
    t.put("XMin", 0.0);
    t.put("XMax", xMax);
    t.call("SetXDisplay", {0.0, xMax});
    for (int i = 0; i < variables; ++i) {
        t.put("VarID", std::int32_t(i));
        t.put("VarLastX", -1.0);
    }
}

std::unique_ptr<ShowcaseForm> MakeTrendDemo1(Showcase& app) {
    return std::make_unique<TrendDemo1>(app);
}
std::unique_ptr<ShowcaseForm> MakeTrendDemo2(Showcase& app) {
    return std::make_unique<TrendDemo2>(app);
}
bool PrintTrendDemo(ShowcaseForm& form, QPrinter& printer, QString* error) {
    // Any form other than a TrendDemo1 yields false without touching the printer or *error.
    auto* demo = dynamic_cast<TrendDemo1*>(&form);
    return demo && demo->printOn(printer, error);
}

} // namespace vgk::showcase
