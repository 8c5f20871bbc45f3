// The dial kit: the drawing and angle routines that every round instrument of the system shares
// (Meter, Gauge, Knob). Nothing here holds state of its own: each routine takes what it draws or
// computes from its arguments.
//
// Figures are built standing upright above their centre of rotation (the 270-degree position) and
// turned to their angle through the world transform of the graphics, which is reset afterwards;
// the fill gradient is laid out on the upright figure's box, so it turns with it. Pens, brushes and
// paths come from the drawing-object pool (shared/gdip.h) and are never freed here.
#pragma once

#include "platform/draw/draw.h"
#include "shared/gdip.h"

#include <cstdint>
#include <initializer_list>

namespace vgk::dial {

// The colour of every shadow: black at alpha &H60.
inline constexpr ArgbColor ShadowColor = ArgbColor(0x60000000);

// v rounded to the nearest whole number, halves to the even neighbour; outside -32768..32767 is
// the run-time error Overflow (6).
std::int32_t Nearest(double v);

// Sums, differences and products of whole pixels (stored coordinates and sizes); a result outside
// the 32-bit range is the run-time error Overflow (6).
std::int32_t CheckedSum(std::int32_t a, std::int32_t b);
std::int32_t CheckedDifference(std::int32_t a, std::int32_t b);
std::int32_t CheckedProduct(std::int32_t a, std::int32_t b);
// Raises Overflow (6) unless every value lies within +-2^28, where the few sums and multiples
// that an outline is built from cannot leave the 32-bit range.
void RequireOutlineRange(std::initializer_list<std::int32_t> values);

// ---- Angles -------------------------------------------------------------------------------------

// Where a value stands on a hand's sweep. Sweep = (value - min) * span / (max - min), not clamped
// (the offset of the value on ScaleMap{min, max, startAngle, span});
// Angle = start + sweep (direction 0) or start - sweep + 360; Rotation = Angle - 270, the turn of
// an upright figure; ArcStart = start (direction 0) or start - sweep.
struct SweepPosition {
    double Sweep = 0;
    double Angle = 0;
    double Rotation = 0;
    double ArcStart = 0;
};
SweepPosition PositionOfValue(double value, double min, double max, double startAngle,
                              double spanAngle, std::int32_t direction);

// The mouse routines' constants: pi as 3.141592653 and two pi as 6.283185306.
inline constexpr double MousePi = 3.141592653;
inline constexpr double MouseTwoPi = 6.283185306;

// The angle of the vector (y axis up) in radians, 0 to two pi; the zero vector gives three halves
// of pi.
double PolarAngle(float x, float y);
// Whether the turn from vector 1 to vector 2 (y axis up) is clockwise on the screen.
bool IsClockwiseTurn(float x1, float y1, float x2, float y2);
// The value after the pointer swept from oldAngle to newAngle (radians) in the given sense, at the
// scale range / span: direction 0 gains clockwise, 1 counter-clockwise.
double ValueFromAngleStep(double newAngle, double oldAngle, bool clockwise, double span,
                          double range, double value, std::int32_t direction);

// ---- Outlines -----------------------------------------------------------------------------------

// Adds needle outline `shape` (0..15) pointing up from (cx, cy), r long and w wide, to the path;
// another shape adds nothing. The figure is not closed.
void AddNeedleOutline(Path& path, std::int32_t shape, std::int32_t cx, std::int32_t cy,
                      std::int32_t r, std::int32_t w);
// A new pooled path holding mark `shape` (1..10) standing on the vertical through cx with its
// outer end r above cy, w wide and l long, closed; shape 0 or any other value leaves it empty.
Path* BuildMarkShapePath(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t w,
                         std::int32_t l, std::int32_t shape);

// ---- Figures ------------------------------------------------------------------------------------

// Sets the world transform to the turn by `angle` degrees about (cx, cy).
void TurnAbout(Graphics& g, std::int32_t cx, std::int32_t cy, float angle);

// The fill and border of a figure: a gradient between two colours in a mode (shared/drawkit.h),
// and a border when BorderWidth > 0.
struct FigureStyle {
    ArgbColor FillStart = 0;
    ArgbColor FillEnd = 0;
    std::int32_t GradientMode = 0;
    ArgbColor BorderColor = 0;
    std::int32_t BorderWidth = 0;

    // The same figure as a shadow: ShadowColor throughout, no gradient, the same border width.
    FigureStyle Shadow() const {
        return FigureStyle{ShadowColor, ShadowColor, 0, ShadowColor, BorderWidth};
    }
};

// A needle: outline Shape (0..15), Width wide, Radius long from the centre.
struct NeedleStyle {
    std::int32_t Shape = 0;
    std::int32_t Width = 0;
    std::int32_t Radius = 0;
    FigureStyle Look;
};

// A mark: Shape (1..10), Width wide and Length long, its outer end Radius from the centre.
struct MarkStyle {
    std::int32_t Shape = 0;
    std::int32_t Width = 0;
    std::int32_t Length = 0;
    std::int32_t Radius = 0;
    FigureStyle Look;
};

// An arc band between Radius - Width and Radius.
struct ArcStyle {
    std::int32_t Width = 0;
    std::int32_t Radius = 0;
    FigureStyle Look;
};

// A rotor (hub): a disc of Diameter, filled or showing Picture, with its highlight
// (ReflectionStyle > 0, filled rotors only).
struct RotorStyle {
    std::int32_t Diameter = 0;
    FigureStyle Look;
    const Image* Picture = nullptr;
    std::int32_t ReflectionStyle = 0;

    // The rotor's shadow: a plain disc of the shadow look.
    RotorStyle Shadow() const { return RotorStyle{Diameter, Look.Shadow(), nullptr, 0}; }
};

// One needle turned by `rotation` degrees about the centre, filled on its upright box.
void DrawNeedle(Graphics& g, PointI centre, double rotation, const NeedleStyle& style);
// One mark turned about the centre.
void DrawHandMark(Graphics& g, PointI centre, double rotation, const MarkStyle& style);
// An arc band from arcStart through sweep degrees (no transform), filled over the outer square.
void DrawHandArc(Graphics& g, PointI centre, double arcStart, double sweep, const ArcStyle& style);
// The picture at its own size, its point (originX, originY) on the centre, turned about it.
void DrawHandPicture(Graphics& g, const Image* image, std::int32_t cx, std::int32_t cy,
                     std::int32_t originX, std::int32_t originY, double rotation);

// The hub: a disc of the diameter about the centre, filled (with its highlight when
// ReflectionStyle > 0) or showing the picture clipped to the circle, then its border when the
// border width is above 0. A picture leaves the graphics without clip.
void DrawRotor(Graphics& g, PointI centre, const RotorStyle& style);
// The crescent highlight on a rotor's rectangle: style 2 both sides, any other the upper left.
void DrawRotorReflection(Graphics& g, const RectI& rect, std::int32_t style);
// The rotor's outer and inner highlight boxes (exposed for inspection).
struct ReflectionBoxes {
    RectI Outer;
    RectI Inner;
    PointI Centre;
};
ReflectionBoxes RotorReflectionBoxes(const RectI& rect);

} // namespace vgk::dial
