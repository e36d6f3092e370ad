/*
 * Keeps the open documents' records, their editing controls and the tab strip in step. A document
 * is known by its record number n (1..50), which also picks editing control n in the stack. A tab
 * finds its record by the integer key in its tab data, or failing that by its caption, which
 * equals the record's title. Tab 0 is never removed and pairs with record 1; other tabs are added
 * and removed as documents open and close. Many operations change tabs inside a QSignalBlocker and
 * then call activar or mostrar themselves, because currentChanged is what normally shows the
 * editor, updates the caption and schedules the disk check.
 */
#include "documents/documentos.h"

#include "documents/arboldocumentos.h"
#include "documents/cambiosendisco.h"
#include "editor/codeeditor.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/recientes.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// Compared with the lowercased extension, so "page.JS" counts as known; "jsm" is handled apart as
// a project.
const QStringList kKnownExtensions{QStringLiteral("js"),    QStringLiteral("html"), QStringLiteral("htm"),
                                   QStringLiteral("xhtml"), QStringLiteral("css"),  QStringLiteral("xml")};

// Taken from the file's own name, so that a dot in a folder name ("my.site/page.js") does not count.
QString extensionOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // No dot gives "", which is not in kKnownExtensions; "a.b.js" gives "js" because the last dot
    // counts.
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}
} // namespace

Documentos::Documentos(QWidget *parentWidget, QObject *parent) : QObject(parent)
{
    m_disco = new CambiosEnDisco(this);
    // Only the document in front asks, and only while no other window of ours waits for an answer; the
    // others are looked at when they come to the front.
    connect(m_disco, &CambiosEnDisco::posibleCambio, this, [this](int n) {
        if (n == indiceActivo() && QApplication::applicationState() == Qt::ApplicationActive
            && !QApplication::activeModalWidget() && !Dialogs::showing())
            revisarDisco(n, true);
    });
    // Coming back to the program forgets every declined change, so the watcher may ask again; the
    // check waits for the activation to finish.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            return;
        m_callados.clear();
        if (const int n = indiceActivo())
            QTimer::singleShot(0, this, [this, n] { revisarDisco(n); });
    });
    m_area = new QWidget(parentWidget);
    auto *layout = new QVBoxLayout(m_area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs = new QTabBar(m_area);
    m_tabs->setObjectName(QStringLiteral("tabEdicion"));
    m_tabs->setExpanding(false);
    m_tabs->setDocumentMode(true);
    m_stack = new QStackedWidget(m_area);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);

    // Control 1 exists from the start and stays; its tab, designed "Sin Titulo 1", is never removed.
    m_tabs->addTab(QStringLiteral("Sin Titulo 1"));
    // Key 1 is the tab key that record 1 takes in AgregarDocumento and cerrar; nextTabKey never
    // hands it to another tab while this tab holds it.
    m_tabs->setTabData(0, 1);
    // Made first: every later control copies its appearance from control 1.
    txtCode(1);
    // Connected only after the first tab exists, so adding it does not call activar before any
    // record is filled.
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { activar(); });
}

Documentos::~Documentos() = default;

CodeEditor *Documentos::txtCode(int n)
{
    if (!DocumentSet::isIndex(n)) {
        qCWarning(lcDocuments) << "no editing control" << n;
        return nullptr;
    }
    // A reference into the array, so the new control is stored in place for every later call.
    CodeEditor *&editor = m_editors[std::size_t(n - 1)];
    if (!editor) {
        editor = new CodeEditor(n, m_stack);
        editor->setObjectName(QStringLiteral("txtCode%1").arg(n));
        if (n > 1)
            editor->copyAppearanceFrom(*m_editors.at(0));
        editor->setLanguageHandler(m_languageHandler);
        m_stack->addWidget(editor);
        connectEditor(editor);
    }
    return editor;
}

void Documentos::setLanguageHandler(EditorLanguageHandler *handler)
{
    m_languageHandler = handler;
    for (CodeEditor *editor : m_editors)
        if (editor)
            editor->setLanguageHandler(handler);
}

