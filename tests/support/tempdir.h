// A fresh temporary folder for one test, removed with its content at the end.
#pragma once

#include <QString>
#include <QDir>
#include <QTemporaryDir>

namespace vgk::test {

class TempDir {
public:
    TempDir() : dir_(QDir::tempPath() + "/vgktest-XXXXXX") {}
    bool ok() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace vgk::test
