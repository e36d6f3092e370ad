#pragma once

#include <QLoggingCategory>
#include <QString>

#include <array>

// Program errors of the document set: a document number outside 1..50.
Q_DECLARE_LOGGING_CATEGORY(lcDocuments)

// One open document's record. Record n goes with editing control n and Javascript Explorer node "file-" + n,
// which also keeps the document's function table.
struct DocumentRecord {
    QString title;          // empty marks the record free
    QString path;           // empty until the document has a file
    bool open = false;
    bool untitled = true;
    int tab = 0;            // n of the tab key "k" + n

    bool isFree() const { return title.isEmpty(); }
    void clear() { *this = DocumentRecord(); }
};

// The fixed set of 50 document records, numbered 1 to 50.
class DocumentSet {
public:
    static constexpr int kMax = 50;

    static bool isIndex(int n) { return n >= 1 && n <= kMax; }
    // A number outside 1..kMax is a program error: it is logged and answered with an empty record that
    // belongs to no document, so that the caller goes on with "nothing there" instead of ending the program.
    DocumentRecord &operator[](int n);
    const DocumentRecord &operator[](int n) const;
    // The lowest free index; kMax + 1 when all are in use.
    int firstFree() const;
    // The first record (in index order) whose title equals title; 0 when none.
    int findTitle(const QString &title) const;
    // The first record whose path equals path exactly (letter case counts); 0 when none.
    int findPath(const QString &path) const;

private:
    std::array<DocumentRecord, kMax> m_records;
    mutable DocumentRecord m_none;
};

// The text every new document starts with.
QString EsqueletoNuevoDocumento();
// The filter list of every open and save dialog: "Description|pattern|...".
QString FiltroArchivos();
