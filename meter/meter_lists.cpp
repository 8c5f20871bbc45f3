// The panel and hand lists: counts, selectors, per-element properties with their range rules,
// the picture setters and the fitting of panel 0.
#include "meter/meter.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/convert.h"
#include "shared/frame.h"
#include "shared/gdip.h"
#include "shared/step_guard.h"

#include <cmath>

namespace vgk::meter {

namespace {

bool InRange(double v, double lo, double hi) {
    return v >= lo && v <= hi; // NaN fails both
}

// Shows a failure of a count setter in a message box; the setter then returns normally.
template <class F> void CountSetterStep(F&& body) {
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        ShowErrorMessage(e);
    }
}

// The picture setter shared by panels and hands: the same path does nothing, a missing file is
// reported and changes nothing, otherwise the path is stored and, while the engine runs, the old
// picture disposed of and the new one loaded. Returns whether the path was stored.
bool SetPicture(QString& file, std::shared_ptr<Image>& image, const QString& path) {
    if (path == file) return false;
    if (!path.isEmpty() && !RegularFileExists(path)) {
        MsgBox(path + QStringLiteral(" does not exist"), vbOKOnly);
        return false;
    }
    file = path;
    if (GdiPlusToken() > 0) {
        image.reset();
        if (!file.isEmpty()) {
            std::unique_ptr<Image> loaded = Image::fromFile(file);
            if (loaded) image = std::move(loaded);
        }
    }
    return true;
}

} // namespace

void Meter::FinishSetter(const QString& name) {
    if (Frame.AutoRedraw != VariantFalse) RedrawAll();
    PropertyChanged(name);
}

MeterPanelRecord* Meter::SelectedPanel() {
    if (PanelID < 0 || std::size_t(PanelID) >= Panels.size()) return nullptr;
    return &Panels[std::size_t(PanelID)];
}
const MeterPanelRecord* Meter::SelectedPanel() const {
    return const_cast<Meter*>(this)->SelectedPanel();
}
MeterHandRecord* Meter::SelectedHand() {
    if (HandID < 0 || std::size_t(HandID) >= Hands.size()) return nullptr;
    return &Hands[std::size_t(HandID)];
}
const MeterHandRecord* Meter::SelectedHand() const {
    return const_cast<Meter*>(this)->SelectedHand();
}
const MeterPanelRecord* Meter::PanelAt(std::int32_t index) const {
    if (index < 0 || index >= PanelNum || std::size_t(index) >= Panels.size()) return nullptr;
    return &Panels[std::size_t(index)];
}

// ---- panels -------------------------------------------------------------------------------------

void Meter::put_PanelNum(std::int32_t n) {
    if (n < 1 || n > PanelNumMax) return;
    CountSetterStep([&] {
        const std::size_t old = Panels.size();
        if (GdiPlusToken() > 0) {
            for (std::size_t i = std::size_t(n); i < old; ++i) {
                MeterPanelRecord& p = Panels[i];
                if (!p.PictureImage) continue;
                p.PictureImage.reset();
                p.PictureFile.clear();
            }
        }
        Panels.resize(std::size_t(n));
        for (std::size_t i = old; i < std::size_t(n); ++i)
            Panels[i] = DefaultPanel(ScaleWidth(), ScaleHeight());
        PanelNum = n;
        ResetPanelRefs();
        FinishSetter(QStringLiteral("PanelNum"));
    });
}

void Meter::ResetPanelRefs() {
    const std::int32_t last = PanelNum - 1;
    if (PanelID > last) PanelID = 0;
    auto reset = [last](auto& list, std::int32_t count) {
        for (std::int32_t i = 0; i < count && std::size_t(i) < list.size(); ++i)
            if (list[std::size_t(i)].PanelID > last) list[std::size_t(i)].PanelID = 0;
    };
    reset(Tics, TicNum);
    reset(Hands, HandNum);
    reset(Annulars, AnnularNum);
}

void Meter::put_PanelID(std::int32_t id) {
    if (id < 0 || id > PanelNum - 1) return;
    PanelID = id;
    PropertyChanged(QStringLiteral("PanelID"));
}

