// The wall clock that controls read for their date and time displays. It is the system clock
// unless a program (a test, a demo) installs its own source for the calling thread.
#pragma once

#include <QDateTime>

#include <cstdint>
#include <functional>

namespace vgk {

// The local date and time now, from the thread's clock source.
QDateTime CurrentDateTime();
// Installs a clock source for the calling thread; an empty function restores the system clock.
void SetClockSource(std::function<QDateTime()> source);
// The Date value of a local date and time: days since 1899-12-30, the fraction the time of day.
double DateValueOf(const QDateTime& when);

// Now and Date: the current date and time, and today, from the thread's clock source.
inline QDateTime Now() { return CurrentDateTime(); }
inline QDate Date() { return CurrentDateTime().date(); }

// The system's millisecond tick count: milliseconds since an arbitrary start, wrapping at 2^32.
// Differences of two counts taken less than 49 days apart are right as unsigned 32-bit numbers.
std::uint32_t TickCount();
// Installs a tick source for the calling thread; an empty function restores the system's.
void SetTickSource(std::function<std::uint32_t()> source);
// The milliseconds from `earlier` to `later`, across a wrap of the tick count.
inline std::uint32_t TicksBetween(std::uint32_t earlier, std::uint32_t later) {
    return later - earlier;
}

// Rnd: the next number of the uniform pseudo-random generator, single precision in [0, 1). The
// generator is never seeded by the program; a test installs its own source for the thread.
float Rnd();
// Installs a generator for the calling thread (values outside [0, 1) are folded into it); an
// empty function restores the built-in one.
void SetRandomSource(std::function<float()> source);

} // namespace vgk
