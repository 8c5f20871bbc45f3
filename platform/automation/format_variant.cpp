/*
 * Formats a Variant according to its type. Numbers, dates and Null go to the runtime's formatters,
 * and an array raises Type mismatch (13).
 */
#include "platform/automation/format_variant.h"

#include "platform/runtime/errors.h"

namespace vgk {

QString Format(const Variant& value, const QString& pattern, const QLocale& locale) {
    if (value.isArray()) RaiseRuntimeError(13);
    switch (value.type()) {
    case vbEmpty:
        // Empty with a pattern formats as the number 0. Without a pattern it is an empty text.
        return pattern.isEmpty() ? QString() : Format(0.0, pattern, locale);
    case vbNull:
        return FormatNullSection(pattern, locale);
    case vbDate:
        return FormatDate(value.toDate(), pattern, locale);
    case vbString: {
        double d = 0;
        // Text is formatted as a number only when a pattern is given and the text parses as a
        // number. Otherwise the text comes back unchanged.
        if (!pattern.isEmpty() && ParseNumber(value.toString(), &d))
            return Format(d, pattern, locale);
        return value.toString();
    }
    default:
        if (pattern.isEmpty()) return value.toString();
        return Format(value.toDouble(), pattern, locale);
    }
}

QString Format(const Variant& value, const QString& pattern) {
    return Format(value, pattern, QLocale());
}

} // namespace vgk
