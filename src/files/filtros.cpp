#include "files/filtros.h"

#include "support/inifile.h"

#include <QMap>
#include <QRegularExpression>

namespace {

const QString kSeccion = QStringLiteral("filtros");
const QString kNumero = QStringLiteral("numero");

// The saved patterns "filtro1" to "filtro" + count that exist, by number. Walking the keys the file holds
// instead of counting up to "numero" keeps a hand-edited "numero" = 99999999 from stalling start-up.
QMap<int, QString> guardados(const QString &ini, double count)
{
    static const QRegularExpression name(QStringLiteral("^filtro([0-9]{1,9})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QMap<int, QString> found;
    for (const QString &key : IniFile::keys(ini, kSeccion)) {
        const auto m = name.match(key);
        const int k = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (k >= 1 && k <= count && !found.contains(k))
            found.insert(k, IniFile::read(ini, kSeccion, key));
    }
    return found;
}

} // namespace

QStringList CargarFiltros(const QString &ini)
{
    const QString numero = IniFile::read(ini, kSeccion, kNumero);
    if (numero.isEmpty()) {
        IniFile::writeValues(ini, kSeccion, {{kNumero, QStringLiteral("1")}, {QStringLiteral("filtro1"), QStringLiteral("*.*")}});
        return {QStringLiteral("*.*")};
    }
    return guardados(ini, IniFile::toNumber(numero)).values();
}

bool RecordarFiltro(const QString &ini, const QString &filter)
{
    const QString numero = IniFile::read(ini, kSeccion, kNumero);
    const double count = IniFile::toNumber(numero);
    const QString lower = filter.toLower();
    for (const QString &saved : guardados(ini, count))
        if (saved.toLower() == lower)
            return false;
    // A count that is no count (empty, "abc", below zero) starts the list again at 1.
    const int next = count >= 1 && count < 1e9 ? int(count) + 1 : 1;
    IniFile::writeValues(ini, kSeccion, {{kNumero, QString::number(next)},
                                         {QStringLiteral("filtro%1").arg(next), filter}});
    return true;
}
