// The Gauge's life cycle and its two passes.
#include "gauge/gauge.h"

#include "platform/automation/stdfont.h"
#include "platform/forms/msgbox.h"
#include "shared/about.h"
#include "shared/dial/passes.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

namespace vgk::gauge {

namespace {

// Swapping with an empty temporary releases the capacity too, which clear() would keep.
template <class Record> void FreeList(std::vector<Record>& list) {
    std::vector<Record>().swap(list);
}

// While the engine runs, every item's picture is disposed (image and path cleared).
template <class Record> void DisposePictures(std::vector<Record>& list) {
    // With a token below 1 no item is touched, so images and file names both stay.
    if (GdiPlusToken() < 1) return;
    for (Record& r : list)
        GuardedStep([&] {
            // An item without an image keeps its PictureFile.
            if (!r.PictureImage) return;
            r.PictureImage.reset();
            r.PictureFile.clear();
        });
}

} // namespace

Gauge::Gauge() = default;
Gauge::~Gauge() = default;

// ---- life cycle -------------------------------------------------------------------------------

void Gauge::Initialize() {
    // engineUser_ is true only when InitGDIPlus returned 0; Terminate calls TerminateGDIPlus only
    // then, so each successful start is paired with one shutdown.
    engineUser_ =
        InitGDIPlus(true, GdiPlusStartupErrorPrompt(), vbCritical, GdiPlusStartupErrorTitle()) == 0;
    dial::CreateBackBuffer(BackBufferDC, *this);
    // -1 means no pointer is held by the mouse.
    GrabbedPointer = -1;
    // This library's About form tells the user when its browser cannot start.
    CurrentAboutSettings().reportBrowserFailure = true;
}

// The Gauge's own values replace four of the shared frame defaults; the rest stay as FramedControl
// sets them.
void Gauge::OverrideFrameDefaults(FrameAppearance& f) {
    f.BackFillEndColor = ArgbFromBits(0xFF808080u);
    f.InLineWidth = 2;
    f.OutLineWidth = 3;
    f.BorderMode = 2;
}

// Each step is guarded on its own, so a failure in one leaves the later ones to run.
void Gauge::InitProperties() {
    GuardedStep([this] { InitFrameDefaults(); });
    GuardedStep([this] {
        // The counts match the lists built below: one pointer, panel, tic set and font, no bands
        // and no captions.
        PointerNum = 1;
        BandNum = 0;
        CaptionNum = 0;
        PanelNum = 1;
        TicNum = 1;
        FontNum = 1;
    });
    GuardedStep([this] { Pointers.assign(1, DefaultPointer()); });
    GuardedStep([this] { Panels.assign(1, DefaultPanel()); });
    GuardedStep([this] { Tics.assign(1, DefaultTic()); });
    GuardedStep([this] {
        FreeList(Bands);
        FreeList(Captions);
    });
    // The only font starts as the user control's current Font.
    GuardedStep([this] { Fonts.assign(1, UserControl::get_Font()); });
}

void Gauge::Resize() {
    dial::ResizeHandler(*this, BackBufferDC);
}

// Pictures are disposed before their lists are freed and before TerminateGDIPlus, because
// DisposePictures and the frame-picture step act only while GdiPlusToken is at least 1.
void Gauge::Terminate() {
    GuardedStep([this] { FreeList(Captions); });
    GuardedStep([this] { DisposePictures(Pointers); });
    GuardedStep([this] { FreeList(Pointers); });
    GuardedStep([this] { DisposePictures(Bands); });
    GuardedStep([this] { FreeList(Bands); });
    GuardedStep([this] {
        for (auto& font : Fonts)
            font.reset();
        FreeList(Fonts);
    });
    GuardedStep([this] { FreeList(Panels); });
    GuardedStep([this] { FreeList(Tics); });
    GuardedStep([this] {
        if (GdiPlusToken() < 1 || !Frame.BackImage) return;
        Frame.BackImage.reset();
        Frame.BackPictureFile.clear();
    });
    GuardedStep([] { UnloadAboutForm(); });
    GuardedStep([this] { BackBufferDC.reset(); });
    GuardedStep([this] {
        // Only the instance that started the engine shuts it down; the flag is cleared first, so a
        // second Terminate does nothing.
        if (!engineUser_) return;
        engineUser_ = false;
        TerminateGDIPlus();
    });
}

// ---- passes -----------------------------------------------------------------------------------

void Gauge::RedrawAll() {
    // Bands and tic sets are drawn only when a panel exists, captions only when there are any;
    // both go into the static layer.
    dial::FullRedraw(*this, BackBufferDC, dial::EngineDown::Raise, [this](Graphics& g) {
        if (PanelNum > 0) GuardedStep([&] { DrawBandsAndTics(g); });
        if (CaptionNum > 0) GuardedStep([&] { DrawCaptions(g); });
    });
}

void Gauge::vgkRedrawDynamic() {
    dial::DynamicRedraw(*this, BackBufferDC, dial::EngineDown::Raise);
}

void Gauge::DrawDynamicLayer(Graphics& g) {
    GuardedStep([&] { DrawPointers(g); });
    // The glass is drawn after the pointers, so it lies over them, and only when Frame.Effect is
    // above 0.
    if (Frame.Effect > 0) GuardedStep([&] { DrawGlassEffect(g); });
}

} // namespace vgk::gauge
