#pragma once

#include <QObject>

class Documentos;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The favorites panel: the list lvwFilFav of the files saved last, newest first, read from the
// settings file's "favoritos" section. The saves themselves add the entries; the panel only shows them
// and opens one on a double click.
class Favoritos : public QObject {
    Q_OBJECT
public:
    // Builds the list into panel and loads it; it loads again after every save.
    Favoritos(QWidget *panel, Documentos &documentos, QObject *parent = nullptr);

    QTreeWidget *lvwFilFav() const { return m_lista; }
    void CargarFavoritos();

private:
    void abrir(QTreeWidgetItem *item);

    Documentos &m_docs;
    QTreeWidget *m_lista = nullptr;
};
