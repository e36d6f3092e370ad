// What any program that shows a file in one editing control pays: the benchmark compares Velora with this.
// It loads the file the plain way on purpose (whole file in memory, then handed to the control), so it must
// stay free of the tricks Velora uses; otherwise the yardstick would flatter whatever it measures.
#include <Qsci/qscilexerjava.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    args.removeFirst();
    args.removeAll(QStringLiteral("--quit-when-idle"));

    QMainWindow window;
    auto *editor = new QsciScintilla(&window);
    editor->setLexer(new QsciLexerJava(editor));
    window.setCentralWidget(editor);

    if (!args.isEmpty()) {
        QFile file(args.first());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(args.first()));
            return 2;
        }
        const QByteArray bytes = file.readAll();
        editor->SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());
    }
    window.showMaximized();

    // Same protocol as velora --quit-when-idle: one turn to lay out and paint, a second once that settled.
    QTimer::singleShot(0, editor, [editor] {
        editor->repaint();
        QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    });
    return app.exec();
}
