// A minified script of one 10 MB line in a shown editing control: how long until it is on screen, how long a
// typed character takes to appear, and a jump to the line's end. Usage:
//   velora_longline_bench [MEGABYTES] [KEYSTROKES]
#include "editor/codeeditor.h"
#include "benchcomun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Varied tokens, as a minifier leaves them: short names, numbers, strings, operators, no line break.
QByteArray minifiedLine(qint64 size)
{
    QByteArray text;
    text.reserve(size + 64);
    quint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffff; };
    while (text.size() < size) {
        switch (next() % 4) {
        case 0: text += "function " + QByteArray::number(next() % 26 + 10, 36) + "(e,t){return e+t*" +
                        QByteArray::number(next()) + "}";
            break;
        case 1: text += "var n" + QByteArray::number(next()) + "=\"s" + QByteArray::number(next(), 16) + "\";";
            break;
        case 2: text += "if(a.length>" + QByteArray::number(next() % 100) + "){b.push(a[" + QByteArray::number(next() % 9) +
                        "])}else{c=!c}";
            break;
        default: text += "x=[1,2,3].map(function(v){return v*" + QByteArray::number(next() % 7) + "});";
        }
    }
    return text;
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const qint64 megabytes = args.size() > 1 ? args.at(1).toLongLong() : 10;
    const int keystrokes = args.size() > 2 ? args.at(2).toInt() : 9;

    QTemporaryFile file(QStringLiteral("velora-longline-XXXXXX.js"));
    if (!file.open() || file.write(minifiedLine(megabytes * 1000 * 1000)) < 0 || !file.flush()) {
        std::fprintf(stderr, "cannot write the test file\n");
        return 2;
    }

    CodeEditor::registerLanguage("function return var if else", "length push map");
    CodeEditor editor(1);
    editor.resize(1000, 700);
    editor.show();
    QElapsedTimer clock;
    clock.start();
    if (!editor.LoadFile(file.fileName())) {
        std::fprintf(stderr, "cannot load: %s\n", qPrintable(editor.lastErrorText()));
        return 2;
    }
    editor.setLanguage(QStringLiteral("JavaScript"));
    editor.repaint();
    std::printf("open and show   %8.1f ms  (%lld bytes on one line)\n", msSince(clock),
                static_cast<long long>(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));

    // Whatever colouring is left is done now, so that the keystrokes measure editing alone.
    clock.restart();
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    QApplication::processEvents();
    std::printf("colour the rest %8.1f ms\n", msSince(clock));

    std::vector<double> typed;
    editor.SetCaret(0, 5000);
    for (int i = 0; i < keystrokes; ++i) {
        clock.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&editor, &press);
        editor.repaint();
        QApplication::processEvents();
        typed.push_back(msSince(clock));
    }
    std::printf("type a char     %8.1f ms  (median of %d)\n", median(typed), keystrokes);

    clock.restart();
    editor.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    editor.repaint();
    std::printf("go to the end   %8.1f ms\n", msSince(clock));
    return 0;
}
