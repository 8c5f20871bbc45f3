/*
 * Converts text to ANSI bytes, cuts it at the first NUL, and converts it back.
 */
#include "toggle/ansi.h"

#include "platform/runtime/ansi.h"

namespace vgk::toggle {

QString AsAnsiCallSeesIt(const QString& text) {
    const QByteArray bytes = TextToAnsi(text);
    const qsizetype nul = bytes.indexOf('\0');
    return AnsiToText(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace vgk::toggle
