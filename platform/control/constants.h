// The old input constants that controls and hosts share: mouse buttons and shift keys as bit
// sets, mouse-pointer shapes, and virtual key codes.
#pragma once

#include <cstdint>

namespace vgk {

// Button argument of MouseDown/MouseMove/MouseUp: a bit set.
enum MouseButtonConstants : std::int16_t {
    vbLeftButton = 1,
    vbRightButton = 2,
    vbMiddleButton = 4,
};

// Shift argument of the key and mouse events: a bit set.
enum ShiftConstants : std::int16_t {
    vbShiftMask = 1,
    vbCtrlMask = 2,
    vbAltMask = 4,
};

// MousePointer values.
enum MousePointerConstants : std::int16_t {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbIconPointer = 4,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbSizeAll = 15,
    vbCustom = 99,
};

// True for the values MousePointer accepts (0 to 15 and 99).
constexpr bool IsMousePointer(int v) {
    return (v >= vbDefault && v <= vbSizeAll) || v == vbCustom;
}

// Virtual key codes of KeyDown/KeyUp. Letters are 'A'..'Z' (65..90), digits '0'..'9' (48..57).
enum KeyCodeConstants : std::int16_t {
    vbKeyLButton = 1,
    vbKeyRButton = 2,
    vbKeyCancel = 3,
    vbKeyMButton = 4,
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyClear = 12,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18, // Alt
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeySelect = 41,
    vbKeyPrint = 42,
    vbKeyExecute = 43,
    vbKeySnapshot = 44,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyHelp = 47,
    vbKey0 = 48,
    vbKey9 = 57,
    vbKeyA = 65,
    vbKeyZ = 90,
    vbKeyLWin = 91,
    vbKeyRWin = 92,
    vbKeyApps = 93,
    vbKeyNumpad0 = 96,
    vbKeyNumpad9 = 105,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySeparator = 108,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF24 = 135,
    vbKeyNumlock = 144,
    vbKeyScrollLock = 145,
    // Punctuation keys of the US layout.
    vbKeyOem1 = 186,      // ;:
    vbKeyOemPlus = 187,   // =+
    vbKeyOemComma = 188,  // ,<
    vbKeyOemMinus = 189,  // -_
    vbKeyOemPeriod = 190, // .>
    vbKeyOem2 = 191,      // /?
    vbKeyOem3 = 192,      // `~
    vbKeyOem4 = 219,      // [{
    vbKeyOem5 = 220,      // \|
    vbKeyOem6 = 221,      // ]}
    vbKeyOem7 = 222,      // '"
};

} // namespace vgk
