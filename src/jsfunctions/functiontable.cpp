#include "jsfunctions/functiontable.h"

#include "jsfunctions/userfunctionindex.h"

#include <QHash>

#include <algorithm>

namespace {

// The sort key of one entry: name and parameters case-folded, joined by a NUL. A NUL sorts before every
// character a name can hold (scanned lines have none), so one comparison of the joined texts orders by
// name, a name before every longer name it begins, and then by parameters.
QString sortKey(const FunctionEntry &entry)
{
    const qsizetype size = entry.name.size() + 1 + entry.parameters.size();
    bool ascii = true;
    for (const QString *part : {&entry.name, &entry.parameters})
        for (const QChar c : *part)
            ascii = ascii && c.unicode() < 0x80;
    if (!ascii)
        return entry.name.toCaseFolded() + QChar(0) + entry.parameters.toCaseFolded();
    // Folding ASCII is lowering A-Z; done by hand it costs one allocation instead of three.
    QString key(size, Qt::Uninitialized);
    QChar *out = key.data();
    for (const QString *part : {&entry.name, &entry.parameters}) {
        for (const QChar c : *part) {
            const char16_t u = c.unicode();
            *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
        }
        if (part == &entry.name)
            *out++ = QChar(0);
    }
    return key;
}

// The first eight code units of a key as two numbers, in the same order as the texts: most comparisons
// of a sort over thousands of names end there, without touching the strings.
struct KeyPrefix {
    quint64 high = 0;
    quint64 low = 0;
    auto operator<=>(const KeyPrefix &) const = default;
};

KeyPrefix keyPrefix(const QString &key)
{
    auto unit = [&key](qsizetype i) -> quint64 { return i < key.size() ? key.at(i).unicode() : 0; };
    KeyPrefix prefix;
    for (qsizetype i = 0; i < 4; ++i) {
        prefix.high = (prefix.high << 16) | unit(i);
        prefix.low = (prefix.low << 16) | unit(i + 4);
    }
    return prefix;
}

} // namespace

FunctionTable BuildFunctionTable(const QStringList &scratch)
{
    // Folded once per entry: comparing without case inside the sort folds both texts at every step,
    // which dominates the scan of a file with thousands of functions.
    struct Order {
        KeyPrefix prefix;
        qsizetype index;
    };
    FunctionTable entries;
    QStringList keys;
    QList<Order> order;
    entries.reserve(scratch.size());
    keys.reserve(scratch.size());
    order.reserve(scratch.size());
    for (const QString &line : scratch) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        FunctionEntry entry = bar < 0 ? FunctionEntry{line, QString()}
                                      : FunctionEntry{line.left(bar), line.mid(bar + 1)};
        keys.append(sortKey(entry));
        order.append({keyPrefix(keys.last()), entries.size()});
        entries.append(std::move(entry));
    }
    std::stable_sort(order.begin(), order.end(), [&keys](const Order &a, const Order &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return QStringView(keys.at(a.index)).compare(QStringView(keys.at(b.index))) < 0;
    });
    FunctionTable table;
    table.reserve(entries.size());
    for (const Order &o : std::as_const(order))
        table.append(std::move(entries[o.index]));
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
