#include "platform/automation/variant.h"

#include "platform/automation/dispatch.h"
#include "platform/automation/errors.h"
#include "platform/automation/safearray.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/stdpicture.h"
#include "platform/runtime/convert.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace vgk {

namespace {

// Currency is kept as the value times this scale in i64_, so 1.5 is stored as 15000.
constexpr std::int64_t kCurrencyScale = 10000;

// Days since 1899-12-30 to a date and time; the fraction's magnitude is the time of day for
// negative dates too (-1.25 is 1899-12-29 06:00).
QDateTime DateToDateTime(double d) {
    // The negated test also rejects NaN, which fails every comparison; the upper bound leaves out
    // the whole day after 9999-12-31.
    if (!(d >= -657434.0 && d < 2958466.0)) RaiseRuntimeError(6);
    // Truncation is toward zero, so for -1.25 days is -1 and frac is 0.25: the date is 1899-12-29
    // and the time is 06:00.
    const double days = std::trunc(d);
    double frac = std::fabs(d - days);
    const QDate base(1899, 12, 30);
    const QDate date = base.addDays(std::int64_t(days));
    // Rounded to milliseconds and then to whole seconds: a fraction of 0.5 gives 43200000 ms, then
    // 43200 s (12:00:00).
    std::int64_t ms = std::int64_t(std::llround(frac * 86400000.0));
    // The old runtime shows whole seconds.
    std::int64_t secs = (ms + 500) / 1000;
    // A fraction just below 1 can round up to 86400 s, which would roll over to the next midnight;
    // the clamp keeps the time at 23:59:59 on the same day.
    if (secs >= 86400) secs = 86399;
    return QDateTime(date, QTime(0, 0).addSecs(int(secs)));
}

// Inverse of DateToDateTime: the time of day is added to a non-negative day count and subtracted
// from a negative one, so 1899-12-29 06:00 gives -1 - 0.25 = -1.25.
double DateTimeToDate(const QDateTime& dt) {
    const QDate base(1899, 12, 30);
    const double days = double(base.daysTo(dt.date()));
    const double frac = double(QTime(0, 0).secsTo(dt.time())) / 86400.0;
    return days >= 0 ? days + frac : days - frac;
}

constexpr double kMinDate = MinDateSerial;
constexpr double kMaxDate = MaxDateSerial;

// Day part 0 with a time shows only the time (locale long format); a whole day shows only the
// short date; otherwise the short date is followed by a 24-hour time. 0 itself has no time, so it
// shows the date 1899-12-30.
QString DateText(double d) {
    const QDateTime dt = DateToDateTime(d);
    const QLocale loc;
    // hasTime is judged from the raw fraction, not the rounded seconds, so a fraction too small to
    // reach one second still prints 00:00:00.
    const bool hasTime = std::fabs(d - std::trunc(d)) > 0;
    const bool hasDate = std::trunc(d) != 0;
    if (!hasDate && hasTime) return loc.toString(dt.time(), QLocale::LongFormat).trimmed();
    if (!hasTime) return loc.toString(dt.date(), QLocale::ShortFormat);
    return loc.toString(dt.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           dt.time().toString(QStringLiteral("HH:mm:ss"));
}

// The general text of a number: up to `digits` significant digits, trailing zeros dropped,
// the locale's decimal separator, scientific form for very large or small magnitudes.
QString NumberText(double v, int digits) {
    if (v == 0) return QStringLiteral("0");
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buf[64];
    // Scientific form with digits-1 fractional digits yields exactly `digits` significant digits,
    // already rounded, e.g. 1234.5 at 15 digits gives 1.23450000000000e+03.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    std::string s(buf, res.ptr);
    const auto epos = s.find('e');
    const int exp = std::stoi(s.substr(epos + 1));
    std::string mant = s.substr(0, epos);
    const bool neg = mant[0] == '-';
    if (neg) mant.erase(0, 1);
    std::string ds;
    // ds keeps only the significant digits without the point; trailing zeros are then dropped, so
    // the example above becomes "12345" with exp 3.
    for (char c : mant)
        if (c != '.') ds += c;
    while (ds.size() > 1 && ds.back() == '0')
        ds.pop_back();
    const QString dec = QLocale().decimalPoint();
    QString out = neg ? QStringLiteral("-") : QString();
    // Exponent form when the number has more integer digits than shown or is below 1e-5: for a
    // Double, 1e15 gives 1E+15 and 0.000001 gives 1E-06, the exponent padded to two digits.
    if (exp >= digits || exp < -5) {
        out += QChar(ds[0]);
        if (ds.size() > 1) out += dec + QString::fromLatin1(ds.c_str() + 1);
        out += QStringLiteral("E") + (exp < 0 ? QStringLiteral("-") : QStringLiteral("+"));
        out += QString::number(std::abs(exp)).rightJustified(2, QLatin1Char('0'));
        return out;
    }
    // A magnitude below 1: exp -3 with ds "125" gives 0 + separator + "00" + "125", i.e. 0.00125.
    if (exp < 0) {
        out += QStringLiteral("0") + dec + QString(-exp - 1, QLatin1Char('0')) +
               QString::fromLatin1(ds.c_str());
        return out;
    }
    // exp 3 means four integer digits: ds "12345" gives 1234 + separator + 5, while ds "12" is
    // padded with zeros to 1200.
    const std::size_t intDigits = std::size_t(exp) + 1;
    if (ds.size() <= intDigits) {
        out +=
            QString::fromLatin1(ds.c_str()) + QString(int(intDigits - ds.size()), QLatin1Char('0'));
    } else {
        out += QString::fromLatin1(ds.c_str(), int(intDigits)) + dec +
               QString::fromLatin1(ds.c_str() + intDigits);
    }
    return out;
}

QString CurrencyText(std::int64_t c) {
    const bool neg = c < 0;
    // Negating through unsigned arithmetic gives the magnitude even for the most negative int64,
    // whose positive form does not fit in int64.
    const std::uint64_t a = neg ? std::uint64_t(0) - std::uint64_t(c) : std::uint64_t(c);
    QString out = neg ? QStringLiteral("-") : QString();
    out += QString::number(a / kCurrencyScale);
    // The fraction is padded to four places and trailing zeros are chopped: -12500 gives "-1",
    // then "2500" becomes "25", so "-1.25" with the locale's separator.
    std::uint64_t f = a % kCurrencyScale;
    if (f) {
        QString fs = QString::number(f).rightJustified(4, QLatin1Char('0'));
        while (fs.endsWith(QLatin1Char('0')))
            fs.chop(1);
        out += QString(QLocale().decimalPoint()) + fs;
    }
    return out;
}

bool ParseHexOctal(const QString& t, double* value) {
    // At least "&H" or "&O" and one digit; the marker letter is accepted in either case.
    if (t.size() < 3 || t[0] != QLatin1Char('&')) return false;
    const QChar k = t[1].toUpper();
    int base = 0;
    if (k == QLatin1Char('H'))
        base = 16;
    else if (k == QLatin1Char('O'))
        base = 8;
    else
        return false;
    const QString digits = t.mid(2);
    bool ok = false;
    const qulonglong u = digits.toULongLong(&ok, base);
    if (!ok) return false;
    // Short literals are Integers, longer ones Longs: &HFFFF is -1, &HFFFFFFFF is -1 too.
    if (u <= 0xFFFFu && ((base == 16 && digits.size() <= 4) || (base == 8 && u <= 0177777u))) {
        *value = double(std::int16_t(std::uint16_t(u)));
        return true;
    }
    // Anything above 32 bits is not a number, so &H100000000 fails.
    if (u <= 0xFFFFFFFFull) {
        *value = double(std::int32_t(std::uint32_t(u)));
        return true;
    }
    return false;
}

// Marked noreturn so the conversion switches below can end on it without a return value.
[[noreturn]] void TypeMismatch() {
    RaiseRuntimeError(13);
}

} // namespace

bool ParseNumber(const QString& text, double* value) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    double hv = 0;
    // Hex and octal forms are tried first, so "&H" text never reaches the locale-based digit loop.
    if (ParseHexOctal(t, &hv)) {
        if (value) *value = hv;
        return true;
    }
    const QLocale loc;
    const QString dec = loc.decimalPoint();
    const QString grp = loc.groupSeparator();
    // c collects a C-locale copy of the text (sign, digits, '.', exponent) for std::from_chars,
    // whatever the user's separators are.
    std::string c;
    int i = 0;
    const int n = int(t.size());
    // A sign may be followed by blanks: "- 5" parses as -5.
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) {
        if (t[i] == QLatin1Char('-')) c += '-';
        ++i;
        while (i < n && t[i].isSpace())
            ++i;
    }
    bool digits = false;
    bool inFraction = false;
    // Accepts digits, one decimal separator, and group separators only after a digit and before
    // the separator; in a locale with ',' grouping and '.' decimals, "1,234.5" becomes 1234.5, and
    // ",5" fails because no digit comes first.
    for (; i < n; ++i) {
        const QChar ch = t[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            c += char(ch.unicode());
            digits = true;
        } else if (!inFraction && t.mid(i, dec.size()) == dec) {
            c += '.';
            inFraction = true;
            i += int(dec.size()) - 1;
        } else if (!inFraction && !grp.isEmpty() && digits && t.mid(i, grp.size()) == grp) {
            i += int(grp.size()) - 1; // grouping is ignored wherever it stands in the integer part
        } else {
            break;
        }
    }
    if (!digits) return false;
    // D is accepted as an exponent marker like E: "1.5D3" becomes 1.5e3, i.e. 1500.
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E') ||
                  t[i] == QLatin1Char('d') || t[i] == QLatin1Char('D'))) {
        std::string e = "e";
        int j = i + 1;
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) {
            e += char(t[j].unicode());
            ++j;
        }
        bool expDigits = false;
        while (j < n && t[j] >= QLatin1Char('0') && t[j] <= QLatin1Char('9')) {
            e += char(t[j].unicode());
            ++j;
            expDigits = true;
        }
        // A marker without digits makes the whole text fail: "1e" is not a number.
        if (!expDigits) return false;
        c += e;
        i = j;
    }
    // Leftover characters reject the text: "12abc" is not a number.
    if (i != n) return false;
    double v = 0;
    const auto res = std::from_chars(c.data(), c.data() + c.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large: an infinity the caller reports as Overflow; too small: zero.
        const auto epos = c.find('e');
        // The exponent's sign tells an underflow from an overflow: "1e-400" gives 0 and "-1e400"
        // gives minus infinity.
        const bool tiny = epos != std::string::npos && c[epos + 1] == '-';
        v = tiny ? 0.0 : (c[0] == '-' ? -HUGE_VAL : HUGE_VAL);
    } else if (res.ec != std::errc() || res.ptr != c.data() + c.size()) {
        return false;
    }
    if (value) *value = v;
    return true;
}

