/*
 * Keeps registry keys as a tree of Clave nodes owned through unique_ptr from m_raiz, each child
 * filed under its case-folded name with its first spelling in nombre. buscar walks the tree and
 * returns null at a missing step; crear walks the same way but makes missing nodes, which is how
 * agregar adds parent keys.
 */
#include "support/registromemoria.h"

#include <map>
#include <optional>

struct RegistroMemoria::Clave {
    QString nombre;
    // Unset until a default value is added; defaultValue gives an empty string for an unset value
    // and for one set to empty text.
    std::optional<QString> valor;
    // Keyed by the folded name, so enumeration follows the registry's case-blind order.
    std::map<QString, std::unique_ptr<Clave>> hijas;
};

namespace {

QStringList partes(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

} // namespace

// The root is the empty path: "" and "\" split into no parts, so both look up m_raiz.
RegistroMemoria::RegistroMemoria() : m_raiz(std::make_unique<Clave>()) {}
RegistroMemoria::~RegistroMemoria() = default;
RegistroMemoria::RegistroMemoria(RegistroMemoria &&) noexcept = default;
RegistroMemoria &RegistroMemoria::operator=(RegistroMemoria &&) noexcept = default;

RegistroMemoria::Clave *RegistroMemoria::buscar(const QString &path) const
{
    Clave *clave = m_raiz.get();
    for (const QString &parte : partes(path)) {
        const auto it = clave->hijas.find(parte.toCaseFolded());
        if (it == clave->hijas.end())
            return nullptr;
        clave = it->second.get();
    }
    return clave;
}

RegistroMemoria::Clave &RegistroMemoria::crear(const QString &path)
{
    Clave *clave = m_raiz.get();
    for (const QString &parte : partes(path)) {
        // operator[] inserts an empty pointer for a new name, filled just below; a later path in
        // other letter case finds it and keeps the first spelling.
        std::unique_ptr<Clave> &hija = clave->hijas[parte.toCaseFolded()];
        if (!hija) {
            hija = std::make_unique<Clave>();
            hija->nombre = parte;
        }
        clave = hija.get();
    }
    return *clave;
}

void RegistroMemoria::agregar(const QString &path)
{
    crear(path);
}

void RegistroMemoria::agregar(const QString &path, const QString &defaultValue)
{
    crear(path).valor = defaultValue;
}

std::optional<QStringList> RegistroMemoria::subkeys(const QString &path) const
{
    const Clave *clave = buscar(path);
    if (!clave)
        return std::nullopt;
    QStringList nombres;
    nombres.reserve(clave->hijas.size());
    for (const auto &[clavePlegada, hija] : clave->hijas)
        nombres << hija->nombre;
    return nombres;
}

QString RegistroMemoria::defaultValue(const QString &path) const
{
    const Clave *clave = buscar(path);
    return clave && clave->valor ? *clave->valor : QString();
}
