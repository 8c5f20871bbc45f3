// The shipped Gauge library hosted in a ControlWidget, slid by real mouse events: Slide on each
// step, Change on release, and the hand cursor over a draggable pointer.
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

void Mouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
           QPointF pos) {
    QMouseEvent e(type, pos, w.mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

TEST(GaugeWidget, SlideByRealMouseEvents) {
    ControlWidget w;
    w.resize(200, 100);
    QString error;
    ASSERT_TRUE(w.create(QStringLiteral("vgkGauge.Gauge"), nullptr, &error)) << error.toStdString();
    w.show();
    UserControl* g = w.control();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->widthPixels(), 200);
    g->putProperty(QStringLiteral("PointerValue"), Variant(5.0));
    g->putProperty(QStringLiteral("PointerMouseControl"), Variant(std::int32_t(1)));
    std::vector<QString> events;
    g->advise([&](std::int32_t, const QString& name, std::span<Variant*>) {
        if (name == QStringLiteral("Slide") || name == QStringLiteral("Change"))
            events.push_back(name);
    });
    // Hovering the pointer (x 95..105, y 47..62) shows the hand.
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {100, 55});
    EXPECT_EQ(g->getProperty(QStringLiteral("MousePointer")).toLong(), 99);
    EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w.cursor().hotSpot(), QPoint(12, 1));
    Mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 55});
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {100, 55});
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {116, 55});
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {132, 55});
    EXPECT_DOUBLE_EQ(g->getProperty(QStringLiteral("PointerValue")).toDouble(), 7);
    Mouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {132, 55});
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("Slide"), QStringLiteral("Slide"),
                                            QStringLiteral("Change")}));
    // Off the pointer the default cursor is back.
    Mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {10, 10});
    EXPECT_EQ(g->getProperty(QStringLiteral("MousePointer")).toLong(), 0);
}

} // namespace
} // namespace vgk
