/*
 * Runs the local half of the manager window: the volume combo, the local file list and its
 * commands, plus opening and saving the log. llenarLocal is the only place the list is rebuilt. It
 * reads m_carpetaLocal through m_lista with m_patronLocal, and the commands that change the
 * folder, the files or the filter end by calling it. Paths are formed by appending a name to
 * m_carpetaLocal, and file commands act on the rows archivos returns from the list's selection.
 */
#include "ftp/frmmainftp.h"

#include "files/frmbuscararchivos.h"
#include "files/frmpropiedades.h"
#include "ftp/filasftp.h"
#include "ftp/gestorftp.h"
#include "support/arbolcarpetas.h"
#include "support/cmenus.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/shellopen.h"
#include "support/texto.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTreeWidget>

// The Local menu's commands on the local folder and its selected files, and the log's two commands.

using namespace FilasFtp;
using namespace GestorFtp;

namespace {

QStringList volumenes()
{
    QStringList roots;
    // Only volumes that are valid and ready are offered, so an empty drive gets no entry.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    return roots;
}

} // namespace

void frmMainFtp::llenarDiscos()
{
    // The chosen volume is kept across refills by its data; if it is gone, the first volume added
    // stays selected.
    const QString current = Drive1->currentData().toString();
    Drive1->clear();
    for (const QString &root : volumenes())
        Drive1->addItem(root, root);
    const int index = Drive1->findData(current);
    if (index >= 0)
        Drive1->setCurrentIndex(index);
}

void frmMainFtp::carpetaElegida(const QString &path)
{
    const QString folder = ArbolCarpetas::carpetaDe(path);
    // The computer entry is no folder; the same folder again is already on show.
    if (folder.isEmpty() || ProgramFolder::StripPath(folder) == m_carpetaLocal)
        return;
    m_carpetaLocal = ProgramFolder::StripPath(folder);
    llenarLocal();
}

void frmMainFtp::actualizarLocal()
{
    // Not part of every filling: a filling may run inside the tree's own change of folder.
    Dir1->refresh();
    llenarLocal();
}

void frmMainFtp::llenarLocal()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Clearing and adding rows emit selection changes; the flag makes seleccionLocal ignore them
    // while the list fills.
    m_llenando = true;
    // The volume list is read again on every filling, so it follows drives that come and go.
    llenarDiscos();
    m_lista.setPath(m_carpetaLocal);
    m_lista.setPattern(m_patronLocal);
    m_lista.leer();
    ListView1->clear();
    QFileIconProvider icons;
    QList<QTreeWidgetItem *> rows;
    for (const EntradaArchivo &entrada : m_lista.entradas()) {
        // Each row's icon is taken from the file's full path.
        rows << fila(FilaLocal(entrada), icons.icon(QFileInfo(m_carpetaLocal + entrada.nombre)));
    }
    ListView1->addTopLevelItems(rows);
    Label1->setText(EtiquetaCarpeta(m_carpetaLocal));
    ListView1->clearSelection();
    m_llenando = false;
    ponerEstado(2, QStringLiteral("Local: ") + QString::number(rows.size()) + QStringLiteral(" files on directory: ")
                       + m_carpetaLocal);
    QApplication::restoreOverrideCursor();
}

void frmMainFtp::seleccionLocal()
{
    // While llenarLocal runs, the status and the Properties entry are left alone.
    if (m_llenando)
        return;
    const QList<QTreeWidgetItem *> rows = seleccionadas(ListView1);
    ponerEstado(2, TextoSeleccion(QStringLiteral("Local: "), rows.size(), bytes(rows), QStringLiteral("Kb")));
    // Properties turns on with the first selection change after a filling; propiedadesLocal itself
    // checks that a file is selected.
    m_menus->setEnabled(QStringLiteral("mnuLocalPropiedades"), true);
}

