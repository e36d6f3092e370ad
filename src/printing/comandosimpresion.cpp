/*
 * Implements the three File menu printing commands: page setup, print preview and printing. Each
 * calls Impresoras::instalar before it touches a printer. Page setup and printing share the stored
 * printer defaults: setup writes them and printing reads them back. Preview builds its own
 * qcPrinter engine from the active document's lines and does not read those defaults.
 */
#include "printing/comandosimpresion.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "printing/frmpagina.h"
#include "printing/frmpreview.h"
#include "printing/impresoras.h"
#include "printing/listado.h"
#include "printing/qcprinter.h"

#include <QApplication>
#include <QDateTime>
#include <QPageSetupDialog>

namespace ComandosImpresion {

void ConfigurarImpresora(QWidget *parent)
{
    Impresoras::instalar();
    const PrinterDefaults stored = storedPrinterDefaults();
    auto printer = Impresoras::qprinter(stored);
    // The PDF file printer gets the program's own paper and orientation dialog; any other printer
    // gets the system page setup dialog.
    if (Impresoras::esPdf(*printer)) {
        frmPagina dialog(stored, parent);
        if (dialog.exec() == QDialog::Accepted)
            storePrinterDefaults(dialog.defaults());
        return;
    }
    QPageSetupDialog dialog(printer.get(), parent);
    if (dialog.exec() == QDialog::Accepted)
        storePrinterDefaults(Impresoras::defaultsOf(*printer));
}

void Previsualizar(Documentos &documentos, QWidget *parent)
{
    const int n = documentos.GetIndice();
    // An index of 0 is taken as no open document, and nothing happens.
    if (n == 0)
        return;
    CodeEditor *editor = documentos.txtCode(n);
    if (!editor)
        return;
    Impresoras::instalar();
    auto engine = std::make_unique<qcPrinter>();
    {
        // The listing is built synchronously, line by line through the callback, so the wait
        // cursor covers the whole build.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        engine->jobTitle = documentos.registro(n).path;
        Listado::build(*engine, documentos.registro(n).path, QDateTime::currentDateTime(), editor->GetLineCount(),
                       [editor](int i) { return editor->GetLine(i); });
        QApplication::restoreOverrideCursor();
    }
    // Preview runs a modal window, so the engine held here outlives it and is freed only after the
    // window closes.
    Preview(*engine, 1, false, parent);
}

void Imprimir(Documentos &documentos)
{
    CodeEditor *editor = documentos.editorActivo();
    if (!editor)
        return;
    Impresoras::instalar();
    auto printer = Impresoras::qprinter(storedPrinterDefaults());
    if (Impresoras::esPdf(*printer)) {
        const QString file = pdfFileName();
        // An empty name from pdfFileName is treated as a cancelled save, and nothing is printed.
        if (file.isEmpty())
            return;
        printer->setOutputFileName(file);
    }
    editor->PrintTo(printer.get());
}

} // namespace ComandosImpresion
