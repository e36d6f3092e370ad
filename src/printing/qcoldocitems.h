#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <QByteArray>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
//
// Besides blocks of their own, the list holds plain lines: blocks that share one look and keep their text
// in a few large UTF-8 buffers with only their offset and measured height beside it, so that a listing of
// a large file costs little more than its text. A plain line becomes a block of its own the first time it
// is asked for by position or key.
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

    // Position 1..Count without the checks.
    qcFormatBlock *at(int position) const { return Item(position).get(); }

    // Appends count plain lines read through lineAt, all looking like look; each is measured when the
    // layout first reaches it.
    void AddLines(const qcFormatBlock &look, int count, const std::function<QString(int)> &lineAt);
    // For the layout's walks, which must not turn every plain line into a block: null for a plain line.
    qcFormatBlock *blockAt(int position) const { return m_items[position - 1].get(); }
    // The height of the plain line at position in twips, negative while it has not been measured.
    double lineHeight(int position) const { return m_lines.heights[size_t(m_lineOf[position - 1])]; }
    // Fills scratch with the look and text of the plain line at position and measures it, keeping its height.
    // The line scratch already holds, measured at the same width, is left as it is: a line of several
    // megabytes split over thousands of pages is read and measured once, not once a page.
    void loadLine(int position, qcFormatBlock &scratch);
    // Makes the next loadLine read and measure its line whatever scratch holds (fonts or printer changed).
    void forgetLoaded() { m_loaded = Loaded(); }

private:
    struct Lines {
        struct Buffer {
            qint64 first;          // offset of its first byte in the whole text
            QByteArray bytes;
        };
        struct Look {
            int firstLine;
            std::shared_ptr<const qcFormatBlock> block;
        };
        std::vector<Buffer> buffers;
        std::vector<qint64> offsets;  // per line, and one past the last
        std::vector<double> heights;  // twips, as last measured
        std::vector<Look> looks;      // by first line
        void append(const QString &line);
        QString text(int line) const;
        const qcFormatBlock &look(int line) const;
        void clear() { *this = Lines(); }
    };

    int find(const QVariant &indexKey) const;   // 1-based, 0 when not found
    int findKey(const QString &key) const;
    int lowerBound(const QString &key) const;
    void ownBlock(int position) const;

    struct Loaded {
        int line = -1;
        const qcFormatBlock *into = nullptr;
        double width = 0;
    };

    PrintState *m_state;
    Loaded m_loaded;                               // the plain line loadLine last measured
    mutable QVector<Entry> m_items;                // null for a plain line
    mutable QVector<int> m_lineOf;                 // the plain line at each position, -1 for a block
    Lines m_lines;
    QVector<std::pair<QString, int>> m_index;      // (key, position) sorted by key ignoring case
    mutable QString m_lastKey;                     // one-entry cache of the last key found
    mutable int m_lastPosition = 0;
};
