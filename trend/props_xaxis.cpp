// X axis, grid and display properties: the x range and its displayed window, the linear or
// logarithmic x axis with the conversion of every stored x value, tics, labels, the grid and the
// display switches.
#include "trend/props_log.h"
#include "trend/props_rules.h"

#include <cmath>

namespace vgk::trend {

namespace {

// Stores v and calls FinishSetter only when accepted is true; a rejected value leaves the member
// as it was and reports nothing. For example, put_XMajorTicNum(1) fails InRange(1, 2, 100), so the
// old count stays.
template <class T>
void PutChartValue(Trend& t, T& member, T v, bool accepted, const QString& name) {
    if (!accepted) return;
    member = v;
    t.FinishSetter(name);
}

// A switch that only reports: the engine reads it at its next use.
void PutReportOnly(Trend& t, std::int16_t& member, std::int16_t v, const QString& name) {
    // Unlike PutChartValue, this checks nothing and calls PropertyChanged in place of
    // FinishSetter.
    member = v;
    t.PropertyChanged(name);
}

// The x values a switch of the x axis converts, in conversion order.
template <class Visit> void VisitXValues(Trend& t, Visit visit) {
    visit(t.XMax);
    visit(t.XMin);
    visit(t.XDisplayMax);
    visit(t.XDisplayMin);
    // Each loop stops at the smaller of the count and the vector size, so XBandNum 3 with only 2
    // stored bands visits 2 bands and never indexes past the end.
    for (std::int32_t i = 0; i < t.XBandNum && std::size_t(i) < t.XBands.size(); ++i) {
        visit(t.XBands[std::size_t(i)].Start);
        visit(t.XBands[std::size_t(i)].Stop);
    }
    for (std::int32_t i = 0; i < t.MarkNum && std::size_t(i) < t.Marks.size(); ++i)
        visit(t.Marks[std::size_t(i)].XValue);
    for (std::int32_t i = 0; i < t.AnnotationNum && std::size_t(i) < t.Annotations.size(); ++i)
        visit(t.Annotations[std::size_t(i)].XValue);
}

} // namespace

void Trend::put_XMax(double v) {
    // The value is passed through ToAxisX before it is stored; while Pause is not false, the new
    // maximum is also kept in PendingXMax.
    XMax = ToAxisX(v);
    if (Pause != VariantFalse) PendingXMax = XMax;
    UpdateXSliderThumb();
    FinishSetter(QStringLiteral("XMax"));
}

void Trend::put_XMin(double v) {
    XMin = ToAxisX(v);
    // XMinSetting keeps the value set here, because put_XSpan can later lower XMin without
    // touching XMinSetting.
    XMinSetting = XMin;
    UpdateXSliderThumb();
    FinishSetter(QStringLiteral("XMin"));
}

void Trend::put_XDisplayMax(double v) {
    double stored = ToAxisX(v);
    // The window's top is clamped to XMax: on a linear axis with XMax 100, asking for 120 stores
    // 100. XSpan is then recomputed from both edges.
    if (stored > XMax) stored = XMax;
    XDisplayMax = stored;
    XSpan = XDisplayMax - XDisplayMin;
    UpdateXSliderThumb();
    FinishSetter(QStringLiteral("XDisplayMax"));
}

void Trend::put_XDisplayMin(double v) {
    double stored = ToAxisX(v);
    // The window's bottom is clamped to XMin in the same way, and XSpan is recomputed.
    if (stored < XMin) stored = XMin;
    XDisplayMin = stored;
    XSpan = XDisplayMax - XDisplayMin;
    UpdateXSliderThumb();
    FinishSetter(QStringLiteral("XDisplayMin"));
}

void Trend::put_XSpan(double v) {
    // This rejects zero, negative values and NaN, since !(NaN > 0) is true.
    if (!(v > 0)) return;
    if (XDataType == 0) {
        XDisplayMin = XDisplayMax - v;
    } else {
        // On a logarithmic axis the span is in user units: with XDisplayMax 3 the top is 1000, so
        // a span of 900 stores LogStored(100). A span of 1000 or more leaves no positive bottom,
        // so the stored bottom becomes 0.
        const double top = std::pow(10.0, XDisplayMax);
        XDisplayMin = v >= top ? 0.0 : LogStored(top - v);
    }
    // A window that now starts below XMin widens XMin; the isfinite test keeps a non-finite bottom
    // out of it. XSpan stays in stored units, so on a logarithmic axis it differs from v.
    if (std::isfinite(XDisplayMin) && XDisplayMin < XMin) XMin = XDisplayMin;
    XSpan = XDisplayMax - XDisplayMin;
    PropertyChanged(QStringLiteral("XSpan"));
}

void Trend::put_XDataType(std::int32_t v) {
    // An out-of-range or unchanged type returns early, so the stored values are never converted
    // twice in the same direction.
    if (!InRange(v, 0, 1) || v == XDataType) return;
    XDataType = v;
    // A logarithmic x axis turns off the moving grid, the same rule that put_GridMove enforces.
    if (v > 0) GridMove = VariantFalse;
    // walk hands VisitXValues to the converters, which apply XLogMemo to XMax, XMin, both display
    // edges, then band, mark and annotation x values.
    auto walk = [this](auto visit) { VisitXValues(*this, visit); };
    if (v == 1)
        ConvertToLog(XLogMemo, walk);
    else
        ConvertFromLog(XLogMemo, walk);
    // XSpan is recomputed after the display edges have been converted.
    XSpan = XDisplayMax - XDisplayMin;
    UpdateXSliderThumb();
    FinishSetter(QStringLiteral("XDataType"));
}

void Trend::put_XMajorTicNum(std::int32_t v) {
    PutChartValue(*this, XMajorTicNum, v, InRange(v, 2, 100), QStringLiteral("XMajorTicNum"));
}
void Trend::put_XMinorTicNum(std::int32_t v) {
    PutChartValue(*this, XMinorTicNum, v, InRange(v, 0, 100), QStringLiteral("XMinorTicNum"));
}
void Trend::put_XFontID(std::int32_t v) {
    PutChartValue(*this, XFontID, v, IsFontIndex(*this, v), QStringLiteral("XFontID"));
}
void Trend::put_XLabelColor(ArgbColor v) {
    PutChartValue(*this, XLabelColor, v, true, QStringLiteral("XLabelColor"));
}
void Trend::put_XLabel(std::int16_t v) {
    PutChartValue(*this, XLabel, v, true, QStringLiteral("XLabel"));
}
void Trend::put_XLabelAlign(std::int32_t v) {
    PutChartValue(*this, XLabelAlign, v, InRange(v, 0, 2), QStringLiteral("XLabelAlign"));
}
void Trend::put_XLabelOffset(std::int32_t v) {
    PutChartValue(*this, XLabelOffset, v, IsOffset(v, 1000), QStringLiteral("XLabelOffset"));
}
void Trend::put_XLabelFormat(const QString& v) {
    PutChartValue(*this, XLabelFormat, v, true, QStringLiteral("XLabelFormat"));
}
void Trend::put_MajorTicLen(std::int32_t v) {
    PutChartValue(*this, MajorTicLen, v, InRange(v, 1, 100), QStringLiteral("MajorTicLen"));
}
void Trend::put_MinorTicLen(std::int32_t v) {
    PutChartValue(*this, MinorTicLen, v, InRange(v, 1, 100), QStringLiteral("MinorTicLen"));
}
void Trend::put_GridStyle(std::int32_t v) {
    PutChartValue(*this, GridStyle, v, InRange(v, 0, 5), QStringLiteral("GridStyle"));
}
void Trend::put_XGridVisible(std::int16_t v) {
    PutChartValue(*this, XGridVisible, v, true, QStringLiteral("XGridVisible"));
}
void Trend::put_GridColorARGB(ArgbColor v) {
    PutChartValue(*this, GridColorARGB, v, true, QStringLiteral("GridColorARGB"));
}

void Trend::put_GridMove(std::int16_t v) {
    // A moving grid exists only in the scroll display on a linear axis.
    GridMove = v;
    // The requested value is overridden with false in the fixed display (DisplayMode 1) or on a
    // logarithmic axis, and FinishSetter still reports the change.
    if (DisplayMode == 1 || XDataType > 0) GridMove = VariantFalse;
    FinishSetter(QStringLiteral("GridMove"));
}

void Trend::put_GridFore(std::int16_t v) {
    PutChartValue(*this, GridFore, v, true, QStringLiteral("GridFore"));
}

void Trend::put_DisplayMode(std::int32_t v) {
    // A mode outside 0 to 1 is ignored; mode 1 clears GridMove so that put_GridMove's rule still
    // holds.
    if (!InRange(v, 0, 1)) return;
    DisplayMode = v;
    if (v == 1) GridMove = VariantFalse;
    FinishSetter(QStringLiteral("DisplayMode"));
}

void Trend::put_SweepLineColorARGB(ArgbColor v) {
    PutChartValue(*this, SweepLineColorARGB, v, true, QStringLiteral("SweepLineColorARGB"));
}
void Trend::put_SweepLineWidth(std::int32_t v) {
    PutChartValue(*this, SweepLineWidth, v, InRange(v, 1, 10), QStringLiteral("SweepLineWidth"));
}
void Trend::put_DigitalStyle(std::int32_t v) {
    PutChartValue(*this, DigitalStyle, v, InRange(v, 0, 1), QStringLiteral("DigitalStyle"));
}
void Trend::put_DigitalDecimals(std::int32_t v) {
    PutChartValue(*this, DigitalDecimals, v, InRange(v, 0, 10), QStringLiteral("DigitalDecimals"));
}
void Trend::put_EnableTrackSizing(std::int16_t v) {
    // These three switches go through PutReportOnly, so any value is stored unchecked.
    PutReportOnly(*this, EnableTrackSizing, v, QStringLiteral("EnableTrackSizing"));
}
void Trend::put_EnablePanning(std::int16_t v) {
    PutReportOnly(*this, EnablePanning, v, QStringLiteral("EnablePanning"));
}
void Trend::put_StatEnabled(std::int16_t v) {
    PutReportOnly(*this, StatEnabled, v, QStringLiteral("StatEnabled"));
}
void Trend::put_XSliderVisible(std::int16_t v) {
    PutChartValue(*this, XSliderVisible, v, true, QStringLiteral("XSliderVisible"));
}

} // namespace vgk::trend
