// The Trend's chart pages: each a table of fields over the page kit (shared/page_kit.h), editing
// the first selected Trend by property name.
#pragma once

#include "shared/page_kit.h"

#include <vector>

namespace vgk::trend {

#define VGK_TREND_CHART_PAGE(Name)                                                                \
    class Name : public pages::ChartPage {                                                        \
    public:                                                                                       \
        Name();                                                                                   \
        static const ClassIdentity& classIdentity();                                              \
        QString className() const override { return QStringLiteral(#Name); }                      \
    };

VGK_TREND_CHART_PAGE(pageGeneral)
VGK_TREND_CHART_PAGE(pageXAxis)
VGK_TREND_CHART_PAGE(pageTrack)
VGK_TREND_CHART_PAGE(pageScale)
VGK_TREND_CHART_PAGE(pageVar)
VGK_TREND_CHART_PAGE(pageBand)
VGK_TREND_CHART_PAGE(pageCursor)
VGK_TREND_CHART_PAGE(pageLegend)
VGK_TREND_CHART_PAGE(pageMark)
VGK_TREND_CHART_PAGE(pageAnnotation)

#undef VGK_TREND_CHART_PAGE

// The chart pages' class identities in tab order.
using PageIdentityOf = const ClassIdentity& (*)();
inline std::vector<PageIdentityOf> ChartPageIdentities() {
    return {&pageGeneral::classIdentity, &pageXAxis::classIdentity, &pageTrack::classIdentity,
            &pageScale::classIdentity,   &pageVar::classIdentity,   &pageBand::classIdentity,
            &pageCursor::classIdentity,  &pageLegend::classIdentity, &pageMark::classIdentity,
            &pageAnnotation::classIdentity};
}

// The page size every chart page shares, in twips.
inline constexpr int ChartPageWidth = 9600;
inline constexpr int ChartPageHeight = 5700;

} // namespace vgk::trend
