#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The functions of the most recently scanned document, for the call tips: name (letter case ignored) →
// ordinal, and per ordinal its signatures. Slot 0 is name + "()"; slots 1.. are name + "(" + p + ")" for
// each parameter list p of that name, in table order. Names that differ only in letter case share one
// ordinal: each later spelling appends its own signatures, spelt its way, after those already there.
class UserFunctionIndex {
public:
    // What AddFunc reports for a name already registered with exactly that spelling; *error then reads
    // number + " " + description, ready to follow "AddFunc : ".
    static constexpr int DuplicateNameError = 457;
    static QString duplicateNameDescription();

    // Registers name under the next ordinal with its parameter lists joined by "|", or, when a name
    // differing only in letter case is registered, adds the lists to that ordinal. Does nothing for an
    // empty name. False (with *error set, index unchanged) when exactly this name is already registered.
    bool AddFunc(const QString &name, const QString &joinedParameters, QString *error = nullptr);
    void clear();

    // 0 when the name is not registered.
    int ordinal(const QString &name) const;
    // Slots 0..k of an ordinal; empty for an unknown ordinal.
    QStringList signatures(int ordinal) const;
    int count() const { return int(m_signatures.size()); }
    // Registered names in ordinal order (as registered: trimmed, letter case kept).
    QStringList names() const { return m_names; }

private:
    static QString key(const QString &name);

    QHash<QString, int> m_ordinals;     // case-folded trimmed name → ordinal
    QList<QStringList> m_signatures;    // ordinal - 1 → slots
    QStringList m_names;                // ordinal - 1 → the first spelling registered
    QList<QStringList> m_spellings;     // ordinal - 1 → every spelling registered under it
};

// The one index the whole program shares.
UserFunctionIndex &userFunctionIndex();
