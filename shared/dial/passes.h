// The two redraw passes of a layered control (its frame from FramedControl, its static layer kept
// in a back buffer) and its resize handler, written once. The control gives the steps of its own
// static layer and its DrawDynamicLayer; every step is isolated (an error ends that step only),
// so the clip is reset, the surface refreshed and the pooled objects released whatever failed.
//
// While the drawing engine is down a pass draws nothing: with EngineDown::Raise the error
// "GDI+ engine already shut down!" (&H80040065) reaches the caller, with EngineDown::Trap it is
// dropped.
#pragma once

#include "platform/draw/draw.h"
#include "shared/dial/back_buffer.h"
#include "shared/drawkit.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <memory>

namespace vgk::dial {

enum class EngineDown { Trap, Raise };

inline bool EngineReady(EngineDown rule) {
    if (rule == EngineDown::Raise) {
        RequireEngine();
        return true;
    }
    return GuardedStep([] { RequireEngine(); });
}

// The full redraw: render quality, the surface cleared to the opaque back colour, face and
// border, the face clip, the control's static steps, the static layer kept (then `saved` runs),
// the dynamic layer.
template <class C, class StaticSteps, class Saved>
void FullRedraw(C& c, std::unique_ptr<Surface>& buffer, EngineDown rule, StaticSteps&& steps,
                Saved&& saved) {
    if (!EngineReady(rule)) return;
    Graphics g(c.Image());
    GuardedStep([&] { c.SetRenderQuality(g, true); });
    GuardedStep([&] { g.clear(ColorFromOldRGB(255, c.get_BackColor())); });
    // A control whose static layer mostly comes back unchanged keeps its large fills as layers.
    if constexpr (requires { c.KeepsStaticFills(); }) g.setKeptFills(c.KeepsStaticFills());
    GuardedStep([&] { c.DrawBackground(g); });
    GuardedStep([&] { c.ClipToFace(g); });
    steps(g);
    g.setKeptFills(false);
    if (GuardedStep([&] { SaveStaticLayer(buffer, c); })) GuardedStep([&] { saved(); });
    GuardedStep([&] { c.DrawDynamicLayer(g); });
    GuardedStep([&] { g.resetClip(); });
    GuardedStep([&] { c.Refresh(); });
    GuardedStep([] { ReleasePooledObjects(); });
}

template <class C, class StaticSteps>
void FullRedraw(C& c, std::unique_ptr<Surface>& buffer, EngineDown rule, StaticSteps&& steps) {
    FullRedraw(c, buffer, rule, steps, [] {});
}

// The dynamic redraw: the kept static layer copied back, the face clip, the dynamic layer.
template <class C>
void DynamicRedraw(C& c, const std::unique_ptr<Surface>& buffer, EngineDown rule) {
    if (!EngineReady(rule)) return;
    Graphics g(c.Image());
    GuardedStep([&] { c.SetRenderQuality(g, true); });
    GuardedStep([&] { RestoreStaticLayer(buffer, c); });
    GuardedStep([&] { c.ClipToFace(g); });
    GuardedStep([&] { c.DrawDynamicLayer(g); });
    GuardedStep([&] { g.resetClip(); });
    GuardedStep([&] { c.Refresh(); });
    GuardedStep([] { ReleasePooledObjects(); });
}

// The resize handler: the buffer resized, the control's own step (refitting, if any), the full
// redraw whatever AutoRedraw says, then Resize, each step isolated.
template <class C, class Between>
void ResizeHandler(C& c, std::unique_ptr<Surface>& buffer, Between&& between) {
    GuardedStep([&] { ResizeBackBuffer(buffer, c); });
    GuardedStep([&] { between(); });
    GuardedStep([&] { c.RedrawAll(); });
    GuardedStep([&] { c.RaiseResize(); });
}
template <class C> void ResizeHandler(C& c, std::unique_ptr<Surface>& buffer) {
    ResizeHandler(c, buffer, [] {});
}

} // namespace vgk::dial