void frmMainFtp::abrirLocal()
{
    const QList<FtpTransferRun::File> files = archivos(ListView1);
    if (files.isEmpty()) {
        dialogs().message(QStringLiteral("Nothing to open!"), MsgIcon::Exclamation);
        return;
    }
    // Only the first selected file is opened, through the desktop's handler.
    AbrirConShell(m_carpetaLocal + files.first().name);
}

void frmMainFtp::propiedadesLocal()
{
    const QList<FtpTransferRun::File> files = archivos(ListView1);
    if (files.isEmpty()) {
        dialogs().message(QStringLiteral("Must select a file."), MsgIcon::Critical);
        return;
    }
    frmPropiedades dialog(m_carpetaLocal + files.first().name, this);
    dialog.exec();
}

void frmMainFtp::nuevaCarpetaLocal()
{
    const auto name = dialogs().input(QStringLiteral("Create directory"), QStringLiteral("New Directory"));
    // A cancelled dialog or an empty name does nothing.
    if (!name || name->isEmpty())
        return;
    const QString path = m_carpetaLocal + *name;
    // A name NombreSimple refuses, or one that already exists in the folder, gets the error
    // message.
    if (!NombreSimple(*name) || QFileInfo::exists(path)) {
        dialogs().message(QStringLiteral("An error at try to create a directory"), MsgIcon::Exclamation);
        return;
    }
    // Any other failure (no rights) passes silently.
    QDir().mkdir(path);
    // The tree is refreshed so the new folder shows in it.
    Dir1->refresh();
}

