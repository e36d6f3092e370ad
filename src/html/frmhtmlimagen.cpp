/*
 * Builds the image wizard: a properties group (file field with a "..." chooser, alternative text,
 * alignment, border), a dimensions group and a spacing group, plus Insert and Exit buttons. "..."
 * calls the injected chooser, remembers the picked path in m_archivoImg and fills height and width
 * from the measured picture. Insert hands every field's text and the remembered path to
 * Imagen::ComponerImagen and writes back the border, height and width it returns. On error it
 * shows the message and focuses the field the result names; otherwise the markup goes into the
 * active editor and the dialog closes.
 */
#include "html/frmhtmlimagen.h"

#include "documents/documentos.h"
#include "editor/insercion.h"
#include "html/imagen.h"
#include "support/dialogs.h"
#include "support/ventanas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace {

// The object name matters: InsertarArchivo finds the field to focus by the name a composition
// error reports. With soloDigitos the validator accepts only strings of digits, the empty string
// included, so these fields can still be left blank.
QLineEdit *campo(QWidget *parent, const char *nombre, bool soloDigitos)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(nombre));
    if (soloDigitos)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

} // namespace

frmhtmlImagen::frmhtmlImagen(Documentos &documentos, ElegirImagen elegir, QWidget *parent)
    : QDialog(parent), m_documentos(documentos), m_elegir(std::move(elegir))
{
    setObjectName(QStringLiteral("frmhtmlImagen"));
    setWindowTitle(tr("Image Wizard"));

    auto *propiedades = new QGroupBox(tr("Properties"), this);
    m_archivo = campo(propiedades, "txtArchivo", false);
    auto *examinarBoton = new QPushButton(QStringLiteral("..."), propiedades);
    examinarBoton->setObjectName(QStringLiteral("cmdExaminar"));
    auto *filaArchivo = new QHBoxLayout;
    filaArchivo->addWidget(m_archivo, 1);
    filaArchivo->addWidget(examinarBoton);
    m_alternativo = campo(propiedades, "txtTextoAlter", false);
    m_alineacion = new QComboBox(propiedades);
    m_alineacion->setObjectName(QStringLiteral("cboAlineamiento"));
    m_alineacion->addItems(Imagen::EntradasAlineacion());
    // Starts with no alignment chosen, so ComponerImagen receives index -1 until the user picks
    // one.
    m_alineacion->setCurrentIndex(-1);
    m_borde = campo(propiedades, "txtBorde", true);
    auto *formaPropiedades = new QFormLayout(propiedades);
    formaPropiedades->addRow(tr("File"), filaArchivo);
    formaPropiedades->addRow(tr("Alternative Text"), m_alternativo);
    formaPropiedades->addRow(tr("Align"), m_alineacion);
    formaPropiedades->addRow(tr("Border"), m_borde);

    auto *dimensiones = new QGroupBox(tr("Dimensions"), this);
    m_alto = campo(dimensiones, "txtAlto", true);
    m_ancho = campo(dimensiones, "txtAncho", true);
    auto *formaDimensiones = new QFormLayout(dimensiones);
    formaDimensiones->addRow(tr("Height"), m_alto);
    formaDimensiones->addRow(tr("Width"), m_ancho);

    auto *espacio = new QGroupBox(tr("Space"), this);
    m_espHor = campo(espacio, "txtEspHor", true);
    m_espVert = campo(espacio, "txtEspVert", true);
    auto *formaEspacio = new QFormLayout(espacio);
    formaEspacio->addRow(tr("Hor."), m_espHor);
    formaEspacio->addRow(tr("Vert."), m_espVert);

    auto *insertarBoton = new QPushButton(tr("&Insert"), this);
    insertarBoton->setObjectName(QStringLiteral("cmdInsertar"));
    auto *salir = new QPushButton(tr("&Exit"), this);
    salir->setObjectName(QStringLiteral("cmdSalir"));
    // With auto-default off, focusing one of these buttons doesn't make it the one Enter presses.
    for (QPushButton *b : {examinarBoton, insertarBoton, salir})
        b->setAutoDefault(false);
    connect(examinarBoton, &QPushButton::clicked, this, &frmhtmlImagen::examinar);
    connect(insertarBoton, &QPushButton::clicked, this, &frmhtmlImagen::InsertarArchivo);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(dimensiones);
    abajo->addWidget(espacio);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(insertarBoton);
    botones->addWidget(salir);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(propiedades);
    layout->addLayout(abajo);
    layout->addLayout(botones);
}

void frmhtmlImagen::examinar()
{
    // Cleared first, so a cancelled choice or a missing chooser also forgets the earlier picture
    // that ComponerImagen would otherwise receive.
    m_archivoImg.clear();
    if (m_elegir)
        m_archivoImg = m_elegir(this);
    if (m_archivoImg.isEmpty())
        return;
    const QSize tamano = Imagen::MedirImagen(m_archivoImg);
    // An unmeasurable picture zeroes height and width but leaves the file field as it was, while
    // m_archivoImg still holds the new path.
    if (!tamano.isValid()) {
        m_alto->setText(QStringLiteral("0"));
        m_ancho->setText(QStringLiteral("0"));
        return;
    }
    m_archivo->setText(m_archivoImg);
    m_alto->setText(QString::number(tamano.height()));
    m_ancho->setText(QString::number(tamano.width()));
}

void frmhtmlImagen::InsertarArchivo()
{
    // The braced values must follow the order ComponerImagen expects. Border, height and width are
    // written back from r before the result is checked, so they are updated even when composition
    // fails.
    const Imagen::Resultado r = Imagen::ComponerImagen(
        {m_archivo->text(), m_alternativo->text(), m_alineacion->currentIndex(), m_borde->text(), m_alto->text(),
         m_ancho->text(), m_espHor->text(), m_espVert->text()},
        m_archivoImg);
    m_borde->setText(r.borde);
    m_alto->setText(r.alto);
    m_ancho->setText(r.ancho);
    if (!r.ok()) {
        dialogs().message(r.error, MsgIcon::Critical);
        // r.campo is matched against the object names given through campo(); if no child has that
        // name, focus stays where it was.
        if (QWidget *w = findChild<QWidget *>(r.campo))
            w->setFocus();
        return;
    }
    CodeEditor *editor = m_documentos.editorActivo();
    if (!editor) {
        // The active document's own message has been shown; what is left is the routine's failure.
        dialogs().routineError(QStringLiteral("InsertarArchivo"), 340,
                               QStringLiteral("Control array element '0' doesn't exist"));
        return;
    }
    InsertarHtml(*editor, r.texto);
    // The dialog closes only after a successful insertion; on any error it stays open for
    // corrections.
    accept();
}

void AbrirImagen(Documentos &documentos, frmhtmlImagen::ElegirImagen elegir, QWidget *parent)
{
    // The unique_ptr deletes the dialog once exec() returns, even though it also has a parent.
    auto dialogo = std::make_unique<frmhtmlImagen>(documentos, std::move(elegir), parent);
    dialogo->adjustSize();
    CenterForm(dialogo.get());
    dialogo->exec();
}
