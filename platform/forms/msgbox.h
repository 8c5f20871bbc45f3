// Message boxes and common dialogs through one service: the Qt implementation shows real boxes
// and dialogs, the test kit's scripted implementation records each call and answers from a queue.
#pragma once

#include "platform/forms/dialog_services.h"

#include <QString>

namespace vgk {

// Style bits of a message box: buttons, icon, default button.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button a message box was closed with.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

class UiServices {
public:
    virtual ~UiServices() = default;
    // An empty title means the default title (the program's name).
    virtual int messageBox(const QString& prompt, int style, const QString& title) = 0;

    // Common dialogs, each modal and owned by the window with the keyboard focus. True when the
    // user closed the dialog with OK; the result is written only then.
    virtual bool chooseColor(const ColorDialogRequest& request, std::uint32_t* color) = 0;
    // *path: the full chosen path.
    virtual bool chooseFile(const FileDialogRequest& request, QString* path) = 0;
    virtual bool chooseFont(const FontDialogRequest& request, FontDialogResult* result) = 0;
};

// The services in effect: the one installed by SetUiServices, else the Qt implementation.
UiServices& Ui();
// Installs a service (not owned); nullptr returns to the Qt implementation.
void SetUiServices(UiServices* services);

// Shows a modal message box and returns the button that closed it.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// The screen's logical dots per inch, vertically (96 without a screen).
int ScreenLogPixelsY();

} // namespace vgk
