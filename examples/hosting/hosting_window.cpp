#include "examples/hosting/hosting_window.h"

#include "platform/automation/errors.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"
#include "platform/host/property_sheet.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace hosting {

using vgk::ControlWidget;
using vgk::Variant;

namespace {

// A control placed at a fixed place of the window, created by its ProgID through the registry.
ControlWidget* Place(QWidget* window, const char* progId, QRect place, QString* error) {
    auto* w = new ControlWidget(window);
    w->setGeometry(place); // sized first: the control takes the widget's size
    QString why;
    if (!w->create(QString::fromLatin1(progId), nullptr, &why) && error->isEmpty())
        *error = QStringLiteral("%1: %2").arg(QString::fromLatin1(progId), why);
    return w;
}

} // namespace

HostingWindow::HostingWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("vgk hosting example"));
    resize(870, 470);
    trend_ = Place(this, "vgkTrend.Trend", {10, 10, 440, 220}, &error_);
    meter_ = Place(this, "vgkMeter.Meter", {460, 10, 220, 220}, &error_);
    knob_ = Place(this, "vgkKnob.Knob", {690, 40, 170, 170}, &error_);
    copy_ = Place(this, "vgkMeter.Meter", {10, 240, 220, 220}, &error_);
    preset_ = Place(this, "vgkMeter.Meter", {240, 240, 220, 220}, &error_);
    status_ = new QLabel(this);
    status_->setGeometry(470, 240, 390, 20);
    auto* properties = new QPushButton(QStringLiteral("Meter properties..."), this);
    properties->setGeometry(470, 270, 160, 28);
    connect(properties, &QPushButton::clicked, this, [this] { showProperties(); });
    if (!ok()) return;

    // The chart's first scale shows 0 to 100, as the curve runs. SetYDisplay(nScaleID, nYMin,
    // nYMax, nYDisplayMin, nYDisplayMax) stores the range without drawing: one redraw after it.
    vgk::UserControl& t = *trend_->control();
    Variant range[] = {Variant(std::int32_t(0)), Variant(0.0), Variant(100.0), Variant(0.0),
                       Variant(100.0)};
    t.invokeByName("SetYDisplay", vgk::DispKind::Method, range);
    t.invokeByName("vgkRedraw", vgk::DispKind::Method);

    // The Meter gets a second hand for the Knob. Per-hand properties act on the hand that
    // HandID selects; AutoRedraw off while setting up, one redraw at the end.
    vgk::UserControl& m = *meter_->control();
    m.putProperty("AutoRedraw", Variant(false));
    m.putProperty("HandNum", Variant(std::int32_t(2)));
    m.putProperty("HandID", Variant(std::int32_t(1)));
    m.putProperty("HandFillStartColor", Variant(std::int32_t(0xFF0000FF)));
    m.putProperty("HandRadius", Variant(0.6));
    m.putProperty("HandDigitalVisible", Variant(false));
    m.putProperty("AutoRedraw", Variant(true));
    m.invokeByName("vgkRedraw", vgk::DispKind::Method);

    // The Knob's Turn carries no value: the handler reads Value.
    knob_->control()->advise([this](std::int32_t, const QString& name, std::span<Variant*>) {
        if (name != QLatin1String("Turn")) return;
        ++turns_;
        const Variant value = knob_->control()->getProperty("Value");
        vgk::UserControl& meter = *meter_->control();
        meter.putProperty("HandID", Variant(std::int32_t(1)));
        meter.putProperty("HandValue", value);
    });

    // Every put reports its property here, from inside the put. A handler that puts a property
    // itself is called again from inside that put: it keeps a flag.
    meter_->setPropertyChangedHandler([this](const QString& name) { onMeterChanged(name); });
}

void HostingWindow::onMeterChanged(const QString& name) {
    if (inChangeHandler_ || name != QLatin1String("HandValue")) return;
    inChangeHandler_ = true;
    vgk::UserControl& m = *meter_->control();
    const Variant selected = m.getProperty("HandID");
    QStringList parts;
    for (std::int32_t i = 0; i < 2; ++i) {
        m.putProperty("HandID", Variant(i)); // reports HandID: this handler again
        parts << QStringLiteral("hand %1: %2").arg(i).arg(m.getProperty("HandValue").toDouble(),
                                                         0, 'f', 1);
    }
    m.putProperty("HandID", selected);
    status_->setText(parts.join(QStringLiteral("  ")));
    inChangeHandler_ = false;
}

double HostingWindow::curve(int n) {
    return 50 + 40 * std::sin(n / 8.0);
}

std::int32_t HostingWindow::feed() {
    const double y = curve(step_++);
    // AddY(nVarID, nYValue): 1 when the point was stored, 0 otherwise.
    Variant args[] = {Variant(std::int32_t(0)), Variant(y)};
    const Variant stored = trend_->control()->invokeByName("AddY", vgk::DispKind::Method, args);
    vgk::UserControl& m = *meter_->control();
    m.putProperty("HandID", Variant(std::int32_t(0)));
    m.putProperty("HandValue", Variant(y));
    return stored.toLong();
}

bool HostingWindow::saveAndLoad(const QString& path) {
    QString why;
    if (!meter_->saveFile(path, &why) || !copy_->createFromFile("vgkMeter.Meter", path, &why)) {
        error_ = why;
        return false;
    }
    return true;
}

std::int32_t HostingWindow::applyPreset(const QString& name) {
    Variant args[] = {Variant(name)};
    return preset_->control()
        ->invokeByName("LoadFromLibrary", vgk::DispKind::Method, args)
        .toLong();
}

void HostingWindow::showProperties() {
    meter_->setUserMode(false); // design time: the pages edit the control
    vgk::PropertySheet sheet(*meter_, vgk::Registry::standard(), this);
    sheet.exec();
    meter_->setUserMode(true);
}

QString HostingWindow::status() const {
    return status_->text();
}

void Drag(QWidget* w, const std::vector<QPointF>& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto type = i == 0 ? QEvent::MouseButtonPress
                          : i + 1 == path.size() ? QEvent::MouseButtonRelease
                                                 : QEvent::MouseMove;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, path[i], w->mapToGlobal(path[i]), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

} // namespace hosting
