/*
 * Holds the fixed array of 50 document records and finds them by number, title or path, using
 * lowest-index-first scans. Indexes run from 1, and a free record is one with an empty title,
 * which every search skips. Also gives the skeleton text of a new document and the file filter
 * list of the open and save dialogs.
 */
#include "documents/documentset.h"

#include <QStringList>

Q_LOGGING_CATEGORY(lcDocuments, "velora.documents")

DocumentRecord &DocumentSet::operator[](int n)
{
    if (isIndex(n))
        return m_records[std::size_t(n - 1)];
    qCWarning(lcDocuments) << "no document record" << n;
    // Cleared at each bad call, so whatever an earlier caller wrote into the spare record does not
    // show up.
    m_none.clear();
    return m_none;
}

const DocumentRecord &DocumentSet::operator[](int n) const
{
    // The const form shares the checks and warning of the other one.
    return const_cast<DocumentSet &>(*this)[n];
}

int DocumentSet::firstFree() const
{
    for (int n = 1; n <= kMax; ++n)
        if ((*this)[n].isFree())
            return n;
    // One past the end means full, which AgregarDocumento and CrearDocumento test with "> kMax".
    return kMax + 1;
}

int DocumentSet::findTitle(const QString &title) const
{
    for (int n = 1; n <= kMax; ++n)
        if (!(*this)[n].isFree() && (*this)[n].title == title)
            return n;
    return 0;
}

int DocumentSet::findPath(const QString &path) const
{
    for (int n = 1; n <= kMax; ++n)
        if (!(*this)[n].isFree() && (*this)[n].path == path)
            return n;
    return 0;
}

QString EsqueletoNuevoDocumento()
{
    static const QStringList lines{
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE></TITLE>"),
        QStringLiteral("<META NAME=\"Generator\" CONTENT=\"Velora!\">"),
        QStringLiteral("<META NAME=\"Author\" CONTENT=\"\">"),
        QStringLiteral("<META NAME=\"Keywords\" CONTENT=\"\">"),
        QStringLiteral("<META NAME=\"Description\" CONTENT=\"\">"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<SCRIPT LANGUAJE=\"JavaScript\">"),
        QString(),
        QString(),
        QStringLiteral("</SCRIPT>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    // Lines are joined with CRLF and no trailing break; the two empty lines sit inside the SCRIPT
    // element.
    return lines.join(QStringLiteral("\r\n"));
}

QString FiltroArchivos()
{
    return QStringLiteral("Javascript Files (*.js)|*.js|"
                          "Hypertext files (*.html)|*.html|"
                          "Hypertext files (*.htm)|*.htm|"
                          "Hypertext files (*.xhtml)|*.xhtml|"
                          "Cascade Sheets Style (*.css)|*.css|"
                          "Xml Files (*.xml)|*.xml|"
                          "All Files (*.*)|*.*");
}
