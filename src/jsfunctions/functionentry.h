#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// One function found in a document: the header text before its first "(" (not trimmed) and the trimmed
// text between the first "(" and the first ")".
struct FunctionEntry {
    QString name;
    QString parameters;
    bool operator==(const FunctionEntry &) const = default;
};

using FunctionTable = QList<FunctionEntry>;

// "name" when there are no parameters, else "name(parameters)".
QString FunctionLabel(const FunctionEntry &entry);

// Trims blanks (U+0020) only: a tab or another white-space character at either end stays.
QStringView trimBlanks(QStringView text);
