#include "support/registrowine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Longer lines are no registry's; they are skipped whole rather than held in memory.
constexpr qint64 kLineaMaxima = 1 << 20;
const QString kRaizClases = QStringLiteral("Software\\Classes");

// Reads one line without its line break into linea. False at the end of the file. A line longer than
// kLineaMaxima is read to its end and comes back empty, with cortada set.
bool siguienteLinea(QIODevice &archivo, QByteArray &linea, bool &cortada)
{
    cortada = false;
    linea = archivo.readLine(kLineaMaxima);
    if (linea.isEmpty())
        return false;
    if (!linea.endsWith('\n') && !archivo.atEnd()) {
        QByteArray resto;
        do
            resto = archivo.readLine(kLineaMaxima);
        while (!resto.isEmpty() && !resto.endsWith('\n'));
        linea.clear();
        cortada = true;
        return true;
    }
    while (linea.endsWith('\n') || linea.endsWith('\r'))
        linea.chop(1);
    return true;
}

// The value of c as a digit of base (8 or 16); -1 when it is none.
int digito(QChar c, int base)
{
    const char16_t u = c.unicode();
    const int v = u >= '0' && u <= '9' ? u - '0' : u >= 'a' && u <= 'f' ? u - 'a' + 10 : u >= 'A' && u <= 'F' ? u - 'A' + 10 : 99;
    return v < base ? v : -1;
}

// Undoes the file's escapes in s from pos up to the unescaped delimiter; pos ends after it. nullopt when
// the delimiter never comes (a cut line).
std::optional<QString> sinEscapes(const QString &s, qsizetype &pos, QChar delimitador)
{
    QString out;
    while (pos < s.size()) {
        const QChar c = s.at(pos++);
        if (c == delimitador)
            return out;
        if (c != QLatin1Char('\\') || pos >= s.size()) {
            out += c;
            continue;
        }
        const QChar e = s.at(pos++);
        switch (e.unicode()) {
        case 'a': out += QChar(7); continue;
        case 'b': out += QChar(8); continue;
        case 'e': out += QChar(27); continue;
        case 'f': out += QChar(12); continue;
        case 'n': out += QChar(10); continue;
        case 'r': out += QChar(13); continue;
        case 't': out += QChar(9); continue;
        case 'v': out += QChar(11); continue;
        default: break;
        }
        const bool hexa = e == QLatin1Char('x');
        const int base = hexa ? 16 : 8;
        const int maximo = hexa ? 4 : 3;
        if (!hexa && digito(e, 8) < 0) {
            out += e;   // "\\", "\"", "\]" and any other escaped character stand for themselves
            continue;
        }
        if (!hexa)
            --pos;
        char16_t valor = 0;
        int n = 0;
        while (n < maximo && pos < s.size() && digito(s.at(pos), base) >= 0) {
            valor = char16_t(valor * base + digito(s.at(pos++), base));
            ++n;
        }
        out += n ? QChar(valor) : e;
    }
    return std::nullopt;
}

// A "hex(1):" or "hex(2):" value: UTF-16LE code units, up to the first NUL. nullopt when a byte is not hex.
std::optional<QString> textoHexadecimal(const QString &datos)
{
    QByteArray bytes;
    for (const QString &parte : datos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const QString t = parte.trimmed();
        const uint b = t.toUInt(&ok, 16);
        if (!ok || t.size() > 2 || b > 0xFF)
            return std::nullopt;
        bytes += char(b);
    }
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t u = char16_t(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8));
        if (u == 0)
            break;
        out += QChar(u);
    }
    return out;
}

// The text of a default value's data ("@=" already read); nullopt when the data is not text.
std::optional<QString> textoValor(const QString &datos)
{
    static const QRegularExpression cadena(QStringLiteral("^str\\(([12])\\):\""));
    static const QRegularExpression hexa(QStringLiteral("^hex\\(([12])\\):"));
    qsizetype pos = 0;
    if (datos.startsWith(QLatin1Char('"'))) {
        pos = 1;
        return sinEscapes(datos, pos, QLatin1Char('"'));
    }
    if (const QRegularExpressionMatch m = cadena.match(datos); m.hasMatch()) {
        pos = m.capturedEnd();
        return sinEscapes(datos, pos, QLatin1Char('"'));
    }
    if (const QRegularExpressionMatch m = hexa.match(datos); m.hasMatch())
        return textoHexadecimal(datos.mid(m.capturedEnd()));
    return std::nullopt;
}

// The part of a key name below prefijo ("" for prefijo itself), or nullopt when the key lies elsewhere.
std::optional<QString> debajoDe(const QString &clave, const QString &prefijo)
{
    if (clave.compare(prefijo, Qt::CaseInsensitive) == 0)
        return QString();
    if (clave.size() > prefijo.size() && clave.at(prefijo.size()) == QLatin1Char('\\')
        && clave.startsWith(prefijo, Qt::CaseInsensitive))
        return clave.mid(prefijo.size() + 1);
    return std::nullopt;
}

} // namespace

