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

#include <QLocale>

#include <memory>
#include <vector>

namespace vgk::knob {

double TurnOfValue(double value, double min, double valuePerTurn, double startAngle,
                   std::int32_t direction) {
    const double a = (value - min) * 360 / valuePerTurn;
    return direction == 0 ? (startAngle + a) - 270 : (startAngle - a + 360) - 270;
}

namespace {

// A font's values: the font objects of the list may be changed by whoever holds them.
struct FontValues {
    std::shared_ptr<const StdFont> values; // none for an empty entry
    bool operator==(const FontValues& o) const {
        return values ? o.values && values->sameAs(*o.values) : !o.values;
    }
};

// A picture by identity, without keeping it alive: one disposed since never matches.
struct PictureRef {
    const vgk::Image* image = nullptr;
    std::weak_ptr<vgk::Image> ref;
    bool operator==(const PictureRef& o) const {
        return image == o.image && ref.expired() == o.ref.expired();
    }
};

} // namespace

// Everything the static steps of the full redraw read, as they stood when those steps had run
// (they fill empty font entries and set the captions' hit boxes), and the buffer kept then.
struct Knob::StaticInputs {
    const Surface* buffer = nullptr;
    int bufferWidth = 0;
    int bufferHeight = 0;
    int width = 0;
    int height = 0;
    float scaleWidth = 0;
    float scaleHeight = 0;
    std::uint32_t backColor = 0;
    QLocale locale;        // the default one when taken, which formats the numbers
    FrameAppearance frame; // its picture apart, in picture
    PictureRef picture;
    double originX = 0;
    double originY = 0;
    std::int32_t direction = 0;
    std::int32_t annularNum = 0;
    std::int32_t ticNum = 0;
    std::int32_t captionNum = 0;
    std::int32_t captionID = 0;
    std::int32_t fontNum = 0;
    std::int32_t fontID = 0;
    std::vector<KnobAnnularRecord> annulars;
    std::vector<KnobTicRecord> tics;
    std::vector<CaptionRecord> captions;
    std::vector<FontValues> fonts;
    bool operator==(const StaticInputs&) const = default;
};

Knob::Knob() = default;
Knob::~Knob() = default;

Knob::StaticInputs Knob::CurrentStaticInputs() const {
    StaticInputs s;
    s.buffer = BackBufferDC.get();
    if (s.buffer) {
        s.bufferWidth = s.buffer->width();
        s.bufferHeight = s.buffer->height();
    }
    s.width = Image().width();
    s.height = Image().height();
    s.scaleWidth = ScaleWidth();
    s.scaleHeight = ScaleHeight();
    s.backColor = get_BackColor();
    s.frame = Frame;
    s.frame.BackImage.reset();
    s.picture = {Frame.BackImage.get(), Frame.BackImage};
    s.originX = OriginX;
    s.originY = OriginY;
    s.direction = Direction;
    s.annularNum = AnnularNum;
    s.ticNum = TicNum;
    s.captionNum = CaptionNum;
    s.captionID = CaptionID;
    s.fontNum = FontNum;
    s.fontID = FontID;
    s.annulars = Annulars;
    s.tics = Tics;
    s.captions = Captions;
    s.fonts.reserve(Fonts.size());
    for (const std::shared_ptr<StdFont>& f : Fonts)
        s.fonts.push_back({f ? f->clone() : nullptr});
    return s;
}

// The kept layer serves while a buffer of the surface's size holds it (the surface being the
// picture the buffer copies) and nothing it was drawn from has changed. A trace of the surface
// records every primitive of a pass: while one is attached, the layer is drawn.
bool Knob::StaticLayerKept() const {
    if (!keptStatic_ || !BackBufferDC || !Image().isImage() || Image().trace()) return false;
    const StaticInputs now = CurrentStaticInputs();
    return now.bufferWidth == dial::SurfaceWidth(*this) &&
           now.bufferHeight == dial::SurfaceHeight(*this) && now == *keptStatic_;
}

// ---- life cycle -------------------------------------------------------------------------------

void Knob::Initialize() {
    engineUser_ =
        InitGDIPlus(true, GdiPlusStartupErrorPrompt(), vbCritical, GdiPlusStartupErrorTitle()) == 0;
    dial::CreateBackBuffer(BackBufferDC, *this);
    keptStatic_.reset();
    // This library's About form tells the user when its browser cannot start.
    CurrentAboutSettings().reportBrowserFailure = true;
}

void Knob::OverrideFrameDefaults(FrameAppearance& f) {
    f.BackFillEndColor = ArgbFromBits(0xFF000000u);
    f.BackGradientMode = 0;
}

void Knob::Resize() {
    // The resized buffer holds no layer.
    dial::ResizeHandler(*this, BackBufferDC, [this] { keptStatic_.reset(); });
}

void Knob::Terminate() {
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
        keptStatic_.reset();
    });
    GuardedStep([this] {
        if (!engineUser_) return;
        engineUser_ = false;
        TerminateGDIPlus();
    });
}

// ---- passes -----------------------------------------------------------------------------------

void Knob::RedrawAll() {
    // The static layer drawn again would be the kept one: the pass is the dynamic redraw, which
    // ends in the same state (the kept layer, the face clip, the dynamic layer).
    bool kept = false;
    GuardedStep([&] { kept = StaticLayerKept(); });
    if (kept) return dial::DynamicRedraw(*this, BackBufferDC, dial::EngineDown::Raise);
    keptStatic_.reset();
    dial::FullRedraw(*this, BackBufferDC, dial::EngineDown::Raise, [this](Graphics& g) {
        GuardedStep([&] { DrawDials(g); });
        if (CaptionNum > 0) GuardedStep([&] { DrawCaptions(g); });
        GuardedStep([&] { keptStatic_ = std::make_unique<StaticInputs>(CurrentStaticInputs()); });
    });
}

void Knob::vgkRedrawDynamic() {
    dial::DynamicRedraw(*this, BackBufferDC, dial::EngineDown::Raise);
}

void Knob::DrawDynamicLayer(Graphics& g) {
    if (Min == Max) return;
    std::int32_t cx = 0, cy = 0;
    double angle = 0;
    // A centre beyond the 32-bit range or a value angle that is no number ends the layer.
    if (!GuardedStep([&] {
            cx = RoundToLong(ScaleWidth() * OriginX);
            cy = RoundToLong(ScaleHeight() * OriginY);
            if (ValuePerTurn == 0) RaiseRuntimeError(11);
            angle = TurnOfValue(Value, Min, ValuePerTurn, StartAngle, Direction);
        }))
        return;
    const ArgbColor shade = dial::ShadowColor;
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
            const std::int32_t r = dial::Nearest(ScaleWidth() * MarkRadius / 2);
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
    if (Frame.Effect > 0) GuardedStep([&] { DrawGlassEffect(g); });
}

} // namespace vgk::knob
