/*
 * Keeps a list of advised sinks, each under its own cookie, and delivers events to them in advise
 * order. A sink advised by pointer is not owned. A handler advised as a function is wrapped in a
 * FunctionSink, and its shared_ptr is stored with the advice, so it lives as long as the advice
 * does. Raising by id takes the name from the event table given at construction.
 */
#include "platform/automation/events.h"

namespace vgk {

EventSink::~EventSink() = default;

void FunctionSink::invokeEvent(std::int32_t id, const QString& name, std::span<Variant*> args) {
    if (handler_) handler_(id, name, args);
}

ConnectionPoint::ConnectionPoint(std::vector<EventDesc> events) : events_(std::move(events)) {}

std::uint32_t ConnectionPoint::advise(EventSink* sink) {
    if (!sink) RaiseHResult(E_POINTER);
    const std::uint32_t cookie = nextCookie_++;
    // The counter skips 0 when it wraps past the largest value, so 0 is never handed out as a
    // cookie.
    if (nextCookie_ == 0) nextCookie_ = 1;
    sinks_.push_back({cookie, sink, nullptr});
    return cookie;
}

std::uint32_t ConnectionPoint::advise(FunctionSink::Handler handler) {
    auto owned = std::make_shared<FunctionSink>(std::move(handler));
    const std::uint32_t cookie = advise(owned.get());
    // advise(EventSink*) has just pushed this advice last, so back() is it. Storing the shared_ptr
    // there ties the sink's lifetime to the advice.
    sinks_.back().owned = std::move(owned);
    return cookie;
}

bool ConnectionPoint::unadvise(std::uint32_t cookie) {
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
        if (it->cookie == cookie) {
            sinks_.erase(it);
            return true;
        }
    }
    return false;
}

void ConnectionPoint::raise(std::int32_t id, const QString& name, std::span<Variant*> args) {
    // A snapshot, so sinks that advise or unadvise from a handler do not upset the walk; the
    // owned sinks are kept alive until the walk ends.
    const std::vector<Advice> snapshot = sinks_;
    // Each snapshot entry is looked up in the live list, so a sink unadvised by an earlier handler
    // in this raise is skipped. A sink advised during the raise is not in the snapshot, so it is
    // first called on the next raise.
    for (const Advice& a : snapshot) {
        bool advised = false;
        for (const Advice& s : sinks_) {
            if (s.cookie == a.cookie) {
                advised = true;
                break;
            }
        }
        if (!advised) continue;
        // Only std::exception is absorbed. Anything else thrown leaves raise, and the remaining
        // sinks are not called.
        try {
            a.sink->invokeEvent(id, name, args);
        } catch (const std::exception&) {
            // The host's handler failed; the control goes on and the next sink is called.
        }
    }
}

void ConnectionPoint::raise(std::int32_t id, std::span<Variant*> args) {
    const EventDesc* e = event(id);
    // An id missing from the table still raises, with an empty name.
    raise(id, e ? e->name : QString(), args);
}

const EventDesc* ConnectionPoint::event(std::int32_t id) const {
    for (const EventDesc& e : events_)
        if (e.id == id) return &e;
    return nullptr;
}

const EventDesc* ConnectionPoint::event(const QString& name) const {
    for (const EventDesc& e : events_)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

} // namespace vgk
