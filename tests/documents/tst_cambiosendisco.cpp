/*
 * Checks how open documents react when another program changes, replaces or removes their files,
 * or puts a folder in their place; it also covers saving over such a change and dropping files on
 * the window. Each test gets a fresh main window, program folder, work folder and scripted dialog
 * answers from init. Answers are queued before the call that may ask, and the question texts
 * actually shown are compared afterwards. revisarDisco is the check under test for one document
 * number, while CambiosEnDisco is also driven on its own to see how it thins out a burst of
 * writes. Drops are simulated by sending a drag-enter and a drop event straight to a widget.
 */
#include "documents/cambiosendisco.h"
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "shell/frmmain.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

// Files that other programs change, remove or drop on the window while documents are open.
class tst_CambiosEnDisco : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void changeOnDisk_data();
    void changeOnDisk();
    void declinedChangeIsNotAskedAgainUntilTheNextOne();
    void watcherStaysQuietAfterADeclineUntilActivation();
    void burstOfWritesGivesFewSignals();
    void saveOverAChangedFileAsksFirst_data();
    void saveOverAChangedFileAsksFirst();
    void removedFileIsWrittenBackWithoutAQuestion();
    void drops_data();
    void drops();
    void dropBeyondFiftyDocumentsSaysSoOnce();

private:
    QString write(const QString &name, const QByteArray &bytes, int secondsAhead = 0);
    // Returns the record number of the opened document, or 0 when AbrirArchivo refuses the file.
    int open(const QString &path);
    void drop(QWidget *target, const QList<QUrl> &urls);
    Documentos &docs() { return m_main->documentos(); }
    // Built in init and replaced by the next init; cleanup resets only the window and the answers,
    // so both folders live until then.
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<frmMain> m_main;
};

namespace {
// Each is the tail of a question, after "The file " and the path. kDiscards is added to kChanged
// only when the document also has unsaved edits here, and kRemoved also covers a folder left at
// the file's path.
const QString kChanged = QStringLiteral(" was changed by another program. Reload it?");
const QString kDiscards = QStringLiteral("\n\nReloading discards the changes made in Velora.");
const QString kRemoved =
    QStringLiteral(" was removed or renamed by another program.\n\nIt stays open in Velora; Save writes it back.");
// kOther differs from kOriginal both in content and in length, with five lines against four.
const QByteArray kOriginal = "one\ntwo\nthree\nfour\n";
const QByteArray kOther = "ONE\nTWO\nTHREE\nFOUR\nFIVE\n";
} // namespace

// The program folder is set before the window is built, so the window, created last, already finds
// the fixture folder.
void tst_CambiosEnDisco::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_work = std::make_unique<QTemporaryDir>();
    ProgramFolder::setPath(m_folder->path());
    m_answers = std::make_unique<ScriptedDialogs>();
    m_main = std::make_unique<frmMain>(nullptr, LaunchOptions());
}

void tst_CambiosEnDisco::cleanup()
{
    m_main.reset();
    m_answers.reset();
}

// Each write gets a modification time of its own, seconds apart, as a later save by another program would.
QString tst_CambiosEnDisco::write(const QString &name, const QByteArray &bytes, int secondsAhead)
{
    const QString path = m_work->filePath(name);
    QFile f(path);
    // A failed open or a short write stops the whole run with qFatal instead of failing one test,
    // since every later step depends on the file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    f.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead), QFileDevice::FileModificationTime);
    return path;
}

int tst_CambiosEnDisco::open(const QString &path)
{
    if (!docs().AbrirArchivo(path, true))
        return 0;
    return docs().registros().findPath(path);
}

