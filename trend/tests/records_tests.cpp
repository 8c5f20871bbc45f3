// Default records of the chart's items and the list limits.
#include "trend/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vgk::trend {
namespace {

// One row of a defaults table: every field, whether integer, colour or double, is widened to
// double so a single list can hold them all, and the name is printed when the row fails.
struct FieldCase {
    const char* field;
    double actual;
    double expected;
};

// Colour fields hold ARGB as a signed 32-bit value, so a literal is reinterpreted as int32 before
// widening. For example, 0xFF000000 becomes -16777216, which is what double(t.FillEndColor) must
// equal.
constexpr double Argb(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}

// Uses EXPECT_EQ rather than ASSERT_EQ, so every wrong field in the table is reported in one run.
// Exact double equality is used because each expected value is a small integer or a half, and both
// are representable exactly.
void ExpectFields(const std::vector<FieldCase>& cases) {
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.field;
}

// The defaults that layout, drawing, the property bag and the pages build on, on linear axes.
TEST(TrendRecordDefaults, LinearAxes) {
    // The records come straight from their Init functions, with no chart or layout involved, so
    // only the factory values are checked here.
    const TrackRecord t = InitTrackDefaults();
    const ScaleRecord s = InitScaleDefaults();
    // The two arguments are the x and y data types. Zero for both selects linear axes, and the
    // logarithmic test below varies them.
    const VarRecord v = InitVarDefaults(0, 0);
    // The band records take only one axis type: x bands take the x type and y bands take the y
    // type.
    const XBandRecord xb = InitXBandDefaults(0);
    const YBandRecord yb = InitYBandDefaults(0);
    const LegendRecord l = InitLegendDefaults();
    const MarkRecord m = InitMarkDefaults(0, 0);
    const AnnotationRecord a = InitAnnotationDefaults(0, 0);

    // Tri-state flags such as Scale.LabelVisible and Var.Visible are expected as -1 and cleared
    // ones as 0. The linear band range -1..1 is the one that the logarithmic test below replaces.
    ExpectFields({
        {"Track.FillStartColor", double(t.FillStartColor), Argb(0xFF87CEEB)},
        {"Track.FillEndColor", double(t.FillEndColor), Argb(0xFF000000)},
        {"Track.GradientMode", double(t.GradientMode), 4},
        {"Track.XTicMode", double(t.XTicMode), 1},
        {"Track.XTicColor", double(t.XTicColor), Argb(0xFF0000FF)},
        {"Track.XTicOffset", double(t.XTicOffset), 5},
        {"Track.XTicLineStyle", double(t.XTicLineStyle), 2},
        {"Track.Start", t.Start, 0},
        {"Track.Stop", t.Stop, 1},

        {"Scale.Stop", s.Stop, 1},
        {"Scale.DataType", double(s.DataType), 0},
        {"Scale.Max", s.Max, 10},
        {"Scale.Min", s.Min, -10},
        {"Scale.DisplayMax", s.DisplayMax, 10},
        {"Scale.DisplayMin", s.DisplayMin, -10},
        {"Scale.TicOffset", double(s.TicOffset), 5},
        {"Scale.TicLineStyle", double(s.TicLineStyle), 2},
        {"Scale.LabelAlignMode", double(s.LabelAlignMode), 2},
        {"Scale.LabelVisible", double(s.LabelVisible), -1},
        {"Scale.Invert", double(s.Invert), 0},
        {"Scale.MajorTicNum", double(s.MajorTicNum), 5},
        {"Scale.MinorTicNum", double(s.MinorTicNum), 4},
        {"Scale.TicVisible", double(s.TicVisible), -1},
        {"Scale.GridVisible", double(s.GridVisible), -1},
        {"Scale.SliderVisible", double(s.SliderVisible), -1},
        {"Scale.TrackID", double(s.TrackID), 0},

        {"Var.ScaleID", double(v.ScaleID), 0},
        {"Var.GraphType", double(v.GraphType), 0},
        {"Var.AreaFill", double(v.AreaFill), 0},
        {"Var.SetPointValue", v.SetPointValue, 0},
        {"Var.LineColorARGB", double(v.LineColorARGB), Argb(0xFF000000)},
        {"Var.LineWidth", double(v.LineWidth), 1},
        {"Var.Visible", double(v.Visible), -1},
        {"Var.PointSize", double(v.PointSize), 3},
        {"Var.PointShape", double(v.PointShape), 1},
        {"Var.PointFillStartColor", double(v.PointFillStartColor), Argb(0xFFFFFF00)},
        {"Var.DigitalX", v.DigitalX, 0.5},
        {"Var.DigitalY", v.DigitalY, 0.5},
        {"Var.DeltaX", v.DeltaX, 1},
        {"Var.LastX", v.LastX, -1},

        {"XBand.Start", xb.Start, -1},
        {"XBand.Stop", xb.Stop, 1},
        {"XBand.ColorARGB", double(xb.ColorARGB), Argb(0xFFFF0000)},
        {"YBand.Start", yb.Start, -1},
        {"YBand.Stop", yb.Stop, 1},
        {"YBand.Color", double(yb.Color), Argb(0xFFFF0000)},
        {"YBand.ScaleID", double(yb.ScaleID), 0},

        {"Legend.X", l.X, 0.5},
        {"Legend.Y", l.Y, 0.5},
        {"Legend.Width", double(l.Width), 20},
        {"Legend.Height", double(l.Height), 10},
        {"Legend.FillStartColor", double(l.FillStartColor), Argb(0xFFFF0000)},
        {"Legend.GradientMode", double(l.GradientMode), 0},
        {"Legend.BorderWidth", double(l.BorderWidth), 1},
        {"Legend.TextAlign", double(l.TextAlign), 0},

        {"Mark.Shape", double(m.Shape), 1},
        {"Mark.Width", double(m.Width), 8},
        {"Mark.Height", double(m.Height), 8},
        {"Mark.YAlignMode", double(m.YAlignMode), 2},
        {"Mark.XAlignMode", double(m.XAlignMode), 2},
        {"Mark.GradientMode", double(m.GradientMode), 4},
        {"Mark.BorderWidth", double(m.BorderWidth), 1},

        {"Annotation.TextColor", double(a.TextColor), Argb(0xFFFFFFFF)},
        {"Annotation.YAlignMode", double(a.YAlignMode), 0},
        {"Annotation.XAlignMode", double(a.XAlignMode), 0},
        {"Annotation.FillStartColor", double(a.FillStartColor), Argb(0xFFD3D3D3)},
        {"Annotation.FillEndColor", double(a.FillEndColor), Argb(0xFF808080)},
        {"Annotation.GradientMode", double(a.GradientMode), 4},
        {"Annotation.BorderWidth", double(a.BorderWidth), 1},
    });

    // The text defaults are QStrings, so they are compared outside the numeric table.
    EXPECT_EQ(s.LabelFormat, QStringLiteral("##0.0"));
    EXPECT_EQ(l.Text, QStringLiteral("Legend"));
    EXPECT_EQ(a.Text, QStringLiteral("AnnotationX"));
    // No record starts with a picture file name or a loaded picture image.
    EXPECT_TRUE(t.PictureFile.isEmpty());
    EXPECT_FALSE(t.PictureImage || xb.PictureImage || yb.PictureImage || l.PictureImage ||
                 m.PictureImage);
    // Rectangles start equal to a default RectI; only the track's plot rectangle and the legend's
    // hit rectangle are checked.
    EXPECT_EQ(t.PlotRect, RectI{});
    EXPECT_EQ(l.HitRect, RectI{});
}

// A new variable starts with an empty ring and no statistics, whatever the axes.
TEST(TrendRecordDefaults, VariableRunTimeFieldsStartAtZero) {
    // Non-zero axis types are passed on purpose, to show that the runtime fields do not depend on
    // the axis type.
    const VarRecord v = InitVarDefaults(1, 1);
    for (double f : {v.Max, v.MaxToX, v.Min, v.MinToX, v.Avg, v.VisibleMax, v.VisibleMin,
                     v.VisibleAvg, v.PauseLastX})
        EXPECT_EQ(f, 0);
    EXPECT_EQ(v.WriteIndex, 0);
    EXPECT_EQ(v.PauseWriteIndex, 0);
    // The wrap flags are compared with VariantFalse rather than a bare 0.
    EXPECT_EQ(v.Wrapped, VariantFalse);
    EXPECT_EQ(v.PauseWrapped, VariantFalse);
}

// On a logarithmic axis the x and y defaults are stored as logarithms (1 and 2 read as 10 and
// 100); any non-zero data type counts as logarithmic. LastX is in user units and becomes 1.
TEST(TrendRecordDefaults, LogarithmicAxesStoreLogValues) {
    struct AxisCase {
        std::int32_t xType, yType;
    };
    // The case {-1, 2} shows that negative and larger type values also select the logarithmic
    // defaults, because only "non-zero" is tested.
    for (const AxisCase c :
         {AxisCase{0, 0}, AxisCase{1, 0}, AxisCase{0, 1}, AxisCase{1, 1}, AxisCase{-1, 2}}) {
        SCOPED_TRACE(testing::Message() << "XDataType " << c.xType << ", scale 0 " << c.yType);
        // These mirror the rule under test: an axis is logarithmic exactly when its type is
        // non-zero.
        const bool xLog = c.xType != 0, yLog = c.yType != 0;
        const VarRecord v = InitVarDefaults(c.xType, c.yType);
        const AnnotationRecord a = InitAnnotationDefaults(c.xType, c.yType);
        const MarkRecord m = InitMarkDefaults(c.xType, c.yType);
        // Mark and annotation records depend on both types, while each band record depends on only
        // its own axis. For example, InitXBandDefaults(1) yields 1..2, and on a log axis that
        // means 10..100.
        const XBandRecord xb = InitXBandDefaults(c.xType);
        const YBandRecord yb = InitYBandDefaults(c.yType);
        // A worked case: with xType 1 and yType 0, LastX is 1 and XBand is 1..2, while YBand stays
        // -1..1 and SetPointValue stays 0.
        ExpectFields({
            {"Var.SetPointValue", v.SetPointValue, yLog ? 1.0 : 0.0},
            {"Var.LastX", v.LastX, xLog ? 1.0 : -1.0},
            {"Annotation.XValue", a.XValue, xLog ? 1.0 : 0.0},
            {"Annotation.YValue", a.YValue, yLog ? 1.0 : 0.0},
            {"Mark.XValue", m.XValue, xLog ? 1.0 : 0.0},
            {"Mark.YValue", m.YValue, yLog ? 1.0 : 0.0},
            {"XBand.Start", xb.Start, xLog ? 1.0 : -1.0},
            {"XBand.Stop", xb.Stop, xLog ? 2.0 : 1.0},
            {"YBand.Start", yb.Start, yLog ? 1.0 : -1.0},
            {"YBand.Stop", yb.Stop, yLog ? 2.0 : 1.0},
        });
    }
}

// Minimum and maximum rows share one label, so a failure is told apart by the expected value.
// Tracks, scales and variables must number at least one, while bands, annotations, legends and
// marks may number zero.
TEST(TrendRecordLimits, ListCounts) {
    ExpectFields({
        {"TrackNum", double(TrackNumMin), 1},
        {"TrackNum", double(TrackNumMax), 50},
        {"ScaleNum", double(ScaleNumMin), 1},
        {"ScaleNum", double(ScaleNumMax), 50},
        {"VarNum", double(VarNumMin), 1},
        {"VarNum", double(VarNumMax), 1000},
        {"XBandNum", double(XBandNumMin), 0},
        {"XBandNum", double(XBandNumMax), 50},
        {"YBandNum", double(YBandNumMin), 0},
        {"YBandNum", double(YBandNumMax), 50},
        {"AnnotationNum", double(AnnotationNumMin), 0},
        {"AnnotationNum", double(AnnotationNumMax), 100},
        {"LegendNum", double(LegendNumMin), 0},
        {"LegendNum", double(LegendNumMax), 100},
        {"MarkNum", double(MarkNumMin), 0},
        {"MarkNum", double(MarkNumMax), 100},
    });
}

} // namespace
} // namespace vgk::trend
