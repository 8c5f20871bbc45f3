// The smoothed one-pixel stroke of a path, written straight into the pixels of an image with the
// bytes the painter's own stroke gives it.
//
// The painter strokes a smoothed pen one device pixel wide or less (or of width 0) by flattening
// each cubic into chords (halving it until both control points lie within a quarter of the
// chord's taxicab length of it, at most six times) and drawing every chord on its own: in 26.6
// fixed point, one pixel per step along its longer axis, split between the two pixels across it by
// the 16.16 position of the line, the first and last pixel weighted by how much of them the chord
// spans. Chords that meet cover their shared pixels twice, and a pixel is blended once per cover
// in drawing order (a translucent pen darkens it twice); a pen is first weakened by its strength,
// 256ths of its width times the transform's scale (255 where a turn leaves the scale a hair
// under 1), its coverages or (under a rectangle clip) its colour scaled by it. The writer below
// does the same, in the same order and with the same blend rounding, so the bytes agree whatever
// the pen's colour.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QRgba64>
#include <QTransform>

#include <cstdint>

namespace vgk::detail {

// Strokes every figure of path, mapped to device pixels by toDevice, with a smoothed pen of
// penWidth (0 to 1) with flat ends in the premultiplied colour (as paintedPremultiplied64 gives
// it), source over the pixels of image that lie in clip and, when region is given, in region too
// (the painter's pixel clip); rectClip says whether the painter holds a rectangle clip (which
// changes how it weakens a pen of less than full strength). Returns false, with the image left as
// it was, when the stroke is not one drawn here: an image of another format, a transform that is
// not affine or (for a width above 0) one under which the painter's engine does not walk the pen's
// chords (a shear, a stretch unlike both ways, a pen it leaves wider than a pixel), or a point that
// is no number or lies beyond a pixel off the image (where the painter cuts its chords first).
bool strokeHairline(QImage& image, const QPainterPath& path, const QTransform& toDevice,
                    QRgba64 premultipliedColor, QRect clip, const QRegion* region, double penWidth,
                    bool rectClip);

// The same for a pen one pixel wide (or of width 0) under a transform that only moves, in the
// 8-bit premultiplied colour (as paintedPremultiplied gives it): false for any other transform.
bool strokeHairline(QImage& image, const QPainterPath& path, const QTransform& toDevice,
                    std::uint32_t premultipliedColor, QRect clip, const QRegion* region);

} // namespace vgk::detail
