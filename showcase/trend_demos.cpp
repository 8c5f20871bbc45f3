// The candle and logarithmic Trend demonstrations: historical candles with marks, an
// annotation, double-click messages and the cursor's date (frmTrendDemo3), and XY points on
// logarithmic axes with one annotation each, bands and the point panel (frmTrendDemo4).
#include "showcase/forms.h"

#include "platform/automation/safearray.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/format.h"

#include <algorithm>
#include <array>

namespace vgk::showcase {

namespace {

// The ProgID with which both forms place their Trend chart.
const QString kTrend = QStringLiteral("vgkTrend.Trend");

// Keeps the low 32 bits as a signed value, so colours above 0x7FFFFFFF still fit. Example:
// Long(0xFF0000FF) passes the 32-bit integer whose bit pattern is 0xFF0000FF, a negative number.
Variant Long(std::int64_t v) {
    return Variant(std::int32_t(std::uint32_t(v)));
}

// All buttons share a height of 400; only the position and width change.
std::unique_ptr<CommandButton> Button(QWidget* parent, const char* name, const char* caption,
                                      int left, int top, int width) {
    auto b = std::make_unique<CommandButton>(parent, name, caption);
    b->Move(left, top, width, 400);
    return b;
}

// A label that word-wraps, so long captions fit within the given width and height.
std::unique_ptr<Label> Note(QWidget* parent, const char* name, const char* caption, int left,
                            int top, int width, int height) {
    auto l = std::make_unique<Label>(parent, name, caption);
    l->Move(left, top, width, height);
    l->put_WordWrap(true);
    return l;
}

// ---- frmTrendDemo3

struct Candle {
    // Text in year-month-day order, turned into a date value by CDate in LoadCandleData.
    const char* date;
    // The first four values go to variable 0 as one candle; the volume goes to variable 1 as a
    // plain Y value.
    double open, high, low, close, volume;
};

// 41 trading days: date, open, high, low, close and the traded volume.
const Candle kCandles[] = {
    {"2011-12-21", 2230.18, 2237.47, 2188.71, 2191.76, 5087.7},
    {"2011-12-22", 2179.57, 2201.59, 2149.42, 2186.30, 5898.6},
    {"2011-12-23", 2183.91, 2219.79, 2178.14, 2204.78, 5242.1},
    {"2011-12-26", 2193.66, 2213.45, 2186.07, 2190.11, 4361.4},
    {"2011-12-27", 2186.71, 2196.97, 2162.72, 2166.21, 4571.2},
    {"2011-12-28", 2157.65, 2170.67, 2134.02, 2170.01, 4963.3},
    {"2011-12-29", 2161.18, 2181.96, 2157.11, 2173.56, 4474.9},
    {"2011-12-30", 2177.52, 2200.99, 2177.52, 2199.42, 5194.4},
    {"2012-01-04", 2212.10, 2217.52, 2168.14, 2169.39, 4924.6},
    {"2012-01-05", 2160.90, 2183.40, 2145.56, 2149.45, 5874.3},
    {"2012-01-06", 2148.15, 2164.32, 2132.63, 2163.40, 5058.3},
    {"2012-01-09", 2164.74, 2226.22, 2148.45, 2225.89, 7676.0},
    {"2012-01-10", 2221.83, 2288.63, 2218.27, 2285.74, 10958.5},
    {"2012-01-11", 2282.91, 2290.64, 2265.19, 2276.05, 8444.2},
    {"2012-01-12", 2268.74, 2295.22, 2265.26, 2275.01, 7157.0},
    {"2012-01-13", 2277.08, 2281.53, 2225.74, 2244.58, 7147.4},
    {"2012-01-16", 2230.43, 2241.26, 2206.04, 2206.19, 4586.0},
    {"2012-01-17", 2206.53, 2298.38, 2196.38, 2298.38, 8780.4},
    {"2012-01-18", 2298.83, 2311.58, 2257.90, 2266.38, 8994.0},
    {"2012-01-19", 2266.08, 2305.71, 2259.34, 2296.07, 7249.0},
    {"2012-01-20", 2300.50, 2322.89, 2293.89, 2319.12, 6992.3},
    {"2012-01-30", 2324.49, 2324.49, 2284.29, 2285.04, 5841.4},
    {"2012-01-31", 2285.95, 2296.38, 2277.06, 2292.61, 4873.8},
    {"2012-02-01", 2288.07, 2305.86, 2263.34, 2268.08, 5355.4},
    {"2012-02-02", 2273.85, 2312.56, 2268.69, 2312.56, 6347.2},
    {"2012-02-03", 2306.66, 2336.27, 2300.98, 2330.41, 7894.4},
    {"2012-02-06", 2334.25, 2341.57, 2317.42, 2331.14, 7573.4},
    {"2012-02-07", 2319.42, 2319.71, 2278.82, 2291.90, 6732.7},
    {"2012-02-08", 2291.81, 2350.97, 2286.82, 2347.53, 8711.5},
    {"2012-02-09", 2344.22, 2363.61, 2333.94, 2349.59, 9650.2},
    {"2012-02-10", 2342.01, 2368.98, 2339.89, 2351.98, 9650.2},
    {"2012-02-13", 2332.05, 2365.34, 2325.03, 2351.85, 8626.4},
    {"2012-02-14", 2348.88, 2352.47, 2332.25, 2344.77, 7313.0},
    {"2012-02-15", 2340.46, 2374.28, 2335.10, 2366.70, 9686.1},
    {"2012-02-16", 2363.90, 2373.80, 2342.07, 2356.86, 9505.1},
    {"2012-02-17", 2366.63, 2372.51, 2344.76, 2357.18, 7192.5},
    {"2012-02-20", 2383.69, 2388.01, 2362.01, 2363.60, 8891.2},
    {"2012-02-21", 2365.49, 2382.15, 2345.05, 2381.43, 7934.9},
    {"2012-02-22", 2380.50, 2404.44, 2374.03, 2403.59, 11868.4},
    {"2012-02-23", 2401.74, 2416.81, 2396.71, 2409.55, 11255.4},
    {"2012-02-24", 2410.88, 2439.98, 2405.27, 2439.63, 13490.3},
};

// Form 9: the chart starts empty, with its designed marks and annotation hidden. LoadData adds the
// 41 candles and places three marks and an annotation, then disables itself and enables Clear;
// Clear does the reverse. Double clicks on a mark, annotation or caption show a message, and the
// cursor window shows the date of the candle under the cursor.
class TrendDemo3 : public ShowcaseForm {
public:
    explicit TrendDemo3(Showcase& app) : ShowcaseForm(app, 9, FormCaption(9)) {
        QWidget* p = picture1();
        lblEvent =
            Note(p, "lblEvent", "Event: try to double click the caption,annotation and mark.", 120,
                 60, 9900, 255);
        // t is the placed chart; every put, call and event of this form goes through it.
        t = place("Trend3", kTrend, 120, 360, 9960, 6600);
        lblNotes = Note(p, "lblNotes",
                        "Trend ActiveX GDI+ does support not only real time data, but also "
                        "historical data. Our example code will help you to read data from a "
                        "database.",
                        120, 7050, 9900, 510);
        cmdLoadCandleData = Button(p, "cmdLoadCandleData", "LoadData", 120, 7700, 1500);
        cmdClear = Button(p, "cmdClear", "Clear", 1800, 7700, 1500);
        // Only LoadData can be pressed at first, and the two buttons swap their enabled state, so
        // the data are loaded at most once before each Clear.
        cmdClear->put_Enabled(false);
        cmdLoadCandleData->Click = [this] {
            LoadCandleData();
            // RestartTrendChart turned AutoRedraw off, so nothing shows until this explicit
            // redraw.
            t.call("vgkRedrawDynamic");
            cmdLoadCandleData->put_Enabled(false);
            cmdClear->put_Enabled(true);
        };
        cmdClear->Click = [this] {
            cmdClear->put_Enabled(false);
            cmdLoadCandleData->put_Enabled(true);
            // The data are cleared first, then the marks are hidden and the axis and variables
            // restarted, and only then is the chart drawn once.
            t.call("ClearAll");
            ClearMarks();
            ResetChart();
            t.call("vgkRedrawDynamic");
        };
        // Registers the three events MarkDblClick, AnnotationDblClick and CaptionDblClick. kind is
        // captured by value, so each handler keeps its own word; for example a double click on
        // mark 2 shows "Mark 2 double click event.".
        for (const char* item : {"Mark", "Annotation", "Caption"}) {
            const QString kind = QString::fromLatin1(item);
            t.on(kind + QStringLiteral("DblClick"), [kind](std::span<Variant*> args) {
                if (args.empty()) return;
                MsgBox(kind + QLatin1Char(' ') + CStr(*args[0]) +
                           QStringLiteral(" double click event."),
                       vbOKOnly);
            });
        }
        // The first argument of a track click becomes the chart's ScaleID; a click with no
        // arguments changes nothing.
        t.on("TrackClick", [this](std::span<Variant*> args) {
            if (!args.empty()) t.put("ScaleID", *args[0]);
        });
        // The event's arguments are ignored; cursorChange asks the chart for the candle itself.
        t.on("CursorChange", [this](auto) { cursorChange(); });
    }

