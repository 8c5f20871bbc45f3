/*
 * Builds the About form and the maker page from one shared panel of labels whose texts, addresses
 * and browser program come from a single AboutSettings value per library, created on first use.
 * OpenHomePage starts the browser program with the address as its argument and, when it fails,
 * turns the failure into a run-time error number. A thread-local pointer records the open About
 * form: ShowAbout unloads any earlier form, sets the pointer while its new form runs modally and
 * clears it afterwards, and the form's unload handler and destructor clear it only while it still
 * points at that form.
 */
#include "shared/about.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/process.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vgk {

namespace {

// Pixel positions of the form's layout, in the twips that the form controls take.
constexpr int Px(int pixels) {
    // Layout is given in pixels and converted, because the form controls are positioned in twips.
    return PixelsToTwips(pixels);
}

// A 48x48 transparent icon showing a blue dial with a needle from its centre and seven ticks 40
// degrees apart, from -210 to 30 degrees, drawn between radius 14 and 18.
QImage MakeIcon() {
    QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(70, 130, 180));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(36, 14));
    p.setPen(QPen(Qt::white, 1.5));
    for (int i = 0; i <= 6; ++i) {
        QTransform t;
        t.translate(24, 24);
        t.rotate(-210 + i * 40);
        p.drawLine(t.map(QPointF(14, 0)), t.map(QPointF(18, 0)));
    }
    return icon;
}

// One pointer per thread, so each thread tracks only its own About form.
thread_local frmAbout* tCurrentAbout = nullptr;

} // namespace

AboutSettings DefaultAboutSettings() {
    AboutSettings s;
    s.caption = QStringLiteral("关于 vgk Instrument Controls");
    s.title = QStringLiteral("vgk Instrument Controls 7.0");
    s.makerLine = QStringLiteral("由 vgk project 开发的仪表控件");
    s.contact = QStringLiteral("vgk project    电话：（未公布）");
    s.email = QStringLiteral("电子邮件：info@example.invalid");
    s.intro = QStringLiteral("欢迎访问我们的主页：");
    s.formHomePage = QStringLiteral("https://example.invalid/vgk");
    s.pageHomePage = QStringLiteral("https://example.invalid/vgk");
    s.pageCaption = QStringLiteral("vgk project");
    s.browserProgram = QStringLiteral("xdg-open");
    return s;
}

AboutSettings& CurrentAboutSettings() {
    // A function-local static: it is built from the defaults on the first call, and changes made
    // through the returned reference last for the rest of the process.
    static AboutSettings settings = DefaultAboutSettings();
    return settings;
}

bool OpenHomePage(const QString& address, int* errorNumber) {
    const QString& program = CurrentAboutSettings().browserProgram;
    // A successful start needs no error number.
    if (StartProcess(program, {address})) return true;
    if (errorNumber) {
        // A program containing '/' is used as a path; any other name is looked up in PATH, and
        // findExecutable gives an empty string when nothing is found.
        const QString path = program.contains(QLatin1Char('/'))
                                 ? program
                                 : QStandardPaths::findExecutable(program);
        const QFileInfo file(path);
        // Error numbers: 53 when there is no such file, 70 when it exists but is a folder or
        // cannot be executed, 5 for any other failure to start.
        if (path.isEmpty() || !file.exists())
            *errorNumber = 53;
        else if (!file.isExecutable() || file.isDir())
            *errorNumber = 70;
        else
            *errorNumber = 5;
    }
    return false;
}

