#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vgk::test {

ScriptedUi::ScriptedUi() : previous_(&Ui()) { SetUiServices(this); }

ScriptedUi::~ScriptedUi() {
    // Ui() falls back to the Qt services when nothing was installed before.
    SetUiServices(nullptr);
    if (previous_ && previous_ != &Ui()) SetUiServices(previous_);
}

int ScriptedUi::messageBox(const QString& prompt, int style, const QString& title) {
    calls_.push_back({prompt, style, title});
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (!lenient_)
        ADD_FAILURE() << "unexpected message box: \"" << prompt.toStdString() << "\" title \""
                      << title.toStdString() << "\" style " << style;
    switch (style & 7) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

} // namespace vgk::test
