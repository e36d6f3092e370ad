#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "shell/frmmain.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"
#include "support/xdisplay.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>


// Last: the X headers define macros (None, FocusIn, ...) that Qt's names would collide with.
#include <X11/Xlib.h>

// On a real X server: a file changed while the user works in another program is asked about when the user
// comes back to the main window, not before, and only once.
class tst_CambiosEnDiscoX11 : public QObject {
    Q_OBJECT
private slots:
    void changeIsAskedAboutWhenTheWindowComesBack();
};

void tst_CambiosEnDiscoX11::changeIsAskedAboutWhenTheWindowComesBack()
{
    Display *x = XOpenDisplay(nullptr);
    QVERIFY(x);
    ProgramFolderFixture folder;
    ProgramFolder::setPath(folder.path());
    QSettings(QStringLiteral("velora"), QStringLiteral("velora"))
        .setValue(QStringLiteral("Opciones/Mostrar sugerencias al iniciar"), QStringLiteral("0"));
    ScriptedDialogs answers;
    QTimer closer;   // the About box of the first activation
    connect(&closer, &QTimer::timeout, [] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            modal->accept();
    });
    closer.start(20);

    frmMain w(nullptr, {});
    w.showMaximizedOnScreen();
    QTRY_VERIFY_WITH_TIMEOUT(!w.primeraActivacionPendiente() && !QApplication::activeModalWidget(), 20000);
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("page.js"));
    {
        QFile first(path);
        QVERIFY(first.open(QIODevice::WriteOnly));
        first.write("var a = 1;\n");
    }
    QVERIFY(w.documentos().AbrirArchivo(path, true));
    const int n = w.documentos().indiceActivo();
    QTRY_VERIFY(QApplication::applicationState() == Qt::ApplicationActive);

    // The user goes to another program, which rewrites the file.
    XSetInputFocus(x, PointerRoot, RevertToPointerRoot, CurrentTime);
    XFlush(x);
    QTRY_VERIFY(QApplication::applicationState() != Qt::ApplicationActive);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("var a = 2;\n");
    file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    file.close();
    QTest::qWait(600);
    QCOMPARE(answers.texts(), QStringList());

    // Back in the main window: one question, and the text is reloaded.
    answers.answer(MsgAnswer::Yes);
    XSetInputFocus(x, Window(w.winId()), RevertToPointerRoot, CurrentTime);
    XFlush(x);
    QTRY_COMPARE(answers.texts(),
                 QStringList{QStringLiteral("The file ") + path + QStringLiteral(" was changed by another program. Reload it?")});
    QTRY_COMPARE(w.documentos().txtCode(n)->text(), QStringLiteral("var a = 2;\n"));
    QTest::qWait(600);
    QCOMPARE(answers.texts().size(), 1);
    XCloseDisplay(x);
}

X11_TEST_MAIN(tst_CambiosEnDiscoX11)

#include "tst_cambiosendisco_x11.moc"
