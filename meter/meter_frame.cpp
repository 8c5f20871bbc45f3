// The Meter's frame, font list and captions over the shared code, and the font indexes its
// elements hold.
#include "meter/meter.h"

#include "shared/captions.h"
#include "shared/fontlist.h"
#include "shared/frame.h"
#include "shared/frame_host.h"

#include <algorithm>

namespace vgk::meter {

namespace {

using Host = ControlFrameHost<Meter>;

template <class Record, class Visit>
void VisitList(std::vector<Record>& list, std::int32_t count, std::int32_t Record::*field,
               const Visit& visit) {
    const std::size_t n = std::min(list.size(), std::size_t(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        visit(list[i].*field);
}

} // namespace

void Meter::VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
    VisitCaptionFontRefs(CaptionListRef{CaptionNum, CaptionID, Captions}, visit);
    VisitList(Hands, HandNum, &MeterHandRecord::DigitalFontID, visit);
    VisitList(Tics, TicNum, &MeterTicRecord::NumberFontID, visit);
}

#define VGK_METER_FRAME_SETTER(Name, Type)                                                         \
    void Meter::put_##Name(Type v) {                                                               \
        Host host(*this);                                                                          \
        frame::put_##Name(host, v);                                                                \
    }

VGK_METER_FRAME_SETTER(AutoRedraw, std::int16_t)
VGK_METER_FRAME_SETTER(BorderGradientMode, std::int32_t)
VGK_METER_FRAME_SETTER(BorderShape, std::int32_t)
VGK_METER_FRAME_SETTER(BorderMode, std::int32_t)
VGK_METER_FRAME_SETTER(BorderWidth, std::int32_t)
VGK_METER_FRAME_SETTER(BorderColor, ArgbColor)
VGK_METER_FRAME_SETTER(BorderLight, ArgbColor)
VGK_METER_FRAME_SETTER(BorderShadow, ArgbColor)
VGK_METER_FRAME_SETTER(OutLineStyle, std::int32_t)
VGK_METER_FRAME_SETTER(InLineStyle, std::int32_t)
VGK_METER_FRAME_SETTER(OutLineWidth, std::int32_t)
VGK_METER_FRAME_SETTER(InLineWidth, std::int32_t)
VGK_METER_FRAME_SETTER(BackTransparent, std::int16_t)
VGK_METER_FRAME_SETTER(GraphicSmooth, std::int32_t)
VGK_METER_FRAME_SETTER(Effect, std::int32_t)
VGK_METER_FRAME_SETTER(BackPictureFile, const QString&)
VGK_METER_FRAME_SETTER(BackFillStartColor, ArgbColor)
VGK_METER_FRAME_SETTER(BackFillEndColor, ArgbColor)
VGK_METER_FRAME_SETTER(BackGradientMode, std::int32_t)
VGK_METER_FRAME_SETTER(LibraryDescription, const QString&)
VGK_METER_FRAME_SETTER(FontNum, std::int32_t)
VGK_METER_FRAME_SETTER(FontID, std::int32_t)
VGK_METER_FRAME_SETTER(CaptionNum, std::int32_t)
VGK_METER_FRAME_SETTER(CaptionID, std::int32_t)

#undef VGK_METER_FRAME_SETTER

void Meter::put_AutoResize(std::int16_t v) {
    AutoResize = v;
    PropertyChanged(QStringLiteral("AutoResize"));
}

std::shared_ptr<StdFont> Meter::get_Font() {
    Host host(*this);
    return frame::get_Font(host);
}

void Meter::putref_Font(std::shared_ptr<StdFont> v) {
    Host host(*this);
    frame::putref_Font(host, std::move(v));
}

void Meter::DrawCaptions(Graphics& g) {
    vgk::DrawCaptions(
        g, CaptionListRef{CaptionNum, CaptionID, Captions}, Fonts, ScaleWidth(), ScaleHeight(),
        [this](std::int32_t i, const RectI& box) { Captions[std::size_t(i)].HitRect = box; });
}

} // namespace vgk::meter
