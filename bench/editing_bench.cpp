// Replace all and word count over a large document, timed inside one process: load the file into an
// editing control, then run each operation a few times and report the median. Usage:
//   velora_editing_bench FILE [RUNS]
#include "documents/comandosedicion.h"
#include "editor/codeeditor.h"
#include "editor/editorcommands.h"
#include "editor/editorsearch.h"
#include "benchcomun.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// Exits with 2 when the file is missing from the command line or cannot be loaded, so a broken
// setup never prints times.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::optional<ArgumentosBench> args = leerArgumentos("velora_editing_bench");
    if (!args)
        return 2;
    const int runs = args->runs;
    CodeEditor editor(1);
    QElapsedTimer clock;
    clock.start();
    if (!editor.LoadFile(args->file)) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(args->file), qPrintable(editor.lastErrorText()));
        return 2;
    }
    // The load figure is a single timing, not a median; SCI_GETLENGTH gives the document's size in
    // bytes.
    std::printf("load            %8.1f ms  (%lld bytes)\n", double(clock.nsecsElapsed()) / 1e6,
                static_cast<long long>(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));

    std::vector<double> count, replace, undo;
    qint64 words = 0;
    int replaced = 0;
    SearchOptions options;
    options.wholeWord = true;
    for (int i = 0; i < runs; ++i) {
        clock.restart();
        // The character pointer is fetched on every run, because the control's buffer can move
        // after the edits of the previous run.
        const auto *text = static_cast<const char *>(editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        words = ContarTexto(QByteArrayView(text, editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH))).palabras;
        count.push_back(double(clock.nsecsElapsed()) / 1e6);

        // The caret goes back to the start before each replace, so every run begins from the same
        // caret position.
        editor.SetCaret(0, 0);
        clock.restart();
        replaced = EditorSearch::replaceAll(editor, QStringLiteral("return"), QStringLiteral("yield"), options).count;
        replace.push_back(double(clock.nsecsElapsed()) / 1e6);

        clock.restart();
        // This is the command timed as the undo of the replacement; the next run's word count and
        // replacement start from whatever text it leaves.
        ExecuteCommand(editor, 129);
        undo.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Each figure is the median of the runs, while the word and replacement counts are those of
    // the last run.
    std::printf("word count      %8.1f ms  (%lld words)\n", median(count), static_cast<long long>(words));
    std::printf("replace all     %8.1f ms  (%d replacements of \"return\", whole word, one undo step)\n",
                median(replace), replaced);
    std::printf("undo of it      %8.1f ms\n", median(undo));
    return 0;
}
