/*
 * Tests of document recovery, covering how recovery copies are written, kept, removed, offered and
 * restored. Mundo points the program folder and the current folder at temporary directories, opens
 * one untitled document, and attaches a RecuperacionDocumentos to the document set, with its
 * copies kept under the work directory. The tests edit, save, close and undo through Documentos
 * and CodeEditor. They then flush the store with alDisco, which writes pending copies and then
 * waits, and check which copy files are left. Other tests write copies by hand with escribirCopia,
 * replace the recovery question with setPreguntar, and call ofrecer. The last test drives
 * frmRecuperar on its own.
 */
#include "documents/documentos.h"
#include "documents/frmrecuperar.h"
#include "documents/recuperaciondocumentos.h"
#include "editor/codeeditor.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// Lets EleccionRecuperacion be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(EleccionRecuperacion)

namespace {

// A document set as the main window holds it, with recovery copies kept in a folder of the test's own.
struct Mundo {
    // Its path becomes the program folder in the constructor, before any document or store exists.
    ProgramFolderFixture folder;
    // Holds the test files and the recovery subfolder; everything in it goes when the Mundo is
    // destroyed.
    QTemporaryDir work;
    // Tests queue answers here for the prompts that saving and closing raise, such as No to "save
    // changes" or a file name for Save As.
    ScriptedDialogs answers;
    QWidget window;
    // Declared after window so the window exists when it becomes the parent; members are destroyed
    // in reverse order, so the store goes before the documents it follows.
    Documentos docs{&window};
    // Held by pointer so the "program ends normally" case can destroy the store on its own while
    // the folders still exist.
    std::unique_ptr<RecuperacionDocumentos> recuperacion;

