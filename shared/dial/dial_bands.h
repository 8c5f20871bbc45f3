// The arc bands of the round instruments: a band of constant width inward from a radius
// (annulars, arc hands) and a band whose width runs linearly from one end to the other (tapered
// annulars), with whole-pixel geometry checked against the 32-bit range: a coordinate that would
// leave it is the run-time error Overflow (6), which ends only the element being drawn.
#pragma once

#include "platform/draw/draw.h"
#include "shared/dial/dial_kit.h"

#include <cstdint>
#include <vector>

namespace vgk::dial {

struct PointD {
    double X = 0;
    double Y = 0;
};

// The side of the outer circle on which a tapered band's free edge lies: Inside, the band runs
// inward from the radius (the Meter's annulars, the Knob's width mode 0); Outside, outward from
// it (the Knob's other width modes).
enum class BandEdge : std::uint8_t { Inside, Outside };

// How a point at a drawing angle a (degrees) is placed on a circle of radius r about (cx, cy):
// Direct, (cx + r cos a', cy + r sin a') with a' = a * pi / 180; FromFullTurn, through
// t = (360 - a) * 2 * pi / 360 as (cx + r cos t, cy - r sin t). pi is taken as 3.141592653 in both.
enum class AngleRule : std::uint8_t { Direct, FromFullTurn };

// The point at drawing angle a on the circle of radius r about (cx, cy), by the rule, unrounded.
PointD PointOnCircle(double cx, double cy, double r, double a, AngleRule rule);

// The boxes of a constant band: the outer circle's square (cx - r, cy - r, 2r, 2r) and the inner
// circle's, shrunk by w on each side.
struct BandBoxes {
    RectI Outer;
    RectI Inner;
};
BandBoxes AnnularBandBoxes(std::int32_t r, std::int32_t cx, std::int32_t cy, std::int32_t w);

// The arc band of constant width w inside the circle of radius r about (cx, cy), from angle a
// sweeping s degrees: its inner edge (the circle inscribed in the outer box shrunk by w on each
// side) from a, its outer edge back from a + s, closed by straight radial ends; filled over the
// outer box, outlined when the border width is above 0.
void DrawAnnularBand(Graphics& g, std::int32_t r, std::int32_t cx, std::int32_t cy, double a,
                     double s, std::int32_t w, const FigureStyle& look);

// The tapered band's free edge: n = round(s / 10) + 1 points from a to a + s (none when s is below
// 10 degrees), point k at radius (r - ws) - (we - ws) * k / (n - 1) (Inside) or
// (we - ws) * k / (n - 1) + (r + ws) (Outside), each coordinate rounded to a whole pixel.
std::vector<PointF> TaperedBandPoints(std::int32_t r, std::int32_t cx, std::int32_t cy, double a,
                                      double s, std::int32_t ws, std::int32_t we,
                                      BandEdge edge = BandEdge::Inside,
                                      AngleRule rule = AngleRule::Direct);

// The band whose width runs from ws at a to we at a + s: the circle's arc from a + s back to a,
// then the free edge (TaperedBandPoints) as a cardinal spline of tension 0.9, closed; filled over
// the circle's box and outlined as the constant band. A span below 10 degrees draws nothing.
void DrawTaperedBand(Graphics& g, std::int32_t r, std::int32_t cx, std::int32_t cy, double a,
                     double s, std::int32_t ws, std::int32_t we, const FigureStyle& look,
                     BandEdge edge = BandEdge::Inside, AngleRule rule = AngleRule::Direct);

} // namespace vgk::dial
