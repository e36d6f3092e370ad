#pragma once

#include "support/registromemoria.h"

#include <QHash>

// The classes root of a Wine prefix's machine registry, read once from its system.reg. Only the keys
// below one branch are kept, so a large registry costs the memory of that branch alone. A prefix with
// no readable system.reg is an empty registry, not an error.
class RegistroWine : public Registro {
public:
    // $WINEPREFIX, or ~/.wine when it is unset or empty.
    static QString prefijoPorDefecto();

    // rama: a key path below the classes root ("TypeLib"); empty keeps the whole root.
    explicit RegistroWine(const QString &prefijo, const QString &rama = QString());

    // The keys of the classes root below rama that a system.reg file holds. Lines the format does not
    // explain are passed over, so a damaged file yields what can still be read.
    static RegistroMemoria leer(const QString &archivoReg, const QString &rama = QString());

    std::optional<QStringList> subkeys(const QString &path) const override;
    QString defaultValue(const QString &path) const override;

    // The local file a Windows path held in this registry stands for: drive C is the prefix's drive_c, other
    // drives its dosdevices links; names match without regard to case, as they do on Windows. Empty when
    // the path names no drive.
    QString rutaLocal(const QString &rutaWindows) const;
    bool existe(const QString &rutaWindows) const;

private:
    QString m_prefijo;
    RegistroMemoria m_claves;
    mutable QHash<QString, QStringList> m_listados;   // folder -> its names, for the case-blind lookups
};
