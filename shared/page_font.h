// pageFont: the property page that edits a control's font list (FontNum, FontID and the selected
// Font) by property name on the first selected control. Every edit is written at once; Apply
// only asks the control to redraw.
#pragma once

#include "platform/control/property_page.h"
#include "platform/forms/forms.h"

#include <memory>

namespace vgk {

class CommonDialog;
class StdFont;

class pageFont : public PropertyPage {
public:
    pageFont();
    ~pageFont() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageFont"); }

    Label Label4;
    Label lblFontNum;
    VScrollBar vscFontNum;
    Label Label5;
    Label lblFontID;
    VScrollBar vscFontID;
    CommandButton cmdFont;
    Frame Frame1;
    Label lblFont;

    // Off while the page fills itself: the edit handlers then do nothing.
    bool PageReady = false;
    // The font the sample shows (the one the font dialog starts from).
    const std::shared_ptr<StdFont>& sampleFont() const { return sampleFont_; }
    // The page's dialog object, made on first use (nullptr before).
    CommonDialog* dialog() const { return dialog_.get(); }

protected:
    void SelectionChanged() override;
    void ApplyChanges() override;
    void Terminate() override;

private:
    void LoadFontPage();
    void showSample(std::shared_ptr<StdFont> font);
    void countEdit();
    void selectionEdit();
    void fontEdit();

    std::shared_ptr<StdFont> sampleFont_;
    std::unique_ptr<CommonDialog> dialog_;
};

// Apply of the shared pages: asks the control to redraw by name. A control that declares
// vgkRedraw without implementing it has nothing to redraw through it, which is tolerated.
void PageRedraw(Dispatchable& control);

} // namespace vgk
