/*
 * Tests the favorites panel: the rows it builds from the [favoritos] section of corvet.ini, how
 * each save reorders that list and writes it back, and what a double-click on a row does. init
 * makes a work folder and a fixture, and each test first sets up [favoritos] and then opens the
 * window through m_f->abrir. save opens a file, changes its text and clicks the Save menu item, so
 * every save passes through the same path a user's would. rows reads the panel's three columns top
 * to bottom.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "files/favoritos.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"
#include "support/inifile.h"

#include "../shell/mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using Rows = QList<QStringList>;

// The favorites panel: what it shows of the settings file, what every save puts there, and opening a row.
class tst_Favoritos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void columns();
    void rowsFromTheSettingsFile_data();
    void rowsFromTheSettingsFile();
    void savesPutTheFileFirst_data();
    void savesPutTheFileFirst();
    void theFiftyFirstDropsTheOldest();
    void aLongPathSurvivesTheNextSave();
    void saveAllShowsWhatItSavedBeforeStopping();
    void doubleClickOpensTheRow_data();
    void doubleClickOpensTheRow();

private:
    // Creates an empty file at the given path under the work folder, making any missing folders
    // first, and returns its full path.
    QString touch(const QString &relative);
    QString at(const QString &relative) const { return m_work->filePath(relative); }
    // The new text includes the old text's length, so each call changes the document; for example,
    // an empty file becomes "saved 0" and the next save of it becomes "saved 7".
    void save(const QString &relative);
    // Finds the panel's tree by its object name inside the main window.
    QTreeWidget &lista() const { return *w().findChild<QTreeWidget *>(QStringLiteral("lvwFilFav")); }
    Rows rows() const;
    frmMain &w() const { return *m_f->main; }

    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_Favoritos::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    m_f = std::make_unique<MainWindowFixture>(false);
}

void tst_Favoritos::cleanup()
{
    // The fixture is dropped before the work folder, so the window is gone before the files it
    // opened are removed.
    m_f.reset();
    m_work.reset();
}

QString tst_Favoritos::touch(const QString &relative)
{
    const QString path = at(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

void tst_Favoritos::save(const QString &relative)
{
    Documentos &docs = w().documentos();
    if (!docs.ArchivoAbierto(at(relative)))
        docs.AbrirArchivo(at(relative), true);
    const int n = docs.registros().findPath(at(relative));
    docs.ActivarTab(n);
    docs.txtCode(n)->SetText(QStringLiteral("saved ") + QString::number(docs.txtCode(n)->text().size()));
    w().menus().Click(w().menus().numero(QStringLiteral("mnuArchivo_Guardar")));
}

Rows tst_Favoritos::rows() const
{
    Rows out;
    for (int i = 0; i < lista().topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lista().topLevelItem(i);
        out.append({item->text(0), item->text(1), item->text(2)});
    }
    return out;
}

void tst_Favoritos::columns()
{
    m_f->abrir();
    QTreeWidgetItem *header = lista().headerItem();
    QCOMPARE(QStringList({header->text(0), header->text(1), header->text(2)}),
             QStringList({QString::fromUtf8("Nº"), "File", "Path"}));
    // The tree must sit directly inside the widget named picFavoritos.
    QCOMPARE(lista().parentWidget()->objectName(), QStringLiteral("picFavoritos"));
}

void tst_Favoritos::rowsFromTheSettingsFile_data()
{
    QTest::addColumn<QString>("cantidad");
    QTest::addColumn<QStringList>("favs");   // fav1, fav2, ...
    QTest::addColumn<Rows>("expected");
    // fav3 is left empty here, so no fav3 key is written.
    const QStringList five{"/w/a.js", "/w/b.js", "", "/w/d.js", "/w/e.js"};
    // The rows are numbered 1 to 4 with no gap where fav3 is missing, and the path column holds
    // the folder without a trailing slash.
    QTest::newRow("an empty fav3 among five")
        << "5" << five
        << Rows{{"1", "a.js", "/w"}, {"2", "b.js", "/w"}, {"3", "d.js", "/w"}, {"4", "e.js", "/w"}};
    QTest::newRow("count below the keys") << "2" << five << Rows{{"1", "a.js", "/w"}, {"2", "b.js", "/w"}};
    // A missing, zero, negative or non-numeric cantidad shows no rows at all, even though fav keys
    // are present.
    QTest::newRow("no count") << "" << five << Rows{};
    QTest::newRow("count 0") << "0" << five << Rows{};
    QTest::newRow("count -3") << "-3" << five << Rows{};
    QTest::newRow("count abc") << "abc" << five << Rows{};
    // A file at the root keeps "/" as its path rather than an empty one.
    QTest::newRow("a file at the root") << "1" << QStringList{"/root.js"} << Rows{{"1", "root.js", "/"}};
    QTest::newRow("a name with blanks and dots")
        << "1" << QStringList{"/my site/v1.2/page one.html"} << Rows{{"1", "page one.html", "/my site/v1.2"}};
    QStringList sixty;
    Rows fifty;
    for (int i = 1; i <= 60; ++i)
        sixty << QStringLiteral("/f/%1.js").arg(i);
    for (int i = 1; i <= 50; ++i)
        fifty.append({QString::number(i), QStringLiteral("%1.js").arg(i), "/f"});
    // With 60 keys and a huge count, only the first 50 rows are shown.
    QTest::newRow("a count edited far past the limit") << "99999999" << sixty << fifty;
}

void tst_Favoritos::rowsFromTheSettingsFile()
{
    QFETCH(QString, cantidad);
    QFETCH(QStringList, favs);
    QFETCH(Rows, expected);
    QList<QPair<QString, QString>> values;
    for (qsizetype i = 0; i < favs.size(); ++i)
        if (!favs.at(i).isEmpty())
            values.append({QStringLiteral("fav") + QString::number(i + 1), favs.at(i)});
    // An empty cantidad means the key is not written at all.
    if (!cantidad.isEmpty())
        values.append({QStringLiteral("cantidad"), cantidad});
    IniFile::removeSection(m_f->ini(), QStringLiteral("favoritos"));
    QVERIFY(IniFile::writeValues(m_f->ini(), QStringLiteral("favoritos"), values));
    m_f->abrir();
    QCOMPARE(rows(), expected);
}

void tst_Favoritos::savesPutTheFileFirst_data()
{
    QTest::addColumn<QStringList>("saved");   // in order
    QTest::addColumn<QStringList>("files");   // the panel's "File" column, top first
    QTest::newRow("newest first") << QStringList{"a.js", "b.js", "c.js"} << QStringList{"c.js", "b.js", "a.js"};
    // A file saved again is not listed twice; its entry moves to the top.
    QTest::newRow("saved twice: one entry, at the top")
        << QStringList{"a.js", "b.js", "a.js"} << QStringList{"a.js", "b.js"};
    // a.js and A.js are kept as two entries, so paths are compared with letter case.
    QTest::newRow("another letter case is another file")
        << QStringList{"a.js", "A.js"} << QStringList{"A.js", "a.js"};
}

void tst_Favoritos::savesPutTheFileFirst()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, files);
    IniFile::removeSection(m_f->ini(), QStringLiteral("favoritos"));
    for (const QString &name : saved)
        touch(name);
    m_f->abrir();
    for (const QString &name : saved)
        save(name);
    // None of the saves may show a message.
    QCOMPARE(m_f->answers.texts(), QStringList());
    QStringList shown;
    for (const QStringList &row : rows()) {
        // Every saved file is in the work folder, so each row's path column is that folder.
        QCOMPARE(row.at(2), m_work->path());
        shown << row.at(1);
    }
    QCOMPARE(shown, files);
    // Numbering restarts at 1 after every reorder.
    QCOMPARE(rows().first().first(), QStringLiteral("1"));
}

void tst_Favoritos::theFiftyFirstDropsTheOldest()
{
    QList<QPair<QString, QString>> values;
    for (int i = 1; i <= 50; ++i)
        values.append({QStringLiteral("fav") + QString::number(i), QStringLiteral("/old/%1.js").arg(i)});
    values.append({QStringLiteral("cantidad"), QStringLiteral("50")});
    IniFile::removeSection(m_f->ini(), QStringLiteral("favoritos"));
    IniFile::writeValues(m_f->ini(), QStringLiteral("favoritos"), values);
    touch(QStringLiteral("new.js"));
    m_f->abrir();
    save(QStringLiteral("new.js"));
    const Rows shown = rows();
    QCOMPARE(shown.size(), 50);
    QCOMPARE(shown.first(), QStringList({"1", "new.js", m_work->path()}));
    // The new file pushes old entries down one place: 1.js to 49.js become rows 2 to 50, and 50.js
    // falls off the end.
    QCOMPARE(shown.last(), QStringList({"50", "49.js", "/old"}));
    // The stored count stays at the cap of 50.
    QCOMPARE(IniFile::read(m_f->ini(), QStringLiteral("favoritos"), QStringLiteral("cantidad")), QStringLiteral("50"));
}

void tst_Favoritos::aLongPathSurvivesTheNextSave()
{
    // Deep folders such as node_modules trees give paths longer than any settings value.
    const QString deep = QString(100, QLatin1Char('d')) + QLatin1Char('/') + QString(100, QLatin1Char('e'))
                         + QLatin1Char('/') + QString(100, QLatin1Char('f'));
    const QString longPath = touch(deep + QStringLiteral("/deep.js"));
    // The path is three 100-character folder names plus the work folder and file name, so well
    // over 300 characters.
    QVERIFY(longPath.size() > 300);
    touch(QStringLiteral("near.js"));
    IniFile::removeSection(m_f->ini(), QStringLiteral("favoritos"));
    m_f->abrir();
    save(deep + QStringLiteral("/deep.js"));
    // Saving near.js rewrites the list, and the long path must come through that rewrite whole as
    // fav2.
    save(QStringLiteral("near.js"));
    QCOMPARE(rows(), Rows({{"1", "near.js", m_work->path()}, {"2", "deep.js", at(deep)}}));
    // The stored value is read back with readWhole and compared with the full path.
    QCOMPARE(IniFile::readWhole(m_f->ini(), QStringLiteral("favoritos"), QStringLiteral("fav2")), longPath);
}

void tst_Favoritos::saveAllShowsWhatItSavedBeforeStopping()
{
    IniFile::removeSection(m_f->ini(), QStringLiteral("favoritos"));
    m_f->abrir();
    Documentos &docs = w().documentos();
    // Adds a second untitled document, so there are two to fill and save.
    QVERIFY(docs.AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    docs.txtCode(1)->SetText(QStringLiteral("one"));
    docs.txtCode(2)->SetText(QStringLiteral("two"));
    // The first new document gets a name, the second's dialog is cancelled: Save All stops there.
    m_f->answers.answerFile(at("one.js"));
    w().menus().Click(w().menus().numero(QStringLiteral("mnuArchivo_GuardarTodos")));
    QCOMPARE(readAll(at("one.js")), QByteArray("one"));
    // The second document is still modified, which shows Save All stopped at it.
    QVERIFY(docs.txtCode(2)->IsModified());
    // The file saved before the stop is still added to the favorites.
    QCOMPARE(rows(), Rows{QStringList({"1", "one.js", m_work->path()})});
}

void tst_Favoritos::doubleClickOpensTheRow_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("an existing file") << false;
    QTest::newRow("a file deleted meanwhile") << true;
}

void tst_Favoritos::doubleClickOpensTheRow()
{
    QFETCH(bool, deleted);
    const QString a = touch(QStringLiteral("a.js"));
    const QString b = touch(QStringLiteral("sub/b.js"));
    IniFile::removeSection(m_f->ini(), QStringLiteral("favoritos"));
    // b sits in a subfolder, so the row's path column differs from a's.
    IniFile::writeValues(m_f->ini(), QStringLiteral("favoritos"), {{"fav1", a}, {"fav2", b}, {"cantidad", "2"}});
    m_f->abrir();
    if (deleted)
        QFile::remove(b);
    const Rows before = rows();
    // Row 1 is b.js; the click lands on its File column.
    emit lista().itemDoubleClicked(lista().topLevelItem(1), 1);
    QCOMPARE(m_f->answers.texts(), deleted ? QStringList{"File not exists!"} : QStringList());
    QCOMPARE(w().documentos().ArchivoAbierto(b), !deleted);
    // A failed open neither removes the row nor drops fav2 from the settings file.
    QCOMPARE(rows(), before);
    QCOMPARE(IniFile::read(m_f->ini(), QStringLiteral("favoritos"), QStringLiteral("fav2")), b);
}

QTEST_MAIN(tst_Favoritos)
#include "tst_favoritos.moc"
