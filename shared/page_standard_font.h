// StandardFont: the standard font page, for a control whose one font is its Font property. It
// shows the font's name and size in its sample and, through the font dialog, gives the first
// selected control a new font object with the chosen values (by property name). Every edit is
// written at once; Apply writes nothing more.
#pragma once

#include "platform/control/property_page.h"
#include "platform/forms/forms.h"

#include <memory>

namespace vgk {

class CommonDialog;

class StandardFontPage : public PropertyPage {
public:
    StandardFontPage();
    ~StandardFontPage() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("StandardFont"); }

    Frame fraSample;
    Label lblSample;
    CommandButton cmdFont;

    CommonDialog* dialog() const { return dialog_.get(); }

protected:
    void SelectionChanged() override;
    void Terminate() override;

private:
    void showFont();
    void chooseFont();
    std::unique_ptr<CommonDialog> dialog_;
};

} // namespace vgk
