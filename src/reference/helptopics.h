#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct HelpTopic {
    QString title;
    QString body;
    bool operator==(const HelpTopic &) const = default;
};

// The five help topic tables of the Help Explorer, each read from its file in the program folder and
// never changed afterwards. Tables are numbered 1 to 5 as the selector's entries 1 to 5 show them.
class HelpTopics {
public:
    static constexpr int TableCount = 5;

    // "ansi.ctl", "html.ctl", "html4.ctl", "css.ctl", "css2.ctl" for tables 1 to 5.
    static QString fileName(int table);
    // The ANSI table keeps "!" and "^": they are characters one may want to insert.
    static bool stripsMarks(int table) { return table >= 2 && table <= TableCount; }

    // The topics of a file's text: see the line rules in helptopics.cpp.
    static QList<HelpTopic> parse(const QString &text, bool stripMarks);

    // Replaces table's contents with the file's topics. False (table untouched, *error set to
    // "number description") when the file cannot be read.
    bool load(const QString &path, int table, QString *error = nullptr);

    // 1-based table number; an empty table for any other number.
    const QList<HelpTopic> &table(int table) const;

private:
    QList<HelpTopic> m_tables[TableCount];
};
