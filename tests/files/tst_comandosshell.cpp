/*
 * Tests the Shell menu commands on a main window built by MainWindowFixture over a temporary
 * folder. init writes a.js, b.txt, other/a.js and an empty folder, and stores that folder as the
 * last path, so the explorer opens there with a.js selected. Each test then queues answers for the
 * dialogs the command will raise and clicks the menu entry by key. It compares the recorded dialog
 * texts, the files on disk and the explorer list. cleanup drops the window and puts back the
 * default shell opener.
 */
#include "files/comandosshell.h"
#include "files/exploradorarchivos.h"
#include "files/frmbuscararchivos.h"
#include "files/listaarchivos.h"

#include "documents/documentos.h"
#include "shell/mainwindowfixture.h"
#include "support/arbolcarpetas.h"
#include "support/inifile.h"
#include "support/cmenus.h"
#include "support/shellopen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// The Shell menu on the file explorer's selection: what each command refuses, says and changes.
class tst_ComandosShell : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileCommandsRefuseAnOpenFile_data();
    void fileCommandsRefuseAnOpenFile();
    void copy_data();
    void copy();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void rename_data();
    void rename();
    void createFolder_data();
    void createFolder();
    void removeFolderTakesOnlyAnEmptyOne_data();
    void removeFolderTakesOnlyAnEmptyOne();
    void removeFolderWantsASelection();
    void changeFolderListsIt();
    void runSplitsArgumentsWithoutAShell();
    void runReportsAProgramThatDoesNotStart();
    void propertiesShowTheSelectedFile();
    void findListsMatchesBelow();
    void fileManagerOpensTheFolder();
    void rightButtonPopsUpTheShellMenu();
    void commandsWithoutFilesDoNothing();

private:
    // Created anew in init, so each test starts with the same files and folders.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<MainWindowFixture> m_f;
    QString data(const QString &name) const { return m_data->filePath(name); }
    void write(const QString &name, const QByteArray &bytes);
    // Looks the entry up by its key and clicks it, so the command acts on the explorer's current
    // selection.
    void click(const char *key) { m_f->main->menus().Click(m_f->main->menus().numero(QLatin1String(key))); }
    ExploradorArchivos &e() const { return m_f->main->archivos(); }
    Documentos &docs() const { return m_f->main->documentos(); }
    // Names shown in the explorer's file list; compared with the folder's contents to see that the
    // view was refreshed.
    QStringList listed() const { return e().filMain().nombres(); }
};

void tst_ComandosShell::write(const QString &name, const QByteArray &bytes)
{
    QFile f(data(name));
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(name));
    f.write(bytes);
}

void tst_ComandosShell::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_data->path()).mkpath("other"));
    QVERIFY(QDir(m_data->path()).mkpath("empty"));
    write("a.js", "source");
    write("b.txt", "bee");
    write("other/a.js", "keep");
    m_f = std::make_unique<MainWindowFixture>(false);
    // The last path goes into the fixture's ini before abrir, so the explorer opens on the
    // temporary folder.
    IniFile::write(m_f->ini(), "paths", "lastpath", m_data->path());
    m_f->abrir();
    QCOMPARE(listed(), (QStringList{"a.js", "b.txt"}));
    QCOMPARE(e().archivoSeleccionado(), data("a.js"));
    // Drops anything recorded while opening, so each test sees only its own dialogs.
    m_f->answers.clear();
}

void tst_ComandosShell::cleanup()
{
    m_f.reset();
    setAbridorShell({});
}

// open is the file opened in a tab before the click; in texts, @ stands for the folder path.
void tst_ComandosShell::fileCommandsRefuseAnOpenFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QStringList>("texts");
    const QString refused = "File already open. Close and try again.";
    QTest::newRow("copy") << "mnuShell_Copiar" << "a.js" << QStringList{refused};
    QTest::newRow("delete") << "mnuShell_Borrar" << "a.js" << QStringList{refused};
    QTest::newRow("rename") << "mnuShell_Renombrar" << "a.js" << QStringList{refused};
    // The same path in other letters is another file here, so the command goes on to its question.
    QTest::newRow("delete, open in other case") << "mnuShell_Borrar" << "A.JS"
                                                << QStringList{"Are you sure to remove file : @/a.js"};
}

// The file to open is written first so that it exists. After the click a.js must still hold its
// bytes.
void tst_ComandosShell::fileCommandsRefuseAnOpenFile()
{
    QFETCH(QString, key);
    QFETCH(QString, open);
    QFETCH(QStringList, texts);
    write(open, "source");
    QVERIFY(docs().AbrirArchivo(data(open), true));
    m_f->answers.clear();
    click(qPrintable(key));
    // Puts the real folder path where the expected text has @.
    texts.replaceInStrings("@", m_data->path());
    QCOMPARE(m_f->answers.texts(), texts);
    QCOMPARE(readAll(data("a.js")), QByteArray("source"));
}

