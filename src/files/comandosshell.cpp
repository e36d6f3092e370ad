/*
 * Commands of the file explorer: changes to the selected file, changes to the folder tree, a file
 * search and running a typed command line. Each file command first needs a listed, selected file
 * and refuses any path that is open in a document, then asks the user through the shared dialogs
 * and acts through Qt's file functions. The file list is refilled only after a change succeeds,
 * and folder commands refresh the tree afterwards.
 */
#include "files/comandosshell.h"

#include "documents/documentos.h"
#include "files/exploradorarchivos.h"
#include "files/frmbuscararchivos.h"
#include "files/frmpropiedades.h"
#include "support/arbolcarpetas.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/shellopen.h"
#include "support/texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Shown by every command that meets a path still open in a document.
const QString kYaAbierto = QStringLiteral("File already open. Close and try again.");

void error(const QString &text)
{
    dialogs().message(text, MsgIcon::Critical);
}

// The tree's folder as a real folder: "" for the computer, the desktop folder for the desktop.
QString carpetaArbol(const ExploradorArchivos &e)
{
    return ArbolCarpetas::carpetaDe(e.rutaArbol());
}

// True only when the list holds entries and one is selected; every file command returns silently
// otherwise.
bool hayArchivos(ExploradorArchivos &e)
{
    return e.filMain().count() > 0 && !e.archivoSeleccionado().isEmpty();
}

} // namespace

void CopiarArchivo(ExploradorArchivos &e, const Documentos &documentos)
{
    if (!hayArchivos(e))
        return;
    const QString source = e.archivoSeleccionado();
    // An open document can be either end of the copy, so the target is checked too once it is
    // known.
    if (documentos.ArchivoAbierto(source)) {
        error(kYaAbierto);
        return;
    }
    const QString folder = dialogs().chooseFolder(QStringLiteral("Copy file to"), ProgramFolder::CarpetaActual());
    if (folder.isEmpty())
        return;
    // The copy keeps the source's file name inside the chosen folder.
    const QString target = ProgramFolder::StripPath(folder) + QFileInfo(source).fileName();
    if (documentos.ArchivoAbierto(target)) {
        error(kYaAbierto);
        return;
    }
    // The same file reached another way (a link to its folder) is the same file too.
    const QString canonical = QFileInfo(source).canonicalFilePath();
    // Choosing the source's own folder gives a target equal to the source; a canonical path is ""
    // when the file does not exist, so then only the text comparison counts.
    if (source.compare(target, Qt::CaseInsensitive) == 0
        || (!canonical.isEmpty() && canonical == QFileInfo(target).canonicalFilePath())) {
        error(QStringLiteral("Source/Destiny file are equals."));
        return;
    }
    // An existing target is never overwritten, and that is no error to report.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return;
    if (!QFile::copy(source, target)) {
        error(QStringLiteral("An error at try to copy the selected file."));
        return;
    }
    e.LlenarArchivos();
}

void BorrarArchivo(ExploradorArchivos &e, const Documentos &documentos)
{
    if (!hayArchivos(e))
        return;
    const QString path = e.archivoSeleccionado();
    if (documentos.ArchivoAbierto(path)) {
        error(kYaAbierto);
        return;
    }
    // Any answer but Yes cancels.
    if (dialogs().askYesNo(QStringLiteral("Are you sure to remove file : ") + path) != MsgAnswer::Yes)
        return;
    if (!QFile::remove(path)) {
        error(QStringLiteral("Fail at remove file."));
        return;
    }
    e.LlenarArchivos();
}

void RenombrarArchivo(ExploradorArchivos &e, const Documentos &documentos)
{
    if (!hayArchivos(e))
        return;
    const QString old = e.archivoSeleccionado();
    if (documentos.ArchivoAbierto(old)) {
        error(kYaAbierto);
        return;
    }
    const QFileInfo info(old);
    const auto name = dialogs().input(QStringLiteral("New name : "), QStringLiteral("Rename file"), info.fileName());
    // No value means the dialog was cancelled; an empty name does nothing either.
    if (!name || name->isEmpty())
        return;
    if (!ValidPattern(*name)) {
        error(QStringLiteral("File name contains invalid characters"));
        return;
    }
    // The new name stays in the file's own folder.
    const QString renamed = ProgramFolder::StripPath(info.path()) + *name;
    if (documentos.ArchivoAbierto(renamed)) {
        error(kYaAbierto);
        return;
    }
    // Compared without case, so renaming "a.txt" to "A.TXT" is refused as the same file.
    if (old.compare(renamed, Qt::CaseInsensitive) == 0) {
        error(QStringLiteral("Source/Destiny files are equals."));
        return;
    }
    // QFile::rename refuses an existing target instead of replacing it.
    if (!QFile::rename(old, renamed)) {
        error(QStringLiteral("An error at try to rename the selected file."));
        return;
    }
    e.LlenarArchivos();
}

