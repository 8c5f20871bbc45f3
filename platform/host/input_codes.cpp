/*
 * Turns Qt key, modifier and button state into the old integer codes and MousePointer values into
 * Qt cursors. Every function is a pure mapping with no shared state, so they can be called in any
 * order from any event handler. KeyAsciiOf is separate from VirtualKeyOf because KeyPress reports
 * the typed character while KeyDown and KeyUp report the physical key.
 */
#include "platform/host/input_codes.h"

#include "platform/automation/stdpicture.h"
#include "platform/control/constants.h"

#include <QKeyEvent>
#include <QPixmap>

namespace vgk {

std::int16_t VirtualKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::int16_t(key); // same codes
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Qt's digit key codes equal their ASCII digits, so a main-row digit is returned as is; with
    // the keypad modifier Key_7 gives vbKeyNumpad0 + 7 instead.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::int16_t(keypad ? vbKeyNumpad0 + (key - Qt::Key_0) : key);
    // Qt numbers F1 to F24 consecutively, so Key_F5 gives vbKeyF1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return std::int16_t(vbKeyF1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab and still reports the Tab key; the Shift bit carries the
    // difference.
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Clear:
        return vbKeyClear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return vbKeyShift;
    case Qt::Key_Control:
        return vbKeyControl;
    case Qt::Key_Alt:
        return vbKeyMenu;
    case Qt::Key_Pause:
        return vbKeyPause;
    case Qt::Key_CapsLock:
        return vbKeyCapital;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Select:
        return vbKeySelect;
    case Qt::Key_Printer:
        return vbKeyPrint;
    case Qt::Key_Execute:
        return vbKeyExecute;
    case Qt::Key_Print:
    case Qt::Key_SysReq:
        return vbKeySnapshot;
    case Qt::Key_Insert:
        return vbKeyInsert;
    case Qt::Key_Delete:
        return vbKeyDelete;
    case Qt::Key_Help:
        return vbKeyHelp;
    case Qt::Key_Super_L:
        return vbKeyLWin;
    case Qt::Key_Super_R:
        return vbKeyRWin;
    case Qt::Key_Menu:
        return vbKeyApps;
    case Qt::Key_NumLock:
        return vbKeyNumlock;
    case Qt::Key_ScrollLock:
        return vbKeyScrollLock;
    // Symbols that share a key with a digit (US layout).
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Asterisk:
        // Both branches are cast because the constant and the character literal differ in type
        // inside the conditional; without the keypad modifier Asterisk counts as the 8 key.
        return keypad ? std::int16_t(vbKeyMultiply) : std::int16_t('8');
    case Qt::Key_Plus:
        return keypad ? vbKeyAdd : vbKeyOemPlus;
    case Qt::Key_Minus:
        return keypad ? vbKeySubtract : vbKeyOemMinus;
    case Qt::Key_Period:
        return keypad ? vbKeyDecimal : vbKeyOemPeriod;
    case Qt::Key_Slash:
        return keypad ? vbKeyDivide : vbKeyOem2;
    case Qt::Key_Comma:
        return keypad ? vbKeySeparator : vbKeyOemComma;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return vbKeyOem1;
    case Qt::Key_Equal:
        return vbKeyOemPlus;
    case Qt::Key_Less:
        return vbKeyOemComma;
    case Qt::Key_Underscore:
        return vbKeyOemMinus;
    case Qt::Key_Greater:
        return vbKeyOemPeriod;
    case Qt::Key_Question:
        return vbKeyOem2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return vbKeyOem3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return vbKeyOem4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return vbKeyOem5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return vbKeyOem6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return vbKeyOem7;
    // Keys with no code here give 0; the shift bits alone cannot identify such a key.
    default:
        return 0;
    }
}

