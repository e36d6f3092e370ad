/*
 * A search dialog that lists every line of the open documents that BuscarTexto reports for a text,
 * and jumps to the line of a chosen row. The constructor fills the file drop-down with "All" (data
 * 0) and one entry per open document slot, with the slot number as the entry's data. Aceptar
 * checks both fields and passes the text and that number to Buscar, which rebuilds the result rows
 * and stamps each row with its slot. Seleccionar reads the slot and line back from the current
 * row, brings that document forward and marks the line. AbrirFrmBuscarFuncion owns the dialog and
 * runs it modally.
 */
#include "jsfunctions/frmbuscarfuncion.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/lineasfuncion.h"
#include "support/dialogs.h"
#include "support/ventanas.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Each result row keeps its document slot in column 0 under this role, and Seleccionar reads it
// back from there.
constexpr int kDocumentoRole = Qt::UserRole;

class FrmBuscarFuncion : public QDialog {
public:
    FrmBuscarFuncion(Documentos &documentos, QWidget *parent) : QDialog(parent), m_documentos(documentos)
    {
        setObjectName(QStringLiteral("frmBuscarFuncion"));
        setWindowTitle(tr("Search Wizard"));
        // No close box; the window manager may still close it, and QDialog turns that into Exit.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
        auto *layout = new QVBoxLayout(this);
        auto *arriba = new QHBoxLayout;
        layout->addLayout(arriba);

        auto *marco = new QGroupBox(tr("Function to Search"), this);
        auto *campos = new QFormLayout(marco);
        m_texto = new QLineEdit(marco);
        m_texto->setObjectName(QStringLiteral("txtFun"));
        m_archivo = new QComboBox(marco);
        m_archivo->setObjectName(QStringLiteral("cboArchivo"));
        // The data is the slot number, not the position in the list. With slots 1 and 3 open, the
        // list is All(0), title1(1), title3(3), so index 2 carries 3.
        m_archivo->addItem(tr("All"), 0);
        // Slots run from 1 to DocumentSet::kMax inclusive, and free ones get no entry.
        for (int n = 1; n <= DocumentSet::kMax; ++n)
            if (!m_documentos.registro(n).isFree())
                m_archivo->addItem(m_documentos.registro(n).title, n);
        // Nothing is chosen until the user chooses.
        m_archivo->setCurrentIndex(-1);
        campos->addRow(tr("Search"), m_texto);
        campos->addRow(tr("Select File:"), m_archivo);
        arriba->addWidget(marco, 1);

        auto *botones = new QVBoxLayout;
        // The buttons stack in this order to the right of the search frame.
        auto *ok = boton(tr("&Ok"), "cmdOk", botones);
        auto *elegir = boton(tr("&Select"), "cmdSelect", botones);
        auto *salir = boton(tr("&Exit"), "cmdSalir", botones);
        botones->addStretch();
        arriba->addLayout(botones);

        auto *resultado = new QGroupBox(tr("Result"), this);
        auto *lista = new QVBoxLayout(resultado);
        m_resultados = new QTreeWidget(resultado);
        m_resultados->setObjectName(QStringLiteral("lvwfun"));
        m_resultados->setRootIsDecorated(false);
        m_resultados->setUniformRowHeights(true);
        m_resultados->setHeaderLabels({tr("Nº"), tr("Archivo"), tr("Linea"), tr("Código")});
        lista->addWidget(m_resultados);
        layout->addWidget(resultado, 1);

        connect(ok, &QPushButton::clicked, this, [this] { Aceptar(); });
        connect(elegir, &QPushButton::clicked, this, [this] { Seleccionar(); });
        connect(salir, &QPushButton::clicked, this, &QDialog::reject);
        // A double click on a row does the same as "&Select".
        connect(m_resultados, &QTreeWidget::itemDoubleClicked, this, [this] { Seleccionar(); });
    }

private:
    // Auto-default is off, so a button that takes focus does not become the dialog's default for
    // the Return key.
    QPushButton *boton(const QString &texto, const char *nombre, QVBoxLayout *botones)
    {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    }

    // Both fields must be filled before a search runs. On a miss, the offending field gets the
    // focus back. The file index stays -1 from the constructor until the user picks one.
    void Aceptar()
    {
        if (m_texto->text().isEmpty()) {
            dialogs().error(tr("Funtion name."));
            m_texto->setFocus();
            return;
        }
        if (m_archivo->currentIndex() < 0) {
            dialogs().error(tr("Select a file to search."));
            m_archivo->setFocus();
            return;
        }
        Buscar(m_texto->text(), m_archivo->currentData().toInt());
    }

    // documento 0 searches every open document.
    void Buscar(const QString &texto, int documento)
    {
        // Each search replaces the rows from the previous one.
        m_resultados->clear();
        QList<QTreeWidgetItem *> filas;
        for (int n = 1; n <= DocumentSet::kMax; ++n) {
            // Free slots are skipped. So is every slot other than the chosen one, unless documento
            // is 0.
            if (m_documentos.registro(n).isFree() || (documento != 0 && n != documento))
                continue;
            const CodeEditor *editor = m_documentos.existingCode(n);
            // A slot without an editor yields no rows.
            if (!editor)
                continue;
            const QString titulo = m_documentos.registro(n).title;
            for (const LineaEncontrada &l : BuscarTexto(editor->bytes(), texto)) {
                auto *fila = new QTreeWidgetItem(
                    QStringList{QString::number(filas.size() + 1), titulo, QString::number(l.linea), l.texto});
                fila->setData(0, kDocumentoRole, n);
                filas.append(fila);
            }
        }
        // One insertion: a common word finds thousands of lines.
        m_resultados->addTopLevelItems(filas);
    }

    void Seleccionar()
    {
        // currentItem can be set while nothing is selected. Both are required, so a double click
        // or "&Select" with no selection does nothing.
        QTreeWidgetItem *fila = m_resultados->currentItem();
        if (!fila || !fila->isSelected())
            return;
        // The row keeps its document's number: two documents may carry the same title.
        const int n = fila->data(0, kDocumentoRole).toInt();
        // The slot may have been closed since the search ran. Its row is then ignored.
        if (m_documentos.registro(n).isFree())
            return;
        // The line comes from the text of the "Linea" column, which is the value Buscar wrote from
        // l.linea.
        const int linea = fila->text(2).toInt();
        // The tab is activated before its editor is fetched and the line is selected, the caret
        // set to column 0 and the line highlighted.
        m_documentos.ActivarTab(n);
        CodeEditor *editor = m_documentos.txtCode(n);
        editor->SelectLine(linea);
        editor->SetCaret(linea, 0);
        editor->setHighlightedLine(linea);
    }

    Documentos &m_documentos;
    QLineEdit *m_texto;
    QComboBox *m_archivo;
    QTreeWidget *m_resultados;
};

} // namespace

QDialog *NuevoFrmBuscarFuncion(Documentos &documentos, QWidget *parent)
{
    return new FrmBuscarFuncion(documentos, parent);
}

void AbrirFrmBuscarFuncion(Documentos &documentos, QWidget *parent)
{
    // The unique_ptr deletes the dialog once exec returns. Deleting it also detaches it from its
    // parent.
    std::unique_ptr<QDialog> dialogo(NuevoFrmBuscarFuncion(documentos, parent));
    dialogo->adjustSize();
    CenterForm(dialogo.get());
    dialogo->exec();
}
