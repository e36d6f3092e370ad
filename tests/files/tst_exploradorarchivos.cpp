/*
 * Tests the file explorer panel of a main window built by MainWindowFixture against a temporary
 * folder of four files. The checks cover what the folder tree, the filter box and the file list
 * show, and what the panel writes back to corvet.ini. init makes the files and the fixture, then
 * each test opens the window through abrir or m_f->abrir before it calls e(). abrir rewrites the
 * [filtros] section and lastpath first. filas reads the list's model row by row, so its results
 * follow any sorting the list has done.
 */
#include "files/exploradorarchivos.h"
#include "files/listaarchivos.h"
#include "files/modeloarchivos.h"

#include "documents/documentos.h"
#include "shell/mainwindowfixture.h"
#include "support/arbolcarpetas.h"
#include "support/inifile.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// The file explorer panel as the main window builds it: start-up, filters, listing, sorting, opening.
class tst_ExploradorArchivos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUpListsLastPathWithFirstFilter();
    void missingLastPathFallsBackToProgramFolder();
    void filterChange_data();
    void filterChange();
    void columnClickSortsTextsReversingEachTime();
    void doubleClickOpensAndShowsFunctions();
    void computerEntryListsAndOpensNothing();
    void enterOnTreeListsAgain();
    void exitWritesTheFolderShown();
    void newerListingWinsOverABigOneUnderWay();

private:
    // Recreated by each init, so every test starts from the same four files; the previous folder
    // is removed when the new one replaces it.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<MainWindowFixture> m_f;
    void file(const QString &name, int size);
    // By default two filters are saved with *.js first, so the panel starts out listing only the
    // script files.
    frmMain &abrir(const QByteArray &filtros = "[filtros]\r\nnumero=2\r\nfiltro1=*.js\r\nfiltro2=*.*\r\n");
    // Valid only once the window has been opened through abrir or m_f->abrir.
    ExploradorArchivos &e() const { return m_f->main->archivos(); }
    QStringList filas(int column = 0) const;
};

// The sizes are chosen to give the four size texts the tests expect: 512 gives "512 Bytes", 2560
// gives "2 Kb", 10240 gives "10 Kb" and 1572864 gives "1,536 Kb".
void tst_ExploradorArchivos::file(const QString &name, int size)
{
    QFile f(m_data->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

void tst_ExploradorArchivos::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    // The names mix cases and extensions: b.js and c.JS must both match *.js, A.css matches
    // neither, and notes has no extension at all.
    file("b.js", 512);
    file("A.css", 2560);
    file("c.JS", 10 * 1024);
    file("notes", 1572864);
    m_f = std::make_unique<MainWindowFixture>(false);
}

void tst_ExploradorArchivos::cleanup()
{
    // Only the fixture is dropped here; m_data lives on until the next init replaces it.
    m_f.reset();
}

frmMain &tst_ExploradorArchivos::abrir(const QByteArray &filtros)
{
    // The old section is removed first so the appended filters are the only [filtros] section in
    // the file.
    IniFile::removeSection(m_f->ini(), "filtros");
    QByteArray ini = readAll(m_f->ini());
    m_f->folder.write("corvet.ini", ini + "\r\n" + filtros);
    IniFile::write(m_f->ini(), "paths", "lastpath", m_data->path());
    return m_f->abrir();
}

QStringList tst_ExploradorArchivos::filas(int column) const
{
    QStringList texts;
    const QAbstractItemModel *m = e().lista()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        texts << m->index(r, column).data().toString();
    return texts;
}

void tst_ExploradorArchivos::startUpListsLastPathWithFirstFilter()
{
    abrir();
    QCOMPARE(e().arbol()->path(), m_data->path());
    QCOMPARE(e().filtro()->count(), 2);
    QCOMPARE(e().filtro()->currentText(), "*.js");
    // c.JS is listed under *.js, so the filter matches without regard to letter case.
    QCOMPARE(filas(), (QStringList{"b.js", "c.JS"}));
    QCOMPARE(filas(1), (QStringList{"512 Bytes", "10 Kb"}));
    // ClaveRole carries the full path of the row's file, not just the shown name.
    QCOMPARE(e().lista()->model()->index(1, 0).data(ModeloArchivos::ClaveRole).toString(), m_data->filePath("c.JS"));
    QVERIFY(!e().lista()->model()->index(0, 2).data().toString().isEmpty());
    QStringList headers;
    for (int c = 0; c < 3; ++c)
        headers << e().lista()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"File", "Size", "Date/Time"}));
    QCOMPARE(e().filMain().indice(), 0);
    // The first listed row is selected from the start.
    QCOMPARE(e().archivoSeleccionado(), m_data->filePath("b.js"));
    QCOMPARE(ProgramFolder::CarpetaActual(), m_data->path());
}

