// vgk_hosting_example: the controls in a window of one's own (see docs/HOSTING.md).
//
//   vgk_hosting_example              the window; a timer feeds the Trend ten times a second
//   vgk_hosting_example --frames N   no window: N feed steps run at once, then the save and load,
//                                    the preset and a turn of the Knob; prints what it observes
//                                    and exits with 1 when any of it is not as expected
#include "examples/hosting/hosting_window.h"

#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

using hosting::Drag;
using hosting::HostingWindow;

// Reads a property by name and converts it to double, so integer properties such as HandNum
// compare as numbers too.
double Get(vgk::ControlWidget* w, const char* name) {
    return w->control()->getProperty(QString::fromLatin1(name)).toDouble();
}

// Each expect prints an ok or FAIL line and counts the failures; the result is the process exit
// code, 0 only when every check passed.
int Check(HostingWindow& window, int frames) {
    int failures = 0;
    auto expect = [&failures](bool ok, const QString& what) {
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", qUtf8Printable(what));
        failures += ok ? 0 : 1;
    };
    // Each feed returns AddY's code (1 when stored), so the sum equals frames only if every point
    // was stored.
    int stored = 0;
    for (int i = 0; i < frames; ++i)
        stored += window.feed();
    expect(stored == frames, QStringLiteral("AddY stored %1 of %2 points").arg(stored).arg(frames));
    // HandValue reads the hand HandID selects, so hand 0 is selected before the read.
    window.meter()->control()->putProperty("HandID", vgk::Variant(std::int32_t(0)));
    // The feed ran steps 0 to frames-1, so the last point is curve(frames-1); with frames 1 that
    // is curve(0) = 50.
    const double last = HostingWindow::curve(frames - 1);
    expect(Get(window.meter(), "HandValue") == last,
           QStringLiteral("meter hand 0 follows the trend: %1").arg(last, 0, 'f', 3));

    // A quarter turn clockwise about the Knob's centre.
    const QPointF c(window.knob()->width() / 2.0, window.knob()->height() / 2.0);
    // Ten points 50 pixels from the centre, from 0 degrees (left of it) to 90 (above it): a press,
    // eight moves and a release.
    std::vector<QPointF> path;
    for (int deg = 0; deg <= 90; deg += 10)
        path.emplace_back(c.x() - 50 * std::cos(deg * M_PI / 180), c.y() - 50 * std::sin(deg * M_PI / 180));
    Drag(window.knob(), path);
    const double knob = Get(window.knob(), "Value");
    // The Knob's handler put its Value into hand 1; select that hand before reading it back.
    window.meter()->control()->putProperty("HandID", vgk::Variant(std::int32_t(1)));
    expect(window.turns() > 0 && knob > 0 && Get(window.meter(), "HandValue") == knob,
           QStringLiteral("knob turned %1 times to %2; meter hand 1: %3")
               .arg(window.turns())
               .arg(knob, 0, 'f', 3)
               .arg(Get(window.meter(), "HandValue"), 0, 'f', 3));
    expect(window.status().startsWith(QStringLiteral("hand 0: ")),
           QStringLiteral("status line: %1").arg(window.status()));

    // The temporary folder and the saved file are removed when dir goes out of scope at the end of
    // Check.
    QTemporaryDir dir;
    const bool saved = window.saveAndLoad(dir.filePath(QStringLiteral("Meter.bag")));
    // The file was saved after the turn, so the copy's hand 1 should hold the Knob's value.
    window.copy()->control()->putProperty("HandID", vgk::Variant(std::int32_t(1)));
    expect(saved && Get(window.copy(), "HandNum") == 2 && Get(window.copy(), "HandValue") == knob,
           QStringLiteral("saved and loaded copy: %1 hands, hand 1 at %2")
               .arg(Get(window.copy(), "HandNum"))
               .arg(Get(window.copy(), "HandValue"), 0, 'f', 3));

    const std::int32_t found = window.applyPreset(QStringLiteral("frmMeterDemo1/Meter1"));
    const std::int32_t missing = window.applyPreset(QStringLiteral("no such preset"));
    expect(found == 1 && missing == -2,
           QStringLiteral("LoadFromLibrary: %1 for a shipped preset, %2 for an unknown name")
               .arg(found)
               .arg(missing));
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int frames = 0;
    const QStringList args = QApplication::arguments();
    // The option counts only after the program name and when a value follows; a value that is not
    // a number gives 0, which opens the window.
    if (const qsizetype i = args.indexOf(QStringLiteral("--frames")); i > 0 && i + 1 < args.size())
        frames = args[i + 1].toInt();

    HostingWindow window;
    if (!window.ok()) {
        std::fprintf(stderr, "vgk_hosting_example: %s\n", qUtf8Printable(window.error()));
        return 1;
    }
    if (frames > 0) return Check(window, frames);

    QTimer timer;
    // A 100 ms interval feeds the Trend ten times a second.
    QObject::connect(&timer, &QTimer::timeout, &window, [&window] { window.feed(); });
    timer.start(100);
    // The result is ignored here; a failed save leaves the copy Meter as it was created.
    window.saveAndLoad(QDir::temp().filePath(QStringLiteral("vgk_hosting_meter.bag")));
    window.applyPreset(QStringLiteral("frmMeterDemo1/Meter1"));
    window.show();
    return app.exec();
}
