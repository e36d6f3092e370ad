/*
 * A QTreeView over its own ModeloCarpetas that turns the current row into path text and back.
 * Moving the current row emits carpetaSeleccionada. setPath resolves the same text to a row, opens
 * the rows above it and selects it. refresh reloads the model and selects the former path again
 * while m_callado keeps that silent.
 */
#include "support/arbolcarpetas.h"

#include "support/modelocarpetas.h"

#include <QKeyEvent>
#include <QMouseEvent>

ArbolCarpetas::ArbolCarpetas(QWidget *parent) : QTreeView(parent), m_modelo(new ModeloCarpetas(this))
{
    setObjectName(QStringLiteral("dirMain"));
    setModel(m_modelo);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    // A view reads an opened folder only while it is laid out on screen; code that opens a branch of a
    // hidden tree needs its folders too.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &i) {
        if (m_modelo->canFetchMore(i))
            m_modelo->fetchMore(i);
    });
    // selectionModel() exists only once setModel has run, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (m_callado || !current.isValid())
            return;
        const auto tipo = m_modelo->tipo(current);
        // The desktop row sends "Desktop" rather than its shown text, so the name reads back
        // through setPath. Ordinary rows send their display text.
        const QString name = tipo == ModeloCarpetas::Escritorio ? kEscritorio
                             : tipo == ModeloCarpetas::MiPC     ? kMiPC
                                                                : current.data().toString();
        emit carpetaSeleccionada(name, m_modelo->ruta(current));
    });
}

bool ArbolCarpetas::esEscritorio(const QString &path)
{
    return path == kEscritorio || path == QStringLiteral("Escritorio");
}

bool ArbolCarpetas::esMiPC(const QString &path)
{
    return path == kMiPC || path == QStringLiteral("Mi PC");
}

QString ArbolCarpetas::carpetaDe(const QString &path)
{
    if (esEscritorio(path))
        return ModeloCarpetas::carpetaEscritorio();
    return esMiPC(path) ? QString() : path;
}

QString ArbolCarpetas::path() const
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return {};
    switch (m_modelo->tipo(i)) {
    case ModeloCarpetas::Escritorio:
        return kEscritorio;
    case ModeloCarpetas::MiPC:
        return kMiPC;
    default:
        return m_modelo->ruta(i);
    }
}

bool ArbolCarpetas::setPath(const QString &path)
{
    const QModelIndex i = esEscritorio(path) ? m_modelo->escritorio()
                          : esMiPC(path)     ? m_modelo->miPC()
                                             : m_modelo->indiceDe(path);
    if (!i.isValid())
        return false;
    // Expanding each row above it lets scrollTo reach the row, and the expanded handler loads
    // those branches.
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        expand(p);
    setCurrentIndex(i);
    scrollTo(i);
    return true;
}

void ArbolCarpetas::refresh()
{
    const QString before = path();
    // The reload and the new selection both move the current row. With the flag set, neither emits
    // carpetaSeleccionada. A path that no longer exists makes setPath fail, and nothing is
    // selected.
    m_callado = true;
    m_modelo->recargar();
    if (!before.isEmpty())
        setPath(before);
    m_callado = false;
}

void ArbolCarpetas::keyPressEvent(QKeyEvent *event)
{
    // The base runs first, so the current row has already moved when teclaPulsada arrives.
    QTreeView::keyPressEvent(event);
    emit teclaPulsada(event->key());
}

void ArbolCarpetas::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    emit botonPulsado(event->button());
}
