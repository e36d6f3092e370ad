#include "shell/startup.h"
#include "version.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before any window system is touched, so it works on a machine without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Velora %s\n", VELORA_VERSION);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("velora"));
    return Main(app);
}
