/*
 * Gathers facts about this machine and this process and turns them into the bug report text, and
 * also keeps the last error and appends it to a log. Leer calls small readers of /proc, uname,
 * /etc/os-release and the group database, and hands the raw text to the public parsers
 * LeerCpuInfo, LeerMemInfo and LeerVersion. Those parsers and Texto take plain inputs, so odd
 * machines can be fed to them directly. Texto then lays the resulting DatosSistema out as CR LF
 * lines. RegistrarError and ErrorActual share one string, which is separate from the report
 * readers.
 */
#include "support/informesistema.h"

#include "support/programfolder.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <grp.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace InformeSistema {

namespace {

// Holds only the latest description: each RegistrarError replaces it and ErrorActual returns it
// unchanged.
QString g_errorActual;

// A file that cannot be opened reads as an empty array, so the parsers see no fields and fall back
// to their defaults, for example "(unknown)" for the CPU.
QByteArray leerArchivo(const QString &path)
{
    QFile f(path);
    // /proc files report size 0: read until the end instead of trusting it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "key : value" lines of a /proc file; the first occurrence of a key wins (cpuinfo repeats per processor).
QHash<QByteArray, QByteArray> campos(const QByteArray &text)
{
    // Example: "model name\t: Some CPU" gives the key "model name" and the value "Some CPU",
    // because trimmed() drops the tab and the spaces on both sides.
    QHash<QByteArray, QByteArray> out;
    for (const QByteArray &line : text.split('\n')) {
        const int colon = line.indexOf(':');
        // Skips lines without a colon, and also lines that begin with one, which would give an
        // empty key.
        if (colon <= 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        if (!out.contains(key))
            out.insert(key, line.mid(colon + 1).trimmed());
    }
    return out;
}

// The words are English, like every label of the report.
QString siNo(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// Each tier is chosen from the kilobyte count, so that about three significant digits are shown.
// For example, 1536 bytes gives k = 1.5 and "1.50KB", and 5000000 bytes gives k ≈ 4882.8, which is
// below 10000, so the result is "4.77MB". There is no space before the unit except in the bytes
// case.
QString FormatearTamano(qint64 bytes, const QLocale &locale)
{
    // Whatever options the caller's locale has, agrupado always shows group separators and simple
    // never does.
    QLocale agrupado = locale;
    agrupado.setNumberOptions(locale.numberOptions() & ~QLocale::NumberOptions(QLocale::OmitGroupSeparator));
    QLocale simple = locale;
    simple.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const auto con = [&](double value, int decimals, const char *unit) {
        return simple.toString(value, 'f', decimals) + QLatin1String(unit);
    };

    // Byte counts are grouped, so 1023 prints as "1,023 bytes" in an English locale.
    if (bytes < 1024)
        return agrupado.toString(bytes) + QStringLiteral(" bytes");
    const double k = double(bytes) / 1024.0;
    if (k < 10)
        return con(k, 2, "KB");
    if (k < 100)
        return con(k, 1, "KB");
    if (k < 1000)
        return con(k, 0, "KB");
    const double m = double(bytes) / 1048576.0;
    if (k < 10000)
        return con(m, 2, "MB");
    if (k < 100000)
        return con(m, 1, "MB");
    if (k < 1000000)
        return con(m, 0, "MB");
    // Counts are 64-bit, so the GB tier keeps going where a 32-bit count would have given up.
    const double g = m / 1024.0;
    if (k < 10000000)
        return con(g, 2, "GB");
    if (k < 100000000)
        return con(g, 1, "GB");
    // From about 95 GB up the value is a whole, grouped number: 2 TB is 2048 GB and prints as
    // "2,048GB".
    return agrupado.toString(g, 'f', 0) + QStringLiteral("GB");
}

QString Texto(const DatosSistema &d, const QLocale &locale)
{
    QString out;
    // Called with no argument, it adds an empty CR LF line. The report uses these as separators.
    const auto linea = [&out](const QString &text = QString()) { out += text + QStringLiteral("\r\n"); };
    const QString almohadillas(40, QLatin1Char('#'));
    const QString mas(30, QLatin1Char('+'));

    linea(almohadillas);
    linea(QString(15, QLatin1Char(' ')) + QStringLiteral("Bug Report"));
    linea(almohadillas);
    // The date follows the locale's short format, while the time always has the fixed HH:mm:ss
    // shape.
    linea(QStringLiteral("Log Date : (") + locale.toString(d.fecha.date(), QLocale::ShortFormat) + QStringLiteral(" - ")
          + locale.toString(d.fecha.time(), QStringLiteral("HH:mm:ss")) + QLatin1Char(')'));
    linea(QStringLiteral("Debug Log For System : ") + d.equipo);
    linea(QStringLiteral("ExeName : ") + d.ejecutable);
    linea(QStringLiteral("ExeVersion : ") + d.version);
    linea(QStringLiteral("ExePath : ") + d.carpeta);
    if (d.so.valida) {
        // Example: with the header's sample release, this line reads "OS Platform : Linux 6.1
        // (Build 6.1.0-18-amd64)", followed by the distribution when one was found.
        QString so = QStringLiteral("OS Platform : ") + d.so.nombre + QLatin1Char(' ') + QString::number(d.so.mayor)
                     + QLatin1Char('.') + QString::number(d.so.menor) + QStringLiteral(" (Build ") + d.so.build
                     + QLatin1Char(')');
        if (!d.so.distribucion.isEmpty())
            so += QLatin1Char(' ') + d.so.distribucion;
        linea(so);
    } else {
        linea(QStringLiteral("Error Getting Version Information"));
    }
    linea();
    linea(QStringLiteral("Is User Administrator : ") + siNo(d.administrador));

    linea(QStringLiteral("CPU: ") + d.cpu.tipo);
    // The labels are printed in this order, each followed by True or False.
    const std::pair<const char *, bool> rasgos[] = {
        {"Floating point error", d.cpu.errorComaFlotante},
        {"Floating-point operations emulated", d.cpu.comaFlotanteEmulada},
        {"Compare and exchange double operation available", d.cpu.compararIntercambiarDoble},
        {"MMX instructions available", d.cpu.mmx},
        {"XMMI instructions available", d.cpu.xmmi},
        {"3D-Now instructions available", d.cpu.tresDNow},
        {"RDTSC instructions available", d.cpu.rdtsc},
        {"Processor is PAE-enabled", d.cpu.pae},
    };
    for (const auto &[texto, valor] : rasgos)
        linea(QLatin1String(texto) + QStringLiteral(" : ") + siNo(valor));

    const Memoria &m = d.memoria;
    linea(QStringLiteral("Total Physical Memory: ") + FormatearTamano(m.fisicaTotal, locale));
    linea(QStringLiteral("Available Physical Memory: ") + FormatearTamano(m.fisicaDisponible, locale));
    linea(QStringLiteral("Total Virtual Memory: ") + FormatearTamano(m.virtualTotal, locale));
    linea(QStringLiteral("Available Virtual Memory: ") + FormatearTamano(m.virtualDisponible, locale));
    linea(QStringLiteral("Available Page File : ") + FormatearTamano(m.paginacionDisponible, locale));
    // The load is printed as a bare integer with no percent sign.
    linea(QStringLiteral("Total Memeory Load : ") + QString::number(m.carga));
    linea();

    // This count holds the number of open file descriptors that Leer found (see objetosGdi in the
    // header).
    linea(QStringLiteral("GDI objects used by this app : ") + QString::number(d.objetosGdi));
    linea(QStringLiteral("User objects used by this app : ") + QString::number(d.objetosUsuario));

    linea(QStringLiteral("Current screen width: ") + QString::number(d.pantalla.ancho) + QStringLiteral(" Pixels"));
    linea(QStringLiteral("Current screen height: ") + QString::number(d.pantalla.alto) + QStringLiteral(" Pixels"));
    linea(QStringLiteral("Current color depth: ") + QString::number(d.pantalla.profundidad)
          + QStringLiteral(" Bits/Pixel"));
    linea(QStringLiteral("Display Driver : ") + d.pantalla.controlador.trimmed());

    // Both lists stand between rows of "+": a title, the items, a closing line.
    const auto bloque = [&](const char *titulo, const QStringList &items, const char *fin) {
        linea(mas);
        linea(QLatin1String(titulo));
        linea(mas);
        for (const QString &item : items)
            linea(item);
        linea(mas);
        linea(QLatin1String(fin));
        linea(mas);
    };
    bloque("Currently Running Processes : ", d.procesos, "End of Processes Info");
    linea();
    bloque("Dumping Enviournment Strings", d.variables, "End of Dumping Enviournment Strings");
    return out;
}

// The model is the value of the first listed key that is present and not empty. The candidates are
// tried in order because different cpuinfo layouts name the field differently.
Procesador LeerCpuInfo(const QByteArray &cpuinfo)
{
    const QHash<QByteArray, QByteArray> c = campos(cpuinfo);
    Procesador p;
    for (const char *key : {"model name", "cpu model", "Processor", "cpu"}) {
        if (!c.value(key).isEmpty()) {
            p.tipo = QString::fromUtf8(c.value(key));
            break;
        }
    }
    if (p.tipo.isEmpty())
        p.tipo = QStringLiteral("(unknown)");

    // Whole words only: "sse2" is not "sse", "3dnowprefetch" is not "3dnow".
    const bool x86 = c.contains("flags");
    const QList<QByteArray> flags = c.value(x86 ? QByteArrayLiteral("flags") : QByteArrayLiteral("Features"))
                                        .simplified()
                                        .split(' ');
    const auto tiene = [&flags](const char *flag) { return flags.contains(QByteArray(flag)); };
    p.errorComaFlotante = c.value("fdiv_bug") == "yes";
    // When the text has neither a "flags" nor a "Features" line, the emulated flag keeps its
    // default of false.
    if (x86)
        p.comaFlotanteEmulada = !tiene("fpu");
    else if (c.contains("Features"))
        p.comaFlotanteEmulada = !(tiene("fp") || tiene("vfp") || tiene("vfpv3") || tiene("vfpv4"));
    p.compararIntercambiarDoble = tiene("cx8") || tiene("cx16");
    p.mmx = tiene("mmx");
    p.xmmi = tiene("sse");
    p.tresDNow = tiene("3dnow");
    p.rdtsc = tiene("tsc");
    p.pae = tiene("pae");
    return p;
}

Memoria LeerMemInfo(const QByteArray &meminfo)
{
    const QHash<QByteArray, QByteArray> c = campos(meminfo);
    // A value looks like "16384 kB": the first word is the number, and the kB suffix multiplies it
    // by 1024, giving 16777216. A missing key yields an empty value, so the result is 0.
    const auto bytes = [&c](const char *key) -> qint64 {
        const QByteArray value = c.value(key);
        const qint64 n = value.split(' ').value(0).toLongLong();
        return value.endsWith("kB") ? n * 1024 : n;
    };
    Memoria m;
    m.fisicaTotal = bytes("MemTotal");
    // Kernels before 3.14 have no MemAvailable; free plus reclaimable caches is what it estimates.
    m.fisicaDisponible = c.contains("MemAvailable") ? bytes("MemAvailable")
                                                    : bytes("MemFree") + bytes("Buffers") + bytes("Cached");
    // Swap plays the page file: virtual memory is what RAM and swap can hold together.
    m.virtualTotal = m.fisicaTotal + bytes("SwapTotal");
    m.virtualDisponible = m.fisicaDisponible + bytes("SwapFree");
    m.paginacionDisponible = bytes("SwapFree");
    // Guards against division by zero. For example, 8 GB total with 2 GB available gives (6 * 100)
    // / 8 = 75.
    if (m.fisicaTotal > 0)
        m.carga = int((m.fisicaTotal - m.fisicaDisponible) * 100 / m.fisicaTotal);
    return m;
}

VersionSo LeerVersion(const QString &sysname, const QString &release, const QByteArray &osRelease)
{
    VersionSo v;
    // Only the leading "major.minor" pair is needed: "6.1.0-18-amd64" gives 6 and 1, and the whole
    // string is kept in build.
    static const QRegularExpression numeros(QStringLiteral("^(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = numeros.match(release);
    // An empty sysname or a release without that pair returns the default VersionSo, whose valida
    // is false.
    if (sysname.isEmpty() || !match.hasMatch())
        return v;
    v.valida = true;
    v.nombre = sysname;
    v.mayor = match.captured(1).toInt();
    v.menor = match.captured(2).toInt();
    v.build = release;
    // The loop does not stop at the first match, so when PRETTY_NAME appears more than once, the
    // last occurrence is the one kept.
    for (const QByteArray &line : osRelease.split('\n')) {
        if (line.startsWith("PRETTY_NAME=")) {
            // 12 is the length of "PRETTY_NAME=".
            QByteArray value = line.mid(12).trimmed();
            // When the value starts with a quote, the first and last characters are both dropped.
            if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')))
                value = value.mid(1, value.size() - 2);
            v.distribucion = QString::fromUtf8(value);
        }
    }
    return v;
}

bool EsAdministrador(uid_t euid, const QStringList &grupos)
{
    // The root check comes first; otherwise the group names must match exactly.
    if (euid == 0)
        return true;
    for (const char *name : {"sudo", "wheel", "admin"}) {
        if (grupos.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

namespace {

QStringList gruposDelProceso()
{
    // The list starts with the effective group, then adds the supplementary groups. Calling
    // getgroups with size 0 only returns their count.
    QList<gid_t> ids(1, getegid());
    const int n = getgroups(0, nullptr);
    if (n > 0) {
        QList<gid_t> extra(n);
        // If the count changed between the two calls, the supplementary groups are left out
        // instead of using a partly filled list.
        if (getgroups(n, extra.data()) == n)
            ids += extra;
    }
    QStringList names;
    for (gid_t id : ids) {
        // Ids with no entry in the group database are skipped.
        if (const group *g = getgrgid(id))
            names << QString::fromLocal8Bit(g->gr_name);
    }
    return names;
}

QStringList procesos()
{
    QList<qint64> pids;
    // Only directories whose names parse as numbers are processes.
    const QStringList dirs = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : dirs) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (ok)
            pids << pid;
    }
    // The ids are sorted numerically, so pid 9 comes before pid 10, which a sort of the directory
    // names as text would not give.
    std::sort(pids.begin(), pids.end());
    QStringList out;
    for (qint64 pid : pids) {
        // A process may end between the listing and the read; it simply drops out.
        const QByteArray comm = leerArchivo(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed();
        if (!comm.isEmpty())
            out << QString::fromLocal8Bit(comm);
    }
    return out;
}

Memoria memoria()
{
    Memoria m = LeerMemInfo(leerArchivo(QStringLiteral("/proc/meminfo")));
    struct sysinfo si {};
    // sysinfo is used only when /proc/meminfo yielded no MemTotal. Its counts are in mem_unit
    // blocks and are multiplied into bytes.
    if (m.fisicaTotal == 0 && sysinfo(&si) == 0) {
        const qint64 unit = si.mem_unit;
        m.fisicaTotal = qint64(si.totalram) * unit;
        // sysinfo reports no page cache, so here the available memory is only free memory plus
        // buffers.
        m.fisicaDisponible = qint64(si.freeram + si.bufferram) * unit;
        m.virtualTotal = m.fisicaTotal + qint64(si.totalswap) * unit;
        m.virtualDisponible = m.fisicaDisponible + qint64(si.freeswap) * unit;
        m.paginacionDisponible = qint64(si.freeswap) * unit;
        if (m.fisicaTotal > 0)
            m.carga = int((m.fisicaTotal - m.fisicaDisponible) * 100 / m.fisicaTotal);
    }
    return m;
}

} // namespace

DatosSistema Leer(const Pantalla &pantalla, int objetosUsuario)
{
    DatosSistema d;
    d.fecha = QDateTime::currentDateTime();
    d.equipo = QSysInfo::machineHostName();
    d.ejecutable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    d.version = QStringLiteral("%1.%2.%3").arg(VELORA_VERSION_MAJOR).arg(VELORA_VERSION_MINOR).arg(VELORA_VERSION_PATCH);
    d.carpeta = ProgramFolder::path();
    utsname u {};
    // If uname fails, d.so keeps its defaults, and the report prints the version error line.
    if (uname(&u) == 0)
        d.so = LeerVersion(QString::fromLocal8Bit(u.sysname), QString::fromLocal8Bit(u.release),
                           leerArchivo(QStringLiteral("/etc/os-release")));
    d.administrador = EsAdministrador(geteuid(), gruposDelProceso());
    d.cpu = LeerCpuInfo(leerArchivo(QStringLiteral("/proc/cpuinfo")));
    d.memoria = memoria();
    // Counts the entries of this process's fd folder, which is the figure the report labels as GDI
    // objects.
    d.objetosGdi = QDir(QStringLiteral("/proc/self/fd"))
                       .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                       .size();
    d.objetosUsuario = objetosUsuario;
    d.pantalla = pantalla;
    d.procesos = procesos();
    // Only variable names are kept; values are not put in the report.
    d.variables = QProcessEnvironment::systemEnvironment().keys();
    return d;
}

void RegistrarError(const QString &descripcion)
{
    g_errorActual = descripcion;
}

QString ErrorActual()
{
    return g_errorActual;
}

bool EscribirErrorLog(const QString &carpetaPrograma, const QString &descripcion, const QDateTime &cuando)
{
    // The file name is appended directly to whatever ProgramFolder::StripPath returns. Append mode
    // adds to an existing log and creates a missing one.
    QFile log(ProgramFolder::StripPath(carpetaPrograma) + QStringLiteral("ErrorLog.log"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    // One line per report, whatever the description holds.
    QString texto = descripcion.isEmpty() ? QStringLiteral("(no error description)") : descripcion;
    // Each CR and each LF becomes a space, so "a\r\nb" is written as "a  b" on one line.
    texto.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray line = (cuando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" : ") + texto
                             + QLatin1Char('\n'))
                                .toUtf8();
    // Returns true only when the whole UTF-8 line was written.
    return log.write(line) == line.size();
}

} // namespace InformeSistema
