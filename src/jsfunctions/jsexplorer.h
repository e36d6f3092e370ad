#pragma once

#include "jsfunctions/functionentry.h"

#include <QHash>
#include <QObject>

class Documentos;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The Javascript Explorer: the tree tvwJs of open documents and their functions, the scans that fill it,
// and the jump from a function node to its header line.
class JsExplorer : public QObject {
    Q_OBJECT
public:
    JsExplorer(QWidget *panel, Documentos &documentos, QObject *parent = nullptr);

    QTreeWidget *tvwJs() const { return m_tree; }

    void crearRaiz();
    // The node with this key; null when none.
    QTreeWidgetItem *nodo(const QString &key) const { return m_nodes.value(key); }
    bool hayNodoConTexto(const QString &text) const;
    void agregarDocumento(int n, const QString &title);
    void renombrarDocumento(int n, const QString &title);
    void quitarDocumento(int n);
    // Expands and selects document n's node and handles it as a click on it.
    void seleccionarDocumento(int n);

    // Scans the saved file of the first document titled title into its table, tree and the user-function
    // index; reports "LoadCodeFunctions : ..." and answers false when the file cannot be read.
    bool LoadCodeFunctions(const QString &title, const QString &parentKey);
    // The same over text the program assembled itself.
    bool LoadCodeFunctions2(int n, const QString &parentKey, const QString &text);
    void RemoveFunctionNodes(int n);
    bool GoToFunction(int n, const QString &label);
    QString FunctionLabel(int n, int position) const;

    void clicEnNodo(QTreeWidgetItem *item);

signals:
    // Right button on a document or function node: the owner shows the Functions menu here.
    void menuFuncionesPedido(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidgetItem *agregarNodo(QTreeWidgetItem *parent, const QString &key, const QString &text, int picture);
    void quitarNodo(QTreeWidgetItem *item);
    void reconstruir(int n, const QString &parentKey, const FunctionTable &table);
    static int documentoDeClave(const QString &key);

    Documentos &m_docs;
    QTreeWidget *m_tree = nullptr;
    QHash<QString, QTreeWidgetItem *> m_nodes;
};
