// The Toggle's design-time pages: pageGeneral (picture set, click mode, blinking, auto-off,
// mouse control), pageValue (the on and off captions, positions, colours, pictures and sounds,
// stretching and the state) and its own pageBackGround (the bevelled border). Each works on the
// first selected control by property name; every edit is written at once, Apply only calls the
// control's Refresh.
#pragma once

#include "platform/control/property_page.h"
#include "platform/forms/forms.h"
#include "shared/dialogs.h"

#include <QString>

#include <memory>

namespace vgk {
class Variant;
}

namespace vgk::toggle {

// What the three pages share: the loading guard, the writes by name, the number boxes, the
// colour buttons and the dialog object.
class TogglePage : public PropertyPage {
public:
    TogglePage(const QString& caption);
    ~TogglePage() override;

    // Off while a fill runs: the edit handlers then write nothing.
    bool PageReady = false;
    // The page's dialog object, made on first use (nullptr before).
    CommonDialog* dialog() const { return dialog_.get(); }

protected:
    void ApplyChanges() override;
    CommonDialog& commonDialog();
    void releaseDialog() { dialog_.reset(); }
    // Sets the property of the first selected control and marks the page changed (nothing while
    // the guard is off).
    void write(const QString& property, const Variant& value);
    // A number box's text read as a number and written (for a 32-bit property as the whole
    // number it takes, halves to even); a text that does not convert, or a number the property
    // cannot hold, shows the description of the conversion's error and writes nothing.
    void writeNumber(const QString& property, const QString& text, bool whole = false);
    // The colour dialog from the button's colour; on OK the button and the property take it.
    void colourEdit(CommandButton& button, const QString& property);

private:
    std::unique_ptr<CommonDialog> dialog_;
};

class pageGeneral : public TogglePage {
public:
    pageGeneral();
    ~pageGeneral() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageGeneral"); }

    Label lblLibrary;
    ComboBox cobLibrary;
    Label lblClickMode;
    ComboBox cobClickMode;
    CheckBox chkMouseControl;
    Frame fraTimer;
    Label lblBlinkMode;
    ComboBox cobBlinkMode;
    Label lblBlinkRate;
    TextBox txtBlinkRate;
    Label lblIsOnTimer;
    TextBox txtIsOnTimer;

    void LoadGeneralPage();

protected:
    void SelectionChanged() override;
};

class pageValue : public TogglePage {
public:
    pageValue();
    ~pageValue() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageValue"); }

    // One frame of the on or off state.
    struct StateFrame {
        StateFrame(QWidget* parent, const QString& caption, bool on);
        Frame fra;
        Label lblCaption;
        TextBox txtCaption;
        Label lblFore;
        CommandButton cmdFore;
        Label lblBack;
        CommandButton cmdBack;
        Label lblX;
        HScrollBar hscX;
        TextBox txtX;
        Label lblY;
        HScrollBar hscY;
        TextBox txtY;
        CommandButton cmdPicture;
    };
    StateFrame on;
    StateFrame off;
    Frame fraSound;
    CheckBox chkSoundEnabled;
    Label lblOnSound;
    TextBox txtOnSound;
    CommandButton cmdOnsound;
    Label lblOffSound;
    TextBox txtOffSound;
    CommandButton cmdOffsound;
    CheckBox chkStretch;
    CheckBox chkValue;

    void LoadValuePage();
    void EnableSoundFields();

protected:
    void SelectionChanged() override;

private:
    void wire(StateFrame& f, const QString& prefix);
    void pictureEdit(const QString& property);
    void soundEdit(TextBox& box, const QString& property);
};

class pageBackGround : public TogglePage {
public:
    pageBackGround();
    ~pageBackGround() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageBackGround"); }

    Frame fraBorder;
    Label lblOutLineWidthCaption;
    Label lblOutLineWidth;
    VScrollBar vscOutLineWidth;
    Label lblInlineWidthCaption;
    Label lblInlineWidth;
    VScrollBar vscInLineWidth;
    Label lblBorderWidthCaption;
    Label lblBorderWidth;
    VScrollBar vscBorderWidth;
    Label lblOutLineStyle;
    ComboBox cobOutLineStyle;
    Label lblInlineStyle;
    ComboBox cobInlineStyle;
    Label lblBorderColor;
    CommandButton cmdBorderColor;
    Label lblBorderLight;
    CommandButton cmdBorderLight;
    Label lblBorderShadow;
    CommandButton cmdBorderShadow;

    void LoadBackgroundPage();

protected:
    void SelectionChanged() override;
    void Terminate() override;
};

} // namespace vgk::toggle

#include "shared/library_page.h"

namespace vgk::toggle {

// The style-library page of the Toggle: the shared library page over Toggle.vgk.
class pageLibrary : public LibraryPage {
public:
    pageLibrary();
    ~pageLibrary() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageLibrary"); }

protected:
    // The snapshot of the first selected control; a text too long for the file shows why and
    // fails the write before anything is written.
    QByteArray BuildLibraryEntryBytes(const QString& notes, const QString& description) override;
};

} // namespace vgk::toggle
