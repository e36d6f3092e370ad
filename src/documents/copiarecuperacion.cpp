/*
 * Defines the recovery copy file: a signature line and key=value lines ending in a blank line,
 * then the document's bytes unchanged. escribirCopia writes header and text to a .part file, syncs
 * it and renames it over the target, so a reader finds the earlier copy or a complete new one.
 * leerCopia accepts a file only when the signature, every field, the byte count and the SHA-256 of
 * the text agree, and otherwise says why in motivo.
 */
#include "documents/copiarecuperacion.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView kFirma = "velora recovery copy 1";
// A header is a few hundred bytes; anything longer than this is not one of ours.
constexpr qsizetype kCabeceraMax = 64 * 1024;

QByteArray charsetTexto(TextEncoding::Charset charset)
{
    // Every charset but Windows1252 is written as utf-8.
    return charset == TextEncoding::Charset::Windows1252 ? "windows-1252" : "utf-8";
}

QByteArray saltosTexto(TextEncoding::LineBreak lineBreak)
{
    // CrLf, and any value not listed, is written as crlf.
    switch (lineBreak) {
    case TextEncoding::LineBreak::Lf:
        return "lf";
    case TextEncoding::LineBreak::Cr:
        return "cr";
    case TextEncoding::LineBreak::CrLf:
        break;
    }
    return "crlf";
}

QString sinCodificar(const QByteArray &value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

QString errnoTexto(int number)
{
    return QString::fromLocal8Bit(strerror(number));
}

// Repeats write until every byte is out, as write may take only part; an interruption is retried,
// and any other error returns false with errno left for the caller.
bool escribirTodo(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

// Title and path are percent-encoded so a line break or '=' in them cannot split a line or a
// field; the final empty line makes the blank line that leerCopia looks for.
QByteArray cabeceraCopia(const CopiaRecuperacion &copia)
{
    QByteArray header = kFirma.toByteArray() + '\n';
    header += "title=" + QUrl::toPercentEncoding(copia.titulo) + '\n';
    header += "path=" + QUrl::toPercentEncoding(copia.ruta) + '\n';
    header += "time=" + copia.hora.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n';
    header += "charset=" + charsetTexto(copia.encoding.charset) + '\n';
    header += QByteArray("bom=") + (copia.encoding.bom ? '1' : '0') + '\n';
    header += "breaks=" + saltosTexto(copia.encoding.lineBreak) + '\n';
    header += "size=" + QByteArray::number(copia.texto.size()) + '\n';
    header += "sha256=" + QCryptographicHash::hash(copia.texto, QCryptographicHash::Sha256).toHex() + '\n';
    header += '\n';
    return header;
}

LecturaCopia leerCopia(const QString &path)
{
    LecturaCopia result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.motivo = QStringLiteral("cannot be read: ") + file.errorString();
        return result;
    }
    const QByteArray all = file.readAll();
    // The blank line must appear within the first kCabeceraMax bytes; end is where the first one
    // starts.
    const qsizetype end = all.left(kCabeceraMax).indexOf("\n\n");
    if (!all.startsWith(kFirma.toByteArray() + '\n') || end < 0) {
        result.motivo = QStringLiteral("not a recovery copy");
        return result;
    }
    QHash<QByteArray, QByteArray> fields;
    const QList<QByteArray> lines = all.left(end).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype equals = lines.at(i).indexOf('=');
        if (equals > 0)
            fields.insert(lines.at(i).left(equals), lines.at(i).mid(equals + 1));
    }
    // Title, path and time stay in result.copia even when a later check fails.
    CopiaRecuperacion &copia = result.copia;
    copia.titulo = sinCodificar(fields.value("title"));
    copia.ruta = sinCodificar(fields.value("path"));
    copia.hora = QDateTime::fromString(QString::fromLatin1(fields.value("time")), Qt::ISODateWithMs);
    bool sizeOk = false;
    const qint64 size = fields.value("size").toLongLong(&sizeOk);
    if (sizeOk && size >= 0)
        result.tamano = size;

    const QByteArray charset = fields.value("charset");
    const QByteArray breaks = fields.value("breaks");
    const QByteArray bom = fields.value("bom");
    const QByteArray sha = fields.value("sha256");
    // Each field must have one of the spellings cabeceraCopia writes, and the hash must be 64
    // characters, the length of a hex SHA-256.
    const bool known = (charset == "utf-8" || charset == "windows-1252") && (bom == "0" || bom == "1")
        && (breaks == "crlf" || breaks == "lf" || breaks == "cr") && sha.size() == 64 && copia.hora.isValid()
        && !copia.titulo.isEmpty() && result.tamano >= 0;
    if (!known) {
        result.motivo = QStringLiteral("damaged header");
        return result;
    }
    copia.encoding.charset = charset == "utf-8" ? TextEncoding::Charset::Utf8 : TextEncoding::Charset::Windows1252;
    copia.encoding.bom = bom == "1";
    copia.encoding.lineBreak = breaks == "lf" ? TextEncoding::LineBreak::Lf
        : breaks == "cr"                      ? TextEncoding::LineBreak::Cr
                                              : TextEncoding::LineBreak::CrLf;
    // The text starts after the two newlines: with end at 200 it begins at byte 202, and a
    // 1202-byte file then matches size=1000.
    const qsizetype start = end + 2;
    const qint64 present = all.size() - start;
    if (present < result.tamano) {
        result.motivo = QStringLiteral("truncated: %1 of %2 bytes").arg(present).arg(result.tamano);
        return result;
    }
    if (present > result.tamano) {
        result.motivo = QStringLiteral("%1 bytes more than recorded").arg(present - result.tamano);
        return result;
    }
    const QByteArrayView text = QByteArrayView(all).sliced(start);
    if (QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() != sha) {
        result.motivo = QStringLiteral("checksum does not match");
        return result;
    }
    copia.texto = text.toByteArray();
    result.sana = true;
    return result;
}

bool escribirCopia(const QString &path, const CopiaRecuperacion &copia, QString *error)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".part";
    // Saves errno before unlink can change it, so both the message and the errno the caller sees
    // describe the failing step; the .part file is removed.
    auto fail = [&](const char *step) {
        const int number = errno;
        if (error)
            *error = QString::fromLatin1(step) + QStringLiteral(": ") + errnoTexto(number);
        ::unlink(temporary.constData());
        errno = number;
        return false;
    };
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail("open");
    // A file left behind by an earlier attempt keeps its old mode through O_CREAT.
    const QByteArray header = cabeceraCopia(copia);
    // fdatasync puts the text on disk before the rename makes it visible under the target name.
    const bool written = ::fchmod(fd, 0600) == 0 && escribirTodo(fd, header.constData(), header.size())
        && escribirTodo(fd, copia.texto.constData(), copia.texto.size()) && ::fdatasync(fd) == 0;
    if (!written) {
        const int number = errno;
        ::close(fd);
        errno = number;
        return fail("write");
    }
    if (::close(fd) != 0)
        return fail("close");
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail("rename");
    return true;
}
