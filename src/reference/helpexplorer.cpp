/*
 * Runs the Help Explorer panel: a selector that switches a stacked area between the language tree
 * and one help topic table shown as a list. Both views are built lazily by construirVistas, and
 * every path that touches them calls it first. The tree's contents can wait in m_pendingModel
 * until the panel is first shown. cargarTopicos fills m_topics, which mostrar reads to list a
 * table and insertarTopico reads to insert the picked entry. Insertion goes by selector position:
 * a CSS title goes in as a block, an HTML body goes in through the HTML rule, and an ANSI body
 * goes in before the caret.
 */
#include "reference/helpexplorer.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/insercion.h"
#include "reference/modelpictures.h"
#include "support/dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Selector position 0 is the tree. Positions 1 to 5 list the topic table of the same number.
const char *const kSelectorEntries[] = {"Javascript Language",    "Ansi Characters",       "Html 3.2", "Html 4.0",
                                        "Cascade Sheets Style 1", "Cascade Sheets Style 2"};

// Selector positions of the tables whose insertion puts the caret after the first ">" (HTML) or inserts
// the title rather than the body (CSS).
bool isHtml(int position) { return position == 2 || position == 3; }
bool isCss(int position) { return position == 4 || position == 5; }

// Builds a node and all its descendants depth first, recording each key in nodes. A repeated key
// makes the later node the one found. Children are attached in one call per parent.
QTreeWidgetItem *makeItem(const ObjectModel::Node &node, QHash<QString, QTreeWidgetItem *> &nodes)
{
    auto *item = new QTreeWidgetItem(QStringList{node.text});
    item->setData(0, HelpExplorer::KeyRole, node.key);
    item->setIcon(0, ModelPictures::icon(node.picture));
    nodes.insert(node.key, item);
    QList<QTreeWidgetItem *> children;
    children.reserve(node.children.size());
    for (const ObjectModel::Node &child : node.children)
        children.append(makeItem(child, nodes));
    item->addChildren(children);
    return item;
}

} // namespace

HelpExplorer::HelpExplorer(Documentos &documentos, QWidget *parent) : QWidget(parent), m_docs(documentos)
{
    m_selector = new QComboBox(this);
    m_selector->setObjectName(QStringLiteral("cboAyuda"));
    m_selector->setEditable(false);
    m_selector->setToolTip(QStringLiteral("Seleccione el tópico de ayuda a desplegar"));

    m_stack = new QStackedWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_selector);
    layout->addWidget(m_stack, 1);

    // activated fires on every user pick, even of the current entry, so the list is refilled each
    // time.
    connect(m_selector, &QComboBox::activated, this, &HelpExplorer::mostrar);
}

// The tree and the list are made when first wanted: the panel is hidden at start, and these two views
// cost more to make than the rest of it.
void HelpExplorer::construirVistas()
{
    // Both views are made together, so a non-null tree means the list exists too.
    if (m_tree)
        return;
    m_tree = new QTreeWidget(m_stack);
    m_tree->setObjectName(QStringLiteral("tvwLenJs"));
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    m_list = new QTreeWidget(m_stack);
    m_list->setObjectName(QStringLiteral("lvwAnsi"));
    m_list->setHeaderLabels({QStringLiteral("Cáracter")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setToolTip(QStringLiteral("Doble clic para insertar texto en ventana de activa de código"));
    m_stack->addWidget(m_tree);
    m_stack->addWidget(m_list);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { insertarTopico(); });
    // Lets eventFilter turn Enter on the list into an insertion.
    m_list->installEventFilter(this);
}

QTreeWidget *HelpExplorer::tvwLenJs()
{
    construirVistas();
    return m_tree;
}

QTreeWidget *HelpExplorer::lvwAnsi()
{
    construirVistas();
    return m_list;
}

void HelpExplorer::cargarArbol(const ObjectModel &model)
{
    construirVistas();
    // Cleared so that a deferred load cannot later overwrite the tree loaded here.
    m_pendingModel = nullptr;
    // Painting is held off while the whole tree is replaced.
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_nodes.clear();
    QList<QTreeWidgetItem *> roots;
    for (const ObjectModel::Node &root : model.tree())
        roots.append(makeItem(root, m_nodes));
    m_tree->addTopLevelItems(roots);
    m_tree->setUpdatesEnabled(true);
}

void HelpExplorer::cargarArbolAlMostrar(std::function<const ObjectModel &()> model)
{
    m_pendingModel = std::move(model);
    // The pending function is taken out before it is called, so it runs at most once.
    if (isVisible())
        cargarArbol(std::exchange(m_pendingModel, nullptr)());
}

void HelpExplorer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Ensures the tree exists when the panel appears, even if nothing asked for it before.
    construirVistas();
    if (m_pendingModel)
        cargarArbol(std::exchange(m_pendingModel, nullptr)());
}

