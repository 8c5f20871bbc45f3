#include "platform/runtime/clock.h"

#include <utility>

namespace vgk {

namespace {
thread_local std::function<QDateTime()> t_source;
}

QDateTime CurrentDateTime() {
    return t_source ? t_source() : QDateTime::currentDateTime();
}

void SetClockSource(std::function<QDateTime()> source) {
    t_source = std::move(source);
}

double DateValueOf(const QDateTime& when) {
    const double days = double(QDate(1899, 12, 30).daysTo(when.date()));
    return days + double(when.time().msecsSinceStartOfDay()) / 86400000.0;
}

} // namespace vgk
