/*
 * A dialog with a pattern field (default "*.*"), Find and Cancel buttons, a results list, and a
 * progress label and bar. buscar drives a BuscadorArchivos one step at a time on the GUI thread.
 * After each step it adds the newly reported names and calls processEvents, so a Cancel click can
 * arrive. m_buscando and m_cancelado are the state that buscar and reject share. A double click on
 * a result emits abrir with the path as it was found.
 */
#include "files/frmbuscararchivos.h"

#include "files/buscadorarchivos.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

frmBuscarArchivos::frmBuscarArchivos(const QString &folder, QWidget *parent) : QDialog(parent), m_folder(folder)
{
    setObjectName(QStringLiteral("frmBuscarArchivos"));
    setWindowTitle(QStringLiteral("Find files"));
    m_nombre = new QLineEdit(QStringLiteral("*.*"), this);
    m_nombre->setObjectName(QStringLiteral("txtNombre"));
    m_buscar = new QPushButton(QStringLiteral("&Find"), this);
    m_buscar->setObjectName(QStringLiteral("cmdBuscar"));
    m_buscar->setDefault(true);
    m_cancelar = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    m_progreso = new QLabel(QDir::toNativeSeparators(folder), this);
    m_progreso->setObjectName(QStringLiteral("lblProgreso"));
    m_barra = new QProgressBar(this);
    m_barra->setObjectName(QStringLiteral("prgBuscar"));
    // A range of 0 to 1 at value 0 shows an empty bar; buscar switches to 0 to 0, the busy
    // indicator, while it runs.
    m_barra->setRange(0, 1);
    m_barra->setValue(0);
    m_barra->setTextVisible(false);
    m_resultados = new QListWidget(this);
    m_resultados->setObjectName(QStringLiteral("lstResultados"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Named :"), this), 0, 0);
    layout->addWidget(m_nombre, 0, 1);
    layout->addWidget(m_buscar, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Look in : ") + QDir::toNativeSeparators(folder), this), 1, 0, 1, 2);
    layout->addWidget(m_cancelar, 1, 2);
    layout->addWidget(m_resultados, 2, 0, 1, 3);
    layout->addWidget(m_progreso, 3, 0, 1, 2);
    layout->addWidget(m_barra, 3, 2);
    resize(520, 360);
    CenterForm(this);

    connect(m_buscar, &QPushButton::clicked, this, &frmBuscarArchivos::buscar);
    connect(m_cancelar, &QPushButton::clicked, this, &frmBuscarArchivos::reject);
    connect(m_resultados, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit abrir(item->data(Qt::UserRole).toString()); });
}

void frmBuscarArchivos::buscar()
{
    // processEvents inside the loop can call back here, so a second call during a search returns
    // at once.
    if (m_buscando)
        return;
    m_buscando = true;
    m_cancelado = false;
    m_resultados->clear();
    m_buscar->setEnabled(false);
    m_barra->setRange(0, 0);
    // The pattern is read once; editing it during the search has no effect on that search.
    BuscadorArchivos buscador(m_folder, m_nombre->text());
    int mostrados = 0;
    bool sigue = true;
    while (sigue && !m_cancelado) {
        sigue = buscador.paso();
        const QStringList &found = buscador.encontrados();
        // mostrados counts the results already listed, so only the new tail is added. With 3
        // listed and 5 found, results 4 and 5 are added.
        for (; mostrados < found.size(); ++mostrados) {
            auto *item = new QListWidgetItem(QDir::toNativeSeparators(found.at(mostrados)), m_resultados);
            // The item shows native separators, while its data keeps the path unchanged for abrir.
            item->setData(Qt::UserRole, found.at(mostrados));
        }
        m_progreso->setText(QDir::toNativeSeparators(buscador.carpeta()));
        // Cancel and the window's own painting are answered between steps.
        QApplication::processEvents();
    }
    m_barra->setRange(0, 1);
    // The bar ends full only when the search ran to its end.
    m_barra->setValue(m_cancelado ? 0 : 1);
    m_progreso->setText(QStringLiteral("%1 file(s) found%2")
                            .arg(m_resultados->count())
                            .arg(m_cancelado ? QStringLiteral(" (cancelled)") : QString()));
    m_buscar->setEnabled(true);
    m_buscando = false;
}

void frmBuscarArchivos::reject()
{
    // Cancel and Escape during a search only raise the flag; the loop stops after its current
    // step, and the dialog stays open.
    if (m_buscando) {
        m_cancelado = true;
        return;
    }
    QDialog::reject();
}
