#include "fuzz/fuzz_support.h"

#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vgk_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    return 0;
}

namespace vgk::fuzz {

void Fail(const char* what, const QByteArray& detail) {
    std::fprintf(stderr, "FINDING: %s\n%.*s\n", what, int(detail.size()), detail.constData());
    std::abort();
}

} // namespace vgk::fuzz
