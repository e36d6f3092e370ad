#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QIcon;
class QMenu;
class QMenuBar;

// One row of a menu tree, read from top to bottom: a row's command number is its 1-based position.
struct FilaMenu {
    int level = 0;          // 0 a top-level menu, 1 an item of it, 2 an item of the sub-menu header above
    QString key;            // "mnuArchivo_Nuevo"; "-" for a separator
    QString caption;        // "&New ..."
    QString accelerator;    // "Ctrl+N"; several key names are separated by "|"
    QString image;          // the picture's name, "" for none
    QString help;           // the status text shown while the item is highlighted

    bool isSeparator() const { return key == QLatin1String("-"); }
};

// The menu manager: turns rows into a window's menu bar, holds every item's caption, accelerator text,
// image, help text and stored text, and raises Click for an item chosen from the menus (or by its
// accelerator through the key filter), MenuHighlight for the item under the mouse or the keyboard and
// MenuExit when the menus close. Properties are reached by key, ignoring letter case; a key that names no
// item is ignored. What an item does is its owner's business.
class cMenus : public QObject {
    Q_OBJECT
public:
    // imagen makes a row's picture from its name; pictures are made when a menu first opens.
    cMenus(QMenuBar *bar, QList<FilaMenu> rows, std::function<QIcon(const QString &)> imagen,
           QObject *parent = nullptr);
    ~cMenus() override;

    int count() const { return int(m_items.size()); }
    // 0 when no item has the key; the first row wins.
    int numero(const QString &key) const;
    QAction *accion(int numero) const;
    QAction *accion(const QString &key) const { return accion(numero(key)); }
    // The menu a top-level or sub-menu header opens; null for any other key.
    QMenu *menu(const QString &key) const;

    QString caption(const QString &key) const;
    void setCaption(const QString &key, const QString &caption);
    QString accelerator(const QString &key) const;
    QString helpText(int numero) const;
    QString helpText(const QString &key) const { return helpText(numero(key)); }
    bool isEnabled(const QString &key) const;
    void setEnabled(const QString &key, bool enabled);
    bool isVisible(const QString &key) const;
    void setVisible(const QString &key, bool visible);
    // A text kept with the item (a recent item's path).
    QString tag(int numero) const;
    QString tag(const QString &key) const { return tag(numero(key)); }
    void setTag(const QString &key, const QString &tag);

    // The first item, in menu-tree order, whose accelerator text names the key between "|" separators
    // (letter case ignored); 0 when none does.
    int buscarAcelerador(const QString &keyName) const;

signals:
    // Item n was chosen. Emitting it (a tool bar button, a test) is the same as choosing the item.
    void Click(int numero);
    void MenuHighlight(int numero);
    void MenuExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item {
        QAction *action = nullptr;
        QMenu *menu = nullptr;   // for top-level menus and sub-menu headers
        FilaMenu row;
        QString tag;
    };

    void build(QMenuBar *bar);
    void resaltar(QAction *action);
    void resaltarEnBarra(QAction *action);
    void alCerrar(QMenu *menu);
    void salirDelBucle();
    void mostrarTexto(Item &item);
    void ponerImagenes(QMenu *menu);
    Item *item(const QString &key);
    const Item *item(const QString &key) const;

    QMenuBar *m_bar;
    std::function<QIcon(const QString &)> m_imagen;
    std::vector<Item> m_items;
    QHash<QString, int> m_numeros;   // lower-case key -> first number
    bool m_enBucle = false;          // a menu or the keyboard-driven menu bar has shown an item's help
};
