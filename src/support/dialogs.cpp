/*
 * Keeps the process-wide Dialogs pointer and the public wrappers around the protected show hooks
 * that an implementation overrides. dialogs() returns the installed object, or a static
 * DefaultAnswers when none is set. Each wrapper fills in the application title for an empty title
 * and logs the question to lcMessages. Most wrappers also hold a Showing while the hook waits,
 * then log the answer and return it unchanged. Free helpers name icons and answers for the log and
 * split filter strings into pairs.
 */
#include "support/dialogs.h"

#include "support/messagelog.h"

namespace {
// Null until setDialogs installs one. setDialogs(nullptr) brings back the fallback.
Dialogs *g_dialogs = nullptr;
// The number of wrappers currently inside a show hook. A question raised while another waits takes
// it above 1.
int g_showing = 0;

// Counts a question as open for as long as it waits, whatever way its answer comes back.
struct Showing {
    Showing() { ++g_showing; }
    ~Showing() { --g_showing; }
    // Copying is deleted because a copy would decrement twice for one increment.
    Showing(const Showing &) = delete;
    Showing &operator=(const Showing &) = delete;
};

// Answers every question with its default; stands in until the program or a test installs its own, so
// that a message raised before that point is logged instead of crashing.
class DefaultAnswers : public Dialogs {
protected:
    // Returns the caller's default, so askYesNo gives No with nothing installed. Text input is
    // treated as cancelled (nullopt), and the file dialogs give "".
    MsgAnswer showMessage(const QString &, const QString &, MsgIcon, MsgButtons, MsgAnswer d) override { return d; }
    std::optional<QString> showInput(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> showPasswordInput(const QString &, const QString &) override { return {}; }
    QString showOpenFile(const FileRequest &) override { return {}; }
    QString showSaveFile(const FileRequest &) override { return {}; }
};
} // namespace

Dialogs &dialogs()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static DefaultAnswers fallback;
    return g_dialogs ? *g_dialogs : fallback;
}

Dialogs *setDialogs(Dialogs *d)
{
    Dialogs *old = g_dialogs;
    // The caller keeps ownership. A test can restore the previous object with the pointer returned
    // here.
    g_dialogs = d;
    return old;
}

QString Dialogs::applicationTitle()
{
    return QStringLiteral("Velora!");
}

bool Dialogs::showing()
{
    return g_showing > 0;
}

QString iconName(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QStringLiteral("none");
    case MsgIcon::Information: return QStringLiteral("information");
    case MsgIcon::Question: return QStringLiteral("question");
    case MsgIcon::Exclamation: return QStringLiteral("exclamation");
    // Critical is logged as "error".
    case MsgIcon::Critical: return QStringLiteral("error");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString answerName(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return QStringLiteral("Ok");
    case MsgAnswer::Cancel: return QStringLiteral("Cancel");
    case MsgAnswer::Yes: return QStringLiteral("Yes");
    case MsgAnswer::No: return QStringLiteral("No");
    }
    return {};
}

MsgAnswer Dialogs::message(const QString &text, MsgIcon icon, MsgButtons buttons, MsgAnswer defaultAnswer,
                           const QString &title)
{
    // With title "", the shown and logged title is "Velora!".
    const QString shownTitle = title.isEmpty() ? applicationTitle() : title;
    qCDebug(lcMessages).noquote() << "message" << shownTitle << iconName(icon) << text;
    const Showing showing;
    const MsgAnswer answer = showMessage(shownTitle, text, icon, buttons, defaultAnswer);
    qCDebug(lcMessages).noquote() << "answer" << answerName(answer);
    return answer;
}

void Dialogs::error(const QString &text, const QString &title)
{
    message(text, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok, title);
}

void Dialogs::routineError(const QString &routine, int number, const QString &description)
{
    // routineError("Save", 53, "not found") shows "Save : 53 not found" with the Critical icon, an
    // Ok button and the application title.
    error(routine + QStringLiteral(" : ") + QString::number(number) + QLatin1Char(' ') + description);
}

MsgAnswer Dialogs::askYesNo(const QString &text, MsgAnswer defaultAnswer)
{
    return message(text, MsgIcon::Question, MsgButtons::YesNo, defaultAnswer);
}

MsgAnswer Dialogs::askYesNoCancel(const QString &text, MsgAnswer defaultAnswer)
{
    return message(text, MsgIcon::Question, MsgButtons::YesNoCancel, defaultAnswer);
}

std::optional<QString> Dialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    const QString shownTitle = title.isEmpty() ? applicationTitle() : title;
    qCDebug(lcMessages).noquote() << "input" << shownTitle << prompt;
    const Showing showing;
    auto answer = showInput(shownTitle, prompt, defaultText);
    // A cancelled input logs "<cancelled>", while an empty typed answer logs as an empty string.
    qCDebug(lcMessages).noquote() << "answer" << (answer ? *answer : QStringLiteral("<cancelled>"));
    return answer;
}

std::optional<QString> Dialogs::inputPassword(const QString &prompt, const QString &title)
{
    const QString shownTitle = title.isEmpty() ? applicationTitle() : title;
    qCDebug(lcMessages).noquote() << "password input" << shownTitle << prompt;
    auto answer = showPasswordInput(shownTitle, prompt);
    // Whether one was given, never what it was.
    qCDebug(lcMessages).noquote() << "answer" << (answer ? QStringLiteral("<typed>") : QStringLiteral("<cancelled>"));
    return answer;
}

QString Dialogs::openFile(const FileRequest &request)
{
    qCDebug(lcMessages).noquote() << "open dialog" << request.title;
    const Showing showing;
    const QString path = showOpenFile(request);
    // An empty path is logged as a cancellation, the same as the dialog was cancelled.
    qCDebug(lcMessages).noquote() << "answer" << (path.isEmpty() ? QStringLiteral("<cancelled>") : path);
    return path;
}

QString Dialogs::saveFile(const FileRequest &request)
{
    qCDebug(lcMessages).noquote() << "save dialog" << request.title;
    const Showing showing;
    const QString path = showSaveFile(request);
    qCDebug(lcMessages).noquote() << "answer" << (path.isEmpty() ? QStringLiteral("<cancelled>") : path);
    return path;
}

QString Dialogs::chooseFolder(const QString &title, const QString &initialFolder)
{
    qCDebug(lcMessages).noquote() << "folder dialog" << title;
    const Showing showing;
    // The base showChooseFolder returns "", so an implementation that does not override it always
    // reports a cancellation.
    const QString path = showChooseFolder(title, initialFolder);
    qCDebug(lcMessages).noquote() << "answer" << (path.isEmpty() ? QStringLiteral("<cancelled>") : path);
    return path;
}

// "Text|*.txt|All|*.*" gives ("Text","*.txt") and ("All","*.*"). An unpaired last part, as in
// "A|*.a|B", is dropped. A pair with both sides empty is skipped.
QList<QPair<QString, QString>> splitFilter(const QString &filter)
{
    QList<QPair<QString, QString>> out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty() || !parts[i + 1].isEmpty())
            out.append({parts[i], parts[i + 1]});
    }
    return out;
}
