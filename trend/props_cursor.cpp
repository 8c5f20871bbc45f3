// The measuring cursor, Y (one value for the current variable) and Pause.
#include "trend/props_chart.h"
#include "trend/props_rules.h"

#include <utility>

namespace vgk::trend {

void PutCursorMode(Trend& t, std::int32_t v) {
    if (!InRange(v, 0, 2) || v == t.CursorMode) return;
    if (t.CursorMode == 0 && !t.CursorCacheDC)
        t.CursorCacheDC = std::make_unique<Surface>(t.SurfaceWidth(), t.SurfaceHeight());
    else if (v == 0)
        t.CursorCacheDC.reset();
    t.CursorMode = v;
    t.FinishSetter(QStringLiteral("CursorMode"));
}

void PutCursorX(Trend& t, double v) {
    // Neither snapped to a sample nor kept inside the window.
    t.CursorX = t.ToAxisX(v);
    t.FinishSetter(QStringLiteral("CursorX"));
}

double GetCursorY(const Trend& t) {
    return t.FromAxisY(t.ScaleID, t.CursorY);
}

double Trend::get_Y() const {
    // The newest sample of the current variable as stored; during a pause, the newest from
    // before it.
    return std::as_const(YSamples).at(GetLatestIndex(VarID), VarID);
}

void Trend::put_Y(double v) {
    if (!CanPropertyChange(QStringLiteral("Y"))) return;
    AddY(VarID, v);
    PropertyChanged(QStringLiteral("Y"));
}

void Trend::put_Pause(std::int16_t v) {
    if (!Ambient().get_UserMode()) RaiseRuntimeError(394);
    if (v == Pause) return;
    Pause = v;
    // Each step of the transitions is isolated: a failing one is skipped.
    if (v != VariantFalse)
        PauseStart();
    else
        PauseEnd();
    PropertyChanged(QStringLiteral("Pause"));
}

} // namespace vgk::trend
