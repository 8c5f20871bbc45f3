// The shipped Knob library hosted in a ControlWidget, turned by real mouse events: Turn on each
// step, Change on release, and the hand cursor over the knob.
#include "platform/automation/variant.h"
#include "platform/control/user_control.h"
#include "platform/host/control_widget.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace vgk {
namespace {

// The event carries the widget-local point and its global counterpart. sendEvent delivers it at
// once, so the control has handled it before the next line runs.
void Mouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
           QPointF pos) {
    QMouseEvent e(type, pos, w.mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

TEST(KnobWidget, TurnByRealMouseEvents) {
    ControlWidget w;
    w.resize(200, 200);
    QString error;
    ASSERT_TRUE(w.create(QStringLiteral("vgkKnob.Knob"), nullptr, &error)) << error.toStdString();
    w.show();
    UserControl* k = w.control();
    ASSERT_NE(k, nullptr);
    // At 100 per turn, the drag below goes from (140, 100) through (100, 140) to (60, 100). That
    // is half a turn about the widget's centre (100, 100), so Value is expected to reach 50.
    k->putProperty(QStringLiteral("ValuePerTurn"), Variant(100.0));
    std::vector<QString> events;
    // Only Turn and Change are recorded, so other events the control may fire do not upset the
    // expected order.
    k->advise([&](std::int32_t, const QString& name, std::span<Variant*>) {
        if (name == QStringLiteral("Turn") || name == QStringLiteral("Change"))
            events.push_back(name);
    });
    // A move with no button held over the knob must set the hand pointer, 99, with a hot spot of
    // (12, 1).
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {140, 100});
    EXPECT_EQ(k->getProperty(QStringLiteral("MousePointer")).toLong(), 99);
    EXPECT_EQ(w.cursor().hotSpot(), QPoint(12, 1));
    Mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {140, 100});
    // This move stays on the press point. Only two Turns are expected for three held moves, so a
    // move that does not change the angle must fire none.
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {140, 100});
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {100, 140});
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {60, 100});
    EXPECT_DOUBLE_EQ(k->getProperty(QStringLiteral("Value")).toDouble(), 50);
    // The release must add exactly one Change after the Turns.
    Mouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {60, 100});
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("Turn"), QStringLiteral("Turn"),
                                            QStringLiteral("Change")}));
    // A move to (5, 5), away from the knob, must put the pointer back to 0.
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {5, 5});
    EXPECT_EQ(k->getProperty(QStringLiteral("MousePointer")).toLong(), 0);
}

} // namespace
} // namespace vgk
