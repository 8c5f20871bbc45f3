#include "showcase/forms.h"

#include "platform/control/user_control.h"
#include "platform/draw/trace.h"
#include "platform/host/control_widget.h"
#include "platform/surface/surface.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace vgk::showcase {

QImage ProgramIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        const int r = 15 - i * 5;
        QPolygonF d({QPointF(16, 16 - r), QPointF(16 + r, 16), QPointF(16, 16 + r),
                     QPointF(16 - r, 16)});
        p.setBrush(i % 2 ? QColor(200, 220, 255) : QColor(30, 70, 200));
        p.setPen(QColor(10, 30, 120));
        p.drawPolygon(d);
    }
    return img;
}

QImage NavIcon(int group) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (group) {
    case 0: // a clock dial
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(3, 3, 26, 26);
        p.drawLine(16, 16, 16, 7);
        p.drawLine(16, 16, 23, 16);
        break;
    case 1: // a small line chart
        p.fillRect(3, 5, 26, 22, Qt::black);
        p.setPen(QPen(Qt::green, 2));
        p.drawPolyline(QPolygon({QPoint(4, 22), QPoint(10, 14), QPoint(16, 18), QPoint(22, 8),
                                 QPoint(28, 12)}));
        break;
    case 2: // a linear scale with bands and a pointer
        p.fillRect(3, 12, 12, 6, Qt::green);
        p.fillRect(15, 12, 7, 6, Qt::yellow);
        p.fillRect(22, 12, 7, 6, Qt::red);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(18, 20), QPoint(14, 28), QPoint(22, 28)}));
        break;
    case 3: // a red lever switch
        p.fillRect(8, 18, 16, 10, Qt::darkGray);
        p.setPen(QPen(Qt::red, 4));
        p.drawLine(16, 20, 22, 5);
        break;
    case 4: // two yellow segment digits
        p.fillRect(2, 4, 28, 24, Qt::black);
        p.setPen(QPen(Qt::yellow, 2));
        for (int x : {5, 18}) {
            p.drawLine(x, 8, x + 8, 8);
            p.drawLine(x + 8, 8, x + 8, 24);
            p.drawLine(x, 16, x + 8, 16);
            p.drawLine(x, 24, x + 8, 24);
        }
        break;
    case 5: // a round knob
        p.setBrush(QColor(90, 90, 90));
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(4, 4, 24, 24);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(16, 16, 10, 8);
        break;
    case 6: // a slider
        p.fillRect(4, 15, 24, 3, Qt::black);
        p.fillRect(12, 8, 6, 17, Qt::gray);
        break;
    default: // a counter window
        p.fillRect(3, 9, 26, 14, Qt::black);
        p.setPen(Qt::white);
        p.drawText(QRect(3, 9, 26, 14), Qt::AlignCenter, QStringLiteral("123"));
        break;
    }
    return img;
}

QImage DisabledPicture(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = 0xC0 + (qGray(row[x]) - 0xC0) / 2;
            row[x] = qRgba(g, g, g, qAlpha(row[x]));
        }
    }
    return out;
}

namespace {

// A callout: its label with the top left corner at `label`, and an arrow from the label's edge
// nearest the part to the point `end` on it.
void Callout(QPainter& p, const IntroCallout& c) {
    const QString text = QString::fromLatin1(c.text);
    const QRectF box = CalloutBox(c);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
    const QPointF from = CalloutStart(c);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(from, c.end);
    const QPointF d = c.end - from;
    const double len = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u(d.x() / len, d.y() / len), n(-u.y(), u.x());
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({c.end, c.end - u * 9 + n * 4, c.end - u * 9 - n * 4}));
}

} // namespace