    Mundo()
    {
        // The folders are set before the first document is added and before the store is built, so
        // both see the test's folders.
        ProgramFolder::setPath(folder.path());
        ProgramFolder::setCarpetaActual(work.path());
        // Occupies index 1 with an untitled document, so documents opened or recovered by the
        // tests land at index 2.
        docs.AgregarDocumento(QStringLiteral("Sin Titulo"), true);
        recuperacion = std::make_unique<RecuperacionDocumentos>(docs, carpeta(), &window);
    }
    // Only builds the path; nothing here creates the folder.
    QString carpeta() const { return work.filePath(QStringLiteral("recovery")); }
    // Writes bytes to a file in the work directory and returns its full path; a failed open is not
    // checked.
    QString escribir(const QString &name, const QByteArray &bytes) const
    {
        QFile f(work.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    AlmacenRecuperacion &almacen() { return recuperacion->almacen(); }
    // Writing first and waiting afterwards makes the later checks see the disk as the store left
    // it, not a write still in flight.
    void alDisco()
    {
        almacen().escribirPendientes();
        almacen().esperar();
    }
    QStringList copias() const
    {
        // Only file names containing ".copy" count, sorted by name; a folder that does not exist
        // yields an empty list.
        return QDir(carpeta()).entryList({QStringLiteral("*.copy*")}, QDir::Files, QDir::Name);
    }
};

// Builds a copy with the current UTC time. An empty path gives the fixed title "Sin Titulo 3";
// otherwise the title is the file name of the path.
CopiaRecuperacion copia(const QString &ruta, const QByteArray &texto, TextEncoding encoding = {})
{
    return {ruta.isEmpty() ? QStringLiteral("Sin Titulo 3") : QFileInfo(ruta).fileName(), ruta,
            QDateTime::currentDateTimeUtc(), encoding, texto};
}

} // namespace

// The copies follow the documents as the user edits, saves and closes them, and a later start puts them
// back.
class tst_RecuperacionDocumentos : public QObject {
    Q_OBJECT
private slots:
    void copyLivesWhileTheDocumentIsUnsaved_data();
    void copyLivesWhileTheDocumentIsUnsaved();
    void recoveredTextComesBackUnsaved_data();
    void recoveredTextComesBackUnsaved();
    void choices_data();
    void choices();
    void offerListsTheCopiesAndAnswers_data();
    void offerListsTheCopiesAndAnswers();
};

void tst_RecuperacionDocumentos::copyLivesWhileTheDocumentIsUnsaved_data()
{
    QTest::addColumn<QString>("step");
    // Each row is one way the copy must disappear once the document stops holding unsaved text.
    QTest::newRow("saved") << "save";
    QTest::newRow("closed without saving") << "close";
    QTest::newRow("undone back to the file's text") << "undo";
    QTest::newRow("program ends normally") << "end";
}

void tst_RecuperacionDocumentos::copyLivesWhileTheDocumentIsUnsaved()
{
    QFETCH(QString, step);
    Mundo m;
    const QByteArray original("var a;\r\n");
    const QString path = m.escribir(QStringLiteral("page.js"), original);
    QVERIFY(m.docs.AbrirArchivo(path, true));
    const int n = m.docs.indiceActivo();
    CodeEditor *editor = m.docs.txtCode(n);
    // The document was just opened and has no changes, so no copy is written.
    m.alDisco();
    QCOMPARE(m.copias(), QStringList());   // opened, unchanged: nothing to keep

    // The explicit length of 3 keeps the NUL, so the copy has to carry embedded NULs; the expected
    // text below is 3 + 8 = 11 bytes, with the file's CRLF kept.
    editor->InsertText(QString::fromUtf8("x\0y", 3), {0, 0});
    m.alDisco();
    // archivoDe gives the copy file that belongs to document n.
    const QString copy = m.almacen().archivoDe(n);
    const LecturaCopia leida = leerCopia(copy);
    QVERIFY2(leida.sana, qPrintable(leida.motivo));
    QCOMPARE(leida.copia.texto, QByteArray("x\0yvar a;\r\n", 11));
    QCOMPARE(leida.copia.titulo, QStringLiteral("page.js"));
    QCOMPARE(leida.copia.ruta, path);
    // Writing the copy never touches the document's own file.
    QCOMPARE(readAll(path), original);

    if (step == QLatin1String("save")) {
        QVERIFY(m.docs.GuardarDocumento(n, false));
    } else if (step == QLatin1String("close")) {
        // Answering No to the save prompt makes the close discard the edits.
        m.answers.answer(MsgAnswer::No);
        QVERIFY(m.docs.CerrarArchivo());
    } else if (step == QLatin1String("undo")) {
        // A single undo brings the text back to the file's bytes, so the document counts as
        // unmodified again.
        editor->undo();
        QVERIFY(!editor->IsModified());
    } else {
        // Destroying the store stands for a normal end: the recovery folder must hold nothing,
        // hidden entries included. The early return matters because almacen() would go through the
        // now-null pointer.
        m.recuperacion.reset();
        QCOMPARE(QDir(m.carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        return;
    }
    // Removal may be pending, so the store is flushed before listing.
    m.alDisco();
    QCOMPARE(m.copias(), QStringList());
}

void tst_RecuperacionDocumentos::recoveredTextComesBackUnsaved_data()
{
    // The Windows-1252 row stores the text in the copy as UTF-8 (C3 A9 for é) and expects Save to
    // write it back as E9. A null onDisk means no file is written, which differs from an empty
    // file.
    QTest::addColumn<QString>("file");      // "" for a document never saved
    QTest::addColumn<QByteArray>("onDisk"); // the file as the crash left it (null: none)
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("windows1252");
    QTest::addColumn<QByteArray>("saved");  // what Save writes
    QTest::newRow("UTF-8, CRLF, NUL") << "a.js" << QByteArray("old\r\n") << QByteArray("a\0b\r\nc\r\n", 8) << false
                                      << QByteArray("a\0b\r\nc\r\n", 8);
    QTest::newRow("Windows-1252 file") << "w.js" << QByteArray("caf\xE9\r\n") << QByteArray("caf\xC3\xA9 2\r\n") << true
                                       << QByteArray("caf\xE9 2\r\n");
    QTest::newRow("file removed since") << "gone.js" << QByteArray() << QByteArray("kept\n") << false
                                        << QByteArray("kept\n");
    QTest::newRow("never saved") << "" << QByteArray() << QByteArray("\xE4\xB8\xAD\r\n") << false
                                 << QByteArray("\xE4\xB8\xAD\r\n");
}

void tst_RecuperacionDocumentos::recoveredTextComesBackUnsaved()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, onDisk);
    QFETCH(QByteArray, text);
    QFETCH(bool, windows1252);
    QFETCH(QByteArray, saved);
    Mundo m;
    // An empty file name means the recovered document has no path.
    const QString path = file.isEmpty() ? QString() : m.work.filePath(file);
    // Only a null QByteArray skips the write; an empty but non-null one would still create the
    // file.
    if (!onDisk.isNull())
        m.escribir(file, onDisk);
    TextEncoding encoding;
    if (windows1252)
        encoding.charset = TextEncoding::Charset::Windows1252;
    // A copy left by an earlier run, written before ofrecer looks at the folder.
    const QString old = m.carpeta() + QStringLiteral("/0dead-7.copy");
    QVERIFY(escribirCopia(old, copia(path, text, encoding)));

    // Replaces the question with an answer of Recuperar, so no window is shown.
    m.recuperacion->setPreguntar([](const QList<CopiaHallada> &) { return EleccionRecuperacion::Recuperar; });
    m.recuperacion->ofrecer();
    const int n = m.docs.indiceActivo();
    // Index 1 holds Mundo's untitled document, so the recovered one becomes the second.
    QCOMPARE(n, 2);
    const DocumentRecord &r = m.docs.registro(n);
    CodeEditor *editor = m.docs.txtCode(n);
    QCOMPARE(editor->bytes().toByteArray(), text);
    QCOMPARE(r.path, path);
    // A copy with no path comes back untitled, under the title the document set assigns ("Sin
    // Titulo 2") rather than the title stored in the copy.
    QCOMPARE(r.untitled, path.isEmpty());
    if (path.isEmpty())
        QCOMPARE(r.title, QStringLiteral("Sin Titulo 2"));
    else
        QCOMPARE(r.title, file);
    // The recovered text is not on disk, so the document must count as modified.
    QVERIFY(editor->IsModified());
    // This run's own copy is on disk before the old one goes: a crash now still loses nothing.
    QVERIFY(!QFile::exists(old));
    // The new copy made for this run holds the same bytes as the old one.
    QCOMPARE(leerCopia(m.almacen().archivoDe(n)).copia.texto, text);
    // No undo or redo makes the recovered text count as saved.
    for (int i = 0; i < 3; ++i)
        editor->undo();
    QVERIFY(editor->IsModified());
    editor->redo();
    QVERIFY(editor->IsModified());
    QCOMPARE(editor->bytes().toByteArray(), text);
    // The on-disk file is left as the crash left it; for the never-saved row the name read is one
    // that is never written.
    QCOMPARE(readAll(m.work.filePath(file.isEmpty() ? QStringLiteral("none") : file)), onDisk);

    // For an untitled document, Save asks for a name, and the queued answer supplies named.js.
    const QString target = path.isEmpty() ? m.work.filePath(QStringLiteral("named.js")) : path;
    if (path.isEmpty())
        m.answers.answerFile(target);
    QVERIFY(m.docs.GuardarDocumento(n, false));
    // For the Windows-1252 row, "caf\xC3\xA9 2" goes back to the file's charset as "caf\xE9 2".
    QCOMPARE(readAll(target), saved);
    QVERIFY(!editor->IsModified());
    // Removal of the copy may still be pending after the save, so the test waits before listing.
    m.almacen().esperar();
    QCOMPARE(m.copias(), QStringList());
}

void tst_RecuperacionDocumentos::choices_data()
{
    QTest::addColumn<EleccionRecuperacion>("eleccion");
    QTest::addColumn<int>("documents");       // documents open afterwards
    QTest::addColumn<QStringList>("left");    // copies of the ended run left afterwards
    // Recover opens the sound copy next to Mundo's document (2 in all) and leaves the damaged one.
    // Discard removes both. Later leaves both for the next start.
    QTest::newRow("Recover: the damaged copy is not loaded") << EleccionRecuperacion::Recuperar << 2
                                                             << QStringList{"0dead-2.copy"};
    QTest::newRow("Discard") << EleccionRecuperacion::Descartar << 1 << QStringList{};
    QTest::newRow("Later") << EleccionRecuperacion::Despues << 1 << QStringList{"0dead-1.copy", "0dead-2.copy"};
}

void tst_RecuperacionDocumentos::choices()
{
    QFETCH(EleccionRecuperacion, eleccion);
    QFETCH(int, documents);
    QFETCH(QStringList, left);
    Mundo m;
    QVERIFY(escribirCopia(m.carpeta() + QStringLiteral("/0dead-1.copy"), copia(QString(), "sound")));
    // Cutting 2 bytes from the copy whose text is "damaged" (7 bytes) leaves 5, which gives the
    // expected reason "truncated: 5 of 7 bytes".
    QVERIFY(escribirCopia(m.carpeta() + QStringLiteral("/0dead-2.copy"), copia(QString(), "damaged")));
    QFile damaged(m.carpeta() + QStringLiteral("/0dead-2.copy"));
    QVERIFY(damaged.resize(damaged.size() - 2));

    QList<CopiaHallada> listed;
    // Keeps the list the question was given and answers with the row's choice.
    m.recuperacion->setPreguntar([&](const QList<CopiaHallada> &halladas) {
        listed = halladas;
        return eleccion;
    });
    m.recuperacion->ofrecer();
    // Both copies are offered, the damaged one included, in file name order.
    QCOMPARE(listed.size(), 2);
    QVERIFY(listed.at(0).lectura.sana);
    QCOMPARE(listed.at(1).lectura.motivo, QStringLiteral("truncated: 5 of 7 bytes"));
    int open = 0;
    // Counts occupied slots from 1 to DocumentSet::kMax, Mundo's untitled document included.
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        open += m.docs.registro(n).isFree() ? 0 : 1;
    QCOMPARE(open, documents);
    // Only the ended run's copies are compared; a recovered document writes a copy of its own
    // under another name.
    QStringList remaining = m.copias().filter(QStringLiteral("0dead"));
    QCOMPARE(remaining, left);

    // The start let them go: the next one finds what was left.
    AlmacenRecuperacion other(m.carpeta(), [](int) { return std::nullopt; });
    QCOMPARE(other.buscarHalladas().size(), left.size());
}

void tst_RecuperacionDocumentos::offerListsTheCopiesAndAnswers_data()
{
    QTest::addColumn<QString>("button");   // "" closes the window
    QTest::addColumn<bool>("anySound");
    QTest::addColumn<EleccionRecuperacion>("eleccion");
    QTest::newRow("Recover") << "cmdRecuperar" << true << EleccionRecuperacion::Recuperar;
    QTest::newRow("Discard") << "cmdDescartar" << true << EleccionRecuperacion::Descartar;
    QTest::newRow("Later") << "cmdDespues" << true << EleccionRecuperacion::Despues;
    QTest::newRow("closed") << "" << true << EleccionRecuperacion::Despues;
    // With only damaged copies, Recover is disabled, so clicking it leaves the default answer
    // Despues; closing the window gives Despues too.
    QTest::newRow("only damaged copies: Recover is off") << "cmdRecuperar" << false << EleccionRecuperacion::Despues;
}

void tst_RecuperacionDocumentos::offerListsTheCopiesAndAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, anySound);
    QFETCH(EleccionRecuperacion, eleccion);
    // A sound copy whose size of 2048 bytes is shown formatted in column 3.
    CopiaHallada sound{QStringLiteral("/r/x-1.copy"), {}};
    sound.lectura.sana = true;
    sound.lectura.copia = copia(QStringLiteral("/home/u/site/page.js"), "text");
    sound.lectura.tamano = 2048;
    // A damaged copy carries only its reason, with no title or path to show.
    CopiaHallada damaged{QStringLiteral("/r/x-2.copy"), {}};
    damaged.lectura.motivo = QStringLiteral("checksum does not match");
    QList<CopiaHallada> halladas{damaged};
    // Putting the sound copy first keeps the damaged one as the last row in every case.
    if (anySound)
        halladas.prepend(sound);

