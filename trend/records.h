// The Trend chart's item records (tracks, scales, variables, x and y bands, legends, marks,
// annotations, broken points), the enumerations their fields take, the limits of each item list
// and the routines that make a new item's default record.
//
// The records are also the element types of the style-library entry, which stores them field by
// field, so the order and the widths of the fields are fixed: Boolean fields are 16-bit (-1/0),
// Long fields 32-bit, colours ArgbColor. Fields marked run time or computed are never persisted.
//
// A record built with its default constructor is the empty record (every number 0, every string
// empty, no picture), as a list holds it right after being re-dimensioned; the Init...Defaults
// routines give the record a new item receives.
//
// Values in axis units are the user's value on a linear axis and its base-10 logarithm on a
// logarithmic one (XDataType for x values, the item's scale DataType for y values).
#pragma once

#include "platform/automation/variant.h"
#include "platform/draw/draw.h"
#include "shared/gdip.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <type_traits>

namespace vgk::trend {

// ---- Enumerations of the item fields ------------------------------------------------------------
// The fields themselves are Long; these name their values.

enum class GraphType : std::int32_t { Line = 0, Step = 1, Logic = 2, Bar = 3, Candle = 4 };

enum class PointShape : std::int32_t {
    None = 0,
    Rectangle = 1,
    Circle = 2,
    Diamond = 3,
    Plus = 4,
    Cross = 5,
    Triangle = 6,
};

enum class TrendMarkShape : std::int32_t {
    None = 0,
    Rectangle = 1,
    Circle = 2,
    RoundedRectangle = 3,
    Diamond = 4,
    Triangle1 = 5,
    Triangle2 = 6,
    Triangle3 = 7,
    Triangle4 = 8,
    Arrow1 = 9,
    Arrow2 = 10,
    Arrow3 = 11,
    Arrow4 = 12,
};

// Of a scale's DataType and of XDataType.
enum class AxisDataType : std::int32_t { Linear = 0, Logarithmic = 1 };

enum class TicLineStyle : std::int32_t {
    Flat = 0,
    Raised1 = 1,
    Sunken1 = 2,
    Raised2 = 3,
    Sunken2 = 4
};

// The edges of a track that carry its x tics.
enum class XTicPlacement : std::int32_t { None = 0, Bottom = 1, Top = 2, Both = 3 };

// Left stands below the track and Right above it when the chart is vertical (Orientation 1).
enum class ScaleSide : std::int32_t { Left = 0, Right = 1 };

// Of a scale's LabelAlignMode and of XLabelAlign.
enum class LabelAlign : std::int32_t { Left = 0, Right = 1, Center = 2 };

// Placement of a mark's or annotation's box against its anchor point.
enum class HorizontalAlign : std::int32_t { Left = 0, Right = 1, Center = 2 };
enum class VerticalAlign : std::int32_t { Top = 0, Bottom = 1, Middle = 2 };

// The side of a legend's box on which its text stands.
enum class LegendTextSide : std::int32_t { Right = 0, Left = 1 };

// The Long value of an enumerator, for comparing with and storing into a record field.
template <typename E>
requires std::is_enum_v<E>
constexpr std::int32_t AsLong(E e) {
    return static_cast<std::int32_t>(e);
}

// ---- List limits --------------------------------------------------------------------------------
// A count setter ignores a count above the maximum; for the lists whose minimum is 0 a count
// below 1 empties the list. Every selector runs from 0 to count - 1.

inline constexpr std::int32_t TrackNumMin = 1;
inline constexpr std::int32_t TrackNumMax = 50;
inline constexpr std::int32_t ScaleNumMin = 1;
inline constexpr std::int32_t ScaleNumMax = 50;
inline constexpr std::int32_t VarNumMin = 1;
inline constexpr std::int32_t VarNumMax = 1000;
inline constexpr std::int32_t XBandNumMin = 0;
inline constexpr std::int32_t XBandNumMax = 50;
inline constexpr std::int32_t YBandNumMin = 0;
inline constexpr std::int32_t YBandNumMax = 50;
inline constexpr std::int32_t AnnotationNumMin = 0;
inline constexpr std::int32_t AnnotationNumMax = 100;
inline constexpr std::int32_t LegendNumMin = 0;
inline constexpr std::int32_t LegendNumMax = 100;
inline constexpr std::int32_t MarkNumMin = 0;
inline constexpr std::int32_t MarkNumMax = 100;

// ---- Records ------------------------------------------------------------------------------------

// A horizontal or vertical strip of the plot area.
struct TrackRecord {
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;       // GradientMode
    QString PictureFile;                 // a loaded picture replaces the fill
    std::shared_ptr<Image> PictureImage; // run time: the image loaded from PictureFile
    std::int32_t XTicMode = 0;           // XTicPlacement
    ArgbColor XTicColor = 0;
    std::int32_t XTicOffset = 0;    // pixels between the track and its x tic line
    std::int32_t XTicLineStyle = 0; // TicLineStyle
    double Start = 0;               // fraction of the plot area across the stacking direction
    double Stop = 0;
    RectI PlotRect;  // computed: the track's rectangle
    RectI FrameRect; // computed: the track's inner rectangle
};

// A value axis placed beside a track.
struct ScaleRecord {
    double Start = 0; // fraction of the track along the scale
    double Stop = 0;
    std::int32_t DataType = 0; // AxisDataType
    double Max = 0;            // axis units
    double Min = 0;
    double DisplayMax = 0;
    double DisplayMin = 0;
    ArgbColor TicColor = 0;
    std::int32_t TicOffset = 0;    // pixels between the track and the tic line
    std::int32_t TicMode = 0;      // ScaleSide
    std::int32_t TicLineStyle = 0; // TicLineStyle
    ArgbColor LabelColor = 0;
    std::int32_t LabelFontID = 0;    // index into the font list
    std::int32_t LabelAlignMode = 0; // LabelAlign
    std::int32_t LabelOffset = 0;    // pixels between the tics and the numbers
    QString LabelFormat;
    std::int16_t LabelVisible = VariantFalse;
    std::int16_t Invert = VariantFalse; // values grow the other way
    std::int32_t MajorTicNum = 0;
    std::int32_t MinorTicNum = 0; // per major interval
    std::int16_t TicVisible = VariantFalse;
    std::int16_t GridVisible = VariantFalse;
    std::int16_t SliderVisible = VariantFalse;
    std::int32_t TrackID = 0;
    RectI LabelRect;        // computed: the strip beside the track holding tics and numbers
    RectI DisplayMaxHandle; // computed: the scale slider's handle at DisplayMax
    RectI DisplayMinHandle; // computed: the scale slider's handle at DisplayMin
};

// A variable: one data series. It holds no strings.
struct VarRecord {
    std::int32_t ScaleID = 0;
    std::int32_t GraphType = 0;           // GraphType
    std::int16_t AreaFill = VariantFalse; // fill between the curve and the SetPointValue line
    double SetPointValue = 0;             // axis units of the scale: baseline of fills and bars
    ArgbColor LineColorARGB = 0;
    std::int32_t LineWidth = 0;
    std::int16_t Visible = VariantFalse;
    std::int32_t PointSize = 0;  // point shapes and bar width
    std::int32_t PointShape = 0; // PointShape
    std::int32_t PointBorderWidth = 0;
    ArgbColor PointBorderColor = 0;
    ArgbColor PointFillStartColor = 0;
    ArgbColor PointFillEndColor = 0;
    std::int32_t PointGradientMode = 0; // GradientMode
    std::int32_t PointShadowWidth = 0;
    std::int32_t DigitalFontID = 0;
    double DigitalX = 0; // fraction of the control width
    double DigitalY = 0; // fraction of the control height
    ArgbColor DigitalColorARGB = 0;
    double DeltaX = 0; // user units: the step AddY adds to LastX
    double LastX = 0;  // user units: x of the newest sample
    // Run time: statistics of the buffered samples and of those inside the displayed x range.
    double Max = 0;
    double MaxToX = 0;
    double Min = 0;
    double MinToX = 0;
    double Avg = 0;
    double VisibleMax = 0;
    double VisibleMin = 0;
    double VisibleAvg = 0;
    // Run time: the ring position and its copy inside the pause buffers.
    std::int32_t WriteIndex = 0;
    std::int16_t Wrapped = VariantFalse;
    std::int32_t PauseWriteIndex = 0;
    std::int16_t PauseWrapped = VariantFalse;
    double PauseLastX = 0;
};

// A zone of the x axis across every track.
struct XBandRecord {
    double Start = 0; // x axis units
    double Stop = 0;
    ArgbColor ColorARGB = 0;
    QString PictureFile;
    std::shared_ptr<Image> PictureImage; // run time
};

// A zone of a scale's values across its track.
struct YBandRecord {
    double Start = 0; // axis units of its scale
    double Stop = 0;
    ArgbColor Color = 0;
    QString PictureFile;
    std::shared_ptr<Image> PictureImage; // run time
    std::int32_t ScaleID = 0;
};

struct LegendRecord {
    double X = 0; // fraction of the control width
    double Y = 0; // fraction of the control height
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0; // GradientMode
    QString PictureFile;
    std::shared_ptr<Image> PictureImage; // run time
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t ShadowWidth = 0;
    QString Text;
    std::int32_t TextAlign = 0; // LegendTextSide
    std::int32_t TextFontID = 0;
    std::int32_t TextXOffset = 0;
    std::int32_t TextYOffset = 0;
    ArgbColor TextColor = 0;
    RectI HitRect; // computed when drawn: the area of the double-click test
};

struct MarkRecord {
    std::int32_t Shape = 0; // TrendMarkShape
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    double XValue = 0; // x axis units
    double YValue = 0; // axis units of its scale
    std::int32_t ScaleID = 0;
    std::int32_t YAlignMode = 0; // VerticalAlign
    std::int32_t XAlignMode = 0; // HorizontalAlign
    std::int32_t YOffset = 0;
    std::int32_t XOffset = 0;
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;       // GradientMode
    QString PictureFile;                 // drawn instead of the shape
    std::shared_ptr<Image> PictureImage; // run time
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t ShadowWidth = 0;
    RectI HitRect; // computed when drawn
};

struct AnnotationRecord {
    QString Text;
    ArgbColor TextColor = 0;
    double XValue = 0; // x axis units
    double YValue = 0; // axis units of its scale
    std::int32_t ScaleID = 0;
    std::int32_t TextFontID = 0;
    std::int32_t YAlignMode = 0; // VerticalAlign
    std::int32_t XAlignMode = 0; // HorizontalAlign
    std::int32_t YOffset = 0;
    std::int32_t XOffset = 0;
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0; // GradientMode
    std::int32_t ShadowWidth = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    RectI HitRect; // computed when drawn
};

// A point at which a variable's curve is interrupted (kept in the control's BrokenPoints list).
struct BrokenPointRecord {
    std::int32_t VarID = 0;
    double X = 0; // the sample x in user units
};

// Captions use the frame's CaptionRecord (with its HitRect) and fonts the frame's FontList.

// ---- Default records ----------------------------------------------------------------------------
// Each returns a complete new record and changes nothing else. A new item belongs to scale 0, so
// its y values are stored in the form of scale 0's DataType, its x values in that of XDataType;
// any non-zero data type counts as logarithmic.

TrackRecord InitTrackDefaults();
ScaleRecord InitScaleDefaults();
VarRecord InitVarDefaults(std::int32_t xDataType, std::int32_t scale0DataType);
AnnotationRecord InitAnnotationDefaults(std::int32_t xDataType, std::int32_t scale0DataType);
LegendRecord InitLegendDefaults();
MarkRecord InitMarkDefaults(std::int32_t xDataType, std::int32_t scale0DataType);
YBandRecord InitYBandDefaults(std::int32_t scale0DataType);
XBandRecord InitXBandDefaults(std::int32_t xDataType);

} // namespace vgk::trend
