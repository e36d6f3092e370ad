#include "html/ctypelibinfo.h"

#include "support/registro.h"

#include <algorithm>

namespace {

// Locale keys are numbers; "FLAGS" and "HELPDIR" sit beside them.
bool numerico(const QString &nombre)
{
    return !nombre.isEmpty() && std::all_of(nombre.begin(), nombre.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

QList<cTypeLibInfo> ListarTypeLibs(const Registro &registro, const std::function<bool(const QString &)> &existe)
{
    QList<cTypeLibInfo> lista;
    const QString raiz = QStringLiteral("TypeLib");
    const std::optional<QStringList> guids = registro.subkeys(raiz);
    if (!guids)
        return lista;
    for (const QString &guid : *guids) {
        const QString claveGuid = raiz + QLatin1Char('\\') + guid;
        const std::optional<QStringList> versiones = registro.subkeys(claveGuid);
        if (!versiones)
            continue;
        for (const QString &version : *versiones) {
            const QString claveVersion = claveGuid + QLatin1Char('\\') + version;
            cTypeLibInfo info;
            info.CLSID = guid;
            info.Ver = version;
            info.Name = registro.defaultValue(claveVersion);
            const QStringList locales = registro.subkeys(claveVersion).value_or(QStringList());
            const auto locale = std::find_if(locales.begin(), locales.end(), numerico);
            if (locale != locales.end()) {
                info.Path = registro.defaultValue(claveVersion + QLatin1Char('\\') + *locale
                                                  + QStringLiteral("\\win32"));
                info.Exists = !info.Path.isEmpty() && existe(info.Path);
            }
            lista << info;
        }
    }
    return lista;
}

QString TextoObjeto(const cTypeLibInfo &info)
{
    return QStringLiteral("<OBJECT ID=\"") + info.nombre() + QStringLiteral("\" WIDTH=\"\"  HEIGHT=\"\"  CLASSID=\"")
         + info.CLSID + QStringLiteral("\">");
}
