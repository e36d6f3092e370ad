/*
 * Carries out the Server menu's commands on the connected session: creating and removing folders,
 * deleting the selected files, renaming a file in place and setting the listing mask. Each command
 * checks the connection with exigirConexion, asks the user through dialogs(), logs what it sends,
 * and runs one FtpClient call through pedir, which returns an FtpResult. After a success the view
 * is reloaded with actualizarServidor. After a failure the user gets a message, the log gets a
 * line, and the view is left as it was. Renaming takes two steps: renombrarServidor opens the
 * row's editor, and renombradoServidor takes the old and new names and sends the request.
 */
#include "ftp/frmmainftp.h"

#include "ftp/filasftp.h"
#include "ftp/ftpworker.h"
#include "ftp/gestorftp.h"
#include "support/cmenus.h"
#include "support/dialogs.h"

#include <QAction>
#include <QTime>
#include <QTreeWidget>

// The Server menu's commands on the current server folder and its selected files.

using namespace FilasFtp;
using namespace GestorFtp;

// Creates a folder with a name the user types, inside the current server folder m_rutaRemota.
void frmMainFtp::nuevaCarpetaServidor()
{
    if (!exigirConexion(QStringLiteral("No connected to server")))
        return;
    const auto name = dialogs().input(QStringLiteral("New folder:"), QStringLiteral("New Folder"));
    // The result is tested both for absence and for empty text, so cancelling and entering nothing
    // both end the command without a request.
    if (!name || name->isEmpty())
        return;
    // Folder and name are copied into locals so the request lambda captures them by value,
    // independent of later changes to m_rutaRemota.
    const QString folder = m_rutaRemota;
    escribir(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))
             + QStringLiteral(" > Sending request to create a new folder: ") + entreComillas(folder + *name)
             + QStringLiteral("\r\n"));
    const QString made = *name;
    const FtpResult result = pedir([folder, made](FtpClient &client) { return client.makeFolder(folder, made); });
    // makeFolder returns BadName, before sending anything, when the folder path is not absolute or
    // the name fails FtpNames::isSafeName; this case gets its own message and log line.
    if (result.status == FtpStatus::BadName) {
        dialogs().message(QStringLiteral("An error at try to create a folder!\r\nVerify this not exists on server first"),
                          MsgIcon::Exclamation);
        log(QStringLiteral(" > Parameter error."));
        return;
    }
    // Any other failure lands here, including the server refusing MKD.
    if (!result.ok()) {
        dialogs().message(QStringLiteral("An error at try to create a folder!"), MsgIcon::Exclamation);
        log(QStringLiteral(" > An error at try to create a folder"));
        return;
    }
    log(QStringLiteral(" > Folder created."));
    actualizarServidor();
}

