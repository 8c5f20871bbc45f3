// Connection points: delivery order, several sinks, unadvise, by-reference arguments that reach
// the raiser's own members.
#include "platform/automation/events.h"

#include <gtest/gtest.h>

#include <vector>

namespace vgk {
namespace {

// A control-like raiser with typed members passed by reference.
struct Raiser {
    ConnectionPoint events{
        {{1, QStringLiteral("Turn"), {{QStringLiteral("HandIndex"), vbLong, true}}},
         {8, QStringLiteral("CursorChange"), {{QStringLiteral("X"), vbDouble, true}}}}};
    std::int32_t handIndex = 3;
    double cursorX = 1.5;
    std::int16_t keyCode = 65, shift = 0;
    float x = 10.5f, y = 20.25f;
};

TEST(EventsTest, HandlerWritesReachTheRaisersMembers) {
    Raiser r;
    std::vector<QString> seen;
    r.events.advise([&](std::int32_t id, const QString& name, std::span<Variant*> args) {
        seen.push_back(QString::number(id) + name + QString::number(args.size()));
        if (name == QLatin1String("Turn")) {
            EXPECT_EQ(args[0]->varType(), vbLong);
            EXPECT_EQ(args[0]->toLong(), 3);
            *args[0] = 42;
        } else if (name == QLatin1String("CursorChange")) {
            EXPECT_EQ(args[0]->varType(), vbDouble);
            *args[0] = 2.75;
        } else if (name == QLatin1String("KeyDown")) {
            EXPECT_EQ(args[0]->varType(), vbInteger);
            *args[0] = std::int16_t(0); // a handler swallows the key
            *args[1] = 2.0;             // a Double that fits the 16-bit member
        } else if (name == QLatin1String("MouseDown")) {
            EXPECT_EQ(args[2]->varType(), vbSingle);
            *args[2] = 1.0f;
            *args[3] = "abc"; // does not convert: the member keeps its value
        }
    });
    RaiseEventById(r.events, 1, r.handIndex);
    EXPECT_EQ(r.handIndex, 42);
    RaiseEvent(r.events, 8, QStringLiteral("CursorChange"), r.cursorX);
    EXPECT_EQ(r.cursorX, 2.75);
    RaiseEvent(r.events, 13, QStringLiteral("KeyDown"), r.keyCode, r.shift);
    EXPECT_EQ(r.keyCode, 0);
    EXPECT_EQ(r.shift, 2);
    RaiseEvent(r.events, 16, QStringLiteral("MouseDown"), r.keyCode, r.shift, r.x, r.y);
    EXPECT_EQ(r.x, 1.0f);
    EXPECT_EQ(r.y, 20.25f);
    RaiseEvent(r.events, 11, QStringLiteral("Click"));
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], QStringLiteral("1Turn1"));
    EXPECT_EQ(seen[4], QStringLiteral("11Click0"));
}

TEST(EventsTest, SinksInAdviseOrderAndUnadvise) {
    ConnectionPoint cp;
    std::vector<int> order;
    Variant value(0);
    Variant* args[] = {&value};
    const auto a = cp.advise([&](std::int32_t, const QString&, std::span<Variant*> v) {
        order.push_back(1);
        *v[0] = v[0]->toLong() + 1; // each sink sees the previous sink's write
    });
    std::uint32_t c = 0;
    const auto b = cp.advise([&](std::int32_t, const QString&, std::span<Variant*> v) {
        order.push_back(2);
        *v[0] = v[0]->toLong() * 10;
        cp.unadvise(c);        // removes a later sink during the raise: it is not called
        throw RuntimeError(5); // a failing handler does not stop the delivery
    });
    c = cp.advise([&](std::int32_t, const QString&, std::span<Variant*>) { order.push_back(3); });
    EXPECT_NE(a, b);
    EXPECT_EQ(cp.sinkCount(), 3u);

    cp.raise(1, QStringLiteral("Change"), args);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(value.toLong(), 10);
    EXPECT_EQ(cp.sinkCount(), 2u);

    EXPECT_TRUE(cp.unadvise(a));
    EXPECT_FALSE(cp.unadvise(a));
    EXPECT_FALSE(cp.unadvise(12345));
    order.clear();
    cp.raise(1, QStringLiteral("Change"), args);
    EXPECT_EQ(order, (std::vector<int>{2}));

    // An external sink object.
    cp.unadvise(b);
    struct Counter : EventSink {
        int calls = 0;
        void invokeEvent(std::int32_t, const QString&, std::span<Variant*>) override { ++calls; }
    } counter;
    const auto d = cp.advise(&counter);
    cp.raise(2, QStringLiteral("Resize"));
    EXPECT_EQ(counter.calls, 1);
    cp.unadvise(d);
    cp.raise(2, QStringLiteral("Resize"));
    EXPECT_EQ(counter.calls, 1);
}

} // namespace
} // namespace vgk
