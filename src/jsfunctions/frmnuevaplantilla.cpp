/*
 * A dialog that takes a template name and its JavaScript code. "&Ok" hands both, with the settings
 * file and the program folder, to CrearPlantilla, which stores the template or returns an error
 * and the name of the field to blame. On refusal the error is shown, focus goes to the child
 * widget of that object name, and the dialog stays open.
 */
#include "jsfunctions/frmnuevaplantilla.h"

#include "editor/codeeditor.h"
#include "jsfunctions/plantillas.h"
#include "support/dialogs.h"
#include "support/programfolder.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

class FrmNuevaPlantilla : public QDialog {
public:
    explicit FrmNuevaPlantilla(QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmNuevaPlantilla"));
        setWindowTitle(tr("Template Wizard"));
        // Only a title bar is requested, without its system buttons, so the dialog closes through
        // Exit, Escape or a successful Ok.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto *layout = new QHBoxLayout(this);
        auto *campos = new QFormLayout;
        auto *botones = new QVBoxLayout;
        layout->addLayout(campos, 1);
        layout->addLayout(botones);
        m_nombre = new QLineEdit(this);
        m_nombre->setObjectName(QStringLiteral("txtNombre"));
        // Names are capped at 30 characters.
        m_nombre->setMaxLength(30);
        // An apostrophe typed into the name is dropped.
        m_nombre->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), m_nombre));
        m_codigo = new CodeEditor(0, this);
        m_codigo->setObjectName(QStringLiteral("txtCode"));
        m_codigo->SetColorSyntax(true);
        m_codigo->setLanguage(QStringLiteral("JavaScript"));
        m_codigo->setMinimumSize(480, 260);
        campos->addRow(tr("Name"), m_nombre);
        campos->addRow(tr("Code"), m_codigo);
        auto *ok = new QPushButton(tr("&Ok"), this);
        auto *salir = new QPushButton(tr("&Exit"), this);
        for (QPushButton *b : {ok, salir}) {
            b->setAutoDefault(false);
            botones->addWidget(b);
        }
        botones->addStretch();
        connect(ok, &QPushButton::clicked, this, [this] { aceptar(); });
        connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    }

private:
    void aceptar()
    {
        const ResultadoPlantilla r = CrearPlantilla(ProgramFolder::ArchivoIni(), ProgramFolder::path(),
                                                    m_nombre->text(), m_codigo->GetText());
        if (!r.ok()) {
            dialogs().error(r.error);
            // r.campo is matched against object names such as "txtNombre" or "txtCode". An empty
            // or unmatched name moves no focus.
            if (QWidget *w = r.campo.isEmpty() ? nullptr : findChild<QWidget *>(r.campo))
                w->setFocus();
            return;
        }
        accept();
    }

    QLineEdit *m_nombre;
    CodeEditor *m_codigo;
};

} // namespace

QDialog *NuevoFrmNuevaPlantilla(QWidget *parent)
{
    return new FrmNuevaPlantilla(parent);
}
