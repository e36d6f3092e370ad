/*
 * The dialog lists the templates that CargarTemplates reads from the settings file, and each item
 * keeps its template's slot under UserRole. Ok or a double click maps that slot to a file with
 * ArchivoDePlantilla and reads it. It then inserts the text as a block in the active editor,
 * leaving the dialog open for more. Add runs the Template Wizard modally and reloads the list
 * afterwards, so a template stored there appears at once.
 */
#include "jsfunctions/frmplantillas.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/insercion.h"
#include "jsfunctions/frmnuevaplantilla.h"
#include "jsfunctions/plantillas.h"
#include "support/dialogs.h"
#include "support/inifile.h"
#include "support/programfolder.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

class FrmPlantillas : public QDialog {
public:
    FrmPlantillas(Documentos &documentos, QWidget *parent) : QDialog(parent), m_documentos(documentos)
    {
        setObjectName(QStringLiteral("frmPlantillas"));
        setWindowTitle(tr("Insert Template"));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        auto *layout = new QHBoxLayout(this);
        auto *izquierda = new QVBoxLayout;
        auto *botones = new QVBoxLayout;
        layout->addLayout(izquierda, 1);
        layout->addLayout(botones);
        m_lista = new QListWidget(this);
        m_lista->setObjectName(QStringLiteral("lstjs"));
        auto *label = new QLabel(tr("Select template"), this);
        label->setBuddy(m_lista);
        izquierda->addWidget(label);
        izquierda->addWidget(m_lista, 1);
        auto *ok = new QPushButton(tr("&Ok"), this);
        auto *agregar = new QPushButton(tr("&Add"), this);
        auto *salir = new QPushButton(tr("&Exit"), this);
        for (QPushButton *b : {ok, agregar, salir}) {
            b->setAutoDefault(false);
            botones->addWidget(b);
        }
        botones->addStretch();
        connect(ok, &QPushButton::clicked, this, [this] { insertar(); });
        connect(m_lista, &QListWidget::itemDoubleClicked, this, [this] { insertar(); });
        connect(agregar, &QPushButton::clicked, this, [this] {
            std::unique_ptr<QDialog> wizard(NuevoFrmNuevaPlantilla(this));
            wizard->adjustSize();
            CenterForm(wizard.get());
            wizard->exec();
            CargarLista();
        });
        connect(salir, &QPushButton::clicked, this, &QDialog::reject);
        CargarLista();
    }

private:
    // The list is cleared first, so a reload after the wizard never shows an entry twice.
    void CargarLista()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_lista->clear();
        for (const Plantilla &p : CargarTemplates(ProgramFolder::ArchivoIni(), ProgramFolder::path())) {
            auto *item = new QListWidgetItem(p.nombre, m_lista);
            // The slot, not the row, identifies the template when inserting.
            item->setData(Qt::UserRole, p.slot);
        }
        QApplication::restoreOverrideCursor();
    }

    // Acts only on a current item that is also selected.
    void insertar()
    {
        QListWidgetItem *item = m_lista->currentItem();
        if (!item || !item->isSelected())
            return;
        const QString ini = ProgramFolder::ArchivoIni();
        const QString count = IniFile::read(ini, QStringLiteral("plantillas"), QStringLiteral("cantidad"));
        // A missing or non-numeric "cantidad" under "plantillas" stops insertion with an error
        // naming the settings file.
        if (count.isEmpty() || !IniFile::isNumeric(count)) {
            dialogs().error(QStringLiteral("Error at try to load template from : ") + ini);
            return;
        }
        QString text;
        const QString file = ArchivoDePlantilla(ini, ProgramFolder::path(), item->data(Qt::UserRole).toInt());
        QString error;
        if (!file.isEmpty() && !LeerPlantilla(file, &text, &error)) {
            dialogs().error(error);
            return;
        }
        // Without an active editor nothing is inserted and no message is shown.
        if (CodeEditor *editor = m_documentos.editorActivo())
            InsertarBloque(*editor, text);
    }

    Documentos &m_documentos;
    QListWidget *m_lista;
};

} // namespace

QDialog *NuevoFrmPlantillas(Documentos &documentos, QWidget *parent)
{
    return new FrmPlantillas(documentos, parent);
}

void AbrirPlantillas(Documentos &documentos, QWidget *parent)
{
    // The dialog is deleted when exec returns.
    std::unique_ptr<QDialog> dialogo(NuevoFrmPlantillas(documentos, parent));
    dialogo->adjustSize();
    CenterForm(dialogo.get());
    dialogo->exec();
}
