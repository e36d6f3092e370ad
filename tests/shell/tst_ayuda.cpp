/*
 * Tests the help window, the shell opener and the bug report against a throw-away program folder.
 * Message boxes are answered by ScriptedDialogs, and the desktop opener is swapped for a lambda
 * that records each URL and returns m_failure. init builds a fresh folder and fresh answers before
 * each test and clears the recorded state. cleanup closes the help window, flushes deferred
 * deletes and clears the opener again. Tests ending in _data fill row tables that the test of the
 * same name reads with QFETCH.
 */
#include "shell/ayuda.h"
#include "shell/comandos.h"
#include "shell/frmacerca.h"
#include "shell/frmayuda.h"
#include "shell/frmbugreport.h"
#include "support/informesistema.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/shellopen.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrlQuery>

// Each private slot is a QtTest case, run in declaration order between init and cleanup. The
// fields hold per-test state that init rebuilds.
class tst_Ayuda : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void failedOpenAsksToReportIt_data();
    void failedOpenAsksToReportIt();
    void openedTargetAsksNothing();
    void missingFileIsNamedByTheDesktopOpener();
    void targets_data();
    void targets();
    void referencePages_data();
    void referencePages();
    void mailErrorsAreIgnored();
    void aboutBoxLinks();
    void helpWindowContents();
    void helpKeywordSearch();
    void manualDescribesEveryCommandOfTheTable();
    void missingManualIsReported();
    void bugReportLogsAndFillsTheReport();

private:
    frmAyuda *helpWindow() const;
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_answers;
    QList<QUrl> m_opened;
    QString m_failure; // what the injected opener answers
};

// Runs before every test. Each test gets a new folder and new scripted answers, so no answer,
// opened URL or file carries over.
void tst_Ayuda::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    ProgramFolder::setPath(m_folder->path());
    m_answers = std::make_unique<ScriptedDialogs>();
    m_opened.clear();
    m_failure.clear();
    // The replacement opener never launches anything. It reports an empty string as success and
    // any other text as the failure message, as openedTargetAsksNothing and
    // failedOpenAsksToReportIt show.
    setAbridorShell([this](const QUrl &url) {
        m_opened << url;
        return m_failure;
    });
}

void tst_Ayuda::cleanup()
{
    // The help window is deleted later rather than at once. Flushing DeferredDelete makes sure it
    // is really gone, so the next test's helpWindow cannot find a stale one.
    CerrarAyuda();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty opener is also what missingFileIsNamedByTheDesktopOpener sets to reach the real
    // desktop opener.
    setAbridorShell({});
    m_answers.reset();
}

// Scans the top-level widgets and returns the first visible frmAyuda. A hidden one is skipped, so
// after CerrarAyuda this returns nullptr.
frmAyuda *tst_Ayuda::helpWindow() const
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<frmAyuda *>(w); help && help->isVisible())
            return help;
    }
    return nullptr;
}

void tst_Ayuda::failedOpenAsksToReportIt_data()
{
    QTest::addColumn<bool>("mailed"); // the answer is Yes
    QTest::newRow("yes starts a mail") << true;
    QTest::newRow("no does nothing more") << false;
}

void tst_Ayuda::failedOpenAsksToReportIt()
{
    QFETCH(bool, mailed);
    // The opener's failure text ends up in square brackets at the end of the question, as the
    // expected text below shows.
    m_failure = QStringLiteral("No program is set to open it");
    m_answers->answer(mailed ? MsgAnswer::Yes : MsgAnswer::No);

    // A failed open returns false. It asks one Yes/No question, with No as the default, offering
    // to report the failure.
    QVERIFY(!AbrirConShell(QStringLiteral("/srv/page.html")));
    const QString text = QStringLiteral("Report this bug : \n\nFail at execute '/srv/page.html' error .\n\n"
                                        "[No program is set to open it]");
    QCOMPARE(m_answers->texts(), QStringList{text});
    const ScriptedDialogs::Asked &asked = m_answers->asked.first();
    QCOMPARE(asked.icon, MsgIcon::Question);
    QCOMPARE(asked.buttons, MsgButtons::YesNo);
    QCOMPARE(asked.defaultAnswer, MsgAnswer::No);
    QCOMPARE(asked.title, Dialogs::applicationTitle());

    // The file is always opened first. Answering Yes opens a second URL, the mailto with the same
    // text as its body, so the list holds 2 items instead of 1.
    QCOMPARE(m_opened.size(), mailed ? 2 : 1);
    QCOMPARE(m_opened.first(), QUrl::fromLocalFile(QStringLiteral("/srv/page.html")));
    if (mailed) {
        const QUrl mail = m_opened.at(1);
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QLatin1String(kCorreoContacto));
        QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), text);
        // The mail itself failing must not ask again.
        QCOMPARE(m_answers->asked.size(), 1);
    }
    // The failure is also kept as the current error, with the target path in it.
    QVERIFY(InformeSistema::ErrorActual().contains(QStringLiteral("/srv/page.html")));
}