void tst_ExploradorArchivos::missingLastPathFallsBackToProgramFolder()
{
    // This points at an entry that does not exist, and the fixture's own filters are kept instead
    // of going through abrir.
    IniFile::write(m_f->ini(), "paths", "lastpath", m_data->filePath("gone"));
    m_f->abrir();
    QCOMPARE(e().arbol()->path(), m_f->folder.path());
    // The program folder holds corvet.ini, so seeing it proves the fallback listing ran.
    QVERIFY(filas().contains("corvet.ini"));
}

void tst_ExploradorArchivos::filterChange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("numero");   // [filtros] numero afterwards
    QTest::addColumn<int>("items");        // combo list items afterwards
    // The cases: "*.JS" matches saved "*.js" and is not stored again, an empty text lists
    // everything, ";" and "," are refused with a critical message and the old listing stays, and a
    // plain name is stored as filtro3.
    QTest::newRow("new filter is applied and kept") << "*.css" << "" << QStringList{"A.css"} << "3" << 3;
    QTest::newRow("saved one in other case is applied, not kept")
        << "*.JS" << "" << QStringList{"b.js", "c.JS"} << "2" << 2;
    QTest::newRow("empty text lists every file") << "" << "" << QStringList{"A.css", "b.js", "c.JS", "notes"} << "2" << 2;
    QTest::newRow("two patterns are refused") << "*.js;*.css" << "Not a valid filter character."
                                             << QStringList{"b.js", "c.JS"} << "2" << 2;
    QTest::newRow("comma is refused") << "a,b" << "Not a valid filter character." << QStringList{"b.js", "c.JS"}
                                      << "2" << 2;
    QTest::newRow("name without wildcard") << "notes" << "" << QStringList{"notes"} << "3" << 3;
}

void tst_ExploradorArchivos::filterChange()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, listed);
    QFETCH(QString, numero);
    QFETCH(int, items);
    abrir();
    // Cleared so that only messages caused by this filter change are compared.
    m_f->answers.clear();
    e().filtro()->setEditText(typed);
    // Enter in the box's text applies it, as choosing from its list does.
    QTest::keyClick(e().filtro()->lineEdit(), Qt::Key_Return);
    QCOMPARE(m_f->answers.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(m_f->answers.asked.at(0).icon, MsgIcon::Critical);
    QCOMPARE(filas(), listed);
    QCOMPARE(IniFile::read(m_f->ini(), "filtros", "numero"), numero);
    QCOMPARE(e().filtro()->count(), items);
    // A stored filter is kept exactly as typed, in the next free slot.
    if (items == 3)
        QCOMPARE(IniFile::read(m_f->ini(), "filtros", "filtro3"), typed);
}

void tst_ExploradorArchivos::columnClickSortsTextsReversingEachTime()
{
    // With only *.* saved, all four files are listed.
    abrir("[filtros]\r\nnumero=1\r\nfiltro1=*.*\r\n");
    QHeaderView *header = e().lista()->header();
    // Text order on the first click puts "1,536 Kb" first, because ',' sorts before '0', and "512
    // Bytes" last.
    emit header->sectionClicked(1);
    // Sizes sort as the texts read, not as the numbers they stand for.
    QCOMPARE(filas(1), (QStringList{"1,536 Kb", "10 Kb", "2 Kb", "512 Bytes"}));
    emit header->sectionClicked(1);
    QCOMPARE(filas(1), (QStringList{"512 Bytes", "2 Kb", "10 Kb", "1,536 Kb"}));
    // Another column continues the alternation instead of starting again.
    emit header->sectionClicked(0);
    // This third click sorts ascending, because the direction alternates with each click whatever
    // the column.
    QCOMPARE(filas(), (QStringList{"A.css", "b.js", "c.JS", "notes"}));
    emit header->sectionClicked(0);
    QCOMPARE(filas(), (QStringList{"notes", "c.JS", "b.js", "A.css"}));
    // A row chosen after sorting is that row's file.
    e().lista()->setCurrentIndex(e().lista()->model()->index(1, 0));
    QCOMPARE(e().archivoSeleccionado(), m_data->filePath("c.JS"));
}

