/*
 * Implements the Format function for Doubles: named formats, user patterns of up to four ";"
 * sections, and date/time patterns. FormatNumberPattern tries the named formats first. It then
 * splits the pattern into sections and, when the first section holds date letters, hands the value
 * to FormatDatePattern, which reads it as days since 1899-12-30. Otherwise it picks the section
 * for the value's sign or for zero and passes it to FormatSection. FormatSection tokenizes the
 * section, counts its placeholders, scales and rounds a 15-significant-digit Decimal, and then
 * lays the digits into the placeholders. GeneralNumber and FormatSection both work from the
 * Decimal that ToDecimal produces, so every output agrees with the 15-digit view of the value.
 */
#include "platform/runtime/format.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/convert.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace vgk {

namespace {

// ---------------------------------------------------------------------------------------------
// Decimal digits of a Double as the old runtime sees it: 15 significant digits.

struct Decimal {
    // Trailing zeros are always stripped, so 120 is stored as "12".
    std::string digits; // no sign; "" is zero
    // 123.45 is digits "12345" with point 3, and 0.0012 is digits "12" with point -2.
    int point = 0;      // value = 0.digits... shifted: digits[0..point) are the integer digits
};

// Scientific form with 14 fraction digits gives 15 significant digits. 0.1 prints as
// "1.00000000000000e-01" and becomes digits "1" with point 0. Zero, NaN and the infinities give
// the empty (zero) Decimal, and the sign is always dropped.
Decimal ToDecimal(double a) {
    Decimal d;
    if (a == 0 || !std::isfinite(a)) return d;
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(a), std::chars_format::scientific, 14);
    const std::string s(buf, res.ptr);
    const auto epos = s.find('e');
    for (std::size_t i = 0; i < epos; ++i)
        if (s[i] != '.') d.digits += s[i];
    // Adds one because point counts the digits before the decimal point. The exponent e+02 of
    // 123.45 gives point 3.
    d.point = std::stoi(s.substr(epos + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps `keep` digits (counted from the first digit), rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // Only the first dropped digit decides the rounding, and since the digits are a magnitude,
    // rounding it up rounds away from zero.
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[std::size_t(i)] == '9') {
                d.digits[std::size_t(i)] = '0';
            } else {
                ++d.digits[std::size_t(i)];
                break;
            }
        }
        // A carry through every digit adds a new leading 1. For "995" with keep 2, the '5' rounds
        // "99" up to "00", which becomes "100" and is stripped to "1" with point raised by one,
        // giving 1.0 from 0.995.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Rounds to `decimals` places after the point.
void RoundFraction(Decimal& d, int decimals) {
    if (d.digits.empty()) return;
    // keep is the number of significant digits that survive. 12.345 at 2 places has point 2 and
    // keep 4, giving "1235", which is 12.35. For 0.0006 at 2 places keep is -1, and the value
    // drops to zero.
    const int keep = d.point + decimals;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // 0.004 at 2 places has point -2 and keep 0; its first digit '4' clears it to zero. 0.006
    // becomes "1" with point -1, which is 0.01.
    if (keep == 0) {
        // Only the rounding digit remains: 0.6 at 0 places is 1.
        if (d.digits[0] >= '5') {
            d.digits = "1";
            ++d.point;
        } else {
            d.digits.clear();
        }
        return;
    }
    RoundDigits(d, keep);
}

std::string IntegerDigits(const Decimal& d) {
    // Values below 1 have no integer digits and give an empty string.
    if (d.digits.empty() || d.point <= 0) return {};
    std::string s = d.digits.substr(0, std::size_t(std::min<int>(d.point, int(d.digits.size()))));
    // When point lies beyond the digits, zeros are appended: "12" with point 4 gives "1200".
    if (d.point > int(d.digits.size())) s.append(std::size_t(d.point - int(d.digits.size())), '0');
    return s;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string s;
    if (!d.digits.empty()) {
        // A negative point adds leading zeros first, so 0.0012 gives "0012". The result is then
        // padded with zeros or cut to exactly count digits.
        if (d.point < 0) s.append(std::size_t(-d.point), '0');
        if (d.point < int(d.digits.size())) s += d.digits.substr(std::size_t(std::max(d.point, 0)));
    }
    if (int(s.size()) < count) s.append(std::size_t(count - int(s.size())), '0');
    return s.substr(0, std::size_t(count));
}

QString Group(const std::string& digits, const QString& sep) {
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A separator goes before each group of three counted from the right, so "1234567" gives
        // 1,234,567 in a locale whose separator is a comma.
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += QChar(digits[std::size_t(i)]);
    }
    return out;
}

