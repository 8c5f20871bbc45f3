// The caption's and sound path's round trip through the system's ANSI code page (GBK,
// platform/runtime/ansi.h), as the text-output and sound calls take them: characters the code
// page lacks become "?", and the text ends at its first NUL byte.
#pragma once

#include <QString>

namespace vgk::toggle {

QString AsAnsiCallSeesIt(const QString& text);

} // namespace vgk::toggle
