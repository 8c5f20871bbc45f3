// Automation errors: an HRESULT with a description and a source, thrown as a C++ exception.
//
// Old run-time errors (Overflow, Type mismatch, ...) travel as &H800A0000 + their number and carry
// the standard English text; a control's own errors use the object-error base &H80040000.
#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace vgk {

// Status codes of the dispatch protocol and of general object calls.
inline constexpr std::int32_t S_OK = 0;
inline constexpr std::int32_t S_FALSE = 1;
inline constexpr std::int32_t E_NOTIMPL = std::int32_t(0x80004001u);
inline constexpr std::int32_t E_NOINTERFACE = std::int32_t(0x80004002u);
inline constexpr std::int32_t E_POINTER = std::int32_t(0x80004003u);
inline constexpr std::int32_t E_FAIL = std::int32_t(0x80004005u);
inline constexpr std::int32_t E_UNEXPECTED = std::int32_t(0x8000FFFFu);
inline constexpr std::int32_t E_OUTOFMEMORY = std::int32_t(0x8007000Eu);
inline constexpr std::int32_t E_INVALIDARG = std::int32_t(0x80070057u);
inline constexpr std::int32_t DISP_E_UNKNOWNINTERFACE = std::int32_t(0x80020001u);
inline constexpr std::int32_t DISP_E_MEMBERNOTFOUND = std::int32_t(0x80020003u);
inline constexpr std::int32_t DISP_E_PARAMNOTFOUND = std::int32_t(0x80020004u);
inline constexpr std::int32_t DISP_E_TYPEMISMATCH = std::int32_t(0x80020005u);
inline constexpr std::int32_t DISP_E_UNKNOWNNAME = std::int32_t(0x80020006u);
inline constexpr std::int32_t DISP_E_NONAMEDARGS = std::int32_t(0x80020007u);
inline constexpr std::int32_t DISP_E_BADVARTYPE = std::int32_t(0x80020008u);
inline constexpr std::int32_t DISP_E_EXCEPTION = std::int32_t(0x80020009u);
inline constexpr std::int32_t DISP_E_OVERFLOW = std::int32_t(0x8002000Au);
inline constexpr std::int32_t DISP_E_BADINDEX = std::int32_t(0x8002000Bu);
inline constexpr std::int32_t DISP_E_BADPARAMCOUNT = std::int32_t(0x8002000Eu);
inline constexpr std::int32_t DISP_E_PARAMNOTOPTIONAL = std::int32_t(0x8002000Fu);
inline constexpr std::int32_t CONNECT_E_NOCONNECTION = std::int32_t(0x80040200u);
inline constexpr std::int32_t CLASS_E_CLASSNOTAVAILABLE = std::int32_t(0x80040111u);
inline constexpr std::int32_t REGDB_E_CLASSNOTREG = std::int32_t(0x80040154u);

// The facility of old run-time errors and the base of a control's own object errors.
inline constexpr std::int32_t RuntimeErrorBase = std::int32_t(0x800A0000u);
inline constexpr std::int32_t ObjectErrorBase = std::int32_t(0x80040000u);

class AutomationError : public std::exception {
public:
    AutomationError(std::int32_t hresult, QString description, QString source = {});

    std::int32_t hresult() const noexcept { return hresult_; }
    const QString& description() const noexcept { return description_; }
    const QString& source() const noexcept { return source_; }
    // The run-time error number for run-time errors (hresult &H800A0000 | n), else the hresult.
    std::int32_t number() const noexcept;
    bool isRuntimeError() const noexcept;

    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::int32_t hresult_;
    QString description_;
    QString source_;
    std::string what_;
};

// The standard English text of a run-time error number ("Overflow" for 6); numbers without a
// text of their own get "Application-defined or object-defined error".
QString RuntimeErrorText(int number);
// The standard text of a status code: the run-time text for &H800A....; the dispatch texts
// ("Member not found." ...); "Automation error" for anything else.
QString HResultText(std::int32_t hresult);

// The error object of a run-time error, with its standard text unless a description is given.
AutomationError RuntimeError(int number, const QString& description = {},
                             const QString& source = {});

[[noreturn]] void RaiseRuntimeError(int number);
[[noreturn]] void RaiseRuntimeError(int number, const QString& description,
                                    const QString& source = {});
// A control's own error: hresult &H80040000 + code.
[[noreturn]] void RaiseObjectError(int code, const QString& description,
                                   const QString& source = {});
// A status code with its standard text (DISP_E_MEMBERNOTFOUND -> "Member not found.").
[[noreturn]] void RaiseHResult(std::int32_t hresult, const QString& source = {});

} // namespace vgk