    // Restarts the axis, hides the designed marks and annotation, then draws the empty chart once.
    void Load() override {
        ResetChart();
        ClearMarks();
        t.call("vgkRedraw");
    }

    // X runs from 0 to 50, and variables 0 and 1 are restarted.
    void ResetChart() { RestartTrendChart(t, 50, 2); }

    // Hides the designed marks and annotation until data are loaded.
    void ClearMarks() {
        // The ID property selects the item that the following puts change: annotation 0 loses its
        // text, and marks 0, 1 and 2 get shape 0.
        t.put("AnnotationID", Long(0));
        t.put("AnnotationText", QString());
        for (int i = 0; i < 3; ++i) {
            t.put("MarkID", Long(i));
            t.put("MarkShape", Long(0));
        }
    }

    void LoadCandleData() {
        for (const Candle& c : kCandles) {
            // The text date is turned into a date value by CDate, then passed as a date Variant.
            const double date = CDate(Variant(QString::fromLatin1(c.date)));
            // The arguments go in the order open, close, high, low, which differs from the field
            // order of Candle.
            t.call("AddYCandleData",
                   {Long(0), Variant::fromDate(date), c.open, c.close, c.high, c.low});
            t.call("AddY", {Long(1), c.volume});
        }
        struct Pin {
            int index;
            double y;
            int offset, shape;
        };
        // Each mark sits at x equal to its candle's position in kCandles, on that candle's low or
        // high. For example, mark 0 is at x 17, y kCandles[17].low = 2196.38, with offset 12 and
        // shape 9.
        const Pin marks[3] = {{17, kCandles[17].low, 12, 9},
                              {10, kCandles[10].low, 3, 5},
                              {40, kCandles[40].high, -3, 6}};
        for (int i = 0; i < 3; ++i) {
            t.put("MarkID", Long(i));
            t.put("MarkXValue", double(marks[i].index));
            t.put("MarkYValue", marks[i].y);
            t.put("MarkYOffset", Long(marks[i].offset));
            t.put("MarkShape", Long(marks[i].shape));
        }
        // Annotation 0 takes the same spot as mark 2: the high of the last candle, at x 40, offset
        // -3.
        t.put("AnnotationID", Long(0));
        t.put("AnnotationXValue", 40.0);
        t.put("AnnotationYValue", kCandles[40].high);
        t.put("AnnotationYOffset", Long(-3));
        t.put("AnnotationText", QStringLiteral("This is a mark."));
    }

