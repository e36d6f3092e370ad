/*
 * A dialog that collects a new function's name, return expression, parameters with comments,
 * author and description, then builds a FuncionNueva from them, generates its text and appends it
 * to document n. Parameters live only in the tree widget: each row holds its 1-based position,
 * name and comment, plus "k" and the position under UserRole. Add checks the name against the
 * Javascript Explorer node for the key the dialog opened with. It then appends the text as one
 * undo step, rescans the document into the explorer and goes to the new function.
 */
#include "jsfunctions/frmfuncion.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/functionentry.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/textofuncion.h"
#include "support/dialogs.h"
#include "support/texto.h"
#include "support/ventanas.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Limits in characters. The line edits enforce the first two through their maximum length;
// limitarDescripcion enforces the third.
constexpr int kLargoNombreParametro = 10;
constexpr int kLargoComentario = 60;
constexpr int kLargoDescripcion = 255;

// Removes only blanks from both ends, then copies, because trimBlanks returns a view into text.
QString recortado(const QString &text)
{
    return trimBlanks(text).toString();
}

class FrmFuncion : public QDialog {
public:
    // n selects the document through Documentos::txtCode; clave is the explorer key that rechazo
    // checks names against.
    FrmFuncion(Documentos &documentos, JsExplorer &explorador, int n, const QString &clave, QWidget *parent)
        : QDialog(parent), m_documentos(documentos), m_explorador(explorador), m_n(n), m_clave(clave)
    {
        setObjectName(QStringLiteral("frmFuncion"));
        setWindowTitle(tr("Function Wizard"));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        auto *layout = new QHBoxLayout(this);
        auto *campos = new QVBoxLayout;
        auto *botones = new QVBoxLayout;
        // Stretch 1 gives the field column all spare width, while the button column keeps its
        // natural size.
        layout->addLayout(campos, 1);
        layout->addLayout(botones);

        auto *funcion = new QFormLayout;
        m_nombre = linea("txtNomFun");
        m_retorno = linea("txtRetorno");
        funcion->addRow(tr("Name"), m_nombre);
        funcion->addRow(tr("Returns"), m_retorno);
        campos->addLayout(funcion);

        auto *grupo = new QGroupBox(tr("Parameters"), this);
        auto *parametros = new QVBoxLayout(grupo);
        auto *filaParametro = new QFormLayout;
        m_nombreParametro = linea("txtNomPar", kLargoNombreParametro);
        m_comentario = linea("txtParDes", kLargoComentario);
        filaParametro->addRow(tr("Name"), m_nombreParametro);
        filaParametro->addRow(tr("Comment"), m_comentario);
        parametros->addLayout(filaParametro);
        m_lista = new QTreeWidget(grupo);
        m_lista->setObjectName(QStringLiteral("lvw"));
        m_lista->setRootIsDecorated(false);
        // The code reads column 1 as the name and column 2 as the comment, so these positions must
        // stay.
        m_lista->setHeaderLabels({tr("Nº"), tr("Nombre"), tr("Comentario")});
        parametros->addWidget(m_lista);
        campos->addWidget(grupo);

        auto *otros = new QFormLayout;
        m_autor = linea("txtAutor");
        m_descripcion = new QPlainTextEdit(this);
        m_descripcion->setObjectName(QStringLiteral("txtDescrip"));
        m_descripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves to the next control instead of going into the description.
        m_descripcion->setTabChangesFocus(true);
        otros->addRow(tr("Autor"), m_autor);
        otros->addRow(tr("Description"), m_descripcion);
        campos->addLayout(otros);
        // A plain text box has no length of its own: what goes past the limit is taken back at once.
        connect(m_descripcion, &QPlainTextEdit::textChanged, this, [this] { limitarDescripcion(); });

        auto *agregarParametro = boton(tr("&Add Param"), "cmdAgregarParametro", botones);
        auto *quitarParametro = boton(tr("Delete Param"), "cmdQuitarParametro", botones);
        auto *agregar = boton(tr("&Add"), "cmdAgregar", botones);
        auto *salir = boton(tr("&Exit"), "cmdSalir", botones);
        botones->addStretch();
        connect(agregarParametro, &QPushButton::clicked, this, [this] { AgregarParametro(); });
        connect(quitarParametro, &QPushButton::clicked, this, [this] { QuitarParametro(); });
        connect(agregar, &QPushButton::clicked, this, [this] { Agregar(); });
        connect(salir, &QPushButton::clicked, this, &QDialog::reject);
        // Enter in the parameter box adds a parameter only once the function has a name that is
        // not all blanks; otherwise it does nothing.
        connect(m_nombreParametro, &QLineEdit::returnPressed, this, [this] {
            if (!recortado(m_nombre->text()).isEmpty())
                AgregarParametro();
        });
    }

private:
    // A largo of 0 leaves the edit's default maximum length.
    QLineEdit *linea(const char *nombre, int largo = 0)
    {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(nombre));
        if (largo > 0)
            edit->setMaxLength(largo);
        return edit;
    }

    QPushButton *boton(const QString &texto, const char *nombre, QVBoxLayout *botones)
    {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromUtf8(nombre));
        // Enter belongs to the parameter box, never to a default button.
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    }

    // The blocker stops setPlainText from raising textChanged again and re-entering. For example,
    // pasting 300 characters keeps the first 255 and puts the caret at the end.
    void limitarDescripcion()
    {
        const QString text = m_descripcion->toPlainText();
        if (text.size() <= kLargoDescripcion)
            return;
        QSignalBlocker block(m_descripcion);
        m_descripcion->setPlainText(text.left(kLargoDescripcion));
        m_descripcion->moveCursor(QTextCursor::End);
    }

    // The name is taken untrimmed. A duplicate is refused ignoring case, so "Valor" is refused
    // when "valor" exists. A new row is numbered count + 1, and focus returns to the name box
    // whether or not the row was added.
    void AgregarParametro()
    {
        const QString nombre = m_nombreParametro->text();
        if (nombre.isEmpty()) {
            dialogs().error(tr("Parameter name please."));
        } else if (existeParametro(nombre)) {
            dialogs().error(tr("Parameter already exists."));
        } else {
            const QString numero = QString::number(m_lista->topLevelItemCount() + 1);
            auto *fila = new QTreeWidgetItem(QStringList{numero, nombre, m_comentario->text()});
            // The third row, for example, gets "k3".
            fila->setData(0, Qt::UserRole, QStringLiteral("k") + numero);
            m_lista->addTopLevelItem(fila);
        }
        m_nombreParametro->setFocus();
    }

    bool existeParametro(const QString &nombre) const
    {
        for (int i = 0; i < m_lista->topLevelItemCount(); ++i)
            if (m_lista->topLevelItem(i)->text(1).compare(nombre, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // Acts only when the current row is also selected. It removes every row with exactly that
    // name, going backwards so removals don't shift rows still to visit. It then renumbers from 1:
    // removing row 2 of 3 leaves rows 1 and 2 keyed "k1" and "k2".
    void QuitarParametro()
    {
        QTreeWidgetItem *elegida = m_lista->currentItem();
        if (!elegida || !elegida->isSelected())
            return;
        const QString nombre = elegida->text(1);
        for (int i = m_lista->topLevelItemCount() - 1; i >= 0; --i)
            if (m_lista->topLevelItem(i)->text(1) == nombre)
                delete m_lista->takeTopLevelItem(i);
        for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
            const QString numero = QString::number(i + 1);
            m_lista->topLevelItem(i)->setText(0, numero);
            m_lista->topLevelItem(i)->setData(0, Qt::UserRole, QStringLiteral("k") + numero);
        }
    }

    // The message that refuses name, or "" when the function may be added.
    QString rechazo(const QString &nombre) const
    {
        // The checks run in order: empty name, then ValidPattern, then a clash with the explorer.
        if (nombre.isEmpty())
            return tr("Function name please.");
        if (!ValidPattern(nombre))
            return tr("Function name is not valid.");
        // Function nodes show name(parameters): only a function without parameters can clash here.
        if (!m_clave.contains(QLatin1Char('#'))) {
            const QString prefijo = m_clave + QLatin1Char('#');
            if (QTreeWidgetItem *documento = m_explorador.nodo(m_clave)) {
                if (documento->text(0) == nombre)
                    return tr("Function Already Exists.");
                for (int i = 0; i < documento->childCount(); ++i)
                    if (JsExplorer::clave(documento->child(i)).startsWith(prefijo)
                        && documento->child(i)->text(0) == nombre)
                        return tr("Function Already Exists.");
            }
        }
        return {};
    }

    // The name is trimmed before it is checked. A refusal shows the message, puts focus on the
    // name and leaves the dialog open.
    void Agregar()
    {
        FuncionNueva f;
        f.nombre = recortado(m_nombre->text());
        const QString error = rechazo(f.nombre);
        if (!error.isEmpty()) {
            dialogs().error(error);
            m_nombre->setFocus();
            return;
        }
        f.autor = recortado(m_autor->text());
        // The box breaks lines with LF; the text is generated from CR LF breaks.
        f.descripcion = recortado(m_descripcion->toPlainText()).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        f.retorno = recortado(m_retorno->text());
        QStringList nombres;
        QStringList comentarios;
        for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
            nombres << m_lista->topLevelItem(i)->text(1);
            comentarios << m_lista->topLevelItem(i)->text(2);
        }
        // Rows "a" and "b" give the parameter list "a,b", in list order.
        f.parametros = nombres.join(QLatin1Char(','));
        f.infoParametros = InformacionParametros(comentarios);
        insertar(GenerarFuncion(f), f.nombre);
        // The dialog closes even when insertar found no editor and inserted nothing.
        accept();
    }

    // When the document has no editor, nothing is appended and the explorer is not touched.
    void insertar(const QString &texto, const QString &nombre)
    {
        CodeEditor *editor = m_documentos.txtCode(m_n);
        if (!editor)
            return;
        // The undo bracket makes one undo remove the whole generated function.
        editor->beginUndoAction();
        editor->AddText(texto);
        editor->endUndoAction();
        const QString clave = QStringLiteral("file-") + QString::number(m_n);
        // The document must be rescanned before GoToFunction, which finds the new function by name
        // among the nodes this rebuilds.
        m_explorador.LoadCodeFunctions2(m_n, clave, editor->bytes());
        m_explorador.GoToFunction(m_n, nombre);
    }

    // Held by reference, so both must outlive the dialog.
    Documentos &m_documentos;
    JsExplorer &m_explorador;
    int m_n;
    QString m_clave;
    QLineEdit *m_nombre;
    QLineEdit *m_retorno;
    QLineEdit *m_nombreParametro;
    QLineEdit *m_comentario;
    QTreeWidget *m_lista;
    QLineEdit *m_autor;
    QPlainTextEdit *m_descripcion;
};

} // namespace

// The caller owns the returned dialog; AbrirFrmFuncion deletes it through unique_ptr.
QDialog *NuevoFrmFuncion(Documentos &documentos, JsExplorer &explorador, int n, const QString &clave,
                         QWidget *parent)
{
    return new FrmFuncion(documentos, explorador, n, clave, parent);
}

void AbrirFrmFuncion(Documentos &documentos, JsExplorer &explorador, int n, const QString &clave,
                     QWidget *parent)
{
    std::unique_ptr<QDialog> dialogo(NuevoFrmFuncion(documentos, explorador, n, clave, parent));
    dialogo->adjustSize();
    // Fixing the size at the layout's preferred size keeps the form from being resized.
    dialogo->setFixedSize(dialogo->size());
    CenterForm(dialogo.get());
    dialogo->exec();
}
