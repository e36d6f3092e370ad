#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// The system report of the bug report window and the log it leaves behind. Everything is read from the
// kernel's and the C library's own sources; the text is built by a pure function so its layout can be
// checked with made-up machines.
namespace InformeSistema {

struct VersionSo {
    bool valida = false;    // false: the report says "Error Getting Version Information" and goes on
    QString nombre;         // uname sysname, "Linux"
    int mayor = 0;
    int menor = 0;
    QString build;          // the whole kernel release, "6.1.0-18-amd64"
    QString distribucion;   // PRETTY_NAME of os-release, may be empty
};

struct Procesador {
    QString tipo;           // model name, or "(unknown)"
    bool errorComaFlotante = false;
    bool comaFlotanteEmulada = false;
    bool compararIntercambiarDoble = false;
    bool mmx = false;
    bool xmmi = false;
    bool tresDNow = false;
    bool rdtsc = false;
    bool pae = false;
};

// Byte counts; 64-bit so that machines with more than 2 GB read right.
struct Memoria {
    qint64 fisicaTotal = 0;
    qint64 fisicaDisponible = 0;
    qint64 virtualTotal = 0;
    qint64 virtualDisponible = 0;
    qint64 paginacionDisponible = 0;
    int carga = 0;          // percentage of physical memory in use
};

struct Pantalla {
    int ancho = 0;
    int alto = 0;
    int profundidad = 0;
    QString controlador;
};

struct DatosSistema {
    QDateTime fecha;
    QString equipo;
    QString ejecutable;
    QString version;        // "major.minor.revision"
    QString carpeta;        // program folder
    VersionSo so;
    bool administrador = false;
    Procesador cpu;
    Memoria memoria;
    int objetosGdi = 0;     // the process's open file descriptors stand for its GDI handles
    int objetosUsuario = 0; // widgets of the program
    Pantalla pantalla;
    QStringList procesos;
    QStringList variables;  // names only: the report is meant to be mailed, values may hold secrets
};

// Algorithm of the size column: bytes, then KB, MB and GB with three significant digits.
QString FormatearTamano(qint64 bytes, const QLocale &locale = QLocale());

// The whole report, every line ended by CR LF.
QString Texto(const DatosSistema &datos, const QLocale &locale = QLocale());

// Reads this machine and this process. The screen and the widget count come from the window side.
DatosSistema Leer(const Pantalla &pantalla, int objetosUsuario);

// Parsers of the kernel's text files, apart so that odd machines can be tried.
Procesador LeerCpuInfo(const QByteArray &cpuinfo);
Memoria LeerMemInfo(const QByteArray &meminfo);
VersionSo LeerVersion(const QString &sysname, const QString &release, const QByteArray &osRelease);
// Effective uid 0, or a member of one of the groups that may become root by sudo on common distributions
// ("sudo" on Debian and Ubuntu, "wheel" on Fedora and Arch, "admin" on older Ubuntu).
bool EsAdministrador(uid_t euid, const QStringList &grupos);

// The last failure worth a bug report (a failed shell open, for example); the bug report window logs it.
void RegistrarError(const QString &descripcion);
QString ErrorActual();

// Appends "yyyy-MM-dd HH:mm:ss : description" to program folder + "ErrorLog.log".
bool EscribirErrorLog(const QString &carpetaPrograma, const QString &descripcion,
                      const QDateTime &cuando = QDateTime::currentDateTime());

} // namespace InformeSistema
