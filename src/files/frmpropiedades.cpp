/*
 * Builds a form with one read-only line edit for each caption and text pair from
 * PropiedadesDe(path), in that order. The title is made from the file's name, and an OK button
 * accepts the dialog.
 */
#include "files/frmpropiedades.h"

#include "files/propiedadesarchivo.h"
#include "support/ventanas.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

frmPropiedades::frmPropiedades(const QString &path, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPropiedades"));
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" Properties"));
    auto *form = new QFormLayout;
    for (const auto &[caption, text] : PropiedadesDe(path)) {
        // Read-only fields rather than labels, so a long path can be scrolled and copied.
        auto *field = new QLineEdit(text, this);
        field->setObjectName(QStringLiteral("txt") + caption);
        field->setReadOnly(true);
        // With the cursor at 0, a value too long for the field shows its start.
        field->setCursorPosition(0);
        form->addRow(caption + QStringLiteral(" :"), field);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(440, sizeHint().height());
    CenterForm(this);
}
