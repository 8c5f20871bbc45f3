// The records of the control frame that every drawn control repeats: the frame appearance
// (background fill or picture, border, render quality, effect), the caption record and the font
// list, with the enumerations their fields take.
//
// Fields that the style library stores are kept in their stored widths: Boolean fields are 16-bit
// (-1/0), enumerated and integer fields 32-bit Long, colours ArgbColor. The enumerations name the
// values of those Long fields. A default-constructed record is the empty record (every number 0,
// every string empty, no picture); each control sets its own defaults for a new instance.
#pragma once

#include "platform/automation/stdfont.h"
#include "platform/automation/variant.h"
#include "platform/draw/draw.h"
#include "shared/drawkit.h" // GradientMode
#include "shared/gdip.h"    // ArgbColor

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vgk {

// ---- Frame enumerations -------------------------------------------------------------------------
// GradientMode (0 to 7) is the drawing kit's (shared/drawkit.h).

// OutLineStyle and InLineStyle: a raised bevel is light at the top-left and dark at the
// bottom-right (a ring shaded from BorderLight to BorderShadow); sunken swaps the two colours.
enum class BevelStyle : std::int32_t { Raised = 1, Sunken = 2 };

// BorderShape: the shape of the face and the border.
enum class FrameShape : std::int32_t { Rectangle = 0, Ellipse = 1, RoundedRectangle = 2 };

// BorderMode: no border, one ring, or an outer and an inner ring.
enum class FrameBorderMode : std::int32_t { None = 0, Simple = 1, Complex = 2 };

// GraphicSmooth: the render quality of every drawing pass.
enum class RenderQuality : std::int32_t { Low = 0, Normal = 1, Good = 2 };

// Effect: the face effect drawn last.
enum class FrameEffect : std::int32_t { None = 0, Glass = 1 };

// ---- Caption enumerations -----------------------------------------------------------------------

// Placement of a text in its box (CaptionAlignMode).
enum class TextAlignMode : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

// Relief of a caption's text (CaptionStyle).
enum class CaptionTextStyle : std::int32_t {
    Flat = 0,
    Raised1 = 1,
    Raised2 = 2,
    Raised3 = 3,
    Sunken1 = 4,
    Sunken2 = 5,
    Sunken3 = 6,
};

// Kind of a caption's border (CaptionBorderStyle): a flat outline in BorderColor, or a sunken
// frame of fixed colours one pixel wide.
enum class CaptionBorderKind : std::int32_t { Flat = 0, ThreeD = 1 };

// ---- Records ------------------------------------------------------------------------------------

// The frame part of a control object, in its declared order.
struct FrameAppearance {
    std::int16_t BackTransparent = VariantFalse; // stored and persisted; draws nothing
    ArgbColor BackFillStartColor = 0;
    ArgbColor BackFillEndColor = 0;
    std::int32_t BackGradientMode = 0;      // GradientMode
    QString BackPictureFile;                // the picture replaces the fill
    std::shared_ptr<Image> BackImage;       // run time: the picture loaded from BackPictureFile
    std::int16_t AutoRedraw = VariantFalse; // setters and data methods redraw at once
    ArgbColor BorderColor = 0;           // middle band of a bevel border, outline of a ring border
    ArgbColor BorderLight = 0;           // light colour of bevels and rings
    ArgbColor BorderShadow = 0;          // dark colour of bevels and rings
    std::int32_t BorderWidth = 0;        // pixels
    std::int32_t InLineStyle = 0;        // BevelStyle
    std::int32_t InLineWidth = 0;        // pixels
    std::int32_t OutLineStyle = 0;       // BevelStyle
    std::int32_t OutLineWidth = 0;       // pixels
    std::int32_t BorderGradientMode = 0; // GradientMode; 0 on a rectangle draws bevels
    std::int32_t BorderShape = 0;        // FrameShape
    std::int32_t BorderMode = 0;         // FrameBorderMode
    std::int32_t GraphicSmooth = 0;      // RenderQuality
    std::int32_t Effect = 0;             // FrameEffect
    bool operator==(const FrameAppearance&) const = default;
};

// One free text placed on a control. HitRect is the caption's box as last drawn (unturned, in the
// control's pixels), read by the double-click test; it is never persisted.
struct CaptionRecord {
    QString Text;
    std::int32_t FontID = 0; // index into the control's font list
    double X = 0;            // box centre, fraction of the control width
    double Y = 0;            // box centre, fraction of the control height
    ArgbColor Color = 0;
    double Angle = 0;           // degrees, clockwise about the box centre
    std::int32_t AlignMode = 0; // TextAlignMode
    std::int32_t Width = 0;     // pixels
    std::int32_t Height = 0;
    std::int32_t Style = 0;       // CaptionTextStyle
    std::int32_t ShadowWidth = 0; // offset of the text's shadow; 0 none
    ArgbColor BackFillStartColor = 0;
    ArgbColor BackFillEndColor = 0;
    std::int32_t BackGradientMode = 0; // GradientMode
    std::int32_t BackShadowWidth = 0;  // offset of the box's shadow; 0 none
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0; // 0: no border of either kind
    std::int32_t BorderStyle = 0; // CaptionBorderKind
    RectI HitRect;
    bool operator==(const CaptionRecord&) const = default;
};

// The default record of a new caption.
CaptionRecord InitCaptionDefaults();

// The fonts of a control: entry i is font index i. Entries are shared references, not copies, so
// a change made through any holder shows at the next drawing; an entry may be empty.
using FontList = std::vector<std::shared_ptr<StdFont>>;

// The constants in which the controls' frame drawing differs.
struct FrameDrawStyle {
    // Corner radius of every rounded path of the frame (face, glass face, rings, band clip).
    std::int32_t CornerRadius = 20;
    // DrawBackground ends by clipping the graphics to the face, so that the rest of the pass
    // stays inside it (every control but the Trend).
    bool ClipToFace = true;
};

// ---- List limits --------------------------------------------------------------------------------

inline constexpr std::int32_t FontNumMin = 1;
inline constexpr std::int32_t FontNumMax = 20;
inline constexpr std::int32_t CaptionNumMin = 0;
inline constexpr std::int32_t CaptionNumMax = 1000;

} // namespace vgk
