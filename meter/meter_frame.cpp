// The Meter's own part of its frame, font list and captions: the font indexes its elements hold
// AutoResize and the caption drawing.
#include "meter/meter.h"
#include "meter/meter_lists.h"

namespace vgk::meter {

// In the order ResetFontRefs resets them: tic sets, captions, hands.
void Meter::VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
    VisitListFontRefs(Tics, TicNum, &MeterTicRecord::NumberFontID, visit);
    VisitCaptionFontRefs(visit);
    VisitListFontRefs(Hands, HandNum, &MeterHandRecord::DigitalFontID, visit);
}

void Meter::VisitPictures(const PictureVisitor& visit) {
    VisitFramePictures(visit);
    schema::VisitListPictures(*this, PanelList(), visit);
    schema::VisitListPictures(*this, HandList(), visit);
}

void Meter::put_AutoResize(std::int16_t v) {
    AutoResize = v;
    // Switching it on redraws whatever AutoRedraw says; panel 0 is refitted at the next Resize.
    if (v == VariantTrue) RedrawAll();
    PropertyChanged(QStringLiteral("AutoResize"));
}

void Meter::DrawCaptions(Graphics& g) {
    // The Meter keeps no hit rectangle of its captions.
    vgk::DrawCaptions(g, CaptionListRef{CaptionNum, CaptionID, Captions}, Fonts, ScaleWidth(),
                      ScaleHeight());
}

} // namespace vgk::meter
