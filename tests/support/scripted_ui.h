// Scripted message boxes and common dialogs for tests: records every call and answers from a
// queue. A box or dialog that the test did not expect (an empty queue while the script is strict,
// or a dialog of another kind than the one queued next) fails the test.
#pragma once

#include "platform/forms/msgbox.h"

#include <QString>

#include <deque>
#include <vector>

namespace vgk::test {

struct MsgBoxCall {
    QString prompt;
    int style = 0;
    QString title;
};

enum class DialogKind { Color, Open, Save, Font };

// One dialog as it was asked for.
struct DialogCall {
    DialogKind kind = DialogKind::Color;
    std::int32_t flags = 0;
    std::uint32_t color = 0; // colour dialog: initial colour; font dialog: the colour box's
    QString title;           // file dialogs
    QString filter;
    int filterIndex = 0;
    QString defaultExt;
    LogFont logFont; // font dialog
    int logPixelsY = 0;
};

class ScriptedUi : public UiServices {
public:
    // Installs itself as the services in effect; the destructor restores the previous ones.
    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // Queues the answer of the next message box.
    void answer(int result) { answers_.push_back(result); }
    // Lets any box appear, answered with its first button (OK / Yes / Abort / Retry).
    void allowUnexpected(bool allow = true) { lenient_ = allow; }

    int messageBox(const QString& prompt, int style, const QString& title) override;

    // Queues the answer of the next dialog: OK with that result, or Cancel.
    void answerColor(std::uint32_t oleColor);
    void answerOpen(const QString& path);
    void answerSave(const QString& path);
    void answerFont(const FontDialogResult& result);
    void cancelDialog(DialogKind kind);

    bool chooseColor(const ColorDialogRequest& request, std::uint32_t* color) override;
    bool chooseFile(const FileDialogRequest& request, QString* path) override;
    bool chooseFont(const FontDialogRequest& request, FontDialogResult* result) override;

    const std::vector<DialogCall>& dialogCalls() const { return dialogs_; }
    const DialogCall& lastDialog() const { return dialogs_.back(); }
    // Dialog answers queued and not used yet.
    std::size_t pendingDialogs() const { return dialogAnswers_.size(); }

    const std::vector<MsgBoxCall>& calls() const { return calls_; }
    std::size_t count() const { return calls_.size(); }
    const MsgBoxCall& last() const { return calls_.back(); }
    void clear() { calls_.clear(); }

private:
    std::vector<MsgBoxCall> calls_;
    std::deque<int> answers_;
    struct DialogAnswer {
        DialogKind kind;
        bool ok;
        std::uint32_t color = 0;
        QString path;
        FontDialogResult font;
    };
    // The next answer when it is of that kind; records a failure otherwise.
    const DialogAnswer* nextDialog(DialogKind kind);
    std::vector<DialogCall> dialogs_;
    std::deque<DialogAnswer> dialogAnswers_;
    DialogAnswer current_{DialogKind::Color, false, 0, {}, {}};
    bool lenient_ = false;
    UiServices* previous_ = nullptr;
};

} // namespace vgk::test