    // The date of the candle under the cursor, in the system's date format.
    void cursorChange() {
        // A buffer for the six values that callRef writes back; only element 1, the candle's date,
        // is read afterwards.
        std::array<Variant, 6> args = {Long(0), Variant::fromDate(0), 0.0, 0.0, 0.0, 0.0};
        t.callRef("CursorCandleValue", args);
        // The returned value is made into a date Variant again, so CStr formats it as a date and
        // not as a number.
        t.put("CursorWindowText", CStr(Variant::fromDate(args[1].toDate())));
    }

    Placed t;
    std::unique_ptr<Label> lblEvent, lblNotes;
    std::unique_ptr<CommandButton> cmdLoadCandleData, cmdClear;
};

// ---- frmTrendDemo4

// The logarithmic sample set: row 0 the x values, row 1 the y values of the nine points.
const double kLogPoints[2][9] = {{0.02, 0.1, 0.3, 1, 5, 10, 40, 100, 400},
                                 {0.1, 0.02, 0.6, 10, 70, 1, 4, 300, 80}};

class TrendDemo4 : public ShowcaseForm {
public:
    // Form 10: nine XY points on logarithmic axes, each with its own annotation; buttons to remove
    // annotations and to add or remove one x band and one y band; and a panel for variable 0's
    // point style.
    explicit TrendDemo4(Showcase& app) : ShowcaseForm(app, 10, FormCaption(10)) {
        QWidget* p = picture1();
        t = place("Trend4", kTrend, 120, 60, 9960, 5800);
        cmdLoadLogData = Button(p, "cmdLoadLogData", "Load log data", 120, 6050, 1950);
        cmdRemoveAnnotation =
            Button(p, "cmdRemoveAnnotation", "Remove Annotation", 2150, 6050, 1950);
        cmdAddXBand = Button(p, "cmdAddXBand", "Add XBand", 120, 6550, 1950);
        cmdRemoveXBand = Button(p, "cmdRemoveXBand", "Remove XBand", 2150, 6550, 1950);
        cmdAddYBand = Button(p, "cmdAddYBand", "Add YBand", 120, 7050, 1950);
        cmdRemoveYBand = Button(p, "cmdRemoveYBand", "Remove YBand", 2150, 7050, 1950);
        cmdLoadLogData->Click = [this] { LoadLogData(); };
        cmdRemoveAnnotation->Click = [this] {
            // Reads the current count, lowers it by one and redraws. Example: 9 becomes 8. The
            // message appears on the click that brings the count to 0.
            t.put("AnnotationNum", Long(std::int64_t(t.num("AnnotationNum")) - 1));
            t.call("vgkRedraw");
            if (t.num("AnnotationNum") == 0)
                MsgBox(QStringLiteral("Annotation items for this demo has been all removed."),
                       vbOKOnly);
        };
        cmdAddXBand->Click = [this] {
            // X bands are set through XBandID and an ARGB colour; y bands through YBandScaleID and
            // YBandColor. Each value is passed through Long, so the full 32-bit colour survives.
            addBand("XBand", "XBandID", "XBandColorARGB", 0xFFFF0000,
                    "One xband has beed added for this demo.");
        };
        cmdAddYBand->Click = [this] {
            addBand("YBand", "YBandScaleID", "YBandColor", 0xFF00FF00,
                    "One yband has beed added for this demo.");
        };
        cmdRemoveXBand->Click = [this] { removeBand("XBandNum"); };
        cmdRemoveYBand->Click = [this] { removeBand("YBandNum"); };

        // Labels and fields go inside the frame's container, so their positions are relative to
        // the frame.
        frmPoint = std::make_unique<Frame>(p, "Frame1", "Point:");
        frmPoint->Move(4300, 5950, 5780, 1650);
        QWidget* f = frmPoint->container();
        labels.push_back(Note(f, "Label1", "Shape:", 120, 330, 900, 255));
        labels.push_back(Note(f, "Label2", "Gradient:", 120, 780, 900, 255));
        labels.push_back(Note(f, "Label3", "ShadowWidth:", 3400, 330, 1700, 255));
        cmbVarPointShape = std::make_unique<ComboBox>(f, "cmbVarPointShape");
        cmbVarPointShape->Move(1050, 280, 2200, 300);
        // Each item's text starts with its value, and the items are in order, so a list index
        // equals the value that is written.
        for (const char* s : {"0-None ", "1-Rectangle ", "2-Ellipse ", "3-Diamond ", "4-+ shape ",
                              "5-x shape", "6-Triangle"})
            cmbVarPointShape->AddItem(QString::fromLatin1(s));
        cmbVarPointGradientMode = std::make_unique<ComboBox>(f, "cmbVarPointGradientMode");
        cmbVarPointGradientMode->Move(1050, 730, 2200, 300);
        for (const char* s : {"0-None", "1-LeftRight", "2-TopBottom", "3-Center", "4-DiagonalLeft",
                              "5-DiagonalRight", "6-HorizontalCenter", "7-VerticalCenter"})
            cmbVarPointGradientMode->AddItem(QString::fromLatin1(s));
        chkVarAreaFill = std::make_unique<CheckBox>(f, "chkVarAreaFill", "AreaFill");
        chkVarAreaFill->Move(120, 1200, 1500, 255);
        vscVarPointShadowWidth = std::make_unique<VScrollBar>(f, "vscVarPointShadowWidth");
        vscVarPointShadowWidth->Move(3400, 650, 255, 900);
        // Min is set above Max; InitPointPanel accepts only widths from 0 to 100 before moving the
        // bar.
        vscVarPointShadowWidth->put_Min(100);
        vscVarPointShadowWidth->put_Max(0);
        txtVarPointShadowWidth = std::make_unique<TextBox>(f, "txtVarPointShadowWidth");
        txtVarPointShadowWidth->Move(3800, 900, 700, 285);
        // Locked, so the box only shows the bar's value and cannot be edited.
        txtVarPointShadowWidth->put_Locked(true);

        cmbVarPointShape->Click = [this] {
            pointSetting("VarPointShape", Long(cmbVarPointShape->get_ListIndex()));
        };
        cmbVarPointGradientMode->Click = [this] {
            pointSetting("VarPointGradientMode", Long(cmbVarPointGradientMode->get_ListIndex()));
        };
        chkVarAreaFill->Click = [this] {
            // A check box Value of 1 means checked, so that becomes true and any other value
            // false.
            pointSetting("VarAreaFill", Variant(chkVarAreaFill->get_Value() == 1));
        };
        // VarID is set first, so the width goes to variable 0; the text shows the same value, for
        // example 3 as "3".
        vscVarPointShadowWidth->Change = [this] {
            const int v = vscVarPointShadowWidth->get_Value();
            t.put("VarID", Long(0));
            txtVarPointShadowWidth->put_Text(Format(v, "##0"));
            t.put("VarPointShadowWidth", Long(v));
            t.call("vgkRedrawDynamic");
        };
    }

