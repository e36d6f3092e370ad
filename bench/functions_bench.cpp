// Delete, Search and Export of the Functions menu on a large document, timed inside one process from the
// click to the end of the command's work (rescan and tree included). Usage:
//   velora_functions_bench FILE [RUNS]
// Delete removes functions spread over the document (each undone and rescanned untimed before the next);
// Search runs the Search Wizard over all documents for a rare, a common and an absent text; Export clicks
// "&Ok" in the Import/Export dialog with every function chosen, and with the last one alone, and writes
// the file (the dialog's opening, which reads the document, is timed apart).
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/comandosfunciones.h"
#include "jsfunctions/frmbuscarfuncion.h"
#include "jsfunctions/frmexpimp.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/lineasfuncion.h"
#include "support/dialogs.h"
#include "benchcomun.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Every question is answered Yes and a file to save is savePath; any other message than Export's
// success is counted, as the benchmark expects none.
class AnswerYes : public Dialogs {
public:
    // Counts the messages that were not expected; a nonzero count makes main return 1.
    int messages = 0;
    QString savePath;

protected:
    // Yes/No questions and Export's success message are answered silently; every other message is
    // counted and printed. All of them get Yes.
    MsgAnswer showMessage(const QString &, const QString &text, MsgIcon, MsgButtons buttons, MsgAnswer) override
    {
        if (buttons != MsgButtons::YesNo && text != QLatin1String("Export functions Ok!")) {
            ++messages;
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        }
        return MsgAnswer::Yes;
    }
    // Every text prompt is answered with an empty optional, so commands that ask for input see no
    // answer.
    std::optional<QString> showInput(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> showPasswordInput(const QString &, const QString &) override { return {}; }
    QString showOpenFile(const FileRequest &) override { return {}; }
    // The path is empty until main sets it just before the Export runs.
    QString showSaveFile(const FileRequest &) override { return savePath; }
};

// Matches the button's text exactly, mnemonic ampersand included; if no button matches, the
// process exits with 2 rather than time a click that did nothing.
void click(QDialog &dialog, const char *text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == QLatin1String(text))
            return b->click();
    std::fprintf(stderr, "no button %s\n", text);
    std::exit(2);
}