void tst_ComandosShell::copy_data()
{
    QTest::addColumn<QString>("folder");      // answered in the folder dialog; "" cancels
    QTest::addColumn<QString>("openFirst");   // a file opened in a tab before the copy
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("target");   // other*/a.js afterwards
    QTest::newRow("cancelled") << "" << "" << "" << QByteArray("keep");
    // Copying into a.js's own folder, with or without a trailing slash, is refused as the same
    // file.
    QTest::newRow("into its own folder") << "." << "" << "Source/Destiny file are equals." << QByteArray("keep");
    QTest::newRow("into its own folder with a trailing slash") << "./" << "" << "Source/Destiny file are equals."
                                                               << QByteArray("keep");
    // Copying onto the existing other/a.js leaves it holding keep and shows no message.
    QTest::newRow("existing target stays, nothing said") << "other" << "" << "" << QByteArray("keep");
    QTest::newRow("target open") << "other" << "other/a.js" << "File already open. Close and try again."
                                 << QByteArray("keep");
    QTest::newRow("new place") << "empty" << "" << "" << QByteArray("source");
}

// The folder answer is mapped to a path: "" cancels, . and ./ are the data folder without and with
// a slash, and any other name is a subfolder. The target is read from empty/ in the new-place row
// and from other/ otherwise.
void tst_ComandosShell::copy()
{
    QFETCH(QString, folder);
    QFETCH(QString, openFirst);
    QFETCH(QString, message);
    QFETCH(QByteArray, target);
    if (!openFirst.isEmpty())
        QVERIFY(docs().AbrirArchivo(data(openFirst), true));
    m_f->answers.clear();
    m_f->answers.answerFile(folder.isEmpty() ? QString() : folder == "." ? m_data->path()
                                                : folder == "./"         ? m_data->path() + "/"
                                                                         : data(folder));
    click("mnuShell_Copiar");
    QCOMPARE(m_f->answers.asked.at(0).kind, "folder");
    QCOMPARE(m_f->answers.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(readAll(data("a.js")), QByteArray("source"));
    const QString where = folder == "empty" ? "empty/a.js" : "other/a.js";
    QCOMPARE(readAll(data(where)), target);
}

void tst_ComandosShell::deleteAsksFirst_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("no keeps it") << MsgAnswer::No << QStringList{"a.js", "b.txt"};
    QTest::newRow("yes removes it at once") << MsgAnswer::Yes << QStringList{"b.txt"};
}

// Exactly one question is asked, with Yes/No and No as default. On yes the file leaves both the
// disk and the list.
void tst_ComandosShell::deleteAsksFirst()
{
    QFETCH(MsgAnswer, answer);
    QFETCH(QStringList, after);
    m_f->answers.answer(answer);
    click("mnuShell_Borrar");
    QCOMPARE(m_f->answers.asked.size(), 1);
    const auto &q = m_f->answers.asked.at(0);
    QCOMPARE(q.text, "Are you sure to remove file : " + data("a.js"));
    QCOMPARE(q.icon, MsgIcon::Question);
    QCOMPARE(q.buttons, MsgButtons::YesNo);
    QCOMPARE(q.defaultAnswer, MsgAnswer::No);
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Files), after);
    QCOMPARE(listed(), after);
}

// typed is the input-box answer; an empty optional is a cancel, which, like an empty name, changes
// nothing and says nothing.
void tst_ComandosShell::rename_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("openFirst");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");
    const QStringList same{"a.js", "b.txt"};
    QTest::newRow("cancelled") << std::optional<QString>() << "" << "" << same;
    QTest::newRow("empty") << std::optional<QString>("") << "" << "" << same;
    // A name that differs only in case is refused as the same file.
    QTest::newRow("same name in other case") << std::optional<QString>("A.JS") << "" << "Source/Destiny files are equals." << same;
    QTest::newRow("invalid character") << std::optional<QString>("a&b.js") << ""
                                       << "File name contains invalid characters" << same;
    // ../x.js is refused for its slash, so a rename cannot move the file out of its folder.
    QTest::newRow("slash") << std::optional<QString>("../x.js") << "" << "File name contains invalid characters" << same;
    // Renaming onto b.txt fails with an error; rename checks at the end that b.txt keeps its
    // bytes.
    QTest::newRow("existing target is left alone") << std::optional<QString>("b.txt") << ""
                                                   << "An error at try to rename the selected file." << same;
    // With c.js open in a tab the rename is refused, so a.js and c.js both remain.
    QTest::newRow("target open") << std::optional<QString>("c.js") << "c.js"
                                 << "File already open. Close and try again." << QStringList{"a.js", "b.txt", "c.js"};
    QTest::newRow("new name") << std::optional<QString>("c.js") << "" << "" << QStringList{"b.txt", "c.js"};
    // -rf becomes an ordinary file name.
    QTest::newRow("leading dash") << std::optional<QString>("-rf") << "" << "" << QStringList{"-rf", "b.txt"};
}

