// The About form in the variant that reports a browser that cannot start, closing the form when
// a control ends, and the Import button of the library pages.
#include "shared/about.h"
#include "shared/library_import.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vgk;

namespace {

void ClickLabel(QWidget* w) {
    const QPointF p(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

struct SettingsRestorer {
    AboutSettings saved = CurrentAboutSettings();
    ~SettingsRestorer() { CurrentAboutSettings() = saved; }
};

// Shows the About form and runs `drive` while it is open; the driver must close it.
void WithAboutForm(const std::function<void(frmAbout&)>& drive) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        frmAbout* form = CurrentAboutForm();
        ASSERT_NE(form, nullptr);
        ran = true;
        drive(*form);
        if (CurrentAboutForm()) CurrentAboutForm()->Unload();
    });
    ShowAbout();
    EXPECT_TRUE(ran);
    EXPECT_EQ(CurrentAboutForm(), nullptr);
}

} // namespace

TEST(AboutVariant, BrowserThatCannotStartIsReportedAndTheFormStaysOpen) {
    test::TempDir dir;
    struct Case {
        QString program;
        QString text;
    };
    const Case cases[] = {
        {"/nonexistent/vgk-browser", "File not found"},
        {"vgk-no-such-browser-on-path", "File not found"},
        {dir.path(), "Permission denied"}, // a folder cannot be run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        SettingsRestorer restore;
        CurrentAboutSettings().reportBrowserFailure = true;
        CurrentAboutSettings().browserProgram = c.program;
        test::ScriptedUi ui;
        ui.answer(vbOK);
        WithAboutForm([&](frmAbout& form) {
            ClickLabel(form.panel.lblHomePage.widget());
            EXPECT_TRUE(form.isShown());
        });
        ASSERT_EQ(ui.count(), 1u);
        EXPECT_EQ(ui.last().prompt, c.text);
        EXPECT_EQ(ui.last().style, vbOKOnly);
        EXPECT_EQ(ui.last().title, QString()); // the library's default title
    }
}

TEST(AboutVariant, PlainHandlersAndTheMakerPageIgnoreTheFailure) {
    SettingsRestorer restore;
    CurrentAboutSettings().browserProgram = "/nonexistent/vgk-browser";
    test::ScriptedUi ui; // strict: no box may appear
    WithAboutForm([&](frmAbout& form) { ClickLabel(form.panel.lblHomePage.widget()); });
    CurrentAboutSettings().reportBrowserFailure = true;
    pageVGK page; // the maker page keeps its plain handler in every library
    ClickLabel(page.panel.lblHomePage.widget());
    EXPECT_EQ(ui.count(), 0u);
}

TEST(AboutVariant, UnloadAboutFormClosesTheOpenForm) {
    UnloadAboutForm(); // nothing open: nothing happens
    bool closed = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(CurrentAboutForm(), nullptr);
        UnloadAboutForm();
        closed = CurrentAboutForm() == nullptr;
    });
    ShowAbout(); // returns once the form is unloaded
    EXPECT_TRUE(closed);
}

TEST(ImportButton, OffersLibraryFilesAndPassesTheChosenPath) {
    test::ScriptedUi ui;
    std::unique_ptr<CommonDialog> dialog;
    std::vector<QString> imported;
    const auto import = [&](const QString& path) { imported.push_back(path); };

    ui.cancelDialog(test::DialogKind::Open);
    RunImportButton(dialog, import);
    EXPECT_TRUE(imported.empty());
    ASSERT_NE(dialog, nullptr);
    const CommonDialog* made = dialog.get();
    const test::DialogCall call = ui.lastDialog();
    EXPECT_EQ(call.kind, test::DialogKind::Open);
    EXPECT_EQ(call.title, "Open File");
    EXPECT_EQ(call.filter, QString("VELORIX ActiveX Library File(*.vgk)") + QChar(0) + "*.vgk" +
                               QChar(0) + QChar(0));
    EXPECT_EQ(call.defaultExt, "vgk");

    ui.answerOpen("/data/presets/Meter2.vgk");
    RunImportButton(dialog, import);
    EXPECT_EQ(dialog.get(), made); // the page keeps its one dialog
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0], "/data/presets/Meter2.vgk");
}
