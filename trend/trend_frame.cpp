// The Trend's frame, font list and captions: its accessors over the shared ones, its defaults,
// the font indexes its elements hold, and the frame drawing of its redraw passes.
#include "trend/trend.h"

#include "shared/captions.h"
#include "shared/fontlist.h"
#include "shared/frame.h"
#include "shared/frame_draw.h"
#include "shared/frame_host.h"

#include <algorithm>

namespace vgk::trend {

namespace {

using Host = ControlFrameHost<Trend>;

// Items 0 up to the list's count (and its end).
template <class Record, class Visit>
void VisitList(std::vector<Record>& list, std::int32_t count, std::int32_t Record::*field,
               const Visit& visit) {
    const std::size_t n = std::min(list.size(), std::size_t(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        visit(list[i].*field);
}

} // namespace

// ---- what the shared code asks of the Trend -----------------------------------------------------

FrameAppearance Trend::FrameDefaults() {
    FrameAppearance f;
    f.BackTransparent = VariantFalse;
    f.BackFillStartColor = ArgbColor(0xFFF0F0F0u);
    f.BackFillEndColor = ArgbColor(0xFFA9A9A9u);
    f.BackGradientMode = 2;
    f.AutoRedraw = VariantTrue;
    f.BorderColor = ArgbColor(0xFFA9A9A9u);
    f.BorderLight = ArgbColor(0xFFD3D3D3u);
    f.BorderShadow = ArgbColor(0xFF000000u);
    f.BorderWidth = 0;
    f.InLineStyle = 2;
    f.InLineWidth = 5;
    f.OutLineStyle = 1;
    f.OutLineWidth = 10;
    f.BorderGradientMode = 4;
    f.BorderShape = 0;
    f.BorderMode = 0;
    f.GraphicSmooth = 2;
    f.Effect = 0;
    return f;
}

std::int32_t Trend::LoadFromLibrary(const QString&) {
    return 0;
}

void Trend::VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
    VisitCaptionFontRefs(CaptionListRef{CaptionNum, CaptionID, Captions}, visit);
    VisitList(Scales, ScaleNum, &ScaleRecord::LabelFontID, visit);
    VisitList(Annotations, AnnotationNum, &AnnotationRecord::TextFontID, visit);
    VisitList(Legends, LegendNum, &LegendRecord::TextFontID, visit);
    VisitList(Vars, VarNum, &VarRecord::DigitalFontID, visit);
    visit(XFontID);
    visit(CursorWindowTextFontID);
}

// ---- frame --------------------------------------------------------------------------------------

#define VGK_TREND_FRAME_SETTER(Name, Type)                                                         \
    void Trend::put_##Name(Type v) {                                                               \
        Host host(*this);                                                                          \
        frame::put_##Name(host, v);                                                                \
    }

VGK_TREND_FRAME_SETTER(AutoRedraw, std::int16_t)
VGK_TREND_FRAME_SETTER(BorderGradientMode, std::int32_t)
VGK_TREND_FRAME_SETTER(BorderShape, std::int32_t)
VGK_TREND_FRAME_SETTER(BorderMode, std::int32_t)
VGK_TREND_FRAME_SETTER(BorderWidth, std::int32_t)
VGK_TREND_FRAME_SETTER(BorderColor, ArgbColor)
VGK_TREND_FRAME_SETTER(BorderLight, ArgbColor)
VGK_TREND_FRAME_SETTER(BorderShadow, ArgbColor)
VGK_TREND_FRAME_SETTER(OutLineStyle, std::int32_t)
VGK_TREND_FRAME_SETTER(InLineStyle, std::int32_t)
VGK_TREND_FRAME_SETTER(OutLineWidth, std::int32_t)
VGK_TREND_FRAME_SETTER(InLineWidth, std::int32_t)
VGK_TREND_FRAME_SETTER(BackTransparent, std::int16_t)
VGK_TREND_FRAME_SETTER(GraphicSmooth, std::int32_t)
VGK_TREND_FRAME_SETTER(Effect, std::int32_t)
VGK_TREND_FRAME_SETTER(BackPictureFile, const QString&)
VGK_TREND_FRAME_SETTER(BackFillStartColor, ArgbColor)
VGK_TREND_FRAME_SETTER(BackFillEndColor, ArgbColor)
VGK_TREND_FRAME_SETTER(BackGradientMode, std::int32_t)
VGK_TREND_FRAME_SETTER(LibraryDescription, const QString&)
VGK_TREND_FRAME_SETTER(FontNum, std::int32_t)
VGK_TREND_FRAME_SETTER(FontID, std::int32_t)
VGK_TREND_FRAME_SETTER(CaptionNum, std::int32_t)
VGK_TREND_FRAME_SETTER(CaptionID, std::int32_t)

#undef VGK_TREND_FRAME_SETTER

void Trend::putref_BackPicture(const std::shared_ptr<StdPicture>& v) {
    Host host(*this);
    frame::putref_BackPicture(host, v);
}

// ---- fonts --------------------------------------------------------------------------------------

void Trend::putref_Font(std::shared_ptr<StdFont> v) {
    Host host(*this);
    frame::putref_Font(host, std::move(v));
}

void Trend::ResetFontRefs() {
    Host host(*this);
    vgk::ResetFontRefs(host);
}

// ---- captions -----------------------------------------------------------------------------------

#define VGK_TREND_CAPTION_PROPERTY(Name, Type, Arg)                                                \
    Type Trend::get_Caption##Name() {                                                              \
        Host host(*this);                                                                          \
        return frame::get_Caption##Name(host);                                                     \
    }                                                                                              \
    void Trend::put_Caption##Name(Arg v) {                                                         \
        Host host(*this);                                                                          \
        frame::put_Caption##Name(host, v);                                                         \
    }

