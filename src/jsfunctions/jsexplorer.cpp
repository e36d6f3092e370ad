/*
 * Keeps a tree of open documents and their functions in step with each document's function table
 * and with m_nodes, a hash from each node's key to its item. Document nodes hang under the root
 * "kroot" with keys "file-" + n, and function nodes under them carry "#func-" + position after
 * that. A scan (LoadCodeFunctions, LoadCodeFunctions2) fills m_tablas[n - 1] and the shared
 * user-function index. reconstruir then reuses the document's old function nodes for the new list.
 * Clicks and right-button presses on the tree lead back to the editor and the owner's menu through
 * Documentos and a signal.
 */
#include "jsfunctions/jsexplorer.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/functiontable.h"
#include "jsfunctions/scanner.h"
#include "jsfunctions/userfunctionindex.h"
#include "support/dialogs.h"
#include "support/iconos.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Each item stores its key under this role in column 0. m_nodes is indexed by that key, and clicks
// parse it back into a document number.
constexpr int kKeyRole = Qt::UserRole;
// Picture numbers for agregarNodo: picture() gives the function icon only for kFunctionPicture,
// and the document icon for any other number.
constexpr int kDocumentPicture = 7;
constexpr int kFunctionPicture = 6;

// Key of document n's node, e.g. 3 gives "file-3".
QString documentKey(int n)
{
    return QStringLiteral("file-") + QString::number(n);
}

// Made once, from the program's own pictures: drawn only when the tree is first shown, and shared by
// every node of a tree that may hold thousands of functions.
const QIcon &picture(int number)
{
    static const QIcon document = icono(QStringLiteral("SCRIPT"));
    static const QIcon function(QStringLiteral(":/velora/icons/function.svg"));
    return number == kFunctionPicture ? function : document;
}
} // namespace

// Builds the tree inside panel with a margin-free layout. Clicks go to clicEnNodo, and viewport
// events pass through eventFilter.
JsExplorer::JsExplorer(QWidget *panel, Documentos &documentos, QObject *parent)
    : QObject(parent), m_docs(documentos)
{
    m_tree = new QTreeWidget(panel);
    m_tree->setObjectName(QStringLiteral("tvwJs"));
    m_tree->setHeaderHidden(true);
    m_tree->setToolTip(QStringLiteral("Seleccione la función javascript para activarla en el editor"));
    // Equal row heights let the view skip measuring each of possibly thousands of rows.
    m_tree->setUniformRowHeights(true);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { clicEnNodo(item); });
    // Mouse presses on a tree arrive at its viewport, not at the widget itself, so the filter goes
    // there.
    m_tree->viewport()->installEventFilter(this);
}

// Puts the item under parent, or at top level when parent is null, and records it by key. An
// existing key is overwritten in the hash, and the earlier item stays in the tree without being
// reachable by key.
QTreeWidgetItem *JsExplorer::agregarNodo(QTreeWidgetItem *parent, const QString &key, const QString &text, int pic)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKeyRole, key);
    item->setIcon(0, picture(pic));
    if (parent)
        parent->addChild(item);
    else
        m_tree->addTopLevelItem(item);
    m_nodes.insert(key, item);
    return item;
}

void JsExplorer::quitarNodo(QTreeWidgetItem *item)
{
    // Children go first, last to first, so index i stays valid as later children are deleted and
    // each key leaves m_nodes before its item does.
    for (int i = item->childCount() - 1; i >= 0; --i)
        quitarNodo(item->child(i));
    m_nodes.remove(item->data(0, kKeyRole).toString());
    delete item;
}

void JsExplorer::crearRaiz()
{
    // A second call leaves the existing root and its documents untouched.
    if (m_nodes.contains(QStringLiteral("kroot")))
        return;
    agregarNodo(nullptr, QStringLiteral("kroot"), QStringLiteral("Jscripts"), kDocumentPicture)->setExpanded(true);
}

bool JsExplorer::hayNodoConTexto(const QString &text) const
{
    // Walks every node, root and functions included, comparing the exact text.
    for (const QTreeWidgetItem *item : m_nodes)
        if (item->text(0) == text)
            return true;
    return false;
}

void JsExplorer::agregarDocumento(int n, const QString &title)
{
    // Re-adding number n drops its old table and its node with all its functions. n must be from 1
    // to the array's size, as at() throws otherwise.
    m_tablas.at(n - 1).clear();
    if (QTreeWidgetItem *old = nodo(documentKey(n)))
        quitarNodo(old);
    // Without crearRaiz, nodo returns null and the document becomes a top-level node.
    agregarNodo(nodo(QStringLiteral("kroot")), documentKey(n), title, kDocumentPicture);
}

void JsExplorer::renombrarDocumento(int n, const QString &title)
{
    if (QTreeWidgetItem *item = nodo(documentKey(n)))
        item->setText(0, title);
}

void JsExplorer::quitarDocumento(int n)
{
    m_tablas.at(n - 1).clear();
    if (QTreeWidgetItem *item = nodo(documentKey(n)))
        quitarNodo(item);
}

