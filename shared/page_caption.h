// pageCaption: the property page that edits a control's caption list (CaptionNum, CaptionID and
// every per-caption property) by property name on the first selected control. Every edit is
// written at once; Apply only asks the control to redraw. The page's bars and boxes have ranges
// of their own: the control has the last word, and a value it refuses simply does not reach it.
#pragma once

#include "platform/control/property_page.h"
#include "platform/forms/forms.h"

#include <memory>
#include <vector>

namespace vgk {

class CommonDialog;

class pageCaption : public PropertyPage {
public:
    pageCaption();
    ~pageCaption() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageCaption"); }

    Label lblCaptionNum;
    VScrollBar vscCaptionNum;
    ComboBox cmbCaptionID;
    Label lblCaptionFontID;
    VScrollBar vscCaptionFontID;
    HScrollBar hscCaptionX;
    TextBox txtCaptionX;
    HScrollBar hscCaptionY;
    TextBox txtCaptionY;
    TextBox txtCaptionWidth;
    VScrollBar vscCaptionWidth;
    TextBox txtCaptionHeight;
    VScrollBar vscCaptionHeight;
    CommandButton cmdCaptionColor;
    TextBox txtCaptionColorAlpha;
    VScrollBar vscCaptionColorAlpha;
    TextBox txtCaptionAngle;
    VScrollBar vscCaptionAngle;
    TextBox txtCaptionText;
    TextBox txtCaptionShadowWidth;
    VScrollBar vscCaptionShadowWidth;
    ComboBox cmbCaptionAlignMode;
    ComboBox cmbCaptionStyle;

    Frame fraCaptionBack;
    CommandButton cmdCaptionBackFillStartColor;
    TextBox txtCaptionBackFillStartColorAlpha;
    VScrollBar vscCaptionBackFillStartColorAlpha;
    CommandButton cmdCaptionBackFillEndColor;
    TextBox txtCaptionBackFillEndColorAlpha;
    VScrollBar vscCaptionBackFillEndColorAlpha;
    ComboBox cmbCaptionBackGradientMode;
    TextBox txtCaptionBackShadowWidth;
    VScrollBar vscCaptionBackShadowWidth;

    Frame fraCaptionBorder;
    CommandButton cmdCaptionBorderColor;
    TextBox txtCaptionBorderWidth;
    VScrollBar vscCaptionBorderWidth;
    ComboBox cmbCaptionBorderStyle;

    // Off while the page fills itself and while a handler updates the partner of its pair: the
    // edit handlers then do nothing.
    bool PageReady = false;
    // The page's dialog object, made on first use (nullptr before).
    CommonDialog* dialog() const { return dialog_.get(); }

protected:
    void SelectionChanged() override;
    void ApplyChanges() override;
    void Terminate() override;

private:
    // A colour button with its alpha box and bar.
    struct AlphaColour {
        CommandButton* button;
        TextBox* text;
        VScrollBar* bar;
        QString property;
    };
    // A whole-number box with its bar.
    struct WholePair {
        TextBox* text;
        VScrollBar* bar;
        QString property;
    };

    void LoadCaptionPage();
    void fillCaptionList(int count);
    Variant read(const QString& property);
    void write(const QString& property, const Variant& value);
    CommonDialog& commonDialog();

    void countEdit();
    void selectionEdit();
    void fontEdit();
    void positionBarEdit(ScrollBar& bar, TextBox& text, const QString& property);
    void positionTextEdit(TextBox& text, ScrollBar& bar, const QString& property);
    void wholeBarEdit(const WholePair& pair);
    void wholeTextEdit(const WholePair& pair);
    void angleBarEdit();
    void angleTextEdit();
    void colourEdit(const AlphaColour& c);
    void borderColourEdit();
    void alphaTextEdit(const AlphaColour& c);
    void alphaBarEdit(const AlphaColour& c);

    std::vector<std::unique_ptr<Label>> captions_; // the labels beside the fields
    std::vector<AlphaColour> colours_;
    std::vector<WholePair> wholes_;
    std::unique_ptr<CommonDialog> dialog_;
};

} // namespace vgk
