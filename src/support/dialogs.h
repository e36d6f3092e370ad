#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one seam through which the program asks the user anything. The real program installs QtDialogs;
// tests install a scripted double. Logic code never includes a widget header to ask a question.

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileRequest {
    QString title;
    QString filter;          // "Description|pattern|Description|pattern", as the filter lists are written
    int filterIndex = 1;     // 1-based entry of filter selected first
    QString initialFolder;
    QString defaultSuffix;   // without the dot
    QString fileName;        // proposed name
    bool mustExist = false;
    bool confirmOverwrite = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Title "" means the application title.
    MsgAnswer message(const QString &text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
                      MsgAnswer defaultAnswer = MsgAnswer::Ok, const QString &title = QString());
    void error(const QString &text, const QString &title = QString());
    // "Routine : number description", the form every routine that catches an error reports it in.
    void routineError(const QString &routine, int number, const QString &description);
    MsgAnswer askYesNo(const QString &text, MsgAnswer defaultAnswer = MsgAnswer::No);
    MsgAnswer askYesNoCancel(const QString &text, MsgAnswer defaultAnswer = MsgAnswer::Cancel);

    // nullopt when cancelled.
    std::optional<QString> input(const QString &prompt, const QString &title = QString(),
                                 const QString &defaultText = QString());
    // As input, but what is typed is not shown, and the log of questions never holds it.
    std::optional<QString> inputPassword(const QString &prompt, const QString &title = QString());
    // "" when cancelled.
    QString openFile(const FileRequest &request);
    QString saveFile(const FileRequest &request);
    // A folder, "" when cancelled; the dialog starts in initialFolder.
    QString chooseFolder(const QString &title, const QString &initialFolder = QString());

    static QString applicationTitle();
    // True while any question or file dialog of this interface waits for its answer.
    static bool showing();

protected:
    virtual MsgAnswer showMessage(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                                  MsgAnswer defaultAnswer) = 0;
    virtual std::optional<QString> showInput(const QString &title, const QString &prompt,
                                             const QString &defaultText) = 0;
    virtual std::optional<QString> showPasswordInput(const QString &title, const QString &prompt) = 0;
    virtual QString showOpenFile(const FileRequest &request) = 0;
    virtual QString showSaveFile(const FileRequest &request) = 0;
    virtual QString showChooseFolder(const QString &, const QString &) { return {}; }
};

// The installed implementation; never null once the program or a test has set one.
Dialogs &dialogs();
// Installs d (not owned) and returns the one it replaces.
Dialogs *setDialogs(Dialogs *d);

QString iconName(MsgIcon icon);
QString answerName(MsgAnswer answer);
// Splits "Desc|pat|Desc|pat" into ("Desc (pat)" style) pairs: first = description, second = pattern.
QList<QPair<QString, QString>> splitFilter(const QString &filter);
