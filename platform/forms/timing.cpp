/*
 * Pumps events and runs a simulated clock. Constructing a SimulatedClock makes it the thread's
 * current clock and points the clock and tick sources at its virtual time. advance() moves that
 * time forward and fires each attached timer that falls due, the earliest first. DoEvents
 * processes Qt events and then calls the current clock's onDoEvents hook, so scripted code can act
 * whenever the program yields.
 */
#include "platform/forms/forms.h"
#include "platform/runtime/clock.h"

#include <QCoreApplication>

#include <algorithm>

namespace vgk {

namespace {
// One current clock per thread; a newly constructed clock replaces the earlier one.
thread_local SimulatedClock* t_clock = nullptr;
}

void DoEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (t_clock && t_clock->onDoEvents) {
        // A copy: the hook may replace itself.
        auto hook = t_clock->onDoEvents;
        hook();
    }
}

SimulatedClock::SimulatedClock(const QDateTime& start, std::uint32_t startTicks)
    : start_(start), startTicks_(startTicks) {
    t_clock = this;
    // Wall time is start_ plus the elapsed virtual milliseconds, and ticks wrap at 32 bits:
    // startTicks 0xFFFFFFF0 with now_ 0x20 gives 0x10.
    SetClockSource([this] { return start_.addMSecs(now_); });
    SetTickSource([this] { return std::uint32_t(startTicks_ + std::uint64_t(now_)); });
}

SimulatedClock::~SimulatedClock() {
    // Timers that outlive the clock are cut loose and disarmed, with due_ -1, so they no longer
    // refer to it.
    for (Timer* t : timers_) {
        t->sim_ = nullptr;
        t->due_ = -1;
    }
    // Clears the current pointer only when no newer clock has replaced this one.
    if (t_clock == this) t_clock = nullptr;
    SetClockSource({});
    SetTickSource({});
}

SimulatedClock* SimulatedClock::current() {
    return t_clock;
}

void SimulatedClock::setDateTime(const QDateTime& when) {
    // Shifts start_ so that the present virtual moment reads as when, without moving now_ or any
    // timer's due time.
    start_ = when.addMSecs(-now_);
}

void SimulatedClock::attach(Timer* timer) {
    timer->sim_ = this;
    timers_.push_back(timer);
}

void SimulatedClock::detach(Timer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void SimulatedClock::arm(Timer* timer) {
    timer->due_ = now_ + timer->interval_;
    // armed_ is a running sequence number; among timers due at the same millisecond, the one armed
    // earlier fires first.
    timer->armed_ = nextArm_++;
}

void SimulatedClock::advance(std::int64_t ms) {
    // Negative ms counts as zero, and due_ -1 marks a disarmed timer. Each pass fires the single
    // earliest due timer and then rescans, so timers a handler arms or stops are taken into
    // account. A 100 ms timer advanced by 250 from 0 fires at 100 and 200, and now_ ends at 250.
    const std::int64_t end = now_ + std::max<std::int64_t>(ms, 0);
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : timers_)
            if (t->due_ >= 0 && t->due_ <= end &&
                (!next || t->due_ < next->due_ ||
                 (t->due_ == next->due_ && t->armed_ < next->armed_)))
                next = t;
        if (!next) break;
        // Time never moves backward, even for a timer whose due time has already passed.
        now_ = std::max(now_, next->due_);
        // Re-armed before the tick, as a running timer is: a handler that stops or restarts
        // the timer overrides this.
        next->due_ = now_ + next->interval_;
        next->armed_ = nextArm_++;
        next->fire();
    }
    now_ = std::max(now_, end);
}

} // namespace vgk
