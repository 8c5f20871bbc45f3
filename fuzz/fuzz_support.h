// What every fuzz target shares: a headless GUI application (pictures, fonts), the C locale,
// and the helpers below.
#pragma once

#include "platform/automation/errors.h"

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

} // namespace vgk::fuzz
