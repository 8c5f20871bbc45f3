// StandardEventRaisers: the mixin of every control that raises the standard events Resize, Click, DblClick, KeyDown, KeyPress, KeyUp, MouseDown, MouseMove and MouseUp
// under ids of its own. A control derives from UserControl (or FramedControl) and from
// StandardEventRaisers<Itself>, and states the ids as
//   static constexpr StandardEventIds StandardEvents = VGK_STANDARD_EVENT_IDS;
// and lists them in its event table with StandardInputEvents (shared/framed_control.h). Every
// argument passes by reference: a handler's assignment reaches the variable passed.
#pragma once

#include "platform/automation/events.h"
#include "platform/control/user_control.h"

#include <cstdint>

namespace vgk {

// The dispatch ids that a control's event table gives its standard events.
struct StandardEventIds {
    std::int32_t Resize = 0;
    std::int32_t Click = 0;
    std::int32_t DblClick = 0;
    std::int32_t KeyDown = 0;
    std::int32_t KeyPress = 0;
    std::int32_t KeyUp = 0;
    std::int32_t MouseDown = 0;
    std::int32_t MouseMove = 0;
    std::int32_t MouseUp = 0;
};

// The StandardEventIds of a control whose event enumeration, in the control's own namespace,
// names them EventResize, EventClick, EventDblClick, EventKeyDown, EventKeyPress, EventKeyUp,
// EventMouseDown, EventMouseMove and EventMouseUp.
#define VGK_STANDARD_EVENT_IDS                                                                     \
    ::vgk::StandardEventIds {                                                                      \
        .Resize = EventResize, .Click = EventClick, .DblClick = EventDblClick,                     \
        .KeyDown = EventKeyDown, .KeyPress = EventKeyPress, .KeyUp = EventKeyUp,                   \
        .MouseDown = EventMouseDown, .MouseMove = EventMouseMove, .MouseUp = EventMouseUp          \
    }

template <class Derived> class StandardEventRaisers {
public:
    void RaiseResize() {
        Raise(Derived::StandardEvents.Resize);
    }
    void RaiseClick() {
        Raise(Derived::StandardEvents.Click);
    }
    void RaiseDblClick() {
        Raise(Derived::StandardEvents.DblClick);
    }
    void RaiseKeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
        Raise(Derived::StandardEvents.KeyDown, KeyCode, Shift);
    }
    void RaiseKeyPress(std::int16_t& KeyAscii) {
        Raise(Derived::StandardEvents.KeyPress, KeyAscii);
    }
    void RaiseKeyUp(std::int16_t& KeyCode, std::int16_t& Shift) {
        Raise(Derived::StandardEvents.KeyUp, KeyCode, Shift);
    }
    void RaiseMouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
        Raise(Derived::StandardEvents.MouseDown, Button, Shift, X, Y);
    }
    void RaiseMouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
        Raise(Derived::StandardEvents.MouseMove, Button, Shift, X, Y);
    }
    void RaiseMouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
        Raise(Derived::StandardEvents.MouseUp, Button, Shift, X, Y);
    }

private:
    template <class... Ts> void Raise(std::int32_t id, Ts&... args) {
        RaiseEventById(static_cast<Derived&>(*this).events(), id, args...);
    }
};

} // namespace vgk
