// Binds the x axis, grid and display properties, the cursor, Y and Pause, and the item lists.
#include "trend/props_chart.h"
#include "trend/props_rules.h"
#include "trend/trend_binding.h"
#include "trend/trend_lists.h"

namespace vgk::trend {

namespace {

// Converts a C string to a QString as Latin-1. Every name passed in this file is plain ASCII, so
// the conversion keeps each character as written.
QString N(const char* name) {
    return QString::fromLatin1(name);
}

// Builds a predicate of the (Trend&, value) shape that BindCursorValue expects. It ignores the
// Trend and admits v by InRange(v, lo, hi). For example, Range(1, 4) guards CursorWidth, so a
// value of 5 is refused.
auto Range(std::int32_t lo, std::int32_t hi) {
    return [lo, hi](Trend&, std::int32_t v) { return InRange(v, lo, hi); };
}
// The first six x-axis properties are read through get_ methods. From XMajorTicNum on, the getter
// is the field itself, so a read returns the stored value unchanged. Every write goes through its
// put_ method.
void BindXAxis(TrendBuilder& b) {
    BindProperty(b, N("XMax"), &Trend::get_XMax, &Trend::put_XMax);
    BindProperty(b, N("XMin"), &Trend::get_XMin, &Trend::put_XMin);
    BindProperty(b, N("XDisplayMax"), &Trend::get_XDisplayMax, &Trend::put_XDisplayMax);
    BindProperty(b, N("XDisplayMin"), &Trend::get_XDisplayMin, &Trend::put_XDisplayMin);
    // The span is the window's width, whatever moved the window.
    BindProperty(b, N("XSpan"), &Trend::get_XSpan, &Trend::put_XSpan);
    BindProperty(b, N("XDataType"), &Trend::get_XDataType, &Trend::put_XDataType);
    BindProperty(b, N("XMajorTicNum"), &Trend::XMajorTicNum, &Trend::put_XMajorTicNum);
    BindProperty(b, N("XMinorTicNum"), &Trend::XMinorTicNum, &Trend::put_XMinorTicNum);
    BindProperty(b, N("XFontID"), &Trend::XFontID, &Trend::put_XFontID);
    BindProperty(b, N("XLabelColor"), &Trend::XLabelColor, &Trend::put_XLabelColor);
    BindProperty(b, N("XLabel"), &Trend::XLabel, &Trend::put_XLabel);
    BindProperty(b, N("XLabelAlign"), &Trend::XLabelAlign, &Trend::put_XLabelAlign);
    BindProperty(b, N("XLabelOffset"), &Trend::XLabelOffset, &Trend::put_XLabelOffset);
    BindProperty(b, N("XLabelFormat"), &Trend::XLabelFormat, &Trend::put_XLabelFormat);
    BindProperty(b, N("MajorTicLen"), &Trend::MajorTicLen, &Trend::put_MajorTicLen);
    BindProperty(b, N("MinorTicLen"), &Trend::MinorTicLen, &Trend::put_MinorTicLen);
    BindProperty(b, N("GridStyle"), &Trend::GridStyle, &Trend::put_GridStyle);
    BindProperty(b, N("XGridVisible"), &Trend::XGridVisible, &Trend::put_XGridVisible);
    BindProperty(b, N("GridColorARGB"), &Trend::GridColorARGB, &Trend::put_GridColorARGB);
    BindProperty(b, N("GridMove"), &Trend::GridMove, &Trend::put_GridMove);
    BindProperty(b, N("GridFore"), &Trend::GridFore, &Trend::put_GridFore);
    BindProperty(b, N("DisplayMode"), &Trend::DisplayMode, &Trend::put_DisplayMode);
    BindProperty(b, N("SweepLineColorARGB"), &Trend::SweepLineColorARGB,
                 &Trend::put_SweepLineColorARGB);
    BindProperty(b, N("SweepLineWidth"), &Trend::SweepLineWidth, &Trend::put_SweepLineWidth);
    BindProperty(b, N("DigitalStyle"), &Trend::DigitalStyle, &Trend::put_DigitalStyle);
    BindProperty(b, N("DigitalDecimals"), &Trend::DigitalDecimals, &Trend::put_DigitalDecimals);
    BindProperty(b, N("EnableTrackSizing"), &Trend::EnableTrackSizing,
                 &Trend::put_EnableTrackSizing);
    BindProperty(b, N("EnablePanning"), &Trend::EnablePanning, &Trend::put_EnablePanning);
    BindProperty(b, N("StatEnabled"), &Trend::StatEnabled, &Trend::put_StatEnabled);
    BindProperty(b, N("XSliderVisible"), &Trend::XSliderVisible, &Trend::put_XSliderVisible);
}

// A chart-wide cursor property: store what `ok` admits, redraw, report.
template <class T, class Ok>
void BindCursorValue(TrendBuilder& b, const char* name, T Trend::*member, Ok ok) {
    // The name is captured by value because the setter lambda outlives this call. When ok refuses
    // a value, the setter returns at once: the field keeps its old value and FinishSetter is not
    // called, so nothing is redrawn or reported.
    const QString n = N(name);
    BindProperty(b, n, member, [member, ok, n](Trend& t, T v) {
        if (!ok(t, v)) return;
        t.*member = v;
        t.FinishSetter(n);
    });
}

void BindCursor(TrendBuilder& b) {
    // any admits every value and serves the colours and the text. font defers to IsFontIndex,
    // which is evaluated against the Trend at the moment of the set.
    const auto any = [](Trend&, const auto&) { return true; };
    const auto font = [](Trend& t, std::int32_t v) { return IsFontIndex(t, v); };
    // CursorMode gets its own setter instead of the store-and-finish one. ReadProperties creates
    // the cursor cache surface only when this value is above 0.
    BindProperty(b, N("CursorMode"), &Trend::CursorMode, &PutCursorMode);
    BindCursorValue(b, "CursorStyle", &Trend::CursorStyle, Range(0, 4));
    BindCursorValue(b, "CursorColorARGB", &Trend::CursorColorARGB, any);
    BindCursorValue(b, "CursorWidth", &Trend::CursorWidth, Range(1, 4));
    // CursorX is stored in axis units. Each read converts it back with FromAxisX, so the result
    // follows the x axis as it is at that moment.
    BindProperty(
        b, N("CursorX"), [](Trend& t) { return t.FromAxisX(t.CursorX); }, &PutCursorX);
    // CursorY has a getter only, so scripts can read it but no setter is bound.
    BindGetter(b, N("CursorY"), &GetCursorY);
    BindCursorValue(b, "CursorWindowText", &Trend::CursorWindowText, any);
    BindCursorValue(b, "CursorWindowTextFontID", &Trend::CursorWindowTextFontID, font);
    BindCursorValue(b, "CursorWindowTextColor", &Trend::CursorWindowTextColor, any);
    BindCursorValue(b, "CursorWindowBackFillStartColor", &Trend::CursorWindowBackFillStartColor,
                    any);
    BindCursorValue(b, "CursorWindowBackFillEndColor", &Trend::CursorWindowBackFillEndColor, any);
    BindCursorValue(b, "CursorWindowBackGradientMode", &Trend::CursorWindowBackGradientMode,
                    Range(0, 7));
    BindCursorValue(b, "CursorWindowBorderColor", &Trend::CursorWindowBorderColor, any);
    BindCursorValue(b, "CursorWindowBorderWidth", &Trend::CursorWindowBorderWidth, Range(0, 10));
    BindCursorValue(b, "CursorWindowShadowWidth", &Trend::CursorWindowShadowWidth, Range(0, 10));
    BindProperty(b, N("Y"), &Trend::get_Y, &Trend::put_Y);
    BindProperty(b, N("Pause"), &Trend::get_Pause, &Trend::put_Pause);
}

// The scale properties with accessors of their own; the other per-item properties are rows of
// the list schemas (trend/trend_lists.cpp).
void BindScales(TrendBuilder& b) {
    // With no scale selected, the getter returns 0 rather than failing. The setter still goes
    // through put_ScaleDataType.
    BindProperty(
        b, N("ScaleDataType"),
        [](Trend& t) {
            const ScaleRecord* s = t.SelectedScale();
            return s ? s->DataType : 0;
        },
        &Trend::put_ScaleDataType);
    BindProperty(b, N("ScaleMax"), &Trend::get_ScaleMax, &Trend::put_ScaleMax);
    BindProperty(b, N("ScaleMin"), &Trend::get_ScaleMin, &Trend::put_ScaleMin);
    BindProperty(b, N("ScaleDisplayMax"), &Trend::get_ScaleDisplayMax, &Trend::put_ScaleDisplayMax);
    BindProperty(b, N("ScaleDisplayMin"), &Trend::get_ScaleDisplayMin, &Trend::put_ScaleDisplayMin);
}

// A value on the x axis or on the item's scale: converted to the stored form of its axis when
// set, back when read (the axis as it is at that moment). A log-axis value beyond the
// single-precision range is an overflow error and stores nothing.
template <class Select, class R, class ToAxis, class FromAxis>
void BindAxisValue(TrendBuilder& b, const char* name, Select select, double R::*field,
                   ToAxis toAxis, FromAxis fromAxis) {
    // The getter returns 0.0 and the setter does nothing when select yields null, so the list's
    // selector decides whether a value is reachable. For example, take a mark whose ScaleID is 2:
    // setting MarkYValue stores ToAxisY(2, v). A later read gives FromAxisY(2, stored), which
    // returns v only if scale 2 has not changed in between.
    const QString n = N(name);
    BindProperty(
        b, n,
        [select, field, fromAxis](Trend& t) {
            const R* r = select(t);
            return r ? fromAxis(t, *r, r->*field) : 0.0;
        },
        [select, field, toAxis, n](Trend& t, double v) {
            R* r = select(t);
            if (!r) return;
            r->*field = toAxis(t, *r, v);
            t.FinishSetter(n);
        });
}

void BindAxisValues(TrendBuilder& b) {
    // Bands are selected through Trend methods, marks and annotations through schema::Selected on
    // their list schema. Each selector returns a record pointer, or null when nothing is selected.
    const auto xband = [](Trend& t) { return t.SelectedXBand(); };
    const auto yband = [](Trend& t) { return t.SelectedYBand(); };
    const auto mark = [](Trend& t) { return schema::Selected(t, MarkList()); };
    const auto annotation = [](Trend& t) { return schema::Selected(t, AnnotationList()); };
    // The x converters ignore the record. The y converters use the record's ScaleID, so each band,
    // mark or annotation is converted on its own scale. Taking the record as const auto& lets one
    // lambda serve every record type.
    const auto toX = [](Trend& t, const auto&, double v) { return t.ToAxisX(v); };
    const auto fromX = [](Trend& t, const auto&, double v) { return t.FromAxisX(v); };
    const auto toY = [](Trend& t, const auto& r, double v) { return t.ToAxisY(r.ScaleID, v); };
    const auto fromY = [](Trend& t, const auto& r, double v) {
        return t.FromAxisY(r.ScaleID, v);
    };
    BindAxisValue(b, "XBandStart", xband, &XBandRecord::Start, toX, fromX);
    BindAxisValue(b, "XBandStop", xband, &XBandRecord::Stop, toX, fromX);
    BindAxisValue(b, "YBandStart", yband, &YBandRecord::Start, toY, fromY);
    BindAxisValue(b, "YBandStop", yband, &YBandRecord::Stop, toY, fromY);
    BindAxisValue(b, "MarkXValue", mark, &MarkRecord::XValue, toX, fromX);
    BindAxisValue(b, "MarkYValue", mark, &MarkRecord::YValue, toY, fromY);
    BindAxisValue(b, "AnnotationXValue", annotation, &AnnotationRecord::XValue, toX, fromX);
    BindAxisValue(b, "AnnotationYValue", annotation, &AnnotationRecord::YValue, toY, fromY);
}

} // namespace

// Registers every chart member on the builder. BindListMembers adds the per-item properties
// defined as rows of the list schemas.
void BindChartMembers(TrendBuilder& b) {
    BindXAxis(b);
    BindCursor(b);
    BindListMembers(b);
    BindScales(b);
    BindAxisValues(b);
}

} // namespace vgk::trend
