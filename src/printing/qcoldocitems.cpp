/*
 * Implements a 1-based list whose positions are held by two parallel vectors, m_items and
 * m_lineOf, which every insert and removal keeps the same length, plus a key index sorted without
 * regard to case that stores positions and is renumbered when items shift. Plain lines live in the
 * Lines store. Item turns one into an owned block on demand through ownBlock, while the layout
 * reads them without conversion through blockAt, lineHeight and loadLine. A one-entry key cache
 * speeds repeated lookups of the same key and is emptied by each change that can move positions.
 */
#include "printing/qcoldocitems.h"

#include "printing/printstate.h"
#include "printing/qcformatblock.h"
#include "printing/textflow.h"

#include <algorithm>

namespace {

// Vectors grow by this many entries at a time when they are full.
constexpr int kGrowth = 1000;
// Plain lines are kept in buffers of this size, so that the text is never held twice while it grows.
constexpr qsizetype kBufferBytes = 1 << 20;

int compareKeys(const QString &a, const QString &b)
{
    // Keys match without regard to case, so "Total" and "TOTAL" are the same key.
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
    // A key sorting after the last one goes to the end without a search, so keys added in
    // ascending order cost no binary search.
    if (hi > 0 && compareKeys(key, m_index.last().first) > 0)
        return hi;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // Finds the first slot whose key is not less than the one sought; a match, if there is
        // one, sits at that slot.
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
    // The cache holds only a key that was found; m_lastPosition 0 marks it empty, which Add,
    // Remove and Clear set because positions may have moved.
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
    // A string is always looked up as a key, even if it spells a number; anything else is read as
    // a position and must lie in 1..Count.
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
    // The duplicate check comes before any change, so a throw leaves the list as it was.
    if (!key.isEmpty() && findKey(key) > 0)
        throw qcColError(qcColError::DuplicateKey,
                         QStringLiteral("The Key ") + key + QStringLiteral(" already exists in the collection"));
    int position = int(m_items.size()) + 1;
    // before wins over after: with 3 items, before = 2 puts the new item at 2 and moves the old 2
    // and 3 to 3 and 4, while after = 2 puts it at 3.
    if (const int b = find(before); b > 0)
        position = b;
    else if (const int a = find(after); a > 0)
        position = a + 1;

    reserveInSteps(m_items);
    reserveInSteps(m_lineOf);
    m_items.insert(position - 1, item);
    // -1 marks the slot as a block of its own and keeps m_lineOf in step with m_items.
    m_lineOf.insert(position - 1, -1);
    // Only an insertion before the end moves existing items, so only then are index positions at
    // or after it raised by one.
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
    // A plain line is turned into a block first, so the entry returned is never null.
    ownBlock(position);
    return m_items[position - 1];
}

void qcolDocItems::Remove(const QVariant &indexKey)
{
    const int position = find(indexKey);
    if (position == 0)
        throw qcColError(qcColError::KeyNotFound, QStringLiteral("Index or Key not found in collection"));
    // A plain line's text stays in the Lines store; only its position goes.
    m_items.remove(position - 1);
    m_lineOf.remove(position - 1);
    // Entries for the removed position are dropped and later ones lowered by one; i steps back
    // after a removal so the entry moved into slot i is checked too.
    for (int i = 0; i < m_index.size(); ++i) {
        if (m_index[i].second == position) {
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
    m_lineOf.clear();
    m_lines.clear();
    m_loaded = Loaded();
    m_index.clear();
    m_lastPosition = 0;
}

void qcolDocItems::Lines::append(const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    // A new buffer starts when the current one lacks room for the whole line, so a line never
    // spans two buffers and appending within the reserved room does not move the bytes.
    if (buffers.empty() || buffers.back().bytes.capacity() - buffers.back().bytes.size() < utf8.size()) {
        Buffer fresh{offsets.empty() ? 0 : offsets.back(), QByteArray()};
        fresh.bytes.reserve(std::max(kBufferBytes, utf8.size()));
        buffers.push_back(std::move(fresh));
    }
    buffers.back().bytes.append(utf8);
    if (offsets.empty())
        offsets.push_back(0);
    // offsets begins with 0 and gains each line's end, so lines of 2 and 3 bytes give 0, 2, 5, and
    // line i spans offsets[i] to offsets[i + 1].
    offsets.push_back(offsets.back() + utf8.size());
}

QString qcolDocItems::Lines::text(int line) const
{
    const qint64 start = offsets[size_t(line)];
    // The buffer holding the line is the last one whose first offset is not after the line's
    // start.
    const auto after = std::upper_bound(buffers.begin(), buffers.end(), start,
                                        [](qint64 offset, const Buffer &b) { return offset < b.first; });
    const Buffer &buffer = *(after - 1);
    return QString::fromUtf8(buffer.bytes.constData() + (start - buffer.first), offsets[size_t(line) + 1] - start);
}

const qcFormatBlock &qcolDocItems::Lines::look(int line) const
{
    const auto after = std::upper_bound(looks.begin(), looks.end(), line,
                                        [](int l, const Look &look) { return l < look.firstLine; });
    return *(after - 1)->block;
}

void qcolDocItems::AddLines(const qcFormatBlock &look, int count, const std::function<QString(int)> &lineAt)
{
    if (count <= 0)
        return;
    // Line numbers continue from those already stored, since heights has one entry per stored
    // line.
    const int first = int(m_lines.heights.size());
    m_lines.looks.push_back({first, std::make_shared<const qcFormatBlock>(look)});
    m_lines.offsets.reserve(m_lines.offsets.size() + size_t(count) + 1);
    m_lines.heights.reserve(m_lines.heights.size() + size_t(count));
    m_items.reserve(m_items.size() + count);
    m_lineOf.reserve(m_lineOf.size() + count);
    for (int i = 0; i < count; ++i) {
        m_lines.append(lineAt(i));
        // A height of -1 marks the line as not yet measured; its item slot stays null until the
        // line is asked for.
        m_lines.heights.push_back(-1);
        m_items.append(nullptr);
        m_lineOf.append(first + i);
    }
    if (m_state)
        m_state->layoutChanged = true;
}

void qcolDocItems::loadLine(int position, qcFormatBlock &scratch)
{
    const int line = m_lineOf[position - 1];
    // The scratch block is reused only for the same line, the same block and the same line width;
    // forgetLoaded clears this record.
    if (m_loaded.line == line && m_loaded.into == &scratch && m_loaded.width == blockLineWidth(scratch, *m_state))
        return;
    // Loading is no change to the document: the flag the text setter raises is put back.
    const bool changed = m_state->layoutChanged;
    scratch = m_lines.look(line);
    scratch.setText(m_lines.text(line));
    scratch.GetSize(true);
    m_state->layoutChanged = changed;
    // The stored height is updated, so lineHeight returns it from then on.
    m_lines.heights[size_t(line)] = scratch.HeightTwip;
    m_loaded = {line, &scratch, blockLineWidth(scratch, *m_state)};
}

// A plain line handed out may be changed through the block it becomes, and it has kept no page of its
// own: the layout is found again.
void qcolDocItems::ownBlock(int position) const
{
    Entry &slot = m_items[position - 1];
    if (slot)
        return;
    const int line = m_lineOf[position - 1];
    // The block copies the line's shared look, then gets its text and is measured; m_lineOf is
    // then set to -1 so the position counts as a block.
    auto block = std::make_shared<qcFormatBlock>(m_lines.look(line));
    block->setText(m_lines.text(line));
    block->GetSize();
    slot = std::move(block);
    m_lineOf[position - 1] = -1;
    if (m_state)
        m_state->layoutChanged = true;
}
