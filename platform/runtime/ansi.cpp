#include "platform/runtime/ansi.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace vgk {

namespace {

constexpr const char* AnsiCodePage = "CP936";

// One conversion descriptor per use; reset to the initial state before each text.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("the ANSI code page conversion is not installed");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts what it can of [*in, *in + *left) into out (of capacity cap); returns the bytes
    // written and leaves *in, *left at the first byte it could not convert (errno tells why).
    std::size_t step(const char** in, std::size_t* left, char* out, std::size_t cap, int* err) {
        char* src = const_cast<char*>(*in);
        char* dst = out;
        std::size_t room = cap;
        errno = 0;
        const std::size_t r = iconv(cd_, &src, left, &dst, &room);
        *err = r == std::size_t(-1) ? errno : 0;
        *in = src;
        return cap - room;
    }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

Converter& ToAnsi() {
    thread_local Converter c(AnsiCodePage, "UTF-8");
    return c;
}

Converter& FromAnsi() {
    thread_local Converter c("UTF-8", AnsiCodePage);
    return c;
}

// The UTF-8 length of the character that starts with lead byte b (1 for a stray byte).
std::size_t Utf8Length(unsigned char b) {
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

} // namespace

QByteArray TextToAnsi(const QString& text, std::size_t maxBytes) {
    const QByteArray utf8 = text.toUtf8();
    Converter& c = ToAnsi();
    c.reset();
    QByteArray out;
    const char* in = utf8.constData();
    std::size_t left = std::size_t(utf8.size());
    char buf[8];
    // Character by character, so that a missing one is replaced alone and the length bound
    // falls between characters.
    while (left > 0) {
        const std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(*in)), left);
        std::size_t charLeft = len;
        const char* charIn = in;
        int err = 0;
        std::size_t n = c.step(&charIn, &charLeft, buf, sizeof buf, &err);
        if (err != 0 || charLeft != 0) {
            c.reset();
            buf[0] = '?';
            n = 1;
        }
        if (std::size_t(out.size()) + n > maxBytes) break;
        out.append(buf, qsizetype(n));
        in += len;
        left -= len;
    }
    return out;
}

QString AnsiToText(QByteArrayView bytes) {
    Converter& c = FromAnsi();
    c.reset();
    QByteArray out;
    out.reserve(bytes.size() * 2);
    const char* in = bytes.data();
    std::size_t left = std::size_t(bytes.size());
    char buf[256];
    while (left > 0) {
        int err = 0;
        const std::size_t n = c.step(&in, &left, buf, sizeof buf, &err);
        out.append(buf, qsizetype(n));
        if (err == E2BIG) continue;
        if (err != 0) {
            // No character of the code page (or a lead byte at the end): one "?" for the byte.
            c.reset();
            out.append('?');
            ++in;
            --left;
        }
    }
    return QString::fromUtf8(out);
}

} // namespace vgk
