// A control loaded from a whole bag as its host loads it (on a site, the load's errors caught)
// and drawn in its redraw passes, fresh every iteration: the fuzz seeds' ordinary bag (full.bag)
// beside their hostile one (hostile.bag: counts at or past their limits, sizes near the 32-bit
// range, missing pictures). Reports milliseconds per load and draw.
#include "gauge/gauge.h"
#include "knob/knob.h"
#include "meter/meter.h"
#include "platform/control/bag_text.h"
#include "platform/forms/msgbox.h"
#include "segdisplay/segdisplay.h"
#include "tests/support/test_site.h"
#include "toggle/toggle.h"
#include "trend/trend.h"

#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

// Sets the offscreen platform only when QT_QPA_PLATFORM is unset, then creates one QGuiApplication
// if none exists. The function-local statics make the creation happen at most once, and argc and
// argv stay alive for as long as the application does.
void EnsureApplication() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char arg0[] = "vgk_bench";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* app =
        QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

// Message boxes of a load answered at once.
class SilentUi : public vgk::UiServices {
public:
    // Every message box raised during a load is answered with OK at once, so nothing waits for a
    // user. Each dialog returns false, as if cancelled.
    int messageBox(const QString&, int, const QString&) override { return vgk::vbOK; }
    bool chooseColor(const vgk::ColorDialogRequest&, std::uint32_t*) override { return false; }
    bool chooseFile(const vgk::FileDialogRequest&, QString*) override { return false; }
    bool chooseFont(const vgk::FontDialogRequest&, vgk::FontDialogResult*) override {
        return false;
    }
};

// The path is the corpus folder joined with "<control>_bag/<name>", so "meter" and "full.bag" read
// ".../meter_bag/full.bag". The function is false when the file will not open or its text does not
// load into the bag; LoadBagText is not called at all when the open fails.
bool SeedBag(const char* control, const char* name, vgk::PropertyBag* bag) {
    QFile f(QStringLiteral(VGK_FUZZ_CORPUS_DIR "/%1_bag/%2")
                .arg(QLatin1String(control), QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) && vgk::LoadBagText(f.readAll(), bag);
}

// The passes a host's redraw runs: the full redraw, then the dynamic one. The Toggle draws through
// its own two redraw methods instead.
template <class C> void Passes(C& c) {
    c.RedrawAll();
    c.vgkRedrawDynamic();
}
template <> void Passes(vgk::toggle::Toggle& t) {
    t.RedrawToggle();
    t.RedrawResetStyles();
}

template <class C> void BM_BagLoadAndDraw(benchmark::State& state, const char* control,
                                          const char* name) {
    EnsureApplication();
    // Static, so the pointer handed to SetUiServices stays valid after this call returns.
    static SilentUi ui;
    vgk::SetUiServices(&ui);
    vgk::PropertyBag bag;
    // The file is read and parsed once, before timing starts, so the measured time covers only the
    // load and the passes.
    if (!SeedBag(control, name, &bag)) {
        state.SkipWithError("the seed bag does not load");
        return;
    }
    for (auto _ : state) {
        // A fresh site and control in every iteration, so no state from one load carries into the
        // next.
        vgk::test::RecordingSite site;
        std::shared_ptr<C> c = vgk::NewControl<C>();
        c->setSite(&site);
        // Each load gets its own copy, so every iteration starts from the same parsed bag.
        vgk::PropertyBag copy = bag;
        try {
            c->load(copy);
        } catch (const vgk::AutomationError&) {
        }
        // Runs in its own try block, so a load that threw still has its passes timed. Exception
        // types other than AutomationError are not caught here.
        try {
            Passes(*c);
        } catch (const vgk::AutomationError&) {
        }
        // Detached so the control keeps no pointer to the site, which is destroyed at the end of
        // the iteration.
        c->setSite(nullptr);
    }
}

// Registers one benchmark per bag, named like "BM_BagLoadAndDraw/meter/full.bag". The lambda
// captures pointers to string literals, which live for the whole program. Times are wall-clock and
// in milliseconds.
template <class C> void Register(const char* control, std::initializer_list<const char*> bags) {
    for (const char* name : bags)
        benchmark::RegisterBenchmark(
            (std::string("BM_BagLoadAndDraw/") + control + "/" + name).c_str(),
            [control, name](benchmark::State& state) { BM_BagLoadAndDraw<C>(state, control, name); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

// Initialising this namespace-scope constant runs the registrations during static initialisation,
// before the benchmark runner starts. The Toggle has no sizes.bag, and the Trend uses bands.bag in
// place of full.bag.
const bool registered = [] {
    Register<vgk::meter::Meter>("meter", {"full.bag", "hostile.bag", "sizes.bag"});
    Register<vgk::gauge::Gauge>("gauge", {"full.bag", "hostile.bag", "sizes.bag"});
    Register<vgk::knob::Knob>("knob", {"full.bag", "hostile.bag", "sizes.bag"});
    Register<vgk::segdisplay::SegDisplay>("segdisplay", {"full.bag", "hostile.bag", "sizes.bag"});
    Register<vgk::toggle::Toggle>("toggle", {"full.bag", "hostile.bag"});
    Register<vgk::trend::Trend>("trend", {"bands.bag", "hostile.bag", "sizes.bag"});
    return true;
}();

} // namespace
