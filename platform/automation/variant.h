// Variant: the automation value type with the old types and conversion rules.
//
// Conversions: to Integer/Long/Byte round halves to even and fail with Overflow (6) outside the
// range; text converts as a number in the user's locale (QLocale() default), otherwise Type
// mismatch (13); Boolean is -1/0 and any non-zero number is True; Empty converts to 0 and "";
// Null converts to nothing (Invalid use of Null, 94); an object converts through its value member
// (dispatch id 0), Nothing gives 91. Copying a Variant copies an array it holds (value semantics);
// objects are shared by reference.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vgk {

class Dispatchable;
class SafeArray;
class StdFont;
class StdPicture;

// The classic type numbers; an array reports vbArray | its element type.
enum VarType : std::uint16_t {
    vbEmpty = 0,
    vbNull = 1,
    vbInteger = 2,
    vbLong = 3,
    vbSingle = 4,
    vbDouble = 5,
    vbCurrency = 6,
    vbDate = 7,
    vbString = 8,
    vbObject = 9,
    vbError = 10,
    vbBoolean = 11,
    vbVariant = 12,
    vbDataObject = 13,
    vbDecimal = 14,
    vbByte = 17,
    vbUserDefinedType = 36,
    vbArray = 0x2000,
};

// Boolean values as stored (16-bit).
inline constexpr std::int16_t VariantTrue = -1;
inline constexpr std::int16_t VariantFalse = 0;

// The Date range: 100-01-01 to 9999-12-31 23:59:59, as days since 1899-12-30.
inline constexpr double MinDateSerial = -657434.0;
inline constexpr double MaxDateSerial = 2958465.99999999;

class Variant {
public:
    Variant() noexcept; // Empty
    Variant(std::int16_t v) noexcept;
    Variant(std::int32_t v) noexcept;
    Variant(float v) noexcept;
    Variant(double v) noexcept;
    Variant(bool v) noexcept; // Boolean -1/0
    Variant(std::uint8_t v) noexcept;
    Variant(const QString& v);
    Variant(QString&& v) noexcept;
    Variant(const char* utf8);
    Variant(const char16_t* v);
    Variant(std::shared_ptr<Dispatchable> object) noexcept; // Object (nullptr: Nothing)
    Variant(std::nullptr_t) noexcept;                       // Nothing
    Variant(SafeArray array);
    Variant(std::unique_ptr<SafeArray> array);
    // A pointer is no Boolean: refuse it rather than convert it silently.
    template <class T> Variant(T*) = delete;

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    static Variant null();
    // A Date: days since 1899-12-30, the fraction is the time of day.
    static Variant fromDate(double date);
    // A Boolean holding the raw 16-bit value as given (non-zero is True).
    static Variant fromBoolean(std::int16_t raw);
    static Variant fromError(std::int32_t scode);
    // The "argument not given" marker: an Error holding DISP_E_PARAMNOTFOUND.
    static Variant missing();
    // A Currency from its scaled value (units of 1/10000).
    static Variant fromCurrency(std::int64_t scaled);

    // The type as VarType() reports it: vbArray | element type for arrays.
    VarType varType() const noexcept;
    // The base type without the array bit (vbArray alone is never returned).
    VarType type() const noexcept { return type_; }
    // The classic TypeName: "Empty", "Null", "Integer", "Long", "Double", "String", "Nothing",
    // "StdFont", "Double()", ...
    QString typeName() const;

    bool isEmpty() const noexcept { return type_ == vbEmpty; }
    bool isNull() const noexcept { return type_ == vbNull; }
    bool isObject() const noexcept { return type_ == vbObject; }
    bool isNothing() const noexcept;
    bool isArray() const noexcept { return array_ != nullptr; }
    bool isError() const noexcept { return type_ == vbError; }
    bool isMissing() const noexcept;
    bool isString() const noexcept { return type_ == vbString; }
    // Empty, Integer, Long, Single, Double, Currency, Date, Boolean, Byte, or text that converts.
    bool isNumeric() const;

    // Conversions; each throws the run-time error of the old rules when it cannot convert.
    std::int16_t toInteger() const;
    std::int32_t toLong() const;
    std::uint8_t toByte() const;
    float toSingle() const;
    double toDouble() const;
    double toDate() const;
    std::int64_t toCurrency() const; // scaled by 10000, rounded half to even
    bool toBool() const;
    // The Boolean as stored: a Boolean keeps its raw value, anything else becomes -1/0.
    std::int16_t toBoolean() const;
    QString toString() const;
    std::int32_t toError() const;
    // The object; Empty and Nothing give nullptr, anything else is Type mismatch (13).
    std::shared_ptr<Dispatchable> toObject() const;
    std::shared_ptr<StdFont> toFont() const;       // nullptr when not a font object
    std::shared_ptr<StdPicture> toPicture() const; // nullptr when not a picture object

    // The array held, or nullptr.
    SafeArray* array() noexcept { return array_.get(); }
    const SafeArray* array() const noexcept { return array_.get(); }

    // A new Variant of the given type converted by the rules above (vbVariant: a copy).
    Variant changeType(VarType to) const;

    // Equality as a property bag decides "equals the default": numbers (and Booleans, Dates,
    // Empty) compare by value, text compares exactly, text against a number compares as a number
    // when it is numeric, objects by identity, arrays element by element; Null equals nothing.
    bool equals(const Variant& other) const;
    bool operator==(const Variant& other) const { return equals(other); }

    void clear() noexcept; // back to Empty

private:
    VarType type_ = vbEmpty;
    union {
        std::int16_t i16_;
        std::int32_t i32_;
        std::int64_t i64_;
        float f32_;
        double f64_;
        std::uint8_t u8_;
    };
    QString str_;
    std::shared_ptr<Dispatchable> object_;
    std::unique_ptr<SafeArray> array_;
};

// The classic conversion functions over a Variant.
std::int32_t CLng(const Variant& v);
std::int16_t CInt(const Variant& v);
std::uint8_t CByte(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
bool CBool(const Variant& v);
QString CStr(const Variant& v);
double CDate(const Variant& v);

// Text to number in the user's locale (QLocale() default): blanks around, a sign, the locale's
// decimal separator, its group separator anywhere in the integer part, an exponent, &H
// hexadecimal and &O octal. Returns false when the text is not a number; a number beyond the
// Double range gives an infinity (which the conversions report as Overflow).
bool ParseNumber(const QString& text, double* value);

} // namespace vgk
