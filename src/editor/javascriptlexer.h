#pragma once

#include <Qsci/qscilexerjava.h>

#include <QByteArray>

// The "JavaScript" editing language: the built-in Java colouring with the program's own word lists. The
// lists are registered once for the whole program (from the settings file at start) and every editor's
// lexer reads them from there, so creating one more editor copies nothing.
class JavaScriptLexer : public QsciLexerJava {
    Q_OBJECT
public:
    explicit JavaScriptLexer(QObject *parent = nullptr);

    const char *language() const override;
    // Set 1 colours as keywords, set 2 as the "Scope" words (the object names).
    const char *keywords(int set) const override;

    // Each list is the words each followed by a line feed, as the settings sections are joined.
    static void registerWords(const QByteArray &keywords, const QByteArray &secondWords);
    static bool isRegistered();
};
