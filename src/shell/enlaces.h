#pragma once

#include <QString>

// The pages and the mail the Help menu and the About box lead to.

// Opens the web page of a reference or validation command ("mnuAyuda_Html", "mnuValidar_Url", ...);
// a key of no such command does nothing. Keys match ignoring letter case, as menu keys do.
void AbrirReferenciaWeb(const QString &menuKey);
// The page a key opens, "" for a key of no such command.
QString DireccionReferencia(const QString &menuKey);
// A new mail to the maker's contact address.
void EnviarCorreo();
