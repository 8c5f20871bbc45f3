// Scripted message boxes for tests: records every call and answers from a queue. A box that the
// test did not expect (an empty queue while the script is strict) fails the test.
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

    const std::vector<MsgBoxCall>& calls() const { return calls_; }
    std::size_t count() const { return calls_.size(); }
    const MsgBoxCall& last() const { return calls_.back(); }
    void clear() { calls_.clear(); }

private:
    std::vector<MsgBoxCall> calls_;
    std::deque<int> answers_;
    bool lenient_ = false;
    UiServices* previous_ = nullptr;
};

} // namespace vgk::test
