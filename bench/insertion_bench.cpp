// One tag insertion into a large document, timed inside one process: load the file into an editing
// control, then insert every snippet of the tag table in the middle of it and at its end, each undone
// before the next, and report the median and the slowest. Usage:
//   velora_insertion_bench FILE [RUNS]
#include "editor/codeeditor.h"
#include "editor/editorcommands.h"
#include "editor/insercion.h"
#include "html/etiquetas.h"
#include "benchcomun.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::optional<ArgumentosBench> args = leerArgumentos("velora_insertion_bench");
    if (!args)
        return 2;
    const int runs = args->runs;
    CodeEditor editor(1);
    if (!editor.LoadFile(args->file)) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(args->file), qPrintable(editor.lastErrorText()));
        return 2;
    }
    const int lines = int(editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
    std::printf("document        %lld bytes, %d lines\n",
                static_cast<long long>(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)), lines);

    std::vector<double> times;
    QElapsedTimer clock;
    for (int run = 0; run < runs; ++run) {
        for (const int line : {lines / 2, lines - 1}) {
            for (const Etiquetas::Fragmento &f : Etiquetas::tablaFragmentos()) {
                editor.SetCaret(line, 3);
                const QString text = QString::fromUtf8(f.texto);
                clock.start();
                if (f.como == Etiquetas::Insercion::Html)
                    InsertarHtml(editor, text);
                else
                    InsertarBloque(editor, text);
                times.push_back(double(clock.nsecsElapsed()) / 1e6);
                ExecuteCommand(editor, 129);
            }
        }
    }
    std::printf("one insertion   %8.3f ms median, %8.3f ms slowest  (%zu insertions)\n", median(times),
                *std::max_element(times.begin(), times.end()), times.size());
    return 0;
}