void tst_Ayuda::openedTargetAsksNothing()
{
    // Because m_failure is empty the opener succeeds. The URL passes through unchanged, query
    // included, and no question is asked.
    QVERIFY(AbrirConShell(QStringLiteral("https://example.org/a?b=1")));
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/a?b=1"))});
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_Ayuda::missingFileIsNamedByTheDesktopOpener()
{
    // With the real desktop opener, a file missing from the temp folder fails with the system's
    // "No such file or directory" text. That text is reported the same way as an injected failure.
    setAbridorShell({});
    const QString missing = m_folder->file(QStringLiteral("no such page.html"));
    QVERIFY(!AbrirConShell(missing));
    QCOMPARE(m_answers->texts(), QStringList{QStringLiteral("Report this bug : \n\nFail at execute '") + missing
                                             + QStringLiteral("' error .\n\n[No such file or directory]")});
}

void tst_Ayuda::targets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("address") << "https://validator.w3.org/" << QUrl(QStringLiteral("https://validator.w3.org/"));
    QTest::newRow("mail") << "mailto:a@b.org" << QUrl(QStringLiteral("mailto:a@b.org"));
    // The blank and '#' must stay part of the local path rather than start a fragment. In the next
    // row, the colon must not make "/tmp/x" read as a URL scheme.
    QTest::newRow("path with blanks") << "/tmp/a b#1.html" << QUrl::fromLocalFile(QStringLiteral("/tmp/a b#1.html"));
    QTest::newRow("colon in a file name") << "/tmp/x:y.js" << QUrl::fromLocalFile(QStringLiteral("/tmp/x:y.js"));
}

void tst_Ayuda::targets()
{
    QFETCH(QString, target);
    QFETCH(QUrl, url);
    QCOMPARE(UrlDeDestino(target), url);
}

void tst_Ayuda::referencePages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("page");
    QTest::newRow("html help") << "mnuAyuda_Html" << "https://www.w3.org/MarkUp/";
    // Keys are matched without regard to case, so the upper-case key still finds the XHTML page.
    QTest::newRow("xml help, case ignored") << "MNUAYUDA_XML" << "https://www.w3.org/TR/xhtml1/";
    QTest::newRow("css help") << "mnuAyuda_CSS" << "https://www.w3.org/TR/CSS1/";
    QTest::newRow("javascript help") << "mnuAyuda_Javascript"
                                     << "https://developer.mozilla.org/en-US/docs/Web/JavaScript/Reference";
    QTest::newRow("home") << "mnuAyuda_web" << QString::fromLatin1(kSitioWeb);
    QTest::newRow("markup validator") << "mnuValidar_Html" << "https://validator.w3.org/";
    QTest::newRow("css validator") << "mnuUtilidades_ValidarCSS" << "https://jigsaw.w3.org/css-validator/";
    QTest::newRow("link checker") << "mnuValidar_Url" << "https://validator.w3.org/checklink";
    QTest::newRow("xml schema validator") << "mnuValidar_XML" << "https://www.w3.org/2001/03/webdata/xsv";
    // A key with no web page opens nothing, so the expected list is empty.
    QTest::newRow("other key") << "mnuAyuda_tip" << QString();
}

void tst_Ayuda::referencePages()
{
    QFETCH(QString, key);
    QFETCH(QString, page);
    AbrirReferenciaWeb(key);
    QCOMPARE(m_opened, page.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(page)});
}

