// Drawing the control frame from its FrameAppearance: the face (fill or picture), the border
// (bevels on a rectangle, or one or two rings in the frame's shape), the glass effect and the
// render quality, and the same ring border on any rectangle (DrawPanelBorder).
//
// Coordinates are pixels of the control surface; sw and sh are its scale width and height. Every
// pen, brush and path comes from the drawing-object pool; regions live within one routine. No
// drawing status is looked at: a failed call leaves its part undrawn. An error raised inside (a
// band fill on a rectangle with a zero side) ends the routine and reaches the caller.
#pragma once

#include "platform/draw/draw.h"
#include "shared/frame.h"
#include "shared/frame_records.h"

#include <cstdint>

namespace vgk {

// The face rectangle: inside the border (reaching one pixel under its inner edge), or the whole
// surface without a border.
RectI FaceRect(const FrameAppearance& f, float sw, float sh);
// A new pooled path of the shape in the rectangle (a rounded rectangle with the radius); nullptr
// for a shape outside 0 to 2.
Path* FrameShapePath(std::int32_t shape, const RectI& rect, std::int32_t radius);

// The face and, when BorderMode is above 0, the border; with style.ClipToFace the graphics is
// then clipped to the face.
void DrawBackground(Graphics& g, const FrameAppearance& f, float sw, float sh,
                    const FrameDrawStyle& style);
// Clips the graphics to the face path exactly as DrawBackground leaves it (no path: no change).
void ClipToFace(Graphics& g, const FrameAppearance& f, float sw, float sh,
                const FrameDrawStyle& style);
// The border in the shape: bevels (FillBevel) for a rectangle with BorderGradientMode 0, rings
// otherwise, then the BorderColor outline when BorderWidth is above 0.
void DrawBorder(Graphics& g, const FrameAppearance& f, float sw, float sh, std::int32_t shape,
                const FrameDrawStyle& style);
// The rectangular three-dimensional border: outer bevel, inner bevel, middle band.
void FillBevel(Graphics& g, const FrameAppearance& f, float sw, float sh);

// The glass effect when Effect is 1; then, whatever Effect is, releases the drawing-object pool
// (every pooled object of the pass so far is gone afterwards).
void DrawGlassEffect(Graphics& g, const FrameAppearance& f, float sw, float sh,
                     const FrameDrawStyle& style);
// The glass figures on a face: a darkening towards the bottom-right, then two white stripes
// across the top-left corner (rectangle shapes) or two curved stripes (ellipse).
void DrawGlassShine(Graphics& g, std::int32_t shape, Path* facePath, const RectI& face,
                    ArgbColor color);

// Smoothing, text rendering and interpolation by GraphicSmooth, or the defaults when useSetting
// is false.
void SetRenderQuality(Graphics& g, std::int32_t graphicSmooth, bool useSetting);

// The ring border of DrawBorder on the rectangle: outer ring from colour A to B, inner ring (mode
// above 1, inner width above 0) from B to A; gradient mode 3 draws one band with A at its two
// edges and B along its middle. The caller draws it only for a mode above 0.
void DrawPanelBorder(Graphics& g, std::int32_t mode, std::int32_t shape, const RectI& rect,
                     std::int32_t innerWidth, std::int32_t outerWidth, ArgbColor colorA,
                     ArgbColor colorB, std::int32_t gradientMode, std::int32_t cornerRadius = 20);

} // namespace vgk
