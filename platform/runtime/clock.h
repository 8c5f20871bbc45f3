// The wall clock that controls read for their date and time displays. It is the system clock
// unless a program (a test, a demo) installs its own source for the calling thread.
#pragma once

#include <QDateTime>

#include <functional>

namespace vgk {

// The local date and time now, from the thread's clock source.
QDateTime CurrentDateTime();
// Installs a clock source for the calling thread; an empty function restores the system clock.
void SetClockSource(std::function<QDateTime()> source);
// The Date value of a local date and time: days since 1899-12-30, the fraction the time of day.
double DateValueOf(const QDateTime& when);

} // namespace vgk