void tst_Ayuda::mailErrorsAreIgnored()
{
    m_failure = QStringLiteral("no mail program");
    // A failing mail opener is swallowed. The mailto is still attempted once, but no question
    // follows, unlike AbrirConShell.
    EnviarCorreo();
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("mailto:") + QLatin1String(kCorreoContacto))});
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_Ayuda::aboutBoxLinks()
{
    frmAcerca about;
    // The About box has a white window background and no close button.
    QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
    // The link text "#" is ignored. Each label opens its own fixed target, the site first and then
    // the contact mail.
    about.findChild<QLabel *>(QStringLiteral("lblWeb"))->linkActivated(QStringLiteral("#"));
    about.findChild<QLabel *>(QStringLiteral("lblEmail"))->linkActivated(QStringLiteral("#"));
    QCOMPARE(m_opened, (QList<QUrl>{QUrl(QLatin1String(kSitioWeb)),
                                    QUrl(QStringLiteral("mailto:") + QLatin1String(kCorreoContacto))}));
}

void tst_Ayuda::helpWindowContents()
{
    QWidget owner;
    // The given widget becomes the help window's parent.
    MostrarIndiceAyuda(&owner);
    frmAyuda *help = helpWindow();
    QVERIFY(help);
    QCOMPARE(help->parentWidget(), &owner);
    auto *tree = help->findChild<QTreeWidget *>(QStringLiteral("tvwContenido"));
    QStringList menus;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        menus << tree->topLevelItem(i)->text(0);
    QCOMPARE(menus, (QStringList{"File menu", "Edit menu", "View menu", "Search menu", "Format menu", "Insert menu",
                                 "Macro menu", "JavaScript menu", "Html menu", "Project menu", "Utilities menu",
                                 "Shell menu", "Settings menu", "Help menu"}));
    // The first entry under "File menu" keeps its trailing " ...".
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("New ..."));

    // Asking again brings the same window forward.
    BuscarEnAyuda(&owner);
    QCOMPARE(helpWindow(), help);
    QCOMPARE(help->findChild<QTabWidget *>(QStringLiteral("tabAyuda"))->currentIndex(), 1);

    // QPointer turns null when its object is deleted, which proves CerrarAyuda destroys the window
    // once deferred deletes run.
    QPointer<frmAyuda> guard(help);
    CerrarAyuda();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void tst_Ayuda::helpKeywordSearch()
{
    // No owner is needed. The window then has no parent.
    BuscarEnAyuda(nullptr);
    frmAyuda *help = helpWindow();
    QVERIFY(help);
    auto *word = help->findChild<QLineEdit *>(QStringLiteral("txtPalabra"));
    auto *results = help->findChild<QListWidget *>(QStringLiteral("lstResultados"));
    QCOMPARE(word->text(), QString());
    // With no word the whole index of commands shows, in name order.
    int commands = 0;
    // Sections at level 3 are single commands. The empty search must list exactly these.
    for (const frmAyuda::Seccion &s : help->secciones())
        commands += s.nivel == 3 ? 1 : 0;
    QVERIFY(commands > 150);
    QCOMPARE(results->count(), commands);
    // Only the first two entries are compared, without regard to case, as a spot check of name
    // order.
    QVERIFY(results->item(0)->text().compare(results->item(1)->text(), Qt::CaseInsensitive) <= 0);

    QTest::keyClicks(word, QStringLiteral("save all"));
    QVERIFY(results->count() >= 1);
    QCOMPARE(results->item(0)->text(), QStringLiteral("Save All Files (File menu)"));
    // Return opens the first result and sets the current anchor to that command's key.
    QTest::keyClick(word, Qt::Key_Return);
    QCOMPARE(help->anclaActual(), QStringLiteral("mnuArchivo_GuardarTodos"));

    // A word found only in a description still leads to its command, after the headings that hold it.
    const QList<frmAyuda::Seccion> found = help->Buscar(QStringLiteral("BULLETED"));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().ancla, QStringLiteral("mnuHtml_ListaDesordenada"));
    QCOMPARE(help->Buscar(QStringLiteral("Ctrl+Shift+F4")).first().titulo, QStringLiteral("Close All Files"));
    QVERIFY(help->Buscar(QStringLiteral("no such word anywhere")).isEmpty());
}

