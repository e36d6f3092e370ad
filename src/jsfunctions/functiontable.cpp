#include "jsfunctions/functiontable.h"

#include "jsfunctions/userfunctionindex.h"

#include <QHash>

#include <algorithm>

FunctionTable BuildFunctionTable(const QStringList &scratch)
{
    // Folded once per entry: comparing without case inside the sort folds both texts at every step,
    // which dominates the scan of a file with thousands of functions.
    struct Key {
        QString name;
        QString parameters;
        qsizetype index;
    };
    FunctionTable entries;
    QList<Key> keys;
    entries.reserve(scratch.size());
    keys.reserve(scratch.size());
    for (const QString &line : scratch) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        FunctionEntry entry = bar < 0 ? FunctionEntry{line, QString()}
                                      : FunctionEntry{line.left(bar), line.mid(bar + 1)};
        keys.append({entry.name.toCaseFolded(), entry.parameters.toCaseFolded(), entries.size()});
        entries.append(std::move(entry));
    }
    // Comparing the parts rather than the joined text keeps "f|x" ahead of "fa|": the bar sorts after
    // the letters.
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        const int byName = a.name.compare(b.name);
        return byName != 0 ? byName < 0 : a.parameters.compare(b.parameters) < 0;
    });
    FunctionTable table;
    table.reserve(entries.size());
    for (const Key &key : std::as_const(keys))
        table.append(std::move(entries[key.index]));
    return table;
}

QList<RebuildStep> RebuildIndex(const FunctionTable &table, UserFunctionIndex &index, QStringList *errors)
{
    index.clear();

    // Same-name entries need not be neighbours: "Foo", "foo", "Foo" sort as equals and keep scan order.
    QHash<QString, QList<int>> byName;
    for (int i = 0; i < table.size(); ++i)
        byName[table.at(i).name].append(i);

    QList<RebuildStep> steps;
    steps.reserve(table.size());
    for (int i = 0; i < table.size(); ++i) {
        const QString &name = table.at(i).name;
        auto group = byName.find(name);
        if (group == byName.end())
            continue;   // registered with an earlier entry of the same name
        QStringList lists;
        for (int j : std::as_const(*group)) {
            steps.append({j + 1, FunctionLabel(table.at(j))});
            lists.append(table.at(j).parameters);
        }
        byName.erase(group);
        QString error;
        if (!index.AddFunc(name, lists.join(QLatin1Char('|')), &error) && errors)
            errors->append(error);
    }
    return steps;
}
