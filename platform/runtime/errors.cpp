/*
 * Builds the automation exceptions and the standard texts they carry. A run-time error packs its
 * number into the low 16 bits of the &H800A0000 facility, and number() and HResultText unpack it
 * from there. A control's own error adds its code to the object-error base. Each Raise function
 * builds an AutomationError and throws it. An empty description is always filled in with a
 * standard text, either here or in the constructor.
 */
#include "platform/runtime/errors.h"

namespace vgk {

// An empty description is replaced by the standard text of the hresult. what_ keeps a std::string
// copy, so the pointer that what() returns stays valid as long as the exception lives.
AutomationError::AutomationError(std::int32_t hresult, QString description, QString source)
    : hresult_(hresult), description_(std::move(description)), source_(std::move(source)) {
    if (description_.isEmpty()) description_ = HResultText(hresult_);
    what_ = description_.toStdString();
}

// Compares only the high 16 bits. &H800A0006 is a run-time error with number 6, and E_FAIL is not
// one.
bool AutomationError::isRuntimeError() const noexcept {
    return (std::uint32_t(hresult_) & 0xFFFF0000u) == std::uint32_t(RuntimeErrorBase);
}

// A code outside the run-time facility comes back unchanged, so an error code is returned as a
// negative int32.
std::int32_t AutomationError::number() const noexcept {
    return isRuntimeError() ? std::int32_t(std::uint32_t(hresult_) & 0xFFFFu) : hresult_;
}

// Every number without a case of its own, negative ones included, gets the generic
// application-defined text. RaiseObjectError relies on this when it passes -1.
QString RuntimeErrorText(int number) {
    switch (number) {
    case 3:
        return QStringLiteral("Return without GoSub");
    case 5:
        return QStringLiteral("Invalid procedure call or argument");
    case 6:
        return QStringLiteral("Overflow");
    case 7:
        return QStringLiteral("Out of memory");
    case 9:
        return QStringLiteral("Subscript out of range");
    case 10:
        return QStringLiteral("This array is fixed or temporarily locked");
    case 11:
        return QStringLiteral("Division by zero");
    case 13:
        return QStringLiteral("Type mismatch");
    case 14:
        return QStringLiteral("Out of string space");
    case 28:
        return QStringLiteral("Out of stack space");
    case 35:
        return QStringLiteral("Sub or Function not defined");
    case 48:
        return QStringLiteral("Error in loading DLL");
    case 51:
        return QStringLiteral("Internal error");
    case 52:
        return QStringLiteral("Bad file name or number");
    case 53:
        return QStringLiteral("File not found");
    case 54:
        return QStringLiteral("Bad file mode");
    case 55:
        return QStringLiteral("File already open");
    case 57:
        return QStringLiteral("Device I/O error");
    case 58:
        return QStringLiteral("File already exists");
    case 59:
        return QStringLiteral("Bad record length");
    case 61:
        return QStringLiteral("Disk full");
    case 62:
        return QStringLiteral("Input past end of file");
    case 63:
        return QStringLiteral("Bad record number");
    case 67:
        return QStringLiteral("Too many files");
    case 68:
        return QStringLiteral("Device unavailable");
    case 70:
        return QStringLiteral("Permission denied");
    case 71:
        return QStringLiteral("Disk not ready");
    case 74:
        return QStringLiteral("Can't rename with different drive");
    case 75:
        return QStringLiteral("Path/File access error");
    case 76:
        return QStringLiteral("Path not found");
    case 91:
        return QStringLiteral("Object variable or With block variable not set");
    case 92:
        return QStringLiteral("For loop not initialized");
    case 93:
        return QStringLiteral("Invalid pattern string");
    case 94:
        return QStringLiteral("Invalid use of Null");
    case 380:
        return QStringLiteral("Invalid property value");
    case 381:
        return QStringLiteral("Invalid property array index");
    case 382:
        return QStringLiteral("Set not supported at runtime");
    case 383:
        return QStringLiteral("Set not supported (read-only property)");
    case 385:
        return QStringLiteral("Need property array index");
    case 387:
        return QStringLiteral("Set not permitted");
    case 393:
        return QStringLiteral("Get not supported at runtime");
    case 394:
        return QStringLiteral("Get not supported (write-only property)");
    case 422:
        return QStringLiteral("Property not found");
    case 423:
        return QStringLiteral("Property or method not found");
    case 424:
        return QStringLiteral("Object required");
    case 429:
        return QStringLiteral("ActiveX component can't create object");
    case 430:
        return QStringLiteral(
            "Class does not support Automation or does not support expected interface");
    case 438:
        return QStringLiteral("Object doesn't support this property or method");
    case 440:
        return QStringLiteral("Automation error");
    case 445:
        return QStringLiteral("Object doesn't support this action");
    case 446:
        return QStringLiteral("Object doesn't support named arguments");
    case 448:
        return QStringLiteral("Named argument not found");
    case 449:
        return QStringLiteral("Argument not optional");
    case 450:
        return QStringLiteral("Wrong number of arguments or invalid property assignment");
    case 457:
        return QStringLiteral("This key is already associated with an element of this collection");
    case 458:
        return QStringLiteral("Variable uses an Automation type not supported in Visual Basic");
    case 481:
        return QStringLiteral("Invalid picture");
    case 482:
        return QStringLiteral("Printer error");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

// The run-time facility is tested first, so &H800A000D gives "Type mismatch" from the run-time
// table. Every other code must match one of the listed constants exactly.
QString HResultText(std::int32_t hresult) {
    if ((std::uint32_t(hresult) & 0xFFFF0000u) == std::uint32_t(RuntimeErrorBase))
        return RuntimeErrorText(int(std::uint32_t(hresult) & 0xFFFFu));
    switch (hresult) {
    case S_OK:
        return QStringLiteral("The operation completed successfully.");
    case E_NOTIMPL:
        return QStringLiteral("Not implemented.");
    case E_NOINTERFACE:
        return QStringLiteral("No such interface supported.");
    case E_POINTER:
        return QStringLiteral("Invalid pointer.");
    case E_FAIL:
        return QStringLiteral("Unspecified error.");
    case E_UNEXPECTED:
        return QStringLiteral("Catastrophic failure.");
    case E_OUTOFMEMORY:
        return QStringLiteral("Not enough storage is available to complete this operation.");
    case E_INVALIDARG:
        return QStringLiteral("The parameter is incorrect.");
    case DISP_E_UNKNOWNINTERFACE:
        return QStringLiteral("Unknown interface.");
    case DISP_E_MEMBERNOTFOUND:
        return QStringLiteral("Member not found.");
    case DISP_E_PARAMNOTFOUND:
        return QStringLiteral("Parameter not found.");
    case DISP_E_TYPEMISMATCH:
        return QStringLiteral("Type mismatch.");
    case DISP_E_UNKNOWNNAME:
        return QStringLiteral("Unknown name.");
    case DISP_E_NONAMEDARGS:
        return QStringLiteral("No named arguments.");
    case DISP_E_BADVARTYPE:
        return QStringLiteral("Bad variable type.");
    case DISP_E_EXCEPTION:
        return QStringLiteral("Exception occurred.");
    case DISP_E_OVERFLOW:
        return QStringLiteral("Out of present range.");
    case DISP_E_BADINDEX:
        return QStringLiteral("Invalid index.");
    case DISP_E_BADPARAMCOUNT:
        return QStringLiteral("Invalid number of parameters.");
    case DISP_E_PARAMNOTOPTIONAL:
        return QStringLiteral("Parameter not optional.");
    case CONNECT_E_NOCONNECTION:
        return QStringLiteral("Connection not found.");
    case CLASS_E_CLASSNOTAVAILABLE:
        return QStringLiteral("Class not available.");
    case REGDB_E_CLASSNOTREG:
        return QStringLiteral("Class not registered.");
    default:
        return QStringLiteral("Automation error");
    }
}

// Only the low 16 bits of the number are kept. 6 becomes &H800A0006, and 65542 also becomes
// &H800A0006.
AutomationError RuntimeError(int number, const QString& description, const QString& source) {
    const std::int32_t hr =
        std::int32_t(std::uint32_t(RuntimeErrorBase) | (std::uint32_t(number) & 0xFFFFu));
    return AutomationError(hr, description.isEmpty() ? RuntimeErrorText(number) : description,
                           source);
}

// The thrown error carries the standard text and an empty source.
void RaiseRuntimeError(int number) {
    throw RuntimeError(number);
}

void RaiseRuntimeError(int number, const QString& description, const QString& source) {
    throw RuntimeError(number, description, source);
}

// The code is added to the base without any masking, so code 1 gives &H80040001. An empty
// description becomes the generic application-defined text.
void RaiseObjectError(int code, const QString& description, const QString& source) {
    throw AutomationError(std::int32_t(std::uint32_t(ObjectErrorBase) + std::uint32_t(code)),
                          description.isEmpty() ? RuntimeErrorText(-1) : description, source);
}

// The description is always the standard text of the code. Only the source comes from the caller.
void RaiseHResult(std::int32_t hresult, const QString& source) {
    throw AutomationError(hresult, HResultText(hresult), source);
}

} // namespace vgk
