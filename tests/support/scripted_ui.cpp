/*
 * Stands in for the UI services while a test runs: it installs itself on construction and puts
 * back what was in effect on destruction. Every message box and dialog is recorded first and then
 * answered from its own queue, message boxes from answers_ and dialogs from dialogAnswers_. An
 * empty queue fails the test unless allowUnexpected was called, while a dialog of another kind
 * than the one queued next always fails.
 */
#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vgk::test {

// previous_ is taken before installing, so it holds what Ui() returned then, possibly the Qt
// fallback.
ScriptedUi::ScriptedUi() : previous_(&Ui()) {
    SetUiServices(this);
}

ScriptedUi::~ScriptedUi() {
    // Ui() falls back to the Qt services when nothing was installed before.
    SetUiServices(nullptr);
    // Re-installs previous_ only when it is not what Ui() now returns, that is, when it was not
    // the fallback itself.
    if (previous_ && previous_ != &Ui()) SetUiServices(previous_);
}

int ScriptedUi::messageBox(const QString& prompt, int style, const QString& title) {
    // Recorded before answering, so unexpected boxes also show up in calls().
    calls_.push_back({prompt, style, title});
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (!lenient_)
        ADD_FAILURE() << "unexpected message box: \"" << prompt.toStdString() << "\" title \""
                      << title.toStdString() << "\" style " << style;
    // The low three bits of the style pick the button set, and the answer is that set's first
    // button; any other set gets OK.
    switch (style & 7) {
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNoCancel:
    case vbYesNo:
        return vbYes;
    case vbRetryCancel:
        return vbRetry;
    default:
        return vbOK;
    }
}

namespace {
const char* KindName(DialogKind k) {
    switch (k) {
    case DialogKind::Color:
        return "colour";
    case DialogKind::Open:
        return "open-file";
    case DialogKind::Save:
        return "save-file";
    case DialogKind::Font:
        return "font";
    }
    // Reached only for a value outside the enum.
    return "?";
}
} // namespace

void ScriptedUi::answerColor(std::uint32_t oleColor) {
    dialogAnswers_.push_back({DialogKind::Color, true, oleColor, {}, {}});
}
void ScriptedUi::answerOpen(const QString& path) {
    dialogAnswers_.push_back({DialogKind::Open, true, 0, path, {}});
}
void ScriptedUi::answerSave(const QString& path) {
    dialogAnswers_.push_back({DialogKind::Save, true, 0, path, {}});
}
void ScriptedUi::answerFont(const FontDialogResult& result) {
    dialogAnswers_.push_back({DialogKind::Font, true, 0, {}, result});
}
void ScriptedUi::cancelDialog(DialogKind kind) {
    dialogAnswers_.push_back({kind, false, 0, {}, {}});
}

const ScriptedUi::DialogAnswer* ScriptedUi::nextDialog(DialogKind kind) {
    if (dialogAnswers_.empty()) {
        // Lenient mode covers only an empty queue; a kind mismatch below fails either way.
        if (!lenient_) ADD_FAILURE() << "unexpected " << KindName(kind) << " dialog";
        return nullptr;
    }
    if (dialogAnswers_.front().kind != kind) {
        ADD_FAILURE() << "a " << KindName(kind) << " dialog appeared where a "
                      << KindName(dialogAnswers_.front().kind) << " dialog was expected";
        // The mismatched answer is consumed, so later dialogs meet the answers queued after it.
        dialogAnswers_.pop_front();
        return nullptr;
    }
    // The answer is copied out before the pop so the returned pointer stays valid. It points at
    // current_ and is overwritten by the next dialog.
    current_ = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    return &current_;
}

bool ScriptedUi::chooseColor(const ColorDialogRequest& request, std::uint32_t* color) {
    DialogCall call;
    call.kind = DialogKind::Color;
    call.flags = request.flags;
    call.color = request.color;
    // Recorded before the answer is looked up, so dialogCalls() also includes dialogs that fail
    // the test.
    dialogs_.push_back(call);
    const DialogAnswer* a = nextDialog(DialogKind::Color);
    // On Cancel, a missing answer or a mismatch, the output is left untouched and false is
    // returned, as for a cancelled dialog.
    if (!a || !a->ok) return false;
    *color = a->color;
    return true;
}

bool ScriptedUi::chooseFile(const FileDialogRequest& request, QString* path) {
    DialogCall call;
    // Open and Save share this call; the request's save flag decides which queued answer it must
    // match.
    call.kind = request.save ? DialogKind::Save : DialogKind::Open;
    call.flags = request.flags;
    call.title = request.title;
    call.filter = request.filter;
    call.filterIndex = request.filterIndex;
    call.defaultExt = request.defaultExt;
    dialogs_.push_back(call);
    const DialogAnswer* a = nextDialog(call.kind);
    if (!a || !a->ok) return false;
    *path = a->path;
    return true;
}

bool ScriptedUi::chooseFont(const FontDialogRequest& request, FontDialogResult* result) {
    DialogCall call;
    call.kind = DialogKind::Font;
    call.flags = request.flags;
    call.color = request.color;
    call.logFont = request.logFont;
    call.logPixelsY = request.logPixelsY;
    dialogs_.push_back(call);
    const DialogAnswer* a = nextDialog(DialogKind::Font);
    if (!a || !a->ok) return false;
    *result = a->font;
    return true;
}

} // namespace vgk::test
