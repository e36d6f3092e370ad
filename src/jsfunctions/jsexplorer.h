#pragma once

#include "documents/arboldocumentos.h"
#include "documents/documentset.h"
#include "jsfunctions/functionentry.h"

#include <QHash>
#include <QObject>

#include <array>

class Documentos;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The Javascript Explorer: the tree tvwJs of open documents and their functions, the scans that fill it,
// and the jump from a function node to its header line. It keeps each document's function table.
class JsExplorer : public QObject, public ArbolDocumentos {
    Q_OBJECT
public:
    JsExplorer(QWidget *panel, Documentos &documentos, QObject *parent = nullptr);

    QTreeWidget *tvwJs() const { return m_tree; }

    void crearRaiz();
    // The node with this key; null when none.
    QTreeWidgetItem *nodo(const QString &key) const { return m_nodes.value(key); }
    bool hayNodoConTexto(const QString &text) const override;
    void agregarDocumento(int n, const QString &title) override;
    void renombrarDocumento(int n, const QString &title) override;
    void quitarDocumento(int n) override;
    // Expands and selects document n's node and handles it as a click on it.
    void seleccionarDocumento(int n) override;
    bool reescanearDocumento(int n) override;

    // Document n's functions as the last scan found them; none for a number outside the set.
    const FunctionTable &funciones(int n) const;

    // Scans the saved file of the first document titled title into its table, tree and the user-function
    // index; reports "LoadCodeFunctions : ..." and answers false when the file cannot be read.
    bool LoadCodeFunctions(const QString &title, const QString &parentKey);
    // The same over text the program assembled itself.
    bool LoadCodeFunctions2(int n, const QString &parentKey, const QString &text);
    // The same over an editing control's own bytes (CodeEditor::bytes), spared two copies of a large text.
    bool LoadCodeFunctions2(int n, const QString &parentKey, QByteArrayView utf8);
    void RemoveFunctionNodes(int n);
    bool GoToFunction(int n, const QString &label);
    QString FunctionLabel(int n, int position) const;
    // Appends entry to the end of document n's table (out of order until its next scan) with its node and
    // its registration in the user-function index, reporting "AddFunc : ..." when that fails; 0 for a
    // number outside the set, else the entry's position.
    int AgregarEntrada(int n, const FunctionEntry &entry);

    void clicEnNodo(QTreeWidgetItem *item);

    // The key of a node of the tree; "" for none.
    static QString clave(const QTreeWidgetItem *item);
    // The document number of a key "file-" + n, with or without "#func-" + position after it.
    static int documentoDeClave(const QString &key);

signals:
    // Right button on a document or function node: the owner shows the Functions menu here.
    void menuFuncionesPedido(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidgetItem *agregarNodo(QTreeWidgetItem *parent, const QString &key, const QString &text, int picture);
    void quitarNodo(QTreeWidgetItem *item);
    // Document n's function nodes, taken out of the tree and the keys: to delete or to use again.
    QList<QTreeWidgetItem *> sacarNodosFuncion(int n);
    void reconstruir(int n, const QString &parentKey, const FunctionTable &table);

    Documentos &m_docs;
    QTreeWidget *m_tree = nullptr;
    QHash<QString, QTreeWidgetItem *> m_nodes;
    std::array<FunctionTable, DocumentSet::kMax> m_tablas;
};
