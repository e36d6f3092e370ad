/*
 * A two-list dialog for choosing JavaScript functions to import into a document or export from it.
 * In mode kImportar it reads a chosen file, indexes its lines into an IndiceBloques and scans it
 * into m_rutinas. In any other mode it indexes the document's bytes and takes the names from the
 * explorer's table for that slot. Names start in the left list, the transfer buttons move them to
 * the right list, and "&Ok" acts on the right list's names in order. Export writes the indexed
 * blocks for those names to a file the user picks. Import appends each matching block's text to
 * the editor in one edit and registers every match in the explorer. ImportarDesdeArchivo and
 * ExportarAArchivo act on the current document, and 0 means none.
 */
#include "jsfunctions/frmexpimp.h"

#include "documents/documentos.h"
#include "documents/documentset.h"
#include "editor/codeeditor.h"
#include "jsfunctions/intercambio.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/scanner.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// This is the import mode. ExportarAArchivo passes 2, and every mode other than this one behaves
// as export.
constexpr int kImportar = 1;

// The destructor restores the cursor, so every return path out of the scope drops the wait cursor
// it set.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

// This gives the line ending used for imported text. Any mode other than Unix or Mac gives "\r\n".
QString finDeLinea(const CodeEditor &editor)
{
    switch (editor.eolMode()) {
    case QsciScintilla::EolUnix:
        return QStringLiteral("\n");
    case QsciScintilla::EolMac:
        return QStringLiteral("\r");
    default:
        return QStringLiteral("\r\n");
    }
}

class FrmExpImp : public QDialog {
public:
    FrmExpImp(Documentos &documentos, JsExplorer &explorador, int n, int modo, const QString &path, QWidget *parent)
        : QDialog(parent), m_documentos(documentos), m_explorador(explorador), m_n(n), m_modo(modo)
    {
        setObjectName(QStringLiteral("frmExpImp"));
        setWindowTitle(tr("Import/Export javascript functions"));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        auto *grid = new QGridLayout(this);
        m_izquierda = lista("lvwRutinas");
        m_derecha = lista("lvwSelRutinas");
        m_cuentaIzquierda = new QLabel(QStringLiteral("0"), this);
        m_cuentaIzquierda->setObjectName(QStringLiteral("lblRutinas"));
        m_cuentaDerecha = new QLabel(QStringLiteral("0"), this);
        m_cuentaDerecha->setObjectName(QStringLiteral("lblSelRutinas"));
        grid->addWidget(new QLabel(tr("Select functions to import"), this), 0, 0);
        grid->addWidget(new QLabel(tr("Functions to Export"), this), 0, 2);
        grid->addWidget(m_izquierda, 1, 0);
        grid->addWidget(m_derecha, 1, 2);
        grid->addWidget(m_cuentaIzquierda, 2, 0);
        grid->addWidget(m_cuentaDerecha, 2, 2);
        auto *botones = new QVBoxLayout;
        grid->addLayout(botones, 1, 1);
        // m_botones keeps this order, and the connects below use indices 0 to 5. Reordering the
        // texts changes what each button does.
        const QStringList textos = {tr("&Add All"), tr("A&dd"), tr("&Quit All"), tr("Q&uit"), tr("&Ok"), tr("&Exit")};
        for (const QString &texto : textos) {
            auto *b = new QPushButton(texto, this);
            b->setAutoDefault(false);
            botones->addWidget(b);
            m_botones.append(b);
        }
        botones->addStretch();
        connect(m_botones[0], &QPushButton::clicked, this, [this] { transferir(m_izquierda, m_derecha, true, false); });
        connect(m_botones[1], &QPushButton::clicked, this, [this] { transferir(m_izquierda, m_derecha, false, false); });
        // "&Quit All" alone moves items last-first. A right list A, B, C is appended to the left
        // list as C, B, A. Every other move keeps list order.
        connect(m_botones[2], &QPushButton::clicked, this, [this] { transferir(m_derecha, m_izquierda, true, true); });
        connect(m_botones[3], &QPushButton::clicked, this, [this] { transferir(m_derecha, m_izquierda, false, false); });
        connect(m_botones[4], &QPushButton::clicked, this, [this] { aceptar(); });
        connect(m_botones[5], &QPushButton::clicked, this, &QDialog::reject);
        // A double click moves all selected items of that list to the other one.
        connect(m_izquierda, &QTreeWidget::itemDoubleClicked, this,
                [this] { transferir(m_izquierda, m_derecha, false, false); });
        connect(m_derecha, &QTreeWidget::itemDoubleClicked, this,
                [this] { transferir(m_derecha, m_izquierda, false, false); });

        // The wait cursor lasts only while the functions load and is released at the end of the
        // constructor.
        const CursorEspera espera;
        if (m_modo == kImportar)
            cargarArchivo(path);
        else
            cargarDocumento();
    }

private:
    // Extended selection lets several rows move together with Add, Quit or a double click.
    QTreeWidget *lista(const char *nombre)
    {
        auto *tree = new QTreeWidget(this);
        tree->setObjectName(QString::fromUtf8(nombre));
        tree->setHeaderLabels({tr("Rutina")});
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return tree;
    }

