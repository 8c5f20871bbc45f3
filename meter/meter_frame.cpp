// The Meter's own part of its frame, font list and captions: the font indexes its elements hold
// and AutoResize.
#include "meter/meter.h"
#include "meter/meter_lists.h"

namespace vgk::meter {

void Meter::VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
    VisitCaptionFontRefs(visit);
    VisitListFontRefs(Hands, HandNum, &MeterHandRecord::DigitalFontID, visit);
    VisitListFontRefs(Tics, TicNum, &MeterTicRecord::NumberFontID, visit);
}

void Meter::VisitPictures(const PictureVisitor& visit) {
    VisitFramePictures(visit);
    schema::VisitListPictures(*this, PanelList(), visit);
    schema::VisitListPictures(*this, HandList(), visit);
}

void Meter::put_AutoResize(std::int16_t v) {
    AutoResize = v;
    PropertyChanged(QStringLiteral("AutoResize"));
}

} // namespace vgk::meter
