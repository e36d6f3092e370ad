#include "jsfunctions/functiontable.h"

#include "jsfunctions/userfunctionindex.h"

#include <QHash>

#include <algorithm>

FunctionTable BuildFunctionTable(const QStringList &scratch)
{
    FunctionTable table;
    table.reserve(scratch.size());
    for (const QString &line : scratch) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        if (bar < 0)
            table.append({line, QString()});
        else
            table.append({line.left(bar), line.mid(bar + 1)});
    }
    // Comparing the parts rather than the joined text keeps "f|x" ahead of "fa|": the bar sorts after
    // the letters.
    std::stable_sort(table.begin(), table.end(), [](const FunctionEntry &a, const FunctionEntry &b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return a.parameters.compare(b.parameters, Qt::CaseInsensitive) < 0;
    });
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
