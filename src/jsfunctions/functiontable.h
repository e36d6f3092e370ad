#pragma once

#include "jsfunctions/functionentry.h"

#include <QList>
#include <QString>
#include <QStringList>

class UserFunctionIndex;

// Turns the scratch strings "name|parameters" into a table: each split at its first "|", ordered by name
// ignoring letter case (a name before every longer name it begins), then by parameters ignoring case.
// Entries that compare equal keep the order in which they were found.
FunctionTable BuildFunctionTable(const QStringList &scratch);

// The same order for entries already split: what BuildFunctionTable does after splitting.
FunctionTable SortFunctionTable(FunctionTable entries);

// One function node of the tree, in the order the nodes are added: position is 1-based in the table.
struct RebuildStep {
    int position = 0;
    QString label;
    bool operator==(const RebuildStep &) const = default;
};

// Empties index and registers every name of table in it, returning the order in which the tree adds the
// function nodes. Every entry appears exactly once; a name found more than once (letter case counts)
// brings all its entries together at its first one and is registered once with all their parameter
// lists. A failed registration is appended to errors as "number description" and the rebuild goes on.
QList<RebuildStep> RebuildIndex(const FunctionTable &table, UserFunctionIndex &index, QStringList *errors);
