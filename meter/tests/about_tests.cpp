// The Meter's About form: a browser that cannot start is reported and the form stays open; the
// control's end closes an open form.
#include "meter/meter.h"
#include "meter/tests/dial_fixtures.h"

#include "shared/about.h"
#include "tests/support/scripted_ui.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace vgk::meter {
namespace {

// Sends a left press at (2, 2) and then a release whose held buttons are NoButton, so the label
// gets a complete click with the left button no longer down afterwards.
void ClickLabel(QWidget* w) {
    const QPointF p(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

TEST(MeterAbout, ABrowserThatCannotStartIsReportedAndTheFormStaysOpen) {
    // The browser setting is shared state, so a copy is taken here and written back at the end for
    // the tests that follow.
    const AboutSettings saved = CurrentAboutSettings();
    CurrentAboutSettings().browserProgram = QStringLiteral("/nonexistent/vgk-browser");
    testing::MeterPtr m = testing::NewDial(100);
    testing::MeterPtr other = testing::NewDial(100);
    test::ScriptedUi ui;
    ui.answer(vbOK);
    bool stayedOpen = false;
    // A zero-delay timer runs only once an event loop turns. Here that happens inside ShowAbout
    // while its form is open. The call at the invoke line returns only after other.reset() has
    // unloaded the form.
    QTimer::singleShot(0, [&] {
        frmAbout* form = CurrentAboutForm();
        ASSERT_NE(form, nullptr);
        ClickLabel(form->panel.lblHomePage.widget());
        // This is sampled before the reset, after the click has raised the one queued OK message.
        stayedOpen = CurrentAboutForm() == form && form->isShown();
        // A control's end unloads the open form.
        other.reset();
    });
    m->invokeByName(QStringLiteral("ShowAbout"), DispKind::Method);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(CurrentAboutForm(), nullptr);
    ASSERT_EQ(ui.count(), 1u);
    EXPECT_EQ(ui.last().prompt, QStringLiteral("File not found"));
    EXPECT_EQ(ui.last().style, vbOKOnly);
    CurrentAboutSettings() = saved;
}

} // namespace
} // namespace vgk::meter