void Documentos::connectEditor(CodeEditor *editor)
{
    connect(editor, &CodeEditor::selectionMoved, this, [this, editor] { ActualizarPosicion(editor); });
    // Opening files shows questions: not inside the drop, which the file manager waits for.
    connect(editor, &QsciScintillaBase::SCN_URIDROPPED, this, [this](const QUrl &url) {
        if (m_soltados.isEmpty())
            QTimer::singleShot(0, this, [this] { AbrirSoltados(std::exchange(m_soltados, {})); });
        m_soltados << url;
    });
}

int Documentos::indiceActivo() const
{
    // With no current tab the caption is "", which matches no record, since a record with an empty
    // title counts as free.
    return m_set.findTitle(m_tabs->tabText(m_tabs->currentIndex()));
}

int Documentos::GetIndice()
{
    const int n = indiceActivo();
    if (n == 0)
        dialogs().error(QStringLiteral("Error on procedure (GetIndice). Funcion devuelve 0"));
    return n;
}

CodeEditor *Documentos::editorActivo()
{
    const int n = GetIndice();
    return n == 0 ? nullptr : txtCode(n);
}

int Documentos::tabOf(int n) const
{
    // Matches by caption only, so it gives the first tab whose caption equals the title.
    const QString &title = m_set[n].title;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == title)
            return i;
    return -1;
}

int Documentos::nextTabKey() const
{
    // The smallest positive key no tab holds: with keys 1, 2 and 4 in use it returns 3. The loop
    // ends because the tabs are finitely many.
    for (int key = 1;; ++key) {
        bool used = false;
        for (int i = 0; i < m_tabs->count() && !used; ++i)
            used = m_tabs->tabData(i).toInt() == key;
        if (!used)
            return key;
    }
}

bool Documentos::AgregarDocumento(const QString &text, bool nuevo)
{
    // CrearDocumento takes firstFree again and gets this same b, since nothing is filled between
    // the two calls.
    const int b = m_set.firstFree();
    if (b > DocumentSet::kMax) {
        dialogs().error(QStringLiteral("Only ") + QString::number(DocumentSet::kMax) + QStringLiteral(" files to be edit."));
        return false;
    }
    if (nuevo) {
        // A new document is numbered by its record: "Sin Titulo" with record 3 free becomes "Sin
        // Titulo 3".
        const QString name = text + QLatin1Char(' ') + QString::number(b);
        if (tituloEnUso(name)) {
            dialogs().error(QStringLiteral("File already open."));
            return false;
        }
        if (!CrearDocumento(name, true))
            return false;
    } else {
        const QString name = QFileInfo(text).fileName();
        if (tituloEnUso(name)) {
            dialogs().error(QStringLiteral("File : ") + name + QStringLiteral(" already open."));
            return false;
        }
        if (!CrearDocumento(text, false))
            return false;
    }

    // Blocks currentChanged, so activar does not run while the record and tab are half set up; the
    // branch without a tree shows the editor itself through mostrar.
    const QSignalBlocker block(m_tabs);
    if (b == 1) {
        // Record 1 always takes the permanent tab 0 instead of a new one.
        m_tabs->setTabText(0, m_set[1].title);
        m_tabs->setTabData(0, 1);
        m_set[1].tab = 1;
    } else {
        const int key = nextTabKey();
        const int at = m_tabs->addTab(m_set[b].title);
        m_tabs->setTabData(at, key);
        m_set[b].tab = key;
    }
    ActualizarTitulo(b);
    if (m_arbol) {
        m_arbol->seleccionarDocumento(b);
    } else {
        ActivarTab(b);
        txtCode(b)->SetCaret(0, 0);
        mostrar(b);
    }
    emit documentCreated(b);
    return true;
}

bool Documentos::tituloEnUso(const QString &title) const
{
    return m_arbol ? m_arbol->hayNodoConTexto(title) : m_set.findTitle(title) != 0;
}

