/*
 * Implements the single-font page: the sample label shows the first selected control's Font, and
 * the button runs the font dialog seeded from that font, then writes the chosen font back by
 * reference. showFont runs on every selection change and after each accepted dialog. The dialog
 * object is made on the first click and dropped on Terminate, so a later click makes a new one.
 */
#include "shared/page_standard_font.h"

#include "platform/automation/errors.h"
#include "platform/automation/stdfont.h"
#include "platform/automation/variant.h"
#include "shared/dialogs.h"

#include <QUuid>

namespace vgk {

StandardFontPage::StandardFontPage()
    : PropertyPage(QStringLiteral("字体"), 6300, 4500),
      fraSample(widget(), QStringLiteral("fraSample"), QStringLiteral("Font")),
      lblSample(fraSample.container(), QStringLiteral("lblSample")),
      cmdFont(widget(), QStringLiteral("cmdFont"), QStringLiteral("Font...")) {
    widget()->setFont(QFont(QStringLiteral("Arial"), 9));
    fraSample.Move(240, 240, 5820, 2400);
    lblSample.Move(240, 360, 5340, 1800);
    lblSample.put_Alignment(2);
    cmdFont.Move(4560, 2880, 1500, 405);
    cmdFont.Click = [this] { chooseFont(); };
}

StandardFontPage::~StandardFontPage() = default;

const ClassIdentity& StandardFontPage::classIdentity() {
    static const ClassIdentity identity = [] {
        ClassIdentity id;
        id.kind = ClassKind::PropertyPage;
        id.className = QStringLiteral("StandardFont");
        id.classId = QUuid(QStringLiteral("{7C5D2E91-3B48-4F06-A1E7-D94B08C6F235}"));
        id.description = QStringLiteral("vgk standard font page");
        return id;
    }();
    return identity;
}

void StandardFontPage::SelectionChanged() {
    showFont();
}

void StandardFontPage::Terminate() {
    dialog_.reset();
}

void StandardFontPage::showFont() {
    try {
        const auto font = std::dynamic_pointer_cast<StdFont>(
            SelectedControls(0).getProperty(QStringLiteral("Font")).toObject());
        // A Font that is Nothing or not a StdFont leaves the sample as it was.
        if (!font) return;
        lblSample.setFont(*font);
        lblSample.put_Caption(font->get_Name() + QStringLiteral(" ") +
                              QString::number(font->get_Size()));
    } catch (const AutomationError&) {
    }
}

void StandardFontPage::chooseFont() {
    if (!dialog_) dialog_ = std::make_unique<CommonDialog>();
    // A failing read leaves current null, so the dialog then starts from a new default font;
    // otherwise it gets a clone, not the control's own font object.
    std::shared_ptr<StdFont> current;
    try {
        current = std::dynamic_pointer_cast<StdFont>(
            SelectedControls(0).getProperty(QStringLiteral("Font")).toObject());
    } catch (const AutomationError&) {
    }
    dialog_->putref_Font(current ? current->clone() : StdFont::create());
    // A zero result is taken as cancel: nothing is written and the page is not marked changed.
    if (dialog_->ShowFont() == 0) return;
    // Unlike the reads, this write is not caught, so a failure ends the handler before Changed is
    // set and the sample is refreshed.
    SelectedControls(0).putRefProperty(
        QStringLiteral("Font"), Variant(std::static_pointer_cast<Dispatchable>(dialog_->get_Font())));
    put_Changed(true);
    showFont();
}

} // namespace vgk
