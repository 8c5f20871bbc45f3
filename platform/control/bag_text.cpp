/*
 * Converts a PropertyBag to and from a line-based UTF-8 text and reads or writes it as a file.
 * SaveBagText writes optional "# " comment lines, a fixed header line, then one "key = Type value"
 * line per entry. StdFont and StdPicture values become indented blocks of attribute entries closed
 * by "}". LoadBagText checks the size, then Parser reads the text line by line, demands the
 * header, and parses entries, recursing into blocks. Parser throws Failure carrying a line number,
 * which the public functions turn into a BagError. The number, currency, date and string writers
 * produce exactly the spellings the matching readers accept.
 */
#include "platform/control/bag_text.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTime>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace vgk {

// A line of zero or less means the error has no line: the size and file errors below pass 0.
// Otherwise the message gets a "line N: " prefix.
QString BagError::text() const {
    if (line <= 0) return message;
    return QStringLiteral("line %1: %2").arg(line).arg(message);
}

namespace {

// ---------------------------------------------------------------- numbers and dates

template <class T> QString ShortestText(T v) {
    // These fixed words match the spellings ParseFloat accepts. Its character filter would refuse
    // the "nan" and "inf" that to_chars writes.
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    char buf[64];
    // to_chars with no format writes the shortest text that reads back to the same value, e.g. 0.1
    // gives "0.1". Sixty-four bytes hold any float or double.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

template <class T> std::optional<T> ParseFloat(const QString& s) {
    if (s == QLatin1String("NaN")) return std::numeric_limits<T>::quiet_NaN();
    if (s == QLatin1String("Inf")) return std::numeric_limits<T>::infinity();
    if (s == QLatin1String("-Inf")) return -std::numeric_limits<T>::infinity();
    const QByteArray a = s.toLatin1();
    if (a.isEmpty() || s.size() != a.size()) return std::nullopt;
    // Only plain decimal notation: no "inf", "nan" or hexadecimal spellings.
    for (char c : a)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return std::nullopt;
    T v{};
    const auto r =
        std::from_chars(a.constData(), a.constData() + a.size(), v, std::chars_format::general);
    // The whole string must be consumed, so "1.5e" (parsed as 1.5, stopping at 'e') and "1-2" are
    // refused. from_chars also refuses a leading '+' and out-of-range values such as "1e999" for a
    // double.
    if (r.ec != std::errc() || r.ptr != a.constData() + a.size()) return std::nullopt;
    return v;
}

// Base 10 with an optional '-' only: "+5", " 5" and "5 " are refused, and overflow is refused
// through the error code.
std::optional<long long> ParseInt(const QString& s) {
    const QByteArray a = s.toLatin1();
    if (a.isEmpty() || s.size() != a.size()) return std::nullopt;
    long long v = 0;
    const auto r = std::from_chars(a.constData(), a.constData() + a.size(), v, 10);
    if (r.ec != std::errc() || r.ptr != a.constData() + a.size()) return std::nullopt;
    return v;
}

// The value holds ten-thousandths, and trailing zeros of the fraction are dropped. For example,
// 15000 gives frac 5000, text "5000" chopped to "5", so "1.5". And -500 gives "0500" chopped to
// "05", so "-0.05".
QString CurrencyText(std::int64_t scaled) {
    const bool neg = scaled < 0;
    // Work in unsigned so that the most negative value has a magnitude too.
    const std::uint64_t mag =
        neg ? std::uint64_t(0) - std::uint64_t(scaled) : std::uint64_t(scaled);
    QString s = QString::number(mag / 10000);
    std::uint64_t frac = mag % 10000;
    if (frac) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return neg ? QLatin1Char('-') + s : s;
}

// Accepts an optional '-', at least one ASCII digit, then optionally '.' followed by one to four
// digits. No '+', exponent or spaces are allowed. For example, "-1.5" gives whole 1, frac 5,
// padded to 5000, magnitude 15000, result -15000.
std::optional<std::int64_t> ParseCurrency(const QString& s) {
    int i = 0;
    bool neg = false;
    if (i < s.size() && s[i] == QLatin1Char('-')) {
        neg = true;
        ++i;
    }
    std::uint64_t whole = 0;
    int digits = 0;
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i, ++digits) {
        // Stops before whole * 10 + 9 could wrap the unsigned accumulator.
        if (whole > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) return std::nullopt;
        whole = whole * 10 + std::uint64_t(s[i].unicode() - '0');
    }
    if (digits == 0) return std::nullopt;
    std::uint64_t frac = 0;
    int fracDigits = 0;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i, ++fracDigits) {
            // A fifth fractional digit is refused rather than rounded.
            if (fracDigits == 4) return std::nullopt;
            frac = frac * 10 + std::uint64_t(s[i].unicode() - '0');
        }
        if (fracDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    // A negative value may have one more unit of magnitude, so the most negative value,
    // "-922337203685477.5808", parses.
    const std::uint64_t limit = neg ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                    : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    // This guarantees that whole * 10000 + frac cannot exceed the limit or wrap.
    if (whole > (limit - frac) / 10000) return std::nullopt;
    const std::uint64_t mag = whole * 10000 + frac;
    if (mag > limit) return std::nullopt;
    // Unsigned negation turns the magnitude back into the signed value. At the negative limit it
    // yields the most negative int64 bit pattern.
    return neg ? std::int64_t(std::uint64_t(0) - mag) : std::int64_t(mag);
}

const QDate DateBase(1899, 12, 30);

// The old date: the whole part counts days from 1899-12-30, the fraction's magnitude is the time.
std::optional<double> ParseDateText(const QString& s) {
    QDate d;
    int secs = 0;
    // Only two forms are accepted: "yyyy-MM-dd", or that followed by a space and "HH:mm:ss".
    if (s.size() == 10) {
        d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
    } else if (s.size() == 19 && s[10] == QLatin1Char(' ')) {
        d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime t = QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss"));
        if (!t.isValid()) return std::nullopt;
        // Milliseconds are cut to whole seconds; the parsed text never carries more.
        secs = t.msecsSinceStartOfDay() / 1000;
    } else {
        return std::nullopt;
    }
    // Dates outside years 100 to 9999 are refused, the same range DateText writes.
    if (!d.isValid() || d.year() < 100 || d.year() > 9999) return std::nullopt;
    const double days = double(DateBase.daysTo(d));
    const double time = double(secs) / 86400.0;
    // The time takes the sign of the day part. For example, "1900-01-01 12:00:00" gives 2 + 0.5 =
    // 2.5, while "1899-12-29 06:00:00" gives -1 - 0.25 = -1.25.
    return days >= 0 ? days + time : days - time;
}

QString DateText(double serial) {
    if (std::isfinite(serial) && std::fabs(serial) < 2958466.0) {
        const double day = std::trunc(serial);
        const double frac = std::fabs(serial - day);
        const long long secs = std::llround(frac * 86400.0);
        // A fraction that rounds up to a full day of seconds cannot be written as a time of day,
        // so it falls back to the number.
        if (secs < 86400) {
            const QDate d = DateBase.addDays(qint64(day));
            if (d.isValid() && d.year() >= 100 && d.year() <= 9999) {
                QString text = d.toString(QStringLiteral("yyyy-MM-dd"));
                if (secs)
                    text += QLatin1Char(' ') + QTime::fromMSecsSinceStartOfDay(int(secs) * 1000)
                                                   .toString(QStringLiteral("HH:mm:ss"));
                const auto back = ParseDateText(text);
                // memcmp compares bit patterns, so -0.0 reads back as +0.0 from "1899-12-30", does
                // not match, and is written "-0" instead.
                if (back && std::memcmp(&*back, &serial, sizeof serial) == 0) return text;
            }
        }
    }
    return ShortestText(serial);
}

// ---------------------------------------------------------------- strings and keys

bool IsBareKeyChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
           u == '.' || u == '$';
}

