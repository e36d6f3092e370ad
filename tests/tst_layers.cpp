// Reads every #include of src/ and fails on any arrow between folders that the layer table does not allow:
// features know the layers below them and the few features they build on, never the shell or each other.
// Inside a folder the includes point one way too.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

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

// A header and its source are one piece: "editor/codeeditor".
QString pieza(const QString &relative)
{
    return relative.left(relative.lastIndexOf(QLatin1Char('.')));
}

// One circle of includes among the pieces of folder, as "a > b > a"; "" when there is none.
QString circulo(const QList<Inclusion> &all, const QString &folder)
{
    QHash<QString, QSet<QString>> arrows;
    for (const Inclusion &inc : all) {
        const QString from = pieza(inc.archivo);
        const QString to = pieza(inc.destino);
        if (carpeta(inc.archivo) == folder && carpeta(inc.destino) == folder && from != to)
            arrows[from].insert(to);
    }
    enum Estado { Nuevo, EnCamino, Hecho };
    QHash<QString, Estado> estado;
    QStringList camino;
    std::function<QString(const QString &)> visitar = [&](const QString &piece) -> QString {
        estado[piece] = EnCamino;
        camino.append(piece);
        for (const QString &next : arrows.value(piece)) {
            if (estado.value(next, Nuevo) == EnCamino)
                return (camino.mid(camino.indexOf(next)) << next).join(QStringLiteral(" > "));
            if (estado.value(next, Nuevo) == Nuevo) {
                const QString found = visitar(next);
                if (!found.isEmpty())
                    return found;
            }
        }
        camino.removeLast();
        estado[piece] = Hecho;
        return QString();
    };
    for (auto it = arrows.cbegin(); it != arrows.cend(); ++it) {
        if (estado.value(it.key(), Nuevo) != Nuevo)
            continue;
        const QString found = visitar(it.key());
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

class tst_Layers : public QObject {
    Q_OBJECT
private slots:
    void includesFollowTheLayerTable();
    void everyFolderIsInTheTable();
    void includesInsideAFolderPointOneWay_data();
    void includesInsideAFolderPointOneWay();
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

void tst_Layers::includesInsideAFolderPointOneWay_data()
{
    QTest::addColumn<QString>("folder");
    QStringList folders = capas().keys();
    folders.sort();
    for (const QString &folder : folders)
        QTest::newRow(qPrintable(folder)) << folder;
}

// The editing control is the bottom of its folder: commands, tips and macros know it, it knows none of
// them; a circle anywhere in a folder means two pieces can only be built and tested together.
void tst_Layers::includesInsideAFolderPointOneWay()
{
    QFETCH(QString, folder);
    const QString found = circulo(inclusiones(QStringLiteral(VELORA_SOURCE_DIR)), folder);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

QTEST_GUILESS_MAIN(tst_Layers)
#include "tst_layers.moc"