// The general form of a number (an empty pattern, "General Number", CStr).
QString GeneralNumber(double v, const QLocale& loc) {
    // GeneralNumber returns the texts NaN and Infinity for non-finite values rather than raising
    // an error.
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    Decimal d = ToDecimal(v);
    if (d.digits.empty()) return QStringLiteral("0");
    QString out = v < 0 ? QStringLiteral("-") : QString();
    const QString dec = loc.decimalPoint();
    const int exp = d.point - 1;
    // A decimal exponent of 15 or more, or below -5, switches to scientific form. 1e15 shows as
    // "1E+15" and 0.000001 as "1E-06", while 0.00001 still shows as 0.00001. The exponent always
    // has at least two digits.
    if (exp >= 15 || exp < -5) {
        out += QChar(d.digits[0]);
        if (d.digits.size() > 1) out += dec + QString::fromLatin1(d.digits.c_str() + 1);
        out += exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QString::number(std::abs(exp)).rightJustified(2, QLatin1Char('0'));
        return out;
    }
    const std::string i = IntegerDigits(d);
    out += i.empty() ? QStringLiteral("0") : QString::fromLatin1(i.c_str());
    // Shows every significant digit after the point: 12.5 has digits "125" and point 2, which
    // gives one fraction digit.
    const int fracLen = int(d.digits.size()) - d.point;
    if (fracLen > 0) out += dec + QString::fromLatin1(FractionDigits(d, fracLen).c_str());
    return out;
}

// ---------------------------------------------------------------------------------------------
// Patterns

// Splits a pattern into its ";" sections, honouring quotes and backslash escapes.
std::vector<QString> Sections(const QString& pattern) {
    // Starts with one section, so an input without ";" still yields exactly one.
    std::vector<QString> out(1);
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"')) quoted = !quoted;
        // An escaped character keeps its backslash, so that Tokenize and the date scan can still
        // see the escape after the split. An escaped ";" never splits the pattern.
        if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            out.back() += c;
            out.back() += pattern[++i];
            continue;
        }
        if (!quoted && c == QLatin1Char(';')) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// True when the pattern asks for a date or time: it holds one of the date/time letters outside
// quotes and escapes, and no digit placeholder (so "0 mV" stays a number with a unit).
bool IsDatePattern(const QString& p) {
    bool quoted = false, dateLetter = false;
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'd':
        case 'y':
        case 'h':
        case 'n':
        case 's':
        case 'w':
        case 'q':
        case 'm':
        case 'c':
        case 't':
            dateLetter = true;
            break;
        case '0':
        case '#':
            return false;
        case 'a':
            if (p.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0 ||
                p.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0)
                dateLetter = true;
            break;
        default:
            break;
        }
    }
    return dateLetter;
}

// The placeholder and marker kinds a number section is made of; every other character becomes part
// of a Literal.
enum class Tok { Literal, Zero, Hash, Point, Comma, Percent, Exp };

enum class Part { Integer, Fraction, Exponent };

struct Token {
    Tok kind;
    QString text;              // Literal: its text; Exp: "E+", "E-", "e+", "e-"
    Part part = Part::Integer; // where a digit placeholder stands
};

