/*
 * Implements the font property page. It builds and lays out the page's controls, fills them from
 * the first selected control's FontNum, FontID and Font, and writes each edit straight back by
 * property name. LoadFontPage clears PageReady while it sets the bars, so their Change handlers do
 * nothing during the fill, and sets it again at the end. The count bar, the index bar and the font
 * button each update the control, refresh the sample label through showSample and mark the page
 * changed. Apply only calls PageRedraw, and the font dialog lives from its first use until
 * Terminate.
 */
#include "shared/page_font.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/variant.h"
#include "shared/dialogs.h"

namespace vgk {

namespace {

// Labels that show a number: bordered, centred, on the system's scroll-bar grey.
void NumberLabel(Label& label) {
    label.put_BorderStyle(1);
    label.put_Alignment(2);
    label.put_BackColor(0x80000000);
}

constexpr std::uint32_t SampleForeColor = 0x80000012; // a label's default text colour

} // namespace

void PageRedraw(Dispatchable& control) {
    try {
        control.invokeByName(QStringLiteral("vgkRedraw"), DispKind::Method);
    } catch (const AutomationError& e) {
        // Only a missing-member failure is swallowed; any other automation error reaches whoever
        // called Apply.
        if (e.hresult() != DISP_E_MEMBERNOTFOUND) throw;
    }
}

pageFont::pageFont()
    : PropertyPage(QStringLiteral("字体"), 6300, 4500),
      Label4(widget(), QStringLiteral("Label4"), QStringLiteral("数目：")),
      lblFontNum(widget(), QStringLiteral("lblFontNum")),
      vscFontNum(widget(), QStringLiteral("vscFontNum")),
      Label5(widget(), QStringLiteral("Label5"), QStringLiteral("索引：")),
      lblFontID(widget(), QStringLiteral("lblFontID")),
      vscFontID(widget(), QStringLiteral("vscFontID")),
      cmdFont(widget(), QStringLiteral("cmdFont"), QStringLiteral("设置字体")),
      Frame1(widget(), QStringLiteral("Frame1"), QStringLiteral("范例：")),
      lblFont(Frame1.container(), QStringLiteral("lblFont"), QStringLiteral("VELORIX")) {
    widget()->setFont(QFont(QStringLiteral("Arial"), 9));
    const QString arial = QStringLiteral("Arial");

    Label4.Move(510, 420, 855, 225);
    Label4.setFont(arial, 8.25, true);
    lblFontNum.Move(1410, 390, 435, 300);
    NumberLabel(lblFontNum);
    vscFontNum.Move(1845, 375, 330, 300);
    // Min is set above Max, so the count bar covers 1 to 100 with its ends reversed from the usual
    // order.
    vscFontNum.put_Max(1);
    vscFontNum.put_Min(100);
    vscFontNum.put_Value(1);

    Label5.Move(510, 825, 705, 225);
    Label5.setFont(arial, 8.25, true);
    lblFontID.Move(1410, 795, 435, 300);
    NumberLabel(lblFontID);
    vscFontID.Move(1845, 780, 330, 300);
    // The index range starts at 0 to 100; LoadFontPage then moves the limit to FontNum - 1, so
    // with 3 fonts it spans 0 to 2.
    vscFontID.put_Max(0);
    vscFontID.put_Min(100);

    cmdFont.Move(3810, 540, 2025, 375);
    cmdFont.setFont(arial, 8.25, true);

    Frame1.Move(450, 1260, 5400, 2415);
    Frame1.put_ForeColor(0x00800000);
    Frame1.setFont(arial, 8.25, true);
    lblFont.Move(2385, 1155, 735, 210);
    lblFont.put_Alignment(2);
    lblFont.put_BackStyle(0);
    lblFont.put_ForeColor(SampleForeColor); // not the frame's caption colour
    // The sample font is set here before any control is loaded, so sampleFont_ is non-null from
    // construction on and fontEdit can clone it.
    showSample(StdFont::create(arial, 8.25));
    lblFont.put_AutoSize(true);

    vscFontNum.Change = [this] { countEdit(); };
    vscFontID.Change = [this] { selectionEdit(); };
    cmdFont.Click = [this] { fontEdit(); };
}

pageFont::~pageFont() = default;

const ClassIdentity& pageFont::classIdentity() {
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("pageFont");
        id.classId = QUuid(QStringLiteral("{3F057C45-CC24-439F-B454-3EBD02DA65BF}"));
        id.description = QStringLiteral("vgk font page");
        return id;
    }();
    return identity;
}

void pageFont::SelectionChanged() {
    LoadFontPage();
}

void pageFont::ApplyChanges() {
    PageRedraw(SelectedControls(0));
}

void pageFont::Terminate() {
    // Dropping the dialog here means the next font edit makes a fresh one.
    dialog_.reset();
}

void pageFont::showSample(std::shared_ptr<StdFont> font) {
    // A null font falls back to a default StdFont, keeping sampleFont_ non-null for fontEdit.
    if (!font) font = StdFont::create();
    sampleFont_ = std::move(font);
    lblFont.setFont(*sampleFont_);
}

void pageFont::LoadFontPage() {
    PageReady = false;
    Dispatchable& c = SelectedControls(0);
    const Variant fontNum = c.getProperty(QStringLiteral("FontNum"));
    lblFontNum.put_Caption(CStr(fontNum));
    vscFontNum.put_Value(CInt(fontNum));
    lblFontID.put_Caption(CStr(c.getProperty(QStringLiteral("FontID"))));
    vscFontID.put_Min(CInt(fontNum) - 1);
    // The index bar takes the number the label now shows, parsed back from its text.
    vscFontID.put_Value(CInt(Variant(lblFontID.get_Caption())));
    showSample(c.getProperty(QStringLiteral("Font")).toFont());
    PageReady = true;
}

void pageFont::countEdit() {
    if (!PageReady) return;
    Dispatchable& c = SelectedControls(0);
    const int value = vscFontNum.get_Value();
    c.putProperty(QStringLiteral("FontNum"), Variant(std::int16_t(value)));
    // The newest font becomes the selected one.
    c.putProperty(QStringLiteral("FontID"), Variant(std::int16_t(value - 1)));
    // Reloading makes the index bar's range follow the new count: a count of 5 sets FontID to 4,
    // and the bar then spans 0 to 4.
    LoadFontPage();
    put_Changed(true);
}

void pageFont::selectionEdit() {
    if (!PageReady) return;
    Dispatchable& c = SelectedControls(0);
    const int value = vscFontID.get_Value();
    lblFontID.put_Caption(QString::number(value));
    c.putProperty(QStringLiteral("FontID"), Variant(std::int16_t(value)));
    // The sample is read back from the control, so it shows whatever font the control reports for
    // the new index.
    showSample(c.getProperty(QStringLiteral("Font")).toFont());
    put_Changed(true);
}

void pageFont::fontEdit() {
    if (!PageReady) return;
    if (!dialog_) dialog_ = std::make_unique<CommonDialog>();
    // The dialog works on a copy, so that a cancelled dialog leaves the sample as it was.
    dialog_->putref_Font(sampleFont_->clone());
    dialog_->put_Color(SampleForeColor);
    // A zero result returns here without writing to the control or marking the page changed.
    if (dialog_->ShowFont() == 0) return;
    showSample(dialog_->get_Font());
    Frame1.widget()->update();
    // The control is handed the page's sample font object itself through a shared pointer, not a
    // separate copy.
    SelectedControls(0).putRefProperty(QStringLiteral("Font"),
                                       Variant(std::shared_ptr<Dispatchable>(sampleFont_)));
    put_Changed(true);
}

} // namespace vgk