void AppendHex(QString& out, char16_t u) {
    out += QStringLiteral("\\u") +
           QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString Quoted(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        // A complete surrogate pair is copied as is. A lone surrogate falls through to the hex
        // escape below, so it reads back as the same code unit.
        if (QChar::isHighSurrogate(u) && i + 1 < s.size() &&
            QChar::isLowSurrogate(s[i + 1].unicode())) {
            out += s[i];
            out += s[i + 1];
            ++i;
            continue;
        }
        switch (u) {
        case '"':
            out += QStringLiteral("\\\"");
            continue;
        case '\\':
            out += QStringLiteral("\\\\");
            continue;
        case '\n':
            out += QStringLiteral("\\n");
            continue;
        case '\r':
            out += QStringLiteral("\\r");
            continue;
        case '\t':
            out += QStringLiteral("\\t");
            continue;
        default:
            break;
        }
        // Control characters, lone surrogates, line and paragraph separators, the byte order mark
        // and the two non-characters are escaped. A lone surrogate could not be written as valid
        // UTF-8, and the others would be hard to see or could change when the line is decoded and
        // trimmed.
        const bool invisible = u < 0x20 || (u >= 0x7F && u <= 0x9F) || QChar::isSurrogate(u) ||
                               u == 0x2028 || u == 0x2029 || u == 0xFEFF || u == 0xFFFE ||
                               u == 0xFFFF;
        if (invisible)
            AppendHex(out, u);
        else
            out += s[i];
    }
    out += QLatin1Char('"');
    return out;
}

