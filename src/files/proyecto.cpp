/*
 * Keeps the open project's file path and entry list, and drives the Project menu over the shared
 * document set. Opening reads and checks the project file, then opens each entry as a document.
 * Saving and closing find each entry's document by file name, save it, and write the list back.
 * m_abriendo is raised only while entries are being opened, so an entry that is itself a project
 * is refused. The list can exist without a path, and Guardar asks for one first.
 */
#include "files/proyecto.h"

#include "documents/documentos.h"
#include "files/archivoproyecto.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/recientes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kNoValido = QStringLiteral("The file it's not a valid project file.");

} // namespace

Proyecto::Proyecto(Documentos &documentos, QObject *parent) : QObject(parent), m_docs(documentos) {}

bool Proyecto::AbrirProyecto(const QString &path)
{
    // Existence and readability are tested first; the file is closed again because the real
    // reading is done by ArchivoProyecto::Leer.
    if (!QFileInfo(path).isFile()) {
        dialogs().error(QStringLiteral("File : ") + path + QStringLiteral(" there is not exists on path."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs().routineError(QStringLiteral("mnuArchivo_AbrirProyecto_Click"), int(file.error()), file.errorString());
        return false;
    }
    file.close();
    // An entry may itself be a project file; opening it from here could go round for ever.
    if (m_abriendo) {
        dialogs().error(QStringLiteral("A project can't open another project : ") + path);
        return false;
    }

    using Estado = ArchivoProyecto::Lectura::Estado;
    const ArchivoProyecto::Lectura lectura = ArchivoProyecto::Leer(path);
    // Each refusal returns before m_lista and m_archivo are touched, so the previous project stays
    // in effect.
    switch (lectura.estado) {
    case Estado::NoEsProyecto:
        dialogs().error(kNoValido);
        return false;
    case Estado::EntradaVacia:
        dialogs().error(QStringLiteral("Error on project file : ") + path);
        return false;
    case Estado::NoEncontrada:
        dialogs().error(QStringLiteral("I can't find : ") + lectura.entrada);
        return false;
    case Estado::Ok:
        break;
    }

    // The list is replaced before the entries open, and m_abriendo is raised only around the loop,
    // so a nested AbrirProyecto is refused.
    m_lista = lectura.entradas;
    m_abriendo = true;
    for (const QString &entrada : lectura.entradas)
        m_docs.AbrirArchivo(entrada, true);
    m_abriendo = false;
    m_archivo = path;
    return true;
}

void Proyecto::AbrirReciente(const QString &path)
{
    if (!path.isEmpty())
        AbrirProyecto(path);
}

void Proyecto::Vaciar()
{
    m_lista.clear();
    m_archivo.clear();
}

void Proyecto::Abrir()
{
    FileRequest request;
    request.title = QStringLiteral("Open ") + Dialogs::applicationTitle() + QStringLiteral(" project ...");
    request.filter = QStringLiteral("Velora project files! (*.jsm)|*.jsm|All files (*.*)|*.*");
    request.filterIndex = 1;
    request.defaultSuffix = QStringLiteral("jsm");
    request.initialFolder = ProgramFolder::CarpetaActual();
    request.mustExist = true;
    const QString path = dialogs().openFile(request);
    if (path.isEmpty())
        return;
    if (!ArchivoProyecto::EsProyecto(path)) {
        dialogs().error(kNoValido);
        return;
    }
    AbrirProyecto(path);
    // Only this menu path records the project among the recent ones and signals the menu;
    // AbrirProyecto on its own does neither.
    AgregarReciente(ProgramFolder::ArchivoIni(), path, QStringLiteral("proyectos"), QStringLiteral("proy"));
    emit recentProjectsChanged();
}

bool Proyecto::pertenece(int n, const QString &entrada) const
{
    // Matches by file name only: a document whose title equals the entry's last path component
    // counts, whatever folder it came from.
    const DocumentRecord &r = m_docs.registros()[n];
    return !r.isFree() && r.title == QFileInfo(entrada).fileName();
}

int Proyecto::documentoDe(const QString &entrada) const
{
    // Slots are numbered from 1, so 0 is free to mean that no document is open for this entry; the
    // lowest matching slot wins.
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (pertenece(n, entrada))
            return n;
    return 0;
}

bool Proyecto::guardarDocumentos(bool cerrar)
{
    const QStringList entradas = m_lista;
    for (const QString &entrada : entradas) {
        const int n = documentoDe(entrada);
        // An entry with no open document is skipped without a message.
        if (n == 0)
            continue;
        if (!m_docs.GuardarDocumento(n, false)) {
            dialogs().error(QStringLiteral("An error at try to update file : ") + m_docs.registros()[n].path);
            return false;
        }
        if (cerrar) {
            // CerrarArchivo takes no index, so the document is first made the active tab.
            m_docs.ActivarTab(n);
            m_docs.CerrarArchivo();
        }
    }
    return true;
}

bool Proyecto::escribir(const QString &routine)
{
    int error = 0;
    QString text;
    if (ArchivoProyecto::Escribir(m_archivo, m_lista, &error, &text))
        return true;
    dialogs().routineError(routine, error, text);
    return false;
}

void Proyecto::Guardar()
{
    if (m_archivo.isEmpty()) {
        FileRequest request;
        request.title = QStringLiteral("Save project ...");
        request.filter = QStringLiteral("Velora! project files (*.jsm)|*.jsm|All files (*.*)|*.*");
        request.filterIndex = 1;
        request.defaultSuffix = QStringLiteral("jsm");
        request.initialFolder = ProgramFolder::CarpetaActual();
        request.confirmOverwrite = true;
        const QString path = dialogs().saveFile(request);
        if (path.isEmpty())
            return;
        m_archivo = path;
    }
    // The routine's name is reported with two blanks before the colon.
    if (guardarDocumentos(false))
        escribir(QStringLiteral("mnuProyecto_Guardar_Click "));
}

void Proyecto::Cerrar()
{
    if (m_archivo.isEmpty())
        return;
    // Vaciar runs only when every document was saved and the file was written; on any failure the
    // project stays open.
    if (!guardarDocumentos(true) || !escribir(QStringLiteral("mnuProyecto_Cerrar_Click")))
        return;
    Vaciar();
}

void Proyecto::AgregarArchivo()
{
    // Only a document that AbrirArchivo reports as opened is added, by the path it last opened.
    if (m_docs.AbrirArchivo(QString(), false))
        m_lista.append(m_docs.ultimoArchivoAbierto());
}

void Proyecto::QuitarArchivo()
{
    if (m_lista.isEmpty()) {
        dialogs().error(QStringLiteral("There is not files to quit."));
        return;
    }
    const int n = m_docs.GetIndice();
    if (n == 0)
        return;
    // Entries are tied to the active document by file name, so every entry with that name is
    // removed, not just one.
    const auto delActivo = [&](const QString &entrada) { return pertenece(n, entrada); };
    if (std::none_of(m_lista.cbegin(), m_lista.cend(), delActivo)) {
        dialogs().error(QStringLiteral("File to remove it's not a project file."));
        return;
    }
    m_lista.removeIf(delActivo);
    m_docs.CerrarArchivo();
}
