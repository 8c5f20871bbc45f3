// The element records of the Gauge: panels (scale axes), bands, pointers and tic sets, in their
// stored field order and widths (Boolean fields 16-bit -1/0, enumerations and pixels 32-bit,
// colours ArgbColor), their enumerations with the texts the pages list, and the defaults of a new
// element. The style library copies whole records in this field order.
#pragma once

#include "platform/automation/variant.h"
#include "platform/draw/draw.h"
#include "platform/surface/geometry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace vgk::gauge {

// Panel Orientation: 0 along the width, 1 along the height (any other value counts as 1).
enum GaugeOrientation : std::int32_t { Horizontal = 0, Vertical = 1 };
// Panel Direction: 0 Min at Start, 1 Min at Stop (any other value counts as 1).
enum GaugeDirection : std::int32_t { Forward = 0, Backward = 1 };
// Pointer Type.
enum PointerType : std::int32_t { PointerValueType = 0, PointerRangeType = 1 };
// Band Shape and a range pointer's Shape.
enum BandShape : std::int32_t {
    BandNone = 0,
    BandRectangle = 1,
    BandEllipse = 2,
    BandRoundedRectangle = 3,
    BandTriangle = 4,
    BandThermometer = 5,
};
// Tic set LineShape and a value pointer's Shape.
enum GaugeMarkShape : std::int32_t {
    MarkNone = 0,
    MarkRectangle = 1,
    MarkCircle = 2,
    MarkTriangle = 3,
    MarkDiamond = 4,
    MarkTrapezoid = 5,
    MarkWedge = 6,
    MarkStar = 7,
};
// Pointer DigitalStyle.
enum DigitalStyle : std::int32_t { DigitalNone = 0, DigitalFixed = 1, DigitalFloating = 2 };

// The texts the pages list for each value, in value order.
QStringList GaugeOrientationTexts();
QStringList GaugeDirectionTexts();
QStringList PointerTypeTexts();
QStringList BandShapeTexts();
QStringList GaugeMarkShapeTexts();
QStringList DigitalStyleTexts();

// One panel: a straight scale axis from Start to Stop (fractions of the surface along the axis).
struct GaugePanelRecord {
    double Max = 0;
    double Min = 0;
    std::int32_t Orientation = 0;
    std::int32_t Direction = 0;
    double Start = 0;
    double Stop = 0;
};

// One band: a coloured zone of values on a panel, Inner..Outer across it.
struct GaugeBandRecord {
    std::int32_t PanelID = 0;
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t ShadowWidth = 0;
    QString PictureFile;
    std::shared_ptr<Image> PictureImage; // run time only
    double Start = 0;
    double Stop = 0;
    double Inner = 0;
    double Outer = 0;
    std::int32_t Shape = 0;
};

// One pointer: a mark at Value (Type 0) or a band shape from Start to Stop (Type 1).
struct GaugePointerRecord {
    std::int32_t PanelID = 0;
    double Inner = 0;
    double Outer = 0;
    double Start = 0;
    double Stop = 0;
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t ShadowWidth = 0;
    QString PictureFile;
    std::shared_ptr<Image> PictureImage; // run time only
    std::int32_t MouseControl = 0;
    std::int32_t Type = 0;
    std::int32_t Shape = 0;
    std::int32_t Width = 0;
    double Value = 0;
    std::int32_t DigitalStyle = 0;
    double DigitalX = 0;
    double DigitalY = 0;
    ArgbColor DigitalColorARGB = 0;
    QString DigitalFormat;
    std::int32_t DigitalFontID = 0;
    RectI HitRect; // run time only: the shape's bounds as last drawn
};

// One tic set: LineNum + 1 marks from Start to Stop with the numbers MinNumber .. MaxNumber.
struct GaugeTicRecord {
    std::int32_t PanelID = 0;
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t ShadowWidth = 0;
    double MaxNumber = 0;
    double MinNumber = 0;
    double Start = 0;
    double Stop = 0;
    std::int32_t LineNum = 0;
    std::int32_t MajorNum = 0;
    std::int16_t MajorVisible = VariantFalse;
    std::int32_t LineShape = 0;
    std::int32_t LineWidth = 0;
    double LineInner = 0;
    double LineOuter = 0;
    std::int16_t Numerical = VariantFalse;
    ArgbColor NumberColor = 0;
    QString NumberFormat;
    double NumberPosition = 0;
    std::int32_t NumberFontID = 0;
};

GaugePanelRecord DefaultPanel();
GaugeBandRecord DefaultBand();
GaugePointerRecord DefaultPointer();
GaugeTicRecord DefaultTic();

// List limits of the count setters.
inline constexpr std::int32_t PanelNumMax = 100;
inline constexpr std::int32_t BandNumMax = 100;
inline constexpr std::int32_t PointerNumMax = 100;
inline constexpr std::int32_t TicNumMax = 100;

} // namespace vgk::gauge
