// pageBackGround: the property page that edits a control's frame (background fill, gradient and
// picture, the bevelled border, render quality and glass effect) by property name on the first
// selected control. Every edit is written at once; Apply only asks the control to redraw.
#pragma once

#include "platform/control/property_page.h"
#include "platform/forms/forms.h"

#include <memory>

namespace vgk {

class CommonDialog;

class pageBackGround : public PropertyPage {
public:
    pageBackGround();
    ~pageBackGround() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageBackGround"); }

    Frame fraBack;
    Label lblBackFillStartColorCaption;
    CommandButton cmdBackFillStartColor;
    Label lblBackFillEndColorCaption;
    CommandButton cmdBackFillEndColor;
    Label lblBackGradientModeCaption;
    ComboBox cmbBackGradientMode;
    CommandButton cmdBackPicture;
    CheckBox chkBackTransparent;

    Frame fraBorder;
    Label lblOutLineWidthCaption;
    Label lblOutLineWidth;
    VScrollBar vscOutLineWidth;
    Label lblInLineWidthCaption;
    Label lblInLineWidth;
    VScrollBar vscInLineWidth;
    Label lblBorderWidthCaption;
    Label lblBorderWidth;
    VScrollBar vscBorderWidth;
    Label lblBorderLightCaption;
    CommandButton cmdBorderLight;
    Label lblBorderShadowCaption;
    CommandButton cmdBorderShadow;
    Label lblBorderColorCaption;
    CommandButton cmdBorderColor;
    Label lblOutLineStyleCaption;
    ComboBox cmbOutLineStyle;
    Label lblInLineStyleCaption;
    ComboBox cmbInLineStyle;
    Label lblBorderShapeCaption;
    ComboBox cmbBorderShape;
    Label lblBorderModeCaption;
    ComboBox cmbBorderMode;
    Label lblBorderGradientModeCaption;
    ComboBox cmbBorderGradientMode;

    Label lblGraphicSmoothCaption;
    ComboBox cmbGraphicSmooth;
    Label lblEffectCaption;
    ComboBox cmbEffect;

    // Off while the page fills itself: the edit handlers then do nothing.
    bool PageReady = false;
    // The page's dialog object, made on first use (nullptr before).
    CommonDialog* dialog() const { return dialog_.get(); }

protected:
    void SelectionChanged() override;
    void ApplyChanges() override;
    void Terminate() override;

private:
    void LoadBackgroundPage();
    CommonDialog& commonDialog();
    void colorEdit(CommandButton& button, const QString& property);
    void pictureEdit();
    void write(const QString& property, const Variant& value);

    std::unique_ptr<CommonDialog> dialog_;
};

} // namespace vgk
