/*
 * Keeps an off-screen copy of a control's drawn surface at the control's scaled size in whole
 * pixels. The copy is made or resized to that size, filled from the control's image once the
 * static layer is drawn, and copied back to restore that layer. With no buffer, both copies do
 * nothing.
 */
#include "shared/dial/back_buffer.h"

#include "platform/runtime/convert.h"

namespace vgk::dial {

int SurfaceWidth(const UserControl& c) {
    return RoundToLong(c.ScaleWidth());
}
int SurfaceHeight(const UserControl& c) {
    return RoundToLong(c.ScaleHeight());
}

void CreateBackBuffer(std::unique_ptr<Surface>& buffer, const UserControl& c) {
    buffer = std::make_unique<Surface>(SurfaceWidth(c), SurfaceHeight(c));
}

void ResizeBackBuffer(std::unique_ptr<Surface>& buffer, const UserControl& c) {
    if (!buffer) return CreateBackBuffer(buffer, c);
    // The surface keeps its handle; emptying it first gives it a fresh picture of the new size.
    buffer->resize(0, 0);
    buffer->resize(SurfaceWidth(c), SurfaceHeight(c));
}

void SaveStaticLayer(std::unique_ptr<Surface>& buffer, UserControl& c) {
    if (!buffer) return;
    BitBlt(*buffer, 0, 0, SurfaceWidth(c), SurfaceHeight(c), c.Image(), 0, 0);
}

void RestoreStaticLayer(const std::unique_ptr<Surface>& buffer, UserControl& c) {
    if (!buffer) return;
    BitBlt(c.Image(), 0, 0, SurfaceWidth(c), SurfaceHeight(c), *buffer, 0, 0);
}

} // namespace vgk::dial