// Any character outside the bare set makes the whole key quoted, e.g. My Key becomes "My Key".
QString KeyText(const QString& key) {
    for (QChar c : key)
        if (!IsBareKeyChar(c)) return Quoted(key);
    return key;
}

// ---------------------------------------------------------------- writing

void WriteEntry(QString& out, const QString& key, const Variant& v, int depth);

// Seven attributes are written, one entry each at the block's depth. Size goes through Currency so
// its scaled value is written exactly. Bold is not written because Weight carries it, though the
// reader accepts Bold.
void WriteFont(QString& out, const StdFont& f, int depth) {
    WriteEntry(out, QStringLiteral("Name"), Variant(f.get_Name()), depth);
    WriteEntry(out, QStringLiteral("Size"), Variant::fromCurrency(f.sizeScaled()), depth);
    WriteEntry(out, QStringLiteral("Weight"), Variant(f.get_Weight()), depth);
    WriteEntry(out, QStringLiteral("Italic"), Variant(f.get_Italic()), depth);
    WriteEntry(out, QStringLiteral("Underline"), Variant(f.get_Underline()), depth);
    WriteEntry(out, QStringLiteral("Strikethrough"), Variant(f.get_Strikethrough()), depth);
    WriteEntry(out, QStringLiteral("Charset"), Variant(f.get_Charset()), depth);
}

// Type always comes first. An empty picture has nothing after it, which the reader turns back into
// an empty StdPicture.
void WritePicture(QString& out, const StdPicture& p, int depth) {
    WriteEntry(out, QStringLiteral("Type"), Variant(p.get_Type()), depth);
    if (p.isEmpty()) return;
    // The bytes the picture came from, unchanged: a PNG as Png, any other picture file as Data.
    // Only a picture made from an image is encoded.
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    if (!p.source().isEmpty()) {
        const bool png = p.source().startsWith(pngSignature);
        WriteEntry(out, png ? QStringLiteral("Png") : QStringLiteral("Data"),
                   Variant(QString::fromLatin1(p.source().toBase64())), depth);
        return;
    }
    // With no source bytes, the image is encoded to PNG in memory and written under Png.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    p.image().save(&buffer, "PNG");
    WriteEntry(out, QStringLiteral("Png"), Variant(QString::fromLatin1(png.toBase64())), depth);
}

// Writes a type word, then a space and the value where there is one. Each spelling is one that
// Parser::value accepts for the same type.
QString ScalarText(const Variant& v) {
    switch (v.type()) {
    case vbEmpty:
        return QStringLiteral("Empty");
    case vbNull:
        return QStringLiteral("Null");
    case vbInteger:
        return QStringLiteral("Integer ") + QString::number(v.toInteger());
    case vbLong:
        return QStringLiteral("Long ") + QString::number(v.toLong());
    case vbByte:
        return QStringLiteral("Byte ") + QString::number(v.toByte());
    case vbSingle:
        return QStringLiteral("Single ") + ShortestText(v.toSingle());
    case vbDouble:
        return QStringLiteral("Double ") + ShortestText(v.toDouble());
    case vbCurrency:
        return QStringLiteral("Currency ") + CurrencyText(v.toCurrency());
    case vbDate:
        // The stored number itself: a Date outside the range still has a text, and saving
        // never throws.
        return QStringLiteral("Date ") + DateText(v.toDouble());
    case vbString:
        return QStringLiteral("String ") + Quoted(v.toString());
    case vbError:
        return QStringLiteral("Error ") + QString::number(v.toError());
    case vbBoolean: {
        const std::int16_t raw = v.toBoolean();
        // Values other than the two named ones are written as the raw number, and the reader
        // restores them through fromBoolean.
        if (raw == VariantTrue) return QStringLiteral("Boolean True");
        if (raw == VariantFalse) return QStringLiteral("Boolean False");
        return QStringLiteral("Boolean ") + QString::number(raw);
    }
    default:
        return QStringLiteral("Empty"); // never stored in a bag
    }
}

