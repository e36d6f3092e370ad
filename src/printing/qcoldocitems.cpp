#include "printing/qcoldocitems.h"

#include "printing/printstate.h"

namespace {

constexpr int kGrowth = 1000;

int compareKeys(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void reserveInSteps(auto &vector)
{
    if (vector.size() == vector.capacity())
        vector.reserve(vector.size() + kGrowth);
}

} // namespace

qcColError::qcColError(quint32 number, QString description)
    : m_number(number), m_description(std::move(description)), m_what(m_description.toUtf8())
{
}

int qcolDocItems::lowerBound(const QString &key) const
{
    int lo = 0, hi = int(m_index.size());
    if (hi > 0 && compareKeys(key, m_index.last().first) > 0)
        return hi;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareKeys(m_index[mid].first, key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int qcolDocItems::findKey(const QString &key) const
{
    if (key.isEmpty())
        return 0;
    if (m_lastPosition > 0 && compareKeys(key, m_lastKey) == 0)
        return m_lastPosition;
    const int slot = lowerBound(key);
    if (slot < m_index.size() && compareKeys(m_index[slot].first, key) == 0) {
        m_lastKey = key;
        m_lastPosition = m_index[slot].second;
        return m_lastPosition;
    }
    return 0;
}

int qcolDocItems::find(const QVariant &indexKey) const
{
    if (!indexKey.isValid())
        return 0;
    if (indexKey.typeId() == QMetaType::QString)
        return findKey(indexKey.toString());
    bool ok = false;
    const qlonglong n = indexKey.toLongLong(&ok);
    return ok && n >= 1 && n <= m_items.size() ? int(n) : 0;
}

bool qcolDocItems::KeyExists(const QString &key) const
{
    return findKey(key) > 0;
}

void qcolDocItems::Add(const Entry &item, const QString &key, const QVariant &before, const QVariant &after)
{
    if (!key.isEmpty() && findKey(key) > 0)
        throw qcColError(qcColError::DuplicateKey,
                         QStringLiteral("The Key ") + key + QStringLiteral(" already exists in the collection"));
    int position = int(m_items.size()) + 1;
    if (const int b = find(before); b > 0)
        position = b;
    else if (const int a = find(after); a > 0)
        position = a + 1;

    reserveInSteps(m_items);
    reserveInSteps(m_keys);
    m_items.insert(position - 1, item);
    m_keys.insert(position - 1, key);
    if (position <= m_items.size() - 1) {
        for (auto &entry : m_index) {
            if (entry.second >= position)
                ++entry.second;
        }
    }
    if (!key.isEmpty()) {
        reserveInSteps(m_index);
        m_index.insert(lowerBound(key), {key, position});
    }
    m_lastPosition = 0;
    if (m_state)
        m_state->layoutChanged = true;
}

const qcolDocItems::Entry &qcolDocItems::Item(const QVariant &indexKey) const
{
    const int position = find(indexKey);
    if (position == 0)
        throw qcColError(qcColError::KeyNotFound, QStringLiteral("Index or Key not found in collection"));
    return m_items[position - 1];
}

void qcolDocItems::Remove(const QVariant &indexKey)
{
    const int position = find(indexKey);
    if (position == 0)
        throw qcColError(qcColError::KeyNotFound, QStringLiteral("Index or Key not found in collection"));
    const QString key = m_keys[position - 1];
    m_items.remove(position - 1);
    m_keys.remove(position - 1);
    for (int i = 0; i < m_index.size(); ++i) {
        if (m_index[i].second == position && !key.isEmpty() && compareKeys(m_index[i].first, key) == 0) {
            m_index.remove(i);
            --i;
        } else if (m_index[i].second > position) {
            --m_index[i].second;
        }
    }
    m_lastPosition = 0;
    if (m_state)
        m_state->layoutChanged = true;
}

void qcolDocItems::Clear()
{
    m_items.clear();
    m_keys.clear();
    m_index.clear();
    m_lastPosition = 0;
}
