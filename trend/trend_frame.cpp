// The Trend's own part of its frame, font list and captions: the font indexes its elements hold
// (its style library is library_apply.cpp).
#include "trend/trend.h"
#include "trend/trend_lists.h"

namespace vgk::trend {

void Trend::VisitFontRefs(const std::function<void(std::int32_t&)>& visit) {
    VisitCaptionFontRefs(visit);
    VisitListFontRefs(Scales, ScaleNum, &ScaleRecord::LabelFontID, visit);
    VisitListFontRefs(Annotations, AnnotationNum, &AnnotationRecord::TextFontID, visit);
    VisitListFontRefs(Legends, LegendNum, &LegendRecord::TextFontID, visit);
    VisitListFontRefs(Vars, VarNum, &VarRecord::DigitalFontID, visit);
    visit(XFontID);
    visit(CursorWindowTextFontID);
}

void Trend::VisitPictures(const PictureVisitor& visit) {
    VisitFramePictures(visit);
    schema::VisitListPictures(*this, TrackList(), visit);
    schema::VisitListPictures(*this, XBandList(), visit);
    schema::VisitListPictures(*this, YBandList(), visit);
    for (const LegendRecord& l : Legends)
        visit(l.PictureImage);
    for (const MarkRecord& m : Marks)
        visit(m.PictureImage);
}

} // namespace vgk::trend