bool Documentos::CrearDocumento(const QString &text, bool nuevo)
{
    const int b = m_set.firstFree();
    if (b > DocumentSet::kMax)
        return false;
    DocumentRecord &r = m_set[b];
    CodeEditor *editor = txtCode(b);
    r.title = nuevo ? text : QFileInfo(text).fileName();
    r.path = nuevo ? QString() : text;
    r.open = true;
    r.untitled = nuevo;
    if (m_arbol)
        m_arbol->agregarDocumento(b, r.title);
    if (nuevo) {
        // A new document is UTF-8 with CRLF breaks, and starts unchanged: closing it untouched asks nothing.
        editor->setEncoding(TextEncoding());
        editor->SetText(EsqueletoNuevoDocumento());
        // Emptying the undo history keeps Undo from removing the skeleton text.
        editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        editor->setModified(false);
        return true;
    }
    // The text is put in afterwards by Recuperar, so the file is not read; it may even be gone,
    // hence the rescan only when it is still a file.
    if (m_recuperando) {
        if (m_arbol && QFileInfo(text).isFile())
            m_arbol->reescanearDocumento(b);
        // The watcher still starts from this path, so a later change by another program is
        // noticed.
        m_disco->recordar(b, text);
        return true;
    }
    if (m_arbol)
        m_arbol->reescanearDocumento(b);
    if (!editor->LoadFile(text)) {
        dialogs().routineError(QStringLiteral("LoadFile"), editor->lastErrorNumber(), editor->lastErrorText());
        if (m_arbol)
            m_arbol->quitarDocumento(b);
        // Clearing the record frees index b again for the next document.
        r.clear();
        return false;
    }
    m_disco->recordar(b, text);
    return true;
}

bool Documentos::AbrirArchivo(const QString &path, bool dado)
{
    if (ProgramFolder::CarpetaActual().isEmpty())
        ProgramFolder::setCarpetaActual(ProgramFolder::path());
    QString file = path;
    if (dado) {
        if (!QFileInfo(file).isFile()) {
            dialogs().error(QStringLiteral("File not exists!"));
            return false;
        }
    } else {
        FileRequest request;
        request.title = QStringLiteral("Open javaScript files");
        request.filter = FiltroArchivos();
        request.defaultSuffix = QStringLiteral("js");
        request.mustExist = true;
        file = dialogs().openFile(request);
        if (file.isEmpty())
            return false;
    }

    const QString extension = extensionOf(file);
    // A project file is handed on through projectRequested and never opens as a document.
    if (extension == QLatin1String("jsm")) {
        emit projectRequested(file);
        m_lastOpened = file;
        return true;
    }
    if (!kKnownExtensions.contains(extension)) {
        const MsgAnswer answer = dialogs().askYesNo(
            QStringLiteral("I can't see a valid file\n\nAre you sure to open\n\n(If you say Yes at your own risk)"));
        if (answer != MsgAnswer::Yes)
            return false;
    }
    // The file joins the recent list before AgregarDocumento runs; the return value stays true
    // whether or not a tab took it.
    AgregarReciente(ProgramFolder::ArchivoIni(), file, QStringLiteral("archivos"), QStringLiteral("arch"));
    emit recentFilesChanged();
    AgregarDocumento(file, false);
    m_lastOpened = file;
    return true;
}

bool Documentos::Recuperar(const QString &path, const TextEncoding &encoding, QByteArrayView text)
{
    // Read before AgregarDocumento, which fills this same lowest free record.
    const int b = m_set.firstFree();
    // Only a document with a path skips reading its file; an untitled one gets the skeleton, which
    // SetTextUnsaved then replaces.
    m_recuperando = !path.isEmpty();
    const bool added = path.isEmpty() ? AgregarDocumento(QStringLiteral("Sin Titulo"), true)
                                      : AgregarDocumento(path, false);
    // Reset on both outcomes, so a later ordinary open reads its file again.
    m_recuperando = false;
    if (!added)
        return false;
    CodeEditor *editor = txtCode(b);
    // The encoding is set before the text, so the recovered text is saved with the encoding it
    // had.
    editor->setEncoding(encoding);
    editor->SetTextUnsaved(text);
    editor->SetCaret(0, 0);
    return true;
}

bool Documentos::GuardarArchivo(bool saveAs)
{
    const int c = GetIndice();
    return c != 0 && GuardarDocumento(c, saveAs);
}

