// Starting a program by argument vector: the program path (or a name looked up in PATH) and its
// arguments are passed to the new process as they are, never through a shell, so an argument
// with spaces, quotes or shell characters arrives whole and runs nothing.
#pragma once

#include <QString>
#include <QStringList>

namespace vgk {

// Starts the program detached (it lives on after the caller). False, and *error, when it could
// not be started (no such program, not executable).
bool StartProcess(const QString& program, const QStringList& arguments, QString* error = nullptr);

} // namespace vgk
