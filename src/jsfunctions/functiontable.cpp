#include "jsfunctions/functiontable.h"

#include "jsfunctions/userfunctionindex.h"

#include <QHash>

#include <algorithm>

namespace {

// Appends the sort key of one entry to keys: name and parameters case-folded, joined by a NUL. A NUL sorts
// before every character a name can hold (scanned lines have none), so one comparison of the joined texts
// orders by name, a name before every longer name it begins, and then by parameters.
void appendSortKey(QString &keys, const FunctionEntry &entry)
{
    // Folding ASCII is lowering A-Z, done in place without a string of its own; the first character
    // outside ASCII sends the whole entry to the full folding.
    const qsizetype start = keys.size();
    keys.resize(start + entry.name.size() + 1 + entry.parameters.size());
    QChar *out = keys.data() + start;
    for (const QString *part : {&entry.name, &entry.parameters}) {
        for (const QChar c : *part) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                keys.truncate(start);
                keys += entry.name.toCaseFolded();
                keys += QChar(0);
                keys += entry.parameters.toCaseFolded();
                return;
            }
            *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
        }
        if (part == &entry.name)
            *out++ = QChar(0);
    }
}

// The first eight code units of a key as two numbers, in the same order as the texts: most comparisons
// of a sort over thousands of names end there, without touching the strings.
struct KeyPrefix {
    quint64 high = 0;
    quint64 low = 0;
    auto operator<=>(const KeyPrefix &) const = default;
};

KeyPrefix keyPrefix(QStringView key)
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

FunctionTable SortFunctionTable(FunctionTable entries)
{
    // Folded once per entry, all keys in one buffer: comparing without case inside the sort folds both
    // texts at every step, and a string per key costs an allocation per function of a large file.
    struct Order {
        KeyPrefix prefix;
        qsizetype index;
        qsizetype keyStart;
        qsizetype keySize;
    };
    qsizetype total = 0;
    for (const FunctionEntry &entry : std::as_const(entries))
        total += entry.name.size() + 1 + entry.parameters.size();
    QString keys;
    keys.reserve(total);   // folding outside ASCII may lengthen a key, hence offsets rather than views
    QList<Order> order;
    order.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype start = keys.size();
        appendSortKey(keys, entries.at(i));
        const QStringView key = QStringView(keys).sliced(start);
        order.append({keyPrefix(key), i, start, key.size()});
    }
    const QStringView all(keys);
    std::stable_sort(order.begin(), order.end(), [all](const Order &a, const Order &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return all.sliced(a.keyStart, a.keySize).compare(all.sliced(b.keyStart, b.keySize)) < 0;
    });
    FunctionEntry *found = entries.data();
    FunctionTable table;
    table.reserve(entries.size());
    for (const Order &o : std::as_const(order))
        table.append(std::move(found[o.index]));
    return table;
}

FunctionTable BuildFunctionTable(const QStringList &scratch)
{
    FunctionTable entries;
    entries.reserve(scratch.size());
    for (const QString &line : scratch) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        entries.append(bar < 0 ? FunctionEntry{line, QString()}
                               : FunctionEntry{line.left(bar), line.mid(bar + 1)});
    }
    return SortFunctionTable(std::move(entries));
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
