// The document set's answers to the world outside the program: files that other programs change or remove
// while they are open here, and files dropped on the window.
#include "documents/cambiosendisco.h"
#include "documents/documentos.h"

#include "documents/arboldocumentos.h"
#include "editor/codeeditor.h"
#include "support/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

void Documentos::revisarDisco(int n, bool porVigilante)
{
    if (m_revisando || !DocumentSet::isIndex(n) || m_set[n].isFree() || m_set[n].untitled)
        return;
    if (porVigilante && m_callados.contains(n))
        return;
    const CambioEnDisco cambio = m_disco->comprobar(n);
    if (cambio == CambioEnDisco::Ninguno)
        return;
    // Told once per change: whatever the file does while the question is open is a later change.
    m_revisando = true;
    m_disco->atendido(n);
    const QString path = QDir::toNativeSeparators(m_set[n].path);
    CodeEditor *editor = txtCode(n);
    if (cambio == CambioEnDisco::Borrado) {
        // Kept as changed, so that closing asks and Save writes the file back.
        editor->marcarModificado();
        dialogs().message(QStringLiteral("The file ") + path
                              + QStringLiteral(" was removed or renamed by another program.\n\n"
                                               "It stays open in Velora; Save writes it back."),
                          MsgIcon::Exclamation);
    } else {
        QString text = QStringLiteral("The file ") + path + QStringLiteral(" was changed by another program. Reload it?");
        if (editor->IsModified())
            text += QStringLiteral("\n\nReloading discards the changes made in Velora.");
        if (dialogs().askYesNo(text) == MsgAnswer::Yes)
            recargar(n);
        else
            m_callados.insert(n);
    }
    m_revisando = false;
}

void Documentos::recargar(int n)
{
    const QString path = m_set[n].path;
    CodeEditor *editor = txtCode(n);
    // A file that cannot be read must not take the text in the control with it.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        dialogs().routineError(QStringLiteral("LoadFile"), int(probe.error()), probe.errorString());
        return;
    }
    probe.close();
    const int line = editor->GetSel().startLine;
    if (!editor->LoadFile(path)) {
        dialogs().routineError(QStringLiteral("LoadFile"), editor->lastErrorNumber(), editor->lastErrorText());
        editor->marcarModificado();
        return;
    }
    const int last = int(editor->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)) - 1;
    editor->SetCaret(std::min(line, std::max(last, 0)), 0);
    m_disco->recordar(n, path);
    reescanear(n);
    if (n == indiceActivo())
        ActualizarTitulo(n);
}

bool Documentos::confirmarSobrescribir(int c, const QString &path)
{
    if (path != m_set[c].path || !m_disco->cambiadoDesdeLectura(c))
        return true;
    const QString text = QStringLiteral("The file ") + QDir::toNativeSeparators(path)
                         + QStringLiteral(" was changed by another program since Velora read it.\n\n"
                                          "Overwrite it with the text in Velora?");
    const bool si = dialogs().askYesNo(text) == MsgAnswer::Yes;
    // Either way the user has seen this change.
    m_disco->atendido(c);
    return si;
}

void Documentos::AbrirSoltados(const QList<QUrl> &urls)
{
    int carpetas = 0;
    int ajenos = 0;
    int sinAbrir = 0;
    for (qsizetype i = 0; i < urls.size(); ++i) {
        const QUrl &url = urls[i];
        if (!url.isLocalFile()) {
            ++ajenos;
            continue;
        }
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        if (info.isDir()) {
            ++carpetas;
            continue;
        }
        const bool proyecto = info.suffix().compare(QLatin1String("jsm"), Qt::CaseInsensitive) == 0;
        if (!proyecto && m_set.firstFree() > DocumentSet::kMax) {
            // The first one says why; the rest would only repeat it.
            AbrirArchivo(path, true);
            sinAbrir = int(urls.size() - i - 1);
            break;
        }
        AbrirArchivo(path, true);
    }
    QStringList partes;
    if (carpetas)
        partes << QStringLiteral("Folders are not opened (%1 dropped).").arg(carpetas);
    if (ajenos)
        partes << QStringLiteral("Only files on this computer can be opened (%1 skipped).").arg(ajenos);
    if (sinAbrir)
        partes << QStringLiteral("%1 more files were not opened.").arg(sinAbrir);
    if (!partes.isEmpty())
        emit mensajeEstado(partes.join(QLatin1Char(' ')));
}
