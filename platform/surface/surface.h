// Device contexts: control surfaces and off-screen bitmaps (ARGB32 premultiplied images), each
// with a 32-bit handle usable where a device-context handle is expected, and targets that render
// to another paint device (a printer or a PDF) at their own resolution.
#pragma once

#include "platform/surface/geometry.h"

#include <QImage>

#include <cstdint>
#include <memory>

class QPaintDevice;
class QPainter;

namespace vgk {

class DrawTrace;
class Graphics;

enum DeviceCap { LOGPIXELSX = 88, LOGPIXELSY = 90, HORZRES = 8, VERTRES = 10 };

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
    // what was drawn and does not change behind the caller's back.
    QImage& image();
    const QImage& image() const;
    // The device to paint on (after finishing painting in progress, like image()).
    QPaintDevice* paintDevice();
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
    std::unique_ptr<QPainter> painter_;
    mutable const Graphics* owner_ = nullptr; // whose state the painter holds
    int graphics_ = 0;                        // live Graphics on this surface
    bool beginFailed_ = false;                // a device that refused painting is not retried
};

// Source copy of a block between surfaces (clipped to both).
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);
// Stretched copy of a source block into a destination block.
void StretchBlt(Surface& dst, RectI d, const Surface& src, RectI s);
// LOGPIXELSX/LOGPIXELSY: dots per inch; HORZRES/VERTRES: size in pixels.
int GetDeviceCaps(const Surface& s, int cap);

} // namespace vgk
