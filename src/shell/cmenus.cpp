#include "shell/cmenus.h"

#include "documents/documentos.h"
#include "jsfunctions/jsexplorer.h"
#include "shell/codeeditor.h"
#include "shell/comandos.h"
#include "shell/frmmain.h"
#include "shell/iconos.h"
#include "shell/teclado.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>


cMenus::cMenus(frmMain &main) : QObject(&main), m_main(main)
{
    build();
    Documentos &docs = m_main.documentos();
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (docs.existingCode(n))
            conectarEditor(n);
    connect(&docs, &Documentos::documentCreated, this, &cMenus::conectarEditor);
    connect(&m_main.explorador(), &JsExplorer::menuFuncionesPedido, this, &cMenus::mostrarMenuFunciones);
}

cMenus::~cMenus() = default;

void cMenus::build()
{
    QMenuBar *bar = m_main.menuBar();
    const std::span<const Comando> table = tablaComandos();
    QMenu *open[3] = {};   // the menu that takes the items one level below
    m_items.resize(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const Comando &row = table[i];
        const int number = int(i) + 1;
        const QString key = QString::fromUtf8(row.key);
        Item &it = m_items[i];
        it.caption = QString::fromUtf8(row.caption);
        it.accelerator = QString::fromUtf8(row.accelerator);
        it.help = QString::fromUtf8(row.help);

        const bool opens = row.level == 0 || (i + 1 < table.size() && table[i + 1].level > row.level);
        if (opens) {
            it.menu = row.level == 0 ? bar->addMenu(QString()) : open[row.level - 1]->addMenu(QString());
            it.menu->setObjectName(key);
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
            it.action->setObjectName(key);
            connect(it.action, &QAction::triggered, this, [this, number] { Click(number); });
        }
        it.action->setData(number);
        mostrarTexto(it);
    }
    connect(bar, &QMenuBar::hovered, this, &cMenus::resaltarEnBarra);
    bar->installEventFilter(this);
}

void cMenus::ponerImagenes(QMenu *menu)
{
    const std::span<const Comando> table = tablaComandos();
    for (QAction *action : menu->actions()) {
        const int number = action->data().toInt();
        if (number < 1 || number > int(table.size()) || !action->icon().isNull())
            continue;
        if (const char *image = table[size_t(number - 1)].image; *image)
            action->setIcon(icono(QString::fromUtf8(image)));
    }
}

void cMenus::mostrarTexto(Item &it)
{
    // The text after a tab is drawn as the item's key: shown only, never a shortcut of its own, so the
    // key filter stays the one place that runs accelerators.
    QString text = it.caption;
    if (!it.accelerator.isEmpty())
        text += QLatin1Char('\t') + it.accelerator;
    it.action->setText(text);
}

int cMenus::numero(const QString &key) const
{
    return numeroComando(key);
}

QAction *cMenus::accion(int numero) const
{
    return numero >= 1 && numero <= count() ? m_items[numero - 1].action : nullptr;
}

QMenu *cMenus::menu(const QString &key) const
{
    const Item *it = item(key);
    return it ? it->menu : nullptr;
}

cMenus::Item *cMenus::item(const QString &key)
{
    const int n = numero(key);
    return n == 0 ? nullptr : &m_items[n - 1];
}

const cMenus::Item *cMenus::item(const QString &key) const
{
    const int n = numero(key);
    return n == 0 ? nullptr : &m_items[n - 1];
}

QString cMenus::caption(const QString &key) const
{
    const Item *it = item(key);
    return it ? it->caption : QString();
}

void cMenus::setCaption(const QString &key, const QString &caption)
{
    if (Item *it = item(key)) {
        it->caption = caption;
        mostrarTexto(*it);
    }
}

QString cMenus::accelerator(const QString &key) const
{
    const Item *it = item(key);
    return it ? it->accelerator : QString();
}

QString cMenus::helpText(int numero) const
{
    return numero >= 1 && numero <= count() ? m_items[numero - 1].help : QString();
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
    return numero >= 1 && numero <= count() ? m_items[numero - 1].tag : QString();
}

void cMenus::setTag(const QString &key, const QString &tag)
{
    if (Item *it = item(key))
        it->tag = tag;
}

int cMenus::buscarAcelerador(const QString &keyName) const
{
    for (int i = 0; i < count(); ++i)
        if (Teclado::nombraTecla(m_items[i].accelerator, keyName))
            return i + 1;
    return 0;
}

void cMenus::Click(int numero)
{
    if (numero < 1 || numero > count())
        return;
    const Comando &row = comando(numero);
    if (!row.run)
        return;
    Contexto context{m_main, *this, numero};
    row.run(context);
}

void cMenus::resaltar(QAction *action)
{
    const int number = action ? action->data().toInt() : 0;
    if (number == 0)
        return;
    m_enBucle = true;
    m_main.setStatusText(helpText(number));
    emit MenuHighlight(number);
}

void cMenus::resaltarEnBarra(QAction *action)
{
    // The mouse passing over the bar, or the bar taking back its title when Escape closes a menu, is not
    // the menu loop: only an open menu or the bar driven by the keyboard is.
    if (QApplication::activePopupWidget() || m_main.menuBar()->hasFocus())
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
    m_main.setStatusText(QStringLiteral("Ready"));
    emit MenuExit();
}

bool cMenus::eventFilter(QObject *watched, QEvent *event)
{
    // The bar leaves its keyboard mode (Escape, a click elsewhere) by giving the focus back; opening one
    // of its menus takes the focus too, and that is still the loop.
    if (event->type() == QEvent::FocusOut && m_enBucle && !QApplication::activePopupWidget()
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        salirDelBucle();
    return QObject::eventFilter(watched, event);
}

void cMenus::conectarEditor(int n)
{
    CodeEditor *editor = m_main.documentos().txtCode(n);
    connect(editor, &CodeEditor::rightButtonPressed, this, &cMenus::mostrarMenuEdicion, Qt::UniqueConnection);
    connect(editor, &CodeEditor::userCommand, this, &cMenus::comandoDeUsuario, Qt::UniqueConnection);
}

void cMenus::comandoDeUsuario(int, int command)
{
    // The control's own key for bookmarks stands for the Toggle Marker item.
    if (command == CodeEditor::ToggleBookmarkCommand)
        Click(numero(QStringLiteral("muEdicion_Marcador")));
}

void cMenus::mostrarMenuEdicion(int, const QPoint &globalPos)
{
    menu(QStringLiteral("mnuEdicion"))->popup(globalPos);
}

void cMenus::mostrarMenuFunciones(const QPoint &globalPos)
{
    menu(QStringLiteral("mnuFunciones"))->popup(globalPos);
}
