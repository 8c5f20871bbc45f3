// vgkregsvr: registers the classes of control libraries in a registry folder, or removes them.
//
//   vgkregsvr [-u] [--registry FOLDER] LIBRARY...
//
// Without --registry the registry in effect is used ($VGK_REGISTRY, else the user's folder).
// Exit status: 0 when every library was done, 1 when one failed, 2 for a wrong command line.
#include "platform/control/create_object.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: vgkregsvr [-u] [--registry FOLDER] LIBRARY...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool unregister = false;
    QString folder;
    QStringList libraries;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-u") || a == QLatin1String("--unregister")) {
            unregister = true;
        } else if (a == QLatin1String("--registry")) {
            if (++i >= args.size()) return Usage();
            folder = args[i];
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            Usage();
            return 0;
        } else if (a == QLatin1String("--")) {
            libraries += args.mid(i + 1);
            break;
        } else if (a.startsWith(QLatin1Char('-'))) {
            return Usage();
        } else {
            libraries << a;
        }
    }
    if (libraries.isEmpty()) return Usage();

    int status = 0;
    for (const QString& lib : libraries) {
        QString error;
        const bool ok = unregister ? vgk::UnregisterLibrary(lib, folder, &error)
                                   : vgk::RegisterLibrary(lib, folder, &error);
        if (!ok) {
            std::fprintf(stderr, "vgkregsvr: %s\n", qUtf8Printable(error));
            status = 1;
        }
    }
    return status;
}
