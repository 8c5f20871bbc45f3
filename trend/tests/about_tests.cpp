// The About form through the Trend's ShowAbout (dispatch id -552) and the maker page in a
// property sheet for a real Trend; snapshots of both for a person to look at.
#include "platform/control/property_page.h"
#include "platform/control/user_control.h"
#include "platform/host/property_sheet.h"
#include "shared/about.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/snapshot.h"
#include "tests/support/tempdir.h"
#include "trend/trend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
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

// Counts the pixels of an image that are clearly darker than the background (text drawn).
int InkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 110) ++n;
    return n;
}

struct BrowserSetting {
    AboutSettings saved = CurrentAboutSettings();
    ~BrowserSetting() { CurrentAboutSettings() = saved; }
};

} // namespace

TEST(About, ShowAboutShowsAFreshModalFormOnEveryCall) {
    test::ScriptedUi ui; // no message box may appear
    BrowserSetting restore;
    // A browser that does not exist: clicking the address does nothing visible.
    CurrentAboutSettings().browserProgram = "/nonexistent/vgk-browser";
    auto trend = NewControl<trend::Trend>();
    std::vector<frmAbout*> shown;
    int step = 0;
    std::function<void()> drive = [&] {
        frmAbout* form = CurrentAboutForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), form->widget());
        shown.push_back(form);
        if (step++ == 0) {
            const QImage shot = form->widget()->grab().toImage();
            test::WriteSnapshot(shot, "about_form");
            // Laid out as placed: the frame on top, the labels below it, OK at the bottom right.
            const AboutPanel& p = form->panel;
            EXPECT_LT(p.fraInfo.widget()->geometry().bottom(), p.lblContact.widget()->y());
            EXPECT_LT(p.lblIntro.widget()->y(), p.lblHomePage.widget()->y());
            EXPECT_GT(form->cmdOK.widget()->x(), form->widget()->width() / 2);
            EXPECT_EQ(p.lblHomePage.widget()->size(), p.lblHomePage.widget()->sizeHint());
            EXPECT_EQ(p.lblHomePage.widget()->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(p.lblHomePage.get_ToolTipText(), "https://example.invalid/vgk");
            EXPECT_EQ(p.lblHomePage.widget()->palette().color(QPalette::WindowText),
                      QColor(0, 0, 255));
            EXPECT_GT(InkPixels(p.lblIntro.widget()->grab().toImage()), 20); // Chinese drawn
            ClickLabel(p.lblHomePage.widget());
            EXPECT_TRUE(form->isShown()); // still open and usable
            // Enter presses OK.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(form->widget(), &enter);
        } else {
            form->widget()->close(); // the close box
        }
    };
    for (int call = 0; call < 2; ++call) {
        QTimer::singleShot(0, drive);
        trend->invoke(DISPID_ABOUTBOX, DispKind::Method);
        EXPECT_EQ(CurrentAboutForm(), nullptr); // the reference is emptied on unload
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(ui.count(), 0u);
}

TEST(About, HomePageStartsTheBrowserWithTheAddressAsOneArgument) {
    BrowserSetting restore;
    test::TempDir dir;
    // `touch` stands in for the browser: the address, shell characters and all, must arrive as
    // one argument and name the file it creates.
    const QString address = dir.file("a b;touch c $(x)");
    CurrentAboutSettings().browserProgram = "touch";
    CurrentAboutSettings().pageHomePage = address;
    pageVGK page;
    EXPECT_EQ(page.panel.lblHomePage.get_Caption(), address);
    ClickLabel(page.panel.lblHomePage.widget());
    QElapsedTimer wait;
    wait.start();
    while (!QFileInfo::exists(address) && wait.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(QFileInfo::exists(address));
    EXPECT_FALSE(QFileInfo::exists(dir.file("c")));
    EXPECT_FALSE(QFileInfo::exists(dir.file("a")));
    CurrentAboutSettings().browserProgram = "/nonexistent/vgk-browser";
    EXPECT_FALSE(OpenHomePage(address));
}

TEST(About, MakerPageInThePropertySheetOfATrend) {
    test::TempDir dir;
    RegisterPropertyPageClass(ClassEntry::of<pageVGK>());
    auto trend = NewControl<trend::Trend>();
    {
        PropertySheet sheet({trend}, {pageVGK::classIdentity().classId}, Registry(dir.path()));
        ASSERT_EQ(sheet.pageCount(), 1);
        EXPECT_EQ(sheet.tabCaption(0), "vgk project");
        auto* page = static_cast<pageVGK*>(sheet.page(0));
        EXPECT_EQ(page->SelectedCount(), 1);
        // Nothing to apply: the page never marks itself changed.
        EXPECT_FALSE(sheet.applyButton()->isEnabled());
        EXPECT_EQ(page->widget()->size(), QSize(420, 300));
        const QImage shot = page->widget()->grab().toImage();
        test::WriteSnapshot(shot, "page_vgk");
        EXPECT_GT(InkPixels(page->panel.lblContact.widget()->grab().toImage()), 20);
        test::WriteSnapshot(sheet.grab().toImage(), "page_vgk_sheet");
    }
    UnregisterPropertyPageClass(pageVGK::classIdentity().classId);
}
