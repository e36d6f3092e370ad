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
    if (m_ordinals.contains(folded)) {
        if (error)
            *error = QString::number(DuplicateNameError) + QLatin1Char(' ') + duplicateNameDescription();
        return false;
    }

    QStringList slotTexts{trimmed + QStringLiteral("()")};
    // Empty lists sort first, so an empty one after the first comes from a repeated "f()": it ends the
    // signatures, and the overloads after it get none.
    const QStringList lists = joinedParameters.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < lists.size(); ++i) {
        if (i > 0 && lists.at(i).isEmpty())
            break;
        slotTexts.append(trimmed + QLatin1Char('(') + lists.at(i) + QLatin1Char(')'));
    }

    m_names.append(trimmed);
    m_signatures.append(slotTexts);
    m_ordinals.insert(folded, int(m_signatures.size()));
    return true;
}

void UserFunctionIndex::clear()
{
    m_ordinals.clear();
    m_signatures.clear();
    m_names.clear();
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
