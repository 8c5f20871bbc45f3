/*
 * Builds the event-table entries of the standard input events from the ids a control supplies.
 * Every argument is declared by reference, so a handler's changes to KeyCode, KeyAscii and the
 * others pass back to the control's variables.
 */
#include "shared/framed_control.h"

namespace vgk {

namespace {

DispParam ByRef(const char* name, VarType type) {
    return DispParam{QString::fromLatin1(name), type, true};
}

} // namespace

std::vector<EventDesc> StandardInputEvents(const StandardEventIds& ids) {
    // KeyDown and KeyUp share one argument list, and the three mouse events share another.
    const std::vector<DispParam> key{ByRef("KeyCode", vbInteger), ByRef("Shift", vbInteger)};
    const std::vector<DispParam> mouse{ByRef("Button", vbInteger), ByRef("Shift", vbInteger),
                                       ByRef("X", vbSingle), ByRef("Y", vbSingle)};
    // Click and DblClick take no arguments. The entries run Click to MouseUp, the order the header
    // promises.
    return {
        {ids.Click, QStringLiteral("Click"), {}},
        {ids.DblClick, QStringLiteral("DblClick"), {}},
        {ids.KeyDown, QStringLiteral("KeyDown"), key},
        {ids.KeyPress, QStringLiteral("KeyPress"), {ByRef("KeyAscii", vbInteger)}},
        {ids.KeyUp, QStringLiteral("KeyUp"), key},
        {ids.MouseDown, QStringLiteral("MouseDown"), mouse},
        {ids.MouseMove, QStringLiteral("MouseMove"), mouse},
        {ids.MouseUp, QStringLiteral("MouseUp"), mouse},
    };
}

} // namespace vgk
