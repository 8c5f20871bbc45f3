// What every fuzz target shares: a headless GUI application (pictures, fonts), the C locale,
// and the helpers below.
#pragma once

#include "platform/automation/errors.h"
#include "platform/forms/msgbox.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace vgk::fuzz {

// LLVMFuzzerInitialize (fuzz_support.cpp) makes the application once for every target.

// Runs f; a run-time error (AutomationError) is an answer the reader may give, not a finding.
template <class F> void Try(F f) {
    try {
        f();
    } catch (const AutomationError&) {
    }
}

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A finding that is not a crash of its own: a broken promise of the reader under test.
[[noreturn]] void Fail(const char* what, const QByteArray& detail = {});

// Message boxes and dialogs answered at once, as if the user closed them with the first button
// or Cancel: a reader under test never waits on a real dialog.
class SilentUi : public UiServices {
public:
    int messageBox(const QString&, int, const QString&) override { return vbOK; }
    bool chooseColor(const ColorDialogRequest&, std::uint32_t*) override { return false; }
    bool chooseFile(const FileDialogRequest&, QString*) override { return false; }
    bool chooseFont(const FontDialogRequest&, FontDialogResult*) override { return false; }
};

} // namespace vgk::fuzz