void PropiedadesArchivo(ExploradorArchivos &e, QWidget *ventana)
{
    if (!hayArchivos(e))
        return;
    frmPropiedades dialog(e.archivoSeleccionado(), ventana);
    dialog.exec();
}

void ActualizarArchivos(ExploradorArchivos &e)
{
    e.LlenarArchivos();
}

void CrearCarpeta(ExploradorArchivos &e)
{
    const QString tree = e.rutaArbol();
    // The computer entry names no folder to create anything in.
    if (tree.isEmpty() || ArbolCarpetas::esMiPC(tree))
        return;
    const auto name = dialogs().input(QStringLiteral("New folder :"), QStringLiteral("New folder"));
    if (!name || name->isEmpty())
        return;
    // A name such as "a/b" is refused before any folder is made.
    static const QString refused = QStringLiteral("*\\,|/:;<>");
    for (const QChar c : *name)
        if (refused.contains(c)) {
            error(QStringLiteral("Warning : The folder name have invalid characters like : *\\,|/:;<>"));
            return;
        }
    // QDir::mkdir makes one level only and fails when the folder already exists.
    if (!QDir().mkdir(ProgramFolder::StripPath(carpetaArbol(e)) + *name)) {
        error(QStringLiteral("An error at try to create a new folder."));
        return;
    }
    e.arbol()->refresh();
}

void CambiarCarpeta(ExploradorArchivos &e)
{
    // A cancelled choice returns "" and leaves the tree where it was.
    const QString folder = dialogs().chooseFolder(QStringLiteral("Change directory"), ProgramFolder::CarpetaActual());
    if (!folder.isEmpty())
        e.arbol()->setPath(folder);
}

void BorrarCarpeta(ExploradorArchivos &e)
{
    const QString tree = e.rutaArbol();
    // An empty tree path means no folder is selected.
    if (tree.isEmpty()) {
        error(QStringLiteral("Select a folder."));
        return;
    }
    if (dialogs().askYesNo(QStringLiteral("Are you sure to remove the selected folder : ") + tree
                           + QStringLiteral("\r\n(Verify there is not contains any files or folders inside."))
        != MsgAnswer::Yes)
        return;
    // The desktop and the computer entries name no folder of their own: nothing is removed for them.
    const bool real = !ArbolCarpetas::esEscritorio(tree) && !ArbolCarpetas::esMiPC(tree);
    // Only an empty folder goes; one that still holds anything stays, and that is no error to report.
    if (real && !QDir().rmdir(tree)) {
        // After a failed rmdir, an error is shown only when the folder still exists and holds
        // nothing, hidden and system entries included, since a folder that is gone or still full
        // is no error here.
        const QDir left(tree);
        if (left.exists() && left.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            error(QStringLiteral("An error at try to remove the selected folder"));
    }
    // The tree is refreshed and moved to the program folder whether or not anything was removed.
    e.arbol()->refresh();
    e.arbol()->setPath(ProgramFolder::path());
}

void ActualizarCarpetas(ExploradorArchivos &e)
{
    e.arbol()->refresh();
}

void BuscarArchivos(ExploradorArchivos &e, Documentos &documentos, QWidget *ventana)
{
    const QString tree = carpetaArbol(e);
    // The computer entry gives "", so the search then starts in the current folder.
    frmBuscarArchivos dialog(tree.isEmpty() ? ProgramFolder::CarpetaActual() : tree, ventana);
    // The lambda holds documentos by reference, which stays valid because exec returns before this
    // function does; each path the dialog reports is opened.
    QObject::connect(&dialog, &frmBuscarArchivos::abrir, &dialog,
                     [&documentos](const QString &path) { documentos.AbrirArchivo(path, true); });
    dialog.exec();
}

void AbrirAdministradorArchivos(ExploradorArchivos &e)
{
    const QString tree = carpetaArbol(e);
    AbrirConShell(tree.isEmpty() ? ProgramFolder::CarpetaActual() : tree);
}

bool EjecutarLinea(const QString &line, const QString &folder)
{
    // Quotes keep spaces together, so "\"my app\" -x" gives program "my app" and argument "-x"; a
    // blank line gives no arguments and returns false without a message.
    QStringList args = QProcess::splitCommand(line);
    if (args.isEmpty())
        return false;
    const QString program = args.takeFirst();
    // The program runs detached with folder as its working folder; nothing waits for it.
    if (!QProcess::startDetached(program, args, folder)) {
        error(QStringLiteral("Can't run : ") + program);
        return false;
    }
    return true;
}

void EjecutarComandoUsuario()
{
    const auto line = dialogs().input(
        QStringLiteral("Type the name of a program and its arguments :"), QStringLiteral("Run"));
    // A cancelled or blank entry runs nothing.
    if (line && !line->trimmed().isEmpty())
        EjecutarLinea(*line, ProgramFolder::CarpetaActual());
}