std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& e) {
    const Qt::KeyboardModifiers m = e.modifiers();
    // Alt is checked first, so Ctrl+Alt combinations also type nothing, even for letters.
    if (m.testFlag(Qt::AltModifier)) return std::nullopt;
    const int key = e.key();
    if (m.testFlag(Qt::ControlModifier)) {
        // Ctrl+letter gives its control character: Ctrl+C is 3 - 1 + 1... that is, Key_C minus
        // Key_A plus 1, which is 3. Ctrl with a key not listed here falls through to the checks
        // below.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::int16_t(key - Qt::Key_A + 1);
        switch (key) {
        case Qt::Key_BracketLeft:
            return std::int16_t(27);
        case Qt::Key_Backslash:
            return std::int16_t(28);
        case Qt::Key_BracketRight:
            return std::int16_t(29);
        default:
            break;
        }
    }
    // These keys get fixed codes whatever text the platform attaches to them, so Enter and Return
    // both report the same character.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::int16_t(vbKeyReturn);
    case Qt::Key_Escape:
        return std::int16_t(vbKeyEscape);
    case Qt::Key_Backspace:
        return std::int16_t(vbKeyBack);
    case Qt::Key_Tab:
        return std::int16_t(vbKeyTab);
    default:
        break;
    }
    // Only the first UTF-16 unit of the event text is used; a key whose text is empty, such as a
    // bare modifier, types nothing.
    const QString text = e.text();
    if (text.isEmpty()) return std::nullopt;
    const char16_t c = text[0].unicode();
    // Only typed characters: the Delete key's text (&H7F) and other controls type nothing.
    if (c == 0x7F || (c < 0x20 && !m.testFlag(Qt::ControlModifier))) return std::nullopt;
    return std::int16_t(c);
}

std::int16_t ShiftBitsOf(Qt::KeyboardModifiers m) {
    std::int16_t s = 0;
    // Each modifier adds its own bit, so Shift+Ctrl gives vbShiftMask | vbCtrlMask; any other
    // modifier adds nothing.
    if (m.testFlag(Qt::ShiftModifier)) s |= vbShiftMask;
    if (m.testFlag(Qt::ControlModifier)) s |= vbCtrlMask;
    if (m.testFlag(Qt::AltModifier)) s |= vbAltMask;
    return s;
}

std::int16_t ButtonBitsOf(Qt::MouseButtons b) {
    std::int16_t bits = 0;
    // Only left, right and middle are mapped; other buttons contribute no bits, so a press of one
    // alone gives 0.
    if (b.testFlag(Qt::LeftButton)) bits |= vbLeftButton;
    if (b.testFlag(Qt::RightButton)) bits |= vbRightButton;
    if (b.testFlag(Qt::MiddleButton)) bits |= vbMiddleButton;
    return bits;
}

std::optional<QCursor> CursorForMousePointer(std::int16_t pointer, const StdPicture* icon) {
    switch (pointer) {
    case vbArrow:
        return QCursor(Qt::ArrowCursor);
    case vbCrosshair:
        return QCursor(Qt::CrossCursor);
    case vbIbeam:
        return QCursor(Qt::IBeamCursor);
    case vbIconPointer:
        // vbIconPointer falls back to the plain arrow.
        return QCursor(Qt::ArrowCursor); // no small-square shape here
    case vbSizePointer:
    case vbSizeAll:
        return QCursor(Qt::SizeAllCursor);
    case vbSizeNESW:
        return QCursor(Qt::SizeBDiagCursor);
    case vbSizeNS:
        return QCursor(Qt::SizeVerCursor);
    case vbSizeNWSE:
        return QCursor(Qt::SizeFDiagCursor);
    case vbSizeWE:
        return QCursor(Qt::SizeHorCursor);
    case vbUpArrow:
        return QCursor(Qt::UpArrowCursor);
    case vbHourglass:
        return QCursor(Qt::WaitCursor);
    case vbNoDrop:
        return QCursor(Qt::ForbiddenCursor);
    case vbArrowHourglass:
        return QCursor(Qt::BusyCursor);
    case vbArrowQuestion:
        return QCursor(Qt::WhatsThisCursor);
    case vbCustom: {
        // A custom pointer without a usable picture gives nullopt, leaving the container's pointer
        // in place.
        if (!icon || icon->isEmpty()) return std::nullopt;
        const QImage& img = icon->image();
        bool okX = false, okY = false;
        int hx = img.text(QStringLiteral("HotspotX")).toInt(&okX);
        int hy = img.text(QStringLiteral("HotspotY")).toInt(&okY);
        // A hot spot text that is missing, not a number, negative or outside the image sends both
        // coordinates to the centre: a 32 by 32 icon with HotspotX "40" gets (16, 16), even if
        // HotspotY was valid.
        if (!okX || !okY || hx < 0 || hy < 0 || hx >= img.width() || hy >= img.height()) {
            hx = img.width() / 2;
            hy = img.height() / 2;
        }
        return QCursor(QPixmap::fromImage(img), hx, hy);
    }
    default:
        // 0 and every value not listed give nullopt, so the caller keeps the default pointer.
        return std::nullopt;
    }
}

} // namespace vgk