QString Documentos::pedirNombre(int c, const QString &dialogTitle)
{
    FileRequest request;
    request.title = dialogTitle;
    request.filter = FiltroArchivos();
    request.defaultSuffix = QStringLiteral("js");
    request.initialFolder = ProgramFolder::CarpetaActual();
    request.confirmOverwrite = true;
    const QString path = dialogs().saveFile(request);
    if (path.isEmpty())
        return {};
    // Saved titles are lowercased, so "Page.JS" becomes the caption "page.js".
    const QString title = QFileInfo(path).fileName().toLower();
    const int other = m_set.findTitle(title);
    // Saving document c again under its own name is allowed; only another record with that title
    // refuses it.
    if (other != 0 && other != c) {
        // Two tabs with one caption could not be told apart.
        dialogs().error(QStringLiteral("File : ") + title + QStringLiteral(" already open."));
        return {};
    }
    return path;
}

bool Documentos::escribir(int c, const QString &path, const QString &title, const QString &routine)
{
    CodeEditor *editor = txtCode(c);
    if (!confirmarSobrescribir(c, path))
        return false;
    if (!editor->SaveFile(path)) {
        // Nothing is recorded for a write that failed: the document stays changed and under its old name.
        dialogs().routineError(routine, editor->lastErrorNumber(), editor->lastErrorText());
        return false;
    }
    DocumentRecord &r = m_set[c];
    // Looked up before the title changes: tabOf finds the tab by the old caption.
    const int at = tabOf(c);
    r.title = title;
    r.path = path;
    r.untitled = false;
    // The watcher's baseline becomes the file just written, so this save is not reported as
    // another program's change.
    m_disco->recordar(c, path);
    if (at >= 0)
        m_tabs->setTabText(at, title);
    if (m_arbol)
        m_arbol->renombrarDocumento(c, title);
    const QString ini = ProgramFolder::ArchivoIni();
    AgregarReciente(ini, path, QStringLiteral("archivos"), QStringLiteral("arch"));
    AgregarReciente(ini, path, QStringLiteral("favoritos"), QStringLiteral("fav"), kFavoritosMax);
    // At every save, not once per command: Save All may stop half-way, after some files were saved.
    emit favoritesChanged();
    return true;
}

bool Documentos::reescanear(int c)
{
    return !m_arbol || m_arbol->reescanearDocumento(c);
}

bool Documentos::GuardarDocumento(int c, bool saveAs)
{
    if (!DocumentSet::isIndex(c) || m_set[c].isFree()) {
        qCWarning(lcDocuments) << "no document to save" << c;
        return false;
    }
    const DocumentRecord &r = m_set[c];
    // An unchanged document counts as saved; Save As always writes.
    if (!saveAs && !txtCode(c)->IsModified())
        return true;
    if (ProgramFolder::CarpetaActual().isEmpty())
        ProgramFolder::setCarpetaActual(ProgramFolder::path());

    QString path = r.path;
    if (r.untitled || saveAs) {
        path = pedirNombre(c, QStringLiteral("Save file As ...."));
        if (path.isEmpty())
            return false;
    }
    // An existing file keeps its recorded title; only a newly chosen name is lowercased.
    const QString title = (r.untitled || saveAs) ? QFileInfo(path).fileName().toLower() : r.title;
    const QFileInfo info(path);
    // Only an existing file can be read-only; a new path goes straight to escribir.
    if (info.exists() && !(info.permissions() & QFile::WriteOwner)) {
        dialogs().error(QStringLiteral("The file is marked readonly."));
        return false;
    }
    if (!escribir(c, path, title, QStringLiteral("SaveFile")))
        return false;
    emit recentFilesChanged();
    ActualizarTitulo(c);
    const bool scanned = reescanear(c);
    emit folderContentsChanged();
    // The file is already written when this is false: only the tree's rescan failed.
    return scanned;
}

