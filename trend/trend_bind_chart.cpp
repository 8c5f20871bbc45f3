// Binds the x axis, grid and display properties, the cursor, Y and Pause, and the track, scale
// and band lists.
#include "trend/props_chart.h"
#include "trend/props_rules.h"
#include "trend/trend_binding.h"


namespace vgk::trend {

namespace {

QString N(const char* name) {
    return QString::fromLatin1(name);
}

// A per-item property of the item `select` returns (nullptr on an empty list or a stale
// selector): the getter reads the field (a value-initialised one when there is no item), the
// setter stores what `ok` admits, runs `after`, then redraws and reports.
template <class Select, class R, class T, class Ok, class After>
void BindItem(TrendBuilder& b, const char* name, Select select, T R::*field, Ok ok, After after) {
    const QString n = N(name);
    BindProperty(
        b, n,
        [select, field](Trend& t) {
            const R* r = select(t);
            return r ? r->*field : T{};
        },
        [select, field, ok, after, n](Trend& t, T v) {
            R* r = select(t);
            if (!r || !ok(t, v)) return;
            r->*field = v;
            after(t);
            t.FinishSetter(n);
        });
}

template <class Select, class R, class T>
void BindItem(TrendBuilder& b, const char* name, Select select, T R::*field) {
    BindItem(
        b, name, select, field, [](Trend&, const T&) { return true; }, [](Trend&) {});
}

template <class Select, class R, class T, class Ok>
void BindItem(TrendBuilder& b, const char* name, Select select, T R::*field, Ok ok) {
    BindItem(b, name, select, field, ok, [](Trend&) {});
}

auto Range(std::int32_t lo, std::int32_t hi) {
    return [lo, hi](Trend&, std::int32_t v) { return InRange(v, lo, hi); };
}
auto Offset(std::int32_t bound) {
    return [bound](Trend&, std::int32_t v) { return IsOffset(v, bound); };
}
auto Fraction() {
    return [](Trend&, double v) { return IsFraction(v); };
}

// The picture file of an item that may show one, and the fill colours that end it.
template <class Select, class R, class List>
void BindPicture(TrendBuilder& b, const char* name, Select select, List list,
                 std::int32_t Trend::*id) {
    const QString n = N(name);
    BindProperty(
        b, n,
        [select](Trend& t) {
            const R* r = select(t);
            return r ? r->PictureFile : QString();
        },
        [list, id, n](Trend& t, const QString& v) { PutItemPictureFile(t, t.*list, t.*id, v, n); });
}

template <class Select, class R>
void BindFill(TrendBuilder& b, const char* name, Select select, ArgbColor R::*field,
              const char* pictureName) {
    const QString n = N(name);
    const QString picture = N(pictureName);
    BindProperty(
        b, n,
        [select, field](Trend& t) {
            const R* r = select(t);
            return r ? r->*field : ArgbColor{};
        },
        [select, field, n, picture](Trend& t, ArgbColor v) {
            R* r = select(t);
            if (!r) return;
            PutItemFillColor(
                t, r->*field, r->PictureFile, v,
                [&t, picture](const QString& p) { t.putProperty(picture, Variant(p)); }, n);
        });
}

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
    const QString n = N(name);
    BindProperty(b, n, member, [member, ok, n](Trend& t, T v) {
        if (!ok(t, v)) return;
        t.*member = v;
        t.FinishSetter(n);
    });
}

void BindCursor(TrendBuilder& b) {
    const auto any = [](Trend&, const auto&) { return true; };
    const auto font = [](Trend& t, std::int32_t v) { return IsFontIndex(t, v); };
    BindProperty(b, N("CursorMode"), &Trend::CursorMode, &PutCursorMode);
    BindCursorValue(b, "CursorStyle", &Trend::CursorStyle, Range(0, 4));
    BindCursorValue(b, "CursorColorARGB", &Trend::CursorColorARGB, any);
    BindCursorValue(b, "CursorWidth", &Trend::CursorWidth, Range(1, 4));
    BindProperty(
        b, N("CursorX"), [](Trend& t) { return t.FromAxisX(t.CursorX); }, &PutCursorX);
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

void BindTracks(TrendBuilder& b) {
    const auto track = [](Trend& t) { return t.SelectedTrack(); };
    const auto layout = [](Trend& t) { t.UpdateLayout(); };
    BindProperty(b, N("TrackNum"), &Trend::get_TrackNum, &Trend::put_TrackNum);
    BindProperty(b, N("TrackID"), &Trend::get_TrackID, &Trend::put_TrackID);
    BindFill(b, "TrackFillStartColor", track, &TrackRecord::FillStartColor, "TrackPictureFile");
    BindFill(b, "TrackFillEndColor", track, &TrackRecord::FillEndColor, "TrackPictureFile");
    BindItem(b, "TrackGradientMode", track, &TrackRecord::GradientMode, Range(0, 7));
    BindPicture<decltype(track), TrackRecord>(b, "TrackPictureFile", track, &Trend::Tracks,
                                              &Trend::TrackID);
    BindItem(b, "TrackXTicMode", track, &TrackRecord::XTicMode, Range(0, 3));
    BindItem(b, "TrackXTicOffset", track, &TrackRecord::XTicOffset, Offset(1000));
    BindItem(b, "TrackXTicLineStyle", track, &TrackRecord::XTicLineStyle, Range(0, 4));
    BindItem(b, "TrackXTicColor", track, &TrackRecord::XTicColor);
    BindItem(b, "TrackStart", track, &TrackRecord::Start, Fraction(), layout);
    BindItem(b, "TrackStop", track, &TrackRecord::Stop, Fraction(), layout);
}

void BindScales(TrendBuilder& b) {
    const auto scale = [](Trend& t) { return t.SelectedScale(); };
    const auto layout = [](Trend& t) { t.UpdateScaleLayout(); };
    const auto font = [](Trend& t, std::int32_t v) { return IsFontIndex(t, v); };
    BindProperty(b, N("ScaleNum"), &Trend::get_ScaleNum, &Trend::put_ScaleNum);
    BindProperty(b, N("ScaleID"), &Trend::get_ScaleID, &Trend::put_ScaleID);
    BindItem(
        b, "ScaleTrackID", scale, &ScaleRecord::TrackID,
        [](Trend& t, std::int32_t v) { return InRange(v, 0, t.TrackNum - 1); }, layout);
    BindItem(b, "ScaleInvert", scale, &ScaleRecord::Invert);
    BindProperty(
        b, N("ScaleDataType"),
        [](Trend& t) {
            const ScaleRecord* s = t.SelectedScale();
            return s ? s->DataType : 0;
        },
        &Trend::put_ScaleDataType);
    BindItem(b, "ScaleStart", scale, &ScaleRecord::Start, Fraction(), layout);
    BindItem(b, "ScaleStop", scale, &ScaleRecord::Stop, Fraction(), layout);
    BindProperty(b, N("ScaleMax"), &Trend::get_ScaleMax, &Trend::put_ScaleMax);
    BindProperty(b, N("ScaleMin"), &Trend::get_ScaleMin, &Trend::put_ScaleMin);
    BindProperty(b, N("ScaleDisplayMax"), &Trend::get_ScaleDisplayMax, &Trend::put_ScaleDisplayMax);
    BindProperty(b, N("ScaleDisplayMin"), &Trend::get_ScaleDisplayMin, &Trend::put_ScaleDisplayMin);
    BindItem(b, "ScaleMinorTicNum", scale, &ScaleRecord::MinorTicNum, Range(0, 100));
    BindItem(b, "ScaleMajorTicNum", scale, &ScaleRecord::MajorTicNum, Range(2, 100));
    BindItem(b, "ScaleTicMode", scale, &ScaleRecord::TicMode, Range(0, 1), layout);
    BindItem(b, "ScaleTicColor", scale, &ScaleRecord::TicColor);
    BindItem(b, "ScaleTicOffset", scale, &ScaleRecord::TicOffset, Offset(1000));
    BindItem(b, "ScaleTicLineStyle", scale, &ScaleRecord::TicLineStyle, Range(0, 4));
    BindItem(b, "ScaleLabelColor", scale, &ScaleRecord::LabelColor);
    BindItem(b, "ScaleLabelFontID", scale, &ScaleRecord::LabelFontID, font);
    BindItem(b, "ScaleLabelVisible", scale, &ScaleRecord::LabelVisible);
    BindItem(b, "ScaleLabelAlignMode", scale, &ScaleRecord::LabelAlignMode, Range(0, 2));
    BindItem(b, "ScaleLabelOffset", scale, &ScaleRecord::LabelOffset, Offset(1000));
    BindItem(b, "ScaleLabelFormat", scale, &ScaleRecord::LabelFormat);
    BindItem(b, "ScaleTicVisible", scale, &ScaleRecord::TicVisible);
    BindItem(b, "ScaleGridVisible", scale, &ScaleRecord::GridVisible);
    BindItem(b, "ScaleSliderVisible", scale, &ScaleRecord::SliderVisible);
}

// A band end: converted to the stored form of its axis when set, back when read.
template <class Select, class R, class ToAxis, class FromAxis>
void BindBandEnd(TrendBuilder& b, const char* name, Select select, double R::*field, ToAxis toAxis,
                 FromAxis fromAxis) {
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

void BindBands(TrendBuilder& b) {
    const auto xband = [](Trend& t) { return t.SelectedXBand(); };
    const auto yband = [](Trend& t) { return t.SelectedYBand(); };
    const auto toX = [](Trend& t, const XBandRecord&, double v) { return t.ToAxisX(v); };
    const auto fromX = [](Trend& t, const XBandRecord&, double v) { return t.FromAxisX(v); };
    const auto toY = [](Trend& t, const YBandRecord& r, double v) {
        return t.ToAxisY(r.ScaleID, v);
    };
    const auto fromY = [](Trend& t, const YBandRecord& r, double v) {
        return t.FromAxisY(r.ScaleID, v);
    };
    BindProperty(b, N("XBandNum"), &Trend::get_XBandNum, &Trend::put_XBandNum);
    BindProperty(b, N("XBandID"), &Trend::get_XBandID, &Trend::put_XBandID);
    BindFill(b, "XBandColorARGB", xband, &XBandRecord::ColorARGB, "XBandPictureFile");
    BindPicture<decltype(xband), XBandRecord>(b, "XBandPictureFile", xband, &Trend::XBands,
                                              &Trend::XBandID);
    BindBandEnd(b, "XBandStart", xband, &XBandRecord::Start, toX, fromX);
    BindBandEnd(b, "XBandStop", xband, &XBandRecord::Stop, toX, fromX);
    BindProperty(b, N("YBandNum"), &Trend::get_YBandNum, &Trend::put_YBandNum);
    BindProperty(b, N("YBandID"), &Trend::get_YBandID, &Trend::put_YBandID);
    BindFill(b, "YBandColor", yband, &YBandRecord::Color, "YBandPictureFile");
    BindPicture<decltype(yband), YBandRecord>(b, "YBandPictureFile", yband, &Trend::YBands,
                                              &Trend::YBandID);
    BindBandEnd(b, "YBandStart", yband, &YBandRecord::Start, toY, fromY);
    BindBandEnd(b, "YBandStop", yband, &YBandRecord::Stop, toY, fromY);
    BindItem(b, "YBandScaleID", yband, &YBandRecord::ScaleID,
             [](Trend& t, std::int32_t v) { return InRange(v, 0, t.ScaleNum - 1); });
}

} // namespace

void BindChartMembers(TrendBuilder& b) {
    BindXAxis(b);
    BindCursor(b);
    BindTracks(b);
    BindScales(b);
    BindBands(b);
}

} // namespace vgk::trend