void tst_Ayuda::manualDescribesEveryCommandOfTheTable()
{
    frmAyuda manual;
    QVERIFY(manual.Cargar(m_folder->file(QStringLiteral("corvet.HLP"))));
    // Turns a table caption into the manual's title form by dropping '&' mnemonics and a trailing
    // " ...". For example, "&New ..." becomes "New".
    const auto plain = [](const char *caption) {
        QString text = QString::fromUtf8(caption).remove(QLatin1Char('&'));
        return text.endsWith(QStringLiteral(" ...")) ? text.chopped(4) : text;
    };
    QString menu;
    int described = 0;
    for (const Comando &row : tablaComandos()) {
        const QString key = QString::fromUtf8(row.key);
        // Level 0 rows open a menu. Later rows are looked up only in sections whose group is that
        // menu's plain caption plus " menu", such as "File menu".
        if (row.level == 0) {
            menu = plain(row.caption) + QStringLiteral(" menu");
            continue;
        }
        // The recent lists' placeholders show paths, not commands.
        if (row.isSeparator() || key.contains(QStringLiteral("Reciente")) && indiceDeClave(key) >= 0)
            continue;
        const QString caption = plain(row.caption);
        const frmAyuda::Seccion *section = nullptr;
        for (const frmAyuda::Seccion &s : manual.secciones()) {
            // A manual title may join several captions with ", ". A match on any one of them
            // counts, and the last matching section found wins.
            const QString title = s.titulo.endsWith(QStringLiteral(" ...")) ? s.titulo.chopped(4) : s.titulo;
            if (s.grupo == menu && (title == caption || title.split(QStringLiteral(", ")).contains(caption)))
                section = &s;
        }
        QVERIFY2(section, qPrintable(menu + QStringLiteral(": ") + caption));
        const QString accelerator = QString::fromUtf8(row.accelerator);
        // Each command with a shortcut must show it in its section as "key " followed by the
        // shortcut and a newline.
        if (!accelerator.isEmpty())
            QVERIFY2(section->texto.contains(QStringLiteral("key ") + accelerator + QLatin1Char('\n')), qPrintable(key));
        ++described;
    }
    QVERIFY(described > 150);
}

void tst_Ayuda::missingManualIsReported()
{
    // Without the manual file, no window opens and a single critical message names the missing
    // file.
    m_folder->remove(QStringLiteral("corvet.HLP"));
    MostrarIndiceAyuda(nullptr);
    QVERIFY(!helpWindow());
    QCOMPARE(m_answers->texts(), QStringList{"File not found : corvet.HLP on application path."});
    QCOMPARE(m_answers->asked.first().icon, MsgIcon::Critical);
}

void tst_Ayuda::bugReportLogsAndFillsTheReport()
{
    // Registering an error appends one timestamped line to ErrorLog.log in the program folder.
    InformeSistema::RegistrarError(QStringLiteral("Fail at execute 'x' error . [boom]"));
    frmBugReport report;
    QCOMPARE(report.windowTitle(), QStringLiteral("Bug Report"));
    // The report starts with a placeholder. The real text arrives later, announced by
    // informeListo.
    QCOMPARE(report.texto(), QStringLiteral("Populating Debug Info, Pls. Wait............."));
    QVERIFY(report.findChild<QLabel *>(QStringLiteral("lblInfo"))->text().contains(QLatin1String(kCorreoContacto)));
    QCOMPARE(report.findChild<QPlainTextEdit *>(QStringLiteral("txtInfo"))->verticalScrollBarPolicy(),
             Qt::ScrollBarAlwaysOn);

    const QList<QByteArray> log = readAll(m_folder->file(QStringLiteral("ErrorLog.log"))).split('\n');
    // The file holds one line ending in a newline, so splitting gives two parts, the last one
    // empty.
    QCOMPARE(log.size(), 2);
    QVERIFY(log.first().endsWith(" : Fail at execute 'x' error . [boom]"));

    QSignalSpy ready(&report, &frmBugReport::informeListo);
    QVERIFY(ready.wait(10000));
    const QStringList lines = report.texto().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QString(40, QLatin1Char('#')));
    QCOMPARE(lines.at(1), QStringLiteral("               Bug Report"));
    QCOMPARE(lines.at(5), QStringLiteral("ExeName : tst_ayuda"));
    QCOMPARE(lines.at(7), QStringLiteral("ExePath : ") + m_folder->path());
    // On the offscreen platform an empty screen name would leave a trailing blank, which trimmed
    // removes before the lookup.
    const QString driver = QStringLiteral("offscreen ") + QGuiApplication::primaryScreen()->name();
    QVERIFY(lines.contains(QStringLiteral("Display Driver : ") + driver.trimmed()));
    // The wait cursor shown while the report is filled must be removed once it is ready.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(tst_Ayuda)
#include "tst_ayuda.moc"
