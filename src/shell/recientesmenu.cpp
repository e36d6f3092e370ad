#include "shell/recientesmenu.h"

#include "support/cmenus.h"
#include "support/inifile.h"
#include "support/recientes.h"

namespace {

void cargarLista(cMenus &menus, const QString &iniFile, const QString &itemKey, const QString &section,
                 const QString &prefix)
{
    const auto key = [&](int n) { return itemKey + QLatin1Char('(') + QString::number(n) + QLatin1Char(')'); };
    menus.setEnabled(key(1), false);
    for (int n = 2; n <= kRecentesMax; ++n)
        menus.setVisible(key(n), false);
    const QString count = IniFile::read(iniFile, section, QStringLiteral("cantidad"));
    const double entries = IniFile::toNumber(count);
    // Items are only ever overwritten: item 1 keeps "(Ninguno)" until a first entry exists. A count past
    // the last item would only name items that are not there.
    for (int n = 1; n <= entries && n <= kRecentesMax; ++n) {
        // Whole: the item opens this path, and deep folders make paths longer than any settings value.
        const QString path = IniFile::readWhole(iniFile, section, prefix + QString::number(n));
        if (path.isEmpty())
            continue;
        QString caption = path;
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));   // a path's "&" is no mnemonic
        menus.setCaption(key(n), caption);
        menus.setTag(key(n), path);
        menus.setEnabled(key(n), true);
        menus.setVisible(key(n), true);
    }
}

} // namespace

void CargarRecientes(cMenus &menus, const QString &iniFile)
{
    cargarLista(menus, iniFile, QStringLiteral("mnuArchivo_Reciente"), QStringLiteral("archivos"),
                QStringLiteral("arch"));
    cargarLista(menus, iniFile, QStringLiteral("mnuArchivo_Proyectos_Recientes_Opc"), QStringLiteral("proyectos"),
                QStringLiteral("proy"));
}
