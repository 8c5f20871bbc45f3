// Writes the saved designs of the Showcase's placed controls: each instance is made new through
// the registry, given its design through its automation interface and saved as a bag text file
// designs/<form>/<name>.bag. Run it from the build tree after the control libraries are built:
//   showcase_designer <source>/showcase/designs
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <utility>
#include <vector>

using vgk::Variant;

namespace {

struct Put {
    const char* name;
    Variant value;
};

struct Design {
    const char* form;
    const char* name;
    const char* progId;
    std::vector<Put> puts;
};

Variant L(std::int64_t v) {
    return Variant(std::int32_t(std::uint32_t(v)));
}
Variant D(double v) {
    return Variant(v);
}
Variant S(const char* v) {
    return Variant(QString::fromUtf8(v));
}
Variant B(bool v) {
    return Variant(v);
}

// A hand: id, min, max, start angle, span.
std::vector<Put> Hand(int id, double min, double max, double start, double span) {
    return {{"HandID", L(id)},          {"HandMin", D(min)},
            {"HandMax", D(max)},        {"HandStartAngle", D(start)},
            {"HandSpanAngle", D(span)}, {"HandValue", D(min)}};
}

std::vector<Put> Cat(std::initializer_list<std::vector<Put>> parts) {
    std::vector<Put> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One caption over a chart: at the top, wide enough for its text.
std::vector<Put> ChartCaption(const char* text) {
    return {{"CaptionNum", L(1)},     {"CaptionID", L(0)},  {"CaptionText", S(text)},
            {"CaptionWidth", L(220)}, {"CaptionX", D(0.5)}, {"CaptionY", D(0.04)}};
}

// The time chart's two lines side by side: scale 1 at the right of the track, each line in its
// own colour, its legend and digital value together at the top right (the dark end of the face),
// one pair after the other.
std::vector<Put> TimeChartItems() {
    std::vector<Put> t = {{"AreaRight", D(0.9)}, {"ScaleID", L(1)}, {"ScaleTicMode", L(1)}};
    const std::int64_t colours[2] = {0xFFFFFF00, 0xFF00FF7F};
    for (int i = 0; i < 2; ++i)
        t.insert(t.end(), {{"VarID", L(i)},
                           {"VarLineColorARGB", L(colours[i])},
                           {"VarPointFillStartColor", L(colours[i])},
                           {"VarDigitalX", D(0.62 + i * 0.2)},
                           {"VarDigitalY", D(0.125)},
                           {"VarDigitalColorARGB", L(colours[i])},
                           {"LegendID", L(i)},
                           {"LegendX", D(0.5 + i * 0.2)},
                           {"LegendY", D(0.11)},
                           {"LegendFillStartColor", L(colours[i])},
                           {"LegendTextColor", L(0xFFFFFFFF)},
                           {"LegendTextXOffset", L(3)}});
    return t;
}

std::vector<Design> Designs() {
    std::vector<Design> d;
    const char* M = "vgkMeter.Meter";
    const char* G = "vgkGauge.Gauge";
    const char* T = "vgkToggle.Toggle";
    const char* SD = "vgkSegDisplay.SegDisplay";
    const char* K = "vgkKnob.Knob";
    // frmMeterDemo1
    const std::vector<Put> clock =
        Cat({{{"BackTransparent", B(true)},
              {"HandNum", L(4)},
              {"CaptionNum", L(1)},
              {"PanelNum", L(2)}},
             Hand(0, 0, 60, 270, 360),
             Hand(1, 0, 60, 270, 360),
             Hand(2, 0, 12, 270, 360),
             Hand(3, 0, 10, 270, 360),
             {{"HandPanelID", L(1)}, {"CaptionID", L(0)}, {"CaptionText", S("1")}}});
    d.push_back({"frmMeterDemo1", "Meter1", M, clock});
    d.push_back({"frmMeterDemo1", "Meter2", M,
                 Cat({{{"HandNum", L(2)}, {"CaptionNum", L(2)}},
                      Hand(0, 0, 160, 225, 270),
                      Hand(1, 0, 11, 225, 270),
                      {{"HandType", L(1)},
                       {"CaptionID", L(0)},
                       {"CaptionText", S("PSI")},
                       {"CaptionID", L(1)},
                       {"CaptionText", S("BAR")}}})});
    d.push_back({"frmMeterDemo1", "Meter3", M,
                 Cat({{{"HandNum", L(1)}},
                      Hand(0, 0, 200, 225, 270),
                      {{"HandDigitalVisible", B(true)}, {"HandDigitalDecimals", L(0)}}})});
    d.push_back({"frmMeterDemo1", "Meter4", M,
                 Cat({{{"HandNum", L(3)}, {"PanelNum", L(3)}, {"CaptionNum", L(1)}},
                      Hand(0, -30000, 150000, 315, 270),
                      {{"HandDirection", L(1)}},
                      Hand(1, 0, 100, 270, 360),
                      {{"HandPanelID", L(1)}},
                      Hand(2, 0, 1000, 270, 360),
                      {{"HandPanelID", L(2)}},
                      {{"CaptionID", L(0)}, {"CaptionText", S("0")}}})});
    for (const char* name : {"Meter5", "Meter6"})
        d.push_back({"frmMeterDemo1", name, M,
                     Cat({{{"HandNum", L(2)}},
                          Hand(0, 0, 100, 180, 90),
                          {{"HandDigitalVisible", B(true)},
                           {"HandMouseControl", B(std::string(name) == "Meter5")}},
                          Hand(1, 0, 100, 180, 90),
                          {{"HandType", L(1)},
                           {"HandValue", D(std::string(name) == "Meter5" ? 60 : 40)},
                           {"HandMouseControl", B(std::string(name) == "Meter5")}}})});
    // frmMeterDemo2
    d.push_back({"frmMeterDemo2", "Meter1", M,
                 Cat({{{"BackTransparent", B(true)}, {"HandNum", L(3)}},
                      Hand(0, 0, 60, 270, 360),
                      {{"HandPictureOriginX", L(3)}, {"HandPictureOriginY", L(52)}},
                      Hand(1, 0, 60, 270, 360),
                      {{"HandPictureOriginX", L(3)}, {"HandPictureOriginY", L(56)}},
                      Hand(2, 0, 12, 270, 360),
                      {{"HandPictureOriginX", L(3)}, {"HandPictureOriginY", L(56)}}})});
    d.push_back({"frmMeterDemo2", "Meter2", M,
                 Cat({{{"HandNum", L(2)}, {"PanelNum", L(2)}, {"CaptionNum", L(2)}},
                      Hand(0, 0, 16, 120, 120),
                      Hand(1, 0, 10, 60, 120),
                      {{"HandDirection", L(1)},
                       {"HandPanelID", L(1)},
                       {"CaptionID", L(0)},
                       {"CaptionText", S("PSI")},
                       {"CaptionID", L(1)},
                       {"CaptionText", S("BAR")}}})});
    d.push_back(
        {"frmMeterDemo2", "Meter3", M,
         Cat({{{"HandNum", L(1)}, {"BorderShape", L(1)}},
              Hand(0, 0, 100, 180, 90),
              {{"HandMouseControl", B(true)}, {"CaptionNum", L(1)}, {"CaptionText", S("A")}}})});
    d.push_back({"frmMeterDemo2", "Meter4", M,
                 Cat({{{"HandNum", L(3)}, {"BackTransparent", B(true)}},
                      Hand(0, 0, 10, 223, 94),
                      Hand(1, 0, 3, 223, 94),
                      {{"HandType", L(1)}},
                      Hand(2, 0, 100, 223, 94),
                      {{"HandType", L(2)}}})});
    for (const char* name : {"Meter5", "Meter6"})
        d.push_back({"frmMeterDemo2", name, M,
                     Cat({{{"HandNum", L(1)}},
                          Hand(0, 0, 100, 150, 240),
                          {{"CaptionNum", L(std::string(name) == "Meter6" ? 1 : 0)},
                           {"CaptionText", S(std::string(name) == "Meter6" ? "Alarm" : "")}}})});
    // frmMeterDemo3: the clock with a small second dial panel (the one its Panel frame edits)
    // and the date window at the right.
    d.push_back({"frmMeterDemo3", "Meter1", M,
                 Cat({clock,
                      {{"PanelID", L(1)},
                       {"PanelLeft", L(68)},
                       {"PanelTop", L(100)},
                       {"PanelWidth", L(40)},
                       {"PanelHeight", L(40)},
                       {"PanelID", L(0)},
                       {"CaptionX", D(0.75)},
                       {"CaptionWidth", L(26)},
                       {"CaptionHeight", L(16)}}})});
    // frmMeterDemo4: one hand on 0 to 200 with its readout (its picture turns about 48, 52), a
    // red annular at the top of the scale, a tic set of numbered majors and one of minors, the
    // dial face half transparent over the background picture.
    d.push_back({"frmMeterDemo4", "Meter3", M,
                 Cat({{{"HandNum", L(1)},
                       {"PanelFillStartColor", L(0x80FFFFFF)},
                       {"PanelFillEndColor", L(0x8000008B)}},
                      Hand(0, 0, 200, 135, 270),
                      {{"HandDigitalVisible", B(true)},
                       {"HandDigitalDecimals", L(0)},
                       {"HandPictureOriginX", L(48)},
                       {"HandPictureOriginY", L(52)},
                       {"AnnularNum", L(1)},
                       {"AnnularID", L(0)},
                       {"AnnularStartAngle", D(351)},
                       {"AnnularSpanAngle", D(54)},
                       {"AnnularRadius", D(0.62)},
                       {"AnnularStartWidth", L(6)},
                       {"AnnularEndWidth", L(6)},
                       {"AnnularFillStartColor", L(0xFFFF0000)},
                       {"AnnularFillEndColor", L(0xFFFF0000)},
                       {"TicNum", L(2)},
                       {"TicID", L(0)},
                       {"TicLineNum", L(10)},
                       {"TicMajorNum", L(2)},
                       {"TicMaxNumber", D(200)},
                       {"TicID", L(1)},
                       {"TicLineNum", L(40)},
                       {"TicMajorNum", L(2)},
                       {"TicLineWidth", L(2)},
                       {"TicLineLength", L(5)},
                       {"TicNumerical", B(false)},
                       {"TicID", L(0)}}})});
    // frmTrendDemo1
    {
        const char* TR = "vgkTrend.Trend";
        std::vector<Put> t = {{"bufferSize", L(200)},    {"XMajorTicNum", L(9)},
                              {"DigitalDecimals", L(2)}, {"GridMove", B(false)},
                              {"TrackNum", L(4)},        {"TrackSeparation", D(0.03)}};
        const double tracks[4][2] = {{0, 0.18}, {0.21, 0.39}, {0.42, 0.6}, {0.63, -1}};
        for (int i = 0; i < 4; ++i) {
            t.push_back({"TrackID", L(i)});
            t.push_back({"TrackStart", D(tracks[i][0])});
            if (tracks[i][1] >= 0) t.push_back({"TrackStop", D(tracks[i][1])});
        }
        t.push_back({"ScaleNum", L(4)});
        for (int i = 0; i < 4; ++i) {
            t.push_back({"ScaleID", L(i)});
            if (i < 3) {
                t.push_back({"ScaleMax", D(5)});
                t.push_back({"ScaleMin", D(0)});
                t.push_back({"ScaleDisplayMax", D(5)});
                t.push_back({"ScaleDisplayMin", D(0)});
                t.push_back({"ScaleMajorTicNum", L(2)});
                t.push_back({"ScaleSliderVisible", B(false)});
            }
            t.push_back({"ScaleLabelFormat", S("##0")});
            t.push_back({"ScaleTrackID", L(i)});
        }
        t.push_back({"VarNum", L(5)});
        t.push_back({"LegendNum", L(5)});
        const int scale[5] = {0, 3, 3, 1, 2};
        const int graph[5] = {1, 0, 0, 2, 3};
        const char* legend[5] = {"Discrete", "Area", "Point", "Logic", "Bar"};
        const double legendX[5] = {0.09, 0.28, 0.47, 0.66, 0.84};
        for (int i = 0; i < 5; ++i) {
            t.push_back({"VarID", L(i)});
            t.push_back({"VarScaleID", L(scale[i])});
            t.push_back({"VarGraphType", L(graph[i])});
            t.push_back({"LegendID", L(i)});
            t.push_back({"LegendText", S(legend[i])});
            t.push_back({"LegendX", D(legendX[i])});
            t.push_back({"LegendY", D(0.11)});
            // The text a little right of its swatch: dark over the light left end of the track
            // face's gradient, light over the rest.
            t.push_back({"LegendTextColor", L(i < 2 ? 0xFF000040 : 0xFFFFFFFF)});
            t.push_back({"LegendTextXOffset", L(3)});
        }
        t.insert(t.end(), {{"VarID", L(0)},
                           {"VarPointShape", L(6)},
                           {"VarPointSize", L(11)},
                           {"VarID", L(1)},
                           {"VarAreaFill", B(true)},
                           {"VarLineWidth", L(0)},
                           {"VarID", L(2)},
                           {"VarLineWidth", L(0)},
                           {"VarPointShape", L(2)},
                           {"VarPointSize", L(7)},
                           {"VarID", L(4)},
                           {"VarPointSize", L(6)}});
        d.push_back({"frmTrendDemo1", "Trend1", TR, Cat({t, ChartCaption("Multi-Tracks")})});
        d.push_back({"frmTrendDemo2", "Trend2", TR,
                     Cat({{{"bufferSize", L(300)},
                           {"StatEnabled", B(true)},
                           {"CursorMode", L(2)},
                           {"XMajorTicNum", L(7)},
                           {"XMinorTicNum", L(9)},
                           {"DigitalStyle", L(1)},
                           {"ScaleNum", L(2)},
                           {"ScaleID", L(0)},
                           {"ScaleLabelFormat", S("##0")},
                           {"ScaleID", L(1)},
                           {"ScaleMax", D(100)},
                           {"ScaleMin", D(-100)},
                           {"ScaleDisplayMax", D(100)},
                           {"ScaleDisplayMin", D(-100)},
                           {"ScaleLabelFormat", S("##0")},
                           {"VarNum", L(2)},
                           {"VarID", L(1)},
                           {"VarScaleID", L(1)},
                           {"LegendNum", L(2)},
                           {"LegendID", L(0)},
                           {"LegendText", S("Line1")},
                           {"LegendID", L(1)},
                           {"LegendText", S("Line2")}},
                          TimeChartItems(),
                          ChartCaption("Time and Cursor Demo")})});
        // The fixed parts of a chart whose x window the form sets: no slider, no dragging of
        // the track separators, no panning.
        const std::vector<Put> still = {{"XSliderVisible", B(false)},
                                        {"EnableTrackSizing", B(false)},
                                        {"EnablePanning", B(false)}};
        d.push_back({"frmTrendDemo3", "Trend3", TR,
                     Cat({still,
                          {{"TrackNum", L(2)},
                           {"TrackID", L(0)},
                           {"TrackStart", D(0)},
                           {"TrackStop", D(0.71)},
                           {"TrackID", L(1)},
                           {"TrackStart", D(0.75)},
                           {"ScaleNum", L(2)},
                           {"ScaleID", L(0)},
                           {"ScaleMax", D(2500)},
                           {"ScaleMin", D(2100)},
                           {"ScaleDisplayMax", D(2500)},
                           {"ScaleDisplayMin", D(2100)},
                           {"ScaleLabelFormat", S("##0")},
                           {"ScaleID", L(1)},
                           {"ScaleMax", D(15000)},
                           {"ScaleMin", D(0)},
                           {"ScaleDisplayMax", D(15000)},
                           {"ScaleDisplayMin", D(0)},
                           {"ScaleLabelFormat", S("##0")},
                           {"ScaleTrackID", L(1)},
                           {"VarNum", L(2)},
                           {"VarID", L(0)},
                           {"VarGraphType", L(4)},
                           {"VarScaleID", L(0)},
                           {"VarID", L(1)},
                           {"VarScaleID", L(1)},
                           {"VarAreaFill", B(true)},
                           {"MarkNum", L(3)},
                           {"MarkID", L(0)},
                           {"MarkShape", L(9)},
                           {"MarkID", L(1)},
                           {"MarkShape", L(5)},
                           {"MarkID", L(2)},
                           {"MarkShape", L(6)},
                           {"AnnotationNum", L(1)},
                           {"CursorMode", L(2)},
                           {"GridFore", B(true)},
                           {"XLabel", B(false)},
                           {"XGridVisible", B(false)}},
                          ChartCaption("Historical Candle  Demo")})});
        // Both axes logarithmic over 0.01 .. 1000: the type first, so that the range is taken
        // in plain units and stored as logarithms; one major tic per decade (five decades), the
        // minors at 2 .. 9 of each.
        std::vector<Put> log = {
            {"XDataType", L(1)},      {"XMax", D(1000)},        {"XMin", D(0.01)},
            {"XDisplayMax", D(1000)}, {"XDisplayMin", D(0.01)}, {"XLabelFormat", S("0.00E+00")},
            {"XMajorTicNum", L(6)},   {"XMinorTicNum", L(8)},   {"ScaleNum", L(2)}};
        for (int i = 0; i < 2; ++i)
            log.insert(log.end(), {{"ScaleID", L(i)},
                                   {"ScaleDataType", L(1)},
                                   {"ScaleMajorTicNum", L(6)},
                                   {"ScaleMinorTicNum", L(8)},
                                   {"ScaleMax", D(1000)},
                                   {"ScaleMin", D(0.01)},
                                   {"ScaleDisplayMax", D(1000)},
                                   {"ScaleDisplayMin", D(0.01)}});
        d.push_back({"frmTrendDemo4", "Trend4", TR,
                     Cat({still,
                          log,
                          {{"ScaleID", L(0)},
                           {"ScaleLabelFormat", S("0.00E+00")},
                           {"ScaleID", L(1)},
                           {"ScaleLabelVisible", B(false)},
                           {"ScaleGridVisible", B(false)},
                           {"ScaleID", L(0)},
                           {"VarID", L(0)},
                           {"VarLineWidth", L(2)},
                           {"VarPointShape", L(6)},
                           {"VarPointSize", L(8)},
                           {"VarPointShadowWidth", L(2)}},
                          ChartCaption("Log Example")})});
    }
    // frmGaugeDemo1
    d.push_back({"frmGaugeDemo1", "Gauge1", G, {{"PointerID", L(0)}, {"PointerValue", D(30)}}});
    d.push_back({"frmGaugeDemo1",
                 "Gauge2",
                 G,
                 {{"PanelOrientation", L(1)},
                  {"PanelMin", D(-45)},
                  {"PanelMax", D(40)},
                  {"PointerType", L(1)},
                  {"PointerStart", D(-45)},
                  {"PointerStop", D(20)}}});
    d.push_back({"frmGaugeDemo1",
                 "Gauge3",
                 G,
                 {{"PointerNum", L(4)},
                  {"PanelMax", D(10)},
                  {"PointerID", L(0)},
                  {"PointerType", L(1)},
                  {"PointerID", L(1)},
                  {"PointerType", L(1)},
                  {"PointerID", L(2)},
                  {"PointerType", L(1)},
                  {"PointerID", L(3)},
                  {"PointerType", L(1)}}});
    d.push_back({"frmGaugeDemo1",
                 "Gauge4",
                 G,
                 {{"PanelMax", D(10)},
                  {"PointerNum", L(2)},
                  {"PointerID", L(1)},
                  {"PointerType", L(1)},
                  {"PointerStop", D(6)},
                  {"PointerMouseControl", B(true)},
                  {"PointerID", L(0)},
                  {"CaptionNum", L(1)},
                  {"CaptionText", S("VOLT")}}});
    d.push_back({"frmGaugeDemo1",
                 "Gauge5",
                 G,
                 {{"PanelMax", D(100)},
                  {"PointerNum", L(2)},
                  {"PointerID", L(0)},
                  {"PointerType", L(1)},
                  {"PointerDigitalFormat", S("##0")},
                  {"PointerID", L(1)},
                  {"PointerValue", D(100)},
                  {"CaptionNum", L(1)},
                  {"CaptionText", S("CPU Load")}}});
    for (auto [name, v, vertical] :
         {std::tuple{"Gauge6", 0.1, true}, std::tuple{"Gauge7", 0.05, false}})
        d.push_back({"frmGaugeDemo1",
                     name,
                     G,
                     {{"PanelOrientation", L(vertical ? 1 : 0)},
                      {"PanelMin", D(0)},
                      {"PanelMax", D(1)},
                      {"BandNum", L(2)},
                      {"BandID", L(0)},
                      {"BandStart", D(0)},
                      {"BandStop", D(1)},
                      {"BandID", L(1)},
                      {"BandStart", D(0)},
                      {"BandStop", D(0.3)},
                      {"PointerID", L(0)},
                      {"PointerValue", D(v)},
                      {"PointerDigitalFormat", S("##0%")}}});
    // frmToggleDemo
    const int lib1[] = {1, 2, 3, 4, 6, 8, 10, 12};
    for (int i = 0; i < 8; ++i)
        d.push_back({"frmToggleDemo",
                     strdup(QStringLiteral("Toggle1%1").arg(i).toUtf8()),
                     T,
                     {{"Library", L(lib1[i])},
                      {"Value", B(true)},
                      {"OnBackColor", L(0xC0C0C0)},
                      {"OffBackColor", L(0xC0C0C0)}}});
    const int lib2[] = {18, 19, 20, 19, 20, 18};
    for (int i = 0; i < 6; ++i) {
        d.push_back({"frmToggleDemo",
                     strdup(QStringLiteral("Toggle2%1").arg(i).toUtf8()),
                     T,
                     {{"Library", L(lib2[i])},
                      {"OnBackColor", L(0xC0C0C0)},
                      {"OffBackColor", L(0xC0C0C0)}}});
        d.push_back({"frmToggleDemo",
                     strdup(QStringLiteral("Toggle3%1").arg(i).toUtf8()),
                     T,
                     {{"Library", L(25)}, {"SoundEnabled", B(true)}}});
    }
    for (int i = 0; i < 5; ++i)
        d.push_back({"frmToggleDemo",
                     strdup(QStringLiteral("Toggle4%1").arg(i).toUtf8()),
                     T,
                     {{"Library", L(31 + i)}}});
    for (int i = 0; i < 8; ++i)
        d.push_back({"frmToggleDemo",
                     strdup(QStringLiteral("Toggle5%1").arg(i).toUtf8()),
                     T,
                     {{"Library", L(36 + i)}}});
    const int lib6[] = {21, 24, 26, 30, 22, 29, 28, 27, 23};
    for (int i = 0; i < 9; ++i)
        d.push_back({"frmToggleDemo",
                     strdup(QStringLiteral("Toggle6%1").arg(i).toUtf8()),
                     T,
                     {{"Library", L(lib6[i])}}});
    for (int i = 0; i < 5; ++i)
        d.push_back({"frmToggleDemo",
                     strdup(QStringLiteral("Toggle7%1").arg(i).toUtf8()),
                     T,
                     {{"Library", L(13 + i)}, {"ClickMode", L(2)}}});
    d.push_back({"frmToggleDemo",
                 "Toggle80",
                 T,
                 {{"Library", L(0)},
                  {"OffCaption", S("Power On")},
                  {"OffBackColor", L(0xFF)},
                  {"OnCaption", S("Power is On")},
                  {"OnForeColor", L(0xFFFFFF)},
                  {"OnBackColor", L(0xFF0000)},
                  {"BlinkMode", L(2)},
                  {"BlinkRate", L(500)},
                  {"ClickMode", L(1)}}});
    // frmSegDisplayDemo: every cluster placed in pixels of its display (the sizes the form
    // gives them), in its own colours, unlit segments faint.
    {
        struct Seg {
            double w, h; // the display's size in pixels
            std::vector<Put> puts;
            // Cluster `id` in `mode`: for mode 0 its date type, else its cell count.
            Seg& cluster(int id, int mode, int what) {
                puts.insert(puts.end(), {{"LEDClusterID", L(id)}, {"Mode", L(mode)}});
                puts.push_back({mode == 0 ? "DateType" : "LEDBitNum", L(what)});
                return *this;
            }
            // Cells of `type` w x h pixels `gap` apart from (x, y), segments `seg` thick.
            Seg& cells(int type, double x, double y, int cw, int ch, int gap, int seg) {
                puts.insert(puts.end(), {{"LedType", L(type)},
                                         {"LedWidth", L(cw)},
                                         {"LedHeight", L(ch)},
                                         {"HSpace", L(gap)},
                                         {"SegmentWidth", L(seg)},
                                         {"InSegmentWidth", L(seg)},
                                         {"LedX", D(x / w)},
                                         {"LedY", D(y / h)}});
                return *this;
            }
            Seg& colours(std::int64_t on, std::int64_t off = 0x28FFFFFF) {
                puts.insert(puts.end(), {{"LedOnColor", L(on)}, {"LedOffColor", L(off)}});
                return *this;
            }
            Seg& put(const char* name, Variant v) {
                puts.push_back({name, std::move(v)});
                return *this;
            }
            // Plain captions (no box, no border) centred at (x, y) pixels.
            struct Text {
                const char* text;
                double x, y;
                int width;
            };
            Seg& captions(std::initializer_list<Text> texts, std::int64_t colour = 0xFFFFFFFF) {
                puts.push_back({"CaptionNum", L(std::int64_t(texts.size()))});
                int id = 0;
                for (const Text& t : texts)
                    puts.insert(puts.end(), {{"CaptionID", L(id++)},
                                             {"CaptionText", S(t.text)},
                                             {"CaptionX", D(t.x / w)},
                                             {"CaptionY", D(t.y / h)},
                                             {"CaptionWidth", L(t.width)},
                                             {"CaptionHeight", L(16)},
                                             {"CaptionColor", L(colour)},
                                             {"CaptionBackFillStartColor", L(0)},
                                             {"CaptionBackFillEndColor", L(0)},
                                             {"CaptionBorderWidth", L(0)}});
                return *this;
            }
        };
        auto add = [&](const char* name, Seg& seg) {
            seg.puts.push_back({"LEDClusterID", L(0)});
            d.push_back({"frmSegDisplayDemo", name, SD, seg.puts});
        };
        // A clock and calendar: hours and minutes large, the seconds small and slanted beside
        // them, weekday over month / day in sixteen-segment cells.
        Seg s1{350, 100, {{"LEDClusterNum", L(6)}}};
        s1.cluster(0, 0, 6).cells(1, 16, 22, 26, 56, 12, 5).put("DecimalSize", L(5));
        s1.cluster(1, 0, 3).cells(1, 166, 46, 16, 32, 5, 3).put("ItalicAngle", L(80));
        s1.cluster(2, 0, 7).cells(2, 216, 16, 16, 28, 3, 2);
        s1.cluster(3, 0, 10).cells(2, 216, 50, 16, 28, 3, 2);
        s1.cluster(4, 0, 8).cells(2, 292, 50, 16, 28, 3, 2);
        s1.cluster(5, 2, 1).cells(2, 273, 50, 16, 28, 3, 2).put("AlphaText", S("/"));
        for (int i = 0; i < 6; ++i) {
            s1.puts.push_back({"LEDClusterID", L(i)});
            s1.colours(0xFFFFFF00, i < 2 ? 0x28FFFFFF : 0x14FFFFFF);
        }
        add("SegDisplay1", s1);
        // Time over date, dark segments on the yellow screen.
        Seg s2{290, 100, {{"LEDClusterNum", L(2)}}};
        s2.cluster(0, 0, 0).cells(1, 18, 12, 24, 40, 12, 4).colours(0xFF302000, 0x12000000);
        s2.put("DecimalSize", L(4));
        s2.cluster(1, 0, 1).cells(1, 18, 62, 14, 24, 5, 3).colours(0xFF302000, 0x12000000);
        add("SegDisplay2", s2);
        // Free text in eight sixteen-segment cells.
        Seg s3{350, 73, {{"LEDClusterNum", L(1)}}};
        s3.cluster(0, 2, 8).cells(2, 23, 14, 30, 44, 9, 3).colours(0xFF40FF40, 0x20FFFFFF);
        s3.put("AlphaText", S("VELORIX"));
        add("SegDisplay3", s3);
        // A two-reading panel: the voltage (cluster 1) large, the frequency (cluster 0) beside
        // it, both slanted, with the panel's captions.
        Seg s4{290, 100, {{"LEDClusterNum", L(2)}}};
        s4.cluster(0, 1, 2).cells(1, 194, 42, 22, 36, 8, 4).colours(0xFFFF4040);
        s4.put("Decimals", L(0)).put("LeadingZeros", B(true)).put("Value", D(50));
        s4.put("ItalicAngle", L(80));
        s4.cluster(1, 1, 3).cells(1, 58, 26, 30, 52, 10, 5).colours(0xFFFF4040);
        s4.put("Decimals", L(0)).put("LeadingZeros", B(true)).put("Value", D(220));
        s4.put("ItalicAngle", L(80));
        s4.captions({{"V(A)", 30, 30, 40},
                     {"V(B)", 30, 50, 40},
                     {"V(C)", 30, 70, 40},
                     {"DC", 140, 18, 30},
                     {"AUTO", 220, 18, 44},
                     {"HZ", 266, 68, 26}},
                    0xFFE0E0E0);
        add("SegDisplay4", s4);
        // The counters: a caption over six cells.
        const char* names5[] = {"SegDisplay50", "SegDisplay51", "SegDisplay52", "SegDisplay53"};
        const char* caps5[] = {"No.1", "No.2", "No.3", "Total"};
        for (int i = 0; i < 4; ++i) {
            Seg c{127, 73, {{"LEDClusterNum", L(1)}}};
            c.cluster(0, 1, 6).cells(1, 15, 33, 12, 24, 5, 3).colours(0xFFFFE000);
            c.put("Decimals", L(0)).captions({{caps5[i], 63.5, 18, 80}});
            add(names5[i], c);
        }
        // A comma between the first two of three cells.
        Seg s54{127, 73, {{"LEDClusterNum", L(1)}}};
        s54.cluster(0, 2, 3).cells(1, 24, 18, 20, 36, 10, 4).colours(0xFFFF9020);
        s54.put("DecimalSize", L(4)).put("AlphaText", S("5,96"));
        add("SegDisplay54", s54);
        // A signed reading: the sign block in the first slot, five cells, the meter's captions.
        Seg s6{240, 87, {{"LEDClusterNum", L(1)}}};
        s6.cluster(0, 1, 5).cells(1, 14, 10, 20, 36, 7, 4).colours(0xFF00E0FF);
        s6.put("PlusMinusMode", L(2));
        s6.captions({{"Auto", 206, 20, 40},
                     {"Hold", 206, 40, 40},
                     {"Test", 206, 60, 40},
                     {"VELORIX", 86, 62, 90}});
        add("SegDisplay6", s6);
        // Hours and minutes with a blinking colon between them: the colon's own cell is
        // invisible, only its dots show.
        Seg s7{160, 87, {{"LEDClusterNum", L(3)}}};
        s7.cluster(0, 0, 5).cells(1, 14, 20, 22, 44, 7, 4).colours(0xFFFF9020);
        s7.cluster(1, 0, 4).cells(1, 83, 20, 22, 44, 7, 4).colours(0xFFFF9020);
        s7.cluster(2, 2, 1).cells(1, 49, 20, 22, 44, 7, 4).colours(0xFFFF9020, 0);
        s7.put("DecimalSize", L(5)).put("AlphaText", S(":")).put("BlinkEnabled", B(true));
        add("SegDisplay7", s7);
    }
    // frmKnobDemo
    d.push_back({"frmKnobDemo", "Knob1", K, {{"MouseControl", L(0)}}});
    d.push_back(
        {"frmKnobDemo",
         "Knob2",
         K,
         {{"Max", D(10)}, {"ValuePerTurn", D(13.33)}, {"Value", D(2)}, {"SnapEnabled", B(true)}}});
    for (const char* name : {"Knob3", "Knob4"})
        d.push_back({"frmKnobDemo",
                     name,
                     K,
                     {{"KnobShape", L(8)}, {"StartAngle", D(270)}, {"ValuePerTurn", D(10)}}});
    for (const char* name : {"Knob5", "Knob8", "Knob9", "Knob10"})
        d.push_back({"frmKnobDemo",
                     name,
                     K,
                     {{"KnobShape", L(2)},
                      {"StartAngle", D(150)},
                      {"ValuePerTurn", D(150)},
                      {"Value", D(50)}}});
    d.push_back({"frmKnobDemo",
                 "Knob6",
                 K,
                 {{"Min", D(-100)},
                  {"Direction", L(1)},
                  {"StartAngle", D(45)},
                  {"ValuePerTurn", D(266.67)},
                  {"SnapEnabled", B(true)},
                  {"SnapValue", D(20)}}});
    d.push_back({"frmKnobDemo",
                 "Knob7",
                 K,
                 {{"StartAngle", D(270)},
                  {"ValuePerTurn", D(100)},
                  {"SnapValue", D(20)},
                  {"SnapEnabled", B(false)}}});
    return d;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The date and time displays save the text they show: one fixed clock keeps the designs
    // the same from run to run.
    vgk::SetClockSource([] { return QDateTime(QDate(2024, 1, 1), QTime(12, 0)); });
    if (argc != 2) {
        std::fprintf(stderr, "usage: showcase_designer <designs folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int failed = 0;
    for (const Design& design : Designs()) {
        vgk::ControlWidget w;
        QString error;
        if (!w.create(QString::fromUtf8(design.progId), nullptr, &error)) {
            std::fprintf(stderr, "%s/%s: %s (skipped)\n", design.form, design.name,
                         qPrintable(error));
            continue;
        }
        for (const Put& put : design.puts) {
            try {
                w.control()->putProperty(QString::fromUtf8(put.name), put.value);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s/%s: %s: %s\n", design.form, design.name, put.name,
                             e.what());
            }
        }
        root.mkpath(QString::fromUtf8(design.form));
        const QString path =
            root.filePath(QStringLiteral("%1/%2.bag").arg(design.form, design.name));
        if (!w.saveFile(path, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
