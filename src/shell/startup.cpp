#include "shell/startup.h"

#include <QApplication>

int Main(QApplication &app)
{
    return app.exec();
}
