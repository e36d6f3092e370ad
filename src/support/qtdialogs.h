#pragma once

#include "support/dialogs.h"

#include <QStringList>

// The filter list as Qt's file dialog takes it: one "shown text (patterns)" entry per description and
// pattern of the program's "Description|pattern|..." list. The shown text is the description (with its
// patterns added when it does not name them); the patterns in the last parentheses are what Qt matches,
// with "*.*" turned into "*": to Qt "*.*" needs a dot in the name, and it must list Makefile or LICENSE.
QStringList qtNameFilters(const QString &filter);

// The real program's dialogs: Qt message boxes, input dialogs and Qt's own (non-native) file dialogs, so
// that titles and filter texts show exactly as the program words them.
class QtDialogs : public Dialogs {
protected:
    MsgAnswer showMessage(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                          MsgAnswer defaultAnswer) override;
    std::optional<QString> showInput(const QString &title, const QString &prompt,
                                     const QString &defaultText) override;
    std::optional<QString> showPasswordInput(const QString &title, const QString &prompt) override;
    QString showOpenFile(const FileRequest &request) override;
    QString showSaveFile(const FileRequest &request) override;
    QString showChooseFolder(const QString &title, const QString &initialFolder) override;
};