    // This always appends to the left list. Keys count up from firstKey: a document with three
    // functions gets k1, k2, k3, and a file gives k0, k1, k2.
    void llenar(const FunctionTable &table, int firstKey)
    {
        QList<QTreeWidgetItem *> items;
        items.reserve(table.size());
        for (const FunctionEntry &entry : table) {
            auto *item = new QTreeWidgetItem(QStringList{entry.name});
            item->setData(0, Qt::UserRole, QStringLiteral("k") + QString::number(firstKey + int(items.size())));
            items.append(item);
        }
        m_izquierda->addTopLevelItems(items);
        contar();
    }

    void cargarDocumento()
    {
        CodeEditor *editor = m_documentos.txtCode(m_n);
        // With no editor, both lists stay empty and m_bloques keeps its empty default index.
        if (!editor)
            return;
        // The text's bytes as the control holds them, indexed while the dialog opens, so that "&Ok" on a
        // large file only looks the names up.
        m_bloques = std::make_unique<IndiceBloques>(editor->bytes().toByteArray());
        // In export mode the names come from the explorer's table, and m_rutinas stays empty.
        llenar(m_explorador.funciones(m_n), 1);
    }

    void cargarArchivo(const QString &path)
    {
        QString text;
        int number = 0;
        QString error;
        if (!LeerArchivoImportado(path, &text, &number, &error)) {
            // A number of 0 means a plain message, and anything else is shown as a routine error
            // with that number.
            if (number == 0)
                dialogs().error(error);
            else
                dialogs().routineError(QStringLiteral("LoadCodeFunctions"), number, error);
            return;
        }
        // The block index and the function table come from the same text, so the names chosen
        // later can be found in the index.
        m_bloques = std::make_unique<IndiceBloques>(PartirLineas(text));
        m_rutinas = ScanText(text);
        llenar(m_rutinas, 0);
    }

    void contar()
    {
        m_cuentaIzquierda->setText(QString::number(m_izquierda->topLevelItemCount()));
        m_cuentaDerecha->setText(QString::number(m_derecha->topLevelItemCount()));
    }

    void transferir(QTreeWidget *from, QTreeWidget *to, bool todos, bool ultimoPrimero)
    {
        const CursorEspera espera;
        // The buttons stay disabled until the move and the recount finish.
        for (QPushButton *b : m_botones)
            b->setEnabled(false);
        QList<QTreeWidgetItem *> moving;
        for (int i = 0; i < from->topLevelItemCount(); ++i)
            if (todos || from->topLevelItem(i)->isSelected())
                moving.append(from->topLevelItem(i));
        if (ultimoPrimero)
            std::reverse(moving.begin(), moving.end());
        for (QTreeWidgetItem *item : moving) {
            // The index is looked up again each time, because earlier takes shift the rows below
            // them.
            from->takeTopLevelItem(from->indexOfTopLevelItem(item));
            // The moved item arrives unselected, so a later move back does not carry it along
            // unasked.
            item->setSelected(false);
            to->addTopLevelItem(item);
        }
        contar();
        for (QPushButton *b : m_botones)
            b->setEnabled(true);
    }

    // The names come in right-list order, which is the order export and import use.
    QStringList elegidas() const
    {
        QStringList names;
        for (int i = 0; i < m_derecha->topLevelItemCount(); ++i)
            names.append(m_derecha->topLevelItem(i)->text(0));
        return names;
    }

    void aceptar()
    {
        if (m_derecha->topLevelItemCount() == 0) {
            dialogs().error(QStringLiteral("There is not functions selected."));
            return;
        }
        const bool importar = m_modo == kImportar;
        const QString question = importar ? QStringLiteral("Are you sure to import javascript functions")
                                          : QStringLiteral("Are you sure to export this javascript functions");
        // Only a Yes answer proceeds.
        if (dialogs().askYesNo(question) != MsgAnswer::Yes)
            return;
        // On a cancel or failure the dialog stays open. Only success shows the confirmation and
        // closes it with accept.
        if (!(importar ? ImportarFunciones() : ExportarFunciones()))
            return;
        dialogs().message(importar ? QStringLiteral("Imported functions Ok!") : QStringLiteral("Export functions Ok!"),
                          MsgIcon::Information);
        accept();
    }

