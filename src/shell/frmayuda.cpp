/*
 * Shows an HTML manual in a text browser beside two tabs: a contents tree and a word search, both
 * built from the headings of the loaded document. Cargar loads the file, and leerSecciones turns
 * its headings into the Seccion list. llenarContenido and llenarResultados then turn that list
 * into tree and list items, each carrying its section's anchor under kAncla. Clicking or
 * activating an item, pressing Enter in the search box, or following an internal link all end in
 * IrA, which reloads the same file with the anchor as fragment. Nothing navigates until Cargar has
 * stored a readable path.
 */
#include "shell/frmayuda.h"

#include "support/shellopen.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Item data role that holds a section's anchor name; tree items and list items both use it.
constexpr int kAncla = Qt::UserRole;
}

frmAyuda::frmAyuda(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmAyuda"));
    setWindowTitle(QStringLiteral("Velora! Help"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_contenido = new QTreeWidget(this);
    m_contenido->setObjectName(QStringLiteral("tvwContenido"));
    m_contenido->setHeaderHidden(true);

    auto *busqueda = new QWidget(this);
    auto *etiqueta = new QLabel(QStringLiteral("&Type the word to find:"), busqueda);
    m_palabra = new QLineEdit(busqueda);
    m_palabra->setObjectName(QStringLiteral("txtPalabra"));
    etiqueta->setBuddy(m_palabra);
    m_resultados = new QListWidget(busqueda);
    m_resultados->setObjectName(QStringLiteral("lstResultados"));
    auto *columna = new QVBoxLayout(busqueda);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(etiqueta);
    columna->addWidget(m_palabra);
    columna->addWidget(m_resultados, 1);

    m_pestanas = new QTabWidget(this);
    m_pestanas->setObjectName(QStringLiteral("tabAyuda"));
    m_pestanas->addTab(m_contenido, QStringLiteral("&Contents"));
    m_pestanas->addTab(busqueda, QStringLiteral("&Search"));

    m_navegador = new QTextBrowser(this);
    m_navegador->setObjectName(QStringLiteral("txtAyuda"));
    // Links inside the manual move within it; any other address goes to the desktop's browser.
    m_navegador->setOpenLinks(false);
    connect(m_navegador, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        // Relative and file links keep only their fragment, so a link naming another file still
        // lands in the loaded manual.
        if (url.isRelative() || url.isLocalFile())
            IrA(url.fragment());
        else
            AbrirConShell(url.toString());
    });

    auto *split = new QSplitter(this);
    split->addWidget(m_pestanas);
    split->addWidget(m_navegador);
    split->setStretchFactor(1, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(split);
    resize(860, 600);

    // Both a single click and activation (double click or Enter) jump, so the keyboard works as
    // well as the mouse.
    const auto irAlElemento = [this](QTreeWidgetItem *item) {
        if (item)
            IrA(item->data(0, kAncla).toString());
    };
    connect(m_contenido, &QTreeWidget::itemClicked, this, irAlElemento);
    connect(m_contenido, &QTreeWidget::itemActivated, this, irAlElemento);
    const auto irAlResultado = [this](QListWidgetItem *item) {
        if (item)
            IrA(item->data(kAncla).toString());
    };
    connect(m_resultados, &QListWidget::itemClicked, this, irAlResultado);
    connect(m_resultados, &QListWidget::itemActivated, this, irAlResultado);
    connect(m_palabra, &QLineEdit::textChanged, this, &frmAyuda::llenarResultados);
    // Enter selects and opens the first result; with no results it does nothing.
    connect(m_palabra, &QLineEdit::returnPressed, this, [this] {
        if (m_resultados->count() > 0) {
            m_resultados->setCurrentRow(0);
            IrA(m_resultados->item(0)->data(kAncla).toString());
        }
    });
}

bool frmAyuda::Cargar(const QString &path)
{
    // On failure, the previous file, sections and lists stay as they were.
    if (!QFileInfo(path).isReadable())
        return false;
    m_archivo = path;
    // The name ends in .HLP, so the type is given rather than guessed from it.
    m_navegador->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    // The sections are read from the browser's parsed document, so setSource must come first.
    leerSecciones();
    llenarContenido();
    llenarResultados();
    // A readable file with no heading of level 1 to 3 also returns false.
    return !m_secciones.isEmpty();
}

void frmAyuda::leerSecciones()
{
    m_secciones.clear();
    QString grupo;
    const QTextDocument *doc = m_navegador->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Only headings of levels 1 to 3 start sections. Deeper headings count as body text of the
        // current section.
        const int nivel = block.blockFormat().headingLevel();
        if (nivel >= 1 && nivel <= 3) {
            Seccion s;
            s.titulo = block.text().simplified();
            s.nivel = nivel;
            // The anchor is the first anchor name found among the heading's fragments. A heading
            // without one keeps an empty anchor and is later left out of the tree and the search.
            for (auto it = block.begin(); !it.atEnd() && s.ancla.isEmpty(); ++it)
                s.ancla = it.fragment().charFormat().anchorNames().value(0);
            if (nivel == 2)
                grupo = s.titulo;
            // Example: an h2 "File" followed by an h3 "Open" gives Open the group "File". Level 1
            // and level 2 sections get no group.
            s.grupo = nivel == 3 ? grupo : QString();
            m_secciones << s;
        } else if (!m_secciones.isEmpty()) {
            m_secciones.last().texto += block.text() + QLatin1Char('\n');
        }
    }
}

void frmAyuda::llenarContenido()
{
    m_contenido->clear();
    QTreeWidgetItem *menu = nullptr;
    for (const Seccion &s : std::as_const(m_secciones)) {
        if (s.nivel == 1 || s.ancla.isEmpty())
            continue;
        QTreeWidgetItem *item = nullptr;
        // A level 3 heading that comes before any menu goes at the top and becomes the parent of
        // the level 3 headings after it. An anchorless level 2 heading is skipped and leaves the
        // previous parent in place.
        if (s.nivel == 2 || !menu) {
            item = new QTreeWidgetItem(m_contenido, QStringList{s.titulo});
            menu = item;
        } else {
            item = new QTreeWidgetItem(menu, QStringList{s.titulo});
        }
        item->setData(0, kAncla, s.ancla);
    }
}

void frmAyuda::llenarResultados()
{
    m_resultados->clear();
    for (const Seccion &s : Buscar(m_palabra->text())) {
        // Example: command "Open" in menu "File" is listed as "Open (File)", which tells apart
        // captions that repeat across menus.
        const QString text = s.grupo.isEmpty() ? s.titulo : s.titulo + QStringLiteral(" (") + s.grupo + QLatin1Char(')');
        auto *item = new QListWidgetItem(text, m_resultados);
        item->setData(kAncla, s.ancla);
    }
}

QList<frmAyuda::Seccion> frmAyuda::Buscar(const QString &palabra) const
{
    const QString word = palabra.simplified();
    QList<Seccion> enTitulo, enTexto;
    for (const Seccion &s : m_secciones) {
        // The manual's title and anchorless sections cannot be jumped to, so they are never
        // returned.
        if (s.ancla.isEmpty() || s.nivel < 2)
            continue;
        if (word.isEmpty()) {
            if (s.nivel == 3)
                enTitulo << s;
        } else if (s.titulo.contains(word, Qt::CaseInsensitive)) {
            enTitulo << s;
        } else if (s.nivel == 3 && s.texto.contains(word, Qt::CaseInsensitive)) {
            // A menu's text only repeats its commands' names; the commands themselves answer.
            enTexto << s;
        }
    }
    // The sort is stable, so two commands with the same caption keep the manual's order. Matches
    // for a given word are not sorted and keep document order.
    if (word.isEmpty())
        std::stable_sort(enTitulo.begin(), enTitulo.end(), [](const Seccion &a, const Seccion &b) {
            return a.titulo.compare(b.titulo, Qt::CaseInsensitive) < 0;
        });
    return enTitulo + enTexto;
}

void frmAyuda::IrA(const QString &ancla)
{
    if (m_archivo.isEmpty())
        return;
    QUrl url = QUrl::fromLocalFile(m_archivo);
    // An empty anchor loads the file without a fragment, which shows its top.
    if (!ancla.isEmpty())
        url.setFragment(ancla);
    m_navegador->setSource(url, QTextDocument::HtmlResource);
}

QString frmAyuda::anclaActual() const
{
    return m_navegador->source().fragment();
}

void frmAyuda::MostrarIndice()
{
    m_pestanas->setCurrentIndex(0);
    IrA(QString());
    // After reloading at the top, the view scrolls to the anchor named "contents".
    m_navegador->scrollToAnchor(QStringLiteral("contents"));
    m_contenido->setFocus();
}

void frmAyuda::MostrarBusqueda(const QString &palabra)
{
    m_pestanas->setCurrentIndex(1);
    // setText only emits textChanged when the text differs, so the list is refilled explicitly in
    // case the word is unchanged.
    m_palabra->setText(palabra);
    llenarResultados();
    m_palabra->setFocus();
}
