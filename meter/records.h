// The element records of the Meter: dial faces (panels), hands, tic sets and annulars, in their
// stored field order and widths (Boolean fields 16-bit -1/0, enumerations and pixels 32-bit,
// colours ArgbColor), with the defaults of a new element. The style library copies whole records.
#pragma once

#include "platform/automation/variant.h"
#include "platform/draw/draw.h"
#include "shared/frame_records.h"
#include "shared/gdip.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace vgk::meter {

// HandType: what a hand draws at its value.
enum class HandType : std::int32_t { Needle = 0, Mark = 1, Arc = 2 };

// One dial face: its box on the control, its centre of rotation and its face and border.
struct MeterPanelRecord {
    std::int32_t Left = 0; // pixels
    std::int32_t Top = 0;
    std::int32_t Width = 0; // also the pixel scale of the panel's elements
    std::int32_t Height = 0;
    double OriginX = 0; // centre of rotation, fractions of Width and Height from Left and Top
    double OriginY = 0;
    std::int16_t Visible = VariantFalse; // face, border and glass drawn
    std::int32_t Effect = 0;             // FrameEffect
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;
    QString PictureFile;
    std::shared_ptr<Image> PictureImage; // run time only
    std::int32_t BorderShape = 0;        // FrameShape
    std::int32_t BorderMode = 0;         // FrameBorderMode
    std::int32_t BorderOuterWidth = 0;
    std::int32_t BorderInnerWidth = 0;
    ArgbColor BorderFillStartColor = 0;
    ArgbColor BorderFillEndColor = 0;
    std::int32_t BorderGradientMode = 0;
    bool operator==(const MeterPanelRecord&) const = default;
};

// One hand: its value range and sweep, its look as a needle, mark or arc, its rotor and its
// digital value.
struct MeterHandRecord {
    double Min = 0;
    double Max = 0;
    std::int32_t Direction = 0; // 0 clockwise, 1 counter-clockwise
    double StartAngle = 0;      // degrees, 0 at three o'clock, clockwise
    double SpanAngle = 0;
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    double Radius = 0; // fraction of half the panel's width
    std::int32_t Width = 0;
    std::int32_t Shape = 0; // needle outline 0..15
    std::int32_t MouseControl = 0;
    double DigitalX = 0; // fractions of the panel's width and height
    double DigitalY = 0;
    ArgbColor DigitalColor = 0;
    QString DigitalDecimals; // decimal digits of a whole number 0..10
    std::int32_t DigitalFontID = 0;
    std::int16_t DigitalVisible = VariantFalse;
    double Value = 0;
    std::int32_t PanelID = 0;
    std::int32_t Type = 0;      // HandType
    std::int32_t MarkShape = 0; // 0..10
    std::int32_t MarkLength = 0;
    QString PictureFile;
    std::shared_ptr<Image> PictureImage;
    std::int32_t PictureOriginX = 0; // pixels of the picture on the centre of rotation
    std::int32_t PictureOriginY = 0;
    ArgbColor RotorFillStartColor = 0;
    ArgbColor RotorFillEndColor = 0;
    std::int32_t RotorGradientMode = 0;
    std::int16_t RotorVisible = VariantFalse;
    std::int16_t RotorOnTop = VariantFalse;
    std::int32_t RotorReflectionStyle = 0;
    std::int32_t RotorWidth = 0;
    QString RotorPictureFile;
    std::shared_ptr<Image> RotorPictureImage;
    std::int32_t RotorBorderWidth = 0;
    std::int32_t ShadowWidth = 0;
};

// One scale of marks and numbers.
struct MeterTicRecord {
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
    std::int32_t Direction = 0;
    std::int16_t Numerical = VariantFalse;
    double NumberRadius = 0;
    ArgbColor NumberColor = 0;
    std::int32_t NumberFontID = 0;
    QString NumberFormat;
    std::int16_t NumberRotateEnabled = VariantFalse;
    double StartAngle = 0;
    double SpanAngle = 0;
    std::int32_t PanelID = 0;
    std::int32_t ShadowWidth = 0;
    bool operator==(const MeterTicRecord&) const = default;
};

// One arc band.
struct MeterAnnularRecord {
    ArgbColor FillStartColor = 0;
    ArgbColor FillEndColor = 0;
    std::int32_t GradientMode = 0;
    double StartAngle = 0;
    double SpanAngle = 0;
    double Radius = 0;
    std::int32_t StartWidth = 0;
    std::int32_t EndWidth = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;
    std::int32_t PanelID = 0;
    std::int32_t ShadowWidth = 0;
    bool operator==(const MeterAnnularRecord&) const = default;
};

// A new panel: a square as wide as the control (sw x sh pixels), centred.
MeterPanelRecord DefaultPanel(float sw, float sh);
MeterHandRecord DefaultHand();
MeterTicRecord DefaultTic();
// A new annular: a white-to-red quarter ring from 0 to 90 degrees at half the panel's half-width,
// 5 pixels wide, with a black one-pixel outline, on panel 0.
MeterAnnularRecord DefaultAnnular();

// A new caption: the shared caption defaults.
inline CaptionRecord DefaultCaption() {
    return InitCaptionDefaults();
}

// List limits.
inline constexpr std::int32_t PanelNumMax = 100;
inline constexpr std::int32_t HandNumMax = 100;
inline constexpr std::int32_t AnnularNumMax = 100;
inline constexpr std::int32_t TicNumMax = 100;

} // namespace vgk::meter