void tst_ExploradorArchivos::doubleClickOpensAndShowsFunctions()
{
    frmMain &w = abrir();
    // The explorer panel is shown first so that the switch to the Javascript panel after opening
    // can be seen.
    w.mostrarPanel(frmMain::Panel::ExploradorArchivos);
    const QModelIndex row = e().lista()->model()->index(1, 0);
    e().lista()->setCurrentIndex(row);
    emit e().lista()->doubleClicked(row);
    QVERIFY(w.documentos().ArchivoAbierto(m_data->filePath("c.JS")));
    QCOMPARE(w.panelVisible(), frmMain::Panel::Javascript);
}

void tst_ExploradorArchivos::computerEntryListsAndOpensNothing()
{
    frmMain &w = abrir();
    // Rows from the folder shown before stay pickable only if the list kept them: it must not.
    QVERIFY(e().arbol()->setPath("My PC"));
    QCOMPARE(filas(), QStringList{});
    QCOMPARE(e().archivoSeleccionado(), QString());
    QVERIFY(e().arbol()->setPath(m_data->path()));
    QCOMPARE(filas(), (QStringList{"b.js", "c.JS"}));
    const QModelIndex row = e().lista()->model()->index(0, 0);
    e().lista()->setCurrentIndex(row);
    {
        // Blocking the tree's signals means the double-click below meets a row listed for the data
        // folder while the tree shows My PC, and nothing may open.
        const QSignalBlocker quiet(e().arbol());
        QVERIFY(e().arbol()->setPath("My PC"));
    }
    emit e().lista()->doubleClicked(row);
    QVERIFY(!w.documentos().ArchivoAbierto(m_data->filePath("b.js")));
}

void tst_ExploradorArchivos::enterOnTreeListsAgain()
{
    abrir();
    // new.js is made after the first listing, so it stays unlisted until something asks for a new
    // listing.
    file("new.js", 1);
    QCOMPARE(filas(), (QStringList{"b.js", "c.JS"}));
    QTest::keyClick(e().arbol(), Qt::Key_Return);
    QCOMPARE(filas(), (QStringList{"b.js", "c.JS", "new.js"}));
}

void tst_ExploradorArchivos::exitWritesTheFolderShown()
{
    frmMain &w = abrir();
    // The subfolder is created after the window opened, and choosing it in the tree moves the
    // current folder.
    QVERIFY(QDir(m_data->path()).mkdir("sub"));
    QVERIFY(e().arbol()->setPath(m_data->filePath("sub")));
    QCOMPARE(ProgramFolder::CarpetaActual(), m_data->filePath("sub"));
    // Closing the window is what stores the folder being shown as lastpath.
    w.close();
    QCOMPARE(IniFile::read(m_f->ini(), "paths", "lastpath"), m_data->filePath("sub"));
}

void tst_ExploradorArchivos::newerListingWinsOverABigOneUnderWay()
{
    abrir("[filtros]\r\nnumero=1\r\nfiltro1=*.*\r\n");
    QVERIFY(QDir(m_data->path()).mkdir("big"));
    // 2 * kPaso + 1 files force the listing to take at least three steps, which leaves room for
    // the timer to fire between two of them.
    for (int i = 0; i < ListaArchivos::kPaso * 2 + 1; ++i)
        QFile(m_data->filePath(QStringLiteral("big/%1.js").arg(i))).open(QIODevice::WriteOnly);
    // The big folder lists in steps; between two of them the user's earlier click on another folder
    // arrives (a timer stands in for it here, as input waits while a listing runs).
    QTimer::singleShot(0, this, [this] { QVERIFY(e().arbol()->setPath(m_data->path())); });
    // setPath still reports success even though the listing it started is overtaken by the later
    // choice.
    QVERIFY(e().arbol()->setPath(m_data->filePath("big")));
    QCOMPARE(e().arbol()->path(), m_data->path());
    QCOMPARE(filas(), (QStringList{"A.css", "b.js", "c.JS", "notes"}));
    // filMain's names must follow the listing that won, not the big folder's.
    QCOMPARE(e().filMain().nombres(), filas());
    QCOMPARE(e().archivoSeleccionado(), m_data->filePath("A.css"));
    QCOMPARE(ProgramFolder::CarpetaActual(), m_data->path());
}

QTEST_MAIN(tst_ExploradorArchivos)
#include "tst_exploradorarchivos.moc"