void frmMainFtp::borrarCarpetaLocal()
{
    const QString folder = m_carpetaLocal;
    // PuedeBorrarCarpeta judges the folder against the mounted volume roots, so a volume's root is
    // refused.
    switch (PuedeBorrarCarpeta(folder, volumenes())) {
    case BorrarCarpeta::Raiz:
        dialogs().message(QStringLiteral("The root folder can't be deleted!"), MsgIcon::Exclamation);
        return;
    case BorrarCarpeta::Protegida:
        dialogs().message(QStringLiteral("This folder can't be deleted"), MsgIcon::Exclamation);
        return;
    case BorrarCarpeta::Permitido:
        break;
    }
    const QDir dir(folder);
    if (dialogs().message(QStringLiteral("Are you sure to remove this folder : ") + entreComillas(dir.dirName())
                              + QStringLiteral("? (Verify this not contains any files or folders inside!"),
                          MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    // The parent is found before removal: "/home/u/docs/" has absolute path "/home/u/docs", whose
    // parent is "/home/u".
    const QString parent = QFileInfo(dir.absolutePath()).path();
    // rmdir removes only an empty folder, so a folder with contents ends in the error message.
    if (!QDir().rmdir(dir.absolutePath())) {
        dialogs().message(QStringLiteral("An error at try to remove the selected folder."), MsgIcon::Critical);
        return;
    }
    // The parent becomes the local folder, and the tree and list move to it.
    m_carpetaLocal = ProgramFolder::StripPath(parent);
    Dir1->refresh();
    Dir1->setPath(parent);
    llenarLocal();
}

void frmMainFtp::borrarLocal()
{
    const QList<FtpTransferRun::File> files = archivos(ListView1);
    if (files.isEmpty()) {
        dialogs().message(QStringLiteral("Must select to any file to remove."), MsgIcon::Exclamation);
        return;
    }
    // No is the default answer, so Enter alone deletes nothing.
    if (dialogs().message(QStringLiteral("Are you sure to try to remove all selected files?"), MsgIcon::Question,
                          MsgButtons::YesNo, MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    for (const FtpTransferRun::File &file : files)
        QFile::remove(m_carpetaLocal + file.name);
    llenarLocal();
}

void frmMainFtp::renombrarLocal()
{
    QTreeWidgetItem *row = seleccionadas(ListView1).value(0);
    if (!row) {
        dialogs().message(QStringLiteral("Must select a file"), MsgIcon::Exclamation);
        return;
    }
    ponerEstado(2, QStringLiteral("Local: Renaming file : ") + entreComillas(row->text(0)));
    // m_editando makes the event filter pass the editor's keys through untouched.
    m_editando = ListView1;
    ListView1->editItem(row, 0);
}

void frmMainFtp::renombradoLocal(const QString &viejo, const QString &nuevo)
{
    // Restores the text of the row whose key is the old name, so a refused rename leaves the list
    // as it was.
    const auto cancelar = [this, &viejo] {
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
            if (ListView1->topLevelItem(i)->data(0, kNombre).toString() == viejo)
                ListView1->topLevelItem(i)->setText(0, viejo);
    };
    if (!ValidPattern(nuevo) || !NombreSimple(nuevo)) {
        dialogs().message(QStringLiteral("Filename it's not valid."), MsgIcon::Critical);
        cancelar();
        return;
    }
    const QString antes = Extension(viejo), despues = Extension(nuevo);
    // The question comes only when the extension changes, and its default answer is No.
    if (antes != despues
        && dialogs().message(QStringLiteral("Are you sure to change the extension at file : ") + entreComillas(antes)
                                 + QStringLiteral(" to: ") + entreComillas(despues),
                             MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No)
               != MsgAnswer::Yes) {
        cancelar();
        return;
    }
    // QFile::rename never replaces a file that is already there.
    if (!QFile::rename(m_carpetaLocal + viejo, m_carpetaLocal + nuevo)) {
        dialogs().message(QStringLiteral("Verify there is not exists any file with the same name."),
                          MsgIcon::Exclamation);
        cancelar();
        return;
    }
    llenarLocal();
}

void frmMainFtp::filtroLocal(bool todos)
{
    if (todos) {
        m_patronLocal = QStringLiteral("*.*");
    } else {
        const auto pattern =
            dialogs().input(QStringLiteral("Search (*.?):"), QStringLiteral("Search"), QStringLiteral("Search"));
        // A cancelled or empty input leaves both the pattern and the marks as they were.
        if (!pattern || pattern->isEmpty())
            return;
        m_patronLocal = *pattern;
    }
    marcar(QStringLiteral("mnuLocalTodos"), todos);
    marcar(QStringLiteral("mnuLocalUsuario"), !todos);
    llenarLocal();
}

void frmMainFtp::buscarArchivo()
{
    frmBuscarArchivos window(m_carpetaLocal, this);
    // A file chosen in the search window opens through the desktop's handler.
    connect(&window, &frmBuscarArchivos::abrir, this, [](const QString &path) { AbrirConShell(path); });
    window.exec();
}

void frmMainFtp::abrirLog()
{
    // The logs folder is created if needed and the tree moved to it; if either fails, the local
    // folder is left unchanged.
    if (!QDir().mkpath(CarpetaLogs()) || !Dir1->setPath(CarpetaLogs())) {
        dialogs().message(QStringLiteral("Error at try to do the selected action."), MsgIcon::Critical);
        return;
    }
    m_carpetaLocal = CarpetaLogs();
    llenarLocal();
}

void frmMainFtp::guardarLog()
{
    // An empty log is not saved and no question is asked.
    if (txtInfo->toPlainText().isEmpty())
        return;
    const auto name = dialogs().input(QStringLiteral("Filename :"), QStringLiteral("Log"));
    if (!name || name->isEmpty())
        return;
    if (!NombreLogValido(*name)) {
        dialogs().message(QStringLiteral("Filename it's not valid."), MsgIcon::Critical);
        return;
    }
    // A name "run1" is saved as CarpetaLogs() + "run1.txt".
    const QString path = CarpetaLogs() + *name + QStringLiteral(".txt");
    QString text = txtInfo->toPlainText();
    // This undoes escribir: "a\nb" is written as "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failure
    // leaves any earlier file of that name as it was.
    if (!QDir().mkpath(CarpetaLogs()) || !file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0
        || !file.commit()) {
        dialogs().message(QStringLiteral("An error at try to do this action."), MsgIcon::Critical);
        return;
    }
    dialogs().message(QStringLiteral("File saved as : \r\n") + path, MsgIcon::Information);
}
