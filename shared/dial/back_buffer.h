// The back buffer of a layered control: the off-screen copy of the static layer that the last
// full redraw drew, and the steps that make, resize, fill and copy it back. The buffer is a
// surface of the control's size (its bitmap and device context in one).
#pragma once

#include "platform/control/user_control.h"
#include "platform/surface/surface.h"

#include <memory>

namespace vgk::dial {

// The control's size in whole pixels (halves to even).
int SurfaceWidth(const UserControl& c);
int SurfaceHeight(const UserControl& c);

// A new buffer of the control's size, replacing the one held.
void CreateBackBuffer(std::unique_ptr<Surface>& buffer, const UserControl& c);
// The buffer takes the control's current size; its old picture is dropped (a missing buffer is
// made).
void ResizeBackBuffer(std::unique_ptr<Surface>& buffer, const UserControl& c);
// The control's surface, as drawn so far, becomes the kept static layer.
void SaveStaticLayer(std::unique_ptr<Surface>& buffer, UserControl& c);
// The kept static layer is copied back onto the control's surface (no buffer: nothing).
void RestoreStaticLayer(const std::unique_ptr<Surface>& buffer, UserControl& c);

} // namespace vgk::dial
