/*
 * A "Test Function ..." dialog for one document slot, plus a helper that maps the Javascript
 * Explorer's selection to a slot. The constructor copies the explorer's function table for the
 * slot. It lists the names in the same order in the drop-down and in a checkable list, so
 * drop-down index i is m_tabla[i]. Picking a function puts its stored parameters in the text box.
 * "&Ok" runs aceptar and then PreparaTest. PreparaTest gathers the checked related names and the
 * editor's lines, composes a test page, writes it and opens the written path through the shell.
 * The dialog stays open afterwards.
 */
#include "jsfunctions/frmejecutar.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/paginaprueba.h"
#include "support/dialogs.h"
#include "support/shellopen.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

class FrmEjecutar : public QDialog {
public:
    FrmEjecutar(Documentos &documentos, JsExplorer &explorador, int n, QWidget *parent)
        : QDialog(parent), m_documentos(documentos), m_n(n), m_tabla(explorador.funciones(n))
    {
        setObjectName(QStringLiteral("frmEjecutar"));
        setWindowTitle(tr("Test Function ..."));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        auto *layout = new QHBoxLayout(this);
        auto *campos = new QVBoxLayout;
        auto *botones = new QVBoxLayout;
        layout->addLayout(campos, 1);
        layout->addLayout(botones);

        m_funciones = new QComboBox(this);
        m_funciones->setObjectName(QStringLiteral("cboFunciones"));
        m_param = new QLineEdit(this);
        m_param->setObjectName(QStringLiteral("txtParam"));
        m_relacionadas = new QListWidget(this);
        m_relacionadas->setObjectName(QStringLiteral("lstFunciones"));
        // The drop-down, the checkable list and m_tabla share one order, and the activated handler
        // depends on it.
        for (const FunctionEntry &entry : m_tabla) {
            m_funciones->addItem(entry.name);
            auto *item = new QListWidgetItem(entry.name, m_relacionadas);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // No function starts out chosen, and aceptar rejects index -1.
        m_funciones->setCurrentIndex(-1);
        campos->addWidget(etiqueta(tr("Select a function to run"), m_funciones));
        campos->addWidget(m_funciones);
        campos->addWidget(etiqueta(tr("Parameters"), m_param));
        campos->addWidget(m_param);
        campos->addWidget(etiqueta(tr("Related functions to function to run"), m_relacionadas));
        campos->addWidget(m_relacionadas, 1);

        auto *ok = new QPushButton(tr("&Ok"), this);
        auto *salir = new QPushButton(tr("&Exit"), this);
        for (QPushButton *b : {ok, salir}) {
            b->setAutoDefault(false);
            botones->addWidget(b);
        }
        botones->addStretch();
        // activated fires only on a user choice. The parameters box is therefore refilled only
        // when a function is picked, and anything the user types there survives until the next
        // pick. The bounds check keeps at() inside the table.
        connect(m_funciones, &QComboBox::activated, this, [this](int i) {
            if (i >= 0 && i < m_tabla.size())
                m_param->setText(m_tabla.at(i).parameters);
        });
        connect(ok, &QPushButton::clicked, this, [this] { aceptar(); });
        connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    }

private:
    // Each label is made the buddy of the widget placed under it.
    QLabel *etiqueta(const QString &text, QWidget *buddy)
    {
        auto *label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    }

    void aceptar()
    {
        const int chosen = m_funciones->currentIndex();
        if (chosen < 0) {
            dialogs().error(QStringLiteral("Select a function."));
            m_funciones->setFocus();
            return;
        }
        // PreparaTest shows its own message for composing or writing failures, so such a failure
        // shows two messages, this one last. A missing editor shows only this one.
        if (!PreparaTest(m_funciones->itemText(chosen)))
            dialogs().error(QStringLiteral("An error at try to test the selected function."));
    }

    bool PreparaTest(const QString &name)
    {
        // With no editor for the slot, it fails without a message of its own.
        CodeEditor *editor = m_documentos.txtCode(m_n);
        if (!editor)
            return false;
        QStringList related;
        // Related names are collected in list order, and only the checked ones.
        for (int i = 0; i < m_relacionadas->count(); ++i)
            if (m_relacionadas->item(i)->checkState() == Qt::Checked)
                related.append(m_relacionadas->item(i)->text());
        QStringList lines;
        const int count = editor->GetLineCount();
        lines.reserve(count);
        for (int line = 0; line < count; ++line)
            lines.append(editor->GetLine(line));
        const PaginaPrueba page = ComponerPaginaPrueba(lines, name, m_param->text(), related);
        // A page that did not compose reports its own error text.
        if (!page.ok()) {
            dialogs().error(page.error);
            return false;
        }
        QString path;
        int number = 0;
        QString description;
        // On success the call fills path. On failure it fills number and description, which are
        // passed to routineError.
        if (!EscribirPaginaPrueba(page.texto, &path, &number, &description)) {
            dialogs().routineError(QStringLiteral("PreparaTest"), number, description);
            return false;
        }
        // The page opens with whatever handles the path in the shell, and success shows no
        // message.
        AbrirConShell(path);
        return true;
    }

    Documentos &m_documentos;
    int m_n;
    FunctionTable m_tabla;
    QComboBox *m_funciones;
    QLineEdit *m_param;
    QListWidget *m_relacionadas;
};

} // namespace

QDialog *NuevoFrmEjecutar(Documentos &documentos, JsExplorer &explorador, int n, QWidget *parent)
{
    return new FrmEjecutar(documentos, explorador, n, parent);
}

void AbrirEjecutar(Documentos &documentos, JsExplorer &explorador, int n, QWidget *parent)
{
    std::unique_ptr<QDialog> dialogo(NuevoFrmEjecutar(documentos, explorador, n, parent));
    dialogo->adjustSize();
    CenterForm(dialogo.get());
    dialogo->exec();
}

// Only a selected current item counts. It matches a slot when it is the node keyed "file-n" or a
// direct child of that node, so deeper nodes give 0. The first match ends the search, and a
// matched slot that is free gives 0. For example, a child of "file-3" gives 3 while slot 3 is
// open.
int DocumentoDelNodoSeleccionado(Documentos &documentos, JsExplorer &explorador)
{
    const QTreeWidgetItem *selected = explorador.tvwJs()->currentItem();
    if (!selected || !selected->isSelected())
        return 0;
    for (int n = 1; n <= DocumentSet::kMax; ++n) {
        const QTreeWidgetItem *document = explorador.nodo(QStringLiteral("file-") + QString::number(n));
        if (document && (selected == document || selected->parent() == document))
            return documentos.registro(n).isFree() ? 0 : n;
    }
    return 0;
}
