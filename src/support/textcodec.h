#pragma once

#include <QByteArray>
#include <QString>

// How a text file's bytes were written, remembered so that saving an unchanged file gives the same bytes.
struct TextEncoding {
    enum class Charset { Utf8, Windows1252 };
    enum class LineBreak { CrLf, Lf, Cr };

    Charset charset = Charset::Utf8;
    bool bom = false;
    LineBreak lineBreak = LineBreak::CrLf;

    bool operator==(const TextEncoding &) const = default;
};

namespace textcodec {

// Incremental UTF-8 check: feed chunks in order; a sequence cut by a chunk boundary is carried over.
class Utf8Validator {
public:
    bool feed(const char *data, qsizetype size);
    bool finish() const { return m_valid && m_pending == 0; }
    bool valid() const { return m_valid; }

private:
    bool m_valid = true;
    int m_pending = 0;      // continuation bytes still expected
    unsigned m_codePoint = 0;
    int m_length = 0;       // length of the sequence being read, for overlong checks
};

bool isValidUtf8(const char *data, qsizetype size);
inline bool isValidUtf8(const QByteArray &bytes) { return isValidUtf8(bytes.constData(), bytes.size()); }

// Windows-1252 with its five unassigned bytes kept as the C1 controls of the same value, so that any
// byte sequence decodes and encodes back unchanged.
QString fromWindows1252(const char *data, qsizetype size);
inline QString fromWindows1252(const QByteArray &bytes) { return fromWindows1252(bytes.constData(), bytes.size()); }
// Appends the UTF-8 form of the Windows-1252 bytes to out; the editor's buffer is UTF-8.
void windows1252ToUtf8(const char *data, qsizetype size, QByteArray &out);
// False when text holds a character Windows-1252 cannot represent; out is then incomplete.
bool toWindows1252(QStringView text, QByteArray &out);

// The first line break of the text decides; a text without one gets def.
TextEncoding::LineBreak detectLineBreak(const char *data, qsizetype size,
                                        TextEncoding::LineBreak def = TextEncoding::LineBreak::CrLf);
const char *lineBreakText(TextEncoding::LineBreak lb);

// Reads a whole small text file (settings, help topics): BOM dropped, UTF-8 when valid, else Windows-1252.
QString decode(const QByteArray &bytes, TextEncoding *encoding = nullptr);

} // namespace textcodec
