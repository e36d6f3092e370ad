/*
 * Moves function blocks between documents and plain files; IndiceBloques finds each named block as
 * a range of lines. Export joins the chosen blocks into one CR LF text, picks Windows-1252 or
 * UTF-8, and writes it through QSaveFile. Import reads a file, refuses NUL bytes and decodes it;
 * TextoImportado then gives one block's lines as text to append.
 */
#include "jsfunctions/intercambio.h"

#include "jsfunctions/functionentry.h"
#include "support/textcodec.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool esAscii(QByteArrayView bytes)
{
    // OR-ing every byte leaves the high bit set only if some byte is 0x80 or above. Empty input
    // counts as ASCII.
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

} // namespace

QByteArray TextoExportado(const QStringList &lines, const QStringList &names)
{
    return TextoExportado(IndiceBloques(lines), names);
}

QByteArray TextoExportado(const IndiceBloques &bloques, const QStringList &names)
{
    QList<QPair<int, int>> blocks;
    blocks.reserve(names.size());
    qsizetype size = 0;
    for (const QString &name : names) {
        const QPair<int, int> block = bloques.bloque(name);
        // Names without a block are skipped, so the output holds only the names found, in the
        // given order.
        if (block.first < 0)
            continue;
        blocks.append(block);
        // The block's bytes with each line break widened to CR LF: enough room for all of it.
        const QByteArrayView first = bloques.linea(block.first);
        const QByteArrayView last = bloques.linea(block.second);
        size += (last.data() + last.size()) - first.data() + 2 * (block.second - block.first + 1);
    }
    // The lines are trimmed straight from the text's bytes: a blank is one byte in UTF-8, and trimming it
    // changes nothing the blocks were found by.
    QByteArray utf8;
    utf8.reserve(size);
    for (const auto &[first, last] : std::as_const(blocks)) {
        for (int line = first; line <= last; ++line) {
            const QByteArrayView bytes = bloques.linea(line);
            qsizetype start = 0;
            qsizetype end = bytes.size();
            while (start < end && bytes.at(start) == ' ')
                ++start;
            while (end > start && bytes.at(end - 1) == ' ')
                --end;
            utf8.append(bytes.data() + start, end - start);
            utf8.append("\r\n", 2);
        }
    }
    // ASCII is the same in Windows-1252, as most scripts are throughout.
    if (esAscii(utf8))
        return utf8;
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes;
    // When some character has no Windows-1252 byte, the same text is written as UTF-8 instead.
    if (textcodec::toWindows1252(text, bytes))
        return bytes;
    return text.toUtf8();
}

bool EscribirExportado(const QString &path, const IndiceBloques &bloques, const QStringList &names,
                       int *errorNumber, QString *error)
{
    const QByteArray bytes = TextoExportado(bloques, names);
    QSaveFile file(path);
    // A failed open, a short write or a failed commit all report the file's error. QSaveFile
    // without a commit leaves any existing file at path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *errorNumber = int(file.error());
        *error = file.errorString();
        return false;
    }
    return true;
}

QString TextoImportado(const IndiceBloques &bloques, const QString &name, const QString &eol)
{
    const auto [first, last] = bloques.bloque(name);
    if (first < 0)
        return {};
    QString text = eol;
    for (int line = first; line <= last; ++line)
        text += QString::fromUtf8(bloques.linea(line)) + eol;
    return text;
}

bool LeerArchivoImportado(const QString &path, QString *text, int *errorNumber, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorNumber = int(file.error());
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *errorNumber = int(file.error());
        *error = file.errorString();
        return false;
    }
    // Error number 0 tells this refusal apart from the file errors above.
    if (bytes.contains('\0')) {
        *errorNumber = 0;
        *error = QStringLiteral("The file '") + path + QStringLiteral("' is not a text file.");
        return false;
    }
    *text = textcodec::decode(bytes);
    return true;
}
