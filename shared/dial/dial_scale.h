// One tic scale of a round instrument: LineNum + 1 marks at equal angular steps about a centre,
// optionally with a number at each, turned with its mark or standing upright.
//
// One mark path (BuildMarkShapePath) and its box serve every position: the graphics turns to the
// position about the centre, the mark is filled over the box and outlined, and the turn is reset
// after each position, also when the drawing ends early.
#pragma once

#include "platform/draw/draw.h"
#include "shared/dial/dial_bands.h"
#include "shared/dial/dial_kit.h"
#include "shared/frame_records.h"

#include <QString>

#include <cstdint>

namespace vgk::dial {

// Which numbers a scale shows; each control decides from its own flags (the Meter: turned when
// Numerical and NumberRotateEnabled are both non-zero, upright when Numerical is True (-1) and
// NumberRotateEnabled is 0, else none).
enum class ScaleNumbers : std::uint8_t { None, Turned, Upright };

// What DrawScale draws, in pixels where a value is a length.
struct ScaleStyle {
    std::int32_t MarkRadius = 0; // centre to the outer end of every mark
    double StartAngle = 0;       // drawing angle of position 0
    double SpanAngle = 0;        // only compared with 360: a full ring leaves position 0 out
    double Step = 0;             // angle between positions (negative: counter-clockwise)
    std::int32_t LineNum = 0;    // steps; positions 0..LineNum
    std::int32_t Shape = 0;      // mark shape 1..10; 0 no marks
    FigureStyle Look;            // mark fill, gradient and outline
    std::int32_t LineWidth = 0;  // mark width across the radius
    std::int32_t LineLength = 0; // mark length along the radius
    ScaleNumbers Numbers = ScaleNumbers::None;
    double MinNumber = 0; // value of position 0
    double MaxNumber = 0; // value of position LineNum
    ArgbColor NumberColor = 0;
    std::int32_t NumberFontID = 0;        // entry of the font list
    std::int32_t NumberRadius = 0;        // centre to the centre of each number
    QString NumberFormat;                 // pattern of the platform's Format
    std::int32_t MajorNum = 0;            // position i is major when i is a multiple of it
    bool MajorVisible = false;            // marks at the major positions too
    AngleRule Angles = AngleRule::Direct; // how upright numbers are placed on their circle
};

// The text of position i: MinNumber + (MaxNumber - MinNumber) * i / LineNum in NumberFormat. A
// LineNum of 0 is the run-time error Division by zero (11).
QString ScaleNumberText(const ScaleStyle& s, std::int32_t i);

// The most steps a scale draws; a LineNum above it (only stored data can hold one) is the
// run-time error Overflow (6) before anything is drawn.
inline constexpr std::int32_t MaxScaleSteps = 32767;

// Draws the scale about (cx, cy). Position 0 (only when SpanAngle is not exactly 360): its mark
// when Shape > 0 and MajorVisible, its turned number; positions 1..LineNum: the mark unless the
// position is major and MajorVisible is false, the turned number after it; upright numbers after
// all marks (position 0 left out on a full ring). The font is entry NumberFontID of `fonts`, an
// empty entry first given a new font object, which stays; an index outside the list is the
// run-time error Subscript out of range (9) when the first number is due. A MajorNum of 0 is
// Division by zero (11) at the first mark test after position 0; a negative one marks the
// multiples of its size.
void DrawScale(Graphics& g, std::int32_t cx, std::int32_t cy, const ScaleStyle& s, FontList& fonts);

} // namespace vgk::dial
