// The registry entries: a class, a ProgID and a type library entry of fuzzed text in a private
// registry folder, looked up by class id, by ProgID and as the list of classes. The input holds
// the three entries separated by lines of "----".
#include "fuzz/fuzz_support.h"

#include "platform/control/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString ClassId = QStringLiteral("{6B29FC40-CA47-1067-B31D-00DD010662DA}");

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vgk;
    static QTemporaryDir dir;
    static const bool made = QDir(dir.path()).mkpath(QStringLiteral("CLSID")) &&
                             QDir(dir.path()).mkpath(QStringLiteral("ProgID")) &&
                             QDir(dir.path()).mkpath(QStringLiteral("TypeLib"));
    if (!made) fuzz::Fail("cannot make the registry folder");
    const QList<QByteArray> parts = fuzz::Bytes(data, size).split('\n');
    QByteArray entry[3];
    int k = 0;
    for (const QByteArray& line : parts) {
        if (line == "----" && k < 2) {
            ++k;
            continue;
        }
        entry[k] += line + '\n';
    }
    Put(dir.path() + QStringLiteral("/CLSID/") + ClassId + QStringLiteral(".class"), entry[0]);
    Put(dir.path() + QStringLiteral("/ProgID/vgk.fuzzed.progid"), entry[1]);
    Put(dir.path() + QStringLiteral("/TypeLib/") + ClassId + QStringLiteral(".typelib"), entry[2]);
    const Registry registry(dir.path());
    (void)registry.find(ClassId);
    (void)registry.findProgId(QStringLiteral("Vgk.Fuzzed"));
    (void)registry.classes();
    return 0;
}
