/*
 * Provides the clock, the tick count and the random numbers, each read through a thread-local
 * function that, when set, replaces the system source for that thread only. Each setter moves its
 * function into the calling thread's slot, and an empty function restores the default. DateValueOf
 * turns a QDateTime into the day-count form.
 */
#include "platform/runtime/clock.h"

#include <QElapsedTimer>

#include <cmath>
#include <random>
#include <utility>

namespace vgk {

namespace {
thread_local std::function<QDateTime()> t_source;
thread_local std::function<std::uint32_t()> t_ticks;
thread_local std::function<float()> t_random;

// The timer starts on the first call in the process, so the system tick count runs from the first
// TickCount without an override.
const QElapsedTimer& Monotonic() {
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
} // namespace

std::uint32_t TickCount() {
    if (t_ticks) return t_ticks();
    // The elapsed milliseconds are cut to their low 32 bits, so the count wraps to 0 at 2^32.
    return std::uint32_t(std::uint64_t(Monotonic().elapsed()));
}

void SetTickSource(std::function<std::uint32_t()> source) {
    t_ticks = std::move(source);
}

float Rnd() {
    if (t_random) {
        float v = t_random();
        if (!std::isfinite(v)) return 0.0f;
        // The fractional part folds any value into [0, 1): 1.25 gives 0.25 and -0.25 gives 0.75. A
        // tiny negative value such as -1e-9 folds to a float that rounds to 1.0f, which the next
        // line turns into 0.
        v -= std::floor(v);
        return v < 1.0f ? v : 0.0f;
    }
    // One generator per thread with its fixed default state: the program never seeds it.
    thread_local std::minstd_rand engine;
    // 24 random bits give every float of [0, 1) with 2^-24 spacing, never 1.
    return float(engine() % (1u << 24)) / float(1u << 24);
}

void SetRandomSource(std::function<float()> source) {
    t_random = std::move(source);
}

QDateTime CurrentDateTime() {
    return t_source ? t_source() : QDateTime::currentDateTime();
}

void SetClockSource(std::function<QDateTime()> source) {
    t_source = std::move(source);
}

double DateValueOf(const QDateTime& when) {
    // For 1900-01-01 12:00 this gives 2 days plus 43200000 / 86400000, which is 2.5.
    const double days = double(QDate(1899, 12, 30).daysTo(when.date()));
    return days + double(when.time().msecsSinceStartOfDay()) / 86400000.0;
}

} // namespace vgk