// Indents four spaces per depth. An object becomes "Type {", its attributes one level deeper, then
// "}" at the entry's own indent, e.g. "Font = StdFont {", "    Name = String ...", "}". This
// recurses through WriteFont and WritePicture.
void WriteEntry(QString& out, const QString& key, const Variant& v, int depth) {
    const QString indent(depth * 4, QLatin1Char(' '));
    out += indent + KeyText(key) + QStringLiteral(" = ");
    if (v.isObject()) {
        if (v.isNothing()) {
            out += QStringLiteral("Nothing\n");
            return;
        }
        if (auto f = v.toFont()) {
            out += QStringLiteral("StdFont {\n");
            WriteFont(out, *f, depth + 1);
        } else if (auto p = v.toPicture()) {
            out += QStringLiteral("StdPicture {\n");
            WritePicture(out, *p, depth + 1);
        } else {
            out += QStringLiteral("Nothing\n"); // never stored in a bag
            return;
        }
        out += indent + QStringLiteral("}\n");
        return;
    }
    out += ScalarText(v) + QLatin1Char('\n');
}

// ---------------------------------------------------------------- reading

struct Failure {
    // The line a parse error is reported at. Parser throws it and the public loaders copy it into
    // BagError.
    int line;
    QString message;
};

// One parsed "key = value" line. The line is kept so duplicate-key and attribute errors can point
// back to where the key was written.
struct ParsedEntry {
    QString key;
    Variant value;
    int line;
};