void tst_CambiosEnDisco::drop(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The target must accept the drag-enter, as a real drag requires before any drop; checking it
    // here makes a refusal fail at its cause rather than later as a missing tab.
    QVERIFY(enter.isAccepted());
    QDropEvent dropEvent(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
    QVERIFY(dropEvent.isAccepted());
    // The files open once the drop has ended.
    QCoreApplication::processEvents();
    // The second pass also runs events posted while the first pass was being handled, before the
    // caller looks at the tabs.
    QCoreApplication::processEvents();
}

void tst_CambiosEnDisco::changeOnDisk_data()
{
    QTest::addColumn<bool>("editedHere");
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");   // after the path; "" for none
    QTest::addColumn<QByteArray>("textAfter");
    QTest::addColumn<bool>("modifiedAfter");
    // MsgAnswer values are kept as int in the data table and turned back with MsgAnswer(answer) in
    // the test.
    const int Yes = int(MsgAnswer::Yes), No = int(MsgAnswer::No);
    const QByteArray edited = "EDITED " + kOriginal;
    // Unchanged rows still queue Yes, but no question is expected, so that answer is never taken.
    QTest::newRow("unchanged, clean") << false << "unchanged" << Yes << QString() << kOriginal << false;
    QTest::newRow("unchanged, edited") << true << "unchanged" << Yes << QString() << edited << true;
    QTest::newRow("changed, clean, reload") << false << "changed" << Yes << kChanged << kOther << false;
    QTest::newRow("changed, clean, keep") << false << "changed" << No << kChanged << kOriginal << false;
    // Edited here and changed on disk: the question gains kDiscards, and Yes loads kOther and
    // leaves the document unmodified.
    QTest::newRow("changed, edited, reload") << true << "changed" << Yes << kChanged + kDiscards << kOther << false;
    // No keeps the local edit, so the text stays "EDITED " plus kOriginal and the document stays
    // modified.
    QTest::newRow("changed, edited, keep") << true << "changed" << No << kChanged + kDiscards << edited << true;
    // The new file has the same 19 bytes as kOriginal, differing only in case, and it gets the old
    // modification time, yet a change must still be reported and Yes must load it.
    QTest::newRow("same size and time, new file") << false << "replaced" << Yes << kChanged << QByteArray("one\ntwo\nthree\nFOUR\n") << false;
    // After removal the text stays and the document becomes modified, so a later save writes the
    // file back.
    QTest::newRow("removed, clean") << false << "removed" << Yes << kRemoved << kOriginal << true;
    QTest::newRow("removed, edited") << true << "removed" << Yes << kRemoved << edited << true;
    QTest::newRow("folder in its place") << false << "folder" << Yes << kRemoved << kOriginal << true;
}

void tst_CambiosEnDisco::changeOnDisk()
{
    QFETCH(bool, editedHere);
    QFETCH(QString, onDisk);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QByteArray, textAfter);
    QFETCH(bool, modifiedAfter);

    const QString path = write(QStringLiteral("page.js"), kOriginal);
    const int n = open(path);
    QVERIFY(n != 0);
    CodeEditor *editor = docs().txtCode(n);
    // The caret is placed before any reload so that the check after a reload can see it kept its
    // line.
    editor->SetCaret(2, 1);
    if (editedHere) {
        // Inserting at position 0 puts "EDITED " before the whole text, which is exactly the
        // edited value used in the data rows.
        editor->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "EDITED ");
        QVERIFY(editor->IsModified());
    }
    // Taken before any change, so the replaced row can copy the old modification time.
    const QFileInfo before(path);
    if (onDisk == QLatin1String("changed")) {
        write(QStringLiteral("page.js"), kOther, 10);
    } else if (onDisk == QLatin1String("replaced")) {
        // Another program writes a new file and renames it over the old one: same size, same time.
        const QString fresh = write(QStringLiteral("fresh.js"), "one\ntwo\nthree\nFOUR\n");
        QFile(fresh).setFileTime(before.lastModified(), QFileDevice::FileModificationTime);
        // POSIX rename replaces an existing target in one step, whereas QFile::rename refuses an
        // existing destination; this is how a different file appears at the path with the same
        // size and time.
        QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0);
    } else if (onDisk == QLatin1String("removed")) {
        QVERIFY(QFile::remove(path));
    } else if (onDisk == QLatin1String("folder")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    }

    // Queued before the check, since revisarDisco may show its question inside the call.
    m_answers->answer(MsgAnswer(answer));
    docs().revisarDisco(n);
    QCOMPARE(m_answers->texts(),
             question.isEmpty() ? QStringList() : QStringList{QStringLiteral("The file ") + path + question});
    QCOMPARE(editor->text().toUtf8(), textAfter);
    QCOMPARE(editor->IsModified(), modifiedAfter);
    if (textAfter == kOther)
        QCOMPARE(editor->GetSel().startLine, 2);   // the caret keeps its line
    // Told once: looking again asks nothing.
    m_answers->clear();
    // This holds in every row: after Yes, No, a removal or no change at all, a second check with
    // nothing new asks nothing.
    docs().revisarDisco(n);
    QCOMPARE(m_answers->texts(), QStringList());
}