void JsExplorer::seleccionarDocumento(int n)
{
    QTreeWidgetItem *item = nodo(documentKey(n));
    if (!item)
        return;
    item->setExpanded(true);
    m_tree->setCurrentItem(item);
    // Handling it as a click activates the document's tab and puts the caret on its first line.
    clicEnNodo(item);
}

void JsExplorer::RemoveFunctionNodes(int n)
{
    // Deletes the childless function nodes that sacarNodosFuncion hands back.
    qDeleteAll(sacarNodosFuncion(n));
}

// Returns only childless function nodes. A function node with children of its own is destroyed
// with them instead.
QList<QTreeWidgetItem *> JsExplorer::sacarNodosFuncion(int n)
{
    QList<QTreeWidgetItem *> taken;
    QTreeWidgetItem *document = nodo(documentKey(n));
    if (!document)
        return taken;
    // The "#" keeps document 1's functions apart from document 12's.
    const QString prefix = documentKey(n) + QLatin1Char('#');
    // Taken out all at once: removed one by one, each would shift the rest of a list that may hold
    // thousands of functions, and tell the view.
    QList<QTreeWidgetItem *> kept;
    for (QTreeWidgetItem *child : document->takeChildren()) {
        const QString key = child->data(0, kKeyRole).toString();
        if (!key.startsWith(prefix)) {
            kept.append(child);
        } else if (child->childCount() > 0) {
            quitarNodo(child);
        } else {
            m_nodes.remove(key);
            taken.append(child);
        }
    }
    // Non-function children go back in their original order in one call.
    document->addChildren(kept);
    return taken;
}

bool JsExplorer::reescanearDocumento(int n)
{
    RemoveFunctionNodes(n);
    // The title is looked up again, so the table filled is that of the document findTitle returns
    // for it.
    return LoadCodeFunctions(m_docs.registro(n).title, documentKey(n));
}

bool JsExplorer::LoadCodeFunctions(const QString &title, const QString &parentKey)
{
    const int n = m_docs.registros().findTitle(title);
    if (n == 0) {
        // No record to look the file up in, as when the document's number is out of range.
        dialogs().routineError(QStringLiteral("LoadCodeFunctions"), 9, QStringLiteral("Subscript out of range"));
        return false;
    }
    // Cleared before scanning, so a failed scan leaves an empty table.
    m_tablas.at(n - 1).clear();
    FunctionTable table;
    int number = 0;
    QString description;
    // Reads the file at the record's path, not the editor's text. On failure number and
    // description come back filled for the report.
    if (!ScanFile(m_docs.registro(n).path, table, &number, &description)) {
        dialogs().routineError(QStringLiteral("LoadCodeFunctions"), number, description);
        return false;
    }
    reconstruir(n, parentKey, table);
    return true;
}

bool JsExplorer::LoadCodeFunctions2(int n, const QString &parentKey, const QString &text)
{
    // The temporary UTF-8 array lives until this call returns.
    return LoadCodeFunctions2(n, parentKey, QByteArrayView(text.toUtf8()));
}

bool JsExplorer::LoadCodeFunctions2(int n, const QString &parentKey, QByteArrayView utf8)
{
    // Guards the at() below.
    if (!DocumentSet::isIndex(n)) {
        qCWarning(lcDocuments) << "no document to scan" << n;
        return false;
    }
    m_tablas.at(n - 1).clear();
    reconstruir(n, parentKey, ScanBytes(utf8));
    return true;
}

void JsExplorer::reconstruir(int n, const QString &parentKey, const FunctionTable &table)
{
    m_tablas.at(n - 1) = table;
    UserFunctionIndex &index = userFunctionIndex();
    // The index is shared: it is cleared and refilled from this table alone, so other documents'
    // functions leave it.
    index.clear();
    // The document's old nodes take the new list's keys and labels: after one function of thousands is
    // deleted nearly all of them are wanted again, and making and destroying each costs more than that.
    const QList<QTreeWidgetItem *> spare = sacarNodosFuncion(n);
    QStringList errors;
    const QList<RebuildStep> steps = RebuildIndex(table, index, &errors);
    for (const QString &error : errors)
        dialogs().error(QStringLiteral("AddFunc : ") + error);
    QTreeWidgetItem *parent = nodo(parentKey);
    // With no parent node, the table and index still stand but no function nodes are shown, and
    // the spare items are freed.
    if (!parent) {
        qDeleteAll(spare);
        return;
    }
    // One insertion for the whole list: a file with thousands of functions must not repaint per node.
    m_tree->setUpdatesEnabled(false);
    QList<QTreeWidgetItem *> items;
    items.reserve(steps.size());
    for (const RebuildStep &step : steps) {
        QTreeWidgetItem *item;
        // Reused items keep their function icon. E.g. 5 spare and 7 steps: items 0–4 reuse spares
        // and 5–6 are new. With 9 spare, spares 7 and 8 are deleted below.
        if (items.size() < spare.size()) {
            item = spare.at(items.size());
            item->setText(0, step.label);
        } else {
            item = new QTreeWidgetItem(QStringList{step.label});
            item->setIcon(0, picture(kFunctionPicture));
        }
        // The key takes step.position as RebuildIndex reports it, not the item's index.
        const QString key = parentKey + QStringLiteral("#func-") + QString::number(step.position);
        item->setData(0, kKeyRole, key);
        m_nodes.insert(key, item);
        items.append(item);
    }
    for (qsizetype i = items.size(); i < spare.size(); ++i)
        delete spare.at(i);
    parent->addChildren(items);
    m_tree->setUpdatesEnabled(true);
}