// Removes the folder selected in the tree TView1, after confirmation; an item with no parent is
// the root and is refused outright.
void frmMainFtp::borrarCarpetaServidor()
{
    if (!exigirConexion(QStringLiteral("No connected to server!")))
        return;
    QTreeWidgetItem *item = TView1->currentItem();
    if (!item)
        return;
    if (!item->parent()) {
        dialogs().message(QStringLiteral("The root folder can't be deleted!"), MsgIcon::Exclamation);
        return;
    }
    if (dialogs().message(QStringLiteral("Are you sure to remove this folder : ") + entreComillas(item->text(0))
                              + QStringLiteral("?\r\n"),
                          MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    // The path for the log is rebuilt by walking up from the item and prepending each caption:
    // captions "a", "b", "c" from top to item give "a/b/c".
    QStringList ruta;
    for (QTreeWidgetItem *n = item; n; n = n->parent())
        ruta.prepend(n->text(0));
    log(QStringLiteral(" > Sending request to remove this folder: ") + entreComillas(ruta.join(QLatin1Char('/'))));
    // The request uses the path stored in the item's kNombre data, not the captions joined for the
    // log.
    const QString key = item->data(0, kNombre).toString();
    const FtpResult result = pedir([key](FtpClient &client) { return client.removeFolder(key); });
    if (!result.ok()) {
        dialogs().message(QStringLiteral("An error at try to remove this folder. Verify this not contains files or "
                                         "folders inside first"),
                          MsgIcon::Exclamation);
        log(QStringLiteral(" > An error at try to remove this folder!"));
        return;
    }
    log(QStringLiteral(" > Request Ok."));
    // The parent exists because root items were refused above; selecting it moves the current item
    // off the removed folder before the tree is reloaded.
    QTreeWidgetItem *parent = item->parent();
    TView1->setCurrentItem(parent);
    TView1->scrollToItem(parent);
    actualizarServidor();
}

// Deletes every file selected in ListView2, one request each, after a single confirmation.
void frmMainFtp::borrarServidor()
{
    if (!exigirConexion(QStringLiteral("No connected to server!")))
        return;
    const QList<FtpTransferRun::File> files = archivos(ListView2);
    if (files.isEmpty()) {
        dialogs().message(QStringLiteral("Must select a file to remove"), MsgIcon::Information);
        return;
    }
    if (dialogs().message(QStringLiteral("Are you sure to remove a file?"), MsgIcon::Question, MsgButtons::YesNo,
                          MsgAnswer::No)
        != MsgAnswer::Yes)
        return;
    log(QStringLiteral(" > Sending request."));
    const QString folder = m_rutaRemota;
    // The loop stops at the first failure; files deleted before it stay deleted and the rest are
    // not tried.
    for (const FtpTransferRun::File &file : files) {
        log(QStringLiteral(" > Deleting: ") + entreComillas(folder + file.name));
        const QString name = file.name;
        const FtpResult result = pedir([folder, name](FtpClient &client) { return client.removeFile(folder, name); });
        if (!result.ok()) {
            dialogs().message(QStringLiteral("An error at try to remove the selected file!"), MsgIcon::Exclamation);
            log(QStringLiteral(" > An error at try to remove the selected file!"));
            break;
        }
        log(QStringLiteral(" > OK"));
    }
    // The reload also runs after a failure, so the list shows which deletions went through.
    actualizarServidor();
}

// Starts an in-place rename of one file: the current row if it is selected, otherwise the first
// selected row.
void frmMainFtp::renombrarServidor()
{
    if (!exigirConexion(QStringLiteral("No connected to server")))
        return;
    QTreeWidgetItem *row = ListView2->currentItem();
    if (!row || !row->isSelected())
        row = seleccionadas(ListView2).value(0);
    if (!row) {
        dialogs().message(QStringLiteral("Must select a file"), MsgIcon::Exclamation);
        return;
    }
    ponerEstado(2, QStringLiteral("Server: Renaming file: ") + entreComillas(row->text(0)));
    // m_editando records which list holds the open editor.
    m_editando = ListView2;
    ListView2->editItem(row, 0);
}

void frmMainFtp::renombradoServidor(const QString &viejo, const QString &nuevo)
{
    // Restores the caption of the row whose kNombre data equals the old name, undoing the edit,
    // since no reload follows a declined or failed rename.
    const auto cancelar = [this, &viejo] {
        for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
            if (ListView2->topLevelItem(i)->data(0, kNombre).toString() == viejo)
                ListView2->topLevelItem(i)->setText(0, viejo);
    };
    const QString folder = m_rutaRemota;
    // Confirmation is asked only when the extension changes; declining restores the old caption
    // and sends nothing.
    const QString antes = Extension(viejo), despues = Extension(nuevo);
    if (antes != despues
        && dialogs().message(QStringLiteral("Are you sure to change the extension file : ") + entreComillas(antes)
                                 + QStringLiteral(" to: ") + entreComillas(despues),
                             MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No)
               != MsgAnswer::Yes) {
        cancelar();
        return;
    }
    log((antes != despues ? QStringLiteral(" > Sending request to rename file : ")
                          : QStringLiteral(" > Sending request to rename file: "))
        + entreComillas(folder + viejo));
    const FtpResult result = pedir([folder, viejo, nuevo](FtpClient &client) { return client.rename(folder, viejo, nuevo); });
    // rename lists the folder first and returns NameExists, without sending RNFR, when an entry
    // already has the new name.
    if (result.status == FtpStatus::NameExists) {
        dialogs().message(QStringLiteral("Error: There are files with that filename!"), MsgIcon::Exclamation);
        log(QStringLiteral(" > Filename error!"));
        cancelar();
        return;
    }
    if (!result.ok()) {
        dialogs().message(QStringLiteral("An error at try to rename file!"), MsgIcon::Exclamation);
        log(QStringLiteral(" > An error at try to rename file!"));
        cancelar();
        return;
    }
    log(QStringLiteral(" > File renamed to : ") + entreComillas(folder + nuevo));
    actualizarServidor();
}

void frmMainFtp::filtroServidor(bool todos)
{
    if (todos) {
        m_mascara = QStringLiteral("*.*");
    } else {
        const auto mask = dialogs().input(QStringLiteral("Search (*.?):"), QStringLiteral("Search"));
        if (!mask || mask->isEmpty())
            return;
        m_mascara = *mask;
    }
    // m_patron is rebuilt from its previous value and the new mask through CambiarMascara before
    // the reload uses it.
    m_patron = CambiarMascara(m_patron, m_mascara);
    // The two menu items are always checked opposite to each other.
    marcar(QStringLiteral("mnuServidorTodos"), todos);
    marcar(QStringLiteral("mnuServidorUsuario"), !todos);
    actualizarServidor();
}

