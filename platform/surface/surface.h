// Device contexts: control surfaces and off-screen bitmaps (ARGB32 premultiplied images), each
// with a 32-bit handle usable where a device-context handle is expected, and targets that render
// to another paint device (a printer or a PDF) at their own resolution.
#pragma once

#include "platform/surface/geometry.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <memory>
#include <span>

class QPaintDevice;
class QPainter;

namespace vgk {

class DrawTrace;
class Graphics;

enum DeviceCap { LOGPIXELSX = 88, LOGPIXELSY = 90, HORZRES = 8, VERTRES = 10 };

// The pixels of a surface written since a point in time: a few rectangles in device pixels, or
// the whole surface. A rectangle joins another where their union covers little more than the
// two (neighbours that touch or overlap); when the list is full the new one joins the rectangle
// it enlarges least. Always covers every written pixel (it may cover more); the rectangles may
// overlap.
class Damage {
public:
    static constexpr int MaxRects = 8;
    bool all() const { return all_; }
    bool isEmpty() const { return !all_ && count_ == 0; }
    // The rectangles; meaningless while all() holds.
    std::span<const QRect> rects() const { return {rects_, std::size_t(count_)}; }
    void add(QRect r);
    // Whether r is covered already (all, or within one rectangle).
    bool holds(const QRect& r) const;
    void addAll() {
        all_ = true;
        count_ = 0;
    }
    void clear() {
        all_ = false;
        count_ = 0;
    }

private:
    QRect rects_[MaxRects];
    int count_ = 0;
    bool all_ = false;
};

class Surface {
public:
    // An image surface of the given size, cleared to opaque black (a fresh bitmap).
    Surface(int width, int height);
    // A surface over another paint device (printer, PDF) at its own dots per inch; not owned.
    Surface(QPaintDevice* device, int dpiX, int dpiY);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    std::uint32_t hDC() const { return handle_; }
    // Handles are unique among live surfaces and never 0.
    static Surface* fromHandle(std::uint32_t hdc); // nullptr for an unknown handle

    int width() const;
    int height() const;
    // New size; the content is kept where it fits, the rest is black. Sizes below 0 count as 0;
    // a size beyond the limits (32767 a side, 2^27 pixels) gives an empty surface.
    void resize(int width, int height);
    bool isImage() const { return device_ == nullptr; }
    // The pixels. Painting in progress is finished first, so the image (and any copy of it) holds
    // what was drawn and does not change behind the caller's back. The writable image counts as
    // a write of the whole surface (see damage()); readers use the const one.
    QImage& image();
    const QImage& image() const;
    // The device to paint on (after finishing painting in progress, like image()); counts as a
    // write of the whole surface.
    QPaintDevice* paintDevice();

    // What was written into the image since the last resetDamage (a new or resized surface is
    // damaged whole): every Graphics drawing call adds the device bounds of what it may touch,
    // block copies their target, the writable doors above the whole surface. A caller keeping a
    // copy of the image restores only the damage to make the two equal again.
    const Damage& damage() const { return damage_; }
    void resetDamage() { damage_.clear(); }
    void damageAll() { damage_.addAll(); }
    // Adds a rectangle of device pixels, cut to the surface.
    void addDamage(const QRect& r);
    // Ends painting on the device: a printer job or a PDF document is complete. Image surfaces
    // finish by themselves when their last Graphics ends.
    void finish();
    int dpiX() const { return dpiX_; }
    int dpiY() const { return dpiY_; }
    void setDpi(int x, int y);

    // Every Graphics made on this surface records into the trace while it is set.
    void setTrace(DrawTrace* t) { trace_ = t; }
    DrawTrace* trace() const { return trace_; }

private:
    friend class Graphics;
    friend void BitBlt(Surface&, int, int, int, int, const Surface&, int, int);
    friend void StretchBlt(Surface&, RectI, const Surface&, RectI);
    friend void CopyRects(Surface&, const Surface&, std::span<const QRect>);
    // The painter for a Graphics, begun when needed; fresh is set when the painter does not hold
    // that Graphics' state. nullptr when the surface cannot be painted.
    QPainter* painterFor(const Graphics* g, bool& fresh);
    void graphicsEnded(const Graphics* g);
    void endPainting() const;
    QPaintDevice* device() { return device_ ? device_ : static_cast<QPaintDevice*>(&image_); }

    std::uint32_t handle_;
    QImage image_;
    QPaintDevice* device_ = nullptr;
    int dpiX_ = 96, dpiY_ = 96;
    DrawTrace* trace_ = nullptr;
    Damage damage_;
    std::unique_ptr<QPainter> painter_;
    mutable const Graphics* owner_ = nullptr; // whose state the painter holds
    int graphics_ = 0;                        // live Graphics on this surface
    bool beginFailed_ = false;                // a device that refused painting is not retried
};

// Source copy of a block between surfaces (clipped to both).
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);
// Source copy of the rectangles (surface pixels, the same place in both), as BitBlt of each in
// turn, each pixel copied once where rectangles overlap. The rectangles may be dst's own damage.
void CopyRects(Surface& dst, const Surface& src, std::span<const QRect> rects);
// Stretched copy of a source block into a destination block.
void StretchBlt(Surface& dst, RectI d, const Surface& src, RectI s);
// LOGPIXELSX/LOGPIXELSY: dots per inch; HORZRES/VERTRES: size in pixels.
int GetDeviceCaps(const Surface& s, int cap);

} // namespace vgk
