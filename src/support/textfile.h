#pragma once

#include "support/textcodec.h"

#include <QString>
#include <functional>

class QFileDevice;
class QSaveFile;

// Reads and writes a user's text file so that an unchanged file saves back to the same bytes. The text on
// our side is always UTF-8 (the editing control's own buffer); the file keeps its charset, BOM and line
// breaks, which are remembered in encoding() between a load and a save.
class TextFile {
public:
    using Sink = std::function<void(const char *utf8, qsizetype size)>;
    using Restart = std::function<void()>;

    static constexpr qsizetype DefaultChunkSize = 1 << 20;

    // Streams the file to sink in chunks while checking that it is UTF-8. When it turns out not to be,
    // restart is called (the receiver drops what it got) and the file is streamed again converted from
    // Windows-1252. A UTF-8 BOM is not passed on. False on a read error, with errorNumber()/errorText().
    bool load(const QString &path, const Sink &sink, const Restart &restart);

    // Writes utf8 (size bytes, NULs allowed) in encoding(): a Windows-1252 file whose text now holds a
    // character that charset cannot represent is written as UTF-8 instead and encoding() says so. The
    // old file stays untouched when anything fails.
    bool save(const QString &path, const char *utf8, qsizetype size);

    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(const TextEncoding &encoding) { m_encoding = encoding; }

    int errorNumber() const { return m_errorNumber; }
    QString errorText() const { return m_errorText; }

    // Smaller chunks let tests put a character or a bad byte across a chunk boundary.
    void setChunkSize(qsizetype size) { m_chunkSize = size > 4 ? size : 4; }

private:
    bool fail(const QFileDevice &device, int savedErrno);
    bool writeWindows1252(QSaveFile &out, const char *utf8, qsizetype size, bool &representable);

    TextEncoding m_encoding;
    int m_errorNumber = 0;
    QString m_errorText;
    qsizetype m_chunkSize = DefaultChunkSize;
};
