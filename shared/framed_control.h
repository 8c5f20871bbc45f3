// FramedControl: the base of every control that carries the shared frame, font list and caption
// list. A control derives from FramedControl<Itself> and gets, written once here over
// shared/frame.h, shared/fontlist.h and shared/captions.h:
//   - the members the shared code expects: Frame; FontNum, FontID, Fonts; CaptionNum, CaptionID,
//     Captions; LibraryDescription;
//   - the typed accessors of all of them (get_/put_ of every frame field, the counts and
//     selectors, get_Font and putref_Font, the caption properties, hWnd, hDC, Image), which
//     BindFrameProperties (shared/frame_binding.h) binds into the control's member table;
//   - its frame defaults (the standard set with the control's overrides), InitFrameDefaults,
//     ResetFontRefs, the frame drawing steps of its passes;
//   - the raisers of the standard events, with the control's own event ids.
//
// The control supplies only what differs (shared/frame_host.h's ControlFrameHost contract):
//   void RedrawAll();                                    its full redraw
//   std::int32_t LoadFromLibrary(const QString&);        applies a style-library entry
//   void VisitFontRefs(const std::function<void(std::int32_t&)>&);
//                                                        its elements' font indexes, in order
//   void VisitPictures(const PictureVisitor&);           every picture image it holds, when its
//                                                        items hold pictures (the frame's alone
//                                                        otherwise; VisitFramePictures)
//   static constexpr StandardEventIds StandardEvents = VGK_STANDARD_EVENT_IDS;
//                                                        the ids of its standard events (or
//                                                        spelt out field by field)
// and, only where it departs from the standard, hides these statics with its own:
//   static void OverrideFrameDefaults(FrameAppearance&); the fields of its new frame that differ
//   static std::uint32_t BackColorDefault();             the BackColor of a new instance
//   static FrameDrawStyle FrameStyle();                  its frame drawing constants
//
// BackColor, Enabled, MouseIcon and MousePointer are bound in the member table only: as members
// here they would hide the surface's own accessors, which the life cycles set as they are.
#pragma once

#include "platform/automation/events.h"
#include "platform/control/user_control.h"
#include "shared/captions.h"
#include "shared/fontlist.h"
#include "shared/frame.h"
#include "shared/frame_draw.h"
#include "shared/frame_host.h"
#include "shared/frame_records.h"
#include "shared/standard_events.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vgk {

class StdFont;
class StdPicture;

// The event-table entries of the standard input events, Click to MouseUp in that order, with
// these ids; every argument by reference.
std::vector<EventDesc> StandardInputEvents(const StandardEventIds& ids);