VGK_TREND_CAPTION_PROPERTY(Text, QString, const QString&)
VGK_TREND_CAPTION_PROPERTY(Color, ArgbColor, ArgbColor)
VGK_TREND_CAPTION_PROPERTY(FontID, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(X, double, double)
VGK_TREND_CAPTION_PROPERTY(Y, double, double)
VGK_TREND_CAPTION_PROPERTY(Angle, double, double)
VGK_TREND_CAPTION_PROPERTY(AlignMode, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(Width, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(Height, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(Style, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(ShadowWidth, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(BackFillStartColor, ArgbColor, ArgbColor)
VGK_TREND_CAPTION_PROPERTY(BackFillEndColor, ArgbColor, ArgbColor)
VGK_TREND_CAPTION_PROPERTY(BackGradientMode, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(BackShadowWidth, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(BorderWidth, std::int32_t, std::int32_t)
VGK_TREND_CAPTION_PROPERTY(BorderColor, ArgbColor, ArgbColor)
VGK_TREND_CAPTION_PROPERTY(BorderStyle, std::int32_t, std::int32_t)

#undef VGK_TREND_CAPTION_PROPERTY

// ---- drawing ------------------------------------------------------------------------------------

void Trend::DrawBackground(Graphics& g) {
    vgk::DrawBackground(g, Frame, ScaleWidth(), ScaleHeight(), FrameStyle());
}

void Trend::DrawGlassEffect(Graphics& g) {
    vgk::DrawGlassEffect(g, Frame, ScaleWidth(), ScaleHeight(), FrameStyle());
}

void Trend::SetRenderQuality(Graphics& g, bool useSetting) {
    vgk::SetRenderQuality(g, Frame.GraphicSmooth, useSetting);
}

void Trend::DrawCaptions(Graphics& g) {
    // The double-click hit test finds a caption by the box it was last drawn in.
    vgk::DrawCaptions(
        g, CaptionListRef{CaptionNum, CaptionID, Captions}, Fonts, ScaleWidth(), ScaleHeight(),
        [this](std::int32_t i, const RectI& box) { Captions[std::size_t(i)].HitRect = box; });
}

} // namespace vgk::trend
