// The SegDisplay's own records: the LED cluster (one row of digit cells with its text source,
// cell type, colours, geometry and blinking) and its digit cells, with their defaults and limits.
// Boolean fields are 16-bit (-1/0), like every record of the package.
#pragma once

#include "platform/automation/variant.h"
#include "platform/draw/draw.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vgk::segdisplay {

// One digit cell: its top-left corner and size in pixels of the control surface, and the
// character last drawn into it.
struct DigitCell {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    QString Char;
};

// The cluster's fields in their record order (the order of a style-library entry).
struct LEDCluster {
    std::int32_t Mode = 0; // 0 date or time, 1 number, 2 text
    std::int32_t DateType = 0;
    std::int32_t LEDBitNum = 0;
    std::int32_t Decimals = 0;
    double Value = 0;
    QString AlphaText;
    std::int16_t LeadingZeros = VariantFalse;
    std::int32_t PlusMinusMode = 0;
    std::int16_t BlinkEnabled = VariantFalse;
    std::int32_t LedType = 0;
    ArgbColor LedOffColor = 0;
    // The working colour of lit segments: LedOnColor, or transparent white in the dark phase of
    // blinking.
    ArgbColor LitColor = 0;
    ArgbColor LedOnColor = 0;
    std::int32_t ItalicAngle = 0;
    std::int32_t LedHeight = 0;
    std::int32_t LedWidth = 0;
    double LedX = 0;
    double LedY = 0;
    std::int32_t SegmentWidth = 0;
    std::int32_t InSegmentWidth = 0;
    std::int32_t SegmentSeparation = 0;
    std::int32_t HSpace = 0;
    std::int32_t DecimalSize = 0;
    std::int32_t DecimalXOffset = 0;
    std::int32_t DecimalYOffset = 0;
    std::int32_t DecimalShape = 0;
    std::vector<DigitCell> Cells;
};

// The lit colour of the dark blink phase: white, fully transparent.
inline constexpr ArgbColor DarkPhaseColor = ArgbColor(0x00FFFFFF);

// The cluster count the setter keeps, and the bound above which a stored count reads as it.
inline constexpr std::int32_t ClusterNumMax = 20;
inline constexpr std::int32_t StoredClusterNumMax = 100;
// The cell count a cluster may hold, whatever was stored.
inline constexpr std::int32_t CellNumMax = 100;

// The designed size of a new control, in pixels (3000 x 1065 twips).
inline constexpr int DesignWidth = 200;
inline constexpr int DesignHeight = 71;

// A new cluster: the defaults of every field and 7 empty cells.
LEDCluster DefaultCluster();

} // namespace vgk::segdisplay
