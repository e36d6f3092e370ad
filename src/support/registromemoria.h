#pragma once

#include "support/registro.h"

#include <memory>

// A registry held in memory. Adding a key adds the keys above it, and subkeys enumerate in name order
// without regard to case, as a registry keeps them.
class RegistroMemoria : public Registro {
public:
    RegistroMemoria();
    ~RegistroMemoria() override;
    RegistroMemoria(RegistroMemoria &&) noexcept;
    RegistroMemoria &operator=(RegistroMemoria &&) noexcept;

    // Adds path (and its parents) when missing; keeps the name's spelling of its first addition.
    void agregar(const QString &path);
    // Adds path and sets its default value text.
    void agregar(const QString &path, const QString &defaultValue);

    std::optional<QStringList> subkeys(const QString &path) const override;
    QString defaultValue(const QString &path) const override;

private:
    struct Clave;
    Clave *buscar(const QString &path) const;
    Clave &crear(const QString &path);

    std::unique_ptr<Clave> m_raiz;
};
