#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <vector>

class frmMain;
class QAction;
class QMenu;

// The menu manager: turns the command table into the main window's menu bar, holds every item's
// caption, accelerator text, image, help text and stored text, runs an item's command by its number and
// shows the help text of the item under the mouse in the status bar. Properties are reached by key,
// ignoring letter case; a key that names no item is ignored.
class cMenus : public QObject {
    Q_OBJECT
public:
    explicit cMenus(frmMain &main);
    ~cMenus() override;

    int count() const { return int(m_items.size()); }
    // 0 when no item has the key.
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
    // Runs the command of item n as a click on it.
    void Click(int numero);

    void mostrarMenuEdicion(int index, const QPoint &globalPos);
    void mostrarMenuFunciones(const QPoint &globalPos);
    void comandoDeUsuario(int index, int command);

signals:
    void MenuHighlight(int numero);
    void MenuExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item {
        QAction *action = nullptr;
        QMenu *menu = nullptr;   // for top-level menus and sub-menu headers
        QString caption;
        QString accelerator;
        QString help;
        QString tag;
    };

    void build();
    void resaltar(QAction *action);
    void resaltarEnBarra(QAction *action);
    void alCerrar(QMenu *menu);
    void salirDelBucle();
    void mostrarTexto(Item &item);
    void ponerImagenes(QMenu *menu);
    void conectarEditor(int n);
    Item *item(const QString &key);
    const Item *item(const QString &key) const;

    frmMain &m_main;
    std::vector<Item> m_items;
    bool m_enBucle = false;   // a menu or the keyboard-driven menu bar has shown an item's help
};