void tst_CambiosEnDisco::declinedChangeIsNotAskedAgainUntilTheNextOne()
{
    // Declining with No marks this change as seen, so two checks give one question. Only a newer
    // write, here with an extra line and 20 seconds ahead, asks again, and Yes then loads the
    // newer text.
    const QString path = write(QStringLiteral("page.js"), kOriginal);
    const int n = open(path);
    write(QStringLiteral("page.js"), kOther, 10);
    m_answers->answer(MsgAnswer::No);
    docs().revisarDisco(n);
    docs().revisarDisco(n);
    QCOMPARE(m_answers->texts().size(), 1);
    write(QStringLiteral("page.js"), kOther + "SIX\n", 20);
    m_answers->answer(MsgAnswer::Yes);
    docs().revisarDisco(n);
    QCOMPARE(m_answers->texts().size(), 2);
    QCOMPARE(docs().txtCode(n)->text().toUtf8(), kOther + "SIX\n");
}

void tst_CambiosEnDisco::watcherStaysQuietAfterADeclineUntilActivation()
{
    // The second argument true is the watcher's kind of check. After a No, such checks stay silent
    // even when the file changes again; only returning to the document asks again.
    const QString path = write(QStringLiteral("log.js"), kOriginal);
    const int n = open(path);
    write(QStringLiteral("log.js"), kOther, 10);
    m_answers->answer(MsgAnswer::No);
    docs().revisarDisco(n, true);
    QCOMPARE(m_answers->texts().size(), 1);
    // The file goes on changing: the watcher's checks ask nothing more...
    write(QStringLiteral("log.js"), kOther + "more\n", 20);
    docs().revisarDisco(n, true);
    QCOMPARE(m_answers->texts().size(), 1);
    // ...until the document is activated again.
    docs().ActivarTab(n);
    // Adding a new document between the two activations gives document n something to be returned
    // to from.
    docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true);
    docs().ActivarTab(n);
    // QTRY because the question after activation may come in a later turn of the event loop rather
    // than inside ActivarTab.
    QTRY_COMPARE(m_answers->texts().size(), 2);
}

void tst_CambiosEnDisco::burstOfWritesGivesFewSignals()
{
    // CambiosEnDisco is used alone: recordar ties key 7 to the path, and 40 appends 10 ms apart
    // make a burst. posibleCambio must come at least once but fewer than 10 times, and it must
    // carry key 7.
    const QString path = write(QStringLiteral("busy.log"), "start\n");
    CambiosEnDisco disco;
    disco.recordar(7, path);
    QSignalSpy spy(&disco, &CambiosEnDisco::posibleCambio);
    QByteArray content = "start\n";
    for (int i = 0; i < 40; ++i) {
        content += "line " + QByteArray::number(i) + '\n';
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("line\n");
        f.close();
        QTest::qWait(10);
    }
    QTRY_VERIFY(spy.size() >= 1);
    // Extra time after the first signal, so that late signals from the burst are counted too.
    QTest::qWait(400);
    QVERIFY2(spy.size() < 10, qPrintable(QString::number(spy.size())));
    QCOMPARE(spy.first().first().toInt(), 7);
    QCOMPARE(disco.comprobar(7), CambioEnDisco::Cambiado);
}

void tst_CambiosEnDisco::saveOverAChangedFileAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("overwrite") << int(MsgAnswer::Yes) << true;
    QTest::newRow("keep the other program's file") << int(MsgAnswer::No) << false;
}

// The document has local edits ("MINE ") and the file was changed on disk 10 seconds later, so the
// save must ask first. Yes writes the local text and clears modified. No makes the save return
// false, leaves kOther on disk and keeps the edits marked as modified.
void tst_CambiosEnDisco::saveOverAChangedFileAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, saved);
    const QString path = write(QStringLiteral("page.js"), kOriginal);
    const int n = open(path);
    CodeEditor *editor = docs().txtCode(n);
    editor->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "MINE ");
    write(QStringLiteral("page.js"), kOther, 10);
    m_answers->answer(MsgAnswer(answer));
    QCOMPARE(docs().GuardarArchivo(false), saved);
    QCOMPARE(m_answers->texts(), QStringList{QStringLiteral("The file ") + path
                                             + QStringLiteral(" was changed by another program since Velora read it.\n\n"
                                                              "Overwrite it with the text in Velora?")});
    QCOMPARE(readAll(path), saved ? "MINE " + kOriginal : kOther);
    QCOMPARE(editor->IsModified(), !saved);
}

// The removal is reported once by revisarDisco; the save afterwards writes the text back to the
// same path without any further question.
void tst_CambiosEnDisco::removedFileIsWrittenBackWithoutAQuestion()
{
    const QString path = write(QStringLiteral("page.js"), kOriginal);
    const int n = open(path);
    QVERIFY(QFile::remove(path));
    docs().revisarDisco(n);
    QCOMPARE(m_answers->texts().size(), 1);
    m_answers->clear();
    QVERIFY(docs().GuardarArchivo(false));
    QCOMPARE(m_answers->texts(), QStringList());
    QCOMPARE(readAll(path), kOriginal);
}

