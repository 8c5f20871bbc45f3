// A Trend chart hosted in a ControlWidget and worked through real Qt mouse and key events: the
// events the host hears are kept in order with their arguments (as raised, before any handler
// of the test writes to them).
#pragma once

#include "platform/host/control_widget.h"
#include "trend/trend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vgk::trend::testing {

struct HostedEvent {
    QString name;
    std::vector<Variant> args;
};

struct HostedChart {
    ControlWidget widget;
    std::shared_ptr<Trend> t = NewControl<Trend>();
    std::vector<HostedEvent> events;
    // Runs for every event after it was recorded; may write to the by-reference arguments.
    std::function<void(const QString&, std::span<Variant*>)> handler;

    HostedChart(int width, int height) {
        widget.resize(width, height);
        EXPECT_TRUE(widget.setControl(t));
        t->advise([this](std::int32_t, const QString& name, std::span<Variant*> args) {
            HostedEvent e{name, {}};
            for (Variant* a : args)
                e.args.push_back(*a);
            events.push_back(std::move(e));
            if (handler) handler(name, args);
        });
    }
    Trend* operator->() const { return t.get(); }

    // The names of the events since the last clear, MouseMove included.
    QStringList names() const {
        QStringList out;
        for (const HostedEvent& e : events)
            out << e.name;
        return out;
    }
    const HostedEvent* find(const QString& name) const {
        for (const HostedEvent& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF p) {
        QMouseEvent e(type, p, widget.mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &e);
    }
    void press(Qt::MouseButton b, QPointF p) { mouse(QEvent::MouseButtonPress, b, b, p); }
    void move(Qt::MouseButtons held, QPointF p) { mouse(QEvent::MouseMove, Qt::NoButton, held, p); }
    void release(Qt::MouseButton b, QPointF p) {
        mouse(QEvent::MouseButtonRelease, b, Qt::NoButton, p);
    }
    // Press at from, one move with the button held to each point, release at the last.
    void drag(Qt::MouseButton b, QPointF from, std::initializer_list<QPointF> to) {
        press(b, from);
        QPointF last = from;
        for (QPointF p : to) {
            move(b, p);
            last = p;
        }
        release(b, last);
    }
    void doubleClick(QPointF p) {
        press(Qt::LeftButton, p);
        release(Qt::LeftButton, p);
        mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, p);
        release(Qt::LeftButton, p);
    }
    void key(int qtKey, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&widget, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&widget, &up);
    }
};

} // namespace vgk::trend::testing
