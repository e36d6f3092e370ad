#pragma once

#include "jsfunctions/functiontable.h"
#include "support/textfile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Tab, line feed, vertical tab and NUL become blanks; then blanks (U+0020 only) are trimmed from both ends.
QString normalizeLine(const QString &line);

// False when a normalised line holds one of the characters no header line may hold (the comment,
// member, assignment and identifier marks among them), letter case counting.
bool passesHeaderTest(QStringView line);

// The scratch strings "name|parameters" of the headers among lines, in the order found. A header may
// run over several lines; one still open at the end is dropped.
QStringList ScanLines(const QStringList &lines);

// The function table of a saved file, read as the editor loads it (UTF-8 when valid, else Windows-1252;
// lines end at CR LF, LF or CR). Only lines that may belong to a header are decoded. False on a read
// error, with the table empty and *errorNumber / *errorText set.
bool ScanFile(const QString &path, FunctionTable &table, int *errorNumber, QString *errorText,
              qsizetype chunkSize = TextFile::DefaultChunkSize);

// The function table of text the program assembled itself.
FunctionTable ScanText(const QString &text);
// The same over UTF-8, as an editing control holds it.
FunctionTable ScanBytes(QByteArrayView utf8);