// Calls visit with the font index that field names in items 0 up to count - 1 of the list (and
// its end), for a control's VisitFontRefs.
template <class Record>
void VisitListFontRefs(std::vector<Record>& list, std::int32_t count, std::int32_t Record::*field,
                       const std::function<void(std::int32_t&)>& visit) {
    const std::size_t n = std::min(list.size(), std::size_t(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        visit(list[i].*field);
}

template <class Derived>
class FramedControl : public UserControl, public StandardEventRaisers<Derived> {
public:
    using UserControl::UserControl;

    // Clicks and keys pass on to the host as the standard events, with the handler's own
    // variables; a control with interaction of its own overrides them.
    void Click() override { this->RaiseClick(); }
    void DblClick() override { this->RaiseDblClick(); }
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override {
        this->RaiseKeyDown(KeyCode, Shift);
    }
    void KeyPress(std::int16_t& KeyAscii) override { this->RaiseKeyPress(KeyAscii); }
    void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift) override {
        this->RaiseKeyUp(KeyCode, Shift);
    }

    // The adapter through which the shared accessors reach this control.
    using Host = ControlFrameHost<Derived>;
    Host frameHost() { return Host(self()); }

    // ---- defaults ----
    static void OverrideFrameDefaults(FrameAppearance&) {}
    static std::uint32_t BackColorDefault() { return StandardBackColor; }
    static FrameDrawStyle FrameStyle() { return {}; }
    // The frame of a new instance, which is also its property-bag default.
    static FrameAppearance FrameDefaults() {
        FrameAppearance f = StandardFrameDefaults();
        Derived::OverrideFrameDefaults(f);
        return f;
    }
    // Gives the frame its defaults (no picture) and the surface its BackColor; no redraw, no
    // report.
    void InitFrameDefaults() {
        Host h(self());
        frame::InitFrameDefaults(h);
    }

    // ---- frame ----
    std::int16_t get_AutoRedraw() const { return Frame.AutoRedraw; }
    void put_AutoRedraw(std::int16_t v) { With(frame::put_AutoRedraw, v); }
    std::int32_t get_BorderGradientMode() const { return Frame.BorderGradientMode; }
    void put_BorderGradientMode(std::int32_t v) { With(frame::put_BorderGradientMode, v); }
    std::int32_t get_BorderShape() const { return Frame.BorderShape; }
    void put_BorderShape(std::int32_t v) { With(frame::put_BorderShape, v); }
    std::int32_t get_BorderMode() const { return Frame.BorderMode; }
    void put_BorderMode(std::int32_t v) { With(frame::put_BorderMode, v); }
    std::int32_t get_BorderWidth() const { return Frame.BorderWidth; }
    void put_BorderWidth(std::int32_t v) { With(frame::put_BorderWidth, v); }
    ArgbColor get_BorderColor() const { return Frame.BorderColor; }
    void put_BorderColor(ArgbColor v) { With(frame::put_BorderColor, v); }
    ArgbColor get_BorderLight() const { return Frame.BorderLight; }
    void put_BorderLight(ArgbColor v) { With(frame::put_BorderLight, v); }
    ArgbColor get_BorderShadow() const { return Frame.BorderShadow; }
    void put_BorderShadow(ArgbColor v) { With(frame::put_BorderShadow, v); }
    std::int32_t get_OutLineStyle() const { return Frame.OutLineStyle; }
    void put_OutLineStyle(std::int32_t v) { With(frame::put_OutLineStyle, v); }
    std::int32_t get_InLineStyle() const { return Frame.InLineStyle; }
    void put_InLineStyle(std::int32_t v) { With(frame::put_InLineStyle, v); }
    std::int32_t get_OutLineWidth() const { return Frame.OutLineWidth; }
    void put_OutLineWidth(std::int32_t v) { With(frame::put_OutLineWidth, v); }
    std::int32_t get_InLineWidth() const { return Frame.InLineWidth; }
    void put_InLineWidth(std::int32_t v) { With(frame::put_InLineWidth, v); }
    std::int16_t get_BackTransparent() const { return Frame.BackTransparent; }
    void put_BackTransparent(std::int16_t v) { With(frame::put_BackTransparent, v); }
    std::int32_t get_GraphicSmooth() const { return Frame.GraphicSmooth; }
    void put_GraphicSmooth(std::int32_t v) { With(frame::put_GraphicSmooth, v); }
    std::int32_t get_Effect() const { return Frame.Effect; }
    void put_Effect(std::int32_t v) { With(frame::put_Effect, v); }
    QString get_BackPictureFile() const { return Frame.BackPictureFile; }
    void put_BackPictureFile(const QString& v) { With(frame::put_BackPictureFile, v); }
    ArgbColor get_BackFillStartColor() const { return Frame.BackFillStartColor; }
    void put_BackFillStartColor(ArgbColor v) { With(frame::put_BackFillStartColor, v); }
    ArgbColor get_BackFillEndColor() const { return Frame.BackFillEndColor; }
    void put_BackFillEndColor(ArgbColor v) { With(frame::put_BackFillEndColor, v); }
    std::int32_t get_BackGradientMode() const { return Frame.BackGradientMode; }
    void put_BackGradientMode(std::int32_t v) { With(frame::put_BackGradientMode, v); }
    QString get_LibraryDescription() const { return LibraryDescription; }
    void put_LibraryDescription(const QString& v) { With(frame::put_LibraryDescription, v); }
    // Discarded: reads as no picture; setting it shows a message and changes nothing.
    std::shared_ptr<StdPicture> get_BackPicture() { return With(frame::get_BackPicture); }
    void putref_BackPicture(const std::shared_ptr<StdPicture>& v) {
        With(frame::putref_BackPicture, v);
    }
    std::int32_t get_hWnd() const { return std::int32_t(hWnd()); }
    std::int32_t get_hDC() const { return std::int32_t(hDC()); }
    std::shared_ptr<StdPicture> get_Image() const { return ImagePicture(); }

    // ---- fonts ----
    std::int32_t get_FontNum() const { return FontNum; }
    void put_FontNum(std::int32_t v) { With(frame::put_FontNum, v); }
    std::int32_t get_FontID() const { return FontID; }
    void put_FontID(std::int32_t v) { With(frame::put_FontID, v); }
    // The list's entry FontID (an empty entry is first filled with a new font object, which
    // stays); the control's own font while FontID names no entry.
    std::shared_ptr<StdFont> get_Font() { return With(frame::get_Font); }
    void putref_Font(std::shared_ptr<StdFont> v) { With(frame::putref_Font, std::move(v)); }
    // Every font index past the end of the list becomes 0: FontID, then the elements' indexes
    // in the order of the control's VisitFontRefs.
    void ResetFontRefs() { With(vgk::ResetFontRefs); }

    // ---- captions ----
    std::int32_t get_CaptionNum() const { return CaptionNum; }
    void put_CaptionNum(std::int32_t v) { With(frame::put_CaptionNum, v); }
    std::int32_t get_CaptionID() { return With(frame::get_CaptionID); }
    void put_CaptionID(std::int32_t v) { With(frame::put_CaptionID, v); }
#define VGK_FRAMED_CAPTION(Name, Type, Arg)                                                        \
    Type get_Caption##Name() {                                                                     \
        return With(frame::get_Caption##Name);                                                     \
    }                                                                                              \
    void put_Caption##Name(Arg v) {                                                                \
        With(frame::put_Caption##Name, v);                                                         \
    }
    VGK_FRAMED_CAPTION(Text, QString, const QString&)
    VGK_FRAMED_CAPTION(Color, ArgbColor, ArgbColor)
    VGK_FRAMED_CAPTION(FontID, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(X, double, double)
    VGK_FRAMED_CAPTION(Y, double, double)
    VGK_FRAMED_CAPTION(Angle, double, double)
    VGK_FRAMED_CAPTION(AlignMode, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(Width, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(Height, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(Style, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(ShadowWidth, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(BackFillStartColor, ArgbColor, ArgbColor)
    VGK_FRAMED_CAPTION(BackFillEndColor, ArgbColor, ArgbColor)
    VGK_FRAMED_CAPTION(BackGradientMode, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(BackShadowWidth, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(BorderWidth, std::int32_t, std::int32_t)
    VGK_FRAMED_CAPTION(BorderColor, ArgbColor, ArgbColor)
    VGK_FRAMED_CAPTION(BorderStyle, std::int32_t, std::int32_t)
#undef VGK_FRAMED_CAPTION

    // ---- frame drawing steps of a pass, in the control's frame style ----
    RectI FaceRect() const {
        return vgk::FaceRect(Frame, ScaleWidth(), ScaleHeight());
    }
    // The face and border (and the face clip when the style asks for it).
    void DrawBackground(Graphics& g) {
        vgk::DrawBackground(g, Frame, ScaleWidth(), ScaleHeight(), Derived::FrameStyle());
    }
    void ClipToFace(Graphics& g) {
        vgk::ClipToFace(g, Frame, ScaleWidth(), ScaleHeight(), Derived::FrameStyle());
    }
    // The glass effect (Effect 1), then the drawing-object pool released.
    void DrawGlassEffect(Graphics& g) {
        vgk::DrawGlassEffect(g, Frame, ScaleWidth(), ScaleHeight(), Derived::FrameStyle());
    }
    void SetRenderQuality(Graphics& g, bool useSetting) {
        vgk::SetRenderQuality(g, Frame.GraphicSmooth, useSetting);
    }
    // The captions, each caption's HitRect taking its unturned box (read by double-click tests).
    void DrawCaptions(Graphics& g) {
        vgk::DrawCaptions(
            g, CaptionListRef{CaptionNum, CaptionID, Captions}, Fonts, ScaleWidth(), ScaleHeight(),
            [this](std::int32_t i, const RectI& box) { Captions[std::size_t(i)].HitRect = box; });
    }
    // The captions' font indexes, for the control's VisitFontRefs.
    void VisitCaptionFontRefs(const std::function<void(std::int32_t&)>& visit) {
        vgk::VisitCaptionFontRefs(CaptionListRef{CaptionNum, CaptionID, Captions}, visit);
    }

    // The frame's picture, for the control's VisitPictures; a control whose items hold no
    // picture keeps this one.
    void VisitFramePictures(const PictureVisitor& visit) {
        visit(Frame.BackImage);
    }
    void VisitPictures(const PictureVisitor& visit) {
        VisitFramePictures(visit);
    }

    // The raisers of the standard events are StandardEventRaisers' (shared/standard_events.h).

    // ---- state: the frame part ----
    FrameAppearance Frame;
    std::int32_t CaptionNum = 0;
    std::int32_t CaptionID = 0;
    std::vector<CaptionRecord> Captions;
    std::int32_t FontNum = 0;
    std::int32_t FontID = 0;
    FontList Fonts;
    // The style-library entry last asked for; never persisted.
    QString LibraryDescription;

private:
    Derived& self() {
        return static_cast<Derived&>(*this);
    }

    // Calls a shared accessor with this control's host.
    template <class F, class... A> decltype(auto) With(F&& f, A&&... args) {
        Host h(self());
        return std::forward<F>(f)(h, std::forward<A>(args)...);
    }
};

} // namespace vgk