std::vector<Token> Tokenize(const QString& s) {
    std::vector<Token> out;
    bool seenPoint = false, seenExp = false;
    // Adjacent literal characters merge into one token, so "kg" is a single Literal.
    auto literal = [&](const QString& t) {
        if (!out.empty() && out.back().kind == Tok::Literal)
            out.back().text += t;
        else
            out.push_back({Tok::Literal, t});
    };
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"')) {
            // A quote without a closing quote takes the rest of the section as literal text. The
            // quote marks themselves are never output.
            const int end = s.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? int(s.size()) : end;
            literal(s.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < s.size()) literal(QString(s[++i]));
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            // A placeholder's part depends only on whether a point or an exponent came before it,
            // so "0.0E+0" gives one Integer, one Fraction and one Exponent placeholder.
            out.push_back({c == QLatin1Char('0') ? Tok::Zero : Tok::Hash,
                           {},
                           seenExp     ? Part::Exponent
                           : seenPoint ? Part::Fraction
                                       : Part::Integer});
        } else if (c == QLatin1Char('.') && !seenPoint && !seenExp) {
            seenPoint = true;
            out.push_back({Tok::Point, {}});
        } else if (c == QLatin1Char(',') && !seenExp) {
            out.push_back({Tok::Comma, {}});
        } else if (c == QLatin1Char('%')) {
            out.push_back({Tok::Percent, {}});
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && !seenExp &&
                   i + 2 < s.size() &&
                   (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-')) &&
                   (s[i + 2] == QLatin1Char('0') || s[i + 2] == QLatin1Char('#'))) {
            seenExp = true;
            out.push_back({Tok::Exp, s.mid(i, 2)});
            // Skips the sign. The loop's own step then moves past it, so the exponent digits are
            // read next.
            ++i;
        } else {
            literal(QString(c));
        }
    }
    return out;
}

