/*
 * Shows the recovery copies found at start as one row each in a tree and turns the button pressed
 * into an EleccionRecuperacion. Recover and Discard end the dialog with their own result codes,
 * which eleccion maps back. Anything else that closes the dialog leaves a code that maps to Later.
 * preguntar centres the dialog, runs it modally and returns that choice.
 */
#include "documents/frmrecuperar.h"

#include "support/ventanas.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Result codes of the two buttons that act; accept(), reject() and the close box all mean Later.
constexpr int kRecuperar = 2;
// 2 and 3 are kept apart from QDialog::Rejected (0) and QDialog::Accepted (1), so neither button's
// code can be mistaken for those.
constexpr int kDescartar = 3;
} // namespace

frmRecuperar::frmRecuperar(const QList<CopiaHallada> &halladas, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecuperar"));
    setWindowTitle(QStringLiteral("Recover unsaved documents"));
    auto *layout = new QVBoxLayout(this);
    auto *texto = new QLabel(QStringLiteral("These documents had unsaved changes when Velora last stopped "
                                            "without closing normally."),
                             this);
    texto->setWordWrap(true);
    layout->addWidget(texto);

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("lstCopias"));
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels({QStringLiteral("Document"), QStringLiteral("Path"), QStringLiteral("Time"),
                              QStringLiteral("Size"), QStringLiteral("State")});
    // True once any listed copy is sound; it decides whether Recover can be pressed.
    bool algunaSana = false;
    const QLocale locale;
    for (const CopiaHallada &h : halladas) {
        const CopiaRecuperacion &c = h.lectura.copia;
        // A copy with no title is shown by its file's name. A time that is not valid, or a
        // negative size, leaves its cell empty.
        const QString titulo = c.titulo.isEmpty() ? QFileInfo(h.archivo).fileName() : c.titulo;
        const QString hora = c.hora.isValid() ? locale.toString(c.hora.toLocalTime(), QLocale::ShortFormat) : QString();
        const QString tamano = h.lectura.tamano >= 0 ? locale.formattedDataSize(h.lectura.tamano) : QString();
        const QString estado = h.lectura.sana ? QStringLiteral("Can be recovered")
                                              : QStringLiteral("Damaged (") + h.lectura.motivo
                                                    + QStringLiteral("): can only be discarded");
        m_lista->addTopLevelItem(new QTreeWidgetItem(
            QStringList{titulo, c.ruta.isEmpty() ? QStringLiteral("(never saved)") : c.ruta, hora, tamano, estado}));
        algunaSana = algunaSana || h.lectura.sana;
    }
    m_lista->header()->resizeSections(QHeaderView::ResizeToContents);
    layout->addWidget(m_lista, 1);

    auto *botones = new QDialogButtonBox(this);
    QPushButton *recuperar = botones->addButton(QStringLiteral("&Recover"), QDialogButtonBox::AcceptRole);
    QPushButton *descartar = botones->addButton(QStringLiteral("&Discard"), QDialogButtonBox::DestructiveRole);
    QPushButton *despues = botones->addButton(QStringLiteral("&Later"), QDialogButtonBox::RejectRole);
    recuperar->setObjectName(QStringLiteral("cmdRecuperar"));
    descartar->setObjectName(QStringLiteral("cmdDescartar"));
    despues->setObjectName(QStringLiteral("cmdDespues"));
    // When every copy is damaged, Recover stays disabled and Later becomes the default button, so
    // Enter chooses Later.
    recuperar->setEnabled(algunaSana);
    (algunaSana ? recuperar : despues)->setDefault(true);
    connect(recuperar, &QPushButton::clicked, this, [this] { done(kRecuperar); });
    connect(descartar, &QPushButton::clicked, this, [this] { done(kDescartar); });
    connect(despues, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(botones);
    resize(720, 300);
}

EleccionRecuperacion frmRecuperar::eleccion() const
{
    // result() holds the code done() was given. accept() leaves 1 and reject() leaves 0, and both
    // fall to the default branch.
    switch (result()) {
    case kRecuperar:
        return EleccionRecuperacion::Recuperar;
    case kDescartar:
        return EleccionRecuperacion::Descartar;
    default:
        return EleccionRecuperacion::Despues;
    }
}

EleccionRecuperacion frmRecuperar::preguntar(const QList<CopiaHallada> &halladas, QWidget *parent)
{
    frmRecuperar window(halladas, parent);
    // The dialog is centred before exec, which blocks until a button or the close box ends it.
    CenterForm(&window);
    window.exec();
    return window.eleccion();
}