    bool ExportarFunciones()
    {
        FileRequest request;
        request.title = QStringLiteral("Guardar archivo como ...");
        request.filter = FiltroArchivos();
        request.defaultSuffix = QStringLiteral("js");
        request.initialFolder = ProgramFolder::CarpetaActual();
        const QString path = dialogs().saveFile(request);
        // An empty path means the save dialog was cancelled. No message is shown.
        if (path.isEmpty())
            return false;
        int number = 0;
        QString error;
        // The blocks are looked up by name in the index built at load time.
        if (!EscribirExportado(path, *m_bloques, elegidas(), &number, &error)) {
            dialogs().routineError(QStringLiteral("ExportarFunciones"), number, error);
            return false;
        }
        return true;
    }

    bool ImportarFunciones()
    {
        CodeEditor *editor = m_documentos.txtCode(m_n);
        // If the editor is gone or the slot has been freed, this reports routine error 9 and
        // imports nothing.
        if (!editor || m_documentos.registro(m_n).isFree()) {
            dialogs().routineError(QStringLiteral("ImportarFunciones"), 9, QStringLiteral("Subscript out of range"));
            return false;
        }
        const QString eol = finDeLinea(*editor);
        QString appended;
        // Each chosen name pulls in every scanned entry whose name matches it ignoring case.
        // Entries "foo" and "Foo" are both imported for one chosen "foo".
        for (const QString &name : elegidas()) {
            for (const FunctionEntry &entry : std::as_const(m_rutinas)) {
                if (entry.name.compare(name, Qt::CaseInsensitive) != 0)
                    continue;
                // The explorer entry is added for every match, even when its text comes back empty
                // and nothing is appended.
                m_explorador.AgregarEntrada(m_n, entry);
                appended += TextoImportado(*m_bloques, entry.name, eol);
            }
        }
        // One edit at the end of the text: the document is modified and one undo takes it all back.
        if (!appended.isEmpty())
            editor->AddText(appended);
        return true;
    }

    Documentos &m_documentos;
    JsExplorer &m_explorador;
    int m_n;
    int m_modo;
    // It starts as an empty index, so *m_bloques is always valid even when loading failed.
    std::unique_ptr<IndiceBloques> m_bloques = std::make_unique<IndiceBloques>(QStringList());
    FunctionTable m_rutinas;
    QTreeWidget *m_izquierda;
    QTreeWidget *m_derecha;
    QLabel *m_cuentaIzquierda;
    QLabel *m_cuentaDerecha;
    QList<QPushButton *> m_botones;
};

void abrir(Documentos &documentos, JsExplorer &explorador, int n, int modo, const QString &path, QWidget *parent)
{
    // The dialog is deleted once exec returns.
    std::unique_ptr<QDialog> dialogo(NuevoFrmExpImp(documentos, explorador, n, modo, path, parent));
    dialogo->adjustSize();
    CenterForm(dialogo.get());
    dialogo->exec();
}

} // namespace

QDialog *NuevoFrmExpImp(Documentos &documentos, JsExplorer &explorador, int n, int modo, const QString &path,
                        QWidget *parent)
{
    return new FrmExpImp(documentos, explorador, n, modo, path, parent);
}

void ImportarDesdeArchivo(Documentos &documentos, JsExplorer &explorador, QWidget *parent)
{
    FileRequest request;
    request.title = QStringLiteral("Import file");
    request.filter = QStringLiteral("Javascript files (*.js)|*.js|All files (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("JS");
    request.mustExist = true;
    // The file is chosen first. The current document is checked only afterwards.
    const QString path = dialogs().openFile(request);
    if (path.isEmpty())
        return;
    const int n = documentos.GetIndice();
    // GetIndice gives the current document slot. With 0, nothing opens, even though a file was
    // chosen.
    if (n != 0)
        abrir(documentos, explorador, n, kImportar, path, parent);
}

void ExportarAArchivo(Documentos &documentos, JsExplorer &explorador, QWidget *parent)
{
    const int n = documentos.GetIndice();
    // Mode 2 is any value other than kImportar, so the dialog starts from the document's own
    // functions.
    if (n != 0)
        abrir(documentos, explorador, n, 2, QString(), parent);
}
