#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace vgk {
namespace {

class QtUiServices final : public UiServices {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return vbCancel; // no widgets to show a box with
        QMessageBox box;
        box.setText(prompt);
        box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
        switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        struct Btn { QMessageBox::StandardButton b; int result; };
        std::vector<Btn> buttons;
        switch (style & 0x7) {
        case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry},
                       {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo},
                       {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: buttons = {{QMessageBox::Ok, vbOK}}; break;
        }
        for (const Btn& b : buttons) box.addButton(b.b);
        std::size_t def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
        if (def < buttons.size()) box.setDefaultButton(buttons[def].b);
        const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const Btn& b : buttons)
            if (b.b == clicked) return b.result;
        // Closed without a button: the Cancel answer where there is one, else the only button.
        for (const Btn& b : buttons)
            if (b.result == vbCancel) return vbCancel;
        return buttons.front().result;
    }
};

UiServices* g_services = nullptr;

} // namespace

UiServices& Ui() {
    static QtUiServices qtServices;
    return g_services ? *g_services : qtServices;
}

void SetUiServices(UiServices* services) { g_services = services; }

int MsgBox(const QString& prompt, int style, const QString& title) {
    return Ui().messageBox(prompt, style, title);
}

} // namespace vgk
