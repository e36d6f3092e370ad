/*
 * Builds a three-column list (number, file name, folder) in the given panel and fills it from the
 * settings file's "favoritos" section. There, "cantidad" holds the count and "fav1", "fav2" and so
 * on hold full paths. The list reloads whenever Documentos emits favoritesChanged, and a double
 * click opens the stored path through Documentos.
 */
#include "files/favoritos.h"

#include "documents/documentos.h"
#include "support/iconos.h"
#include "support/inifile.h"
#include "support/programfolder.h"
#include "support/recientes.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data on column 0: the full path that is opened, and a key made of the entry's number
// followed by "k".
constexpr int kRutaRole = Qt::UserRole;
constexpr int kClaveRole = Qt::UserRole + 1;

} // namespace

Favoritos::Favoritos(QWidget *panel, Documentos &documentos, QObject *parent) : QObject(parent), m_docs(documentos)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lista = new QTreeWidget(panel);
    m_lista->setObjectName(QStringLiteral("lvwFilFav"));
    m_lista->setRootIsDecorated(false);
    m_lista->setUniformRowHeights(true);
    m_lista->setHeaderLabels({QStringLiteral("Nº"), QStringLiteral("File"), QStringLiteral("Path")});
    m_lista->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_lista);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { abrir(item); });
    connect(&m_docs, &Documentos::favoritesChanged, this, &Favoritos::CargarFavoritos);
    CargarFavoritos();
}

void Favoritos::CargarFavoritos()
{
    const QString ini = ProgramFolder::ArchivoIni();
    const double cantidad = IniFile::toNumber(IniFile::read(ini, QStringLiteral("favoritos"), QStringLiteral("cantidad")));
    m_lista->clear();
    const QIcon documento = icono(QStringLiteral("NEW"));
    QList<QTreeWidgetItem *> filas;
    // The list never holds more than its limit; a count edited by hand cannot make the panel read more.
    for (int i = 1; i <= cantidad && i <= kFavoritosMax; ++i) {
        // Paths are read whole: deep folders pass any settings value's length.
        const QString path = IniFile::readWhole(ini, QStringLiteral("favoritos"), QStringLiteral("fav") + QString::number(i));
        // Empty entries are skipped, and the shown number counts only the rows kept: fav1, an
        // empty fav2 and fav3 show as 1 and 2.
        if (path.isEmpty())
            continue;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        // "/home/u/a.txt" gives folder "/home/u" and name "a.txt". "/a.txt" gives folder "/". A
        // path with no slash has an empty folder, and mid(0) keeps it whole as the name.
        const QString folder = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
        auto *fila = new QTreeWidgetItem({QString::number(filas.size() + 1), path.mid(slash + 1), folder});
        fila->setIcon(0, documento);
        fila->setData(0, kRutaRole, path);
        fila->setData(0, kClaveRole, QString::number(i) + QLatin1Char('k'));
        filas.append(fila);
    }
    // Every row is built first and then added in one call.
    m_lista->addTopLevelItems(filas);
}

void Favoritos::abrir(QTreeWidgetItem *item)
{
    // Guards against a null item before its data is read.
    if (item)
        m_docs.AbrirArchivo(item->data(0, kRutaRole).toString(), true);
}
