/*
 * Shows the table wizard: five digit-only fields whose texts go to ComponerTabla when Ok is
 * pressed. A failed check shows the returned message, if there is one, and moves the focus to the
 * field whose object name the result carries, so each field's object name must match the names
 * tabla.cpp returns. On success the table goes in at the start of the active editor's selection
 * and the dialog accepts. AbrirTabla creates the dialog, centres it, runs it and deletes it.
 */
#include "html/frmtabla.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "html/tabla.h"
#include "support/dialogs.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace {

class FrmTabla : public QDialog {
public:
    FrmTabla(Documentos &documentos, QWidget *parent) : QDialog(parent), m_documentos(documentos)
    {
        setObjectName(QStringLiteral("frmTabla"));
        setWindowTitle(tr("Table Wizard"));
        // No close box; the window manager may still close it, and QDialog turns that into Exit.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto *layout = new QHBoxLayout(this);
        m_campos = new QFormLayout;
        auto *botones = new QVBoxLayout;
        layout->addLayout(m_campos, 1);
        layout->addLayout(botones);
        // The lengths bound what can be typed. Rows takes up to three digits, so "999" reaches
        // ComponerTabla and is refused there against the limit of 100.
        m_filas = campo(tr("Rows"), "txtFilas", 3);
        m_columnas = campo(tr("Columns"), "txtColumnas", 5);
        m_ancho = campo(tr("Width"), "txtAncho", 3);
        m_borde = campo(tr("Border"), "txtBorde", 3);
        m_espacio = campo(tr("CellPadding"), "txtEspCel", 3);
        auto *ok = new QPushButton(tr("&Ok"), this);
        auto *salir = new QPushButton(tr("&Exit"), this);
        // With autoDefault off, neither button becomes the default, so Enter in a field presses
        // neither; Ok responds only to a click or its mnemonic.
        for (QPushButton *b : {ok, salir}) {
            b->setAutoDefault(false);
            botones->addWidget(b);
        }
        botones->addStretch();
        connect(ok, &QPushButton::clicked, this, [this] { aceptar(); });
        connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    }

private:
    // Adds a labelled row. The validator takes only the digits 0 to 9, so a sign, a space or a
    // decimal point cannot be typed. The object name is what aceptar later looks the field up by.
    QLineEdit *campo(const QString &etiqueta, const char *nombre, int largo)
    {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(nombre));
        edit->setMaxLength(largo);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        m_campos->addRow(etiqueta, edit);
        return edit;
    }

    void aceptar()
    {
        TextoTabla r;
        {
            // The wait cursor is restored right after composing; 100 rows of 50 cells make a text
            // of about five thousand lines.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            r = ComponerTabla({m_filas->text(), m_columnas->text(), m_ancho->text(), m_borde->text(),
                               m_espacio->text()});
            QApplication::restoreOverrideCursor();
        }
        // Example: Rows "150" gives a critical "Only 100 rows maximum." and puts the focus on
        // txtFilas; an empty Rows shows no message and only moves the focus.
        if (!r.ok()) {
            if (!r.error.isEmpty())
                dialogs().message(r.error, r.critico ? MsgIcon::Critical : MsgIcon::None);
            if (QWidget *w = findChild<QWidget *>(r.campo))
                w->setFocus();
            return;
        }
        if (CodeEditor *editor = m_documentos.editorActivo()) {
            const EditorRange sel = editor->GetSel();
            // Only the start of the selection is used, so any selected text stays and the table is
            // written before it.
            editor->InsertText(r.texto, editor->MakePosition(sel.startLine, sel.startCol));
        } else {
            // The active document's own message has been shown; what is left is the routine's failure.
            dialogs().routineError(QStringLiteral("CrearTabla"), 340,
                                   QStringLiteral("Control array element '0' doesn't exist"));
        }
        accept();
    }

    Documentos &m_documentos;
    QFormLayout *m_campos;
    QLineEdit *m_filas;
    QLineEdit *m_columnas;
    QLineEdit *m_ancho;
    QLineEdit *m_borde;
    QLineEdit *m_espacio;
};

} // namespace

QDialog *NuevoFrmTabla(Documentos &documentos, QWidget *parent)
{
    return new FrmTabla(documentos, parent);
}

void AbrirTabla(Documentos &documentos, QWidget *parent)
{
    // The dialog is deleted when exec returns. adjustSize comes first so that CenterForm centres
    // the final size.
    std::unique_ptr<QDialog> dialogo(NuevoFrmTabla(documentos, parent));
    dialogo->adjustSize();
    CenterForm(dialogo.get());
    dialogo->exec();
}
