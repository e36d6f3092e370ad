#pragma once

#include "reference/helptopics.h"
#include "reference/objectmodel.h"

#include <QHash>
#include <QWidget>

#include <functional>

class Documentos;
class QComboBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The Help Explorer panel: the topic selector cboAyuda over the language tree tvwLenJs and, in the same
// place, the list lvwAnsi of one help topic table. An entry of the list goes into the active document at
// its caret on a double click or Enter.
class HelpExplorer : public QWidget {
    Q_OBJECT
public:
    // Where tree nodes and list items keep their keys.
    static constexpr int KeyRole = Qt::UserRole;
    // Selector position 0 shows the tree; 1 to 5 the help topic table of that number.
    static constexpr int TreePosition = 0;

    explicit HelpExplorer(Documentos &documentos, QWidget *parent = nullptr);

    QComboBox *cboAyuda() const { return m_selector; }
    QTreeWidget *tvwLenJs();
    QTreeWidget *lvwAnsi();

    // Fills the tree from the model's description, replacing what it held.
    void cargarArbol(const ObjectModel &model);
    // The same, once the panel is first shown: thousands of nodes nobody may look at are not worth
    // building during start-up, and the model may still be loading.
    void cargarArbolAlMostrar(std::function<const ObjectModel &()> model);
    // The tree node with this key; null when none.
    QTreeWidgetItem *nodo(const QString &key) const { return m_nodes.value(key); }
    void llenarSelector();
    // Loads the five help topic files of folder in table order. A file that cannot be read is reported
    // and leaves its table empty.
    void cargarTopicos(const QString &folder);
    const HelpTopics &topicos() const { return m_topics; }

    // Selects a position of the selector and shows what it stands for, even when it was selected already
    // (the list is filled again).
    void seleccionar(int position);
    // Inserts the selected list item into the active document; nothing when no item is selected.
    void insertarTopico();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void construirVistas();
    void mostrar(int position);

    Documentos &m_docs;
    QComboBox *m_selector = nullptr;
    QStackedWidget *m_stack = nullptr;
    QTreeWidget *m_tree = nullptr;
    QTreeWidget *m_list = nullptr;
    QHash<QString, QTreeWidgetItem *> m_nodes;
    std::function<const ObjectModel &()> m_pendingModel;
    HelpTopics m_topics;
};
