// The About form (frmAbout, shown by every control's ShowAbout) and the maker page (pageVGK).
// Both show the product and its maker and carry a home-page label that starts the browser
// program on the home-page address. Every text, the addresses and the browser program are the
// library's settings (AboutSettings).
#pragma once

#include "platform/control/property_page.h"
#include "platform/forms/forms.h"

#include <QString>

#include <memory>

namespace vgk {

struct AboutSettings {
    QString caption;      // the About form's caption
    QString title;        // the product's title and version
    QString makerLine;    // a line on the maker, beside the title
    QString contact;      // the maker's name and telephone
    QString email;        // the maker's e-mail addresses
    QString intro;        // the line that introduces the home page
    QString formHomePage; // the address the form's label opens
    QString pageHomePage; // the address the page's label opens
    QString pageCaption;  // the maker page's tab caption
    // The program the home-page label starts, with the address as its only argument (a path, or
    // a name looked up in PATH).
    QString browserProgram;
    // When true, the About form's home-page label reports a browser that cannot be started in a
    // message box (the error's standard text) and the form stays open; when false the failure
    // is ignored.
    bool reportBrowserFailure = false;
};

// The settings of this library (changeable, e.g. by a test pointing the browser elsewhere).
AboutSettings& CurrentAboutSettings();
// The settings a library starts with.
AboutSettings DefaultAboutSettings();

// Starts the browser program on an address, by argument vector. False when the program could
// not be started; *errorNumber then holds the run-time error of that failure (53 when there is
// no such program, 70 when it may not be run, 5 otherwise).
bool OpenHomePage(const QString& address, int* errorNumber = nullptr);

// The labels and frame that the form and the page share.
class AboutPanel {
public:
    // Places the panel's controls on `parent` at pixel offset (x, y); `homePage` is the address
    // its label shows and opens.
    AboutPanel(QWidget* parent, int x, int y, const AboutSettings& s, const QString& homePage);

    Frame fraInfo;
    PictureBox imgIcon;
    Label lblTitle;
    Label lblMaker;
    Label lblContact;
    Label lblEmail;
    Label lblIntro;
    Label lblHomePage;
};

class frmAbout : public Form {
public:
    frmAbout();
    ~frmAbout() override;

    AboutPanel panel;
    CommandButton cmdOK;
};

// Shows the About form modally: any form of this thread is unloaded first and a new one is made,
// so each call shows a fresh form; returns when the user closes it. Errors are ignored.
void ShowAbout();
// The About form that is open on this thread (nullptr when none).
frmAbout* CurrentAboutForm();
// Unloads the About form that is open on this thread, if any (a control ending closes it).
void UnloadAboutForm();

class pageVGK : public PropertyPage {
public:
    pageVGK();
    ~pageVGK() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageVGK"); }

    AboutPanel panel;
};

} // namespace vgk