void report(const char *what, const std::vector<double> &times, const std::vector<double> &cpu)
{
    std::printf("%-40s %8.2f ms median, %8.2f ms slowest, %8.2f ms CPU median  (%zu runs)\n", what,
                median(times), *std::max_element(times.begin(), times.end()), median(cpu), times.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::optional<ArgumentosBench> args = leerArgumentos("velora_functions_bench");
    if (!args)
        return 2;
    AnswerYes answers;
    // Installs the answering object so that the commands' messages and file prompts go to it
    // instead of real windows.
    setDialogs(&answers);

    QWidget window;
    QWidget panel;
    Documentos docs(&window);
    JsExplorer explorer(&panel, docs);
    docs.setArbol(&explorer);
    explorer.crearRaiz();
    if (!docs.AgregarDocumento(QString(), true))
        return 2;
    const int n = docs.indiceActivo();
    CodeEditor &editor = *docs.txtCode(n);
    if (!editor.LoadFile(args->file)) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(args->file), qPrintable(editor.lastErrorText()));
        return 2;
    }
    // Function nodes are found by this key plus "#func-" and a position, for example
    // "file-0#func-5".
    const QString key = QStringLiteral("file-") + QString::number(n);
    // The document must be scanned before the functions can be counted and their nodes looked up.
    explorer.LoadCodeFunctions2(n, key, editor.GetText());
    const int functions = int(explorer.funciones(n).size());
    std::printf("document        %lld bytes, %d lines, %d functions\n", static_cast<long long>(editor.length()),
                editor.GetLineCount(), functions);
    if (functions == 0)
        return 2;

    Reloj clock;
    std::vector<double> find, findCpu;
    std::vector<double> remove, removeCpu;
    // Up to 20 functions per run, spread evenly from the first to the last.
    const int samples = std::min(functions, 20);
    for (int run = 0; run < args->runs; ++run) {
        for (int s = 0; s < samples; ++s) {
            // With 101 functions and 20 samples, s=0 gives 1, s=10 gives 1+1000/19=53, and s=19
            // gives 101. With one function, the max keeps the divisor at 1 and the position is 1.
            const int position = 1 + int(qint64(s) * (functions - 1) / std::max(samples - 1, 1));
            QTreeWidgetItem *node = explorer.nodo(key + QStringLiteral("#func-") + QString::number(position));
            if (!node)
                return 2;
            const QString label = node->text(0);
            clock.start();
            // Finding the block is timed on its own, for the same label the delete then uses.
            BuscarBloque(editor.bytes(), label);
            clock.stop(find, findCpu);

            // The delete command acts on the tree's current item, so the node has to be selected
            // first.
            explorer.tvwJs()->setCurrentItem(node);
            const long before = editor.length();
            clock.start();
            ComandosFunciones::EliminarFuncionSeleccionada(docs, explorer);
            clock.stop(remove, removeCpu);
            // The undo and rescan happen only when the delete changed the text; they are not
            // timed, and they restore the nodes so that the next position's key names the same
            // function again.
            if (editor.length() != before) {
                editor.undo();
                explorer.LoadCodeFunctions2(n, key, editor.bytes());
            }
        }
    }
    std::vector<double> nodes, nodesCpu;
    std::vector<double> rescan, rescanCpu;
    for (int run = 0; run < args->runs; ++run) {
        clock.start();
        // Removing the nodes and rescanning are the parts of Delete's rescan, timed apart; the
        // rescan rebuilds the nodes that the removal dropped.
        explorer.RemoveFunctionNodes(n);
        clock.stop(nodes, nodesCpu);
        clock.start();
        explorer.LoadCodeFunctions2(n, key, editor.bytes());
        clock.stop(rescan, rescanCpu);
    }
    report("Delete: the whole command", remove, removeCpu);
    report("  finding the block", find, findCpu);
    report("  removing the function nodes", nodes, nodesCpu);
    report("  rescan, table, index and nodes", rescan, rescanCpu);

    std::unique_ptr<QDialog> wizard(NuevoFrmBuscarFuncion(docs, &window));
    auto *text = wizard->findChild<QLineEdit *>(QStringLiteral("txtFun"));
    // Selects the first entry of the file combo box before any search.
    wizard->findChild<QComboBox *>(QStringLiteral("cboArchivo"))->setCurrentIndex(0);
    auto *ok = wizard->findChild<QPushButton *>(QStringLiteral("cmdOk"));
    auto *results = wizard->findChild<QTreeWidget *>(QStringLiteral("lvwfun"));
    for (const char *term : {"createTypeChecker", "function", "no such text anywhere"}) {
        text->setText(QLatin1String(term));
        std::vector<double> times, cpu;
        for (int run = 0; run < args->runs; ++run) {
            clock.start();
            ok->click();
            clock.stop(times, cpu);
        }
        // The line count is read from the results left by the last click for this term.
        const QByteArray what = QByteArray("Search \"") + term + "\" (" + QByteArray::number(results->topLevelItemCount())
            + " lines)";
        report(what.constData(), times, cpu);
    }

    QTemporaryDir out;
    // Every Export writes to this same path, so each run overwrites the file of the one before.
    answers.savePath = out.filePath(QStringLiteral("export.js"));
    std::vector<double> opening, openingCpu, every, everyCpu, one, oneCpu;
    qint64 everyBytes = 0;
    qint64 oneBytes = 0;
    for (int run = 0; run < args->runs; ++run) {
        // Each run exports every function first, then the last function alone.
        for (const bool all : {true, false}) {
            clock.start();
            // A new dialog is created for each pass, and its opening is timed apart from the Ok.
            std::unique_ptr<QDialog> dialog(NuevoFrmExpImp(docs, explorer, n, 2, QString(), &window));
            clock.stop(opening, openingCpu);
            if (all) {
                click(*dialog, "&Add All");
            } else {
                auto *left = dialog->findChild<QTreeWidget *>(QStringLiteral("lvwRutinas"));
                // Only the last row of the left list is selected before A&dd.
                left->topLevelItem(left->topLevelItemCount() - 1)->setSelected(true);
                click(*dialog, "A&dd");
            }
            clock.start();
            click(*dialog, "&Ok");
            // The file's size is read after Ok has written it, so the bytes reported are those of
            // the last run of each kind.
            clock.stop(all ? every : one, all ? everyCpu : oneCpu);
            (all ? everyBytes : oneBytes) = QFileInfo(answers.savePath).size();
        }
    }
    const QByteArray everyWhat = "Export: Ok, every function (" + QByteArray::number(everyBytes) + " bytes)";
    report(everyWhat.constData(), every, everyCpu);
    const QByteArray oneWhat = "Export: Ok, one function (" + QByteArray::number(oneBytes) + " bytes)";
    report(oneWhat.constData(), one, oneCpu);
    report("  opening the dialog, blocks indexed", opening, openingCpu);
    // Even when all the times were taken, any unexpected message makes the benchmark fail.
    return answers.messages == 0 ? 0 : 1;
}
