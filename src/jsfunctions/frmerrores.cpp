/*
 * A dialog that browses the error list in the program folder's errors.ini. A drop-down offers two
 * kinds of error. Picking one calls llenar, which reads the matching section through LeerErrores
 * and rebuilds the list from the rows it returns. "&Ok" and "&Exit" only close the dialog, and
 * AbrirErrores owns it and runs it modally, centred.
 */
#include "jsfunctions/frmerrores.h"

#include "jsfunctions/listaerrores.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

class FrmErrores : public QDialog {
public:
    explicit FrmErrores(QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmErrores"));
        setWindowTitle(tr("Javascript Error Browser"));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto *layout = new QVBoxLayout(this);
        auto *arriba = new QHBoxLayout;
        layout->addLayout(arriba);
        m_tipo = new QComboBox(this);
        m_tipo->setObjectName(QStringLiteral("cboTypeErrpr"));
        m_tipo->addItems({tr("Runtime Errors"), tr("Sintax Errors")});
        // The list stays empty until the user picks a type.
        m_tipo->setCurrentIndex(-1);
        auto *label = new QLabel(tr("Select type error"), this);
        label->setBuddy(m_tipo);
        arriba->addWidget(label);
        arriba->addWidget(m_tipo, 1);

        m_lista = new QTreeWidget(this);
        m_lista->setObjectName(QStringLiteral("lvwErrores"));
        m_lista->setRootIsDecorated(false);
        m_lista->setUniformRowHeights(true);
        m_lista->setHeaderLabels({tr("Error Number"), tr("Description")});
        m_lista->setWordWrap(true);
        m_lista->header()->setStretchLastSection(true);
        m_lista->setMinimumSize(640, 360);
        layout->addWidget(m_lista, 1);

        auto *botones = new QHBoxLayout;
        layout->addLayout(botones);
        botones->addStretch();
        auto *ok = new QPushButton(tr("&Ok"), this);
        auto *salir = new QPushButton(tr("&Exit"), this);
        for (QPushButton *b : {ok, salir}) {
            b->setAutoDefault(false);
            botones->addWidget(b);
        }
        // activated also fires when the same entry is picked again, which reads the file again.
        connect(m_tipo, &QComboBox::activated, this, [this](int i) { llenar(i); });
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    }

private:
    void llenar(int position)
    {
        // The file name is appended directly to the folder string from ProgramFolder::StripPath().
        const QString file = ProgramFolder::StripPath() + QStringLiteral("errors.ini");
        // Index 0 reads the run-time section, and any other index reads the syntax section.
        const QString section = position == 0 ? QStringLiteral("runtime-errors") : QStringLiteral("sintax-errors");
        QList<FilaError> rows;
        // The wait cursor covers only the read and is restored before any message box appears.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const LecturaErrores read = LeerErrores(file, section, &rows);
        QApplication::restoreOverrideCursor();
        // On either failure the list is left untouched, so rows from an earlier pick remain.
        if (read == LecturaErrores::SinArchivo) {
            dialogs().error(QStringLiteral("File errors.ini not exists on file path!"));
            return;
        }
        if (read == LecturaErrores::CuentaInvalida) {
            dialogs().error(QStringLiteral("An error was found while reading the section number from errors.ini on path"));
            return;
        }
        // Painting is held off while the list is cleared and refilled in one insertion, and turned
        // back on after the column resize.
        m_lista->setUpdatesEnabled(false);
        m_lista->clear();
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const FilaError &row : rows) {
            auto *item = new QTreeWidgetItem(QStringList{row.numero, row.descripcion});
            // Each row keeps "k" plus its posicion under Qt::UserRole. Posicion 7 is stored as
            // "k7".
            item->setData(0, Qt::UserRole, QStringLiteral("k") + QString::number(row.posicion));
            // The tooltip repeats the description for rows where the column cuts it short.
            item->setToolTip(1, row.descripcion);
            items.append(item);
        }
        m_lista->addTopLevelItems(items);
        // Only the number column is fitted to its contents. The description column stretches to
        // the remaining width.
        m_lista->resizeColumnToContents(0);
        m_lista->setUpdatesEnabled(true);
    }

    QComboBox *m_tipo;
    QTreeWidget *m_lista;
};

} // namespace

QDialog *NuevoFrmErrores(QWidget *parent)
{
    return new FrmErrores(parent);
}

void AbrirErrores(QWidget *parent)
{
    std::unique_ptr<QDialog> dialogo(NuevoFrmErrores(parent));
    dialogo->adjustSize();
    CenterForm(dialogo.get());
    dialogo->exec();
}
