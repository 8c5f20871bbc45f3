// The Meter's life cycle, back buffer and rendering passes.
#include "meter/meter.h"

#include "platform/automation/stdfont.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/convert.h"
#include "shared/about.h"
#include "shared/dial/back_buffer.h"
#include "shared/dial/dial_kit.h"
#include "shared/dial/passes.h"
#include "shared/drawkit.h"
#include "shared/frame_draw.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <algorithm>

namespace vgk::meter {

using namespace vgk::dial;

namespace {

// Swapping with an empty temporary frees the vector's storage as well, which clear() would keep.
template <class Record> void FreeList(std::vector<Record>& list) {
    std::vector<Record>().swap(list);
}

} // namespace

Meter::Meter() = default;
Meter::~Meter() = default;

// ---- life cycle -------------------------------------------------------------------------------

void Meter::Initialize() {
    // engineUser_ is true only when InitGDIPlus returns 0. Terminate shuts GDI+ down only in that
    // case.
    engineUser_ = InitGDIPlus(true, QStringLiteral("GDI+ 初始化错误。程序即将关闭。"), vbCritical,
                              QStringLiteral("初始化错误")) == 0;
    CreateBackBuffer();
    GrabbedHand = -1;
}

// A new frame's back fill ends in opaque black, with gradient mode 0.
void Meter::OverrideFrameDefaults(FrameAppearance& f) {
    f.BackFillEndColor = ArgbColor(0xFF000000u);
    f.BackGradientMode = 0;
}

// A fresh control starts with one hand, one panel sized to the scale area, one tic set and one
// font (the control's Font), and with no annulars or captions. Each count matches its list, and
// each step is guarded on its own.
void Meter::InitProperties() {
    GuardedStep([this] { AutoResize = VariantTrue; });
    GuardedStep([this] { InitFrameDefaults(); });
    GuardedStep([this] {
        HandNum = 1;
        AnnularNum = 0;
        CaptionNum = 0;
        PanelNum = 1;
        TicNum = 1;
        FontNum = 1;
    });
    GuardedStep([this] { Hands.assign(1, DefaultHand()); });
    GuardedStep([this] { Panels.assign(1, DefaultPanel(ScaleWidth(), ScaleHeight())); });
    GuardedStep([this] { Tics.assign(1, DefaultTic()); });
    GuardedStep([this] {
        FreeList(Annulars);
        FreeList(Captions);
    });
    GuardedStep([this] { Fonts.assign(1, UserControl::get_Font()); });
}

// The kept static layer is dropped because it no longer fits the new size. Panel 0 is refitted
// only while AutoResize is on.
void Meter::Resize() {
    // The resized buffer holds no layer.
    dial::ResizeHandler(*this, StaticLayerDC, [this] {
        keptStatic_.Drop();
        if (AutoResize != VariantFalse) FitPanelToControl();
    });
}

// Pictures are released only while GdiPlusToken() is at least 1; each reset is paired with
// clearing its file path. GDI+ is shut down last, after every image, the buffer and the kept layer
// are gone, and only by the control that started it.
void Meter::Terminate() {
    const auto disposeAll = [](auto& list, auto imageField, auto pathField) {
        if (GdiPlusToken() < 1) return;
        for (auto& r : list) {
            if (!(r.*imageField)) continue;
            (r.*imageField).reset();
            (r.*pathField).clear();
        }
    };
    GuardedStep([this] { FreeList(Captions); });
    GuardedStep([&] {
        if (GdiPlusToken() < 1) return;
        for (MeterHandRecord& h : Hands) {
            GuardedStep([&] {
                if (h.PictureImage) {
                    h.PictureImage.reset();
                    h.PictureFile.clear();
                }
            });
            GuardedStep([&] {
                if (h.RotorPictureImage) {
                    h.RotorPictureImage.reset();
                    h.RotorPictureFile.clear();
                }
            });
        }
    });
    GuardedStep([this] { FreeList(Hands); });
    GuardedStep([this] { FreeList(Annulars); });
    GuardedStep([this] {
        for (auto& font : Fonts)
            font.reset();
        FreeList(Fonts);
    });
    GuardedStep([&] {
        disposeAll(Panels, &MeterPanelRecord::PictureImage, &MeterPanelRecord::PictureFile);
    });
    GuardedStep([this] { FreeList(Panels); });
    GuardedStep([this] { FreeList(Tics); });
    GuardedStep([this] {
        if (GdiPlusToken() < 1 || !Frame.BackImage) return;
        Frame.BackImage.reset();
        Frame.BackPictureFile.clear();
    });
    GuardedStep([] { UnloadAboutForm(); });
    GuardedStep([this] {
        StaticLayerDC.reset();
        keptStatic_.Drop();
    });
    GuardedStep([this] {
        if (!engineUser_) return;
        engineUser_ = false;
        TerminateGDIPlus();
    });
}

// ---- back buffer ------------------------------------------------------------------------------

int Meter::SurfaceWidth() const {
    return dial::SurfaceWidth(*this);
}
int Meter::SurfaceHeight() const {
    return dial::SurfaceHeight(*this);
}

void Meter::CreateBackBuffer() {
    keptStatic_.Drop();
    dial::CreateBackBuffer(StaticLayerDC, *this);
}

void Meter::ResizeBackBuffer() {
    keptStatic_.Drop();
    dial::ResizeBackBuffer(StaticLayerDC, *this);
}

void Meter::SaveStaticLayer() {
    // The buffer now holds whatever the surface shows.
    keptStatic_.Drop();
    dial::SaveStaticLayer(StaticLayerDC, *this);
}

// ---- rendering passes -------------------------------------------------------------------------

bool Meter::KeepsStaticFills() const {
    // Faces, borders and bands come back unchanged on most full redraws (a hand's value set with
    // AutoRedraw on).
    return true;
}

// Copies the counts and lists for the static pass. Each panel copy's image is taken out into
// panelPictures, in panel order, and cleared in the copy, so the copied records carry no image of
// their own.
Meter::StaticElementValues Meter::StaticElements() const {
    StaticElementValues s{PanelNum, AnnularNum, TicNum, Panels, {}, Annulars, Tics};
    s.panelPictures.reserve(Panels.size());
    for (MeterPanelRecord& p : s.panels) {
        s.panelPictures.push_back(dial::PictureRef::Of(p.PictureImage));
        p.PictureImage.reset();
    }
    return s;
}

void Meter::RedrawAll() {
    // A stopped engine is the error "GDI+ engine already shut down!", which the pass keeps. A
    // static layer that would come out as the kept one is put back (shared/dial/kept_layer.h):
    // a hand's value set with AutoRedraw on changes the dynamic layer only.
    dial::KeptFullRedraw(*this, StaticLayerDC, dial::EngineDown::Trap, keptStatic_,
                         [this](Graphics& g) {
                             // Dials are drawn only when a panel exists, and captions only when
                             // one exists; each is guarded on its own.
                             if (PanelNum > 0) GuardedStep([&] { DrawDials(g); });
                             if (CaptionNum > 0) GuardedStep([&] { DrawCaptions(g); });
                         });
}

void Meter::vgkRedrawDynamic() {
    dial::DynamicRedraw(*this, StaticLayerDC, dial::EngineDown::Trap);
}

// Value texts are drawn before the hands, so the hands lie over them. The glass goes over both.
void Meter::DrawDynamicLayer(Graphics& g) {
    if (PanelNum > 0 && HandNum > 0) {
        GuardedStep([&] { DrawHandDigits(g); });
        GuardedStep([&] { DrawHands(g); });
    }
    // The glass over the hands is the same on every pass until a panel or the frame changes:
    // its fills are kept as layers.
    g.setKeptFills(true);
    if (PanelNum > 0) GuardedStep([&] { DrawPanelGlass(g); });
    if (Frame.Effect > 0) GuardedStep([&] { DrawGlassEffect(g); });
    // Kept fills are switched off again so that drawing after the glass is not kept as a layer.
    g.setKeptFills(false);
}

// ---- methods ----------------------------------------------------------------------------------

void Meter::RefreshStatic() {
    // Both legacy methods only show a message naming their replacement; neither redraws anything.
    MsgBox(QStringLiteral("RefreshStatic method has been replaced with vgkRedraw for this new "
                          "version."),
           vbOKOnly);
}

void Meter::RefreshDynamic() {
    MsgBox(QStringLiteral("RefreshDynamic method has been replaced with vgkRedrawDynamic for this "
                          "new version."),
           vbOKOnly);
}

} // namespace vgk::meter
