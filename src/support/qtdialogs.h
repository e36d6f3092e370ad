#pragma once

#include "support/dialogs.h"

// The real program's dialogs: Qt message boxes, input dialogs and Qt's own (non-native) file dialogs, so
// that titles and filter texts show exactly as the program words them.
class QtDialogs : public Dialogs {
protected:
    MsgAnswer showMessage(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                          MsgAnswer defaultAnswer) override;
    std::optional<QString> showInput(const QString &title, const QString &prompt,
                                     const QString &defaultText) override;
    QString showOpenFile(const FileRequest &request) override;
    QString showSaveFile(const FileRequest &request) override;
};