void Documentos::GuardarTodos()
{
    // Index order, not tab order. Controls never created hold no changes and are skipped without
    // being made.
    for (int c = 1; c <= DocumentSet::kMax; ++c) {
        const DocumentRecord &r = m_set[c];
        if (r.isFree() || !existingCode(c) || !existingCode(c)->IsModified())
            continue;
        if (ProgramFolder::CarpetaActual().isEmpty())
            ProgramFolder::setCarpetaActual(ProgramFolder::path());
        QString path = r.path;
        QString title = r.title;
        if (r.untitled) {
            path = pedirNombre(c, QStringLiteral("Save file ..."));
            // Cancelling one name dialog ends Save All; files already saved stay saved, and the
            // last two signals are not sent.
            if (path.isEmpty())
                return;
            title = QFileInfo(path).fileName().toLower();
        }
        if (!escribir(c, path, title, QStringLiteral("SaveAll")) || !reescanear(c))
            return;
    }
    emit recentFilesChanged();
    emit folderContentsChanged();
}

bool Documentos::CerrarArchivo()
{
    const int a = GetIndice();
    return a != 0 && cerrar(a);
}

bool Documentos::cerrar(int a)
{
    if (!DocumentSet::isIndex(a) || m_set[a].isFree()) {
        qCWarning(lcDocuments) << "no document to close" << a;
        return false;
    }
    if (txtCode(a)->IsModified()) {
        // No saves nothing and closes; Cancel or a failed save keeps the document open.
        const MsgAnswer answer = dialogs().askYesNoCancel(QStringLiteral("Save changes to file : ") + m_set[a].title);
        if (answer == MsgAnswer::Cancel)
            return false;
        if (answer == MsgAnswer::Yes && !GuardarDocumento(a, false))
            return false;
    }
    if (m_arbol)
        m_arbol->quitarDocumento(a);
    int tabAt = -1;
    // Found by key while the record still holds its tab key, which clear erases.
    for (int i = 0; i < m_tabs->count() && tabAt < 0; ++i)
        if (registroDePestana(i) == a)
            tabAt = i;
    m_set[a].clear();
    m_disco->olvidar(a);
    m_callados.remove(a);

    const QSignalBlocker block(m_tabs);
    CodeEditor *editor = txtCode(a);
    if (a == 1) {
        // Record 1 was just cleared, so the closed document's own title does not count as taken.
        const QString title = tituloPrimeroLibre();
        m_tabs->setTabText(0, title);
        // firstFree now returns 1, so the new document fills record 1 again behind tab 0.
        CrearDocumento(title, true);
        m_set[1].tab = 1;
    } else if (tabAt > 0) {
        m_tabs->removeTab(tabAt);
    }
    // The first document comes back empty, and a reused control must not carry the old text.
    editor->setEncoding(TextEncoding());
    editor->SetText(QString());
    editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor->setModified(false);
    // The tab signals are blocked, so activar is called directly to show the front document and
    // check it.
    m_tabs->setCurrentIndex(0);
    activar();
    comprobarPestanas();
    return true;
}

void Documentos::CerrarTodos()
{
    // Each tab is closed as the document it shows, not as the first document of its caption, and a round
    // that removes no tab ends the command: whatever the titles, it cannot go round for ever.
    while (m_tabs->count() > 1) {
        // Closing from the last tab down leaves tab 0, which cannot be removed, for the final
        // call.
        const int last = m_tabs->count() - 1;
        m_tabs->setCurrentIndex(last);
        if (!cerrar(registroDePestana(last)))
            return; // Cancel or a failed save: that document stays open and Close All ends
        if (m_tabs->count() > last) {
            qCWarning(lcDocuments) << "Close All: the last tab was not removed";
            return;
        }
    }
    // Record 1 is never freed for good: cerrar refills it with a new empty document.
    cerrar(registroDePestana(0));
}

int Documentos::registroDePestana(int at) const
{
    if (at < 0 || at >= m_tabs->count())
        return 0;
    // Tabs store their key as plain integer data; a record whose tab equals that key wins.
    const int key = m_tabs->tabData(at).toInt();
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (!m_set[n].isFree() && m_set[n].tab == key)
            return n;
    // A tab whose key no record holds falls back to its caption.
    return m_set.findTitle(m_tabs->tabText(at));
}

