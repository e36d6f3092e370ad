#include "jsfunctions/userfunctionindex.h"

#include "jsfunctions/functionentry.h"

QString UserFunctionIndex::duplicateNameDescription()
{
    return QStringLiteral("This key is already associated with an element of this collection");
}

QString UserFunctionIndex::key(const QString &name)
{
    return trimBlanks(name).toString().toCaseFolded();
}

bool UserFunctionIndex::AddFunc(const QString &name, const QString &joinedParameters, QString *error)
{
    const QString trimmed = trimBlanks(name).toString();
    if (trimmed.isEmpty())
        return true;
    const QString folded = key(trimmed);
    const int existing = m_ordinals.value(folded, 0);
    if (existing != 0 && m_spellings.at(existing - 1).contains(trimmed)) {
        if (error)
            *error = QString::number(DuplicateNameError) + QLatin1Char(' ') + duplicateNameDescription();
        return false;
    }

    QStringList slotTexts;
    // Empty lists sort first, so an empty one after the first comes from a repeated "f()": it ends the
    // signatures, and the overloads after it get none.
    const QStringList lists = joinedParameters.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < lists.size(); ++i) {
        if (i > 0 && lists.at(i).isEmpty())
            break;
        slotTexts.append(trimmed + QLatin1Char('(') + lists.at(i) + QLatin1Char(')'));
    }

    // JavaScript tells "Foo" from "foo", but look-ups here do not: the later spelling joins the entry
    // already there, its signatures spelt its own way, so the tip and the list offer both.
    if (existing != 0) {
        m_signatures[existing - 1].append(slotTexts);
        m_spellings[existing - 1].append(trimmed);
        return true;
    }
    slotTexts.prepend(trimmed + QStringLiteral("()"));
    m_names.append(trimmed);
    m_spellings.append(QStringList{trimmed});
    m_signatures.append(slotTexts);
    m_ordinals.insert(folded, int(m_signatures.size()));
    return true;
}

void UserFunctionIndex::clear()
{
    m_ordinals.clear();
    m_signatures.clear();
    m_names.clear();
    m_spellings.clear();
}

int UserFunctionIndex::ordinal(const QString &name) const
{
    return m_ordinals.value(key(name), 0);
}

QStringList UserFunctionIndex::signatures(int ordinal) const
{
    if (ordinal < 1 || ordinal > m_signatures.size())
        return {};
    return m_signatures.at(ordinal - 1);
}

UserFunctionIndex &userFunctionIndex()
{
    static UserFunctionIndex index;
    return index;
}