// A file to open that does not exist yet is written first, and LlenarArchivos refreshes the list
// so it shows. The folder is listed by name ignoring case, the order the list of names after
// follows.
void tst_ComandosShell::rename()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, openFirst);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    if (!openFirst.isEmpty()) {
        if (!QFileInfo::exists(data(openFirst)))
            write(openFirst, "open");
        QVERIFY(docs().AbrirArchivo(data(openFirst), true));
        e().LlenarArchivos();
    }
    m_f->answers.clear();
    m_f->answers.answerInput(typed);
    click("mnuShell_Renombrar");
    QCOMPARE(m_f->answers.asked.at(0).kind, "input");
    QCOMPARE(m_f->answers.asked.at(0).text, "New name : ");
    QCOMPARE(m_f->answers.asked.at(0).title, "Rename file");
    QCOMPARE(m_f->answers.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase), after);
    QCOMPARE(listed(), after);
    QCOMPARE(readAll(data("b.txt")), QByteArray("bee"));
}

void tst_ComandosShell::createFolder_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("made");
    // Names with : or / get this same warning.
    const QString refused = "Warning : The folder name have invalid characters like : *\\,|/:;<>";
    QTest::newRow("cancelled") << std::optional<QString>() << "" << false;
    QTest::newRow("empty") << std::optional<QString>("") << "" << false;
    QTest::newRow("colon") << std::optional<QString>("x:y") << refused << false;
    QTest::newRow("slash") << std::optional<QString>("x/y") << refused << false;
    QTest::newRow("existing") << std::optional<QString>("other") << "An error at try to create a new folder." << false;
    QTest::newRow("new") << std::optional<QString>("made") << "" << true;
}

// Counting folders shows that nothing was made on a refusal: two (other and empty) before, three
// after a good name. The tree must stay on the data folder.
void tst_ComandosShell::createFolder()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, message);
    QFETCH(bool, made);
    m_f->answers.answerInput(typed);
    click("mnuShell_CrearDir");
    QCOMPARE(m_f->answers.asked.at(0).text, "New folder :");
    QCOMPARE(m_f->answers.asked.at(0).title, "New folder");
    QCOMPARE(m_f->answers.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(QFileInfo(data("made")).isDir(), made);
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), made ? 3 : 2);
    QCOMPARE(e().arbol()->path(), m_data->path());
}

void tst_ComandosShell::removeFolderTakesOnlyAnEmptyOne_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<bool>("stays");
    QTest::newRow("empty, yes") << "empty" << MsgAnswer::Yes << false;
    QTest::newRow("empty, no") << "empty" << MsgAnswer::No << true;
    // Even a yes leaves a folder that holds files in place, together with its contents.
    QTest::newRow("not empty, yes") << "other" << MsgAnswer::Yes << true;
}

// The tree is pointed at the folder first, because the command takes its folder from the tree.
void tst_ComandosShell::removeFolderTakesOnlyAnEmptyOne()
{
    QFETCH(QString, folder);
    QFETCH(MsgAnswer, answer);
    QFETCH(bool, stays);
    QVERIFY(e().arbol()->setPath(data(folder)));
    m_f->answers.answer(answer);
    click("mnuShell_BorrarDir");
    QCOMPARE(m_f->answers.texts(), QStringList{"Are you sure to remove the selected folder : " + data(folder)
                                               + "\r\n(Verify there is not contains any files or folders inside."});
    QCOMPARE(m_f->answers.asked.at(0).defaultAnswer, MsgAnswer::No);
    QCOMPARE(QFileInfo(data(folder)).isDir(), stays);
    QCOMPARE(readAll(data("other/a.js")), QByteArray("keep"));
    // Whatever became of the folder, the tree goes to the program folder when the answer was yes.
    QCOMPARE(e().arbol()->path(), answer == MsgAnswer::Yes ? m_f->folder.path() : data(folder));
}

// With no current index in the tree, the command asks for a folder and removes nothing.
void tst_ComandosShell::removeFolderWantsASelection()
{
    e().arbol()->setCurrentIndex({});
    click("mnuShell_BorrarDir");
    QCOMPARE(m_f->answers.texts(), QStringList{"Select a folder."});
    QVERIFY(QFileInfo(data("empty")).isDir());
}