const FunctionTable &JsExplorer::funciones(int n) const
{
    // Returned for numbers outside the set, so callers always get a readable empty table.
    static const FunctionTable none;
    if (DocumentSet::isIndex(n))
        return m_tablas.at(n - 1);
    qCWarning(lcDocuments) << "no function table for document" << n;
    return none;
}

QString JsExplorer::FunctionLabel(int n, int position) const
{
    const FunctionTable &table = funciones(n);
    // Positions are 1-based: 0, negatives or numbers past the size give "".
    if (position < 1 || position > table.size())
        return {};
    return ::FunctionLabel(table.at(position - 1));
}

int JsExplorer::AgregarEntrada(int n, const FunctionEntry &entry)
{
    if (!DocumentSet::isIndex(n))
        return 0;
    FunctionTable &table = m_tablas.at(n - 1);
    table.append(entry);
    // The new size is the position: a table of 4 entries gives 5 and key "file-n#func-5". The
    // table grows even when the document has no node.
    const int position = int(table.size());
    if (QTreeWidgetItem *document = nodo(documentKey(n)))
        agregarNodo(document, documentKey(n) + QStringLiteral("#func-") + QString::number(position),
                    ::FunctionLabel(entry), kFunctionPicture);
    QString error;
    // A failed registration is reported, but the entry stays in the table and tree.
    if (!userFunctionIndex().AddFunc(entry.name, entry.parameters, &error))
        dialogs().error(QStringLiteral("AddFunc : ") + error);
    return position;
}

bool JsExplorer::GoToFunction(int n, const QString &label)
{
    // No editor for n ends the search without a message.
    CodeEditor *editor = m_docs.txtCode(n);
    if (!editor)
        return false;
    const QString target = QStringLiteral("function ") + label.toLower();
    const int lines = editor->GetLineCount();
    for (int line = 0; line < lines; ++line) {
        // This is a prefix match on the normalised lower-case line: the first line beginning with
        // the target wins.
        if (!normalizeLine(editor->GetLine(line)).toLower().startsWith(target))
            continue;
        editor->SelectLine(line);
        // Scrolls only when the text is longer than the view and the line is not already at the
        // top.
        if (lines > editor->GetVisibleLineCount() && editor->GetTopLine() != line)
            editor->SetTopLine(line);
        editor->SetCaret(line, 0);
        editor->setHighlightedLine(line);
        return true;
    }
    dialogs().error(QStringLiteral("The selected function was not found."));
    return false;
}

QString JsExplorer::clave(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kKeyRole).toString() : QString();
}

int JsExplorer::documentoDeClave(const QString &key)
{
    // "file-12#func-3": dash 4, end 7, mid(5, 2) gives 12. "file-7" has no '#', so end is 6 and it
    // gives 7. "kroot" gives 0, which no isIndex check accepts.
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    qsizetype end = key.indexOf(QLatin1Char('#'));
    if (end < 0)
        end = key.size();
    return key.mid(dash + 1, end - dash - 1).toInt();
}

void JsExplorer::clicEnNodo(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QString key = item->data(0, kKeyRole).toString();
    // The root and any key not starting "file-" are ignored.
    if (!key.startsWith(QLatin1String("file-")))
        return;
    const int n = documentoDeClave(key);
    // A free record has no open document to show.
    if (!DocumentSet::isIndex(n) || m_docs.registro(n).isFree())
        return;
    m_docs.ActivarTab(n);
    CodeEditor *editor = m_docs.txtCode(n);
    // A '#' marks a function node, whose text is the label GoToFunction searches for.
    if (key.contains(QLatin1Char('#'))) {
        GoToFunction(n, item->text(0));
    } else {
        // Moving the caret brings the start into view; selecting the first line first would lay out and
        // scroll through all of it, which costs seconds on a minified file's single line.
        editor->SetCaret(0, 0);
        editor->setHighlightedLine(0);
    }
    m_docs.mostrar(n);
}

bool JsExplorer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The filter runs before the view handles the press, so this is the item that was current
        // before the click. "file" also matches function keys.
        const QTreeWidgetItem *selected = m_tree->currentItem();
        if (mouse->button() == Qt::RightButton && selected
            && selected->data(0, kKeyRole).toString().startsWith(QLatin1String("file"))) {
            emit menuFuncionesPedido(mouse->globalPosition().toPoint());
            // Swallowing the press keeps the current item from changing under the menu.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
