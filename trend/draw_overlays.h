// The free items of the chart: legends (boxes with a text, placed by fractions of the control,
// in the static layer), marks (shapes or pictures) and annotations (text boxes), both pinned to
// an x value and a value of their scale and drawn in the dynamic layer. Every item drawn keeps
// its box as its HitRect for the double-click tests; an item not drawn keeps the last one.
//
// Positions are computed in double precision. An item whose box cannot be placed in the 16-bit
// pixel range (it could never show) is skipped alone and keeps its HitRect; an empty displayed
// range of the x axis or of the item's scale is a division by zero that ends the routine.
#pragma once

#include "platform/automation/stdfont.h"
#include "trend/trend.h"

#include "shared/gdip.h"

#include <QString>

#include <cstdint>

namespace vgk::trend {

// The shadow colour of every legend, mark and annotation: black with alpha 96.
inline constexpr ArgbColor OverlayShadowColor = ArgbColor(0x60000000u);

// Every legend in list order; a TextFontID outside the font list becomes 0 first.
void DrawLegends(Trend& t, Graphics& g);
// One legend: a picture stretched into the box (no fill, no border), else the box filled (solid
// for mode 0, a gradient otherwise) and outlined when borderWidth is above 0; then the text right
// of the box (side 0) or left of it (side 1), moved by the offsets. Without a font no text.
void DrawLegendBox(Graphics& g, const RectI& box, ArgbColor fillStart, ArgbColor fillEnd,
                   std::int32_t gradientMode, ArgbColor borderColor, std::int32_t borderWidth,
                   const Image* picture, const QString& text, const StdFont* font,
                   std::int32_t side, std::int32_t textXOffset, std::int32_t textYOffset,
                   ArgbColor textColor);

// Every mark whose x value lies within half a display width of the displayed range, clipped to
// its scale's track; a ScaleID outside the scale list becomes 0 first.
void DrawMarks(Trend& t, Graphics& g);
// A new pooled path with the figure of the shape (1 to 12) in the box; other shapes leave it
// empty.
Path* BuildMarkPath(std::int32_t shape, const RectI& box);
// A picture stretched over the path's integer bounds, else the path filled over them and
// outlined when borderWidth is above 0.
void FillMarkPath(Graphics& g, Path* path, ArgbColor fillStart, ArgbColor fillEnd,
                  std::int32_t gradientMode, ArgbColor borderColor, std::int32_t borderWidth,
                  const Image* picture);

// Every annotation with a text, as marks are placed, its box the text's measured size; the
// ScaleID and TextFontID outside their lists become 0 first.
void DrawAnnotations(Trend& t, Graphics& g);

} // namespace vgk::trend