QString FormatSection(double a, const QString& section, bool minus, const QLocale& loc) {
    std::vector<Token> toks = Tokenize(section);
    // Digit placeholder counts and the thousands rules.
    int intZeros = 0, intCount = 0, fracCount = 0, fracZeros = 0, expCount = 0, expZeros = 0;
    int percents = 0;
    bool hasPoint = false, hasExp = false, grouping = false;
    int lastIntDigit = -1, firstIntDigit = -1;
    for (int k = 0; k < int(toks.size()); ++k) {
        const Token& t = toks[std::size_t(k)];
        const bool digit = t.kind == Tok::Zero || t.kind == Tok::Hash;
        if (t.kind == Tok::Point) hasPoint = true;
        if (t.kind == Tok::Exp) hasExp = true;
        if (t.kind == Tok::Percent) ++percents;
        if (!digit) continue;
        if (hasExp) {
            ++expCount;
            if (t.kind == Tok::Zero) ++expZeros;
        } else if (!hasPoint) {
            if (firstIntDigit < 0) firstIntDigit = k;
            lastIntDigit = k;
            ++intCount;
            // intZeros counts the placeholders from the first 0 rightwards, which is the minimum
            // number of integer digits. "#00" and "0##" give 2 and 3, and "#,##0" gives 1.
            if (t.kind == Tok::Zero || intZeros > 0) ++intZeros; // from the first 0 rightwards
        } else {
            ++fracCount;
            // Records the position of the last 0, so "0.0#0#" has fracCount 4 and fracZeros 3.
            // Fraction digits past that position may be trimmed.
            if (t.kind == Tok::Zero) fracZeros = fracCount;
        }
    }
    // A comma between integer placeholders groups; commas right after the last integer
    // placeholder (before the point or the end of the digits) each scale by 1000.
    int scaleCommas = 0;
    for (int k = 0; k < int(toks.size()); ++k) {
        if (toks[std::size_t(k)].kind != Tok::Comma) continue;
        // A comma counts for grouping only when it lies strictly between the first and last
        // integer placeholders: "#,##0" groups, while "0," does not.
        if (firstIntDigit >= 0 && k > firstIntDigit && k < lastIntDigit) grouping = true;
    }
    if (lastIntDigit >= 0) {
        int k = lastIntDigit + 1;
        // Only commas that directly follow the last integer placeholder scale the value, so "0,,"
        // shows 1234567890 as 1235 and "0.0,," does not scale.
        while (k < int(toks.size()) && toks[std::size_t(k)].kind == Tok::Comma) {
            ++scaleCommas;
            ++k;
        }
    }

    double v = std::fabs(a);
    // Each % multiplies by 100 and is printed in place, so "0%" shows 0.25 as 25%.
    for (int p = 0; p < percents; ++p)
        v *= 100.0;
    for (int c = 0; c < scaleCommas; ++c)
        v /= 1000.0;

    Decimal d = ToDecimal(v);
    int exponent = 0;
    if (hasExp) {
        if (!d.digits.empty()) {
            // The exponent is chosen so that intCount digits stand before the point. 12345 with
            // "0.00E+00" has point 5, which gives exponent 4 and point 1 and rounds to 1.23E+04.
            // Without integer placeholders the point moves to 0, so ".00E+00" gives .12E+05.
            const int lead = std::max(intCount, 1);
            exponent = d.point - (intCount > 0 ? lead : 0);
            d.point -= exponent;
            RoundFraction(d, fracCount);
            // A carry (9.99 -> 10.0) makes one digit too many before the point.
            if (d.point > std::max(intCount, intCount > 0 ? 1 : 0)) {
                ++exponent;
                --d.point;
            }
        }
    } else {
        RoundFraction(d, fracCount);
    }

    std::string intDigits = IntegerDigits(d);
    // Left-pads with zeros to the minimum, so 5 with "000" shows as 005.
    if (int(intDigits.size()) < intZeros)
        intDigits.insert(0, std::size_t(intZeros - int(intDigits.size())), '0');
    std::string fracDigits = FractionDigits(d, fracCount);
    // "#" places after the last "0" drop trailing zeros.
    while (int(fracDigits.size()) > fracZeros && fracDigits.back() == '0')
        fracDigits.pop_back();

    const QString dec = loc.decimalPoint();
    const QString grp = loc.groupSeparator();
    QString intText = grouping ? Group(intDigits, grp) : QString::fromLatin1(intDigits.c_str());

    // Lay the digits into the placeholders: the integer digits fill from the right, extra digits
    // all go in front of the first placeholder.
    QString out;
    int intSlot = 0; // integer placeholders passed so far
    int fracSlot = 0, expSlot = 0;
    QString expText;
    if (hasExp) {
        std::string e = std::to_string(std::abs(exponent));
        // Exponent 4 with "E+00" is padded to "04". Its sign is written separately when the Exp
        // token is output.
        if (int(e.size()) < expZeros) e.insert(0, std::size_t(expZeros - int(e.size())), '0');
        expText = QString::fromLatin1(e.c_str());
    }
    // Without grouping each integer placeholder after the first takes one digit from the right
    // ("00-00" shows 1234 as 12-34); the first takes whatever is left.
    std::vector<QString> slotText(std::size_t(std::max(intCount, 1)));
    if (!grouping && intCount > 1) {
        QString rest = intText;
        for (int j = intCount - 1; j >= 1; --j) {
            if (!rest.isEmpty()) {
                slotText[std::size_t(j)] = rest.right(1);
                rest.chop(1);
            }
        }
        slotText[0] = rest;
    } else {
        slotText[0] = intText;
    }
    bool intWritten = false;
    // The leftover integer digits are written only once, at the first of three places: the first
    // integer placeholder, the point or the exponent marker.
    auto writeInteger = [&] {
        if (!intWritten) out += slotText[0];
        intWritten = true;
    };
    for (const Token& t : toks) {
        switch (t.kind) {
        case Tok::Literal:
            out += t.text;
            break;
        case Tok::Percent:
            out += QLatin1Char('%');
            break;
        case Tok::Comma:
            break; // grouping or scaling only
        case Tok::Zero:
        case Tok::Hash:
            if (t.part == Part::Integer) {
                if (intSlot == 0)
                    writeInteger();
                else
                    out += slotText[std::size_t(intSlot)];
                ++intSlot;
            } else if (t.part == Part::Fraction) {
                // Fraction placeholders beyond the trimmed digits write nothing.
                if (fracSlot < int(fracDigits.size()))
                    out += QChar(fracDigits[std::size_t(fracSlot)]);
                ++fracSlot;
            } else {
                // All of the exponent's digits go into the first exponent placeholder, and the
                // later ones add nothing.
                if (expSlot == 0) out += expText;
                ++expSlot;
            }
            break;
        case Tok::Point:
            writeInteger(); // a pattern without integer placeholders still shows the integer part
            out += dec;
            break;
        case Tok::Exp:
            writeInteger();
            out += t.text[0];
            // A negative exponent always shows '-', whether the marker is E- or E+. A non-negative
            // one shows '+' only under E+.
            if (exponent < 0)
                out += QLatin1Char('-');
            else if (t.text[1] == QLatin1Char('+'))
                out += QLatin1Char('+');
            break;
        }
    }
    // The minus goes in front of everything, literals included, so "$0" shows -5 as -$5.
    if (minus) out.prepend(QLatin1Char('-'));
    return out;
}

