// Events: connection points that deliver a control's events synchronously to every advised sink.
//
// An event is (dispatch id, name, arguments). Every argument is a pointer to a Variant that the
// raiser owns, so a handler's write to an argument reaches the raiser (by-reference events). Sinks
// receive the event in advise order; a sink advised or unadvised during a raise takes effect from
// the next raise, except that an unadvised sink is not called any more. An error thrown by a sink
// is absorbed and the next sink is called: a host's handler cannot break the control's work.
#pragma once

#include "platform/automation/dispatch.h"
#include "platform/automation/variant.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vgk {

// An event of a control's event interface, for type information and for raising by id.
struct EventDesc {
    std::int32_t id = 0;
    QString name;
    std::vector<DispParam> params; // every event argument is by reference
};

class EventSink {
public:
    virtual ~EventSink();
    virtual void invokeEvent(std::int32_t id, const QString& name, std::span<Variant*> args) = 0;
};

// A sink that calls a function.
class FunctionSink : public EventSink {
public:
    using Handler =
        std::function<void(std::int32_t id, const QString& name, std::span<Variant*> args)>;
    explicit FunctionSink(Handler handler) : handler_(std::move(handler)) {}
    void invokeEvent(std::int32_t id, const QString& name, std::span<Variant*> args) override;

private:
    Handler handler_;
};

class ConnectionPoint {
public:
    ConnectionPoint() = default;
    explicit ConnectionPoint(std::vector<EventDesc> events);
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    // Adds a sink (not owned; it must outlive its advice) and returns its cookie (never 0).
    std::uint32_t advise(EventSink* sink);
    // Adds a function sink owned by the connection point.
    std::uint32_t advise(FunctionSink::Handler handler);
    // Removes a sink; false (CONNECT_E_NOCONNECTION to a caller that reports it) when the
    // cookie is not advised.
    bool unadvise(std::uint32_t cookie);
    std::size_t sinkCount() const noexcept { return sinks_.size(); }

    // Delivers an event to every sink in advise order.
    void raise(std::int32_t id, const QString& name, std::span<Variant*> args = {});
    // Delivers by id, the name taken from the event table (empty when the id is not listed).
    void raise(std::int32_t id, std::span<Variant*> args = {});

    const std::vector<EventDesc>& events() const noexcept { return events_; }
    const EventDesc* event(std::int32_t id) const;
    const EventDesc* event(const QString& name) const; // case-insensitive

private:
    struct Advice {
        std::uint32_t cookie;
        EventSink* sink;
        std::shared_ptr<EventSink> owned;
    };
    std::vector<EventDesc> events_;
    std::vector<Advice> sinks_;
    std::uint32_t nextCookie_ = 1;
};

// Raises an event whose arguments are the control's own typed members (std::int32_t, double,
// std::int16_t, float, QString, bool or Variant): each is copied into a Variant of its type, the
// event is raised, and each member takes back the (possibly changed) value. A value a handler
// wrote that does not convert to the member's type leaves that member unchanged.
template <class... Ts>
void RaiseEvent(ConnectionPoint& cp, std::int32_t id, const QString& name, Ts&... members) {
    if constexpr (sizeof...(Ts) == 0) {
        cp.raise(id, name);
    } else {
        std::array<Variant, sizeof...(Ts)> values{
            ToVariantAs<std::decay_t<Ts>>(members, DispTypeOf<std::decay_t<Ts>>::value)...};
        std::array<Variant*, sizeof...(Ts)> args{};
        for (std::size_t i = 0; i < values.size(); ++i)
            args[i] = &values[i];
        cp.raise(id, name, std::span<Variant*>(args));
        std::size_t i = 0;
        (
            [&](auto& member) {
                using V = std::decay_t<decltype(member)>;
                try {
                    member = FromVariantAs<V>(values[i], DispTypeOf<V>::value);
                } catch (const AutomationError&) {
                    // keep the member as it was
                }
                ++i;
            }(members),
            ...);
    }
}

// The same, taking the name from the connection point's event table.
template <class... Ts> void RaiseEventById(ConnectionPoint& cp, std::int32_t id, Ts&... members) {
    const EventDesc* e = cp.event(id);
    RaiseEvent(cp, id, e ? e->name : QString(), members...);
}

} // namespace vgk
