// The hover cursor of a control whose elements the mouse drags: a pointing hand over a draggable
// element, the default cursor elsewhere.
#pragma once

#include "platform/automation/stdpicture.h"
#include "platform/control/user_control.h"

#include <memory>

namespace vgk::dial {

// A 32 x 32 pointing hand whose hot spot is the fingertip at (12, 1); one picture per library.
std::shared_ptr<StdPicture> HandCursorIcon();

// Over a draggable element the surface shows the hand (MouseIcon the hand, MousePointer 99);
// elsewhere MousePointer 0. Set on the surface directly: nothing is reported to the container.
void ShowHoverCursor(UserControl& c, bool overDraggable);

} // namespace vgk::dial
