/*
 * Shows the Qt message box and common dialogs behind the UiServices interface, plus the service
 * switch and the filter parsing they share. Ui() returns the service installed by SetUiServices
 * when there is one, else a function-local QtUiServices, and MsgBox always goes through Ui(). Each
 * dialog method returns without showing anything when the application has no widgets. Otherwise it
 * turns the request's Windows-style values (OLE colours, OFN flags, logical font heights, vb style
 * bits) into Qt dialog settings and turns the user's answer back into them.
 */
#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace vgk {
namespace {

// True only when the application object is a QApplication; with a QCoreApplication, a
// QGuiApplication or no application at all, callers return without a dialog.
bool HaveWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The window that owns a dialog: the one with the keyboard focus, if any.
QWidget* DialogOwner() {
    // Null when nothing has focus, so the dialog then has no parent.
    QWidget* w = QApplication::focusWidget();
    return w ? w->window() : nullptr;
}

// OLE colours keep red in the low byte, then green, then blue: 0x00FF8000 gives red 0x00, green
// 0x80, blue 0xFF; the high byte is dropped.
QColor FromOle(std::uint32_t c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
// The inverse of FromOle, with the high byte always zero and alpha not kept.
std::uint32_t ToOle(const QColor& c) {
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) |
           (std::uint32_t(c.blue()) << 16);
}

// "All Picture Files (*.bmp *.jpg)" entries for Qt from the NUL-separated pairs.
QStringList QtFilters(const QString& filter) {
    QStringList out;
    // Qt separates patterns with spaces where the pair uses semicolons, so "*.bmp;*.jpg" becomes
    // "*.bmp *.jpg".
    for (const FilterPair& p : ParseDialogFilter(filter)) {
        QString patterns = p.pattern;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(p.description, patterns);
    }
    return out;
}

// The default service: each method runs a modal Qt dialog in its own exec loop and returns only
// after the user closes it.
class QtUiServices final : public UiServices {
public:
    bool chooseColor(const ColorDialogRequest& request, std::uint32_t* color) override {
        if (!HaveWidgets()) return false;
        QColorDialog dialog(FromOle(request.color), DialogOwner());
        // Custom colours are black at every call and not kept afterwards.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, QColor(Qt::black));
        // Forces Qt's own widget dialog rather than a platform-native one.
        dialog.setOption(QColorDialog::DontUseNativeDialog, true);
        // Cancel leaves *color untouched.
        if (dialog.exec() != QDialog::Accepted) return false;
        *color = ToOle(dialog.selectedColor());
        return true;
    }

