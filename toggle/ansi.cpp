#include "toggle/ansi.h"

#include <QList>

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <vector>

namespace vgk::toggle {

namespace {

// iconv from one encoding to another; an input sequence the target lacks becomes '?'.
QByteArray Convert(const char* to, const char* from, const QByteArray& in, int unit) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return {};
    QByteArray out;
    std::vector<char> buf(4096);
    char* src = const_cast<char*>(in.constData());
    size_t left = size_t(in.size());
    while (left > 0) {
        char* dst = buf.data();
        size_t room = buf.size();
        const size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf.data(), qsizetype(dst - buf.data()));
        if (r == size_t(-1) && errno != E2BIG) {
            out.append('?');
            const size_t skip = std::min<size_t>(left, size_t(unit));
            src += skip;
            left -= skip;
        }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    return out;
}

} // namespace

QByteArray ToAnsi(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    const QByteArray utf32(reinterpret_cast<const char*>(ucs4.constData()), ucs4.size() * 4);
    return Convert("GBK", "UTF-32LE", utf32, 4);
}

QString FromAnsi(const QByteArray& bytes) {
    return QString::fromUtf8(Convert("UTF-8", "GBK", bytes, 1));
}

QString AsAnsiCallSeesIt(const QString& text) {
    const QByteArray bytes = ToAnsi(text);
    const qsizetype nul = bytes.indexOf('\0');
    return FromAnsi(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace vgk::toggle