QString RegistroWine::prefijoPorDefecto()
{
    const QString prefijo = qEnvironmentVariable("WINEPREFIX");
    return prefijo.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : prefijo;
}

RegistroWine::RegistroWine(const QString &prefijo, const QString &rama)
    : m_prefijo(prefijo), m_claves(leer(prefijo + QStringLiteral("/system.reg"), rama))
{
}

RegistroMemoria RegistroWine::leer(const QString &archivoReg, const QString &rama)
{
    RegistroMemoria claves;
    QFile archivo(archivoReg);
    if (!archivo.open(QIODevice::ReadOnly))
        return claves;
    const QString raiz = rama.isEmpty() ? kRaizClases : kRaizClases + QLatin1Char('\\') + rama;
    // Key paths are kept relative to the classes root, so the branch keeps its own name.
    const qsizetype corte = kRaizClases.size() + 1;
    std::optional<QString> actual;   // the kept key the value lines below belong to
    QByteArray bytes;
    bool cortada = false;
    while (siguienteLinea(archivo, bytes, cortada)) {
        // What a line too long to read said is unknown: the values after it belong to no key.
        if (cortada)
            actual.reset();
        if (bytes.startsWith('[')) {
            const QString linea = QString::fromUtf8(bytes);
            qsizetype pos = 1;
            actual.reset();
            const std::optional<QString> nombre = sinEscapes(linea, pos, QLatin1Char(']'));
            if (!nombre || !debajoDe(*nombre, raiz))
                continue;
            actual = nombre->mid(corte);
            claves.agregar(*actual);
            continue;
        }
        if (!actual || !bytes.startsWith("@=")) {
            // Any value's data may run over lines ending in "\\", kept or not: those lines are data, never
            // key names, whichever branch is read.
            if (bytes.startsWith('@') || bytes.startsWith('"')) {
                while (bytes.endsWith('\\') && siguienteLinea(archivo, bytes, cortada) && !cortada)
                    bytes = bytes.trimmed();
            }
            continue;
        }
        QString datos = QString::fromUtf8(bytes.mid(2));
        // Hex data runs over lines that end in "\".
        while (datos.endsWith(QLatin1Char('\\')) && datos.size() < kLineaMaxima) {
            datos.chop(1);
            if (!siguienteLinea(archivo, bytes, cortada) || cortada)
                break;
            datos += QString::fromUtf8(bytes).trimmed();
        }
        if (const std::optional<QString> texto = textoValor(datos))
            claves.agregar(*actual, *texto);
    }
    return claves;
}

std::optional<QStringList> RegistroWine::subkeys(const QString &path) const
{
    return m_claves.subkeys(path);
}

QString RegistroWine::defaultValue(const QString &path) const
{
    return m_claves.defaultValue(path);
}

QString RegistroWine::rutaLocal(const QString &rutaWindows) const
{
    static const QRegularExpression unidad(QStringLiteral("^([A-Za-z]):"));
    const QRegularExpressionMatch m = unidad.match(rutaWindows);
    if (!m.hasMatch())
        return {};
    const QString letra = m.captured(1).toLower();
    QString ruta = letra == QLatin1String("c") ? m_prefijo + QStringLiteral("/drive_c")
                                               : m_prefijo + QStringLiteral("/dosdevices/") + letra + QLatin1Char(':');
    static const QRegularExpression separador(QStringLiteral("[\\\\/]"));
    QList<qsizetype> cortes;   // where each name below the drive's root begins, so ".." can go back
    for (const QString &parte : rutaWindows.mid(m.capturedEnd()).split(separador, Qt::SkipEmptyParts)) {
        if (parte == QLatin1String("."))
            continue;
        if (parte == QLatin1String("..")) {
            // As on Windows, ".." at a drive's root stays there rather than leaving the prefix.
            if (!cortes.isEmpty())
                ruta.truncate(cortes.takeLast());
            continue;
        }
        cortes << ruta.size();
        QString encontrada = parte;
        if (!QFileInfo::exists(ruta + QLatin1Char('/') + parte)) {
            auto listado = m_listados.find(ruta);
            if (listado == m_listados.end())
                listado = m_listados.insert(ruta, QDir(ruta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                       | QDir::NoDotAndDotDot));
            for (const QString &nombre : *listado)
                if (nombre.compare(parte, Qt::CaseInsensitive) == 0) {
                    encontrada = nombre;
                    break;
                }
        }
        ruta += QLatin1Char('/') + encontrada;
    }
    return ruta;
}

bool RegistroWine::existe(const QString &rutaWindows) const
{
    const QString ruta = rutaLocal(rutaWindows);
    return !ruta.isEmpty() && QFileInfo(ruta).isFile();
}