// Declared ahead because NamedFormat and FormatNumberPattern call each other.
QString FormatNumberPattern(double value, const QString& pattern, const QLocale& loc);

// ---------------------------------------------------------------------------------------------
// Dates and times: the value is days since 1899-12-30, the fraction the time of day.

QDateTime FromOleDate(double d) {
    // Years 100 to 9999, as the Date type holds them.
    if (!(d >= -657434.0 && d < 2958466.0)) RaiseRuntimeError(6);
    // The fraction counts forward from the day whatever the sign, so -1.25 is day -1 plus 0.25,
    // which is 1899-12-29 06:00.
    const double days = std::trunc(d);
    const double frac = std::fabs(d - days);
    std::int64_t secs = std::llround(frac * 86400.0);
    // Rounding to whole seconds can reach 86400 just before midnight. Clamping it to 86399 keeps
    // the result on the same day at 23:59:59.
    if (secs >= 86400) secs = 86399;
    return QDateTime(QDate(1899, 12, 30).addDays(std::int64_t(days)),
                     QTime(0, 0).addSecs(int(secs)));
}

QString DateSeparator(const QLocale& loc) {
    // Takes the first character that is neither a letter nor a space in the locale's short date
    // format, so "dd.MM.yyyy" gives ".". When there is none, "/" is used.
    const QString f = loc.dateFormat(QLocale::ShortFormat);
    for (QChar c : f)
        if (!c.isLetter() && !c.isSpace()) return QString(c);
    return QStringLiteral("/");
}

