#pragma once

#include "editor/codeeditor.h"
#include "editor/textmatcher.h"

#include <QString>

// Texts of test tables mark the caret with "|" and, when there is a selection, its anchor with "^".
inline void setMarked(CodeEditor &e, const QString &marked)
{
    QString text = marked;
    const qsizetype caretAt = text.indexOf(QLatin1Char('|'));
    text.remove(caretAt, 1);
    qsizetype anchorAt = text.indexOf(QLatin1Char('^'));
    if (anchorAt >= 0)
        text.remove(anchorAt, 1);
    const qsizetype caret = anchorAt >= 0 && anchorAt < caretAt ? caretAt - 1 : caretAt;
    if (anchorAt < 0)
        anchorAt = caret;
    e.SetText(text);
    e.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    e.SendScintilla(QsciScintillaBase::SCI_SETSEL, text.left(anchorAt).toUtf8().size(), text.left(caret).toUtf8().size());
}

inline QString marked(const CodeEditor &e)
{
    const QByteArray text = e.GetText().toUtf8();
    const long caret = e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long anchor = e.SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
    QByteArray out = text;
    if (anchor != caret && anchor > caret)
        out.insert(anchor, '^');
    out.insert(caret, '|');
    if (anchor != caret && anchor < caret)
        out.insert(anchor, '^');
    return QString::fromUtf8(out);
}

// Search options of a test table, one letter each: c match case, w whole word, r regular expression,
// u up, n no wrap, s in selection.
inline SearchOptions optionsOf(const QString &letters)
{
    SearchOptions options;
    options.matchCase = letters.contains(QLatin1Char('c'));
    options.wholeWord = letters.contains(QLatin1Char('w'));
    options.regularExpression = letters.contains(QLatin1Char('r'));
    options.forward = !letters.contains(QLatin1Char('u'));
    options.wrap = !letters.contains(QLatin1Char('n'));
    options.inSelection = letters.contains(QLatin1Char('s'));
    return options;
}