// Choosing a folder moves the tree there, fills the list and selects its file.
void tst_ComandosShell::changeFolderListsIt()
{
    m_f->answers.answerFile(data("other"));
    click("mnuShell_CambiarAdir");
    QCOMPARE(e().arbol()->path(), data("other"));
    QCOMPARE(listed(), QStringList{"a.js"});
    QCOMPARE(e().archivoSeleccionado(), data("other/a.js"));
}

// The typed line is split into arguments by spaces and quotes and run directly in the listed
// folder. The quoted parts with spaces and ; become single names, and $HOME is not expanded.
// QTRY_VERIFY waits because the program runs alongside the test.
void tst_ComandosShell::runSplitsArgumentsWithoutAShell()
{
    m_f->answers.answerInput(QStringLiteral("touch \"made here\" \"second;rm -rf x\" $HOME"));
    click("mnuShell_Run");
    QCOMPARE(m_f->answers.texts(), QStringList{});
    QTRY_VERIFY(QFileInfo::exists(data("made here")));
    QTRY_VERIFY(QFileInfo::exists(data("second;rm -rf x")));
    QTRY_VERIFY(QFileInfo::exists(data("$HOME")));
}

// A program that cannot start is reported by its name alone, without its arguments.
void tst_ComandosShell::runReportsAProgramThatDoesNotStart()
{
    m_f->answers.answerInput(QStringLiteral("no-such-program-here --flag"));
    click("mnuShell_Run");
    QCOMPARE(m_f->answers.texts(), QStringList{"Can't run : no-such-program-here"});
}

// The dialog is modal, so the check is queued on a zero timer to run inside its event loop. It
// reads the two fields, then accepts the dialog to close it.
void tst_ComandosShell::propertiesShowTheSelectedFile()
{
    QString name, folder;
    QTimer::singleShot(0, this, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog && dialog->objectName() == "frmPropiedades");
        name = dialog->findChild<QLineEdit *>("txtName")->text();
        folder = dialog->findChild<QLineEdit *>("txtFolder")->text();
        qobject_cast<QDialog *>(dialog)->accept();
    });
    click("mnuShell_Propiedades");
    QCOMPARE(name, "a.js");
    QCOMPARE(folder, m_data->path());
}

// *.JS finds both a.js files below the folder despite case, and each item keeps its full path
// under Qt::UserRole. A double click emits abrir once.
void tst_ComandosShell::findListsMatchesBelow()
{
    frmBuscarArchivos find(m_data->path());
    find.findChild<QLineEdit *>("txtNombre")->setText("*.JS");
    find.buscar();
    auto *results = find.findChild<QListWidget *>("lstResultados");
    QStringList found;
    for (int i = 0; i < results->count(); ++i)
        found << results->item(i)->data(Qt::UserRole).toString();
    found.sort();
    QCOMPARE(found, (QStringList{data("a.js"), data("other/a.js")}));
    QSignalSpy open(&find, &frmBuscarArchivos::abrir);
    emit results->itemDoubleClicked(results->item(0));
    QCOMPARE(open.count(), 1);
}

// The opener is replaced so that no real file manager starts; the folder must arrive once, as a
// local-file URL.
void tst_ComandosShell::fileManagerOpensTheFolder()
{
    QList<QUrl> opened;
    setAbridorShell([&](const QUrl &url) {
        opened << url;
        return QString();
    });
    click("mnuShell_Explorador");
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(m_data->path())});
    QVERIFY(!m_f->main->menus().isEnabled("mnuShell_Registro"));
}

// A right press on the tree and a context menu on the list each emit menuShellPedido, and the
// Shell menu shows; it is hidden afterwards.
void tst_ComandosShell::rightButtonPopsUpTheShellMenu()
{
    QSignalSpy asked(&e(), &ExploradorArchivos::menuShellPedido);
    QTest::mousePress(e().arbol()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QContextMenuEvent overList(QContextMenuEvent::Mouse, QPoint(5, 5), e().lista()->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(e().lista()->viewport(), &overList);
    QCOMPARE(asked.count(), 2);
    QMenu *shell = m_f->main->menus().menu("mnuShell");
    QTRY_VERIFY(shell->isVisible());
    shell->hide();
}

// The empty folder lists no files, so no file command asks anything.
void tst_ComandosShell::commandsWithoutFilesDoNothing()
{
    QVERIFY(e().arbol()->setPath(data("empty")));
    QCOMPARE(listed(), QStringList{});
    for (const char *key : {"mnuShell_Copiar", "mnuShell_Borrar", "mnuShell_Renombrar", "mnuShell_Propiedades"})
        click(key);
    QCOMPARE(m_f->answers.asked.size(), 0);
}

// QTEST_MAIN builds a widget application, which the window and dialogs need.
QTEST_MAIN(tst_ComandosShell)
#include "tst_comandosshell.moc"