void HelpExplorer::llenarSelector()
{
    // Cleared first, so calling again does not add the entries twice.
    m_selector->clear();
    for (const char *entry : kSelectorEntries)
        m_selector->addItem(QString::fromLatin1(entry));
}

void HelpExplorer::cargarTopicos(const QString &folder)
{
    const QDir dir(folder);
    for (int table = 1; table <= HelpTopics::TableCount; ++table) {
        const QString name = HelpTopics::fileName(table);
        QString error;
        // A failed file is reported and the loop goes on with the next table.
        if (!m_topics.load(dir.filePath(name), table, &error))
            dialogs().error(QStringLiteral("cargarTopicos : ") + error + QStringLiteral(" (") + name + u')');
    }
}

void HelpExplorer::seleccionar(int position)
{
    // setCurrentIndex does not emit activated, so the view is switched here directly.
    m_selector->setCurrentIndex(position);
    mostrar(position);
}

void HelpExplorer::mostrar(int position)
{
    if (position <= TreePosition) {
        // Not made yet, the tree is what the panel will show first.
        if (m_tree)
            m_stack->setCurrentWidget(m_tree);
        return;
    }
    construirVistas();
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    const QList<HelpTopic> &topics = m_topics.table(position);
    items.reserve(topics.size());
    for (qsizetype n = 0; n < topics.size(); ++n) {
        auto *item = new QTreeWidgetItem(QStringList{topics[n].title});
        // Keys are one-based: the third topic gets "k3".
        item->setData(0, KeyRole, QStringLiteral("k") + QString::number(n + 1));
        items.append(item);
    }
    m_list->addTopLevelItems(items);
    m_list->setUpdatesEnabled(true);
    m_stack->setCurrentWidget(m_list);
}

namespace {
// A character goes in before the caret, which stays on its line and column (at either end of a
// selection, as it was).
void keepCaret(CodeEditor &editor, const EditorPosition &anchor, const EditorPosition &caret)
{
    // The stored line and column are turned back into positions after the insertion has shifted
    // the text. The anchor is passed before the caret, so a selection keeps its direction.
    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, editor.positionOf(anchor.line, anchor.column),
                         editor.positionOf(caret.line, caret.column));
}
} // namespace

void HelpExplorer::insertarTopico()
{
    if (!m_list)
        return;
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    // The table comes from the selector's current position.
    const int position = m_selector->currentIndex();
    if (selected.isEmpty() || position <= TreePosition)
        return;
    CodeEditor *editor = m_docs.editorActivo();
    if (!editor)
        return;
    const QList<HelpTopic> &topics = m_topics.table(position);
    const int index = m_list->indexOfTopLevelItem(selected.first());
    // A list out of step with its table is reported as a routine error rather than indexed.
    if (index < 0 || index >= topics.size()) {
        dialogs().routineError(QStringLiteral("lvwAnsi_DblClick"), 9, QStringLiteral("Subscript out of range"));
        return;
    }
    const HelpTopic &topic = topics[index];
    // A CSS title holds no line break, so the block rule leaves the caret just after it; an HTML body
    // leaves it just after its first ">". An ANSI character goes in before the caret, which stays put.
    if (isCss(position)) {
        InsertarBloque(*editor, topic.title);
    } else if (isHtml(position)) {
        InsertarHtml(*editor, topic.body);
    } else {
        const EditorRange selection = editor->GetSel();
        // The anchor and caret are kept as line and column before the insertion so that keepCaret
        // can put them back.
        const EditorPosition anchor = editor->positionAt(editor->SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
        const EditorPosition caret = editor->positionAt(editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        // The text goes in at the start of the selection.
        editor->InsertText(topic.body, editor->MakePosition(selection.startLine, selection.startCol));
        keepCaret(*editor, anchor, caret);
        editor->setFocus();
    }
}

bool HelpExplorer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and Enter on the list are consumed as an insertion. Every other event goes on to
        // the default handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            insertarTopico();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
