// What the shared page tests have in common: a real Trend made by its library through the build
// registry, with a recording container site, and the user's gestures on the page widgets.
#pragma once

#include "platform/control/create_object.h"
#include "platform/control/registry.h"
#include "platform/control/user_control.h"
#include "platform/forms/forms.h"
#include "tests/support/test_site.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include <cstdlib>
#include <memory>

namespace vgk::test {

// A Trend made by the control library; `control` stays empty when the library is not registered.
struct HostedTrend {
    HostedTrend() {
        QString detail;
        try {
            control =
                CreateControl(QStringLiteral("vgkTrend.Trend"), Registry::standard(), &detail);
        } catch (...) {
        }
        if (!control) return;
        control->setSite(&site);
        control->initNew();
        site.clear();
    }
    ~HostedTrend() {
        if (control) control->setSite(nullptr);
    }
    HostedTrend(const HostedTrend&) = delete;
    HostedTrend& operator=(const HostedTrend&) = delete;

    Variant get(const QString& name) { return control->getProperty(name); }
    Variant get(const char* name) { return get(QString::fromLatin1(name)); }
    void put(const QString& name, const Variant& v) { control->putProperty(name, v); }
    void put(const char* name, const Variant& v) { put(QString::fromLatin1(name), v); }

    RecordingSite site;
    std::shared_ptr<UserControl> control;
};

// A user picking an item of a drop-down list.
inline void Pick(ComboBox& box, int index) {
    box.combo()->setCurrentIndex(index);
    emit box.combo()->activated(index);
}
// The user types (or pastes) a whole text.
inline void Type(TextBox& box, const QString& text) { box.lineEdit()->setText(text); }
// A click on the arrow at the Min end (the top of a vertical bar) and at the Max end.
inline void ArrowUp(ScrollBar& bar) {
    bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}
inline void ArrowDown(ScrollBar& bar) {
    bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}
// The user types the text key by key into an emptied box (one change per key).
inline void Keys(TextBox& box, const QString& text) {
    box.lineEdit()->clear();
    for (int i = 1; i <= text.size(); ++i)
        box.lineEdit()->setText(text.left(i));
}
// The thumb of a bar released at `value`.
inline void Release(ScrollBar& bar, int value) {
    bar.bar()->setValue(std::abs(value - bar.get_Min()));
}

} // namespace vgk::test
