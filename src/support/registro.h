#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Read access to a registry's classes root, the little the object browser needs of it. Paths are relative
// to that root with "\" between key names ("TypeLib\{...}\1.0"); key names match without regard to case,
// as a registry's do.
class Registro {
public:
    virtual ~Registro() = default;

    // The names of path's subkeys in enumeration order; nullopt when path is no key.
    virtual std::optional<QStringList> subkeys(const QString &path) const = 0;
    // The text of path's default value; empty when the key or its default value is missing or not text.
    virtual QString defaultValue(const QString &path) const = 0;
};
