/*
 * Starts a program detached, with its standard input, output and error all tied to the null
 * device, and reports any failure text through an optional out-parameter.
 */
#include "platform/runtime/process.h"

#include <QProcess>

namespace vgk {

bool StartProcess(const QString& program, const QStringList& arguments, QString* error) {
    if (program.isEmpty()) {
        if (error) *error = QStringLiteral("no program given");
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
    // After a failed start, errorString holds the reason, such as a missing or non-executable
    // program.
    if (error) *error = process.errorString();
    return false;
}

} // namespace vgk