// Holds a reference to the text, so the text must outlive the parser. pos_ and lineNo_ advance
// together in next(), and entries() and value() call each other to read nested blocks from the
// same cursor.
class Parser {
public:
    explicit Parser(const QByteArray& text) : text_(text) {
        // Skips a leading UTF-8 byte order mark so the header comparison sees the first real
        // character.
        if (text_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
    }

    // The bag's entries; throws Failure.
    std::vector<ParsedEntry> parse() {
        QString line;
        while (next(&line)) {
            if (isBlankOrComment(line)) continue;
            // Blank and '#' lines may precede the header, as SaveBagText writes them. The first
            // other line must equal the header exactly.
            if (line == QLatin1String(BagTextHeader)) return entries(0, 0, QString());
            // A header-like line with another version gets its own message. The 17 characters cut
            // off are the prefix including its space.
            if (line.startsWith(QLatin1String("vgk-property-bag ")))
                throw Failure{
                    lineNo_, QStringLiteral("unsupported format version \"%1\"").arg(line.mid(17))};
            break;
        }
        throw Failure{std::max(lineNo_, 1),
                      QStringLiteral("not a property bag: the first line must be \"%1\"")
                          .arg(QLatin1String(BagTextHeader))};
    }

private:
    static bool isBlankOrComment(const QString& l) {
        // Comments are whole lines only: a '#' after a value is part of that line and is not
        // skipped.
        return l.isEmpty() || l.startsWith(QLatin1Char('#'));
    }

    // The next line, trimmed; false at the end.
    bool next(QString* line) {
        if (pos_ >= text_.size()) return false;
        // Lines split on '\n' with a trailing '\r' dropped. A last line without a newline is still
        // read, and a final newline adds no empty line because pos_ then reaches the end.
        qsizetype end = text_.indexOf('\n', pos_);
        if (end < 0) end = text_.size();
        qsizetype stop = end;
        if (stop > pos_ && text_[stop - 1] == '\r') --stop;
        const QByteArrayView bytes(text_.constData() + pos_, stop - pos_);
        pos_ = end + 1;
        ++lineNo_;
        // Each line is decoded on its own. Invalid UTF-8 anywhere in it fails with that line's
        // number.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                           QStringConverter::Flag::Stateless);
        QString s = decoder(bytes);
        if (decoder.hasError())
            throw Failure{lineNo_, QStringLiteral("the line is not valid UTF-8")};
        *line = s.trimmed();
        return true;
    }

    // Reads entries until "}" closes the block or the text ends. The depth-0 call reads the top
    // level. Each call has its own seen set, so keys only clash within one block, compared
    // case-folded: "Name" and "name" are duplicates.
    std::vector<ParsedEntry> entries(int depth, int openLine, const QString& className) {
        std::vector<ParsedEntry> out;
        QHash<QString, int> seen;
        QString line;
        while (next(&line)) {
            if (isBlankOrComment(line)) continue;
            if (line == QLatin1String("}")) {
                if (depth == 0) throw Failure{lineNo_, QStringLiteral("'}' without an open block")};
                return out;
            }
            // For a block value this call consumes the block's lines, including its "}", before
            // returning.
            ParsedEntry e = entry(line, depth);
            const QString folded = e.key.toCaseFolded();
            if (const auto it = seen.constFind(folded); it != seen.constEnd())
                throw Failure{lineNo_,
                              QStringLiteral("the key \"%1\" appears twice (first on line %2)")
                                  .arg(e.key)
                                  .arg(*it)};
            // The keys of the whole bag, those inside blocks too, share the bound: the line
            // past it is refused at once.
            if (++keys_ > PropertyBag::MaxEntries)
                throw Failure{
                    lineNo_,
                    QStringLiteral("too many keys (more than %1)").arg(PropertyBag::MaxEntries)};
            seen.insert(folded, e.line);
            out.push_back(std::move(e));
        }
        // Running out of text inside a block is reported at the line that opened it, not at the
        // end.
        if (depth > 0)
            throw Failure{openLine, QStringLiteral("the %1 block is not closed").arg(className)};
        return out;
    }

    ParsedEntry entry(const QString& line, int depth) {
        ParsedEntry e;
        e.line = lineNo_;
        qsizetype i = 0;
        // line is never empty here because blank lines are skipped before entry() is called.
        if (line[0] == QLatin1Char('"')) {
            e.key = quoted(line, &i);
        } else {
            // A bare key stops at the first character outside the bare set. In "a b = ..." the key
            // is "a", and 'b' then fails the '=' check.
            while (i < line.size() && IsBareKeyChar(line[i]))
                ++i;
            e.key = line.left(i);
        }
        if (e.key.isEmpty()) throw Failure{lineNo_, QStringLiteral("a key is missing")};
        while (i < line.size() && line[i].isSpace())
            ++i;
        if (i >= line.size() || line[i] != QLatin1Char('='))
            throw Failure{lineNo_, QStringLiteral("expected '=' after the key")};
        ++i;
        while (i < line.size() && line[i].isSpace())
            ++i;
        const QString rest = line.mid(i);
        qsizetype w = 0;
        // The type word is the run of ASCII letters right after '='.
        while (w < rest.size() && rest[w].isLetter() && rest[w].unicode() < 128)
            ++w;
        const QString type = rest.left(w);
        QString arg = rest.mid(w);
        // The type must be followed by whitespace, by "{" directly (as in "StdFont{"), or by
        // nothing. "Integer5" is refused here.
        if (!arg.isEmpty() && !arg[0].isSpace() && arg != QLatin1String("{"))
            throw Failure{lineNo_, QStringLiteral("expected a type name after '='")};
        arg = arg.trimmed();
        e.value = value(type, arg, depth);
        return e;
    }

    // Type names are matched case-sensitively. Integer kinds go through ParseInt and are
    // range-checked before narrowing, so an out-of-range number is refused rather than truncated.
    Variant value(const QString& type, const QString& arg, int depth) {
        auto noArg = [&](Variant v) {
            if (!arg.isEmpty())
                throw Failure{lineNo_, QStringLiteral("%1 takes no value").arg(type)};
            return v;
        };
        auto bad = [&]() -> Failure {
            return Failure{lineNo_, QStringLiteral("\"%1\" is not a valid %2").arg(arg, type)};
        };
        if (type == QLatin1String("Empty")) return noArg(Variant());
        if (type == QLatin1String("Null")) return noArg(Variant::null());
        if (type == QLatin1String("Nothing")) return noArg(Variant(nullptr));
        if (type == QLatin1String("Boolean")) {
            // Accepts the two words ScalarText writes, or the raw 16-bit number it writes for
            // other values.
            if (arg == QLatin1String("True")) return Variant(true);
            if (arg == QLatin1String("False")) return Variant(false);
            const auto n = ParseInt(arg);
            if (!n || *n < -32768 || *n > 32767) throw bad();
            return Variant::fromBoolean(std::int16_t(*n));
        }
        if (type == QLatin1String("Integer")) {
            const auto n = ParseInt(arg);
            if (!n || *n < -32768 || *n > 32767) throw bad();
            return Variant(std::int16_t(*n));
        }
        if (type == QLatin1String("Long")) {
            const auto n = ParseInt(arg);
            if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
                *n > std::numeric_limits<std::int32_t>::max())
                throw bad();
            return Variant(std::int32_t(*n));
        }
        if (type == QLatin1String("Byte")) {
            const auto n = ParseInt(arg);
            if (!n || *n < 0 || *n > 255) throw bad();
            return Variant(std::uint8_t(*n));
        }
        if (type == QLatin1String("Error")) {
            const auto n = ParseInt(arg);
            if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
                *n > std::numeric_limits<std::int32_t>::max())
                throw bad();
            return Variant::fromError(std::int32_t(*n));
        }
        if (type == QLatin1String("Single")) {
            const auto f = ParseFloat<float>(arg);
            if (!f) throw bad();
            return Variant(*f);
        }
        if (type == QLatin1String("Double")) {
            const auto d = ParseFloat<double>(arg);
            if (!d) throw bad();
            return Variant(*d);
        }
        if (type == QLatin1String("Currency")) {
            const auto c = ParseCurrency(arg);
            if (!c) throw bad();
            return Variant::fromCurrency(*c);
        }
        if (type == QLatin1String("Date")) {
            // The date text form is tried first. Any other argument must be a plain number.
            if (auto d = ParseDateText(arg)) return Variant::fromDate(*d);
            const auto d = ParseFloat<double>(arg);
            // Only what a Date holds (the years 100 to 9999), so that the bag can be written back.
            if (!d || !(*d >= MinDateSerial && *d <= MaxDateSerial)) throw bad();
            return Variant::fromDate(*d);
        }
        if (type == QLatin1String("String")) {
            if (arg.isEmpty() || arg[0] != QLatin1Char('"'))
                throw Failure{lineNo_, QStringLiteral("a String value must be quoted")};
            qsizetype end = 0;
            QString s = quoted(arg, &end);
            // Arg was trimmed, so spaces after the closing quote are allowed but any other text is
            // not.
            if (end != arg.size())
                throw Failure{lineNo_, QStringLiteral("unexpected text after the closing quote")};
            return Variant(std::move(s));
        }
        if (type == QLatin1String("StdFont") || type == QLatin1String("StdPicture")) {
            if (arg != QLatin1String("{"))
                throw Failure{lineNo_, QStringLiteral("expected '{' after %1").arg(type)};
            // Nesting deeper than MaxBagBlockDepth is refused before recursing.
            if (depth + 1 > MaxBagBlockDepth)
                throw Failure{lineNo_,
                              QStringLiteral("blocks nest deeper than %1").arg(MaxBagBlockDepth)};
            // Kept so an unclosed block is reported at the line that opened it.
            const int open = lineNo_;
            const auto attrs = entries(depth + 1, open, type);
            if (type == QLatin1String("StdFont")) return font(attrs);
            return picture(attrs, open);
        }
        if (type.isEmpty()) throw Failure{lineNo_, QStringLiteral("a value is missing")};
        throw Failure{lineNo_, QStringLiteral("unknown type \"%1\"").arg(type)};
    }

    // A quoted text starting at line[0]... at *pos on return: the position after the closing quote.
    QString quoted(const QString& line, qsizetype* pos) {
        QString out;
        // Starts just past the opening quote at *pos and copies characters until an unescaped
        // quote. Reaching the end of the line first is an error.
        qsizetype i = *pos + 1;
        while (true) {
            if (i >= line.size())
                throw Failure{lineNo_, QStringLiteral("the closing quote is missing")};
            const QChar c = line[i];
            if (c == QLatin1Char('"')) break;
            if (c != QLatin1Char('\\')) {
                out += c;
                ++i;
                continue;
            }
            if (i + 1 >= line.size())
                throw Failure{lineNo_, QStringLiteral("the closing quote is missing")};
            const char16_t e = line[i + 1].unicode();
            i += 2;
            switch (e) {
            case '"':
                out += QLatin1Char('"');
                break;
            case '\\':
                out += QLatin1Char('\\');
                break;
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'u': {
                bool ok = false;
                // If fewer than four characters remain, ok stays false and the digit loop below is
                // skipped. That loop requires exactly four hex digits, refusing anything else
                // toUInt might accept.
                const uint u = i + 4 <= line.size() ? line.mid(i, 4).toUInt(&ok, 16) : 0;
                bool hex = ok;
                for (qsizetype k = i; hex && k < i + 4; ++k)
                    hex = isxdigit(line[k].toLatin1()) != 0;
                if (!hex)
                    throw Failure{lineNo_, QStringLiteral("\\u needs four hexadecimal digits")};
                // Any code unit is allowed, so two escapes can rebuild a surrogate pair and one
                // can restore a lone surrogate written by Quoted.
                out += QChar(char16_t(u));
                i += 4;
                break;
            }
            default:
                throw Failure{lineNo_, QStringLiteral("unknown escape \\%1").arg(QChar(e))};
            }
        }
        *pos = i + 1;
        return out;
    }

    // Reports at the attribute's own line, prefixed with its key, rather than at the block's line.
    [[noreturn]] static void attrFailure(const ParsedEntry& a, const QString& why) {
        throw Failure{a.line, QStringLiteral("%1: %2").arg(a.key, why)};
    }

    // Attribute values must be scalars. An AutomationError thrown while converting or storing the
    // value becomes a Failure at the attribute's line.
    template <class F> static void apply(const ParsedEntry& a, F f) {
        if (a.value.isObject()) attrFailure(a, QStringLiteral("takes a value, not an object"));
        try {
            f(a.value);
        } catch (const AutomationError& e) {
            attrFailure(a, e.description());
        }
    }

    // Two passes are made. The first refuses any key not in the list. The second applies
    // attributes in the list's order, whatever their order in the text. entries() has already
    // refused case-folded duplicates, so each attribute is applied at most once.
    Variant font(const std::vector<ParsedEntry>& attrs) {
        auto f = std::make_shared<StdFont>();
        // Bold before Weight, so that an explicit Weight wins.
        static const char* const order[] = {"Name",   "Size",      "Bold",          "Weight",
                                            "Italic", "Underline", "Strikethrough", "Charset"};
        for (const auto& a : attrs) {
            bool known = false;
            for (const char* n : order)
                known = known || a.key.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
            if (!known) attrFailure(a, QStringLiteral("not an attribute of StdFont"));
        }
        for (const char* n : order) {
            for (const auto& a : attrs) {
                if (a.key.compare(QLatin1String(n), Qt::CaseInsensitive) != 0) continue;
                const QLatin1String name(n);
                apply(a, [&](const Variant& v) {
                    if (name == QLatin1String("Name"))
                        f->put_Name(v.toString());
                    else if (name == QLatin1String("Size"))
                        f->put_Size(v.type() == vbCurrency ? double(v.toCurrency()) / 10000.0
                                                           : v.toDouble());
                    else if (name == QLatin1String("Bold"))
                        f->put_Bold(v.toBool());
                    else if (name == QLatin1String("Weight"))
                        f->put_Weight(v.toInteger());
                    else if (name == QLatin1String("Italic"))
                        f->put_Italic(v.toBool());
                    else if (name == QLatin1String("Underline"))
                        f->put_Underline(v.toBool());
                    else if (name == QLatin1String("Strikethrough"))
                        f->put_Strikethrough(v.toBool());
                    else
                        f->put_Charset(v.toInteger());
                });
            }
        }
        return Variant(std::shared_ptr<Dispatchable>(f));
    }

    // A block may hold Type and one image entry, Png or Data. Without Type, the type comes from
    // the decoded picture, or is none if there is no data.
    Variant picture(const std::vector<ParsedEntry>& attrs, int openLine) {
        std::int16_t type = -1;
        std::shared_ptr<StdPicture> decoded;
        for (const auto& a : attrs) {
            const bool png = a.key.compare(QLatin1String("Png"), Qt::CaseInsensitive) == 0;
            if (a.key.compare(QLatin1String("Type"), Qt::CaseInsensitive) == 0) {
                apply(a, [&](const Variant& v) { type = v.toInteger(); });
                // The range check runs after apply, so a value that converts but lies outside the
                // picture types is still refused.
                if (type < vbPicTypeNone || type > vbPicTypeEMetafile)
                    attrFailure(a, QStringLiteral("%1 is not a picture type").arg(type));
            } else if (png || a.key.compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0) {
                // Png and Data in one block conflict. Repeating the same key was already refused
                // by entries().
                if (decoded) attrFailure(a, QStringLiteral("the picture already has its data"));
                QString text;
                apply(a, [&](const Variant& v) { text = v.toString(); });
                const QByteArray latin = text.toLatin1();
                const auto bytes =
                    QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
                if (!bytes || latin.size() != text.size())
                    attrFailure(a, QStringLiteral("the image data is not base64"));
                // The decoded pictures of the whole bag share one bound.
                decoded = PictureFromBytes(*bytes, png ? "png" : nullptr, &pictureBudget_);
                if (!decoded)
                    attrFailure(a, png ? QStringLiteral("the image data is not a PNG image that "
                                                        "can be loaded")
                                       : QStringLiteral("the image data is not a picture that "
                                                        "can be loaded"));
            } else {
                attrFailure(a, QStringLiteral("not an attribute of StdPicture"));
            }
        }
        if (type < 0) type = decoded ? decoded->get_Type() : std::int16_t(vbPicTypeNone);
        // A stated type other than none needs image data. The error points at the block's opening
        // line.
        if (type != vbPicTypeNone && !decoded)
            throw Failure{openLine, QStringLiteral("the picture has a type but no image data")};
        // No data and type none gives a new empty StdPicture.
        if (!decoded) return Variant(std::shared_ptr<Dispatchable>(std::make_shared<StdPicture>()));
        // An explicit Type overrides the type detected from the data.
        decoded->setType(PictureType(type));
        return Variant(std::shared_ptr<Dispatchable>(decoded));
    }

    const QByteArray& text_;
    std::int64_t pictureBudget_ = MaxBagPictureBytes;
    // Counts keys at every depth, so the bound in entries() applies to the whole bag.
    std::size_t keys_ = 0;
    qsizetype pos_ = 0;
    int lineNo_ = 0;
};

} // namespace

