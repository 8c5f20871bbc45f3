/*
 * Makes one headless application for the whole fuzz run, on the offscreen platform and with the C
 * locale, and turns a finding into a printed report and an abort.
 */
#include "fuzz/fuzz_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because the application keeps argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "vgk_fuzz";
    static char* argv[] = {name, nullptr};
#ifdef VGK_FUZZ_WIDGETS
    // A target that makes property pages needs widgets.
    static QApplication app(argc, argv);
#else
    static QGuiApplication app(argc, argv);
#endif
    QLocale::setDefault(QLocale::c());
    return 0;
}

namespace vgk::fuzz {

void Fail(const char* what, const QByteArray& detail) {
    std::fprintf(stderr, "FINDING: %s\n%.*s\n", what, int(detail.size()), detail.constData());
    std::abort();
}

} // namespace vgk::fuzz
