// Writes the saved designs of the Showcase's placed controls: each instance is made new through
// the registry, given its design through its automation interface and saved as a bag text file
// designs/<form>/<name>.bag. Run it from the build tree after the control libraries are built:
//   showcase_designer <source>/showcase/designs
// Every put is read back: a value the control refuses or silently ignores (a Boolean into a
// property that takes 0 or 1, a caption text before CaptionNum makes room for it) is reported
// with its form, control, property and value, and the tool ends with status 1.
#include "platform/automation/stdfont.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/runtime/clock.h"

#include <QApplication>
#include <QDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using vgk::Variant;

namespace {

struct Put {
    const char* name;
    Variant value;
};

// A control's name. Names built at run time come from strdup: the name takes the copy over and
// frees it.
struct Name {
    Name(const char* n) : text(n) {}
    Name(char* n) : text(n) { std::free(n); }
    std::string text;
};

struct Design {
    const char* form;
    Name name;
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
// A font object, put by reference into the selected font entry.
Variant F(const char* name, double size, bool bold = false) {
    return Variant(std::shared_ptr<vgk::Dispatchable>(
        std::make_shared<vgk::StdFont>(QString::fromUtf8(name), size, bold)));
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

// Caption id: its text, centre (fractions of the control) and box in pixels.
std::vector<Put> CaptionAt(int id, const char* text, double x, double y, int width, int height) {
    return {{"CaptionID", L(id)}, {"CaptionText", S(text)},   {"CaptionX", D(x)},
            {"CaptionY", D(y)},   {"CaptionWidth", L(width)}, {"CaptionHeight", L(height)}};
}

// A gauge panel: its range and where its axis runs (fractions along the width or height).
std::vector<Put> GaugePanel(int id, double min, double max, double start, double stop,
                            int orientation = 0, int direction = 0) {
    return {{"PanelID", L(id)},
            {"PanelOrientation", L(orientation)},
            {"PanelDirection", L(direction)},
            {"PanelStart", D(start)},
            {"PanelStop", D(stop)},
            {"PanelMin", D(min)},
            {"PanelMax", D(max)}};
}

// A gauge tic set: marks from start to stop (values of its panel) numbered minNumber to
// maxNumber, between inner and outer across the axis, the numbers centred at numberAt.
std::vector<Put> GaugeTic(int id, int panel, double start, double stop, double minNumber,
                          double maxNumber, int lines, double inner, double outer, double numberAt,
                          bool numbers = true, int width = 2) {
    return {{"TicID", L(id)},
            {"TicPanelID", L(panel)},
            {"TicStart", D(start)},
            {"TicStop", D(stop)},
            {"TicMinNumber", D(minNumber)},
            {"TicMaxNumber", D(maxNumber)},
            {"TicLineNum", L(lines)},
            {"TicLineInner", D(inner)},
            {"TicLineOuter", D(outer)},
            {"TicNumberPosition", D(numberAt)},
            {"TicNumerical", B(numbers)},
            {"TicLineWidth", L(width)}};
}

std::vector<Put> GaugeBand(int id, double start, double stop, double inner, double outer,
                           std::int64_t from, std::int64_t to) {
    return {{"BandID", L(id)},          {"BandStart", D(start)}, {"BandStop", D(stop)},
            {"BandInner", D(inner)},    {"BandOuter", D(outer)}, {"BandFillStartColor", L(from)},
            {"BandFillEndColor", L(to)}};
}

// A gauge pointer: type 0 (a mark at its value) or 1 (a bar from its start to its stop).
std::vector<Put> GaugePointer(int id, int panel, int type, int shape, double inner, double outer,
                              std::int64_t from, std::int64_t to) {
    return {{"PointerID", L(id)},
            {"PointerPanelID", L(panel)},
            {"PointerType", L(type)},
            {"PointerShape", L(shape)},
            {"PointerInner", D(inner)},
            {"PointerOuter", D(outer)},
            {"PointerFillStartColor", L(from)},
            {"PointerFillEndColor", L(to)}};
}

// The selected pointer's readout, fixed at (x, y).
std::vector<Put> GaugeReadout(double x, double y, const char* format) {
    return {{"PointerDigitalStyle", L(1)},
            {"PointerDigitalX", D(x)},
            {"PointerDigitalY", D(y)},
            {"PointerDigitalFormat", S(format)}};
}

// The frame of every knob of the demonstration (132 x 170 pixels): the centre above the middle
// so that the readout stands below the dial, a body and rotor inside the tic marks, the numbers
// in a small second font.
std::vector<Put> KnobFrame(int shape, std::int64_t from, std::int64_t to) {
    return {{"OriginY", D(0.45)},
            {"KnobShape", L(shape)},
            {"KnobWidth", L(60)},
            {"KnobHeight", L(60)},
            {"KnobFillStartColor", L(from)},
            {"KnobFillEndColor", L(to)},
            {"RotorWidth", L(18)},
            {"MarkRadius", D(0.4)},
            {"DigitalY", D(0.88)},
            {"DigitalColorARGB", D(double(std::int32_t(0xFF000000u)))},
            {"FontNum", L(2)},
            {"FontID", L(1)},
            {"Font", F("Arial", 7)},
            {"FontID", L(0)}};
}

// A knob tic set: lines + 1 marks from start over span degrees numbered minNumber to maxNumber.
std::vector<Put> KnobTic(int id, double start, double span, int lines, double minNumber,
                         double maxNumber, bool numbers = true, int length = 8, int width = 3) {
    return {{"TicID", L(id)},
            {"TicStartAngle", D(start)},
            {"TicSpanAngle", D(span)},
            {"TicLineNum", L(lines)},
            {"TicMinNumber", D(minNumber)},
            {"TicMaxNumber", D(maxNumber)},
            {"TicLineRadius", D(0.66)},
            {"TicNumberRadius", D(0.88)},
            {"TicNumberFontID", L(1)},
            {"TicNumerical", B(numbers)},
            {"TicLineLength", L(length)},
            {"TicLineWidth", L(width)}};
}

// A knob annular just outside the tic marks: from start over span degrees, width pixels wide
// at its start and endWidth at its end.
std::vector<Put> KnobAnnular(int id, double start, double span, int width, int endWidth,
                             std::int64_t from, std::int64_t to) {
    return {{"AnnularID", L(id)},
            {"AnnularStartAngle", D(start)},
            {"AnnularSpanAngle", D(span)},
            {"AnnularRadius", D(0.74)},
            {"AnnularStartWidth", L(width)},
            {"AnnularEndWidth", L(endWidth)},
            {"AnnularFillStartColor", L(from)},
            {"AnnularFillEndColor", L(to)}};
}

// How far a Trend scale's labels stand beyond its slider strip: a label wider than the first,
// centred on the first one's column, keeps clear of the handles.
constexpr std::int64_t ScaleLabelRoom = 4;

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

// ---- the Meter's parts

// Dial panel `id`: its box in pixels of the placed control, its centre as fractions of the box,
// its outline (0 rectangle, 1 circle, 2 rounded), face colours and border ring widths (0 and 0:
// no border).
struct FaceSpec {
    int left, top, width, height;
    double originX = 0.5, originY = 0.5;
    int shape = 1;
    std::uint32_t start = 0xFFFFFFFF, end = 0xFFD8D8D8;
    int gradient = 4;
    int outer = 4, inner = 2;
    bool glass = false; // the glass shine over the face
    bool visible = true;
};
std::vector<Put> Face(int id, const FaceSpec& f) {
    std::vector<Put> p = {{"PanelID", L(id)},
                          {"PanelLeft", L(f.left)},
                          {"PanelTop", L(f.top)},
                          {"PanelWidth", L(f.width)},
                          {"PanelHeight", L(f.height)},
                          {"PanelOriginX", D(f.originX)},
                          {"PanelOriginY", D(f.originY)},
                          {"PanelVisible", B(f.visible)},
                          {"PanelBorderShape", L(f.shape)},
                          {"PanelFillStartColor", L(f.start)},
                          {"PanelFillEndColor", L(f.end)},
                          {"PanelGradientMode", L(f.gradient)},
                          {"PanelEffect", L(f.glass ? 1 : 0)},
                          {"PanelBorderMode", L(f.outer + f.inner > 0 ? 2 : 0)}};
    if (f.outer + f.inner > 0)
        p.insert(p.end(),
                 {{"PanelBorderOuterWidth", L(f.outer)}, {"PanelBorderInnerWidth", L(f.inner)}});
    return p;
}

// Tic set `id`: positions over the arc, marks (shape 0: none) and numbers (font -1: none).
struct TicSpec {
    int panel = 0;
    double start = 135, span = 270;
    int direction = 0;
    int lines = 10, major = 2;
    bool majors = true; // marks at the major positions too
    double min = 0, max = 100;
    double radius = 0.8;
    int length = 8, width = 2;
    int shape = 1;
    std::uint32_t fill = 0xFF202020;
    int font = 0; // -1: no numbers
    double numberRadius = 0.6;
    std::uint32_t numberColor = 0xFF000000;
    const char* format = "##0";
};
std::vector<Put> Tics(int id, const TicSpec& t) {
    std::vector<Put> p = {{"TicID", L(id)},
                          {"TicPanelID", L(t.panel)},
                          {"TicStartAngle", D(t.start)},
                          {"TicSpanAngle", D(t.span)},
                          {"TicDirection", L(t.direction)},
                          {"TicLineNum", L(t.lines)}};
    if (t.lines > 2) p.push_back({"TicMajorNum", L(t.major)});
    p.insert(p.end(), {{"TicMajorVisible", B(t.majors)},
                       {"TicMinNumber", D(t.min)},
                       {"TicMaxNumber", D(t.max)},
                       {"TicLineRadius", D(t.radius)},
                       {"TicLineLength", L(t.length)},
                       {"TicLineWidth", L(t.width)},
                       {"TicShape", L(t.shape)},
                       {"TicFillStartColor", L(t.fill)},
                       {"TicFillEndColor", L(t.fill)},
                       {"TicNumerical", B(t.font >= 0)},
                       {"TicNumberFormat", S(t.format)}});
    if (t.font >= 0)
        p.insert(p.end(), {{"TicNumberFontID", L(t.font)},
                           {"TicNumberRadius", D(t.numberRadius)},
                           {"TicNumberColor", L(t.numberColor)}});
    return p;
}

// A needle or mark's look: radius, width, colours; no value text unless asked for.
struct LookSpec {
    double radius = 0.8;
    int width = 4;
    std::uint32_t start = 0xFFD00000, end = 0xFF800000;
    int shape = 0;
    int type = 0;
    int markShape = 4, markLength = 10;
    int rotor = 10; // the rotor's diameter; 0: none
    int panel = 0;
    bool mouse = false;
    bool digits = false;
    double digitalX = 0.5, digitalY = 0.7;
    int digitalFont = 0;
    std::uint32_t digitalColor = 0xFF000000;
};
std::vector<Put> Look(const LookSpec& h) {
    std::vector<Put> p = {{"HandPanelID", L(h.panel)},
                          {"HandRadius", D(h.radius)},
                          {"HandWidth", L(h.width)},
                          {"HandFillStartColor", L(h.start)},
                          {"HandFillEndColor", L(h.end)},
                          {"HandShape", L(h.shape)},
                          {"HandType", L(h.type)},
                          {"HandMarkShape", L(h.markShape)},
                          {"HandMarkLength", L(h.markLength)},
                          {"HandRotorVisible", B(h.rotor > 0)},
                          {"HandMouseControl", L(h.mouse ? 1 : 0)},
                          {"HandDigitalVisible", B(h.digits)}};
    if (h.rotor > 1) p.push_back({"HandRotorWidth", L(h.rotor)});
    if (h.digits)
        p.insert(p.end(), {{"HandDigitalX", D(h.digitalX)},
                           {"HandDigitalY", D(h.digitalY)},
                           {"HandDigitalFontID", L(h.digitalFont)},
                           {"HandDigitalColor", L(h.digitalColor)},
                           {"HandDigitalDecimals", L(0)}});
    return p;
}

// Caption `id`: a text at (x, y), fractions of the control, in a box of that colour with an
// outline (0: no box, no outline).
std::vector<Put> Label(int id, const char* text, double x, double y, int font,
                       std::uint32_t color = 0xFF000000, int width = 80, int height = 20,
                       std::uint32_t box = 0) {
    return {{"CaptionID", L(id)},
            {"CaptionText", S(text)},
            {"CaptionX", D(x)},
            {"CaptionY", D(y)},
            {"CaptionFontID", L(font)},
            {"CaptionColor", L(color)},
            {"CaptionWidth", L(width)},
            {"CaptionHeight", L(height)},
            {"CaptionBorderWidth", L(box ? 1 : 0)},
            {"CaptionBackFillStartColor", L(box)},
            {"CaptionBackFillEndColor", L(box)}};
}

// The whole control: no resizing of panel 0 (the designs place it), no frame, a flat background
// of the form's grey, and the counts of the lists, with fonts 0 (Arial 9), 1 (Arial 6.75),
// 2 (Arial 9 bold) and 3 (Arial 12 bold).
std::vector<Put> MeterFrame(int hands, int panels, int tics, int annulars, int captions,
                            std::uint32_t back = 0xFFC0C0C0) {
    return {{"AutoResize", B(false)},
            {"BackColor", L(back & 0xFFFFFF)},
            {"BorderMode", L(0)},
            {"BackFillStartColor", L(back)},
            {"BackFillEndColor", L(back)},
            {"BackGradientMode", L(0)},
            {"HandNum", L(hands)},
            {"PanelNum", L(panels)},
            {"TicNum", L(tics)},
            {"AnnularNum", L(annulars)},
            {"CaptionNum", L(captions)},
            {"FontNum", L(4)},
            {"FontID", L(0)},
            {"Font", F("Arial", 9)},
            {"FontID", L(1)},
            {"Font", F("Arial", 6.75)},
            {"FontID", L(2)},
            {"Font", F("Arial", 9, true)},
            {"FontID", L(3)},
            {"Font", F("Arial", 12, true)},
            {"FontID", L(0)}};
}

// Annular `id` on panel 0: a band from `start` over `span` degrees, `width` pixels inward from
// `radius`, in one colour.
std::vector<Put> Band(int id, double start, double span, double radius, int width,
                      std::uint32_t color) {
    return {{"AnnularID", L(id)},
            {"AnnularStartAngle", D(start)},
            {"AnnularSpanAngle", D(span)},
            {"AnnularRadius", D(radius)},
            {"AnnularStartWidth", L(width)},
            {"AnnularEndWidth", L(width)},
            {"AnnularFillStartColor", L(color)},
            {"AnnularFillEndColor", L(color)},
            {"AnnularBorderWidth", L(0)}};
}

// The clock of the first Meter demo and of the frame panels: a 0 to 60 ring outside the marks,
// the hours 1 to 12 inside, the small dial panel 1 at six o'clock for hand 3, the date window at
// three o'clock; seconds (hand 0, on top), minutes, hours. A round frame with the glass over the
// whole dial, its background left to the form (nothing of it is filled), so that the frame's
// glass lies on the round dial alone.
std::vector<Put> Clock() {
    return Cat(
        {MeterFrame(4, 2, 4, 0, 1),
         {{"BorderShape", L(1)},
          {"BackTransparent", B(true)},
          {"BackFillStartColor", L(0x00C0C0C0)},
          {"BackFillEndColor", L(0x00C0C0C0)},
          {"Effect", L(1)}},
         Face(0, {.left = 1,
                  .top = 1,
                  .width = 174,
                  .height = 174,
                  .start = 0xFFFFFFF4,
                  .end = 0xFFD8D0B8}),
         Face(1, {.left = 72,
                  .top = 100,
                  .width = 32,
                  .height = 32,
                  .start = 0xFFF4F4F4,
                  .end = 0xFFC8C8C8,
                  .outer = 1,
                  .inner = 1,
                  .glass = false}),
         Tics(0, {.start = 270,
                  .span = 360,
                  .lines = 60,
                  .major = 5,
                  .majors = false,
                  .max = 60,
                  .radius = 0.78,
                  .length = 3,
                  .width = 1,
                  .font = -1}),
         Tics(1, {.start = 270,
                  .span = 360,
                  .lines = 12,
                  .max = 60,
                  .radius = 0.78,
                  .length = 7,
                  .width = 3,
                  .font = 1,
                  .numberRadius = 0.86}),
         Tics(2, {.start = 270,
                  .span = 360,
                  .lines = 12,
                  .max = 12,
                  .shape = 0,
                  .font = 2,
                  .numberRadius = 0.6}),
         Tics(3, {.panel = 1,
                  .start = 270,
                  .span = 360,
                  .major = 5,
                  .max = 10,
                  .radius = 0.85,
                  .length = 3,
                  .width = 1,
                  .font = -1}),
         Hand(0, 0, 60, 270, 360),
         Look({.radius = 0.74, .width = 2, .rotor = 6}),
         Hand(1, 0, 60, 270, 360),
         Look({.radius = 0.7, .width = 5, .start = 0xFF202020, .end = 0xFF606060, .rotor = 8}),
         Hand(2, 0, 12, 270, 360),
         Look({.radius = 0.48, .width = 7, .start = 0xFF202020, .end = 0xFF606060, .rotor = 10}),
         Hand(3, 0, 10, 270, 360),
         Look({.radius = 0.8, .width = 2, .rotor = 4, .panel = 1}),
         Label(0, "1", 0.69, 0.5, 2, 0xFF000000, 22, 14, 0xFFFFFFFF)});
}

// One hand over 0 to 200 with its readout, a red band over the top of the scale, a numbered
// tic set and one of minor marks.
std::vector<Put> Meter200() {
    return Cat({MeterFrame(1, 1, 2, 1, 0),
                Face(0, {.left = 2, .top = 1, .width = 202, .height = 202}),
                Tics(0, {.max = 200, .radius = 0.7, .length = 8, .width = 3, .numberRadius = 0.84}),
                Tics(1, {.lines = 40,
                         .major = 4,
                         .majors = false,
                         .max = 200,
                         .radius = 0.7,
                         .length = 4,
                         .width = 1,
                         .font = -1}),
                Band(0, 351, 54, 0.62, 6, 0xFFE00000), Hand(0, 0, 200, 135, 270),
                Look({.radius = 0.8,
                      .width = 8,
                      .rotor = 16,
                      .digits = true,
                      .digitalY = 0.74,
                      .digitalFont = 3,
                      .digitalColor = 0xFF000080})});
}

// The quarter dials of the first Meter demo: the top quarter of a circle whose centre lies at
// the bottom middle, in a frame with rounded corners.
std::vector<Put> QuarterDial(int captions) {
    return Cat({MeterFrame(2, 1, 2, 0, captions),
                Face(0, {.left = 0,
                         .top = 0,
                         .width = 200,
                         .height = 150,
                         .originY = 0.88,
                         .shape = 2,
                         .end = 0xFFE0E0D0,
                         .outer = 3,
                         .inner = 2}),
                Tics(0, {.start = 225,
                         .span = 90,
                         .lines = 50,
                         .major = 5,
                         .majors = false,
                         .radius = 1.1,
                         .length = 5,
                         .width = 1,
                         .font = -1}),
                Tics(1, {.start = 225,
                         .span = 90,
                         .radius = 1.1,
                         .length = 10,
                         .font = 1,
                         .numberRadius = 0.96})});
}

// An arc dial with six coloured band segments along its scale and one needle over 0 to 100.
std::vector<Put> ArcDial(const FaceSpec& face, double start, double span, double bandRadius,
                         int bandWidth, double ticRadius, double numberRadius, double needleRadius,
                         int rotor, const char* caption) {
    static const std::uint32_t colors[6] = {0xFF00B050, 0xFF90D050, 0xFFFFFF00,
                                            0xFFFFC000, 0xFFFF8000, 0xFFFF0000};
    std::vector<Put> p = Cat({MeterFrame(1, 1, 2, 6, *caption ? 1 : 0), Face(0, face)});
    for (int i = 0; i < 6; ++i) {
        const std::vector<Put> band =
            Band(i, start + span * i / 6, span / 6, bandRadius, bandWidth, colors[i]);
        p.insert(p.end(), band.begin(), band.end());
    }
    return Cat({p,
                Tics(0, {.start = start,
                         .span = span,
                         .lines = 50,
                         .major = 5,
                         .majors = false,
                         .radius = ticRadius,
                         .length = 4,
                         .width = 1,
                         .font = -1}),
                Tics(1, {.start = start,
                         .span = span,
                         .radius = ticRadius,
                         .length = 9,
                         .font = 1,
                         .numberRadius = numberRadius}),
                Hand(0, 0, 100, start, span),
                Look({.radius = needleRadius, .width = 3, .rotor = rotor}),
                *caption ? Label(0, caption, 0.5, 0.62, 3, 0xFFD00000) : std::vector<Put>{}});
}

std::vector<Design> Designs() {
    std::vector<Design> d;
    const char* M = "vgkMeter.Meter";
    const char* G = "vgkGauge.Gauge";
    const char* T = "vgkToggle.Toggle";
    const char* SD = "vgkSegDisplay.SegDisplay";
    const char* K = "vgkKnob.Knob";
    // frmMeterDemo1
    d.push_back({"frmMeterDemo1", "Meter1", M, Clock()});
    // Pounds on the outer scale, bars on the inner one (160 psi is 11 bar).
    d.push_back(
        {"frmMeterDemo1", "Meter2", M,
         Cat({MeterFrame(2, 1, 3, 0, 2),
              Face(0, {.left = 2, .top = 1, .width = 202, .height = 202, .end = 0xFFD0D8E8}),
              Tics(0, {.lines = 32,
                       .major = 4,
                       .majors = false,
                       .max = 160,
                       .radius = 0.88,
                       .length = 5,
                       .width = 1,
                       .font = -1}),
              Tics(1, {.lines = 8,
                       .max = 160,
                       .radius = 0.88,
                       .length = 10,
                       .width = 3,
                       .numberRadius = 0.7}),
              Tics(2, {.lines = 11,
                       .max = 11,
                       .radius = 0.46,
                       .length = 6,
                       .width = 2,
                       .fill = 0xFFB00000,
                       .font = 1,
                       .numberRadius = 0.34,
                       .numberColor = 0xFFB00000}),
              Hand(0, 0, 160, 135, 270), Look({.radius = 0.84, .width = 5, .rotor = 14}),
              Hand(1, 0, 11, 135, 270),
              Look({.radius = 0.58,
                    .width = 10,
                    .start = 0xFFB00000,
                    .end = 0xFFFF6060,
                    .type = 1,
                    .markLength = 9,
                    .rotor = 0}),
              Label(0, "PSI", 0.5, 0.76, 2), Label(1, "BAR", 0.5, 0.6, 1, 0xFFB00000)})});
    d.push_back({"frmMeterDemo1", "Meter3", M, Meter200()});
    // A counter-clockwise tachometer with two sub-dials, its count in a readout box.
    d.push_back({"frmMeterDemo1", "Meter4", M,
                 Cat({MeterFrame(3, 3, 4, 0, 4),
                      Face(0, {.left = 2,
                               .top = 1,
                               .width = 202,
                               .height = 202,
                               .start = 0xFF505050,
                               .end = 0xFF101010}),
                      Face(1, {.left = 42,
                               .top = 90,
                               .width = 46,
                               .height = 46,
                               .outer = 1,
                               .inner = 1,
                               .glass = false}),
                      Face(2, {.left = 118,
                               .top = 90,
                               .width = 46,
                               .height = 46,
                               .outer = 1,
                               .inner = 1,
                               .glass = false}),
                      Tics(0, {.start = 45,
                               .direction = 1,
                               .lines = 36,
                               .major = 4,
                               .majors = false,
                               .min = -30,
                               .max = 150,
                               .radius = 0.88,
                               .length = 5,
                               .width = 1,
                               .fill = 0xFFFFFFFF,
                               .font = -1}),
                      Tics(1, {.start = 45,
                               .direction = 1,
                               .lines = 9,
                               .major = 3,
                               .min = -30,
                               .max = 150,
                               .radius = 0.88,
                               .length = 10,
                               .width = 3,
                               .fill = 0xFFFFFFFF,
                               .numberRadius = 0.74,
                               .numberColor = 0xFFFFFFFF}),
                      Tics(2, {.panel = 1,
                               .start = 270,
                               .span = 360,
                               .major = 5,
                               .radius = 0.9,
                               .length = 4,
                               .width = 1,
                               .font = -1}),
                      Tics(3, {.panel = 2,
                               .start = 270,
                               .span = 360,
                               .major = 5,
                               .max = 1000,
                               .radius = 0.9,
                               .length = 4,
                               .width = 1,
                               .font = -1}),
                      Hand(0, -30000, 150000, 45, 270),
                      {{"HandDirection", L(1)}},
                      Look({.radius = 0.84,
                            .width = 5,
                            .start = 0xFFFF8000,
                            .end = 0xFFC04000,
                            .rotor = 14}),
                      Hand(1, 0, 100, 270, 360),
                      Look({.radius = 0.8, .width = 2, .rotor = 5, .panel = 1}),
                      Hand(2, 0, 1000, 270, 360),
                      Look({.radius = 0.8, .width = 2, .rotor = 5, .panel = 2}),
                      Label(0, "0", 0.5, 0.86, 2, 0xFF00FF00, 60, 16, 0xFF000000),
                      Label(1, "RPMX1000", 0.5, 0.34, 2, 0xFFFFFFFF),
                      Label(2, "X10", 0.316, 0.706, 1, 0xFFFFFFFF, 30, 12),
                      Label(3, "X100", 0.684, 0.706, 1, 0xFFFFFFFF, 30, 12)})});
    for (const char* name : {"Meter5", "Meter6"}) {
        const bool mouse = std::string(name) == "Meter5";
        d.push_back(
            {"frmMeterDemo1", name, M,
             Cat({QuarterDial(mouse ? 0 : 1),
                  Hand(0, 0, 100, 225, 90),
                  Look({.radius = 1.08,
                        .width = 3,
                        .rotor = 12,
                        .mouse = mouse,
                        .digits = true,
                        .digitalX = 0.3,
                        .digitalY = 0.8,
                        .digitalFont = 2}),
                  Hand(1, 0, 100, 225, 90),
                  {{"HandValue", D(mouse ? 60 : 40)}},
                  Look({.radius = 1.24,
                        .width = 10,
                        .start = 0xFF000000,
                        .end = 0xFF000000,
                        .type = 1,
                        .markLength = 12,
                        .rotor = 0,
                        .mouse = mouse,
                        .digits = true,
                        .digitalX = 0.7,
                        .digitalY = 0.8,
                        .digitalFont = 2,
                        .digitalColor = 0xFFB00000}),
                  mouse ? std::vector<Put>{} : Label(0, "Alarm", 0.5, 0.55, 3, 0xFFD00000)})});
    }
    // frmMeterDemo2: the clock drawn from its pictures alone (no face, no scale), on a
    // transparent background: the form shows around the dial picture.
    d.push_back({"frmMeterDemo2", "Meter1", M,
                 Cat({MeterFrame(3, 1, 0, 0, 0),
                      {{"BackTransparent", B(true)}},
                      Face(0, {.left = 0,
                               .top = 0,
                               .width = 150,
                               .height = 163,
                               .outer = 0,
                               .inner = 0,
                               .glass = false,
                               .visible = false}),
                      Hand(0, 0, 60, 270, 360),
                      Look({.radius = 0.7, .width = 2, .rotor = 6}),
                      {{"HandPictureOriginX", L(3)}, {"HandPictureOriginY", L(52)}},
                      Hand(1, 0, 60, 270, 360),
                      Look({.radius = 0.64, .width = 4, .start = 0xFF202020, .end = 0xFF606060}),
                      {{"HandPictureOriginX", L(3)}, {"HandPictureOriginY", L(56)}},
                      Hand(2, 0, 12, 270, 360),
                      Look({.radius = 0.42, .width = 6, .start = 0xFF202020, .end = 0xFF606060}),
                      {{"HandPictureOriginX", L(3)}, {"HandPictureOriginY", L(56)}}})});
    // Two half dials on one face: pounds up the left side, bars up the right.
    d.push_back({"frmMeterDemo2", "Meter2", M,
                 Cat({MeterFrame(2, 2, 4, 0, 2),
                      Face(0, {.left = 2,
                               .top = 1,
                               .width = 202,
                               .height = 202,
                               .start = 0xFFF8F8F8,
                               .end = 0xFFB8C8D8}),
                      Face(1, {.left = 2,
                               .top = 1,
                               .width = 202,
                               .height = 202,
                               .outer = 0,
                               .inner = 0,
                               .glass = false,
                               .visible = false}),
                      Tics(0, {.start = 120,
                               .span = 120,
                               .lines = 16,
                               .majors = false,
                               .max = 16,
                               .radius = 0.86,
                               .length = 5,
                               .width = 1,
                               .font = -1}),
                      Tics(1, {.start = 120,
                               .span = 120,
                               .lines = 8,
                               .max = 16,
                               .radius = 0.86,
                               .length = 10,
                               .width = 3,
                               .fill = 0xFFB00000,
                               .numberRadius = 0.68,
                               .numberColor = 0xFFB00000}),
                      Tics(2, {.panel = 1,
                               .start = 60,
                               .span = 120,
                               .direction = 1,
                               .lines = 20,
                               .majors = false,
                               .max = 10,
                               .radius = 0.86,
                               .length = 5,
                               .width = 1,
                               .font = -1}),
                      Tics(3, {.panel = 1,
                               .start = 60,
                               .span = 120,
                               .direction = 1,
                               .max = 10,
                               .radius = 0.86,
                               .length = 10,
                               .width = 3,
                               .fill = 0xFF0040B0,
                               .numberRadius = 0.68,
                               .numberColor = 0xFF0040B0}),
                      Hand(0, 0, 16, 120, 120),
                      Look({.radius = 0.84, .width = 5, .rotor = 14}),
                      Hand(1, 0, 10, 60, 120),
                      {{"HandDirection", L(1)}},
                      Look({.radius = 0.84,
                            .width = 5,
                            .start = 0xFF0040B0,
                            .end = 0xFF002060,
                            .rotor = 14,
                            .panel = 1}),
                      Label(0, "PSI", 0.5, 0.3, 2, 0xFFB00000, 40),
                      Label(1, "BAR", 0.5, 0.74, 2, 0xFF0040B0, 40)})});
    // A quarter dial in a frame with rounded corners, its centre at the lower right.
    d.push_back({"frmMeterDemo2", "Meter3", M,
                 Cat({MeterFrame(1, 1, 2, 0, 1),
                      {{"BorderShape", L(2)},
                       {"BorderMode", L(2)},
                       {"BackFillStartColor", L(0xFFFFFFFF)},
                       {"BackFillEndColor", L(0xFFC8D0D8)},
                       {"BackGradientMode", L(4)}},
                      Face(0, {.left = 0,
                               .top = 0,
                               .width = 200,
                               .height = 190,
                               .originX = 0.86,
                               .originY = 0.87,
                               .outer = 0,
                               .inner = 0,
                               .glass = false,
                               .visible = false}),
                      Tics(0, {.start = 180,
                               .span = 90,
                               .lines = 50,
                               .major = 5,
                               .majors = false,
                               .radius = 1.4,
                               .length = 5,
                               .width = 1,
                               .font = -1}),
                      Tics(1, {.start = 180,
                               .span = 90,
                               .radius = 1.4,
                               .length = 12,
                               .width = 3,
                               .numberRadius = 1.2}),
                      Hand(0, 0, 100, 180, 90),
                      Look({.radius = 1.36, .width = 4, .rotor = 16, .mouse = true}),
                      Label(0, "A", 0.62, 0.62, 3)})});
    // A panel meter over the housing's face: three scales from 223 over 94 degrees.
    d.push_back(
        {"frmMeterDemo2", "Meter4", M,
         Cat({MeterFrame(3, 1, 4, 0, 3, 0xFFE1E1E1),
              Face(0, {.left = 0,
                       .top = 0,
                       .width = 252,
                       .height = 150,
                       .originY = 0.95,
                       .outer = 0,
                       .inner = 0,
                       .glass = false,
                       .visible = false}),
              Tics(0, {.start = 223,
                       .span = 94,
                       .lines = 50,
                       .major = 5,
                       .majors = false,
                       .max = 10,
                       .radius = 0.98,
                       .length = 5,
                       .width = 1,
                       .font = -1}),
              Tics(1, {.start = 223,
                       .span = 94,
                       .max = 10,
                       .radius = 0.98,
                       .length = 10,
                       .width = 2,
                       .font = 1,
                       .numberRadius = 0.88}),
              Tics(2, {.start = 223,
                       .span = 94,
                       .lines = 6,
                       .max = 3,
                       .radius = 0.74,
                       .length = 8,
                       .width = 2,
                       .fill = 0xFFB00000,
                       .font = 1,
                       .numberRadius = 0.64,
                       .numberColor = 0xFFB00000,
                       .format = "0.0"}),
              Tics(3, {.start = 223,
                       .span = 94,
                       .lines = 5,
                       .radius = 0.5,
                       .length = 6,
                       .width = 2,
                       .fill = 0xFF0040B0,
                       .font = 1,
                       .numberRadius = 0.4,
                       .numberColor = 0xFF0040B0}),
              Hand(0, 0, 10, 223, 94),
              Look({.radius = 1, .width = 2, .start = 0xFF101010, .end = 0xFF404040, .rotor = 10}),
              Hand(1, 0, 3, 223, 94),
              Look({.radius = 0.8, .width = 8, .type = 1, .markLength = 9, .rotor = 0}),
              Hand(2, 0, 100, 223, 94),
              Look({.radius = 0.56,
                    .width = 6,
                    .start = 0xFF0040B0,
                    .end = 0xFF4080FF,
                    .type = 2,
                    .rotor = 0}),
              Label(0, "mA", 0.12, 0.55, 2, 0xFF000000, 40),
              Label(1, "A", 0.88, 0.55, 2, 0xFFB00000, 40),
              Label(2, "VAC", 0.5, 0.75, 2, 0xFF0040B0, 40)})});
    d.push_back({"frmMeterDemo2", "Meter5", M,
                 ArcDial({.left = 0,
                          .top = 0,
                          .width = 213,
                          .height = 114,
                          .originY = 0.86,
                          .shape = 2,
                          .outer = 3,
                          .inner = 2},
                         210, 120, 0.86, 10, 0.77, 0.57, 0.8, 12, "")});
    d.push_back({"frmMeterDemo2", "Meter6", M,
                 ArcDial({.left = 0,
                          .top = 0,
                          .width = 213,
                          .height = 112,
                          .originY = 0.86,
                          .shape = 2,
                          .outer = 3,
                          .inner = 2},
                         180, 180, 0.82, 8, 0.72, 0.54, 0.78, 12, "Alarm")});
    // frmMeterDemo3: the clock; its Panel frame edits the small dial panel 1.
    d.push_back({"frmMeterDemo3", "Meter1", M, Clock()});
    // frmMeterDemo4: the 0 to 200 meter, its face half transparent over the background picture;
    // the needle picture turns about 48, 88 (data/TransNeedle96.png, as long as the hand).
    d.push_back({"frmMeterDemo4", "Meter3", M,
                 Cat({Meter200(),
                      {{"PanelID", L(0)},
                       {"PanelFillStartColor", L(0x80FFFFFF)},
                       {"PanelFillEndColor", L(0x8000008B)},
                       {"HandID", L(0)},
                       {"HandPictureOriginX", L(48)},
                       {"HandPictureOriginY", L(88)},
                       {"TicID", L(0)},
                       {"AnnularID", L(0)}}})});
    // frmTrendDemo1
    {
        const char* TR = "vgkTrend.Trend";
        // The plot area starts below the legends' row, so that in either orientation no track
        // (and no curve) lies over them; the x labels keep clear of the x slider's handles, which
        // in the vertical chart stand beside them.
        std::vector<Put> t = {
            {"bufferSize", L(200)}, {"XMajorTicNum", L(9)}, {"DigitalDecimals", L(2)},
            {"GridMove", B(false)}, {"AreaTop", D(0.145)},  {"AreaBottom", D(0.91)},
            {"XLabelOffset", L(5)}, {"TrackNum", L(4)},     {"TrackSeparation", D(0.03)}};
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
                // A little inside the track at both ends, so that the 0 of one track and the 5
                // of the next stand apart across the narrow gap between them.
                t.push_back({"ScaleStart", D(0.05)});
                t.push_back({"ScaleStop", D(0.95)});
            }
            t.push_back({"ScaleLabelFormat", S("##0")});
            t.push_back({"ScaleLabelOffset", L(ScaleLabelRoom)});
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
            // The text a little right of its swatch, dark on the control's light face.
            t.push_back({"LegendTextColor", L(0xFF000040)});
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
                           {"XLabelOffset", L(2)},
                           {"ScaleID", L(0)},
                           {"ScaleLabelFormat", S("##0")},
                           {"ScaleLabelOffset", L(ScaleLabelRoom)},
                           {"ScaleID", L(1)},
                           {"ScaleMax", D(100)},
                           {"ScaleMin", D(-100)},
                           {"ScaleDisplayMax", D(100)},
                           {"ScaleDisplayMin", D(-100)},
                           {"ScaleLabelFormat", S("##0")},
                           {"ScaleLabelOffset", L(ScaleLabelRoom)},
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
                           {"ScaleLabelOffset", L(ScaleLabelRoom)},
                           {"ScaleID", L(1)},
                           {"ScaleMax", D(15000)},
                           {"ScaleMin", D(0)},
                           {"ScaleDisplayMax", D(15000)},
                           {"ScaleDisplayMin", D(0)},
                           {"ScaleLabelFormat", S("##0")},
                           {"ScaleLabelOffset", L(ScaleLabelRoom)},
                           {"ScaleTrackID", L(1)},
                           {"VarNum", L(2)},
                           {"VarID", L(0)},
                           {"VarGraphType", L(4)},
                           {"VarScaleID", L(0)},
                           // Falling candles are filled red: black ones vanish on the dark end
                           // of the track face.
                           {"VarPointFillEndColor", L(0xFFFF3030)},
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
                           // No cursor window until the cursor first shows a candle's date.
                           {"CursorWindowText", S("")},
                           {"GridFore", B(true)},
                           {"XLabel", B(false)},
                           {"XGridVisible", B(false)}},
                          ChartCaption("Historical Candle  Demo")})});
        // Both axes logarithmic over 0.01 .. 1000: the type first, so that the range is taken
        // in plain units and stored as logarithms; one major tic per decade (five decades), the
        // minors at 2 .. 9 of each.
        std::vector<Put> log = {{"XDataType", L(1)},      {"XMax", D(1000)},
                                {"XMin", D(0.01)},        {"XDisplayMax", D(1000)},
                                {"XDisplayMin", D(0.01)}, {"XLabelFormat", S("0.00E+00")},
                                {"XMajorTicNum", L(6)},   {"XMinorTicNum", L(8)},
                                {"XLabelOffset", L(2)},   {"ScaleNum", L(2)}};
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
                           // Its first label is its widest: a little room beyond the handles
                           // is enough, and the labels keep away from the control's left edge.
                           {"ScaleLabelOffset", L(2)},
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
    // frmGaugeDemo1. Sizes in pixels as the form places them: Gauge1 330 x 150, Gauge2 120 x
    // 478, Gauge3 170 x 240, Gauge4 330 x 100, Gauge5 330 x 84, Gauge6 160 x 230, Gauge7 220 x
    // 120.
    {
        // Three scales one above the other: a temperature 0 to 100 and two voltages 0 to 10
        // whose triangles the user drags.
        std::vector<Put> g = {
            {"PanelNum", L(3)}, {"TicNum", L(3)}, {"PointerNum", L(3)}, {"CaptionNum", L(3)}};
        const char* names[3] = {"Temp1", "Volt1", "Volt2"};
        for (int i = 0; i < 3; ++i) {
            const double top = i / 3.0;
            const double max = i == 0 ? 100 : 10;
            g = Cat({g, GaugePanel(i, 0, max, 0.2, 0.84),
                     GaugeTic(i, i, 0, max, 0, max, 10, top + 0.14, top + 0.2, top + 0.08),
                     CaptionAt(i, names[i], 0.09, top + 0.17, 50, 18)});
            if (i == 0)
                g = Cat({g,
                         GaugePointer(0, 0, 0, 1, 0.2, 0.3, 0xFF0000FF, 0xFFFFFFFF),
                         {{"PointerWidth", L(8)}, {"PointerValue", D(30)}}});
            else
                g = Cat({g,
                         GaugePointer(i, i, 0, 3, top + 0.2, top + 0.3,
                                      i == 1 ? 0xFFFF0000 : 0xFF00A000, 0xFFFFFFFF),
                         {{"PointerWidth", L(12)},
                          {"PointerValue", D(i == 1 ? 4 : 6)},
                          {"PointerMouseControl", L(1)}}});
            g = Cat({g, GaugeReadout(0.93, top + 0.17, "##0.0")});
        }
        g.push_back({"PointerID", L(0)});
        d.push_back({"frmGaugeDemo1", "Gauge1", G, g});
    }
    // A thermometer: Celsius marks at the left, Fahrenheit at the right, the bulb at the bottom.
    d.push_back(
        {"frmGaugeDemo1", "Gauge2", G,
         Cat({{{"BandNum", L(1)}, {"TicNum", L(2)}},
              GaugePanel(0, -45, 40, 0.04, 0.96, 1, 1),
              GaugeBand(0, -45, 40, 0.34, 0.66, 0xFFFFFFFF, 0xFFB0B0B0),
              {{"BandShape", L(5)}, {"BandGradientMode", L(6)}},
              GaugeTic(0, 0, -30, 40, -30, 40, 7, 0.22, 0.32, 0.11),
              GaugeTic(1, 0, (-20 - 32) / 1.8, (100 - 32) / 1.8, -20, 100, 12, 0.68, 0.78, 0.89),
              GaugePointer(0, 0, 1, 5, 0.39, 0.61, 0xFFFF0000, 0xFF800000),
              {{"PointerStart", D(-45)}, {"PointerStop", D(20)}}})});
    {
        // Four bars on two scales 0 to 10, each with its reading above it and its name below.
        std::vector<Put> g = {
            {"PanelNum", L(2)}, {"TicNum", L(4)}, {"PointerNum", L(4)}, {"CaptionNum", L(4)}};
        for (int p = 0; p < 2; ++p) {
            const double marks = p == 0 ? 0.11 : 0.845, numbers = p == 0 ? 0.055 : 0.945;
            g = Cat({g, GaugePanel(p, 0, 10, 0.12, 0.84, 1, 1),
                     GaugeTic(p * 2, p, 0, 10, 0, 10, 5, marks, marks + 0.045, numbers),
                     GaugeTic(p * 2 + 1, p, 0, 10, 0, 10, 10, marks + (p == 0 ? 0.02 : 0),
                              marks + (p == 0 ? 0.045 : 0.025), 0, false, 1)});
        }
        const double left[4] = {0.2, 0.34, 0.56, 0.7};
        const double stops[4] = {7, 3, 5, 8};
        const std::int64_t colors[4] = {0xFFFF0000, 0xFF00A000, 0xFF0000FF, 0xFFFF8000};
        const char* names[4] = {"1#", "2#", "3#", "4#"};
        for (int i = 0; i < 4; ++i)
            g = Cat({g,
                     GaugePointer(i, i / 2, 1, 1, left[i], left[i] + 0.1, colors[i], 0xFFFFFFFF),
                     {{"PointerStart", D(0)}, {"PointerStop", D(stops[i])}},
                     GaugeReadout(left[i] + 0.05, 0.05, "##0.0"),
                     CaptionAt(i, names[i], left[i] + 0.05, 0.93, 24, 16)});
        g.push_back({"PointerID", L(0)});
        d.push_back({"frmGaugeDemo1", "Gauge3", G, g});
    }
    // A voltmeter: green, yellow and red zones, a needle with its reading under the caption and
    // the set point bar below, which the user drags.
    d.push_back(
        {"frmGaugeDemo1", "Gauge4", G,
         Cat({{{"BandNum", L(3)}, {"TicNum", L(2)}, {"PointerNum", L(2)}, {"CaptionNum", L(1)}},
              GaugePanel(0, 0, 10, 0.2, 0.92),
              GaugeTic(0, 0, 0, 10, 0, 10, 10, 0.24, 0.36, 0.13),
              GaugeTic(1, 0, 0, 10, 0, 10, 50, 0.3, 0.36, 0, false, 1),
              GaugeBand(0, 0, 5, 0.38, 0.52, 0xFF00C000, 0xFF006000),
              GaugeBand(1, 5, 8, 0.38, 0.52, 0xFFFFFF00, 0xFF909000),
              GaugeBand(2, 8, 10, 0.38, 0.52, 0xFFFF0000, 0xFF800000),
              GaugePointer(0, 0, 0, 3, 0.38, 0.66, 0xFF000000, 0xFF808080),
              {{"PointerWidth", L(12)}, {"PointerValue", D(6)}},
              GaugeReadout(0.09, 0.7, "##0.0"),
              GaugePointer(1, 0, 1, 1, 0.72, 0.86, 0xFFFF8000, 0xFFFFFFFF),
              {{"PointerStart", D(0)}, {"PointerStop", D(6)}, {"PointerMouseControl", L(1)}},
              {{"PointerID", L(0)}},
              CaptionAt(0, "VOLT", 0.09, 0.32, 50, 18)})});
    // The load bar with its reading at the right and the alarm lamp at 100.
    d.push_back(
        {"frmGaugeDemo1", "Gauge5", G,
         Cat({{{"TicNum", L(2)}, {"PointerNum", L(2)}, {"CaptionNum", L(1)}},
              GaugePanel(0, 0, 100, 0.3, 0.86),
              GaugeTic(0, 0, 0, 100, 0, 100, 5, 0.3, 0.42, 0.17),
              GaugeTic(1, 0, 0, 100, 0, 100, 20, 0.36, 0.42, 0, false, 1),
              GaugePointer(0, 0, 1, 1, 0.5, 0.78, 0xFF00A000, 0xFFFFFFFF),
              {{"PointerStart", D(0)}, {"PointerStop", D(50)}, {"PointerGradientMode", L(7)}},
              GaugeReadout(0.94, 0.64, "##0"),
              GaugePointer(1, 0, 0, 2, 0.52, 0.76, 0xFFFF0000, 0xFF000000),
              {{"PointerWidth", L(20)}, {"PointerValue", D(100)}, {"PointerID", L(0)}},
              CaptionAt(0, "CPU Load", 0.12, 0.5, 70, 18)})});
    // The batteries: the empty picture over the whole strip, the charged one from 0 to band 1's
    // stop (the vertical one from the bottom up), the charge in per cent below or beside it.
    for (auto [name, v, vertical] :
         {std::tuple{"Gauge6", 0.1, true}, std::tuple{"Gauge7", 0.05, false}})
        d.push_back({"frmGaugeDemo1", name, G,
                     Cat({{{"TicNum", L(0)}, {"BandNum", L(2)}},
                          vertical ? GaugePanel(0, 0, 1, 0.06, 0.74, 1, 1)
                                   : GaugePanel(0, 0, 1, 0.06, 0.72),
                          GaugeBand(0, 0, 1, vertical ? 0.28 : 0.22, vertical ? 0.72 : 0.78,
                                    0xFFD0D0D0, 0xFF909090),
                          GaugeBand(1, 0, 0.3, vertical ? 0.28 : 0.22, vertical ? 0.72 : 0.78,
                                    0xFF40E060, 0xFF008020),
                          {{"PointerID", L(0)}, {"PointerShape", L(0)}, {"PointerValue", D(v)}},
                          GaugeReadout(vertical ? 0.5 : 0.87, vertical ? 0.87 : 0.5, "##0%"),
                          {{"Font", F("Arial", 12, true)}}})});
    // frmToggleDemo: every picture switch on the form's grey (the switch's own default is the
    // system's button face), the lamps and the power switches without the outer bevel.
    auto toggle = [&](const char* array, int i, std::vector<Put> puts) {
        puts.insert(puts.end(), {{"OnBackColor", L(0xC0C0C0)}, {"OffBackColor", L(0xC0C0C0)}});
        d.push_back({"frmToggleDemo", strdup(QStringLiteral("%1%2").arg(array).arg(i).toUtf8()), T,
                     std::move(puts)});
    };
    const int lib1[] = {1, 2, 3, 4, 6, 8, 10, 12};
    for (int i = 0; i < 8; ++i)
        toggle("Toggle1", i, {{"Library", L(lib1[i])}, {"Value", B(true)}, {"OutLineWidth", L(0)}});
    const int lib2[] = {18, 19, 20, 19, 20, 18};
    for (int i = 0; i < 6; ++i) {
        toggle("Toggle2", i, {{"Library", L(lib2[i])}, {"OutLineWidth", L(0)}});
        toggle("Toggle3", i,
               {{"Library", L(25)}, {"SoundEnabled", B(true)}, {"OutLineWidth", L(0)}});
    }
    for (int i = 0; i < 5; ++i)
        toggle("Toggle4", i, {{"Library", L(31 + i)}});
    for (int i = 0; i < 8; ++i)
        toggle("Toggle5", i, {{"Library", L(36 + i)}});
    const int lib6[] = {21, 24, 26, 30, 22, 29, 28, 27, 23};
    for (int i = 0; i < 9; ++i)
        toggle("Toggle6", i, {{"Library", L(lib6[i])}});
    for (int i = 0; i < 5; ++i)
        toggle("Toggle7", i, {{"Library", L(13 + i)}, {"ClickMode", L(2)}});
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
                  {"ClickMode", L(1)},
                  {"Font", F("Arial", 24, true)}}});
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
        s1.cluster(2, 0, 7).cells(2, 216, 16, 16, 28, 3, 3);
        s1.cluster(3, 0, 10).cells(2, 216, 50, 16, 28, 3, 3);
        s1.cluster(4, 0, 8).cells(2, 292, 50, 16, 28, 3, 3);
        s1.cluster(5, 2, 1).cells(2, 273, 50, 16, 28, 3, 3).put("AlphaText", S("/"));
        for (int i = 0; i < 6; ++i) {
            s1.puts.push_back({"LEDClusterID", L(i)});
            s1.colours(0xFFFFFF00, i < 2 ? 0x28FFFFFF : 0x14FFFFFF);
        }
        add("SegDisplay1", s1);
        // Time over date, dark segments on the yellow screen.
        Seg s2{290, 100, {{"LEDClusterNum", L(2)}}};
        s2.cluster(0, 0, 0).cells(1, 18, 14, 24, 40, 12, 4).colours(0xFF302000, 0x12000000);
        s2.put("DecimalSize", L(4));
        s2.cluster(1, 0, 1).cells(1, 18, 62, 14, 24, 5, 3).colours(0xFF302000, 0x12000000);
        add("SegDisplay2", s2);
        // Free text in eight sixteen-segment cells.
        Seg s3{350, 73, {{"LEDClusterNum", L(1)}}};
        s3.cluster(0, 2, 8).cells(2, 23, 14, 30, 44, 9, 5).colours(0xFF40FF40, 0x14FFFFFF);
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
        s6.cluster(0, 1, 5).cells(1, 14, 16, 20, 36, 7, 4).colours(0xFF00E0FF);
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
    // frmKnobDemo: every knob 132 x 170 pixels; each tic scale spans the knob's Min to Max
    // ((Max - Min) x 360 / ValuePerTurn degrees from StartAngle). A knob of one turn or more
    // has a ring of one turn numbered from Min at its start and ending one step before it, so
    // that the start shows Min (a full circle of marks would show its last number there).
    d.push_back({"frmKnobDemo", "Knob1", K,
                 Cat({{{"MouseControl", L(0)}, {"TicNum", L(2)}, {"AnnularNum", L(1)}},
                      KnobFrame(2, 0xFF606060, 0xFF101010),
                      KnobTic(0, 135, 270, 10, 0, 100),
                      KnobTic(1, 135, 270, 50, 0, 100, false, 4, 1),
                      KnobAnnular(0, 351, 54, 5, 5, 0xFFFF0000, 0xFF800000)})});
    d.push_back({"frmKnobDemo", "Knob2", K,
                 Cat({{{"Max", D(10)},
                       {"ValuePerTurn", D(13.33)},
                       {"Value", D(2)},
                       {"SnapEnabled", B(true)},
                       {"DigitalDecimals", L(0)}},
                      KnobFrame(6, 0xFFFFFFFF, 0xFF808080),
                      KnobTic(0, 135, 270, 10, 0, 10)})});
    for (const char* name : {"Knob3", "Knob4"}) {
        const bool gold = std::string(name) == "Knob4";
        d.push_back(
            {"frmKnobDemo", name, K,
             Cat({{{"StartAngle", D(270)}, {"ValuePerTurn", D(10)}, {"TicNum", L(2)}},
                  KnobFrame(8, gold ? 0xFFFFE080 : 0xFFF0F0F0, gold ? 0xFF805000 : 0xFF707070),
                  KnobTic(0, 270, 324, 9, 0, 9),
                  KnobTic(1, 270, 360, 50, 0, 10, false, 4, 1),
                  {{"TicID", L(0)}, {"TicNumberRotateEnabled", B(gold)}}})});
    }
    d.push_back({"frmKnobDemo", "Knob5", K,
                 Cat({{{"StartAngle", D(150)}, {"ValuePerTurn", D(150)}, {"Value", D(50)}},
                      KnobFrame(2, 0xFF80A0FF, 0xFF002080),
                      KnobTic(0, 150, 240, 10, 0, 100),
                      {{"MarkShape", L(10)}}})});
    d.push_back({"frmKnobDemo", "Knob6", K,
                 Cat({{{"Min", D(-100)},
                       {"Direction", L(1)},
                       {"StartAngle", D(45)},
                       {"ValuePerTurn", D(266.67)},
                       {"SnapEnabled", B(true)},
                       {"SnapValue", D(20)},
                       {"DigitalDecimals", L(2)},
                       {"AnnularNum", L(1)}},
                      KnobFrame(5, 0xFFA0E0A0, 0xFF205020),
                      KnobTic(0, 45, 270, 10, -100, 100),
                      KnobAnnular(0, 270, 135, 3, 3, 0xFF0000FF, 0xFF80C0FF),
                      // Its numbers carry signs: a narrower band closer to the marks, clear
                      // of the numbers.
                      {{"AnnularRadius", D(0.72)}}})});
    d.push_back({"frmKnobDemo", "Knob7", K,
                 Cat({{{"StartAngle", D(270)},
                       {"ValuePerTurn", D(100)},
                       {"SnapValue", D(20)},
                       {"SnapEnabled", B(false)}},
                      KnobFrame(4, 0xFFFFC0C0, 0xFF903030),
                      KnobTic(0, 270, 324, 9, 0, 90),
                      {{"MarkShape", L(1)}}})});
    // Knob8 to Knob10: Knob5's geometry, bodies from pictures set at load.
    for (const char* name : {"Knob8", "Knob9", "Knob10"}) {
        const std::string n = name;
        std::vector<Put> k = Cat({{{"StartAngle", D(150)},
                                   {"ValuePerTurn", D(150)},
                                   {"Value", D(50)},
                                   {"AnnularNum", L(n == "Knob8"    ? 3
                                                    : n == "Knob10" ? 1
                                                                    : 0)}},
                                  KnobFrame(2, 0xFFE0E0E0, 0xFF404040),
                                  KnobTic(0, 150, 240, 10, 0, 100, true, n == "Knob10" ? 5 : 8)});
        if (n == "Knob8")
            k = Cat({k, KnobAnnular(0, 150, 144, 5, 5, 0xFF00C000, 0xFF00C000),
                     KnobAnnular(1, 294, 48, 5, 5, 0xFFFFFF00, 0xFFFFFF00),
                     KnobAnnular(2, 342, 48, 5, 5, 0xFFFF0000, 0xFFFF0000)});
        if (n == "Knob9") k = Cat({k, {{"TicShape", L(3)}, {"TicLineWidth", L(5)}}});
        if (n == "Knob10") k = Cat({k, KnobAnnular(0, 150, 240, 1, 7, 0xFFFF8000, 0xFFFF0000)});
        d.push_back({"frmKnobDemo", name, K, k});
    }
    return d;
}

