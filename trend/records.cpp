/*
 * Builds the default record that each new chart item receives: tracks, scales, variables,
 * annotations, legends, marks and x and y bands. Each routine starts from the empty,
 * default-constructed record and fills in the fields a new item shows. Items that hold x or y
 * values take the x data type and scale 0's data type, and store values that suit a logarithmic
 * axis whenever that type is non-zero. Argb only casts a packed 32-bit colour to ArgbColor, so
 * every colour here is written as one literal.
 */
#include "trend/records.h"

namespace vgk::trend {

namespace {

constexpr ArgbColor Argb(std::uint32_t value) {
    return static_cast<ArgbColor>(value);
}

// Any non-zero data type is treated as logarithmic when a default is stored.
constexpr bool IsLog(std::int32_t dataType) {
    // Any value other than 0 counts as logarithmic, so an out-of-range type such as 2 also picks
    // the logarithmic defaults.
    return dataType != 0;
}

} // namespace

TrackRecord InitTrackDefaults() {
    TrackRecord r;
    r.FillStartColor = Argb(0xFF87CEEB);
    r.FillEndColor = Argb(0xFF000000);
    r.GradientMode = 4;
    r.XTicMode = AsLong(XTicPlacement::Bottom);
    r.XTicColor = Argb(0xFF0000FF);
    r.XTicOffset = 5;
    r.XTicLineStyle = AsLong(TicLineStyle::Sunken1);
    r.Start = 0;
    // Start 0 and Stop 1 are fractions, so a new track covers the whole plot area across the
    // stacking direction.
    r.Stop = 1;
    return r;
}

ScaleRecord InitScaleDefaults() {
    ScaleRecord r;
    r.Start = 0;
    r.Stop = 1;
    r.DataType = AsLong(AxisDataType::Linear);
    // The limits suit the Linear DataType set above, and the display window starts equal to the
    // full range of -10 to 10, so nothing is hidden.
    r.Max = 10;
    r.Min = -10;
    r.DisplayMax = 10;
    r.DisplayMin = -10;
    r.TicColor = Argb(0xFF000000);
    r.TicOffset = 5;
    r.TicMode = AsLong(ScaleSide::Left);
    r.TicLineStyle = AsLong(TicLineStyle::Sunken1);
    r.LabelColor = Argb(0xFF000000);
    r.LabelFontID = 0;
    r.LabelAlignMode = AsLong(LabelAlign::Center);
    r.LabelOffset = 0;
    r.LabelFormat = QStringLiteral("##0.0");
    r.LabelVisible = VariantTrue;
    r.Invert = VariantFalse;
    r.MajorTicNum = 5;
    r.MinorTicNum = 4;
    r.TicVisible = VariantTrue;
    r.GridVisible = VariantTrue;
    r.SliderVisible = VariantTrue;
    // A new scale sits beside track 0, which always exists because TrackNumMin is 1.
    r.TrackID = 0;
    return r;
}

VarRecord InitVarDefaults(std::int32_t xDataType, std::int32_t scale0DataType) {
    VarRecord r; // statistics and ring positions start at 0, not wrapped
    r.ScaleID = 0;
    r.GraphType = AsLong(GraphType::Line);
    r.AreaFill = VariantFalse;
    // On a logarithmic scale 0 the stored baseline 1 reads back as 10; on a linear one the
    // baseline of fills and bars is 0.
    r.SetPointValue = IsLog(scale0DataType) ? 1 : 0;
    r.LineColorARGB = Argb(0xFF000000);
    r.LineWidth = 1;
    r.Visible = VariantTrue;
    r.PointSize = 3;
    r.PointShape = AsLong(PointShape::Rectangle);
    r.PointBorderWidth = 0;
    r.PointBorderColor = Argb(0xFF000000);
    r.PointFillStartColor = Argb(0xFFFFFF00);
    r.PointFillEndColor = Argb(0xFF000000);
    r.PointGradientMode = 0;
    r.PointShadowWidth = 0;
    r.DigitalFontID = 0;
    r.DigitalX = 0.5;
    r.DigitalY = 0.5;
    r.DigitalColorARGB = Argb(0xFF000000);
    // With LastX at -1 on a linear x axis, the first AddY lands at -1 + 1 = 0.
    r.DeltaX = 1;
    // LastX is in user units: on a logarithmic x axis the first AddY lands at 1 + DeltaX.
    r.LastX = IsLog(xDataType) ? 1 : -1;
    return r;
}

AnnotationRecord InitAnnotationDefaults(std::int32_t xDataType, std::int32_t scale0DataType) {
    AnnotationRecord r;
    r.Text = QStringLiteral("AnnotationX");
    r.TextColor = Argb(0xFFFFFFFF);
    // A stored 1 on a logarithmic x axis reads back as x = 10, while a linear axis anchors the new
    // annotation at 0; YValue follows scale 0 in the same way.
    r.XValue = IsLog(xDataType) ? 1 : 0;
    r.YValue = IsLog(scale0DataType) ? 1 : 0;
    r.ScaleID = 0;
    r.TextFontID = 0;
    r.YAlignMode = AsLong(VerticalAlign::Top);
    r.XAlignMode = AsLong(HorizontalAlign::Left);
    r.YOffset = 0;
    r.XOffset = 0;
    r.FillStartColor = Argb(0xFFD3D3D3);
    r.FillEndColor = Argb(0xFF808080);
    r.GradientMode = 4;
    r.ShadowWidth = 0;
    r.BorderColor = Argb(0xFF000000);
    r.BorderWidth = 1;
    return r;
}

LegendRecord InitLegendDefaults() {
    LegendRecord r;
    // X and Y are fractions of the control, so 0.5 puts a new legend at its centre.
    r.X = 0.5;
    r.Y = 0.5;
    r.Width = 20;
    r.Height = 10;
    r.FillStartColor = Argb(0xFFFF0000);
    r.FillEndColor = Argb(0xFF000000);
    r.GradientMode = 0;
    r.BorderColor = Argb(0xFF000000);
    r.BorderWidth = 1;
    r.ShadowWidth = 0;
    r.Text = QStringLiteral("Legend");
    r.TextAlign = AsLong(LegendTextSide::Right);
    r.TextFontID = 0;
    r.TextXOffset = 0;
    r.TextYOffset = 0;
    r.TextColor = Argb(0xFF000000);
    return r;
}

MarkRecord InitMarkDefaults(std::int32_t xDataType, std::int32_t scale0DataType) {
    MarkRecord r;
    r.Shape = AsLong(TrendMarkShape::Rectangle);
    r.Width = 8;
    r.Height = 8;
    // The anchor follows the same rule as an annotation's: stored 1 on a logarithmic axis and 0 on
    // a linear one.
    r.XValue = IsLog(xDataType) ? 1 : 0;
    r.YValue = IsLog(scale0DataType) ? 1 : 0;
    r.ScaleID = 0;
    r.YAlignMode = AsLong(VerticalAlign::Middle);
    r.XAlignMode = AsLong(HorizontalAlign::Center);
    r.YOffset = 0;
    r.XOffset = 0;
    r.FillStartColor = Argb(0xFFFF0000);
    r.FillEndColor = Argb(0xFF000000);
    r.GradientMode = 4;
    r.BorderColor = Argb(0xFF000000);
    r.BorderWidth = 1;
    r.ShadowWidth = 0;
    return r;
}

YBandRecord InitYBandDefaults(std::int32_t scale0DataType) {
    YBandRecord r;
    // Stored 1 and 2 on a logarithmic scale: they read back as 10 and 100.
    r.Start = IsLog(scale0DataType) ? 1 : -1;
    r.Stop = IsLog(scale0DataType) ? 2 : 1;
    r.Color = Argb(0xFFFF0000);
    r.ScaleID = 0;
    return r;
}

XBandRecord InitXBandDefaults(std::int32_t xDataType) {
    XBandRecord r;
    // On a linear axis the new band runs from -1 to 1 in user units; on a logarithmic one the
    // stored 1 and 2 read back as 10 and 100.
    r.Start = IsLog(xDataType) ? 1 : -1;
    r.Stop = IsLog(xDataType) ? 2 : 1;
    r.ColorARGB = Argb(0xFFFF0000);
    return r;
}

} // namespace vgk::trend