    bool chooseFile(const FileDialogRequest& request, QString* path) override {
        if (!HaveWidgets()) return false;
        QFileDialog dialog(DialogOwner(), request.title);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving accepts any name; opening requires an existing file only when OFN_FILEMUSTEXIST
        // is set.
        dialog.setFileMode(request.save                          ? QFileDialog::AnyFile
                           : (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                 : QFileDialog::AnyFile);
        // Qt asks before overwriting by default, so that prompt is switched off unless the request
        // sets OFN_OVERWRITEPROMPT.
        if (request.save && !(request.flags & OFN_OVERWRITEPROMPT))
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        const QStringList filters = QtFilters(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // filterIndex counts from 1, and 0, negative or past-the-end values fall back to the
            // first filter: with three filters, index 2 selects filters[1] and index 5 selects
            // filters[0].
            const int i = request.filterIndex - 1;
            dialog.selectNameFilter(filters.value(i >= 0 && i < filters.size() ? i : 0));
        }
        if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
        if (!request.initialFileName.isEmpty()) dialog.selectFile(request.initialFileName);
        // Also false when the dialog is accepted with no file, so *path is written only with a
        // real choice.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        *path = dialog.selectedFiles().front();
        return true;
    }

    bool chooseFont(const FontDialogRequest& request, FontDialogResult* result) override {
        if (!HaveWidgets()) return false;
        const LogFont& lf = request.logFont;
        QFont initial(lf.faceName);
        const int dpi = request.logPixelsY > 0 ? request.logPixelsY : 96;
        // A LogFont height is in pixels and may be negative; its absolute value becomes points at
        // the request's dpi, or 96 when none is given: -16 at 96 dpi gives 12 pt. Height 0 keeps
        // Qt's default size.
        if (lf.height != 0) initial.setPointSizeF(std::abs(lf.height) * 72.0 / dpi);
        // Weights of 600 and above count as bold; on the way back only 700 or 400 is written.
        initial.setBold(lf.weight >= 600);
        initial.setItalic(lf.italic != 0);
        initial.setUnderline(lf.underline != 0);
        initial.setStrikeOut(lf.strikeOut != 0);
        QFontDialog dialog(initial, DialogOwner());
        if (dialog.exec() != QDialog::Accepted) return false;
        const QFont f = dialog.selectedFont();
        FontDialogResult r;
        r.logFont.faceName = f.family().left(31);
        // pointSize10 is in tenths of a point, and height is in pixels at the same dpi used on
        // input: 12 pt at 96 dpi gives 120 and 16. The height is positive even if the caller
        // passed a negative one.
        r.pointSize10 = int(std::lround(f.pointSizeF() * 10.0));
        r.logFont.height = int(std::lround(f.pointSizeF() * dpi / 72.0));
        r.logFont.weight = f.bold() ? 700 : 400;
        r.logFont.italic = f.italic() ? 1 : 0;
        r.logFont.underline = f.underline() ? 1 : 0;
        r.logFont.strikeOut = f.strikeOut() ? 1 : 0;
        r.fontType = (f.bold() ? BOLD_FONTTYPE : 0) | (f.italic() ? ITALIC_FONTTYPE : 0);
        // The font dialog offers no colour, so the request's colour passes through unchanged.
        r.color = request.color;
        *result = r;
        return true;
    }

    int messageBox(const QString& prompt, int style, const QString& title) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return vbCancel; // no widgets to show a box with
        QMessageBox box;
        box.setText(prompt);
        box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
        // Bits 0x70 pick the icon; any other value there leaves the box without one.
        switch (style & 0x70) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
        // Each Qt button paired with the vb result it reports, in display order, so the
        // default-button bits can index into the list.
        struct Btn {
            QMessageBox::StandardButton b;
            int result;
        };
        std::vector<Btn> buttons;
        // The low three bits pick the button set; vbOKOnly and the values 6 and 7 give a lone OK.
        switch (style & 0x7) {
        case vbOKCancel:
            buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbAbortRetryIgnore:
            buttons = {{QMessageBox::Abort, vbAbort},
                       {QMessageBox::Retry, vbRetry},
                       {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            buttons = {{QMessageBox::Yes, vbYes},
                       {QMessageBox::No, vbNo},
                       {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo:
            buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
            break;
        case vbRetryCancel:
            buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
            break;
        default:
            buttons = {{QMessageBox::Ok, vbOK}};
            break;
        }
        for (const Btn& b : buttons)
            box.addButton(b.b);
        // vbDefaultButton3 wins over vbDefaultButton2. An index past the set, such as button 3 on
        // vbYesNo, leaves Qt's own default.
        std::size_t def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
        if (def < buttons.size()) box.setDefaultButton(buttons[def].b);
        // For a box built only from standard buttons, exec returns the StandardButton that closed
        // it.
        const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const Btn& b : buttons)
            if (b.b == clicked) return b.result;
        // Closed without a button: the Cancel answer where there is one, else the only button.
        for (const Btn& b : buttons)
            if (b.result == vbCancel) return vbCancel;
        return buttons.front().result;
    }
};

// Not owned; set by SetUiServices and read on every Ui() call.
UiServices* g_services = nullptr;

} // namespace

UiServices& Ui() {
    // Built on first use and kept until the program exits.
    static QtUiServices qtServices;
    return g_services ? *g_services : qtServices;
}

void SetUiServices(UiServices* services) {
    g_services = services;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    return Ui().messageBox(prompt, style, title);
}

int ScreenLogPixelsY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 96;
    // The primary screen's logical vertical dpi, rounded; 96 also when it rounds to zero or below.
    const int dpi = int(std::lround(screen->logicalDotsPerInchY()));
    return dpi > 0 ? dpi : 96;
}

std::vector<FilterPair> ParseDialogFilter(const QString& filter) {
    // Windows filter strings alternate description and pattern, separated by NULs:
    // "Text\0*.txt\0All\0*.*\0\0" gives two pairs. An odd trailing part is ignored, and an empty
    // pair ends the list early.
    const QStringList parts = filter.split(QChar(u'\0'));
    std::vector<FilterPair> out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) break; // the closing NUL
        out.push_back({parts[i], parts[i + 1]});
    }
    // A filter without NULs ("*.*") is one pattern that describes itself.
    if (out.empty() && !filter.isEmpty() && !filter.contains(QChar(u'\0')))
        out.push_back({filter, filter});
    return out;
}

} // namespace vgk