QString FormatDatePattern(double value, const QString& p, const QLocale& loc) {
    const QDateTime dt = FromOleDate(value);
    const QDate date = dt.date();
    const QTime time = dt.time();
    // An integer value is a date only, and a value between -1 and 1 is a time only. These decide
    // what "c" shows; 0 shows only 00:00:00.
    const bool hasDate = std::trunc(value) != 0;
    const bool hasTime = std::fabs(value - std::trunc(value)) > 0;
    // Any of the three markers anywhere in the pattern makes every h a 12-hour hour.
    const bool twelve = p.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive) ||
                        p.contains(QLatin1String("A/P"), Qt::CaseInsensitive) ||
                        p.contains(QLatin1String("AMPM"), Qt::CaseInsensitive);
    auto two = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    const QString shortDate = loc.toString(date, QLocale::ShortFormat);
    const QString longDate = loc.toString(date, QLocale::LongFormat);
    const QString longTime = time.toString(QStringLiteral("HH:mm:ss"));
    QString out;
    bool afterHour = false; // m right after h is minutes
    const int n = int(p.size());
    // The end of the current run of one letter (case-insensitive), kept across the steps that
    // take only part of a run ("cccc" is four c steps), so that the scan stays linear.
    int runEnd = 0;
    for (int i = 0; i < n;) {
        const QChar c = p[i];
        const char16_t l = c.toLower().unicode();
        // The run is recomputed only when i has passed its end or the letter changes. A step that
        // consumes part of a run reuses the end it already found.
        if (i >= runEnd || p[runEnd - 1].toLower() != c.toLower()) {
            runEnd = i + 1;
            while (runEnd < n && p[runEnd].toLower() == c.toLower())
                ++runEnd;
        }
        int run = runEnd - i;
        if (c == QLatin1Char('"')) {
            const int end = p.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? n : end;
            out += p.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < n) out += p[i + 1];
            i += 2;
            continue;
        }
        // The case of the first letter chooses the case of the output, so "am/pm" writes am or pm.
        if (p.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            const bool upper = p[i].isUpper();
            const QString s = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += upper ? s : s.toLower();
            i += 5;
            continue;
        }
        if (p.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            const QString s = time.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
            out += p[i].isUpper() ? s : s.toLower();
            i += 3;
            continue;
        }
        if (p.mid(i, 4).compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
            // AMPM writes the locale's own AM or PM text.
            out += time.hour() < 12 ? loc.amText() : loc.pmText();
            i += 4;
            continue;
        }
        switch (l) {
        case 'c':
            if (hasDate) out += shortDate;
            if (hasDate && hasTime) out += QLatin1Char(' ');
            if (hasTime || !hasDate) out += longTime;
            // Each c consumes one letter, so "cc" writes the date and time twice.
            run = 1;
            break;
        case 'd':
            // Runs are capped at 6, so seven d's give the long date followed by a single d.
            run = std::min(run, 6);
            if (run == 6)
                out += longDate;
            else if (run == 5)
                out += shortDate;
            else if (run == 4)
                out += loc.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (run == 3)
                out += loc.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (run == 2)
                out += two(date.day());
            else
                out += QString::number(date.day());
            afterHour = false;
            break;
        case 'y':
            // A run of three takes two y's as the two-digit year and leaves the third y to show
            // the day of the year. For 1 February 2024, "yyy" gives "2432".
            if (run >= 4) {
                out += QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
                run = 4;
            } else if (run >= 2) {
                out += two(date.year() % 100);
                run = 2;
            } else {
                out += QString::number(date.dayOfYear());
            }
            afterHour = false;
            break;
        case 'w':
            if (run >= 2) {
                // Weeks start on Sunday; week 1 holds 1 January.
                const int jan1 = QDate(date.year(), 1, 1).dayOfWeek() % 7; // Sunday = 0
                out += QString::number((date.dayOfYear() - 1 + jan1) / 7 + 1);
                run = 2;
            } else {
                // Qt counts Monday as 1 through Sunday as 7; this maps Sunday to 1 and Monday to
                // 2.
                out += QString::number(date.dayOfWeek() % 7 + 1); // Sunday = 1
            }
            break;
        case 'q':
            out += QString::number((date.month() - 1) / 3 + 1);
            run = 1;
            break;
        case 'h': {
            int h = time.hour();
            // Hour 0 shows as 12 and hour 13 as 1.
            if (twelve) h = h % 12 == 0 ? 12 : h % 12;
            out += run >= 2 ? two(h) : QString::number(h);
            run = std::min(run, 2);
            afterHour = true;
            break;
        }
        case 'm': {
            // Minutes right after an hour or right before seconds, else the month.
            int k = i + run;
            while (k < n && !p[k].isLetter())
                ++k;
            const bool beforeSecond = k < n && p[k].toLower() == QLatin1Char('s');
            if (afterHour || beforeSecond) {
                out += run >= 2 ? two(time.minute()) : QString::number(time.minute());
                run = std::min(run, 2);
            } else if (run >= 4) {
                out += loc.monthName(date.month(), QLocale::LongFormat);
                run = 4;
            } else if (run == 3) {
                out += loc.monthName(date.month(), QLocale::ShortFormat);
            } else {
                out += run == 2 ? two(date.month()) : QString::number(date.month());
            }
            afterHour = false;
            break;
        }
        case 'n':
            out += run >= 2 ? two(time.minute()) : QString::number(time.minute());
            run = std::min(run, 2);
            afterHour = false;
            break;
        case 's':
            out += run >= 2 ? two(time.second()) : QString::number(time.second());
            run = std::min(run, 2);
            afterHour = false;
            break;
        case 't':
            // Fewer than five t's are copied as literal letters.
            if (run >= 5) {
                out += longTime;
                run = 5;
            } else {
                out += QString(run, c);
            }
            break;
        case ':':
            out += QLatin1Char(':');
            run = 1;
            break;
        case '/':
            out += DateSeparator(loc);
            run = 1;
            break;
        default:
            // Any other character is copied as many times as it repeats.
            out += QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

// Names match case-insensitively. When no name matches, handled becomes false and the caller
// treats the text as a pattern.
QString NamedFormat(double v, const QString& name, const QLocale& loc, bool* handled) {
    *handled = true;
    const QString n = name.toLower();
    if (n == QLatin1String("general number")) return GeneralNumber(v, loc);
    // Currency rounds half away from zero at two places and lets the locale's currency form do the
    // rest.
    if (n == QLatin1String("currency")) return loc.toCurrencyString(RoundHalfAway(v, 2));
    if (n == QLatin1String("fixed")) return FormatNumberPattern(v, QStringLiteral("0.00"), loc);
    if (n == QLatin1String("standard"))
        return FormatNumberPattern(v, QStringLiteral("#,##0.00"), loc);
    if (n == QLatin1String("percent")) return FormatNumberPattern(v, QStringLiteral("0.00%"), loc);
    if (n == QLatin1String("scientific"))
        return FormatNumberPattern(v, QStringLiteral("0.00E+00"), loc);
    if (n == QLatin1String("yes/no")) return v != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (n == QLatin1String("true/false"))
        return v != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (n == QLatin1String("on/off")) return v != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    if (n == QLatin1String("general date")) return FormatDatePattern(v, QStringLiteral("c"), loc);
    if (n == QLatin1String("long date")) return FormatDatePattern(v, QStringLiteral("dddddd"), loc);
    if (n == QLatin1String("medium date"))
        return FormatDatePattern(v, QStringLiteral("dd-mmm-yy"), loc);
    if (n == QLatin1String("short date")) return FormatDatePattern(v, QStringLiteral("ddddd"), loc);
    if (n == QLatin1String("long time")) return FormatDatePattern(v, QStringLiteral("ttttt"), loc);
    if (n == QLatin1String("medium time"))
        return FormatDatePattern(v, QStringLiteral("hh:nn AM/PM"), loc);
    if (n == QLatin1String("short time")) return FormatDatePattern(v, QStringLiteral("hh:nn"), loc);
    *handled = false;
    return {};
}

QString FormatNumberPattern(double value, const QString& pattern, const QLocale& loc) {
    if (pattern.isEmpty()) return GeneralNumber(value, loc);
    bool named = false;
    QString s = NamedFormat(value, pattern, loc, &named);
    if (named) return s;
    // Only a named format sees NaN or an infinity; a pattern gets the general text for them
    // instead.
    if (!std::isfinite(value)) return GeneralNumber(value, loc);
    const std::vector<QString> sections = Sections(pattern);
    // Only the first section decides whether the whole pattern is a date pattern, and only that
    // section is used for a date.
    if (IsDatePattern(sections[0])) {
        // A date pattern applied to a number reads the number as a Date.
        return FormatDatePattern(value, sections[0], loc);
    }
    // Negative zero is not treated as negative.
    const bool negative = std::signbit(value) && value != 0;
    // The zero section and the negative section write their own signs, so "0;(0)" shows -5 as (5).
    // Without a usable section the first one is used, with a minus prepended.
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return FormatSection(0.0, sections[2], false, loc);
    if (negative && sections.size() >= 2 && !sections[1].isEmpty())
        return FormatSection(value, sections[1], false, loc);
    return FormatSection(value, sections[0], negative, loc);
}

} // namespace

QString Format(double value, const QString& pattern, const QLocale& locale) {
    return FormatNumberPattern(value, pattern, locale);
}

QString Format(double value, const QString& pattern) {
    // Formats with the default QLocale.
    return Format(value, pattern, QLocale());
}

QString FormatDate(double date, const QString& pattern, const QLocale& locale) {
    // An empty pattern shows the date with "c", not as a general number.
    if (pattern.isEmpty()) return FormatDatePattern(date, QStringLiteral("c"), locale);
    return FormatNumberPattern(date, pattern, locale);
}

QString FormatNullSection(const QString& pattern, const QLocale& locale) {
    const std::vector<QString> sections = Sections(pattern);
    // The fourth section is formatted as if the value were 0. With fewer than four sections the
    // result is an empty string.
    return sections.size() >= 4 ? FormatSection(0.0, sections[3], false, locale) : QString();
}

} // namespace vgk
