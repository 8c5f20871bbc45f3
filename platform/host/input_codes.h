// Translation of Qt input into the old codes: virtual key codes, the characters of KeyPress,
// button and shift bit sets, and mouse-pointer shapes.
#pragma once

#include <QCursor>
#include <Qt>

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace vgk {

class StdPicture;

// The virtual key code of a Qt key (keypad keys by their keypad codes when the keypad modifier
// is set); 0 for a key without one. Punctuation keys follow the US layout; a shifted digit or
// punctuation symbol gives the code of its key (Qt::Key_Exclam -> '1').
std::int16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The character code KeyPress reports for a key event, or nullopt when the key types nothing
// (a Ctrl+letter gives 1 to 26; Alt combinations type nothing). Characters outside Latin-1 are
// passed as their UTF-16 code unit.
std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event);
// Shift bits: 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t ShiftBitsOf(Qt::KeyboardModifiers modifiers);
// Button bits: 1 left, 2 right, 4 middle.
std::int16_t ButtonBitsOf(Qt::MouseButtons buttons);

// The pointer shown for a MousePointer value: nullopt for 0 (the container's default) and for 99
// without an icon; 99 with an icon shows the icon with its hot spot taken from the image's
// "HotspotX"/"HotspotY" texts, else its centre.
std::optional<QCursor> CursorForMousePointer(std::int16_t pointer, const StdPicture* icon);

} // namespace vgk
