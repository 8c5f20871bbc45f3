// pageLED: the SegDisplay's own design-time page. It edits the cluster list and every
// per-cluster property of the first selected control by name, writing each edit through at
// once; Apply asks the control for a full redraw.
#pragma once

#include "platform/control/class_identity.h"
#include "platform/control/property_page.h"
#include "platform/forms/forms.h"
#include "shared/dialogs.h"

#include <QString>

#include <memory>
#include <vector>

namespace vgk::segdisplay {

class pageLED : public PropertyPage {
public:
    pageLED();
    ~pageLED() override;
    static const ClassIdentity& classIdentity();
    QString className() const override { return QStringLiteral("pageLED"); }

    Label lblLEDClusterNum;
    VScrollBar vscLEDClusterNum;
    ComboBox cmbLEDClusterID;
    Label lblLedBitNum;
    VScrollBar vscLedBitNum;
    Label lblDecimals;
    VScrollBar vscDecimals;
    ComboBox cmbMode;
    Label lblItalicAngle;
    VScrollBar vscItalicAngle;
    ComboBox cmbLedType;
    ComboBox cmbDateType;
    ComboBox cmbPlusMinusMode;
    CommandButton cmdLedOnColor;
    TextBox txtLedOnColorAlpha;
    VScrollBar vscLedOnColorAlpha;
    CommandButton cmdLedOffColor;
    TextBox txtLedOffColorAlpha;
    VScrollBar vscLedOffColorAlpha;
    TextBox txtBlinkRate;
    CheckBox chkBlinkEnabled;
    CheckBox chkLeadingZeros;
    TextBox txtAlpha;
    Frame fraLED;
    TextBox txtLedHeight;
    VScrollBar vscLedHeight;
    TextBox txtLedWidth;
    VScrollBar vscLedWidth;
    TextBox txtLedX;
    VScrollBar vscLedX;
    TextBox txtLedY;
    VScrollBar vscLedY;
    Label lblHSpace;
    VScrollBar vscHSpace;
    Frame fraSegment;
    Label lblSegWidth;
    VScrollBar vscSegWidth;
    Label lblSegSeparation;
    VScrollBar vscSegSeparation;
    Label lblInSegWidth;
    VScrollBar vscInSegWidth;
    Frame fraDecimal;
    Label lblDecimalSize;
    VScrollBar vscDecimalSize;
    Label lblDecimalXOffset;
    VScrollBar vscDecimalXOffset;
    Label lblDecimalYOffset;
    VScrollBar vscDecimalYOffset;
    ComboBox cmbDecimalShape;

    // Off until the page is filled for the first time and while it fills itself or an alpha
    // handler writes: the edit handlers then do nothing.
    bool PageReady = false;

    // Fills every field from the first selected control, each step on its own.
    void LoadLEDPage();

protected:
    void SelectionChanged() override;
    void ApplyChanges() override;
    void Terminate() override;

private:
    struct BarField { // a bar and the label that shows its value
        Label* label;
        VScrollBar* bar;
        QString property;
    };
    struct ListField {
        ComboBox* box;
        QString property;
    };
    struct Colour { // a colour button with its alpha box and bar
        CommandButton* button;
        TextBox* alpha;
        VScrollBar* bar;
        QString property;
    };

    Variant read(const QString& property);
    // Writes while the page is ready and marks it changed.
    void write(const QString& property, const Variant& value);
    // The text of a number box converted, or the conversion's message and nothing.
    void writeConverted(const QString& property, TextBox& box, bool whole);
    void fillClusterList(int count);
    void countEdit();
    void colourEdit(const Colour& c);
    void alphaTextEdit(const Colour& c);
    void alphaBarEdit(const Colour& c);

    std::vector<BarField> bars_;
    std::vector<ListField> lists_;
    std::vector<Colour> colours_;
    std::vector<std::unique_ptr<Label>> captions_;
    std::unique_ptr<CommonDialog> dialog_;
};

} // namespace vgk::segdisplay
