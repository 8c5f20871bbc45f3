// The Gauge's font references and pictures, which the shared frame, font and caption code reaches.
#include "gauge/gauge.h"
#include "gauge/gauge_lists.h"

namespace vgk::gauge {

void Gauge::VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
    VisitListFontRefs(Tics, TicNum, &GaugeTicRecord::NumberFontID, visit);
    VisitCaptionFontRefs(visit);
    VisitListFontRefs(Pointers, PointerNum, &GaugePointerRecord::DigitalFontID, visit);
}

void Gauge::VisitPictures(const PictureVisitor& visit) {
    VisitFramePictures(visit);
    schema::VisitListPictures(*this, BandList(), visit);
    schema::VisitListPictures(*this, PointerList(), visit);
}

} // namespace vgk::gauge
