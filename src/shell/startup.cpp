/*
 * Runs the program from start to end. It installs the dialogs, reads the options, sets the program
 * folder and checks the installation. A later start hands its command line to the running instance
 * and ends with kExitOtherInstance. The owner clears the test pages, sets the style, shows the
 * splash and main window, runs the event loop, then cleans up the guard.
 */
#include "shell/startup.h"

#include "jsfunctions/paginaprueba.h"
#include "shell/commandline.h"
#include "shell/cutilfncs.h"
#include "shell/frmmain.h"
#include "shell/frmsplash.h"
#include "shell/programstyle.h"
#include "shell/startupcheck.h"
#include "support/programfolder.h"
#include "support/qtdialogs.h"

#include <QApplication>


bool ComprobarArranque(const QString &programFolder)
{
    const QStringList problems = ComprobarInstalacion(programFolder);
    for (const QString &text : problems)
        dialogs().error(text);
    return problems.isEmpty();
}

int Main(QApplication &app)
{
    static QtDialogs qtDialogs;
    // Any dialogs object that is not a QtDialogs is replaced by this static one, which lasts until
    // the process ends.
    if (!dynamic_cast<QtDialogs *>(&dialogs()))
        setDialogs(&qtDialogs);

    const LaunchOptions options = parseLaunchOptions(QCoreApplication::arguments());
    ProgramFolder::setPath(ProgramFolder::resolve(QCoreApplication::applicationDirPath()));
    if (!ComprobarArranque(ProgramFolder::path()))
        return kExitInstallationProblem;

    CUtilFncs util;
    if (!util.CheckAndCreateMutex(options.commandLine)) {
        util.ActivarApp(options.commandLine);
        return kExitOtherInstance;
    }
    LimpiarPaginasPrueba();

    // Set before the splash and main window are built, so both use it.
    QApplication::setStyle(new ProgramStyle);
    frmSplash splash;
    splash.show();
    // Lets the splash paint before the main window's slower construction.
    QCoreApplication::processEvents();
    frmMain main(&util, options);
    main.showMaximizedOnScreen();
    const int status = app.exec();
    // The guard is released only after the event loop returns.
    util.MutexCleanUp();
    main.dejarEditoresAlSalir();
    // The window and then the application are destroyed as usual: the application hands what the user
    // copied to the desktop's clipboard manager on its way out.
    return status;
}
