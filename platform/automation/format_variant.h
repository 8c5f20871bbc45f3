// Format of a Variant: numbers as Format of a number (platform/runtime/format.h), text unchanged
// for a number pattern (or converted when it is numeric), Empty as an empty text, Null as the
// fourth section or "", Dates through the date patterns; an array is Type mismatch (13).
#pragma once

#include "platform/automation/variant.h"
#include "platform/runtime/format.h"

#include <QLocale>
#include <QString>

namespace vgk {

QString Format(const Variant& value, const QString& pattern = {});
QString Format(const Variant& value, const QString& pattern, const QLocale& locale);

} // namespace vgk