AboutPanel::AboutPanel(QWidget* parent, int x, int y, const AboutSettings& s,
                       const QString& homePage)
    : fraInfo(parent, QStringLiteral("fraInfo")),
      imgIcon(fraInfo.container(), QStringLiteral("imgIcon")),
      lblTitle(fraInfo.container(), QStringLiteral("lblTitle"), s.title),
      lblMaker(fraInfo.container(), QStringLiteral("lblMaker"), s.makerLine),
      lblContact(parent, QStringLiteral("lblContact"), s.contact),
      lblEmail(parent, QStringLiteral("lblEmail"), s.email),
      lblIntro(parent, QStringLiteral("lblIntro"), s.intro),
      lblHomePage(parent, QStringLiteral("lblHomePage"), homePage) {
    // The frame is 86 pixels tall, so the lines below it start at y + 100 and are spaced 24 pixels
    // apart.
    fraInfo.Move(Px(x), Px(y), Px(372), Px(86));
    imgIcon.Move(Px(14), Px(22), Px(48), Px(48));
    imgIcon.setPicture(MakeIcon());
    lblTitle.Move(Px(76), Px(24), Px(284), Px(20));
    lblTitle.setFont(QStringLiteral("Arial"), 10.5, true);
    lblMaker.Move(Px(76), Px(50), Px(284), Px(18));
    lblContact.Move(Px(x + 8), Px(y + 100), Px(356), Px(18));
    lblEmail.Move(Px(x + 8), Px(y + 124), Px(356), Px(18));
    lblIntro.Move(Px(x + 8), Px(y + 148), Px(356), Px(18));
    // The address in blue, bold and underlined, sized to its text, with a hand pointer.
    lblHomePage.Move(Px(x + 8), Px(y + 172));
    lblHomePage.setFont(QStringLiteral("Arial"), 9, true, false, true);
    // In &H00BBGGRR, 0x00FF0000 is blue.
    lblHomePage.put_ForeColor(0x00FF0000);
    lblHomePage.put_BackStyle(0);
    lblHomePage.put_AutoSize(true);
    lblHomePage.setHandCursor();
    lblHomePage.put_ToolTipText(homePage);
    // The address is captured by value, so the handler keeps its own copy after the constructor
    // returns.
    lblHomePage.Click = [homePage] { OpenHomePage(homePage); };
}

frmAbout::frmAbout()
    : Form(CurrentAboutSettings().caption, Px(392), Px(262)),
      panel(widget(), 10, 8, CurrentAboutSettings(), CurrentAboutSettings().formHomePage),
      cmdOK(widget(), QStringLiteral("cmdOK"), QStringLiteral("OK")) {
    setFont(QStringLiteral("Arial"), 9);
    // The frame, labels and button were made before the form's font was set; they take it now.
    cmdOK.Move(Px(296), Px(222), Px(84), Px(28));
    cmdOK.put_Default(true);
    // OK unloads the form, which ends the modal ShowModal in ShowAbout.
    cmdOK.Click = [this] { Unload(); };
    // The form's label: in the libraries that ask for it, a browser that cannot be started is
    // reported and the form stays open.
    panel.lblHomePage.Click = [] {
        int error = 0;
        if (!OpenHomePage(CurrentAboutSettings().formHomePage, &error) &&
            CurrentAboutSettings().reportBrowserFailure)
            MsgBox(RuntimeErrorText(error), vbOKOnly);
    };
    // Clears the pointer only if it still names this form, so an unload does not clear the record
    // of a newer form.
    UnloadEvent = [this] {
        if (tCurrentAbout == this) tCurrentAbout = nullptr;
    };
    setFixedBorder();
    centre();
}

frmAbout::~frmAbout() {
    if (tCurrentAbout == this) tCurrentAbout = nullptr;
}

frmAbout* CurrentAboutForm() {
    return tCurrentAbout;
}

void UnloadAboutForm() {
    // The pointer is cleared before Unload, so the unload handler finds nothing to clear and
    // CurrentAboutForm already returns nullptr while the form closes.
    if (frmAbout* form = tCurrentAbout) {
        tCurrentAbout = nullptr;
        form->Unload();
    }
}

void ShowAbout() {
    try {
        // Any form still open on this thread is unloaded first, so only one About form is recorded
        // at a time.
        if (tCurrentAbout) tCurrentAbout->Unload();
        tCurrentAbout = nullptr;
        auto form = std::make_unique<frmAbout>();
        // Recorded before ShowModal, so CurrentAboutForm and UnloadAboutForm can reach the form
        // while it is shown.
        tCurrentAbout = form.get();
        form->ShowModal();
    } catch (...) {
        // The About box reports nothing.
    }
    // Cleared after the modal call returns or throws; the form itself is destroyed when `form`
    // goes out of scope at the end of the try block.
    tCurrentAbout = nullptr;
}

pageVGK::pageVGK()
    : PropertyPage(CurrentAboutSettings().pageCaption, 6300, 4500),
      panel(widget(), 12, 12, CurrentAboutSettings(), CurrentAboutSettings().pageHomePage) {
    // The page sets its font directly on its widget, after the panel's controls are made.
    widget()->setFont(QFont(QStringLiteral("Arial"), 9));
}

pageVGK::~pageVGK() = default;

const ClassIdentity& pageVGK::classIdentity() {
    // Built once, on the first call, by the lambda, then returned by reference from then on.
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("pageVGK");
        id.classId = QUuid(QStringLiteral("{7C0E5A3B-2D91-4F6E-B8A4-3E1D9C07F5B2}"));
        id.description = QStringLiteral("vgk maker page");
        return id;
    }();
    return identity;
}

} // namespace vgk