namespace {

using Puts = std::vector<std::pair<const char*, Variant>>;

// A control made through the registry at that size, given its puts and drawn once, with what
// its drawing traced; an empty image when it cannot be made.
struct Drawn {
    QImage image;
    DrawTrace trace;
};
Drawn DrawnControl(const QString& progId, QSize size, const Puts& puts,
                   const std::function<void(UserControl&)>& feed = {}) {
    ControlWidget w;
    w.resize(size);
    if (!w.create(progId, nullptr, nullptr)) return {};
    for (const auto& [name, value] : puts) {
        try {
            w.control()->putProperty(QString::fromLatin1(name), value);
        } catch (const std::exception&) {
            // A put the control refuses leaves its part as it was.
        }
    }
    if (feed) feed(*w.control());
    Drawn d;
    w.control()->Image().setTrace(&d.trace);
    w.control()->invokeByName(QStringLiteral("vgkRedraw"), DispKind::Method);
    w.control()->Image().setTrace(nullptr);
    d.image = w.control()->Image().image().copy();
    return d;
}

// The pixel drawn in that colour nearest the point `near` (pixels of the control), moved by
// `at`: for a part whose middle lies off it (a ring) or that shares its colour with another
// (a legend's swatch in its variable's colour); (0, 0) when there is none.
QPointF PartPointNear(const Drawn& d, std::uint32_t color, QPointF near, QPoint at) {
    std::optional<QPoint> best;
    double bestDistance = 0;
    for (int y = 0; y < d.image.height(); ++y)
        for (int x = 0; x < d.image.width(); ++x)
            if (d.image.pixel(x, y) == color) {
                const double distance = QLineF(near, QPointF(x, y)).length();
                if (!best || distance < bestDistance) {
                    best = QPoint(x, y);
                    bestDistance = distance;
                }
            }
    return best ? QPointF(*best + at) : QPointF();
}

// The pixel drawn in that colour nearest the middle of all pixels of that colour (a part given
// a colour of its own), moved by `at`; (0, 0) when there is none.
QPointF PartPoint(const Drawn& d, std::uint32_t color, QPoint at) {
    QPointF middle;
    int count = 0;
    for (int y = 0; y < d.image.height(); ++y)
        for (int x = 0; x < d.image.width(); ++x)
            if (d.image.pixel(x, y) == color) {
                middle += QPointF(x, y);
                ++count;
            }
    return count ? PartPointNear(d, color, middle / count, at) : QPointF();
}

Variant L(std::int64_t v) {
    return Variant(std::int32_t(std::uint32_t(v)));
}

// The point at `angle` degrees (0 at three o'clock, clockwise) and radius r about (cx, cy).
QPointF Polar(QPointF c, double angle, double r) {
    const double a = angle * std::numbers::pi / 180;
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

const std::uint32_t kDialFace = 0xFFFFFFFF, kTicColor = 0xFF000080, kHandColor = 0xFFD00000,
                kCaptionBox = 0xFFFFE070, kBandColor = 0xFF00A040, kMarkColor = 0xFF2040FF,
                kAlarmColor = 0xFFFFD000, kRotorColor = 0xFF505050, kFrameColor = 0xFF606060;

// The meter's picture: a round dial (its frame, tic set, face panel, hand and caption) and a
// quarter dial (a mark, a mark that serves as an alarm lamp, an annular, a hand and its rotor),
// both drawn by the Meter itself.
IntroFigure MeterFigure() {
    IntroFigure fig;
    fig.size = QSize(407, 549);
    const QPoint dialAt(90, 12), quarterAt(90, 296);
    // The round dial, 250 x 250: the frame ring, the face panel inside it, ten steps over
    // 270 degrees, one hand at 62, a caption below the centre.
    const Puts dial = {{"AutoResize", false},
                       {"BackColor", L(0xC0C0C0)},
                       {"BackFillStartColor", L(0xFFC0C0C0)},
                       {"BackFillEndColor", L(0xFFC0C0C0)},
                       {"BorderShape", L(1)},
                       {"BorderMode", L(2)},
                       {"OutLineWidth", L(8)},
                       {"InLineWidth", L(4)},
                       {"BorderColor", L(kFrameColor)},
                       {"BorderLight", L(kFrameColor)},
                       {"BorderShadow", L(kFrameColor)},
                       {"PanelLeft", L(14)},
                       {"PanelTop", L(14)},
                       {"PanelWidth", L(222)},
                       {"PanelHeight", L(222)},
                       {"PanelBorderMode", L(0)},
                       {"PanelEffect", L(0)},
                       {"PanelFillStartColor", L(kDialFace)},
                       {"PanelFillEndColor", L(kDialFace)},
                       {"TicLineRadius", 0.8},
                       {"TicLineLength", L(12)},
                       {"TicLineWidth", L(5)},
                       {"TicFillStartColor", L(kTicColor)},
                       {"TicFillEndColor", L(kTicColor)},
                       {"TicNumberRadius", 0.6},
                       {"HandRadius", 0.78},
                       {"HandWidth", L(6)},
                       {"HandFillStartColor", L(kHandColor)},
                       {"HandFillEndColor", L(kHandColor)},
                       {"HandDigitalVisible", false},
                       {"HandValue", 62.0},
                       {"CaptionNum", L(1)},
                       {"CaptionText", Variant(QStringLiteral("Caption"))},
                       {"CaptionY", 0.75},
                       {"CaptionWidth", L(70)},
                       {"CaptionHeight", L(18)},
                       {"CaptionBackFillStartColor", L(kCaptionBox)},
                       {"CaptionBackFillEndColor", L(kCaptionBox)}};
    fig.controls.push_back(
        {dialAt, DrawnControl(QStringLiteral("vgkMeter.Meter"), QSize(250, 250), dial).image});
    const QPointF c = QPointF(dialAt) + QPointF(125, 125);
    fig.callouts = {{"Border", {6, 24}, Polar(c, 225, 119), kFrameColor},
                    {"Tic", {350, 150}, Polar(c, 135 + 8 * 27, 83), kTicColor},
                    {"Panel", {350, 250}, Polar(c, 70, 100), kDialFace},
                    {"Hand", {350, 70}, Polar(c, 135 + 62 * 2.7, 60), kHandColor},
                    {"Caption", {6, 250}, c + QPointF(-28, 62), kCaptionBox}};
    // The quarter dial, 300 x 230, its centre at the lower right: marks and numbers from 180
    // over 90 degrees, a band over 70 to 100 between the marks and the numbers, the needle at 40
    // with its rotor, a mark at 85 outside the scale and a round mark at 10 inside it, lit as an
    // alarm lamp.
    const Puts quarter = {{"AutoResize", false},
                          {"BackColor", L(0xC0C0C0)},
                          {"BackFillStartColor", L(0xFFF4F4F4)},
                          {"BackFillEndColor", L(0xFFD0D0D0)},
                          {"BorderShape", L(2)},
                          {"BorderMode", L(1)},
                          {"OutLineWidth", L(4)},
                          {"InLineWidth", L(0)},
                          {"PanelLeft", L(0)},
                          {"PanelTop", L(0)},
                          {"PanelWidth", L(300)},
                          {"PanelHeight", L(230)},
                          {"PanelOriginX", 0.85},
                          {"PanelOriginY", 0.85},
                          {"PanelVisible", false},
                          {"TicStartAngle", 180.0},
                          {"TicSpanAngle", 90.0},
                          {"TicLineRadius", 1.2},
                          {"TicLineLength", L(10)},
                          {"TicLineWidth", L(3)},
                          {"TicNumberRadius", 0.94},
                          {"AnnularNum", L(1)},
                          {"AnnularStartAngle", 180.0 + 63},
                          {"AnnularSpanAngle", 27.0},
                          {"AnnularRadius", 1.12},
                          {"AnnularStartWidth", L(12)},
                          {"AnnularEndWidth", L(12)},
                          {"AnnularFillStartColor", L(kBandColor)},
                          {"AnnularFillEndColor", L(kBandColor)},
                          {"HandNum", L(3)},
                          {"HandID", L(1)},
                          {"HandType", L(1)},
                          {"HandRadius", 1.26},
                          {"HandWidth", L(14)},
                          {"HandMarkLength", L(14)},
                          {"HandFillStartColor", L(kMarkColor)},
                          {"HandFillEndColor", L(kMarkColor)},
                          {"HandDigitalVisible", false},
                          {"HandID", L(2)},
                          {"HandType", L(1)},
                          {"HandMarkShape", L(3)},
                          {"HandRadius", 0.6},
                          {"HandWidth", L(16)},
                          {"HandMarkLength", L(16)},
                          {"HandFillStartColor", L(kAlarmColor)},
                          {"HandFillEndColor", L(kAlarmColor)},
                          {"HandDigitalVisible", false},
                          {"HandID", L(0)},
                          {"HandRadius", 1.15},
                          {"HandWidth", L(6)},
                          {"HandFillStartColor", L(kHandColor)},
                          {"HandFillEndColor", L(kHandColor)},
                          {"HandRotorWidth", L(24)},
                          {"HandRotorFillStartColor", L(kRotorColor)},
                          {"HandRotorFillEndColor", L(kRotorColor)},
                          {"HandDigitalVisible", false}};
    Puts values = quarter;
    for (const auto& [hand, v] : {std::pair{0, 40.0}, {1, 85.0}, {2, 10.0}}) {
        for (const char* n : {"HandStartAngle", "HandSpanAngle"}) {
            values.push_back({"HandID", L(hand)});
            values.push_back({n, QByteArray(n) == "HandStartAngle" ? 180.0 : 90.0});
        }
        values.push_back({"HandValue", v});
    }
    fig.controls.push_back(
        {quarterAt, DrawnControl(QStringLiteral("vgkMeter.Meter"), QSize(300, 230), values).image});
    const QPointF q = QPointF(quarterAt) + QPointF(255, 196);
    fig.callouts.insert(fig.callouts.end(),
                        {{"Mark", {6, 296}, Polar(q, 180 + 85 * 0.9, 182), kMarkColor},
                         {"Alarm", {6, 480}, Polar(q, 180 + 10 * 0.9, 82), kAlarmColor},
                         {"Annular", {6, 340}, Polar(q, 180 + 75 * 0.9, 162), kBandColor},
                         {"Hand", {6, 420}, Polar(q, 180 + 40 * 0.9, 110), kHandColor},
                         {"Rotor", {360, 530}, q + QPointF(4, 4), kRotorColor}});
    return fig;
}

const std::uint32_t kPointer2 = 0xFF00A000, kBlueBand = 0xFF2050FF, kRedBand = 0xFFE02020,
                    kKnobColor = 0xFF707880;

// The gauge's picture: a horizontal gauge with its frame, a pointer and a second pointer, its
// tic set, a blue and a red band and a caption.
IntroFigure GaugeFigure() {
    IntroFigure fig;
    fig.size = QSize(425, 253);
    const QPoint at(40, 66);
    const Puts puts = {{"BackColor", L(0xC0C0C0)},
                       {"BorderMode", L(2)},
                       {"BorderColor", L(kFrameColor)},
                       {"BorderLight", L(kFrameColor)},
                       {"BorderShadow", L(kFrameColor)},
                       {"BandNum", L(2)},
                       {"BandID", L(0)},
                       {"BandStart", 0.0},
                       {"BandStop", 6.0},
                       {"BandFillStartColor", L(kBlueBand)},
                       {"BandFillEndColor", L(kBlueBand)},
                       {"BandID", L(1)},
                       {"BandStart", 8.0},
                       {"BandStop", 10.0},
                       {"BandFillStartColor", L(kRedBand)},
                       {"BandFillEndColor", L(kRedBand)},
                       {"TicFillStartColor", L(kTicColor)},
                       {"TicFillEndColor", L(kTicColor)},
                       {"PointerNum", L(2)},
                       {"PointerID", L(1)},
                       {"PointerValue", 7.5},
                       {"PointerFillStartColor", L(kPointer2)},
                       {"PointerFillEndColor", L(kPointer2)},
                       {"PointerID", L(0)},
                       {"PointerValue", 4.5},
                       {"PointerFillStartColor", L(kHandColor)},
                       {"PointerFillEndColor", L(kHandColor)},
                       {"CaptionNum", L(1)},
                       {"CaptionText", Variant(QStringLiteral("Caption"))},
                       {"CaptionX", 0.5},
                       {"CaptionY", 0.85},
                       {"CaptionBackFillStartColor", L(kCaptionBox)},
                       {"CaptionBackFillEndColor", L(kCaptionBox)}};
    const Drawn d = DrawnControl(QStringLiteral("vgkGauge.Gauge"), QSize(345, 130), puts);
    fig.controls.push_back({at, d.image});
    fig.callouts = {{"Border", {6, 8}, QPointF(at) + QPointF(3, 20), kFrameColor},
                    {"Pointer", {120, 8}, PartPoint(d, kHandColor, at), kHandColor},
                    {"Tic", {200, 8}, PartPoint(d, kTicColor, at), kTicColor},
                    {"Blue Band", {6, 228}, PartPoint(d, kBlueBand, at), kBlueBand},
                    {"Red Band", {330, 228}, PartPoint(d, kRedBand, at), kRedBand},
                    {"Caption", {170, 228}, PartPoint(d, kCaptionBox, at), kCaptionBox},
                    {"Pointer", {330, 8}, PartPoint(d, kPointer2, at), kPointer2}};
    return fig;
}

// The knob's picture: a square dial (its frame, a caption, a tic set and an annular) and a
// knob (its tic set, the knob, its rotor and its mark).
IntroFigure KnobFigure() {
    IntroFigure fig;
    fig.size = QSize(529, 302);
    const QPoint dialAt(70, 30), knobAt(296, 50);
    const Puts dial = {{"BackColor", L(0xC0C0C0)},
                       {"BorderShape", L(0)},
                       {"BorderMode", L(2)},
                       {"BorderColor", L(kFrameColor)},
                       {"BorderLight", L(kFrameColor)},
                       {"BorderShadow", L(kFrameColor)},
                       {"CaptionNum", L(1)},
                       {"CaptionText", Variant(QStringLiteral("Caption"))},
                       {"CaptionY", 0.88},
                       {"CaptionBackFillStartColor", L(kCaptionBox)},
                       {"CaptionBackFillEndColor", L(kCaptionBox)},
                       {"TicFillStartColor", L(kTicColor)},
                       {"TicFillEndColor", L(kTicColor)},
                       {"AnnularNum", L(1)},
                       {"AnnularFillStartColor", L(kBandColor)},
                       {"AnnularFillEndColor", L(kBandColor)},
                       {"KnobFillStartColor", L(kKnobColor)},
                       {"KnobFillEndColor", L(kKnobColor)}};
    const Drawn a = DrawnControl(QStringLiteral("vgkKnob.Knob"), QSize(230, 230), dial);
    // The knob's numbers further out than by default, clear of its marks.
    const Puts knob = {{"BackColor", L(0xC0C0C0)},
                       {"TicNumberRadius", 0.88},
                       {"TicFillStartColor", L(kTicColor)},
                       {"TicFillEndColor", L(kTicColor)},
                       {"KnobFillStartColor", L(kKnobColor)},
                       {"KnobFillEndColor", L(kKnobColor)},
                       {"RotorVisible", true},
                       {"RotorFillStartColor", L(kRotorColor)},
                       {"RotorFillEndColor", L(kRotorColor)},
                       {"MarkFillStartColor", L(kMarkColor)},
                       {"MarkFillEndColor", L(kMarkColor)},
                       {"Value", 70.0}};
    const Drawn b = DrawnControl(QStringLiteral("vgkKnob.Knob"), QSize(180, 180), knob);
    fig.controls = {{dialAt, a.image}, {knobAt, b.image}};
    fig.callouts = {
        {"Border", {6, 8}, QPointF(dialAt) + QPointF(3, 40), kFrameColor},
        {"Caption", {6, 276}, PartPoint(a, kCaptionBox, dialAt), kCaptionBox},
        {"Tic", {6, 120}, PartPoint(a, kTicColor, dialAt), kTicColor},
        {"Annular", {150, 276}, PartPoint(a, kBandColor, dialAt), kBandColor},
        {"Tic", {330, 8}, PartPoint(b, kTicColor, knobAt), kTicColor},
        // The body between its rotor and its edge, reached between the numbers
        // 90 and 100.
        {"Knob", {484, 190}, PartPointNear(b, kKnobColor, {119, 114}, knobAt), kKnobColor},
        // The rotor's rim below its readout.
        {"Rotor", {484, 250}, PartPointNear(b, kRotorColor, {100, 104}, knobAt), kRotorColor},
        // The mark at 70, reached from the right between the numbers 70 and 80.
        {"Mark", {484, 100}, PartPoint(b, kMarkColor, knobAt), kMarkColor}};
    return fig;
}

const std::uint32_t kTrackColor = 0xFF102030, kVariableColor = 0xFFFFFF40, kYBandColor = 0xFF3060A0,
                    kScaleColor = 0xFF40FF40, kXAxisColor = 0xFFFF60FF;

// The trend chart's picture: a chart with its frame, a legend, a variable on its track, a band
// of the y axis, the scale and the x axis.
IntroFigure TrendFigure() {
    IntroFigure fig;
    fig.size = QSize(683, 451);
    const QPoint at(60, 50);
    constexpr double kLegendX = 0.85, kLegendY = 0.08;
    const Puts puts = {{"BackColor", L(0xC0C0C0)},
                       {"BorderMode", L(2)},
                       {"BorderColor", L(kFrameColor)},
                       {"BorderLight", L(kFrameColor)},
                       {"BorderShadow", L(kFrameColor)},
                       {"TrackID", L(0)},
                       {"TrackFillStartColor", L(kTrackColor)},
                       {"TrackFillEndColor", L(kTrackColor)},
                       {"TrackXTicColor", L(kXAxisColor)},
                       {"ScaleID", L(0)},
                       {"ScaleTicColor", L(kScaleColor)},
                       {"ScaleMax", 10.0},
                       {"ScaleMin", -10.0},
                       {"ScaleDisplayMax", 10.0},
                       {"ScaleDisplayMin", -10.0},
                       // The end labels a little off the scale's slider, clear of its handles.
                       {"ScaleLabelOffset", L(4)},
                       {"XLabelOffset", L(2)},
                       {"YBandNum", L(1)},
                       {"YBandID", L(0)},
                       {"YBandStart", 3.0},
                       {"YBandStop", 7.0},
                       {"YBandColor", L(kYBandColor)},
                       {"VarID", L(0)},
                       {"VarLineColorARGB", L(kVariableColor)},
                       {"VarLineWidth", L(3)},
                       {"LegendNum", L(1)},
                       {"LegendID", L(0)},
                       {"LegendText", Variant(QStringLiteral("Line1"))},
                       {"LegendFillStartColor", L(kVariableColor)},
                       {"LegendFillEndColor", L(kVariableColor)},
                       {"LegendTextColor", L(0xFFFFFFFF)},
                       {"LegendX", kLegendX},
                       {"LegendY", kLegendY}};
    const Drawn d =
        DrawnControl(QStringLiteral("vgkTrend.Trend"), QSize(560, 340), puts, [](UserControl& t) {
            for (int i = 0; i <= 100; ++i) {
                std::vector<Variant> args = {Variant(std::int32_t(0)),
                                             Variant(std::sin(i / 8.0) * 6)};
                t.invokeByName(QStringLiteral("AddY"), DispKind::Method, args);
            }
        });
    fig.controls.push_back({at, d.image});
    // The legend's swatch is in its variable's colour: the swatch is found near the legend's
    // place, the curve near the top of its first crest, the track in its lower left part.
    const QPointF legend(kLegendX * 560 + 6, kLegendY * 340 + 5);
    fig.callouts = {
        {"Legend", {560, 10}, PartPointNear(d, kVariableColor, legend, at), kVariableColor},
        {"Border", {6, 10}, QPointF(at) + QPointF(3, 30), kFrameColor},
        {"Variable", {250, 10}, PartPointNear(d, kVariableColor, {190, 90}, at), kVariableColor},
        {"Track", {6, 420}, PartPointNear(d, kTrackColor, {120, 262}, at), kTrackColor},
        {"Band for Y axis", {540, 420}, PartPoint(d, kYBandColor, at), kYBandColor},
        {"Scale", {6, 220}, PartPoint(d, kScaleColor, at), kScaleColor},
        {"X axis", {300, 420}, PartPoint(d, kXAxisColor, at), kXAxisColor}};
    return fig;
}

} // namespace

QFont CalloutFont() {
    return QFont(QStringLiteral("Arial"), 10, QFont::Bold);
}

QRectF CalloutBox(const IntroCallout& c) {
    const QFontMetricsF m(CalloutFont());
    return QRectF(c.label, QSizeF(m.horizontalAdvance(QString::fromLatin1(c.text)) + 4,
                                  m.height()));
}

QPointF CalloutStart(const IntroCallout& c) {
    const QRectF box = CalloutBox(c);
    const double y = c.end.y() < box.top()      ? box.top()
                     : c.end.y() > box.bottom() ? box.bottom()
                                                : box.center().y();
    return QPointF(std::clamp(c.end.x(), box.left(), box.right()), y);
}

IntroFigure IntroFigureOf(int which) {
    switch (which) {
    case 0:
        return MeterFigure();
    case 1:
        return TrendFigure();
    case 2:
        return GaugeFigure();
    case 3:
        return KnobFigure();
    default:
        return {};
    }
}

QImage IntroPicture(int which) {
    const IntroFigure fig = IntroFigureOf(std::clamp(which, 0, 3));
    QImage img(fig.size, QImage::Format_ARGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(CalloutFont());
    for (const auto& [at, image] : fig.controls)
        p.drawImage(at, image); // a control that cannot be made leaves its place empty
    for (const IntroCallout& c : fig.callouts)
        Callout(p, c);
    return img;
}

QString OverviewText() {
    return QStringLiteral(
        "感谢您安装 Halvorn ActiveX GDI+ 控件包！\r\n"
        "\r\n"
        "本控件包收录了 Halvorn 图形仪表 ActiveX 控件。这些控件完全基于 GDI+ 绘制，不再使用传统的 "
        "GDI，图形效果可与 .NET 程序相媲美，运行速度却远远超过 .NET 框架，也无须安装庞大的运行框架。"
        "您可以继续使用自己熟悉的开发工具，不必为此学习 .NET。\r\n"
        "\r\n"
        "这些控件与早期的 Halvorn 仪表组件完全兼容，您可以直接转向 GDI+；全中文的可视化设计使控件易学"
        "易用。\r\n"
        "\r\n"
        "完全可视化的设计；\r\n"
        "内置全中文的属性页；\r\n"
        "GDI+ 绘图引擎；\r\n"
        "丰富的效果与平滑的渐变色，绘制无闪烁；\r\n"
        "设计快捷，处理器占用极低；\r\n"
        "速度远远超过 .NET 框架；\r\n"
        "组合式设计，每个元素都可以自由编辑、任意组合，一个控件即可变化出成百上千种样式；\r\n"
        "......\r\n"
        "\r\n"
        "本控件包包含演示程序、控件样式库文件（*.vgk）和 ActiveX 控件文件，均位于安装目录中。");
}

} // namespace vgk::showcase