    // With AutoRedraw off, each put waits for an explicit redraw; the panel is then filled from
    // the chart's designed settings.
    void Load() override {
        t.put("AutoRedraw", false);
        InitPointPanel();
    }

    void LoadLogData() {
        t.call("ClearAll");
        // A 2 x 9 array of doubles with bounds 0..1 and 0..8, filled from kLogPoints row by row.
        SafeArray xy = SafeArray::matrix(vbDouble, {0, 1}, {0, 8});
        for (int j = 0; j < 9; ++j) {
            xy.set(0, j, kLogPoints[0][j]);
            xy.set(1, j, kLogPoints[1][j]);
        }
        t.call("AddXYArray", {Long(0), Variant(std::move(xy))});
        // Nine annotations are asked for, and the count the chart then reports is what the loop
        // uses.
        t.put("AnnotationNum", Long(9));
        // One annotation a point: no more than the chart holds, nor than there are points.
        const int n = std::clamp(int(t.num("AnnotationNum")), 0, 9);
        for (int i = 0; i < n; ++i) {
            t.put("AnnotationID", Long(i));
            t.put("AnnotationFillEndColor", Long(0xFF0000FF));
            t.put("AnnotationGradientMode", Long(2));
            t.put("AnnotationXValue", kLogPoints[0][i]);
            t.put("AnnotationYValue", kLogPoints[1][i]);
            // The text reads back the values just set, so point 3 is labelled "1.00;10.00".
            t.put("AnnotationText", Format(t.num("AnnotationXValue"), "##0.00") + QLatin1Char(';') +
                                        Format(t.num("AnnotationYValue"), "##0.00"));
            t.put("AnnotationYAlignMode", Long(1));
            t.put("AnnotationYOffset", Long(-6));
            t.put("AnnotationXAlignMode", Long(2));
            t.put("AnnotationShadowWidth", Long(3));
        }
        t.put("VarID", Long(0));
        t.put("VarSetPointValue", 0.01);
        t.call("vgkRedrawDynamic");
    }

