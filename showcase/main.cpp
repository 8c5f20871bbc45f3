// The Showcase: the demonstration program of the instrument controls.
#include "showcase/showcase.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    vgk::showcase::Showcase showcase(QCoreApplication::applicationDirPath());
    showcase.start();
    return app.exec();
}
