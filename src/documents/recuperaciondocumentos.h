#pragma once

#include "documents/almacenrecuperacion.h"

#include <QObject>

#include <functional>

class CodeEditor;
class Documentos;
class QWidget;

// Keeps the recovery copies of the document set up to date, and offers at start the copies that a run
// which did not end normally left behind.
class RecuperacionDocumentos : public QObject {
    Q_OBJECT
public:
    using Preguntar = std::function<EleccionRecuperacion(const QList<CopiaHallada> &)>;

    // parentWidget is the window the offer is shown over.
    RecuperacionDocumentos(Documentos &docs, const QString &carpeta, QWidget *parentWidget, QObject *parent = nullptr);

    AlmacenRecuperacion &almacen() { return *m_almacen; }
    // Replaces the window that asks (tests answer it themselves).
    void setPreguntar(Preguntar preguntar) { m_preguntar = std::move(preguntar); }
    // Once the main window shows: asks about the copies left by runs that ended abnormally and does what the
    // user chose. A recovered text gets this run's own copy before the old one goes. Damaged copies are
    // only ever removed, never loaded.
    void ofrecer();

private:
    void seguir(CodeEditor *editor);

    Documentos &m_docs;
    AlmacenRecuperacion *m_almacen;
    Preguntar m_preguntar;
    QSet<int> m_seguidos;
};
