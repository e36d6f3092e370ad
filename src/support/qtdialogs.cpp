/*
 * Implements the Dialogs interface with Qt widgets parented to owner(), and maps Qt's results back
 * to MsgAnswer values, or to nullopt or an empty string when the user cancels. Opening and saving
 * share runFileDialog, which sets up a non-native QFileDialog from a FileRequest and converts the
 * program's filter list through qtNameFilters.
 */
#include "support/qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// An open modal dialog comes first, so a box raised from inside one stacks above it; with no
// active window this is null.
QWidget *owner()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

QMessageBox::StandardButton toButton(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QString runFileDialog(const FileRequest &r, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner(), r.title, r.initialFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // ExistingFile applies only to Open with mustExist; Save always takes AnyFile so that a new
    // name can be typed.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen && r.mustExist ? QFileDialog::ExistingFile
                                                                      : QFileDialog::AnyFile);
    if (!r.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(r.filter);
    if (!filters.isEmpty()) {
        // Only the shown text is seen, not the patterns Qt matches with.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
        // filterIndex counts from 1 and is clamped to the list: with three filters, 0 picks the
        // first and 7 picks the third.
        dialog.selectNameFilter(filters.value(qBound(1, r.filterIndex, int(filters.size())) - 1));
    }
    // In an Open dialog Qt would add the extension even to a typed name that exists as it is
    // (a Makefile, a "Sin Titulo 1"), and then not find the file.
    if (!r.defaultSuffix.isEmpty() && mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    // Cancelling, or accepting with nothing selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QStringList qtNameFilters(const QString &filter)
{
    QStringList out;
    for (const auto &[description, pattern] : splitFilter(filter)) {
        QStringList patterns;
        for (const QString &part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << part.trimmed();
        // A description that already names its pattern ("Javascript Files (*.js)") is shown as it is.
        const QString shown = description.contains(pattern)
            ? description
            : description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        // The shown text is built before this step, so it keeps the program's "*.*": "All
        // Files|*.*" becomes "All Files (*.*) (*)", and Qt matches the "*" in the last
        // parentheses.
        for (QString &part : patterns)
            if (part == QLatin1String("*.*"))
                part = QStringLiteral("*");
        out << shown + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

MsgAnswer QtDialogs::showMessage(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                                 MsgAnswer defaultAnswer)
{
    QMessageBox box(toIcon(icon), title, text, QMessageBox::NoButton, owner());
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // A default is set only when its button is on the box; a Yes default on an Ok-only box is
    // ignored.
    if (box.button(toButton(defaultAnswer)))
        box.setDefaultButton(toButton(defaultAnswer));
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    // Cancel and any other result land here: Ok for an Ok-only box, Cancel for every other set of
    // buttons.
    default: return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
}

std::optional<QString> QtDialogs::showInput(const QString &title, const QString &prompt, const QString &defaultText)
{
    bool ok = false;
    // ok is false on cancel; an accepted empty entry still returns an empty string, which differs
    // from nullopt.
    const QString text = QInputDialog::getText(owner(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtDialogs::showPasswordInput(const QString &title, const QString &prompt)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), title, prompt, QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtDialogs::showOpenFile(const FileRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString QtDialogs::showSaveFile(const FileRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

QString QtDialogs::showChooseFolder(const QString &title, const QString &initialFolder)
{
    // Directories only, in Qt's own dialog like the file dialogs; cancelling gives an empty
    // string.
    return QFileDialog::getExistingDirectory(owner(), title, initialFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}
