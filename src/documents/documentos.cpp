#include "documents/documentos.h"

#include "shell/codeeditor.h"
#include "shell/programfolder.h"
#include "shell/recientes.h"
#include "support/dialogs.h"

#include <QFileInfo>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
const QStringList kKnownExtensions{QStringLiteral("js"),    QStringLiteral("html"), QStringLiteral("htm"),
                                   QStringLiteral("xhtml"), QStringLiteral("css"),  QStringLiteral("xml")};

// Taken from the file's own name, so that a dot in a folder name ("my.site/page.js") does not count.
QString extensionOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}
} // namespace

Documentos::Documentos(QWidget *parentWidget, QObject *parent) : QObject(parent)
{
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
    m_tabs->setTabData(0, 1);
    txtCode(1);
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { activar(); });
}

Documentos::~Documentos() = default;

CodeEditor *Documentos::txtCode(int n)
{
    CodeEditor *&editor = m_editors.at(n - 1);
    if (!editor) {
        editor = new CodeEditor(n, m_stack);
        editor->setObjectName(QStringLiteral("txtCode%1").arg(n));
        if (n > 1)
            editor->copyAppearanceFrom(*m_editors.at(0));
        m_stack->addWidget(editor);
        connectEditor(editor);
    }
    return editor;
}

void Documentos::connectEditor(CodeEditor *editor)
{
    connect(editor, &CodeEditor::selectionMoved, this, [this, editor] { ActualizarPosicion(editor); });
}

int Documentos::indiceActivo() const
{
    return m_set.findTitle(m_tabs->tabText(m_tabs->currentIndex()));
}

int Documentos::GetIndice()
{
    const int n = indiceActivo();
    if (n == 0)
        dialogs().error(QStringLiteral("Error on procedure (GetIndice). Funcion devuelve 0"));
    return n;
}

int Documentos::tabOf(int n) const
{
    const QString &title = m_set[n].title;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == title)
            return i;
    return -1;
}

int Documentos::nextTabKey() const
{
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
    const int b = m_set.firstFree();
    if (b > DocumentSet::kMax) {
        dialogs().error(QStringLiteral("Only ") + QString::number(DocumentSet::kMax) + QStringLiteral(" files to be edit."));
        return false;
    }
    if (nuevo) {
        const QString name = text + QLatin1Char(' ') + QString::number(b);
        if (m_set.findTitle(name)) {
            dialogs().error(QStringLiteral("File already open."));
            return false;
        }
        if (!CrearDocumento(name, true))
            return false;
    } else {
        const QString name = QFileInfo(text).fileName();
        if (m_set.findTitle(name)) {
            dialogs().error(QStringLiteral("File : ") + name + QStringLiteral(" already open."));
            return false;
        }
        if (!CrearDocumento(text, false))
            return false;
    }

    const QSignalBlocker block(m_tabs);
    if (b == 1) {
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
    ActivarTab(b);
    CodeEditor *editor = txtCode(b);
    editor->SetCaret(0, 0);
    activar();
    emit documentCreated(b);
    return true;
}

bool Documentos::CrearDocumento(const QString &text, bool nuevo)
{
    const int b = m_set.firstFree();
    if (b > DocumentSet::kMax)
        return false;
    DocumentRecord &r = m_set[b];
    CodeEditor *editor = txtCode(b);
    if (nuevo) {
        r.title = text;
        r.path.clear();
        // A new document is UTF-8 with CRLF breaks, and starts unchanged: closing it untouched asks nothing.
        editor->setEncoding(TextEncoding());
        editor->SetText(EsqueletoNuevoDocumento());
        editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        editor->setModified(false);
    } else {
        if (!editor->LoadFile(text)) {
            dialogs().routineError(QStringLiteral("LoadFile"), editor->lastErrorNumber(), editor->lastErrorText());
            return false;
        }
        r.title = QFileInfo(text).fileName();
        r.path = text;
    }
    r.open = true;
    r.untitled = nuevo;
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
    AgregarReciente(ProgramFolder::ArchivoIni(), file, QStringLiteral("archivos"), QStringLiteral("arch"));
    emit recentFilesChanged();
    AgregarDocumento(file, false);
    m_lastOpened = file;
    return true;
}

bool Documentos::GuardarArchivo(bool saveAs)
{
    const int c = GetIndice();
    return c != 0 && GuardarDocumento(c, saveAs);
}

bool Documentos::GuardarDocumento(int c, bool saveAs)
{
    DocumentRecord &r = m_set[c];
    CodeEditor *editor = txtCode(c);
    if (!saveAs && !editor->IsModified())
        return true;
    if (ProgramFolder::CarpetaActual().isEmpty())
        ProgramFolder::setCarpetaActual(ProgramFolder::path());

    QString title = r.title;
    QString path = r.path;
    if (r.untitled || saveAs) {
        FileRequest request;
        request.title = QStringLiteral("Save file As ....");
        request.filter = FiltroArchivos();
        request.defaultSuffix = QStringLiteral("js");
        request.initialFolder = ProgramFolder::CarpetaActual();
        request.confirmOverwrite = true;
        path = dialogs().saveFile(request);
        if (path.isEmpty())
            return false;
        title = QFileInfo(path).fileName().toLower();
        const int other = m_set.findTitle(title);
        if (other != 0 && other != c) {
            // Two tabs with one caption could not be told apart.
            dialogs().error(QStringLiteral("File : ") + title + QStringLiteral(" already open."));
            return false;
        }
    }

    const QFileInfo info(path);
    if (info.exists() && !(info.permissions() & QFile::WriteOwner)) {
        dialogs().error(QStringLiteral("The file is marked readonly."));
        return false;
    }
    if (!editor->SaveFile(path)) {
        // Nothing is recorded for a write that failed: the document stays changed and under its old name.
        dialogs().routineError(QStringLiteral("SaveFile"), editor->lastErrorNumber(), editor->lastErrorText());
        return false;
    }

    const int at = tabOf(c);
    r.title = title;
    r.path = path;
    r.untitled = false;
    if (at >= 0)
        m_tabs->setTabText(at, title);
    const QString ini = ProgramFolder::ArchivoIni();
    AgregarReciente(ini, path, QStringLiteral("archivos"), QStringLiteral("arch"));
    AgregarReciente(ini, path, QStringLiteral("favoritos"), QStringLiteral("fav"), kFavoritosMax);
    emit recentFilesChanged();
    emit favoritesChanged();
    ActualizarTitulo(c);
    return true;
}

void Documentos::ActivarTab(int n)
{
    const int at = tabOf(n);
    if (at >= 0)
        m_tabs->setCurrentIndex(at);
}

void Documentos::activar()
{
    const int d = indiceActivo();
    if (d == 0)
        return;
    CodeEditor *editor = txtCode(d);
    m_stack->setCurrentWidget(editor);
    if (editor->isVisible())
        editor->setFocus();
    ActualizarTitulo(d);
}

void Documentos::ActualizarTitulo(int d)
{
    const DocumentRecord &r = m_set[d];
    QString caption = Dialogs::applicationTitle() + QStringLiteral(" - ");
    if (r.untitled) {
        caption += r.title;
    } else {
        QString folder = r.path.left(r.path.lastIndexOf(QLatin1Char('/')) + 1);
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
    const auto sel = editor->GetSel();
    editor->setHighlightedLine(sel.startLine);
    emit positionChanged(sel.startLine, sel.startCol);
}

int Documentos::primerModificado() const
{
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (!m_set[n].isFree() && m_editors.at(n - 1) && m_editors.at(n - 1)->IsModified())
            return n;
    return 0;
}
