/*
 * Tests the folder tree widget: its two top entries, how a written path is read into a selected
 * row, and that paths it cannot resolve change nothing. It also covers which entries count as
 * folders, how the selection keeps its place while folders are read, sorted, deleted or refreshed,
 * and the carpetaSeleccionada signal. Each test gets a fresh temporary folder holding a/b, and an
 * '@' in data rows stands for that folder. Folder contents are read after a branch is expanded, so
 * those checks wait with QTRY_COMPARE.
 */
#include "support/arbolcarpetas.h"
#include "support/modelocarpetas.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_ArbolCarpetas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void topEntries();
    void pathReadsAsWritten_data();
    void pathReadsAsWritten();
    void unknownPathKeepsSelection_data();
    void unknownPathKeepsSelection();
    void selectionNamesFolder_data();
    void selectionNamesFolder();
    void foldersOnly();
    void selectionSurvivesSorting();
    void desktopBranchListsItsFolders();
    void deletedFolderLeavesTree();
    void refreshKeepsSelectionQuietly();

private:
    // Lists the display text of every row directly under the given index, in model order.
    static QStringList hijos(ArbolCarpetas &t, const QModelIndex &i);
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString dir(const QString &rel) const { return QDir(m_tmp->path()).filePath(rel); }
};

void tst_ArbolCarpetas::init()
{
    // A new temporary folder per test keeps folders made by one test out of the next.
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(dir("a/b")));
}

QStringList tst_ArbolCarpetas::hijos(ArbolCarpetas &t, const QModelIndex &i)
{
    QStringList names;
    for (int r = 0; r < t.model()->rowCount(i); ++r)
        names << t.model()->index(r, 0, i).data().toString();
    return names;
}

void tst_ArbolCarpetas::topEntries()
{
    ArbolCarpetas t;
    QCOMPARE(t.objectName(), "dirMain");
    // Only two top-level rows, the desktop and the computer, named in English.
    QCOMPARE(hijos(t, {}), (QStringList{"Desktop", "My PC"}));
    QCOMPARE(t.modelo()->ruta(t.modelo()->escritorio()),
             QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // The computer entry stands for no folder, so its path is empty.
    QCOMPARE(t.modelo()->ruta(t.modelo()->miPC()), QString());

    // The computer's children are the mounted volumes, by their root folders; the one holding the root of
    // the file system is always there.
    const QModelIndex pc = t.modelo()->miPC();
    QStringList raices;
    for (int r = 0; r < t.model()->rowCount(pc); ++r)
        raices << t.modelo()->ruta(t.model()->index(r, 0, pc));
    // The volume holding the file system's root is expected on every machine the tests run on.
    QVERIFY2(raices.contains("/"), qPrintable(raices.join(' ')));
    for (const QString &r : raices)
        QVERIFY2(QStorageInfo(r).rootPath() == r, qPrintable(r));
}

// Spanish display names are accepted on input but read back in English, and folder paths read back
// cleaned of trailing slashes and '..' parts.
void tst_ArbolCarpetas::pathReadsAsWritten_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("Desktop") << "Desktop" << "Desktop";
    QTest::newRow("Escritorio") << "Escritorio" << "Desktop";
    QTest::newRow("My PC") << "My PC" << "My PC";
    QTest::newRow("Mi PC") << "Mi PC" << "My PC";
    QTest::newRow("folder") << "@/a/b" << "@/a/b";
    QTest::newRow("trailing slash") << "@/a/b/" << "@/a/b";
    QTest::newRow("dot dot") << "@/a/b/../b" << "@/a/b";
    QTest::newRow("root") << "/" << "/";
}

void tst_ArbolCarpetas::pathReadsAsWritten()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    written.replace("@", m_tmp->path());
    read.replace("@", m_tmp->path());
    ArbolCarpetas t;
    QVERIFY(t.setPath(written));
    QCOMPARE(t.path(), read);
    // Written a second time over a tree that has read folders meanwhile, it still lands on the same row.
    QVERIFY(t.setPath("My PC"));
    QVERIFY(t.setPath(written));
    QCOMPARE(t.path(), read);
}

void tst_ArbolCarpetas::unknownPathKeepsSelection_data()
{
    QTest::addColumn<QString>("written");
    QTest::newRow("missing folder") << "@/a/nothing";
    QTest::newRow("a file") << "@/a/file.txt";
    QTest::newRow("empty") << "";
    // A bare name is not taken relative to the working folder.
    QTest::newRow("relative name that is no folder here") << "no-such-folder-here";
    // Display names match only in their own letter case, so "desktop" is not the desktop.
    QTest::newRow("display name in other case") << "desktop";
}

void tst_ArbolCarpetas::unknownPathKeepsSelection()
{
    QFETCH(QString, written);
    // Creates an ordinary file, to show that a file path is not accepted as a folder.
    QFile(dir("a/file.txt")).open(QIODevice::WriteOnly);
    written.replace("@", m_tmp->path());
    ArbolCarpetas t;
    QVERIFY(t.setPath(dir("a")));
    // The spy is made after the first setPath so that only selections caused by the rejected path
    // would be counted.
    QSignalSpy selected(&t, &ArbolCarpetas::carpetaSeleccionada);
    QVERIFY(!t.setPath(written));
    QCOMPARE(t.path(), dir("a"));
    QCOMPARE(selected.count(), 0);
}

