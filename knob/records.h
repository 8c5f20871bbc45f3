// The element records of the Knob: annulars (arc bands of constant or tapering width) and tic
// sets (rings of marks with numbers), in their stored field order and widths (Boolean fields
// 16-bit -1/0, enumerations and pixels 32-bit, colours ArgbColor), their enumerations and the
// limits of the count setters. The defaults of a new element are the lists' schema defaults.
#pragma once

#include "platform/automation/variant.h"
#include "platform/draw/draw.h"

#include <QString>

#include <cstdint>

namespace vgk::knob {

// The knob body's outline.
enum KnobBodyShape : std::int32_t {
    BodyNone = 0,
    BodyRectangle = 1,
    BodyCircle = 2,
    BodyRoundedRectangle = 3,
    BodyGear12 = 4,
    BodyGear24 = 5,
    BodyGear36 = 6,
    BodyGear72 = 7,
    BodyGear144 = 8,
};
// The rotor's highlight.
enum ReflectionStyle : std::int32_t { ReflectionNone = 0, ReflectionOneSide = 1, ReflectionBothSides = 2 };
// The sense in which a growing value turns the knob on the screen.
enum TurnDirection : std::int32_t { Clockwise = 0, CounterClockwise = 1 };
// On which side of its reference circle a tapering band lies.
enum AnnularEdgeMode : std::int32_t { EdgeInside = 0, EdgeOutside = 1 };

// One arc band about the knob centre.
struct KnobAnnularRecord {
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;
    double StartAngle = 0;
    double SpanAngle = 0;
    double Radius = 0;
    std::int32_t StartWidth = 0;
    std::int32_t EndWidth = 0;
    std::int32_t WidthMode = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t ShadowWidth = 0;
    bool operator==(const KnobAnnularRecord&) const = default;
};

// One tic set: LineNum + 1 positions from StartAngle over SpanAngle.
struct KnobTicRecord {
    std::int32_t LineNum = 0;
    std::int32_t MajorNum = 0;
    std::int16_t MajorVisible = VariantFalse;
    std::int32_t Shape = 0;
    std::int32_t LineLength = 0;
    std::int32_t LineWidth = 0;
    double LineRadius = 0;
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t GradientMode = 0;
    double MaxNumber = 0;
    double MinNumber = 0;
    std::int32_t Direction = 0; // stored and saved; the drawing follows the control's Direction
    std::int16_t Numerical = VariantFalse;
    double NumberRadius = 0;
    ArgbColor NumberColor = 0;
    std::int32_t NumberFontID = 0;
    QString NumberFormat;
    std::int16_t NumberRotateEnabled = VariantFalse;
    double StartAngle = 0;
    double SpanAngle = 0;
    std::int32_t ShadowWidth = 0;
    bool operator==(const KnobTicRecord&) const = default;
};

// List limits of the count setters.
inline constexpr std::int32_t AnnularNumMax = 100;
inline constexpr std::int32_t TicNumMax = 100;

} // namespace vgk::knob