// i64_ is zeroed first so that every union byte starts at 0 before a narrower member is set;
// copies and moves then transfer the whole union through i64_.
Variant::Variant() noexcept : i64_(0) {}
Variant::Variant(std::int16_t v) noexcept : type_(vbInteger), i64_(0) {
    i16_ = v;
}
Variant::Variant(std::int32_t v) noexcept : type_(vbLong), i64_(0) {
    i32_ = v;
}
Variant::Variant(float v) noexcept : type_(vbSingle), i64_(0) {
    f32_ = v;
}
Variant::Variant(double v) noexcept : type_(vbDouble), i64_(0) {
    f64_ = v;
}
Variant::Variant(bool v) noexcept : type_(vbBoolean), i64_(0) {
    i16_ = v ? VariantTrue : VariantFalse;
}
Variant::Variant(std::uint8_t v) noexcept : type_(vbByte), i64_(0) {
    u8_ = v;
}
Variant::Variant(const QString& v) : type_(vbString), i64_(0), str_(v) {}
Variant::Variant(QString&& v) noexcept : type_(vbString), i64_(0), str_(std::move(v)) {}
Variant::Variant(const char* utf8) : type_(vbString), i64_(0), str_(QString::fromUtf8(utf8)) {}
Variant::Variant(const char16_t* v) : type_(vbString), i64_(0), str_(QString::fromUtf16(v)) {}
Variant::Variant(std::shared_ptr<Dispatchable> object) noexcept
    : type_(vbObject), i64_(0), object_(std::move(object)) {}
