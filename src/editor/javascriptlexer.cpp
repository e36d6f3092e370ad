/*
 * Keeps the word lists in one function-local static shared by every JavaScriptLexer; registerWords
 * fills it and keywords reads from it.
 */
#include "editor/javascriptlexer.h"

namespace {
struct Words {
    bool registered = false;
    QByteArray keywords;
    QByteArray second;
};

Words &words()
{
    static Words w;
    return w;
}
} // namespace

JavaScriptLexer::JavaScriptLexer(QObject *parent) : QsciLexerJava(parent) {}

const char *JavaScriptLexer::language() const
{
    return "JavaScript";
}

const char *JavaScriptLexer::keywords(int set) const
{
    const Words &w = words();
    // Before any registration, the Java lexer's own lists are used.
    if (!w.registered)
        return QsciLexerJava::keywords(set);
    if (set == 1)
        return w.keywords.constData();
    if (set == 2)
        return w.second.constData();
    // Sets other than 1 and 2 have no list.
    return nullptr;
}

void JavaScriptLexer::registerWords(const QByteArray &keywords, const QByteArray &secondWords)
{
    Words &w = words();
    w.keywords = keywords;
    w.second = secondWords;
    w.registered = true;
}

bool JavaScriptLexer::isRegistered()
{
    return words().registered;
}