void tst_ArbolCarpetas::selectionNamesFolder_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("desktop") << "Desktop" << "Desktop"
                             << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Written in Spanish, the computer is reported by its English name and an empty path.
    QTest::newRow("computer") << "Mi PC" << "My PC" << "";
    QTest::newRow("folder") << "@/a/b" << "b" << "@/a/b";
}

void tst_ArbolCarpetas::selectionNamesFolder()
{
    QFETCH(QString, written);
    QFETCH(QString, name);
    QFETCH(QString, path);
    written.replace("@", m_tmp->path());
    path.replace("@", m_tmp->path());
    ArbolCarpetas t;
    QSignalSpy selected(&t, &ArbolCarpetas::carpetaSeleccionada);
    QVERIFY(t.setPath(written));
    // Exactly one signal per successful setPath, carrying the row's name and then its full path.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), name);
    QCOMPARE(selected.at(0).at(1).toString(), path);
}

void tst_ArbolCarpetas::foldersOnly()
{
    QFile(dir("a/file.txt")).open(QIODevice::WriteOnly);
    // A hidden folder and a plain file are both left out of the listing below.
    QVERIFY(QDir().mkpath(dir("a/.hidden")));
    // The link points at its own parent, so every opened level of "loop" contains another "loop".
    QVERIFY(QFile::link(dir("a"), dir("a/loop")));
    ArbolCarpetas t;
    QVERIFY(t.setPath(dir("a")));
    t.expand(t.currentIndex());
    // Reading the folder happens after the call returns, so the check waits until the rows appear.
    QTRY_COMPARE(hijos(t, t.currentIndex()), (QStringList{"b", "loop"}));
    // A link back to its own folder is one more folder, read only when opened.
    QVERIFY(t.setPath(dir("a/loop/loop/loop")));
    QCOMPARE(t.path(), dir("a/loop/loop/loop"));
}

void tst_ArbolCarpetas::selectionSurvivesSorting()
{
    for (const char *name : {"zeta", "Alpha", "mid"})
        QVERIFY(QDir().mkpath(dir(QStringLiteral("a/%1").arg(name))));
    ArbolCarpetas t;
    // Selected before its folder is read: reading and sorting the folder moves the row under it.
    QVERIFY(t.setPath(dir("a/zeta")));
    const QModelIndex a = t.currentIndex().parent();
    t.expand(a);
    // Sorting ignores letter case: "Alpha" comes before "b", where a plain code order would also
    // put it first but "zeta" would not follow "mid" on case alone.
    QTRY_COMPARE(hijos(t, a), (QStringList{"Alpha", "b", "mid", "zeta"}));
    // The row for zeta was created before its siblings were read, yet after sorting the selection
    // still names zeta.
    QCOMPARE(t.path(), dir("a/zeta"));
    QCOMPARE(t.currentIndex().data().toString(), "zeta");
}

void tst_ArbolCarpetas::desktopBranchListsItsFolders()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The real desktop folder is emptied so its branch holds only the folder made below.
    QDir(desktop).removeRecursively();
    QVERIFY(QDir().mkpath(desktop + "/project"));
    ArbolCarpetas t;
    const QModelIndex e = t.modelo()->escritorio();
    t.expand(e);
    QTRY_COMPARE(hijos(t, e), QStringList{"project"});
    const QModelIndex project = t.model()->index(0, 0, e);
    // Selecting a row by index, not by setPath, must still give its full path.
    t.setCurrentIndex(project);
    QCOMPARE(t.path(), desktop + "/project");
    QDir(desktop).removeRecursively();
}

void tst_ArbolCarpetas::deletedFolderLeavesTree()
{
    QVERIFY(QDir().mkpath(dir("a/b/c")));
    ArbolCarpetas t;
    QVERIFY(t.setPath(dir("a/b/c")));
    // A persistent index stays valid while rows under it are removed, which a plain QModelIndex
    // would not.
    const QPersistentModelIndex a = t.modelo()->indiceDe(dir("a"));
    t.expand(a);
    QTRY_COMPARE(hijos(t, a), QStringList{"b"});
    QVERIFY(QDir(dir("a/b")).removeRecursively());
    // The tree notices the deleted folder by itself and drops its row without any call from the
    // test.
    QTRY_COMPARE(hijos(t, a), QStringList{});
    // The removed folder can no longer be selected, while its surviving parent still can.
    QVERIFY(!t.setPath(dir("a/b/c")));
    QVERIFY(t.setPath(dir("a")));
    QCOMPARE(t.path(), dir("a"));
}

void tst_ArbolCarpetas::refreshKeepsSelectionQuietly()
{
    ArbolCarpetas t;
    QVERIFY(t.setPath(dir("a/b")));
    QVERIFY(QDir().mkpath(dir("a/new")));
    // The spy starts after the first selection, so it counts only what refresh does.
    QSignalSpy selected(&t, &ArbolCarpetas::carpetaSeleccionada);
    // Refresh rereads folders but keeps the selected path and raises no carpetaSeleccionada.
    t.refresh();
    QCOMPARE(t.path(), dir("a/b"));
    QCOMPARE(selected.count(), 0);
    const QModelIndex a = t.currentIndex().parent();
    t.expand(a);
    // The folder made after the first read appears once its parent is read again.
    QTRY_COMPARE(hijos(t, a), (QStringList{"b", "new"}));
}

QTEST_MAIN(tst_ArbolCarpetas)
#include "tst_arbolcarpetas.moc"
