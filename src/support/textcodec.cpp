/*
 * Converts text bytes between UTF-8, Windows-1252 and QString, and finds line breaks.
 * Utf8Validator is a state machine whose pending count, partial code point and sequence length
 * survive between feed calls. cp1252 decodes single bytes through the table, and toWindows1252
 * searches the same table in reverse. decode chains these steps: it strips a BOM, picks the first
 * line break, then decodes as UTF-8 when valid and as Windows-1252 otherwise.
 */
#include "support/textcodec.h"

namespace textcodec {
namespace {
// Code points of bytes 0x80..0x9F; the unassigned 0x81, 0x8D, 0x8F, 0x90, 0x9D stay as C1 controls.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t cp1252(unsigned char b)
{
    // Bytes below 0x80 and from 0xA0 up map to the code point of the same value; only the 32 bytes
    // in between go through the table.
    return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
}
} // namespace

bool Utf8Validator::feed(const char *data, qsizetype size)
{
    // Once invalid, the validator stays invalid and ignores later chunks.
    if (!m_valid)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const auto *end = p + size;
    while (p < end) {
        if (m_pending == 0) {
            // Skip ASCII quickly, sixteen bytes at a time: most source text is ASCII, and every file the
            // editor opens passes through here.
            while (end - p >= 16) {
                quint64 words[2];
                memcpy(words, p, 16);
                // memcpy reads the bytes whatever their alignment. Any set high bit in either word
                // means a non-ASCII byte among these 16, which the byte loop below then finds.
                if ((words[0] | words[1]) & 0x8080808080808080ULL)
                    break;
                p += 16;
            }
            while (end - p >= 8) {
                quint64 word;
                memcpy(&word, p, 8);
                if (word & 0x8080808080808080ULL)
                    break;
                p += 8;
            }
            if (p >= end)
                break;
            const unsigned char c = *p++;
            if (c < 0x80)
                continue;
            // A bare continuation byte, 0xC0 or 0xC1 (overlong two-byte starts), and 0xF5 and
            // above (beyond U+10FFFF) all fail here.
            if (c >= 0xC2 && c <= 0xDF) { m_pending = 1; m_codePoint = c & 0x1F; }
            else if (c >= 0xE0 && c <= 0xEF) { m_pending = 2; m_codePoint = c & 0x0F; }
            else if (c >= 0xF0 && c <= 0xF4) { m_pending = 3; m_codePoint = c & 0x07; }
            else return m_valid = false;
            m_length = m_pending + 1;
            continue;
        }
        const unsigned char c = *p++;
        if ((c & 0xC0) != 0x80)
            return m_valid = false;
        m_codePoint = (m_codePoint << 6) | (c & 0x3F);
        if (--m_pending == 0) {
            // Two-byte overlongs were already refused by their lead byte. Example: E0 80 80 builds
            // code point 0 with length 3, below 0x800, so it fails.
            const bool overlong = (m_length == 3 && m_codePoint < 0x800) || (m_length == 4 && m_codePoint < 0x10000);
            const bool surrogate = m_codePoint >= 0xD800 && m_codePoint <= 0xDFFF;
            if (overlong || surrogate || m_codePoint > 0x10FFFF)
                return m_valid = false;
        }
    }
    // True only means no error so far: a sequence cut at the chunk's end is still pending, and
    // only finish reports it.
    return true;
}

bool isValidUtf8(const char *data, qsizetype size)
{
    Utf8Validator v;
    v.feed(data, size);
    // finish covers both a bad byte and a sequence left open at the end.
    return v.finish();
}

QString fromWindows1252(const char *data, qsizetype size)
{
    // Each byte becomes exactly one UTF-16 unit, so every slot of the uninitialised string is
    // written.
    QString out(size, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = cp1252(static_cast<unsigned char>(data[i]));
    return out;
}

void windows1252ToUtf8(const char *data, qsizetype size, QByteArray &out)
{
    // The extra eighth is headroom for bytes that need more than one UTF-8 byte.
    out.reserve(out.size() + size + size / 8);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = cp1252(static_cast<unsigned char>(data[i]));
        if (u < 0x80) {
            out.append(char(u));
        } else if (u < 0x800) {
            out.append(char(0xC0 | (u >> 6)));
            out.append(char(0x80 | (u & 0x3F)));
        } else {
            out.append(char(0xE0 | (u >> 12)));
            out.append(char(0x80 | ((u >> 6) & 0x3F)));
            out.append(char(0x80 | (u & 0x3F)));
        }
    }
}

bool toWindows1252(QStringView text, QByteArray &out)
{
    out.reserve(out.size() + text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // These ranges are their own byte. Any other character must be one of the 32 table
        // entries, found by a linear search.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        int b = -1;
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] == u) {
                b = 0x80 + i;
                break;
            }
        }
        if (b < 0)
            return false;
        out.append(char(b));
    }
    return true;
}

TextEncoding::LineBreak detectLineBreak(const char *data, qsizetype size, TextEncoding::LineBreak def)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == '\n')
            return TextEncoding::LineBreak::Lf;
        if (data[i] == '\r')
            return (i + 1 < size && data[i + 1] == '\n') ? TextEncoding::LineBreak::CrLf : TextEncoding::LineBreak::Cr;
    }
    return def;
}

const char *lineBreakText(TextEncoding::LineBreak lb)
{
    switch (lb) {
    case TextEncoding::LineBreak::CrLf: return "\r\n";
    case TextEncoding::LineBreak::Lf: return "\n";
    case TextEncoding::LineBreak::Cr: return "\r";
    }
    return "\r\n";
}

QString decode(const QByteArray &bytes, TextEncoding *encoding)
{
    TextEncoding enc;
    qsizetype start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        enc.bom = true;
        start = 3;
    }
    const char *data = bytes.constData() + start;
    const qsizetype size = bytes.size() - start;
    enc.lineBreak = detectLineBreak(data, size);
    QString text;
    // Example: the bytes 'a', 0xE9, 'b' fail validation, since 0xE9 expects two continuation
    // bytes, so they decode as Windows-1252 instead.
    if (isValidUtf8(data, size)) {
        text = QString::fromUtf8(data, size);
    } else {
        enc.charset = TextEncoding::Charset::Windows1252;
        text = fromWindows1252(data, size);
    }
    // The BOM and line-break findings are reported even when the caller wants only the text.
    if (encoding)
        *encoding = enc;
    return text;
}

} // namespace textcodec
