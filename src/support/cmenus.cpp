#include "support/cmenus.h"

#include "support/nombrestecla.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

cMenus::cMenus(QMenuBar *bar, QList<FilaMenu> rows, std::function<QIcon(const QString &)> imagen, QObject *parent)
    : QObject(parent), m_bar(bar), m_imagen(std::move(imagen))
{
    m_items.resize(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        m_items[size_t(i)].row = std::move(rows[i]);
        const FilaMenu &row = m_items[size_t(i)].row;
        if (!row.isSeparator() && !m_numeros.contains(row.key.toLower()))
            m_numeros.insert(row.key.toLower(), int(i) + 1);
    }
    build(bar);
}

cMenus::~cMenus() = default;

void cMenus::build(QMenuBar *bar)
{
    QMenu *open[3] = {};   // the menu that takes the items one level below
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item &it = m_items[i];
        const FilaMenu &row = it.row;
        const int number = int(i) + 1;
        const bool opens = row.level == 0 || (i + 1 < m_items.size() && m_items[i + 1].row.level > row.level);
        if (opens) {
            it.menu = row.level == 0 ? bar->addMenu(QString()) : open[row.level - 1]->addMenu(QString());
            it.menu->setObjectName(row.key);
            open[row.level] = it.menu;
            it.action = it.menu->menuAction();
            connect(it.menu, &QMenu::hovered, this, &cMenus::resaltar);
            connect(it.menu, &QMenu::aboutToHide, this, [this, menu = it.menu] { alCerrar(menu); });
            // Pictures are made when a menu first opens: two hundred of them at start-up would cost more
            // than the rest of the menus together.
            connect(it.menu, &QMenu::aboutToShow, this, [this, menu = it.menu] { ponerImagenes(menu); });
        } else if (row.isSeparator()) {
            it.action = open[row.level - 1]->addSeparator();
        } else {
            it.action = open[row.level - 1]->addAction(QString());
            it.action->setObjectName(row.key);
            connect(it.action, &QAction::triggered, this, [this, number] { emit Click(number); });
        }
        it.action->setData(number);
        mostrarTexto(it);
    }
    connect(bar, &QMenuBar::hovered, this, &cMenus::resaltarEnBarra);
    bar->installEventFilter(this);
}

void cMenus::ponerImagenes(QMenu *menu)
{
    if (!m_imagen)
        return;
    for (QAction *action : menu->actions()) {
        const int number = action->data().toInt();
        if (number < 1 || number > count() || !action->icon().isNull())
            continue;
        if (const QString &image = m_items[size_t(number - 1)].row.image; !image.isEmpty())
            action->setIcon(m_imagen(image));
    }
}

void cMenus::mostrarTexto(Item &it)
{
    // The text after a tab is drawn as the item's key: shown only, never a shortcut of its own, so the
    // key filter stays the one place that runs accelerators.
    QString text = it.row.caption;
    if (!it.row.accelerator.isEmpty())
        text += QLatin1Char('\t') + it.row.accelerator;
    it.action->setText(text);
}

int cMenus::numero(const QString &key) const
{
    return m_numeros.value(key.toLower());
}

QAction *cMenus::accion(int numero) const
{
    return numero >= 1 && numero <= count() ? m_items[size_t(numero - 1)].action : nullptr;
}

QMenu *cMenus::menu(const QString &key) const
{
    const Item *it = item(key);
    return it ? it->menu : nullptr;
}

cMenus::Item *cMenus::item(const QString &key)
{
    const int n = numero(key);
    return n == 0 ? nullptr : &m_items[size_t(n - 1)];
}

const cMenus::Item *cMenus::item(const QString &key) const
{
    const int n = numero(key);
    return n == 0 ? nullptr : &m_items[size_t(n - 1)];
}

QString cMenus::caption(const QString &key) const
{
    const Item *it = item(key);
    return it ? it->row.caption : QString();
}

void cMenus::setCaption(const QString &key, const QString &caption)
{
    if (Item *it = item(key)) {
        it->row.caption = caption;
        mostrarTexto(*it);
    }
}

QString cMenus::accelerator(const QString &key) const
{
    const Item *it = item(key);
    return it ? it->row.accelerator : QString();
}

QString cMenus::helpText(int numero) const
{
    return numero >= 1 && numero <= count() ? m_items[size_t(numero - 1)].row.help : QString();
}

bool cMenus::isEnabled(const QString &key) const
{
    const Item *it = item(key);
    return it && it->action->isEnabled();
}

void cMenus::setEnabled(const QString &key, bool enabled)
{
    if (Item *it = item(key))
        it->action->setEnabled(enabled);
}

bool cMenus::isVisible(const QString &key) const
{
    const Item *it = item(key);
    return it && it->action->isVisible();
}

void cMenus::setVisible(const QString &key, bool visible)
{
    if (Item *it = item(key))
        it->action->setVisible(visible);
}

QString cMenus::tag(int numero) const
{
    return numero >= 1 && numero <= count() ? m_items[size_t(numero - 1)].tag : QString();
}

void cMenus::setTag(const QString &key, const QString &tag)
{
    if (Item *it = item(key))
        it->tag = tag;
}

int cMenus::buscarAcelerador(const QString &keyName) const
{
    for (int i = 0; i < count(); ++i)
        if (NombraTecla(m_items[size_t(i)].row.accelerator, keyName))
            return i + 1;
    return 0;
}

void cMenus::resaltar(QAction *action)
{
    const int number = action ? action->data().toInt() : 0;
    if (number == 0)
        return;
    m_enBucle = true;
    emit MenuHighlight(number);
}

void cMenus::resaltarEnBarra(QAction *action)
{
    // The mouse passing over the bar, or the bar taking back its title when Escape closes a menu, is not
    // the menu loop: only an open menu or the bar driven by the keyboard is.
    if (QApplication::activePopupWidget() || m_bar->hasFocus())
        resaltar(action);
}

void cMenus::alCerrar(QMenu *menu)
{
    // A sub-menu closing under an open menu is not the end of the menu loop.
    if (auto *parent = qobject_cast<QMenu *>(menu->parentWidget()); parent && parent->isVisible())
        return;
    salirDelBucle();
}

void cMenus::salirDelBucle()
{
    m_enBucle = false;
    emit MenuExit();
}

bool cMenus::eventFilter(QObject *watched, QEvent *event)
{
    // The bar leaves its keyboard mode (Escape, a click elsewhere) by giving the focus back; opening one
    // of its menus takes the focus too, and that is still the loop.
    if (watched == m_bar && event->type() == QEvent::FocusOut && m_enBucle && !QApplication::activePopupWidget()
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        salirDelBucle();
    return QObject::eventFilter(watched, event);
}
