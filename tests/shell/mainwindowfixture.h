#pragma once

#include "shell/frmmain.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

// A main window over a throw-away program folder, its questions answered by a script. The window is
// made on demand, so a test can prepare the settings file it starts from.
struct MainWindowFixture {
    ProgramFolderFixture folder;
    ScriptedDialogs answers;
    std::unique_ptr<frmMain> main;

    explicit MainWindowFixture(bool open = true)
    {
        ProgramFolder::setPath(folder.path());
        ProgramFolder::setCarpetaActual(QString());
        if (open)
            abrir();
    }
    ~MainWindowFixture() { main.reset(); }

    frmMain &abrir()
    {
        main = std::make_unique<frmMain>(nullptr, LaunchOptions{});
        return *main;
    }
    QString ini() const { return folder.file(QStringLiteral("corvet.ini")); }

    // Shows the window and answers the About box of its first activation, with no tip of the day.
    bool mostrar()
    {
        QSettings(QStringLiteral("velora"), QStringLiteral("velora"))
            .setValue(QStringLiteral("Opciones/Mostrar sugerencias al iniciar"), QStringLiteral("0"));
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->accept();
        });
        closer.start(20);
        QSignalSpy done(main.get(), &frmMain::firstActivationDone);
        main->show();
        return done.wait(10000);
    }
};
