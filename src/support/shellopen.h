#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opening files and addresses with the desktop's own program for them, the one way the program hands
// anything to the outside (test pages, reference pages, the maker's site and mail).

// The maker's addresses: placeholders of our own under a domain reserved for examples.
inline constexpr char kSitioWeb[] = "https://velora.example.org/";
inline constexpr char kCorreoContacto[] = "velora@example.org";

// Opens target, a local path or an address with a scheme. On failure asks whether to report the bug,
// and Yes starts a mail to the maker that carries the question's text. True when it opened.
bool AbrirConShell(const QString &target);

// Starts a new mail to the maker; every error is ignored.
void IniciarCorreo(const QString &asunto = QString(), const QString &cuerpo = QString());

// What target means as a URL: an address with a scheme stays as is, anything else is a local path.
QUrl UrlDeDestino(const QString &target);

// Hands a URL to the desktop; returns "" when it opened, else the system's description of the failure.
using AbridorShell = std::function<QString(const QUrl &)>;
// Installs opener (an empty one restores the desktop's) and returns the one it replaces.
AbridorShell setAbridorShell(AbridorShell opener);
