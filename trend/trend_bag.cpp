// The Trend's property bag: the user-control values, the frame, the chart settings, the item
// lists, the captions and the fonts, written and read in one fixed order. Reading rebuilds the
// lists from blank records, loads the pictures through their setters, then makes the cursor
// cache, the sample store and the layout. Every step stands alone: a failing one is abandoned
// and the next follows.
#include "platform/control/property_bag.h"
#include "shared/frame_bag.h"
#include "shared/schema.h"
#include "shared/step_guard.h"
#include "trend/trend.h"
#include "trend/trend_lists.h"

#include <memory>

namespace vgk::trend {

// The chart settings, stored as the control holds them (x values in axis units), with their
// setters' rules (the bag reads and writes them without the rules).
const ChartSchema& ChartSettings() {
    static const ChartSchema s = [] {
        using T = Trend;
        ChartSchema s;
        s.Long("Orientation", &T::Orientation, 0).range(0, 1);
        s.Long("Direction", &T::Direction, 0).range(0, 1);
        s.Double("AreaLeft", &T::AreaLeft, 0.11).fraction();
        s.Double("AreaRight", &T::AreaRight, 0.95).fraction();
        s.Double("AreaTop", &T::AreaTop, 0.08).fraction();
        s.Double("AreaBottom", &T::AreaBottom, 0.89).fraction();
        s.Long("BufferSize", &T::BufferSize, 1000).range(1, 2147483647);
        s.Long("XDataType", &T::XDataType, 0).range(0, 1);
        s.Double("XMax", &T::XMax, 40);
        s.Double("XMin", &T::XMin, 0);
        s.Double("XDisplayMax", &T::XDisplayMax, 40);
        s.Double("XDisplayMin", &T::XDisplayMin, 0);
        s.Long("XMajorTicNum", &T::XMajorTicNum, 5).range(2, 100);
        s.Long("XMinorTicNum", &T::XMinorTicNum, 4).range(0, 100);
        s.Color("XLabelColor", &T::XLabelColor, 0xFF0000FF);
        s.Boolean("XLabel", &T::XLabel, true);
        s.Long("XLabelAlign", &T::XLabelAlign, 2).range(0, 2);
        s.Long("XLabelOffset", &T::XLabelOffset, 0).offset(1000);
        s.String("XLabelFormat", &T::XLabelFormat, QStringLiteral("##0"));
        s.Long("XFontID", &T::XFontID, 0).indexInto(&T::FontNum);
        s.Long("MajorTicLen", &T::MajorTicLen, 7).range(1, 100);
        s.Long("MinorTicLen", &T::MinorTicLen, 4).range(1, 100);
        s.Boolean("XGridVisible", &T::XGridVisible, true);
        s.Long("GridStyle", &T::GridStyle, 2).range(0, 5);
        s.Color("GridColorARGB", &T::GridColorARGB, 0xFFD3D3D3);
        s.Boolean("GridMove", &T::GridMove, true);
        s.Boolean("GridFore", &T::GridFore, false);
        s.Long("DisplayMode", &T::DisplayMode, 0).range(0, 1);
        s.Color("SweepLineColorARGB", &T::SweepLineColorARGB, 0xFF000000);
        s.Long("SweepLineWidth", &T::SweepLineWidth, 1).range(1, 10);
        s.Long("DigitalStyle", &T::DigitalStyle, 0).range(0, 1);
        s.Long("DigitalDecimals", &T::DigitalDecimals, 1).range(0, 10);
        s.Boolean("EnableTrackSizing", &T::EnableTrackSizing, true);
        s.Boolean("EnablePanning", &T::EnablePanning, true);
        s.Boolean("XSliderVisible", &T::XSliderVisible, true);
        s.Boolean("StatEnabled", &T::StatEnabled, false);
        s.Long("CursorMode", &T::CursorMode, 0).range(0, 2);
        s.Color("CursorColorARGB", &T::CursorColorARGB, 0xFF000000);
        s.Long("CursorWidth", &T::CursorWidth, 2).range(1, 4);
        s.Long("CursorStyle", &T::CursorStyle, 0).range(0, 4);
        s.String("CursorWindowText", &T::CursorWindowText, QStringLiteral("X:  Y:"));
        s.Long("CursorWindowTextFontID", &T::CursorWindowTextFontID, 0).indexInto(&T::FontNum);
        s.Color("CursorWindowTextColor", &T::CursorWindowTextColor, 0xFF000000);
        s.Color("CursorWindowBackFillStartColor", &T::CursorWindowBackFillStartColor, 0xFFFFFFE0);
        s.Color("CursorWindowBackFillEndColor", &T::CursorWindowBackFillEndColor, 0xFF000000);
        s.Long("CursorWindowBackGradientMode", &T::CursorWindowBackGradientMode, 0).range(0, 7);
        s.Color("CursorWindowBorderColor", &T::CursorWindowBorderColor, 0xFF000000);
        s.Long("CursorWindowBorderWidth", &T::CursorWindowBorderWidth, 1).range(0, 10);
        s.Long("CursorWindowShadowWidth", &T::CursorWindowShadowWidth, 1).range(0, 10);
        s.Double("TrackSeparation", &T::TrackSeparation, 0.1).range(0, 0.25);
        s.Long("TrackBorder", &T::TrackBorder, 1).range(0, 1);
        return s;
    }();
    return s;
}

void Trend::WriteProperties(PropertyBag& bag) {
    Host h = frameHost();
    bag::WriteUserControlValues(bag, h);
    bag::WriteFrameValues(bag, h);
    bag::WriteRows(bag, ChartSettings(), *this);
    // The lists in their bag order.
    schema::WriteList(bag, *this, TrackList());
    schema::WriteList(bag, *this, ScaleList());
    schema::WriteList(bag, *this, VarList());
    schema::WriteList(bag, *this, AnnotationList());
    schema::WriteList(bag, *this, LegendList());
    schema::WriteList(bag, *this, MarkList());
    schema::WriteList(bag, *this, YBandList());
    schema::WriteList(bag, *this, XBandList());
    bag::WriteCaptions(bag, h);
    bag::WriteFonts(bag, h);
}

void Trend::ReadProperties(PropertyBag& bag) {
    Host h = frameHost();
    // 1-4. The user-control values straight to the object; AutoRedraw; the background picture
    // through its setter; the other frame values and the chart settings without setters.
    bag::ReadUserControlValues(bag, h);
    bag::ReadFrameValues(bag, h);
    bag::ReadRows(bag, ChartSettings(), *this);
    // 5. The lists from blank records (a count above a list's limit leaves the list as it was);
    // pictures through their setters, selectors 0 afterwards.
    schema::ReadList(bag, *this, TrackList());
    TrackID = 0;
    schema::ReadList(bag, *this, ScaleList());
    schema::ReadList(bag, *this, VarList());
    schema::ReadList(bag, *this, AnnotationList());
    schema::ReadList(bag, *this, LegendList());
    LegendID = 0;
    schema::ReadList(bag, *this, MarkList());
    MarkID = 0;
    schema::ReadList(bag, *this, YBandList());
    YBandID = 0;
    schema::ReadList(bag, *this, XBandList());
    XBandID = 0;
    bag::ReadCaptions(bag, h);
    // 6. The fonts.
    bag::ReadFonts(bag, h);
    // 7. The cursor cache, as the back buffers make it.
    GuardedStep([this] {
        if (CursorMode > 0 && !CursorCacheDC)
            CursorCacheDC = std::make_unique<Surface>(SurfaceWidth(), SurfaceHeight());
    });
    // 8. The sample store, empty, for the BufferSize and VarNum read.
    GuardedStep([this] { ClearAllBuf(); });
    // 9. The resize handler (the platform's load runs it once more).
    GuardedStep([this] { Resize(); });
}

} // namespace vgk::trend
