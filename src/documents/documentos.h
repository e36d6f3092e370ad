#pragma once

#include "documents/documentset.h"
#include "support/textcodec.h"

#include <QObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <array>

class CambiosEnDisco;
class CodeEditor;
class EditorLanguageHandler;
class ArbolDocumentos;
class QStackedWidget;
class QTabBar;
class QWidget;

// The open documents: their records, editing controls and tabs, and the operations that create, open,
// save and activate them. The document area widget (tab strip over stacked editors) is built here.
class Documentos : public QObject {
    Q_OBJECT
public:
    explicit Documentos(QWidget *parentWidget, QObject *parent = nullptr);
    ~Documentos() override;

    QWidget *area() const { return m_area; }
    QTabBar *tabEdicion() const { return m_tabs; }

    DocumentRecord &registro(int n) { return m_set[n]; }
    const DocumentSet &registros() const { return m_set; }
    // Editing control n; controls 2 to 50 are made on first use as copies of control 1. Null (and a
    // warning) for a number outside 1..50.
    CodeEditor *txtCode(int n);
    // Control n when it exists, without creating it.
    CodeEditor *existingCode(int n) const { return DocumentSet::isIndex(n) ? m_editors[std::size_t(n - 1)] : nullptr; }

    int GetIndice();
    // The active document without GetIndice's message; 0 when no tab matches.
    int indiceActivo() const;
    // The editing control of the active document (GetIndice); null, after its message, when none is.
    CodeEditor *editorActivo();
    bool AgregarDocumento(const QString &text, bool nuevo);
    bool AbrirArchivo(const QString &path, bool dado);
    // Puts a text kept from an earlier run back into a new tab: under its file's name and path when it had
    // a file (Save writes there, whether the file is still there or not), as a new untitled document
    // otherwise. It counts as changed until saved. False, after the message, when no tab can take it.
    bool Recuperar(const QString &path, const TextEncoding &encoding, QByteArrayView text);
    // Saves document n (the active one for the Save command; each one by its own index when closing).
    bool GuardarDocumento(int n, bool saveAs);
    bool GuardarArchivo(bool saveAs);
    void GuardarTodos();
    // Closes the active document; false when it stays open (Cancel, a failed save, no active document).
    bool CerrarArchivo();
    void CerrarTodos();
    void ActivarTab(int n);
    void ActualizarTitulo(int n);
    void ActualizarPosicion(CodeEditor *editor);
    bool ArchivoAbierto(const QString &path) const { return m_set.findPath(path) != 0; }
    // The first document (in index order) with unsaved changes; 0 when none.
    int primerModificado() const;
    QString ultimoArchivoAbierto() const { return m_lastOpened; }
    // Brings control n to the front and gives it the focus.
    void mostrar(int n);

    // Files dropped on the window or an editor: each local file opens as the Open command would open
    // it; folders and addresses of other machines are not opened, and the status bar says so.
    void AbrirSoltados(const QList<QUrl> &urls);
    // Looks whether another program changed or removed document n's file and asks what to do. A check
    // the file watcher started stays quiet for a document whose change the user already declined, until
    // the document or the program is activated again.
    void revisarDisco(int n, bool porVigilante = false);
    CambiosEnDisco &cambiosEnDisco() { return *m_disco; }

    // The tree that lists the documents and their functions (null: none).
    void setArbol(ArbolDocumentos *arbol) { m_arbol = arbol; }
    // Completion lists and call tips for every control, those made later included.
    void setLanguageHandler(EditorLanguageHandler *handler);

signals:
    void captionChanged(const QString &caption);
    void positionChanged(int line, int column);
    void recentFilesChanged();
    void favoritesChanged();
    void projectRequested(const QString &path);
    void documentCreated(int n);
    // A file was written: the file explorer's list may have changed.
    void folderContentsChanged();
    void mensajeEstado(const QString &text);

private:
    bool CrearDocumento(const QString &text, bool nuevo);
    // Closes document a, whichever tab is selected.
    bool cerrar(int a);
    // The title record 1 takes back when it is closed: one that no other open document has.
    QString tituloPrimeroLibre() const;
    // The record shown by the tab at position at, found by the tab's key so that equal captions do not
    // matter; 0 when none.
    int registroDePestana(int at) const;
    // A document of this title is already listed (the explorer's nodes, or the records without one).
    bool tituloEnUso(const QString &title) const;
    // Asks for a file name in the save dialog; "" when cancelled or refused.
    QString pedirNombre(int c, const QString &dialogTitle);
    // Writes document c to path under title; on failure reports routine's error and records nothing.
    bool escribir(int c, const QString &path, const QString &title, const QString &routine);
    bool reescanear(int c);
    void comprobarPestanas();
    int tabOf(int n) const;          // tab position whose caption is record n's title; -1 when none
    int nextTabKey() const;
    void activar();
    void connectEditor(CodeEditor *editor);
    // Reads document n's file again, keeping the caret's line.
    void recargar(int n);
    // Saving over a file another program changed since it was read asks first.
    bool confirmarSobrescribir(int c, const QString &path);

    DocumentSet m_set;
    CambiosEnDisco *m_disco = nullptr;
    QSet<int> m_callados;            // declined changes: the watcher does not ask again for these
    bool m_revisando = false;
    bool m_recuperando = false;      // a recovered text takes the place of the file's
    QList<QUrl> m_soltados;          // an editor reports a drop one address at a time
    std::array<CodeEditor *, DocumentSet::kMax> m_editors{};
    QWidget *m_area = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_stack = nullptr;
    QString m_lastOpened;
    ArbolDocumentos *m_arbol = nullptr;
    EditorLanguageHandler *m_languageHandler = nullptr;
};