    // The panel shows variable 0's point settings; each field runs its own handler.
    void InitPointPanel() {
        t.put("VarID", Long(0));
        // The box is only ever checked here, never cleared, so it starts unchecked unless the
        // chart's area fill is on.
        if (t.get("VarAreaFill").toBool()) chkVarAreaFill->put_Value(1);
        choose(*cmbVarPointShape, t.num("VarPointShape"));
        choose(*cmbVarPointGradientMode, t.num("VarPointGradientMode"));
        txtVarPointShadowWidth->put_Text(Format(t.num("VarPointShadowWidth"), "##0"));
        // The width is read back from the text, so the bar gets the same whole number that is
        // shown; values outside 0..100 leave the bar where it is.
        const int width = txtVarPointShadowWidth->get_Text().toInt();
        if (width >= 0 && width <= 100) vscVarPointShadowWidth->put_Value(width);
    }
    // Truncates the index and ignores anything out of range. Example: with 7 shape items, an index
    // of 7 leaves the list as it was.
    static void choose(ComboBox& list, double index) {
        if (index >= 0 && index < list.get_ListCount()) list.put_ListIndex(int(index));
    }

    // Selects variable 0 before writing, since every panel field belongs to that variable, then
    // redraws only the dynamic layer.
    void pointSetting(const char* member, const Variant& value) {
        t.put("VarID", Long(0));
        t.put(member, value);
        t.call("vgkRedrawDynamic");
    }

