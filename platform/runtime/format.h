// Format: the old number-to-text function with its pattern language.
//
// Number patterns: digit placeholders 0 (digit or zero) and # (digit or nothing), the decimal
// point ".", the thousands separator "," (grouping only when the pattern has one between digit
// placeholders; "," right before the decimal point or the end scales by 1000), "%" (times 100),
// scientific "E+" / "E-" / "e+" / "e-" followed by exponent digits, literal text ("quoted", \x, and
// any other character; beside digit placeholders the date letters are literal too), and up to four
// sections separated by ";" (positive; negative; zero; Null). Rounding is half away from zero. The
// output uses the locale's decimal and group separators (the user's locale, QLocale() default). An
// empty pattern gives the general form (as CStr).
//
// Named number formats: "General Number", "Fixed", "Standard", "Percent", "Scientific",
// "Yes/No", "True/False", "On/Off".
//
// Date and time patterns (d, dd, ddd, dddd, ddddd, dddddd, w, ww, m .. mmmm, q, y, yy, yyyy, h, hh,
// n, nn, s, ss, ttttt, c, AM/PM, A/P, AMPM, ":" and "/" separators; m right after an hour or before
// seconds means minutes; hours run 0 to 23 unless an AM/PM marker is present) read the value as a
// Date: days since 1899-12-30, the fraction the time of day; weeks start on Sunday and week 1
// holds 1 January. A value outside the years 100 to 9999 is Overflow (6). The named date formats
// are "General Date", "Long Date", "Medium Date", "Short Date", "Long Time", "Medium Time",
// "Short Time".
#pragma once

#include <QLocale>
#include <QString>

namespace vgk {

QString Format(double value, const QString& pattern);
QString Format(double value, const QString& pattern, const QLocale& locale);
// A Date value (days since 1899-12-30): the general date form for an empty pattern, else the
// pattern as for a number.
QString FormatDate(double date, const QString& pattern, const QLocale& locale);
// What a Null value gives: the fourth section of the pattern, or "" when it has none.
QString FormatNullSection(const QString& pattern, const QLocale& locale);
// Format of a Variant: platform/automation/format_variant.h.

} // namespace vgk
