// Reads every #include of src/ and fails on any arrow between folders that the layer table does not allow:
// features know the layers below them and the few features they build on, never the shell or each other.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Which folders each folder may include besides itself.
const QHash<QString, QSet<QString>> &capas()
{
    static const QHash<QString, QSet<QString>> table = {
        {"support", {}},
        {"editor", {"support"}},
        {"documents", {"editor", "support"}},
        {"jsfunctions", {"documents", "editor", "support"}},
        {"reference", {"jsfunctions", "documents", "editor", "support"}},
        {"images", {"documents", "editor", "support"}},
        {"html", {"images", "documents", "editor", "support"}},
        {"printing", {"documents", "editor", "support"}},
        {"files", {"documents", "editor", "support"}},
        {"ftp", {"files", "support"}},
        {"shell", {"support", "editor", "documents", "jsfunctions", "reference", "images", "html", "printing",
                   "files", "ftp"}},
    };
    return table;
}

// Arrows the table allows only to a few headers: the reference reads the user-function index of the
// function library and nothing else of it.
const QHash<QString, QSet<QString>> &soloCabeceras()
{
    static const QHash<QString, QSet<QString>> table = {
        {"reference>jsfunctions", {"jsfunctions/userfunctionindex.h"}},
    };
    return table;
}

struct Inclusion {
    QString archivo;   // relative to src/
    int linea;
    QString destino;   // "folder/name.h"
};

QList<Inclusion> inclusiones(const QString &root)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([a-z_]+/[^\"]+)\""));
    QList<Inclusion> found;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(file.readLine());
            const QRegularExpressionMatch m = include.match(text);
            if (m.hasMatch())
                found.append({QDir(root).relativeFilePath(path), line, m.captured(1)});
        }
    }
    return found;
}

QString carpeta(const QString &relative)
{
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash);
}

} // namespace

class tst_Layers : public QObject {
    Q_OBJECT
private slots:
    void includesFollowTheLayerTable();
    void everyFolderIsInTheTable();
};

void tst_Layers::includesFollowTheLayerTable()
{
    QStringList wrong;
    const QList<Inclusion> all = inclusiones(QStringLiteral(VELORA_SOURCE_DIR));
    QVERIFY2(all.size() > 100, "the sources were not found");
    for (const Inclusion &inc : all) {
        const QString from = carpeta(inc.archivo);
        const QString to = carpeta(inc.destino);
        // main.cpp, the build-time picture baker and the vendored editing control sit outside the layers.
        if (from.isEmpty() || !capas().contains(from) || from == to)
            continue;
        const QString arrow = from + QLatin1Char('>') + to;
        bool allowed = capas().value(from).contains(to);
        if (allowed && soloCabeceras().contains(arrow))
            allowed = soloCabeceras().value(arrow).contains(inc.destino);
        if (!allowed)
            wrong << QStringLiteral("%1:%2 includes %3").arg(inc.archivo).arg(inc.linea).arg(inc.destino);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_Layers::everyFolderIsInTheTable()
{
    const QDir src(QStringLiteral(VELORA_SOURCE_DIR));
    const QStringList outside = {QStringLiteral("resources")};
    for (const QString &dir : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (outside.contains(dir))
            continue;
        QVERIFY2(capas().contains(dir), qPrintable(dir + QStringLiteral(" has no row in the layer table")));
    }
}

QTEST_GUILESS_MAIN(tst_Layers)
#include "tst_layers.moc"