void Meter::FitPanelToControl() {
    if (Panels.empty()) return;
    MeterPanelRecord& p = Panels[0];
    const double sw = ScaleWidth(), sh = ScaleHeight();
    p.Width = RoundToLong(sw - 1);
    p.Height = RoundToLong(sh - 1);
    if (p.Width < 0) p.Width = 10;
    if (p.Height < 0) p.Height = 10;
    p.Left = RoundToLong((sw - p.Width) * 0.5);
    p.Top = RoundToLong((sh - p.Height) * 0.5);
    p.OriginX = 0.5;
    p.OriginY = 0.5;
}

QString Meter::get_PanelPictureFile() const {
    const MeterPanelRecord* p = SelectedPanel();
    return p ? p->PictureFile : QString();
}

void Meter::put_PanelPictureFile(const QString& path) {
    MeterPanelRecord* p = SelectedPanel();
    if (!p || !SetPicture(p->PictureFile, p->PictureImage, path)) return;
    FinishSetter(QStringLiteral("PanelPictureFile"));
}

// A per-panel property: Check is the accepted range of v; Before runs after the store.
#define VGK_PANEL_PROPERTY(Type, Name, Field, Check)                                               \
    Type Meter::get_##Name() const {                                                               \
        const MeterPanelRecord* p = SelectedPanel();                                               \
        return p ? p->Field : Type{};                                                              \
    }                                                                                              \
    void Meter::put_##Name(Type v) {                                                               \
        MeterPanelRecord* p = SelectedPanel();                                                     \
        if (!p || !(Check)) return;                                                                \
        p->Field = v;                                                                              \
        FinishSetter(QStringLiteral(#Name));                                                       \
    }

VGK_PANEL_PROPERTY(std::int32_t, PanelLeft, Left, true)
VGK_PANEL_PROPERTY(std::int32_t, PanelTop, Top, true)
VGK_PANEL_PROPERTY(std::int32_t, PanelWidth, Width, InRange(v, 1, 2000))
VGK_PANEL_PROPERTY(std::int32_t, PanelHeight, Height, InRange(v, 1, 2000))
VGK_PANEL_PROPERTY(double, PanelOriginX, OriginX, InRange(v, -5, 5))
VGK_PANEL_PROPERTY(double, PanelOriginY, OriginY, InRange(v, -5, 5))
VGK_PANEL_PROPERTY(std::int16_t, PanelVisible, Visible, true)
VGK_PANEL_PROPERTY(std::int32_t, PanelEffect, Effect, InRange(v, 0, 1))
VGK_PANEL_PROPERTY(std::int32_t, PanelGradientMode, GradientMode, InRange(v, 0, 7))
VGK_PANEL_PROPERTY(std::int32_t, PanelBorderShape, BorderShape, InRange(v, 0, 2))
VGK_PANEL_PROPERTY(std::int32_t, PanelBorderMode, BorderMode, InRange(v, 0, 2))
VGK_PANEL_PROPERTY(std::int32_t, PanelBorderOuterWidth, BorderOuterWidth, InRange(v, 0, 100))
VGK_PANEL_PROPERTY(std::int32_t, PanelBorderInnerWidth, BorderInnerWidth, InRange(v, 0, 100))
VGK_PANEL_PROPERTY(ArgbColor, PanelBorderFillStartColor, BorderFillStartColor, true)
VGK_PANEL_PROPERTY(ArgbColor, PanelBorderFillEndColor, BorderFillEndColor, true)
VGK_PANEL_PROPERTY(std::int32_t, PanelBorderGradientMode, BorderGradientMode, InRange(v, 0, 7))

#undef VGK_PANEL_PROPERTY

// A face colour returns a panel with a picture to its fill: the picture goes first, through its
// own setter.
#define VGK_PANEL_FILL(Name, Field)                                                                \
    ArgbColor Meter::get_##Name() const {                                                          \
        const MeterPanelRecord* p = SelectedPanel();                                               \
        return p ? p->Field : 0;                                                                   \
    }                                                                                              \
    void Meter::put_##Name(ArgbColor v) {                                                          \
        MeterPanelRecord* p = SelectedPanel();                                                     \
        if (!p) return;                                                                            \
        p->Field = v;                                                                              \
        if (!p->PictureFile.isEmpty()) put_PanelPictureFile(QString());                            \
        FinishSetter(QStringLiteral(#Name));                                                       \
    }

VGK_PANEL_FILL(PanelFillStartColor, FillStartColor)
VGK_PANEL_FILL(PanelFillEndColor, FillEndColor)

#undef VGK_PANEL_FILL

// ---- hands --------------------------------------------------------------------------------------

void Meter::put_HandNum(std::int32_t n) {
    if (n < 1 || n > HandNumMax) return;
    CountSetterStep([&] {
        const std::size_t old = Hands.size();
        if (GdiPlusToken() > 0) {
            for (std::size_t i = std::size_t(n); i < old; ++i) {
                MeterHandRecord& h = Hands[i];
                if (h.PictureImage) {
                    h.PictureImage.reset();
                    h.PictureFile.clear();
                }
                if (h.RotorPictureImage) {
                    h.RotorPictureImage.reset();
                    h.RotorPictureFile.clear();
                }
            }
        }
        Hands.resize(std::size_t(n));
        for (std::size_t i = old; i < std::size_t(n); ++i)
            Hands[i] = DefaultHand();
        HandNum = n;
        if (HandID > n - 1) HandID = 0;
        // A grabbed hand that is gone is let go.
        if (GrabbedHand > n - 1) GrabbedHand = -1;
        FinishSetter(QStringLiteral("HandNum"));
    });
}

void Meter::put_HandID(std::int32_t id) {
    if (id < 0 || id > HandNum - 1) return;
    HandID = id;
    PropertyChanged(QStringLiteral("HandID"));
}

double Meter::get_HandValue() const {
    const MeterHandRecord* h = SelectedHand();
    return h ? h->Value : 0;
}

void Meter::put_HandValue(double v) {
    MeterHandRecord* h = SelectedHand();
    if (!h || !(v >= h->Min) || !(v <= h->Max)) return;
    if (!CanPropertyChange(QStringLiteral("HandValue"))) return;
    h->Value = v;
    FinishSetter(QStringLiteral("HandValue"));
}

std::int32_t Meter::get_HandDigitalDecimals() const {
    const MeterHandRecord* h = SelectedHand();
    if (!h) return 0;
    bool ok = false;
    const int n = h->DigitalDecimals.toInt(&ok);
    return ok ? n : 0;
}

void Meter::put_HandDigitalDecimals(std::int32_t v) {
    MeterHandRecord* h = SelectedHand();
    if (!h || !InRange(v, 0, 10)) return;
    h->DigitalDecimals = QString::number(v);
    FinishSetter(QStringLiteral("HandDigitalDecimals"));
}

QString Meter::get_HandPictureFile() const {
    const MeterHandRecord* h = SelectedHand();
    return h ? h->PictureFile : QString();
}

void Meter::put_HandPictureFile(const QString& path) {
    MeterHandRecord* h = SelectedHand();
    if (!h || !SetPicture(h->PictureFile, h->PictureImage, path)) return;
    FinishSetter(QStringLiteral("HandPictureFile"));
}

QString Meter::get_HandRotorPictureFile() const {
    const MeterHandRecord* h = SelectedHand();
    return h ? h->RotorPictureFile : QString();
}

void Meter::put_HandRotorPictureFile(const QString& path) {
    MeterHandRecord* h = SelectedHand();
    if (!h || !SetPicture(h->RotorPictureFile, h->RotorPictureImage, path)) return;
    FinishSetter(QStringLiteral("HandRotorPictureFile"));
}

#define VGK_HAND_PROPERTY(Type, Name, Field, Check, Finish)                                        \
    Type Meter::get_##Name() const {                                                               \
        const MeterHandRecord* h = SelectedHand();                                                 \
        return h ? h->Field : Type{};                                                              \
    }                                                                                              \
    void Meter::put_##Name(Type v) {                                                               \
        MeterHandRecord* h = SelectedHand();                                                       \
        if (!h || !(Check)) return;                                                                \
        h->Field = v;                                                                              \
        Finish(QStringLiteral(#Name));                                                             \
    }

#define VGK_REDRAW FinishSetter
#define VGK_REPORT PropertyChanged

VGK_HAND_PROPERTY(std::int32_t, HandPanelID, PanelID, InRange(v, 0, PanelNum - 1), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandWidth, Width, InRange(v, 0, 100), VGK_REDRAW)
VGK_HAND_PROPERTY(double, HandRadius, Radius, InRange(v, 0, 5), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandMouseControl, MouseControl, InRange(v, 0, 1), VGK_REPORT)
VGK_HAND_PROPERTY(ArgbColor, HandDigitalColor, DigitalColor, true, VGK_REDRAW)
VGK_HAND_PROPERTY(double, HandDigitalX, DigitalX, InRange(v, 0, 1), VGK_REDRAW)
VGK_HAND_PROPERTY(double, HandDigitalY, DigitalY, InRange(v, 0, 1), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandDigitalFontID, DigitalFontID, InRange(v, 0, FontNum - 1),
                  VGK_REDRAW)
VGK_HAND_PROPERTY(std::int16_t, HandDigitalVisible, DigitalVisible, true, VGK_REDRAW)
VGK_HAND_PROPERTY(double, HandMax, Max, true, VGK_REDRAW)
VGK_HAND_PROPERTY(double, HandMin, Min, true, VGK_REDRAW)
VGK_HAND_PROPERTY(double, HandStartAngle, StartAngle, InRange(v, 0, 360), VGK_REDRAW)
VGK_HAND_PROPERTY(double, HandSpanAngle, SpanAngle, InRange(v, 0, 360), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandDirection, Direction, InRange(v, 0, 1), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandShape, Shape, InRange(v, 0, 15), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandType, Type, InRange(v, 0, 2), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandMarkShape, MarkShape, InRange(v, 0, 10), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandMarkLength, MarkLength, InRange(v, 1, 100), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandGradientMode, GradientMode, InRange(v, 0, 7), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandBorderWidth, BorderWidth, InRange(v, 0, 10), VGK_REDRAW)
VGK_HAND_PROPERTY(ArgbColor, HandBorderColor, BorderColor, true, VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandShadowWidth, ShadowWidth, InRange(v, 0, 10), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandPictureOriginX, PictureOriginX, true, VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandPictureOriginY, PictureOriginY, true, VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandRotorGradientMode, RotorGradientMode, InRange(v, 0, 7),
                  VGK_REDRAW)
VGK_HAND_PROPERTY(std::int16_t, HandRotorVisible, RotorVisible, true, VGK_REDRAW)
VGK_HAND_PROPERTY(std::int16_t, HandRotorOnTop, RotorOnTop, true, VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandRotorReflectionStyle, RotorReflectionStyle, InRange(v, 0, 2),
                  VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandRotorWidth, RotorWidth, InRange(v, 2, 1000), VGK_REDRAW)
VGK_HAND_PROPERTY(std::int32_t, HandRotorBorderWidth, RotorBorderWidth, InRange(v, 0, 10),
                  VGK_REDRAW)

#undef VGK_HAND_PROPERTY
#undef VGK_REDRAW
#undef VGK_REPORT

#define VGK_HAND_FILL(Name, Field, PictureField, PictureSetter)                                    \
    ArgbColor Meter::get_##Name() const {                                                          \
        const MeterHandRecord* h = SelectedHand();                                                 \
        return h ? h->Field : 0;                                                                   \
    }                                                                                              \
    void Meter::put_##Name(ArgbColor v) {                                                          \
        MeterHandRecord* h = SelectedHand();                                                       \
        if (!h) return;                                                                            \
        h->Field = v;                                                                              \
        if (!h->PictureField.isEmpty()) PictureSetter(QString());                                  \
        FinishSetter(QStringLiteral(#Name));                                                       \
    }

VGK_HAND_FILL(HandFillStartColor, FillStartColor, PictureFile, put_HandPictureFile)
VGK_HAND_FILL(HandFillEndColor, FillEndColor, PictureFile, put_HandPictureFile)
VGK_HAND_FILL(HandRotorFillStartColor, RotorFillStartColor, RotorPictureFile,
              put_HandRotorPictureFile)
VGK_HAND_FILL(HandRotorFillEndColor, RotorFillEndColor, RotorPictureFile, put_HandRotorPictureFile)

#undef VGK_HAND_FILL

} // namespace vgk::meter
