#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <exception>
#include <memory>
#include <utility>

class qcFormatBlock;
struct PrintState;

// An error the item list raises; nothing is added or removed when it does.
class qcColError : public std::exception {
public:
    static constexpr quint32 KeyNotFound = 0x800471AD;     // object-error base + 29101
    static constexpr quint32 DuplicateKey = 0x800471AF;    // object-error base + 29103

    qcColError(quint32 number, QString description);
    quint32 number() const { return m_number; }
    QString source() const { return QStringLiteral("qColClass"); }
    QString description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    quint32 m_number;
    QString m_description;
    QByteArray m_what;
};

// A 1-based list of print blocks, each with an optional key unique in the list without regard to case,
// found through a sorted index instead of a walk over the items.
class qcolDocItems {
public:
    using Entry = std::shared_ptr<qcFormatBlock>;

    explicit qcolDocItems(PrintState *state = nullptr) : m_state(state) {}

    // before/after name an existing item by position (a number) or key (a string); an invalid QVariant
    // means none. A position out of range or a key not found appends.
    void Add(const Entry &item, const QString &key = QString(), const QVariant &before = QVariant(),
             const QVariant &after = QVariant());
    // By 1-based position (a number) or by key.
    const Entry &Item(const QVariant &indexKey) const;
    void Remove(const QVariant &indexKey);
    int Count() const { return int(m_items.size()); }
    bool KeyExists(const QString &key) const;
    void Clear();

    // Position 1..Count without the checks, for the layout's own walks.
    qcFormatBlock *at(int position) const { return m_items[position - 1].get(); }

private:
    int find(const QVariant &indexKey) const;   // 1-based, 0 when not found
    int findKey(const QString &key) const;
    int lowerBound(const QString &key) const;

    PrintState *m_state;
    QVector<Entry> m_items;
    QVector<QString> m_keys;                       // per item, "" for none
    QVector<std::pair<QString, int>> m_index;      // (key, position) sorted by key ignoring case
    mutable QString m_lastKey;                     // one-entry cache of the last key found
    mutable int m_lastPosition = 0;
};