Variant::Variant(std::nullptr_t) noexcept : type_(vbObject), i64_(0) {}
// An array Variant has type_ set to the element type; the presence of array_ is what marks it as
// an array.
Variant::Variant(SafeArray array)
    : type_(array.elementType()), i64_(0), array_(std::make_unique<SafeArray>(std::move(array))) {}
// A null pointer leaves the Variant Empty.
Variant::Variant(std::unique_ptr<SafeArray> array) : i64_(0) {
    if (array) {
        type_ = array->elementType();
        array_ = std::move(array);
    }
}

// The array is copied deeply, while the object pointer is shared.
Variant::Variant(const Variant& o)
    : type_(o.type_), i64_(o.i64_), str_(o.str_), object_(o.object_),
      array_(o.array_ ? std::make_unique<SafeArray>(*o.array_) : nullptr) {}

// The moved-from Variant is left Empty.
Variant::Variant(Variant&& o) noexcept
    : type_(o.type_), i64_(o.i64_), str_(std::move(o.str_)), object_(std::move(o.object_)),
      array_(std::move(o.array_)) {
    o.type_ = vbEmpty;
    o.i64_ = 0;
}

Variant& Variant::operator=(const Variant& o) {
    if (this != &o) {
        // Building the copy first means that a throw while copying the array leaves *this
        // untouched.
        Variant copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Variant& Variant::operator=(Variant&& o) noexcept {
    if (this != &o) {
        type_ = o.type_;
        i64_ = o.i64_;
        str_ = std::move(o.str_);
        object_ = std::move(o.object_);
        array_ = std::move(o.array_);
        o.type_ = vbEmpty;
        o.i64_ = 0;
        // The moved-from pointers are already empty after the moves; the string is cleared so that
        // the source holds nothing.
        o.str_.clear();
    }
    return *this;
}

Variant::~Variant() = default;

void Variant::clear() noexcept {
    type_ = vbEmpty;
    i64_ = 0;
    str_.clear();
    object_.reset();
    array_.reset();
}

Variant Variant::null() {
    Variant v;
    v.type_ = vbNull;
    return v;
}

Variant Variant::fromDate(double date) {
    Variant v;
    v.type_ = vbDate;
    v.f64_ = date;
    return v;
}

// The raw value is kept without normalising: 1 stays 1, still counts as True and prints "True".
Variant Variant::fromBoolean(std::int16_t raw) {
    Variant v;
    v.type_ = vbBoolean;
    v.i16_ = raw;
    return v;
}

Variant Variant::fromError(std::int32_t scode) {
    Variant v;
    v.type_ = vbError;
    v.i32_ = scode;
    return v;
}

Variant Variant::missing() {
    return fromError(DISP_E_PARAMNOTFOUND);
}

Variant Variant::fromCurrency(std::int64_t scaled) {
    Variant v;
    v.type_ = vbCurrency;
    v.i64_ = scaled;
    return v;
}

// An array of Doubles reports 0x2000 | 5 = 0x2005.
VarType Variant::varType() const noexcept {
    return array_ ? VarType(vbArray | type_) : type_;
}

bool Variant::isNothing() const noexcept {
    return type_ == vbObject && !array_ && !object_;
}
bool Variant::isMissing() const noexcept {
    return type_ == vbError && !array_ && i32_ == DISP_E_PARAMNOTFOUND;
}

// Arrays append "()" to the element name; an object reports its live className(); codes without a
// case, such as vbDecimal, give "Unknown".
QString Variant::typeName() const {
    static const auto base = [](VarType t) -> QString {
        switch (t) {
        case vbEmpty:
            return QStringLiteral("Empty");
        case vbNull:
            return QStringLiteral("Null");
        case vbInteger:
            return QStringLiteral("Integer");
        case vbLong:
            return QStringLiteral("Long");
        case vbSingle:
            return QStringLiteral("Single");
        case vbDouble:
            return QStringLiteral("Double");
        case vbCurrency:
            return QStringLiteral("Currency");
        case vbDate:
            return QStringLiteral("Date");
        case vbString:
            return QStringLiteral("String");
        case vbObject:
            return QStringLiteral("Object");
        case vbError:
            return QStringLiteral("Error");
        case vbBoolean:
            return QStringLiteral("Boolean");
        case vbVariant:
            return QStringLiteral("Variant");
        case vbByte:
            return QStringLiteral("Byte");
        default:
            return QStringLiteral("Unknown");
        }
    };
    if (array_) return base(type_) + QStringLiteral("()");
    if (type_ == vbObject) return object_ ? object_->className() : QStringLiteral("Nothing");
    return base(type_);
}

// Empty counts as numeric, while Null, Error and Object do not; text is tested by ParseNumber
// without keeping the value.
bool Variant::isNumeric() const {
    if (array_) return false;
    switch (type_) {
    case vbEmpty:
    case vbInteger:
    case vbLong:
    case vbSingle:
    case vbDouble:
    case vbCurrency:
    case vbDate:
    case vbBoolean:
    case vbByte:
        return true;
    case vbString:
        return ParseNumber(str_, nullptr);
    default:
        return false;
    }
}

namespace {
// The value of an object through its value member (dispatch id 0).
Variant ObjectValue(const std::shared_ptr<Dispatchable>& object) {
    if (!object) RaiseRuntimeError(91);
    if (!object->dispatchTable().find(DISPID_VALUE, DispKind::PropertyGet | DispKind::Method))
        RaiseRuntimeError(13);
    return object->invoke(DISPID_VALUE, DispKind::PropertyGet | DispKind::Method);
}
} // namespace

double Variant::toDouble() const {
    if (array_) TypeMismatch();
    switch (type_) {
    case vbEmpty:
        return 0.0;
    case vbNull:
        RaiseRuntimeError(94);
    case vbInteger:
        return i16_;
    case vbLong:
        return i32_;
    case vbSingle:
        return f32_;
    case vbDouble:
    case vbDate:
        return f64_;
    case vbCurrency:
        // The scaled value is divided back: 15000 gives 1.5.
        return double(i64_) / double(kCurrencyScale);
    case vbBoolean:
        return i16_;
    case vbByte:
        return u8_;
    case vbString: {
        double v = 0;
        if (!ParseNumber(str_, &v)) TypeMismatch();
        // ParseNumber turns out-of-range text such as "1e400" into an infinity; it is reported
        // here as Overflow (6).
        if (std::isinf(v)) RaiseRuntimeError(6);
        return v;
    }
    case vbObject:
        return ObjectValue(object_).toDouble();
    default:
        TypeMismatch();
    }
}

std::int32_t Variant::toLong() const {
    if (!array_) {
        switch (type_) {
        case vbInteger:
            return i16_;
        case vbLong:
            return i32_;
        case vbBoolean:
            return i16_;
        case vbByte:
            return u8_;
        default:
            break;
        }
    }
    return RoundToLong(toDouble());
}

std::int16_t Variant::toInteger() const {
    if (!array_ && (type_ == vbInteger || type_ == vbBoolean)) return i16_;
    if (!array_ && type_ == vbByte) return u8_;
    return RoundToInteger(toDouble());
}

std::uint8_t Variant::toByte() const {
    if (!array_ && type_ == vbByte) return u8_;
    return RoundToByte(toDouble());
}

float Variant::toSingle() const {
    if (!array_ && type_ == vbSingle) return f32_;
    return ToSingle(toDouble());
}

// The value is scaled before rounding: 1.23456 becomes 12345.6, rounded to 12346.
std::int64_t Variant::toCurrency() const {
    if (!array_ && type_ == vbCurrency) return i64_;
    const double r = RoundHalfEven(toDouble() * double(kCurrencyScale));
    // The bounds are ±2^63, the int64 range; NaN also fails them and is reported as Overflow.
    if (std::isnan(r) || r < -9.2233720368547758e18 || r >= 9.2233720368547758e18)
        RaiseRuntimeError(6);
    return std::int64_t(r);
}

double Variant::toDate() const {
    if (array_) TypeMismatch();
    // Text is tried in order: a number is taken as a serial ("2.5" is 1900-01-01 12:00), then an
    // ISO date-time, an ISO date, a locale short date, a locale short date-time, and finally a
    // bare H:mm:ss time.
    if (type_ == vbString) {
        double v = 0;
        if (ParseNumber(str_, &v)) {
            if (v < kMinDate || v > kMaxDate) RaiseRuntimeError(6);
            return v;
        }
        const QString t = str_.trimmed();
        const QLocale loc;
        QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(t, Qt::ISODate);
            if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid()) {
            const QDate d = loc.toDate(t, QLocale::ShortFormat);
            if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid()) dt = loc.toDateTime(t, QLocale::ShortFormat);
        if (!dt.isValid()) {
            const QTime tm = QTime::fromString(t, QStringLiteral("H:mm:ss"));
            // A bare time becomes the fraction of a day, "6:00:00" giving 0.25; it always lies
            // within the range, so no check is made.
            if (tm.isValid()) return double(QTime(0, 0).secsTo(tm)) / 86400.0;
            TypeMismatch();
        }
        // A text date outside the Date range is Overflow, as a number is.
        const double serial = DateTimeToDate(dt);
        if (!(serial >= kMinDate && serial <= kMaxDate)) RaiseRuntimeError(6);
        return serial;
    }
    // Other kinds are taken as serials: Boolean True (-1) is 1899-12-29.
    const double v = toDouble();
    if (v < kMinDate || v > kMaxDate) RaiseRuntimeError(6);
    return v;
}

bool Variant::toBool() const {
    return toBoolean() != 0;
}

std::int16_t Variant::toBoolean() const {
    if (!array_) {
        if (type_ == vbBoolean) return i16_;
        if (type_ == vbString) {
            const QString t = str_.trimmed();
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
                return VariantTrue;
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
                t.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
                return VariantFalse;
        }
    }
    return toDouble() != 0 ? VariantTrue : VariantFalse;
}

QString Variant::toString() const {
    if (array_) TypeMismatch();
    switch (type_) {
    case vbEmpty:
        return QString();
    case vbNull:
        RaiseRuntimeError(94);
    case vbInteger:
        return QString::number(i16_);
    case vbLong:
        return QString::number(i32_);
    case vbByte:
        return QString::number(u8_);
    case vbSingle:
        // Single shows 7 significant digits and Double 15, through the same formatter.
        return NumberText(double(f32_), 7);
    case vbDouble:
        return NumberText(f64_, 15);
    case vbCurrency:
        return CurrencyText(i64_);
    case vbDate:
        return DateText(f64_);
    case vbBoolean:
        return i16_ ? QStringLiteral("True") : QStringLiteral("False");
    case vbString:
        return str_;
    case vbError:
        // Only the low 16 bits of the stored code are shown.
        return QStringLiteral("Error ") + QString::number(i32_ & 0xFFFF);
    case vbObject:
        return ObjectValue(object_).toString();
    default:
        TypeMismatch();
    }
}

std::int32_t Variant::toError() const {
    if (!array_ && type_ == vbError) return i32_;
    TypeMismatch();
}

std::shared_ptr<Dispatchable> Variant::toObject() const {
    if (array_) TypeMismatch();
    // Empty gives Nothing here, as the header states; Null and numbers are Type mismatch.
    if (type_ == vbEmpty) return nullptr;
    if (type_ != vbObject) TypeMismatch();
    return object_;
}

// Unlike toObject, this never raises: Empty, arrays, non-objects and objects of another class all
// give nullptr.
std::shared_ptr<StdFont> Variant::toFont() const {
    if (array_ || type_ != vbObject) return nullptr;
    return std::dynamic_pointer_cast<StdFont>(object_);
}

std::shared_ptr<StdPicture> Variant::toPicture() const {
    if (array_ || type_ != vbObject) return nullptr;
    return std::dynamic_pointer_cast<StdPicture>(object_);
}

Variant Variant::changeType(VarType to) const {
    // An array target converts nothing: it succeeds only when the element type matches or is
    // Variant.
    if (to & vbArray) {
        if (!array_) TypeMismatch();
        const VarType elem = VarType(to & ~vbArray);
        if (elem == vbVariant || elem == array_->elementType()) return *this;
        TypeMismatch();
    }
    switch (to) {
    case vbVariant:
        return *this;
    case vbEmpty:
        return Variant();
    case vbNull:
        return Variant::null();
    case vbInteger:
        return Variant(toInteger());
    case vbLong:
        return Variant(toLong());
    case vbSingle:
        return Variant(toSingle());
    case vbDouble:
        return Variant(toDouble());
    case vbCurrency:
        return Variant::fromCurrency(toCurrency());
    case vbDate:
        return Variant::fromDate(toDate());
    case vbString:
        return Variant(toString());
    case vbBoolean:
        return Variant::fromBoolean(toBoolean());
    case vbByte:
        return Variant(toByte());
    case vbError:
        return Variant::fromError(toError());
    // Empty becomes Nothing, an object passes through unchanged, and anything else is Type
    // mismatch.
    case vbObject: {
        if (array_) TypeMismatch();
        if (type_ == vbObject) return *this;
        if (type_ == vbEmpty) return Variant(nullptr);
        TypeMismatch();
    }
    default:
        TypeMismatch();
    }
}

namespace {
// The same kinds that isNumeric accepts, without the text test.
bool IsNumberType(VarType t) {
    switch (t) {
    case vbEmpty:
    case vbInteger:
    case vbLong:
    case vbSingle:
    case vbDouble:
    case vbCurrency:
    case vbDate:
    case vbBoolean:
    case vbByte:
        return true;
    default:
        return false;
    }
}
} // namespace

// The order of the checks matters: arrays, then Null, objects (Empty equals Nothing), Errors, and
// only then text and numbers. "1.5" equals Double 1.5, "" equals Empty, and "abc" against 0 is
// simply false, because ParseNumber is called directly instead of raising Type mismatch.
bool Variant::equals(const Variant& o) const {
    if (array_ || o.array_) {
        if (!array_ || !o.array_) return false;
        return *array_ == *o.array_;
    }
    if (type_ == vbNull || o.type_ == vbNull) return false;
    const bool objA = type_ == vbObject, objB = o.type_ == vbObject;
    if (objA || objB) {
        const auto a = objA ? object_ : nullptr;
        const auto b = objB ? o.object_ : nullptr;
        if ((objA || type_ == vbEmpty) && (objB || o.type_ == vbEmpty)) return a == b;
        return false;
    }
    if (type_ == vbError || o.type_ == vbError) return type_ == o.type_ && i32_ == o.i32_;
    if (type_ == vbEmpty && o.type_ == vbEmpty) return true;
    if (type_ == vbString && o.type_ == vbString) return str_ == o.str_;
    if (type_ == vbString || o.type_ == vbString) {
        const Variant& s = type_ == vbString ? *this : o;
        const Variant& n = type_ == vbString ? o : *this;
        if (n.type_ == vbEmpty) return s.str_.isEmpty();
        double d = 0;
        if (!ParseNumber(s.str_, &d)) return false;
        return d == n.toDouble();
    }
    if (IsNumberType(type_) && IsNumberType(o.type_)) {
        // Two Currencies are compared on their exact scaled integers instead of through doubles.
        if (type_ == vbCurrency && o.type_ == vbCurrency) return i64_ == o.i64_;
        // Kinds are compared by value, so Boolean True equals Integer -1 and Date 1 equals Long 1.
        return toDouble() == o.toDouble();
    }
    return false;
}

// The classic functions only forward to the member conversions, so they raise the same errors.
std::int32_t CLng(const Variant& v) {
    return v.toLong();
}
std::int16_t CInt(const Variant& v) {
    return v.toInteger();
}
std::uint8_t CByte(const Variant& v) {
    return v.toByte();
}
float CSng(const Variant& v) {
    return v.toSingle();
}
double CDbl(const Variant& v) {
    return v.toDouble();
}
bool CBool(const Variant& v) {
    return v.toBool();
}
QString CStr(const Variant& v) {
    return v.toString();
}
double CDate(const Variant& v) {
    return v.toDate();
}

} // namespace vgk