// Whether the control holds what was put: the same text, the same number (a Boolean as -1 or
// 0), the same font values.
bool Holds(const Variant& want, const Variant& got) {
    try {
        if (want.isObject()) {
            const auto a = want.toFont(), b = got.toFont();
            return a && b && a->sameAs(*b);
        }
        if (want.isString()) return got.isString() && got.toString() == want.toString();
        if (got.isString() || !got.isNumeric()) return false;
        const double a = want.toDouble(), b = got.toDouble();
        return a == b || std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
    } catch (const std::exception&) {
        return false;
    }
}

QString Shown(const Variant& v) {
    if (v.isObject()) {
        const auto f = v.toFont();
        return f ? QStringLiteral("font %1 %2%3")
                       .arg(f->get_Name())
                       .arg(f->get_Size())
                       .arg(f->get_Bold() ? " bold" : "")
                 : QStringLiteral("an object");
    }
    try {
        return v.isString() ? '"' + v.toString() + '"' : v.toString();
    } catch (const std::exception&) {
        return v.typeName();
    }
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
            std::fprintf(stderr, "%s/%s: %s (skipped)\n", design.form, design.name.text.c_str(),
                         qPrintable(error));
            ++failed;
            continue;
        }
        const QString name = QString::fromStdString(design.name.text);
        for (const Put& put : design.puts) {
            const QString property = QString::fromUtf8(put.name);
            QString refused;
            try {
                if (put.value.isObject())
                    w.control()->putRefProperty(property, put.value);
                else
                    w.control()->putProperty(property, put.value);
                const Variant got = w.control()->getProperty(property);
                if (!Holds(put.value, got))
                    refused = QStringLiteral("refused (reads back %1)").arg(Shown(got));
            } catch (const std::exception& e) {
                refused = QString::fromLocal8Bit(e.what());
            }
            if (!refused.isEmpty()) {
                std::fprintf(stderr, "%s/%s: %s = %s: %s\n", design.form, qPrintable(name),
                             put.name, qPrintable(Shown(put.value)), qPrintable(refused));
                ++failed;
            }
        }
        root.mkpath(QString::fromUtf8(design.form));
        const QString path = root.filePath(QStringLiteral("%1/%2.bag").arg(design.form, name));
        if (!w.saveFile(path, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