    // Adds the one band of its kind (x or y) from 1 to 10, or says that it is there already.
    void addBand(const QString& kind, const char* second, const char* colour, std::uint32_t argb,
                 const char* refusal) {
        // A nonzero count means the band exists, so only the refusal is shown; the chart is
        // redrawn in both cases.
        if (t.num(kind + QStringLiteral("Num")) != 0) {
            MsgBox(QString::fromLatin1(refusal), vbOKOnly);
        } else {
            t.put(kind + QStringLiteral("Num"), Long(1));
            t.put(second, Long(0));
            t.put(colour, Long(argb));
            t.put(kind + QStringLiteral("Start"), 1.0);
            t.put(kind + QStringLiteral("Stop"), 10.0);
        }
        t.call("vgkRedraw");
    }
    // A count of zero removes every band of that kind at once.
    void removeBand(const char* count) {
        t.put(count, Long(0));
        t.call("vgkRedraw");
    }

    Placed t;
    std::unique_ptr<CommandButton> cmdLoadLogData, cmdRemoveAnnotation, cmdAddXBand, cmdRemoveXBand,
        cmdAddYBand, cmdRemoveYBand;
    std::unique_ptr<Frame> frmPoint;
    std::vector<std::unique_ptr<Label>> labels;
    std::unique_ptr<ComboBox> cmbVarPointShape, cmbVarPointGradientMode;
    std::unique_ptr<CheckBox> chkVarAreaFill;
    std::unique_ptr<VScrollBar> vscVarPointShadowWidth;
    std::unique_ptr<TextBox> txtVarPointShadowWidth;
};

} // namespace

// Index 9 gives the candle demo; any other index gives the logarithmic demo.
std::unique_ptr<ShowcaseForm> MakeTrendDataDemo(Showcase& app, int index) {
    if (index == 9) return std::make_unique<TrendDemo3>(app);
    return std::make_unique<TrendDemo4>(app);
}

} // namespace vgk::showcase