QString Documentos::tituloPrimeroLibre() const
{
    // A file may be named like a new document; two tabs of one caption could not be told apart.
    const QString base = QStringLiteral("Sin Titulo 1");
    QString title = base;
    // Tries "Sin Titulo 1", then "Sin Titulo 1 (2)", "Sin Titulo 1 (3)" and so on, checking the
    // records and the tree.
    for (int copy = 2; m_set.findTitle(title) != 0 || tituloEnUso(title); ++copy)
        title = base + QStringLiteral(" (") + QString::number(copy) + QLatin1Char(')');
    return title;
}

void Documentos::comprobarPestanas()
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        // A caption with no record is only reported; the tab stays.
        if (!m_set.findTitle(m_tabs->tabText(i)))
            dialogs().error(QStringLiteral("Program error. Tabulador Title ") + m_tabs->tabText(i)
                            + QStringLiteral(" was not found in array"));
    }
    for (int n = 1; n <= DocumentSet::kMax; ++n) {
        DocumentRecord &r = m_set[n];
        // A record that no tab shows is dropped, with its tree node, so it cannot stay open
        // unseen.
        if (!r.isFree() && tabOf(n) < 0) {
            if (m_arbol)
                m_arbol->quitarDocumento(n);
            r.clear();
        }
    }
}

void Documentos::ActivarTab(int n)
{
    if (!DocumentSet::isIndex(n)) {
        qCWarning(lcDocuments) << "no document to activate" << n;
        return;
    }
    const int at = tabOf(n);
    // Changing the tab fires currentChanged and so activar, unless the caller has the signals
    // blocked.
    if (at >= 0)
        m_tabs->setCurrentIndex(at);
}

void Documentos::activar()
{
    const int d = indiceActivo();
    if (d == 0)
        return;
    mostrar(d);
    ActualizarTitulo(d);
    // After the switch has finished: a question must not come up in the middle of it.
    m_callados.remove(d);
    QTimer::singleShot(0, this, [this, d] { revisarDisco(d); });
}

void Documentos::mostrar(int n)
{
    CodeEditor *editor = txtCode(n);
    if (!editor)
        return;
    m_stack->setCurrentWidget(editor);
    // Also before the window is shown or while it is inactive: the window then gives the keys to this
    // editor when it becomes active.
    editor->setFocus();
}

void Documentos::ActualizarTitulo(int d)
{
    if (!DocumentSet::isIndex(d)) {
        qCWarning(lcDocuments) << "no document to show in the caption" << d;
        return;
    }
    const DocumentRecord &r = m_set[d];
    QString caption = Dialogs::applicationTitle() + QStringLiteral(" - ");
    if (r.untitled) {
        caption += r.title;
    } else {
        // The folder keeps its trailing slash; an untitled document shows only its title.
        QString folder = r.path.left(r.path.lastIndexOf(QLatin1Char('/')) + 1);
        // A long folder loses its last folder name: "/home/user/projects/website/js/" (31
        // characters) becomes "/home/user/projects/website/../".
        if (folder.size() > 30) {
            const qsizetype last = folder.size() - 1;
            const qsizetype before = folder.lastIndexOf(QLatin1Char('/'), last - 1);
            if (before >= 0)
                folder = folder.left(before + 1) + QStringLiteral("..") + folder.mid(last);
        }
        caption += folder + QFileInfo(r.path).fileName();
    }
    emit captionChanged(caption);
    ActualizarPosicion(txtCode(d));
}

void Documentos::ActualizarPosicion(CodeEditor *editor)
{
    if (!editor)
        return;
    const auto sel = editor->GetSel();
    // The highlighted line follows the start of the selection, the same line the status bar
    // receives.
    editor->setHighlightedLine(sel.startLine);
    emit positionChanged(sel.startLine, sel.startCol);
}

int Documentos::primerModificado() const
{
    // Reads the array directly instead of through txtCode, so a const call never creates a
    // control; controls not yet made hold no changes.
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (!m_set[n].isFree() && m_editors.at(n - 1) && m_editors.at(n - 1)->IsModified())
            return n;
    return 0;
}
