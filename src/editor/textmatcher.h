#pragma once

#include <QByteArray>
#include <QByteArrayMatcher>
#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

// How a search text is matched, and where the search goes.
struct SearchOptions {
    bool matchCase = true;
    bool wholeWord = false;
    bool regularExpression = false;
    bool forward = true;
    bool wrap = true;
    bool inSelection = false;
    bool operator==(const SearchOptions &) const = default;
};

// A run of bytes [start, end) of a UTF-8 text; start -1 when nothing was found.
struct TextSpan {
    qsizetype start = -1;
    qsizetype end = -1;
    bool isValid() const { return start >= 0; }
    bool operator==(const TextSpan &) const = default;
};

// Finds and replaces a search text in a UTF-8 buffer (an editing control's own), with positions in bytes.
// Every kind of search runs through QRegularExpression, so that plain texts, whole words and regular
// expressions follow one set of rules: a plain text is escaped, and a whole word is a match with no
// letter, digit, "_" or "$" on either side. Lines may end in CR LF, LF or CR for "^", "$" and ".".
// Replacement texts of regular expressions take \0 to \9 for the captured groups, and \n, \r, \t, \\.
class TextMatcher {
public:
    TextMatcher(const QString &text, const SearchOptions &options);

    bool isValid() const { return m_error.isEmpty(); }
    // Why the search text cannot be used, for the user to read; "" when valid.
    QString errorText() const { return m_error; }

    // The first match that starts at or after from and ends by to; skip (the current selection) is passed
    // over so a search from a match, or an empty match, moves on.
    TextSpan first(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip = {}) const;
    // The last match inside [from, to), skip passed over.
    TextSpan last(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip = {}) const;
    // The replacement for span when span is exactly a match; nothing when it is not.
    std::optional<QByteArray> replacementAt(QByteArrayView text, TextSpan span, const QString &replacement) const;

    struct Replaced {
        TextSpan span;     // from the first match's start to the last match's end
        QByteArray text;   // what span becomes
        int count = 0;
    };
    // Every match inside [from, to) replaced in one pass.
    Replaced replaceAll(QByteArrayView text, qsizetype from, qsizetype to, const QString &replacement) const;

    // Bytes the UTF-8 form of text takes.
    static qsizetype utf8Length(QStringView text);

private:
    struct Piece {
        QByteArray literal;
        int group = -1;   // a captured group instead of the literal
    };
    TextSpan literalFirst(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip = {}) const;
    TextSpan literalLast(QByteArrayView text, qsizetype from, qsizetype to, TextSpan skip) const;
    Replaced literalReplaceAll(QByteArrayView text, qsizetype from, qsizetype to, const QByteArray &replacement) const;
    QList<Piece> parseReplacement(const QString &replacement) const;
    void expandInto(QByteArray &out, const QList<Piece> &pieces, const QRegularExpressionMatch &match) const;

    QRegularExpression m_expression;
    QString m_error;
    bool m_regular = false;   // replacement texts take group references
    bool m_wholeWord = false;
    QByteArray m_literal;      // the bytes to look for, when no expression is needed
    QByteArrayMatcher m_finder;
};
