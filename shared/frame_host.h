// ControlFrameHost: the FrameHost of a control whose frame, font list and caption list are its
// own members under their usual names (Frame; FontNum, FontID, Fonts; CaptionNum, CaptionID,
// Captions; LibraryDescription). The control supplies the rest:
//   void RedrawAll();                                   its full redraw
//   std::int32_t LoadFromLibrary(const QString&);       applies a style-library entry
//   void VisitFontRefs(const std::function<void(std::int32_t&)>&);
//                                                       its elements' font indexes, in order
//   void VisitPictures(const PictureVisitor&);          every picture image it holds
//   static FrameAppearance FrameDefaults();             the frame of a new instance
//   static std::uint32_t BackColorDefault();            the BackColor of a new instance
//   static FrameDrawStyle FrameStyle();                 its frame drawing constants
// An adapter is cheap: make one where it is needed, it only refers to the control. A control
// built on FramedControl (shared/framed_control.h) has every member above but its redraw,
// LoadFromLibrary and VisitFontRefs from there (its VisitPictures, the frame's picture alone, is
// replaced by a control whose items hold pictures).
#pragma once

#include "shared/frame.h"

#include <functional>

namespace vgk {

template <class C> class ControlFrameHost final : public FrameHost {
public:
    explicit ControlFrameHost(C& control) : c_(control) {}

    UserControl& control() override { return c_; }
    FrameAppearance& frame() override { return c_.Frame; }
    FontListRef fontList() override { return FontListRef{c_.FontNum, c_.FontID, c_.Fonts}; }
    CaptionListRef captionList() override {
        return CaptionListRef{c_.CaptionNum, c_.CaptionID, c_.Captions};
    }
    QString& libraryDescription() override { return c_.LibraryDescription; }
    void redrawAll() override { c_.RedrawAll(); }
    std::int32_t loadFromLibrary(const QString& description) override {
        return c_.LoadFromLibrary(description);
    }
    void visitFontRefs(const std::function<void(std::int32_t&)>& visit) override {
        c_.VisitFontRefs(visit);
    }
    void visitPictures(const PictureVisitor& visit) override { c_.VisitPictures(visit); }
    FrameAppearance frameDefaults() const override { return C::FrameDefaults(); }
    std::uint32_t backColorDefault() const override { return C::BackColorDefault(); }
    FrameDrawStyle drawStyle() const override { return C::FrameStyle(); }

private:
    C& c_;
};

} // namespace vgk