    frmRecuperar window(halladas);
    QTreeWidget *list = window.lista();
    QCOMPARE(list->topLevelItemCount(), halladas.size());
    const QTreeWidgetItem *last = list->topLevelItem(list->topLevelItemCount() - 1);
    // A damaged copy is listed under the copy's own file name, since it has no title to show.
    QCOMPARE(last->text(0), QStringLiteral("x-2.copy"));
    QCOMPARE(last->text(4), QStringLiteral("Damaged (checksum does not match): can only be discarded"));
    if (anySound) {
        const QTreeWidgetItem *first = list->topLevelItem(0);
        QCOMPARE(first->text(0), QStringLiteral("page.js"));
        QCOMPARE(first->text(1), QStringLiteral("/home/u/site/page.js"));
        // The date column depends on the locale, so only its presence is checked.
        QVERIFY(!first->text(2).isEmpty());
        QCOMPARE(first->text(3), QLocale().formattedDataSize(2048));
    }
    auto *recover = window.findChild<QPushButton *>(QStringLiteral("cmdRecuperar"));
    // Recover is enabled, and is the default button, only when at least one copy is sound.
    QCOMPARE(recover->isEnabled(), anySound);
    QCOMPARE(recover->isDefault(), anySound);

    if (button.isEmpty())
        window.reject();
    else
        QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(window.eleccion(), eleccion);
}

QTEST_MAIN(tst_RecuperacionDocumentos)
#include "tst_recuperaciondocumentos.moc"
