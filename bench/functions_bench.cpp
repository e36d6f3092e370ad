// Delete and Search of the Functions menu on a large document, timed inside one process from the click to
// the end of the command's work (rescan and tree included). Usage:
//   velora_functions_bench FILE [RUNS]
// Delete removes functions spread over the document (each undone and rescanned untimed before the next);
// Search runs the Search Wizard over all documents for a rare, a common and an absent text.
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/comandosfunciones.h"
#include "jsfunctions/frmbuscarfuncion.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/lineasfuncion.h"
#include "support/dialogs.h"
#include "benchcomun.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Every question is answered Yes; any other message is counted, as the benchmark expects none.
class AnswerYes : public Dialogs {
public:
    int messages = 0;

protected:
    MsgAnswer showMessage(const QString &, const QString &text, MsgIcon, MsgButtons buttons, MsgAnswer) override
    {
        if (buttons != MsgButtons::YesNo) {
            ++messages;
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        }
        return MsgAnswer::Yes;
    }
    std::optional<QString> showInput(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> showPasswordInput(const QString &, const QString &) override { return {}; }
    QString showOpenFile(const FileRequest &) override { return {}; }
    QString showSaveFile(const FileRequest &) override { return {}; }
};

// Wall time and this thread's processor time together: on a machine busy with other work the first
// counts the waits for a processor, the second only the command's own work.
class Reloj {
public:
    void start()
    {
        m_wall.start();
        m_cpu = cpu();
    }
    void stop(std::vector<double> &wall, std::vector<double> &cpuTimes) const
    {
        wall.push_back(double(m_wall.nsecsElapsed()) / 1e6);
        cpuTimes.push_back(cpu() - m_cpu);
    }

private:
    static double cpu()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    QElapsedTimer m_wall;
    double m_cpu = 0;
};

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
    const QString key = QStringLiteral("file-") + QString::number(n);
    explorer.LoadCodeFunctions2(n, key, editor.GetText());
    const int functions = int(explorer.funciones(n).size());
    std::printf("document        %lld bytes, %d lines, %d functions\n", static_cast<long long>(editor.length()),
                editor.GetLineCount(), functions);
    if (functions == 0)
        return 2;

    Reloj clock;
    std::vector<double> find, findCpu;
    std::vector<double> remove, removeCpu;
    const int samples = std::min(functions, 20);
    for (int run = 0; run < args->runs; ++run) {
        for (int s = 0; s < samples; ++s) {
            const int position = 1 + int(qint64(s) * (functions - 1) / std::max(samples - 1, 1));
            QTreeWidgetItem *node = explorer.nodo(key + QStringLiteral("#func-") + QString::number(position));
            if (!node)
                return 2;
            const QString label = node->text(0);
            clock.start();
            BuscarBloque(editor.bytes(), label);
            clock.stop(find, findCpu);

            explorer.tvwJs()->setCurrentItem(node);
            const long before = editor.length();
            clock.start();
            ComandosFunciones::EliminarFuncionSeleccionada(docs, explorer);
            clock.stop(remove, removeCpu);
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
        const QByteArray what = QByteArray("Search \"") + term + "\" (" + QByteArray::number(results->topLevelItemCount())
            + " lines)";
        report(what.constData(), times, cpu);
    }
    return answers.messages == 0 ? 0 : 1;
}
