// The Knob's life cycle, its two passes (the full one keeps its static layer while nothing it
// is drawn from changes) and the dynamic layer.
#include "knob/knob.h"

#include "platform/automation/stdfont.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/convert.h"
#include "shared/about.h"
#include "shared/dial/dial_kit.h"
#include "shared/dial/passes.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <vector>

namespace vgk::knob {

// Gives the turn for a value. With value 5, min 0 and valuePerTurn 20, the offset is 90. Direction
// 0 with startAngle 270 gives 270 + 90 - 270 = 90, and any other direction gives (270 - 90 + 360)
// - 270 = 270. A valuePerTurn of 0 must be caught before the call.
double TurnOfValue(double value, double min, double valuePerTurn, double startAngle,
                   std::int32_t direction) {
    const double a = (value - min) * 360 / valuePerTurn;
    return direction == 0 ? (startAngle + a) - 270 : (startAngle - a + 360) - 270;
}

Knob::Knob() = default;
Knob::~Knob() = default;

Knob::StaticElementValues Knob::StaticElements() const {
    // Collects the origin, direction, counts and records that the dial drawing reads, as one value
    // for the kept static layer.
    return StaticElementValues{OriginX, OriginY, Direction, AnnularNum, TicNum, Annulars, Tics};
}

// ---- life cycle -------------------------------------------------------------------------------

void Knob::Initialize() {
    // engineUser_ is true only when InitGDIPlus returns 0. Terminate stops the engine only in that
    // case.
    engineUser_ =
        InitGDIPlus(true, GdiPlusStartupErrorPrompt(), vbCritical, GdiPlusStartupErrorTitle()) == 0;
    dial::CreateBackBuffer(BackBufferDC, *this);
    // No layer is kept yet, so the first full pass draws everything.
    keptStatic_.Drop();
    // This library's About form tells the user when its browser cannot start.
    CurrentAboutSettings().reportBrowserFailure = true;
}

void Knob::OverrideFrameDefaults(FrameAppearance& f) {
    f.BackFillEndColor = ArgbFromBits(0xFF000000u);
    f.BackGradientMode = 0;
}

void Knob::Resize() {
    // The resized buffer holds no layer.
    dial::ResizeHandler(*this, BackBufferDC, [this] { keptStatic_.Drop(); });
}

// Each release runs in its own GuardedStep, so one failure does not skip the releases after it.
void Knob::Terminate() {
    // Swapping with an empty vector frees the storage as well as the elements.
    GuardedStep([this] { std::vector<CaptionRecord>().swap(Captions); });
    GuardedStep([this] { std::vector<KnobAnnularRecord>().swap(Annulars); });
    GuardedStep([this] { std::vector<KnobTicRecord>().swap(Tics); });
    GuardedStep([this] {
        for (auto& font : Fonts)
            font.reset();
        FontList().swap(Fonts);
    });
    // While the engine runs every picture is disposed, its path cleared.
    auto dispose = [](auto& image, QString& path) {
        GuardedStep([&] {
            // When the engine token is below 1, or no picture is loaded, both the picture and its
            // path are kept.
            if (GdiPlusToken() < 1 || !image) return;
            image.reset();
            path.clear();
        });
    };
    dispose(Frame.BackImage, Frame.BackPictureFile);
    dispose(KnobImage, KnobPictureFile);
    dispose(RotorImage, RotorPictureFile);
    dispose(MarkImage, MarkPictureFile);
    GuardedStep([] { UnloadAboutForm(); });
    GuardedStep([this] {
        BackBufferDC.reset();
        // The buffer the kept layer belongs to is gone, so the layer is dropped with it.
        keptStatic_.Drop();
    });
    GuardedStep([this] {
        // The flag is cleared before shutdown, so a second Terminate does not stop the engine
        // again.
        if (!engineUser_) return;
        engineUser_ = false;
        TerminateGDIPlus();
    });
}

// ---- passes -----------------------------------------------------------------------------------

void Knob::RedrawAll() {
    // A static layer that would come out as the kept one is put back (shared/dial/kept_layer.h).
    dial::KeptFullRedraw(*this, BackBufferDC, dial::EngineDown::Raise, keptStatic_,
                         [this](Graphics& g) {
                             // The dials are drawn before the captions, and captions only when
                             // CaptionNum is positive. A failed dial step does not stop the
                             // captions.
                             GuardedStep([&] { DrawDials(g); });
                             if (CaptionNum > 0) GuardedStep([&] { DrawCaptions(g); });
                         });
}

void Knob::vgkRedrawDynamic() {
    dial::DynamicRedraw(*this, BackBufferDC, dial::EngineDown::Raise);
}

void Knob::DrawDynamicLayer(Graphics& g) {
    // Equal Min and Max leave the dynamic layer empty.
    if (Min == Max) return;
    std::int32_t cx = 0, cy = 0;
    double angle = 0;
    // A centre beyond the 32-bit range or a value angle that is no number ends the layer.
    if (!GuardedStep([&] {
            cx = RoundToLong(ScaleWidth() * OriginX);
            cy = RoundToLong(ScaleHeight() * OriginY);
            // A ValuePerTurn of 0 raises here and ends the layer, before TurnOfValue would divide
            // by it.
            if (ValuePerTurn == 0) RaiseRuntimeError(11);
            angle = TurnOfValue(Value, Min, ValuePerTurn, StartAngle, Direction);
        }))
        return;
    // Every shadow uses the shade for its fill and border, with gradient mode 0, no picture and
    // the part's own border width.
    const ArgbColor shade = dial::ShadowColor;
    // The body, rotor, mark, readout and glass effect are painted in that order, each above the
    // last. A KnobShape of 0 or less draws no body.
    if (KnobShape > 0) {
        if (KnobShadowWidth > 0)
            GuardedStep([&] {
                DrawKnobBody(g, angle, dial::CheckedSum(cx, KnobShadowWidth),
                             dial::CheckedSum(cy, KnobShadowWidth), KnobShape, KnobWidth,
                             KnobHeight, shade, shade, 0, nullptr, shade, KnobBorderWidth);
            });
        GuardedStep([&] {
            DrawKnobBody(g, angle, cx, cy, KnobShape, KnobWidth, KnobHeight, KnobFillStartColor,
                         KnobFillEndColor, KnobGradientMode, KnobImage.get(), KnobBorderColorARGB,
                         KnobBorderWidth);
        });
    }
    if (RotorVisible == VariantTrue) {
        if (RotorShadowWidth > 0)
            GuardedStep([&] {
                DrawRotor(g, dial::CheckedSum(cx, RotorShadowWidth),
                          dial::CheckedSum(cy, RotorShadowWidth), RotorWidth, shade, shade, 0,
                          nullptr, shade, RotorBorderWidth, 0);
            });
        GuardedStep([&] {
            DrawRotor(g, cx, cy, RotorWidth, RotorFillStartColor, RotorFillEndColor,
                      RotorGradientMode, RotorImage.get(), RotorBorderColor, RotorBorderWidth,
                      RotorReflectionStyle);
        });
    }
    if (MarkShape > 0)
        GuardedStep([&] {
            // The mark radius is a fraction of half the width; a width of 200 and a MarkRadius of
            // 0.6 give 60. If this rounding fails, both the mark and its shadow are left out.
            const std::int32_t r = dial::Nearest(ScaleWidth() * MarkRadius / 2);
            // The inner guard means a failed mark shadow still lets the mark be drawn.
            if (MarkShadowWidth > 0)
                GuardedStep([&] {
                    DrawKnobMark(g, angle, dial::CheckedSum(cx, MarkShadowWidth),
                                 dial::CheckedSum(cy, MarkShadowWidth), r, MarkWidth, MarkHeight,
                                 MarkShape, shade, shade, 0, nullptr, shade, MarkBorderWidth);
                });
            DrawKnobMark(g, angle, cx, cy, r, MarkWidth, MarkHeight, MarkShape, MarkFillStartColor,
                         MarkFillEndColor, MarkGradientMode, MarkImage.get(), MarkBorderColor,
                         MarkBorderWidth);
        });
    if (DigitalVisible == VariantTrue) GuardedStep([&] { DrawDigital(g); });
    // The glass effect comes last, over every other part, and only when Frame.Effect is positive.
    if (Frame.Effect > 0) GuardedStep([&] { DrawGlassEffect(g); });
}

} // namespace vgk::knob
