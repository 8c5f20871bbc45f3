// The caption's and sound path's round trip through the system's ANSI code page (GBK), as the
// text-output and sound calls take them: characters the code page lacks become "?", and the text
// ends at its first NUL byte.
#pragma once

#include <QByteArray>
#include <QString>

namespace vgk::toggle {

// The text in the ANSI code page.
QByteArray ToAnsi(const QString& text);
// Text from ANSI bytes.
QString FromAnsi(const QByteArray& bytes);
// The text as the ANSI call sees it: converted, cut at the first NUL byte, converted back.
QString AsAnsiCallSeesIt(const QString& text);

} // namespace vgk::toggle
