// Texts in the system's ANSI code page, the form in which style-library files and other stored
// data keep them. The code page is CP936 (GBK): one byte for ASCII, two for a Chinese character.
// The conversion is glibc's iconv.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <limits>

namespace vgk {

// The text in the ANSI code page. A character the code page lacks becomes "?". When the result
// would exceed maxBytes, it ends before the first character that does not fit, so that no
// double-byte character is cut in half.
QByteArray TextToAnsi(const QString& text,
                      std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The text of bytes in the ANSI code page. A byte sequence that is no character of the code
// page (a lead byte without its trail byte included) becomes "?".
QString AnsiToText(QByteArrayView bytes);

} // namespace vgk
