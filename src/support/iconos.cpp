#include "support/iconos.h"

#include <QHash>

#include "support/resources.h"
#include "support/svgicon.h"

namespace {

struct Imagen {
    const char *key;   // as the command table writes it
    const char *theme; // freedesktop icon name, or nullptr where the picture is ours alone
};

// The main image list first, then the editing, HTML and functions lists and the tool bar extras. The
// HTML and JavaScript pictures never come from a theme: no theme draws a form check box or a function,
// and a tool bar half themed and half ours would not read as one set.
constexpr Imagen kImagenes[] = {
    {"NEW", "document-new"},
    {"OPEN", "document-open"},
    {"SAVE", "document-save"},
    {"SAVEALL", nullptr},
    {"PRINT", "document-print"},
    {"PREVIEW", "document-print-preview"},
    {"CLOSE", "document-close"},
    {"CONFIGPRT", "document-page-setup"},
    {"EXIT", "application-exit"},
    {"FTP", "folder-remote"},
    {"EXPLORER", "folder"},
    {"EXPJS", nullptr},
    {"EXPHELP", "help-browser"},
    {"SCRIPT", nullptr},
    {"OPENPRO", nullptr},
    {"CLOSEPRO", nullptr},
    {"SAVEPRO", nullptr},
    {"NEWPRO", nullptr},
    {"DELPRO", nullptr},
    {"EXPLORER2", "system-file-manager"},
    {"FILEFIND", "system-search"},
    {"RUNSHELL", "utilities-terminal"},
    {"RUNCOMMAND", "system-run"},
    {"CONFIG", "preferences-system"},
    {"FAVORITOS", "user-bookmarks"},
    {"HELP", "help-contents"},
    {"HELPSEARCH", nullptr},
    {"EMAIL", "mail-message-new"},
    {"TIPOFDAY", nullptr},
    {"BUGREPORT", nullptr},
    {"RENAME", nullptr},
    {"PROPERTY", "document-properties"},
    {"ADVBMP", nullptr},
    {"ADVCOL", nullptr},

    {"UNDO", "edit-undo"},
    {"REDO", "edit-redo"},
    {"CUT", "edit-cut"},
    {"COPY", "edit-copy"},
    {"PASTE", "edit-paste"},
    {"SEARCH", "edit-find"},
    {"REPLACE", "edit-find-replace"},
    {"SEARCHNEXT", "go-next"},
    {"SEARCHPREV", "go-previous"},
    {"BRACE", nullptr},
    {"TOGSTART", nullptr},
    {"TOGNEXT", nullptr},
    {"TOGPREV", nullptr},
    {"TOGCLEAR", nullptr},
    {"TOUPPER", nullptr},
    {"TOLCASE", nullptr},
    {"CAPITALIZE", nullptr},
    {"SANLEFT", "format-indent-less"},
    {"SANRIGHT", "format-indent-more"},
    {"DATE", nullptr},
    {"TIME", nullptr},

    {"BOLD", "format-text-bold"},
    {"ITALIC", "format-text-italic"},
    {"UNDERLINE", "format-text-underline"},
    {"LEFT", "format-justify-left"},
    {"CENTER", "format-justify-center"},
    {"RIGHT", "format-justify-right"},
    {"JUSTIFY", "format-justify-fill"},
    {"HIPERLINK", "insert-link"},
    {"IMAGE", "insert-image"},
    {"HPREVIEW", "web-browser"},
    {"FONT", nullptr},
    {"COLOR", nullptr},
    {"COMEN", nullptr},
    {"HEADER", nullptr},
    {"SIZEFONT", nullptr},
    {"FORM", nullptr},
    {"CHECKBOX", nullptr},
    {"RADIO", nullptr},
    {"LISTBOX", nullptr},
    {"COMBOBOX", nullptr},
    {"TEXTBOX", nullptr},
    {"PASSWORD", nullptr},
    {"TEXTAREA", nullptr},
    {"BOTON", nullptr},
    {"HIDDEN", nullptr},
    {"ATTACH", nullptr},
    {"TABLE", nullptr},
    {"ROW", nullptr},
    {"COLUMNS", nullptr},
    {"LISTA", nullptr},
    {"OL", nullptr},
    {"UL", nullptr},
    {"BREAK", nullptr},
    {"PARRAFO", nullptr},
    {"HRULER", nullptr},

    {"ADDFUN", nullptr},
    {"DELFUN", nullptr},
    {"SEAFUN", nullptr},
    {"RUNFUN", nullptr},
    {"UPDFUN", nullptr},
    {"IMPORTAR", nullptr},
    {"EXPORTAR", nullptr},
    {"FULLSCREEN", "view-fullscreen"},
};

} // namespace

QIcon icono(const QString &imageKey)
{
    // Made once per key: looking a name up in the icon theme reads folders, and every key is asked for
    // by a menu item and a tool button.
    static QHash<QString, QIcon> made;
    static QString madeForTheme;
    static QStringList madeForPaths;
    // A theme chosen while the program runs is taken up by the icons asked for after it.
    const QString theme = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    if (theme != madeForTheme || paths != madeForPaths) {
        made.clear();
        madeForTheme = theme;
        madeForPaths = paths;
    }
    const QString key = imageKey.toUpper();
    if (const auto it = made.constFind(key); it != made.constEnd())
        return *it;
    const QByteArray latin = key.toLatin1();
    for (const Imagen &imagen : kImagenes) {
        if (latin != imagen.key)
            continue;
        initVeloraResources();
        // Each key's picture is named after the key, so adding a key is one row and one file.
        const QIcon propio = svgIcon(QStringLiteral(":/velora/icons/%1.svg").arg(QString::fromLatin1(imagen.key).toLower()));
        return *made.insert(key, imagen.theme ? QIcon::fromTheme(QString::fromLatin1(imagen.theme), propio) : propio);
    }
    return QIcon();
}

QStringList imageKeys()
{
    QStringList keys;
    for (const Imagen &imagen : kImagenes)
        keys << QString::fromLatin1(imagen.key);
    return keys;
}
