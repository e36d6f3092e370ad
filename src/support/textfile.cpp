#include "support/textfile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

// The first line break of a file that arrives in chunks: a CR that ends one chunk is only known to be
// CR LF once the next chunk has been seen.
class FirstLineBreak {
public:
    void feed(const char *data, qsizetype size)
    {
        if (m_found || size == 0)
            return;
        if (m_pendingCr) {
            settle(data[0] == '\n' ? TextEncoding::LineBreak::CrLf : TextEncoding::LineBreak::Cr);
            return;
        }
        for (qsizetype i = 0; i < size; ++i) {
            if (data[i] == '\n')
                return settle(TextEncoding::LineBreak::Lf);
            if (data[i] == '\r') {
                if (i + 1 == size)
                    m_pendingCr = true;
                else
                    settle(data[i + 1] == '\n' ? TextEncoding::LineBreak::CrLf : TextEncoding::LineBreak::Cr);
                return;
            }
        }
    }

    TextEncoding::LineBreak result() const
    {
        if (m_found)
            return m_lineBreak;
        return m_pendingCr ? TextEncoding::LineBreak::Cr : TextEncoding::LineBreak::CrLf;
    }

private:
    void settle(TextEncoding::LineBreak lineBreak)
    {
        m_lineBreak = lineBreak;
        m_found = true;
        m_pendingCr = false;
    }

    TextEncoding::LineBreak m_lineBreak = TextEncoding::LineBreak::CrLf;
    bool m_found = false;
    bool m_pendingCr = false;
};

// Length of a chunk of utf8 that ends on a character boundary, so no sequence is split between two
// conversions.
qsizetype boundedChunk(const char *utf8, qsizetype size, qsizetype chunk)
{
    if (chunk >= size)
        return size;
    qsizetype end = chunk;
    for (int back = 0; back < 3 && end > 1 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80; ++back)
        --end;
    return end;
}

} // namespace

bool TextFile::load(const QString &path, const Sink &sink, const Restart &restart)
{
    m_errorNumber = 0;
    m_errorText.clear();

    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return fail(file, errno);

    TextEncoding encoding;
    FirstLineBreak lineBreak;
    textcodec::Utf8Validator validator;
    QByteArray buffer(m_chunkSize, Qt::Uninitialized);
    bool first = true;
    bool utf8 = true;

    for (;;) {
        errno = 0;
        const qint64 read = file.read(buffer.data(), m_chunkSize);
        if (read < 0)
            return fail(file, errno);
        if (read == 0)
            break;
        const char *data = buffer.constData();
        qsizetype size = read;
        if (first) {
            first = false;
            if (size >= 3 && memcmp(data, kBom, 3) == 0) {
                encoding.bom = true;
                data += 3;
                size -= 3;
            }
        }
        lineBreak.feed(data, size);
        if (!validator.feed(data, size)) {
            utf8 = false;
            break;
        }
        sink(data, size);
    }
    if (utf8 && !validator.finish())
        utf8 = false;

    if (!utf8) {
        // Any byte sequence is valid Windows-1252, so this second pass cannot fail on content. A BOM that
        // led a non-UTF-8 file is just three more characters of it.
        restart();
        encoding = TextEncoding();
        encoding.charset = TextEncoding::Charset::Windows1252;
        lineBreak = FirstLineBreak();
        errno = 0;
        if (!file.seek(0))
            return fail(file, errno);
        QByteArray converted;
        for (;;) {
            errno = 0;
            const qint64 read = file.read(buffer.data(), m_chunkSize);
            if (read < 0)
                return fail(file, errno);
            if (read == 0)
                break;
            lineBreak.feed(buffer.constData(), read);
            converted.resize(0);
            textcodec::windows1252ToUtf8(buffer.constData(), read, converted);
            sink(converted.constData(), converted.size());
        }
    }

    encoding.lineBreak = lineBreak.result();
    m_encoding = encoding;
    return true;
}

bool TextFile::save(const QString &path, const char *utf8, qsizetype size)
{
    m_errorNumber = 0;
    m_errorText.clear();

    if (m_encoding.charset == TextEncoding::Charset::Windows1252) {
        QSaveFile out(path);
        errno = 0;
        if (!out.open(QIODevice::WriteOnly))
            return fail(out, errno);
        bool representable = true;
        if (!writeWindows1252(out, utf8, size, representable))
            return fail(out, errno);
        if (representable) {
            errno = 0;
            return out.commit() || fail(out, errno);
        }
        out.cancelWriting();
    }

    QSaveFile out(path);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly))
        return fail(out, errno);
    const bool bom = m_encoding.charset == TextEncoding::Charset::Utf8 && m_encoding.bom;
    errno = 0;
    if (bom && out.write(kBom, 3) != 3)
        return fail(out, errno);
    // The editor's own buffer is written as it is: no copy of a large document is made.
    if (size > 0 && out.write(utf8, size) != size)
        return fail(out, errno);
    if (!out.commit())
        return fail(out, errno);
    if (m_encoding.charset == TextEncoding::Charset::Windows1252) {
        m_encoding.charset = TextEncoding::Charset::Utf8;
        m_encoding.bom = false;
    }
    return true;
}

bool TextFile::writeWindows1252(QSaveFile &out, const char *utf8, qsizetype size, bool &representable)
{
    QByteArray converted;
    for (qsizetype done = 0; done < size;) {
        const qsizetype length = boundedChunk(utf8 + done, size - done, m_chunkSize);
        converted.resize(0);
        // Bytes that are not UTF-8 come out as U+FFFD, which Windows-1252 refuses: such a text is kept
        // byte for byte by the UTF-8 path instead.
        if (!textcodec::toWindows1252(QString::fromUtf8(utf8 + done, length), converted)) {
            representable = false;
            return true;
        }
        errno = 0;
        if (out.write(converted) != converted.size())
            return false;
        done += length;
    }
    return true;
}

bool TextFile::fail(const QFileDevice &device, int savedErrno)
{
    m_errorNumber = savedErrno != 0 ? savedErrno : int(device.error());
    // The system's own words say why ("No space left on device"); a failed write leaves the device only an
    // "Unknown error".
    m_errorText = savedErrno != 0 ? QString::fromLocal8Bit(strerror(savedErrno)) : device.errorString();
    return false;
}
