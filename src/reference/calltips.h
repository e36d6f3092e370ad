#pragma once

#include "editor/editorlanguagehandler.h"
#include "reference/objectmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

class UserFunctionIndex;

// The completion list and call tip decisions of the editing controls, over what the control reports
// (word at the caret, token kind, caret line text) so that they can be checked without a control. User
// functions of the last scanned document come before built-in signatures of the same name.
//
// The tip state (which function the tip shows) is shared by every document: one tip is shown at a time.
class CallTips {
public:
    // Command numbers of the editing control.
    static constexpr int ShowWordListCommand = 242;
    static constexpr int ShowCallTipCommand = 243;
    // The tip kind answered for a tip with several signatures; 0 is no tip.
    static constexpr int SeveralSignaturesTip = 4;
    // Token kinds of the control in which a tip may start: plain code, or no particular kind.
    static constexpr int PlainTextToken = 1;
    static constexpr int NoParticularToken = 255;

    struct Item {
        QString text;
        ObjectModel::Picture picture = ObjectModel::Picture::Object;
        bool operator==(const Item &) const = default;
    };

    CallTips(const ObjectModel &model, const UserFunctionIndex &users);

    // A character was typed after wordAtCaret: the control command to run, or 0.
    int commandFor(QChar typed, const QString &wordAtCaret) const;

    // After a registered object's name, its members; otherwise every object name worth starting a line
    // with, then each signature name of the user functions.
    QList<Item> completionItems(const QString &wordAtCaret) const;

    // What goes in when chosen is picked with word (of wordLength characters) at the caret: the untyped
    // rest when the word starts chosen (letter case ignored), else all of chosen.
    static QString completionText(const QString &chosen, const QString &word, int wordLength);

    // Clears the tip state and answers the tip kind for wordAtCaret.
    int tipWanted(int tokenKind, const QString &wordAtCaret);
    // Fills a starting tip from the function tipWanted found; the caret is the tip's start.
    void tipStarting(CallTip &tip, int caretLine, int caretColumn);
    // The caret moved or text was typed: highlight the argument being typed, or close the tip.
    // lineUpToCaret is the caret line's text from its start to the caret.
    void tipUpdate(CallTip &tip, int caretLine, int caretColumn, QStringView lineUpToCaret) const;

    // The 0-based argument the caret is in, counting commas outside double quotes from the start of the
    // line; -1 once a ")" or an apostrophe is met.
    static int argumentIndex(QStringView lineUpToCaret);

    // The signatures of the current tip, slots 0.. (slot 0 is not shown); empty when there is no tip.
    const QStringList &signatures() const { return m_signatures; }

private:
    const ObjectModel &m_model;
    const UserFunctionIndex &m_users;
    int m_userOrdinal = 0;
    int m_group = -1;
    // Copied when the tip starts: a save during the tip rebuilds the user-function index under it.
    QStringList m_signatures;
};