// Each comment line gets "# " and loses any '\r', so "a\r\nb" becomes "# a" and "# b". The header
// follows, then entries in the bag's own order at depth 0.
QByteArray SaveBagText(const PropertyBag& bag, const QString& comment) {
    QString out;
    if (!comment.isEmpty()) {
        for (const QString& l : comment.split(QLatin1Char('\n')))
            out += QStringLiteral("# ") + QString(l).remove(QLatin1Char('\r')) + QLatin1Char('\n');
    }
    out += QLatin1String(BagTextHeader) + QLatin1Char('\n');
    for (const auto& e : bag.entries())
        WriteEntry(out, e.key, e.value, 0);
    return out.toUtf8();
}

// The size is checked before any parsing. *bag is replaced only after every entry has been set
// into a fresh bag, so on failure it is left as it was. An AutomationError from set carries no
// line.
bool LoadBagText(const QByteArray& text, PropertyBag* bag, BagError* error) {
    if (text.size() > MaxBagTextBytes) {
        if (error)
            *error =
                BagError{0, QStringLiteral("the bag is larger than %1 bytes").arg(MaxBagTextBytes)};
        return false;
    }
    try {
        Parser parser(text);
        const auto entries = parser.parse();
        PropertyBag result;
        for (const auto& e : entries)
            result.set(e.key, e.value);
        *bag = std::move(result);
        return true;
    } catch (const Failure& f) {
        if (error) *error = BagError{f.line, f.message};
    } catch (const AutomationError& e) {
        if (error) *error = BagError{0, e.description()};
    }
    return false;
}

