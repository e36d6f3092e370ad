#include "documents/recuperaciondocumentos.h"

#include "documents/documentos.h"
#include "documents/frmrecuperar.h"
#include "editor/codeeditor.h"

namespace {

// The one copy of the text, which the worker then writes while the user types on. It is copied from both
// sides of the control's gap as they are: asking for the text in one piece would move the whole document
// behind the caret, and the next keystroke would move it back.
QByteArray copiaTexto(CodeEditor &editor)
{
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray text(length, Qt::Uninitialized);   // with room for the NUL the control puts after the text
    editor.SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, 0L, length, text.data());
    return text;
}

} // namespace

RecuperacionDocumentos::RecuperacionDocumentos(Documentos &docs, const QString &carpeta, QWidget *parentWidget,
                                               QObject *parent)
    : QObject(parent), m_docs(docs)
{
    m_almacen = new AlmacenRecuperacion(
        carpeta,
        [this](int n) -> std::optional<CopiaRecuperacion> {
            const DocumentRecord &r = m_docs.registro(n);
            CodeEditor *editor = m_docs.existingCode(n);
            if (r.isFree() || !editor || !editor->IsModified())
                return std::nullopt;
            return CopiaRecuperacion{r.title, r.untitled ? QString() : r.path, QDateTime::currentDateTimeUtc(),
                                     editor->encoding(), copiaTexto(*editor)};
        },
        this);
    connect(m_almacen, &AlmacenRecuperacion::falloEscritura, &m_docs, [this](const QString &error) {
        emit m_docs.mensajeEstado(QStringLiteral("Recovery copy not written: ") + error);
    });
    m_preguntar = [parentWidget](const QList<CopiaHallada> &halladas) {
        return frmRecuperar::preguntar(halladas, parentWidget);
    };
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (CodeEditor *editor = m_docs.existingCode(n))
            seguir(editor);
    connect(&m_docs, &Documentos::documentCreated, this, [this](int n) { seguir(m_docs.txtCode(n)); });
}

void RecuperacionDocumentos::seguir(CodeEditor *editor)
{
    // A control is announced again each time a document reuses it.
    if (!editor || m_seguidos.contains(editor->index()))
        return;
    m_seguidos.insert(editor->index());
    // Every keystroke comes here: it only restarts the pause.
    connect(editor, &QsciScintilla::textChanged, m_almacen, [this, n = editor->index()] { m_almacen->cambiado(n); });
    // Saved, closed (the control is emptied and marked unchanged) or undone back to the file's text.
    connect(editor, &QsciScintilla::modificationChanged, m_almacen, [this, n = editor->index()](bool changed) {
        if (!changed)
            m_almacen->quitar(n);
    });
}

void RecuperacionDocumentos::ofrecer()
{
    const QList<CopiaHallada> halladas = m_almacen->buscarHalladas();
    if (halladas.isEmpty())
        return;
    switch (m_preguntar(halladas)) {
    case EleccionRecuperacion::Recuperar:
        for (const CopiaHallada &h : halladas) {
            const CopiaRecuperacion &c = h.lectura.copia;
            if (!h.lectura.sana || !m_docs.Recuperar(c.ruta, c.encoding, c.texto))
                continue;
            m_almacen->escribirPendientes();
            m_almacen->esperar();
            m_almacen->descartar(h);
        }
        break;
    case EleccionRecuperacion::Descartar:
        for (const CopiaHallada &h : halladas)
            m_almacen->descartar(h);
        break;
    case EleccionRecuperacion::Despues:
        break;
    }
    m_almacen->soltarHalladas();
}