void tst_CambiosEnDisco::drops_data()
{
    QTest::addColumn<QString>("target");   // "editor" or "window"
    QTest::addColumn<QStringList>("names"); // "dir/" is a folder, "http:" an outside address
    // opened lists tab titles after the first tab, projects lists the file names sent out through
    // projectRequested, and status is the expected status line when no project is asked for.
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<QString>("status");
    const QStringList two{"a.js", "b.html"};
    QTest::newRow("files on an editor") << "editor" << two << two << QStringList() << QString();
    QTest::newRow("files on the tabs") << "window" << two << two << QStringList() << QString();
    // A .jsm file is not opened as a tab; it goes out through projectRequested instead.
    QTest::newRow("a project") << "editor" << QStringList{"site.jsm"} << QStringList() << QStringList{"site.jsm"}
                               << QString();
    QTest::newRow("a folder") << "window" << QStringList{"dir/"} << QStringList() << QStringList()
                              << "Folders are not opened (1 dropped).";
    // The outside address is skipped and counted in the status line, while the local file still
    // opens.
    QTest::newRow("outside addresses and a file")
        << "editor" << QStringList{"http:", "a.js"} << QStringList{"a.js"} << QStringList()
        << "Only files on this computer can be opened (1 skipped).";
}

void tst_CambiosEnDisco::drops()
{
    QFETCH(QString, target);
    QFETCH(QStringList, names);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, projects);
    QFETCH(QString, status);
    // Cleared so the comparison sees only what this drop wrote.
    m_main->setStatusText(QString());
    QList<QUrl> urls;
    for (const QString &name : names) {
        if (name == QLatin1String("http:")) {
            urls << QUrl(QStringLiteral("https://example.invalid/remote.js"));
        } else if (name.endsWith(u'/')) {
            // A real folder is made; chopped(1) drops the trailing slash before the URL is built.
            QDir(m_work->path()).mkdir(name);
            urls << QUrl::fromLocalFile(m_work->filePath(name.chopped(1)));
        } else {
            urls << QUrl::fromLocalFile(write(name, "function f() {}\n"));
        }
    }
    QSignalSpy projectSpy(&docs(), &Documentos::projectRequested);
    // An editor is a scroll area whose viewport receives mouse and drag events, so drops aimed at
    // the editor go to its viewport; the window case targets the tab bar.
    QWidget *widget = target == QLatin1String("editor") ? docs().txtCode(1)->viewport()
                                                        : static_cast<QWidget *>(docs().tabEdicion());
    drop(widget, urls);
    QStringList titles;
    // Tab 0 is the first document, present before the drop, so titles are taken from tab 1 on.
    for (int i = 1; i < docs().tabEdicion()->count(); ++i)
        titles << docs().tabEdicion()->tabText(i);
    QCOMPARE(titles, opened);
    QStringList asked;
    for (const QList<QVariant> &call : projectSpy)
        asked << QFileInfo(call.first().toString()).fileName();
    QCOMPARE(asked, projects);
    // What opening a project shows is the project's own business.
    if (projects.isEmpty())
        QCOMPARE(m_main->statusText(1), status);
    // No drop, not even a refused folder or address, raises a dialog.
    QCOMPARE(m_answers->texts(), QStringList());
    // The dropped URLs must not end up pasted into the editor as text.
    QVERIFY(!docs().txtCode(1)->text().contains(QStringLiteral("file://")));
}

void tst_CambiosEnDisco::dropBeyondFiftyDocumentsSaysSoOnce()
{
    // The loop from 2 to kMax - 1 leaves exactly one free record.
    for (int n = 2; n <= DocumentSet::kMax - 1; ++n)
        QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QList<QUrl> urls;
    for (int i = 0; i < 500; ++i)
        urls << QUrl::fromLocalFile(write(QStringLiteral("f%1.js").arg(i), "x\n"));
    drop(docs().txtCode(1)->viewport(), urls);
    QCOMPARE(docs().tabEdicion()->count(), DocumentSet::kMax);
    QCOMPARE(m_answers->texts(), QStringList{"Only 50 files to be edit."});
    // With 500 files dropped and one slot free, the counts fit this reading: one file opens, one
    // is refused with the single message box, and the other 498 are reported only in the status
    // line.
    QCOMPARE(m_main->statusText(1), QStringLiteral("498 more files were not opened."));
}

QTEST_MAIN(tst_CambiosEnDisco)
#include "tst_cambiosendisco.moc"