bool SaveBagFile(const PropertyBag& bag, const QString& path, BagError* error,
                 const QString& comment) {
    // QSaveFile replaces the target only when commit succeeds, so a failed save leaves any
    // existing file intact.
    QSaveFile file(path);
    QByteArray text;
    try {
        // The text is built before the file is opened, so a failure here never touches the file.
        text = SaveBagText(bag, comment);
    } catch (const std::exception& e) {
        // The host's save path reports a failure; it never ends in an exception.
        if (error)
            *error = BagError{
                0,
                QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(e.what()))};
        return false;
    }
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error =
                BagError{0, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
        return false;
    }
    return true;
}

// The same as the four-argument overload, with the file contents discarded.
bool LoadBagFile(const QString& path, PropertyBag* bag, BagError* error) {
    QByteArray text;
    return LoadBagFile(path, bag, &text, error);
}

// Looks only at the first line. If it starts with '#' after trimming, returns the rest split on
// spaces with empty parts dropped, e.g. "#  a  b" gives ["a", "b"]. Otherwise returns nothing.
QStringList BagFirstCommentWords(const QByteArray& text) {
    const qsizetype end = text.indexOf('\n');
    const QString line = QString::fromUtf8(text.left(end < 0 ? text.size() : end)).trimmed();
    if (!line.startsWith(QLatin1Char('#'))) return {};
    return line.mid(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool LoadBagFile(const QString& path, PropertyBag* bag, QByteArray* contents, BagError* error) {
    const QFileInfo info(path);
    auto fail = [&](const QString& why) {
        if (error) *error = BagError{0, QStringLiteral("%1: %2").arg(path, why)};
        return false;
    };
    // Existence, type and size are checked before opening, so a directory or an oversized file
    // fails with its own message.
    if (!info.exists()) return fail(QStringLiteral("the file does not exist"));
    if (!info.isFile()) return fail(QStringLiteral("not a regular file"));
    if (info.size() > MaxBagTextBytes)
        return fail(QStringLiteral("the file is larger than %1 bytes").arg(MaxBagTextBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    // Read at most one byte past the limit: the file may have grown since it was looked at.
    QByteArray text = file.read(MaxBagTextBytes + 1);
    if (text.size() > MaxBagTextBytes)
        return fail(QStringLiteral("the file is larger than %1 bytes").arg(MaxBagTextBytes));
    // *contents is set only when the text has loaded, so on failure it keeps its old value.
    if (!LoadBagText(text, bag, error)) return false;
    *contents = std::move(text);
    return true;
}

} // namespace vgk
