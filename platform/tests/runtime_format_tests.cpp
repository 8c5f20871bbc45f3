// Format with the old pattern language: numbers, sections, scientific form, locales, dates.
#include "platform/automation/errors.h"
#include "platform/automation/format_variant.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace vgk {
namespace {

// One number pattern case: the input value, the pattern and the expected text, all as UTF-8
// literals.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// Rounding here is half away from zero, so 0.5 gives 1 and 2.5 gives 3, unlike the CLng rules.
// "E-" shows only a negative exponent's sign, so 12345 gives "1.23E04", while "E+" always shows
// one. If rounding carries the mantissa to 10, the exponent goes up: 9.999 gives "1.00E+01". A
// trailing comma divides by a thousand, so 1234567 shows as 1,235. A second section formats
// negatives without a minus sign. An empty second section falls back to the first and keeps the
// minus. A third section is for zero.
TEST(FormatTest, NumberPatterns) {
    const FormatCase cases[] = {
        {3.14159, "###0.00", "3.14"},
        {-0.5, "###0", "-1"},
        {0.5, "###0", "1"},
        {1.5, "###0", "2"},
        {2.5, "###0", "3"},
        {0.25, "##0%", "25%"},
        {0.125, "0.0%", "12.5%"},
        {1234.5, "0.00E+00", "1.23E+03"},
        {0.00012, "0.00E-00", "1.20E-04"},
        {12345, "0.00E-00", "1.23E04"},
        {9.999, "0.00E+00", "1.00E+01"},
        {0, "0.00E+00", "0.00E+00"},
        {-1234.5, "0.0E+0", "-1.2E+3"},
        {1234.5, "00.0E+00", "12.3E+02"},
        {5, "0.00", "5.00"},
        {5, "###0.", "5."},
        {0, "##0", "0"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {12.5, ".00", "12.50"},
        {12.345, "0.0#", "12.35"},
        {12.3, "0.0#", "12.3"},
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {7, "000", "007"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234567.891, "###0.00", "1234567.89"},
        {999.5, "#,##0", "1,000"},
        {1234567, "#,##0,", "1,235"},
        {1234, "00-00", "12-34"},
        {0, "#,##0.00", "0.00"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {0.5, "0%", "50%"},
        {1e-20, "0.00", "0.00"},
        {1e20, "0", "100000000000000000000"},
        {3, "\"x=\"0", "x=3"},
        {3, "\\[0\\]", "[3]"},
        {42, "0 mV", "42 mV"}, // date letters beside digit placeholders are literal text
        {42, "0 \"d\"", "42 d"},
        {-5, "0;(0)", "(5)"},
        {-5, "0;;\"zero\"", "-5"},
        {0, "0;(0);\"zero\"", "zero"},
        {5, "0;(0);\"zero\"", "5"},
        {-0.04, "0.0", "-0.0"}, // the sign of the value, as the old Format shows it
        {123.456, "", "123.456"},
        {-2.5, "", "-2.5"},
        {1234.567, "Fixed", "1234.57"},
        {1234.567, "Standard", "1,234.57"},
        {0.125, "Percent", "12.50%"},
        {1234.5, "Scientific", "1.23E+03"},
        {0, "Yes/No", "No"},
        {2, "On/Off", "On"},
        {-1, "True/False", "True"},
    };
    // Both strings are converted from UTF-8 so that non-ASCII text in a pattern compares
    // correctly.
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << c.value << " with " << c.pattern;
    }
}

// The locale supplies the decimal and grouping separators, also in a scientific mantissa and under
// an empty pattern.
TEST(FormatTest, UsesTheLocaleSeparators) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Format(3.14159, QStringLiteral("###0.00"), german), QStringLiteral("3,14"));
    EXPECT_EQ(Format(1234.5, QStringLiteral("#,##0.00"), german), QStringLiteral("1.234,50"));
    EXPECT_EQ(Format(1234.5, QStringLiteral("0.00E+00"), german), QStringLiteral("1,23E+03"));
    EXPECT_EQ(Format(0.5, QString(), german), QStringLiteral("0,5"));
    // The default is the user's locale.
    QLocale::setDefault(german);
    // The default locale is read at call time and reset at once, so a failing expectation cannot
    // leave German in force for later tests.
    const QString s = Format(2.5, QStringLiteral("0.0"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(s, QStringLiteral("2,5"));
}

TEST(FormatTest, VariantsAndDates) {
    // Empty formats as zero under a pattern, but as empty text without one; Null takes the fourth
    // section.
    EXPECT_EQ(Format(Variant(), QStringLiteral("0.00")), QStringLiteral("0.00"));
    EXPECT_EQ(Format(Variant()), QString());
    EXPECT_EQ(Format(Variant::null(), QStringLiteral("0;-0;z;\"null\"")), QStringLiteral("null"));
    EXPECT_EQ(Format(Variant("1.5"), QStringLiteral("0.00")), QStringLiteral("1.50"));
    // Text that is not a number comes back unchanged instead of raising an error.
    EXPECT_EQ(Format(Variant("abc"), QStringLiteral("0.00")), QStringLiteral("abc"));
    EXPECT_EQ(Format(Variant(7), QString()), QStringLiteral("7"));

    // 45000 is 2023-03-15, a Wednesday; .75 is 18:00.
    const Variant date = Variant::fromDate(45000.75 + 5.0 / 86400);
    EXPECT_EQ(Format(date, QStringLiteral("yyyy-mm-dd")), QStringLiteral("2023-03-15"));
    EXPECT_EQ(Format(date, QStringLiteral("hh:mm:ss")), QStringLiteral("18:00:05"));
    EXPECT_EQ(Format(date, QStringLiteral("HH:mm:ss")), QStringLiteral("18:00:05"));
    // "h" has no leading zero, "nn" is minutes and "AM/PM" switches to a 12-hour clock.
    EXPECT_EQ(Format(date, QStringLiteral("h:nn AM/PM")), QStringLiteral("6:00 PM"));
    EXPECT_EQ(Format(date, QStringLiteral("d/m/yy")), QStringLiteral("15/3/23"));
    EXPECT_EQ(Format(date, QStringLiteral("w")), QStringLiteral("4")); // Sunday is 1
    EXPECT_EQ(Format(date, QStringLiteral("mmm")), QStringLiteral("Mar"));
    // Weeks begin on Sunday, week 1 holds 1 January (a Sunday in 2023): 15 March is in week 11.
    EXPECT_EQ(Format(date, QStringLiteral("ww")), QStringLiteral("11"));
    // 44927 is 1 January 2023, 73 days before 45000. 44933, Saturday 7 January, is still week 1,
    // and 44934, Sunday 8 January, starts week 2.
    EXPECT_EQ(Format(Variant::fromDate(44927), QStringLiteral("ww")), QStringLiteral("1"));
    EXPECT_EQ(Format(Variant::fromDate(44933), QStringLiteral("ww")), QStringLiteral("1"));
    EXPECT_EQ(Format(Variant::fromDate(44934), QStringLiteral("ww")), QStringLiteral("2"));
    // Beyond the years a Date holds: Overflow, never a wild date.
    try {
        // The value is far beyond the last Date serial.
        Format(1e300, QStringLiteral("hh:mm:ss"));
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // A number under a date pattern is read as a Date (x axes with time labels).
    EXPECT_EQ(Format(0.5, QStringLiteral("hh:mm:ss")), QStringLiteral("12:00:00"));
}

} // namespace
} // namespace vgk

// A test outside the namespaces, so it names vgk:: itself.
TEST(FormatDateTest, ARunOfOneLetterIsFormattedLetterByLetter) {
    // 45000 is 2023-03-15, in the first quarter; each "c" is the whole date and time.
    const QLocale c = QLocale::c();
    // A 5000-letter run shows that one-letter codes are not merged or cut off by length: each "q"
    // gives the quarter, 1.
    EXPECT_EQ(vgk::Format(45000.0, QString(5000, QLatin1Char('q')), c),
              QString(5000, QLatin1Char('1')));
    const QString one = vgk::Format(45000.5, QStringLiteral("c"), c);
    // Upper-case "C" works like "c", so three letters give three copies of the whole date and
    // time.
    EXPECT_EQ(vgk::Format(45000.5, QStringLiteral("cCc"), c), one + one + one);
    // "qq" is two quarter digits, not a padded quarter.
    EXPECT_EQ(vgk::Format(45000.0, QStringLiteral("qq/Q"), c), QStringLiteral("11/1"));
}
