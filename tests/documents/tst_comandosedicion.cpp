/*
 * Exercises the editing commands (word count, divider line, insert file, date, time) on the active
 * document of a Documentos set hosted in a bare QWidget. It also tests the date and time text
 * helpers those commands use. Each test starts from the one untitled document made in init, with
 * scripted dialogs whose record of requests (asked) is cleared beforehand. Selections are written
 * and read with setMarked and marked, where '|' marks the caret, as the inserted-file case shows,
 * and '^' marks the other end.
 */
#include "documents/comandosedicion.h"
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/editorcommands.h"
#include "editor/markedtext.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using Sci = QsciScintillaBase;

// The editing commands the program makes itself, on the active document of a document set.
class tst_ComandosEdicion : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wordCount_data();
    void wordCount();
    void commandsWithoutADocumentDoNothing();
    void dividerToggles();
    void insertFile_data();
    void insertFile();
    void dateAndTimeGoInAtTheSelection_data();
    void dateAndTimeGoInAtTheSelection();
    void textsInAFixedLocale();
    void timeFormatsLoseTheirZone_data();
    void timeFormatsLoseTheirZone();
    void everyLocalesLongTimeLosesItsZone();

private:
    // Document 1, the one init adds.
    CodeEditor &editor() { return *m_docs->txtCode(1); }
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<Documentos> m_docs;
};

void tst_ComandosEdicion::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>(false);
    ProgramFolder::setPath(m_folder->path());
    // Cleared so insertFile can see that the open dialog leaves the current folder set to the
    // fixture folder.
    ProgramFolder::setCarpetaActual(QString());
    m_answers = std::make_unique<ScriptedDialogs>();
    m_host = std::make_unique<QWidget>();
    m_docs = std::make_unique<Documentos>(m_host.get());
    QVERIFY(m_docs->AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QCOMPARE(m_docs->GetIndice(), 1);
    // Drops anything asked while the document was being added, so each test counts only its own
    // dialogs.
    m_answers->clear();
}

void tst_ComandosEdicion::cleanup()
{
    m_docs.reset();
    m_host.reset();
    m_answers.reset();
    ProgramFolder::setPath(QString());
}

void tst_ComandosEdicion::wordCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // Every blank starts a new word, so two blanks between a and b give 3 words, and "a b " with
    // its trailing blank also gives 3.
    QTest::newRow("two blanks make an empty word") << "a  b" << "Words: 3\nCharacters:4\nLines: 1";
    // CR LF does not split words but counts as 2 characters and starts a line: 6 characters and 2
    // lines.
    QTest::newRow("line breaks separate nothing") << "ab\r\ncd" << "Words: 1\nCharacters:6\nLines: 2";
    // Empty text still has 1 line but 0 words.
    QTest::newRow("empty") << "" << "Words: 0\nCharacters:0\nLines: 1";
    // The emoji counts as one character though it takes two UTF-16 units, so é, blank, ü, blank
    // and emoji make 5.
    QTest::newRow("characters, not bytes") << QString::fromUtf8("é ü 😀") << "Words: 3\nCharacters:5\nLines: 1";
    QTest::newRow("blank at the end") << "a b " << "Words: 3\nCharacters:4\nLines: 1";
    // Counts beyond 16 bits are shown as they are.
    QTest::newRow("over 32767") << QStringLiteral("ab ").repeated(20000) << "Words: 20001\nCharacters:60000\nLines: 1";
    // 70000 lines ending in LF give 140000 characters and 70001 lines, but only one word, since no
    // blank appears.
    QTest::newRow("many lines") << QStringLiteral("x\n").repeated(70000) << "Words: 1\nCharacters:140000\nLines: 70001";
}

void tst_ComandosEdicion::wordCount()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    editor().SetText(text);
    ContarPalabras(*m_docs);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.at(0).text, message);
    QCOMPARE(m_answers->asked.at(0).icon, MsgIcon::Information);
    // Counting must leave the text as it was.
    QCOMPARE(editor().GetText(), text);
}

void tst_ComandosEdicion::commandsWithoutADocumentDoNothing()
{
    QWidget host;
    // No document is added here, so GetIndice finds none and every command must stop with the same
    // error.
    Documentos empty(&host);
    empty.txtCode(1)->SetText(QStringLiteral("text"));
    // A file is queued so that InsertarArchivo would have something to insert if it went past the
    // check; the unchanged text shows it did not.
    m_answers->answerFile(testData(QStringLiteral("text_no_break.js")));
    for (void (*command)(Documentos &) : {ContarPalabras, InsertarLineaDivisoria, InsertarArchivo, InsertarFecha,
                                          InsertarHora, InsertarFechaHora}) {
        m_answers->clear();
        command(empty);
        QCOMPARE(m_answers->texts(), QStringList{QStringLiteral("Error on procedure (GetIndice). Funcion devuelve 0")});
    }
    QCOMPARE(empty.txtCode(1)->GetText(), QStringLiteral("text"));
    QVERIFY(!empty.txtCode(1)->HasDivider(0));
}

void tst_ComandosEdicion::dividerToggles()
{
    setMarked(editor(), QStringLiteral("a\nb^b\nc|c\nd"));
    InsertarLineaDivisoria(*m_docs);
    QVERIFY(editor().HasDivider(1));   // the line the selection starts on
    QVERIFY(!editor().HasDivider(2));
    // A second call on the same selection removes the divider again.
    InsertarLineaDivisoria(*m_docs);
    QVERIFY(!editor().HasDivider(1));
    QCOMPARE(editor().GetText(), QStringLiteral("a\nbb\ncc\nd"));
    // Toggling a divider is not an edit: the text is unchanged and no undo step exists.
    QVERIFY(!editor().SendScintilla(Sci::SCI_CANUNDO));
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_ComandosEdicion::insertFile_data()
{
    QTest::addColumn<QString>("file");   // "": the dialog is cancelled
    QTest::addColumn<bool>("inserted");
    // With no file queued the dialog is cancelled and nothing is inserted.
    QTest::newRow("cancelled") << "" << false;
    // The file goes in at the start of the selection, before the selected b, which is kept.
    QTest::newRow("at the selection, which stays") << "text_no_break.js" << true;
    QTest::newRow("Windows-1252 file with CR LF") << "text_cp1252_crlf.js" << true;
    // The dialog returns a path that does not exist, so the command must insert nothing.
    QTest::newRow("unreadable") << "no such file.js" << false;
}

void tst_ComandosEdicion::insertFile()
{
    QFETCH(QString, file);
    QFETCH(bool, inserted);
    setMarked(editor(), QStringLiteral("a^b|c"));
    if (!file.isEmpty())
        m_answers->answerFile(testData(file));
    InsertarArchivo(*m_docs);

    QCOMPARE(m_answers->asked.size(), 1);
    const FileRequest &request = m_answers->asked.at(0).file;
    QCOMPARE(m_answers->asked.at(0).kind, QStringLiteral("open"));
    QCOMPARE(request.title, QStringLiteral("Insert a file ..."));
    QCOMPARE(request.filter, FiltroArchivos());
    QCOMPARE(request.filterIndex, 1);
    QVERIFY(request.mustExist);
    QVERIFY(request.initialFolder.isEmpty());
    QVERIFY(request.defaultSuffix.isEmpty());
    // This holds in every row, including the cancelled one.
    QCOMPARE(ProgramFolder::CarpetaActual(), m_folder->path());
    if (!inserted) {
        QCOMPARE(marked(editor()), QStringLiteral("a^b|c"));
        QVERIFY(!editor().SendScintilla(Sci::SCI_CANUNDO));
        return;
    }
    // The file's text as opening it would show it; the caret one column into it.
    CodeEditor opened(2);
    QVERIFY(opened.LoadFile(testData(file)));
    const QString content = opened.GetText();
    // For file text "xyz", "a^b|c" becomes "ax|yzbc".
    QCOMPARE(marked(editor()), QStringLiteral("a") + content.left(1) + QLatin1Char('|') + content.mid(1) + QStringLiteral("bc"));
    ExecuteCommand(editor(), 129);
    QCOMPARE(editor().GetText(), QStringLiteral("abc"));
}

void tst_ComandosEdicion::dateAndTimeGoInAtTheSelection_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("date") << "date";
    QTest::newRow("time") << "time";
    QTest::newRow("date and time") << "both";
}

void tst_ComandosEdicion::dateAndTimeGoInAtTheSelection()
{
    QFETCH(QString, what);
    const QLocale system = QLocale::system();
    auto expected = [&](const QDateTime &t) {
        return what == QLatin1String("date")   ? TextoFecha(t.date(), system)
               : what == QLatin1String("time") ? TextoHora(t.time(), system)
                                               : TextoFechaHora(t, system);
    };
    // With z selected after y, the inserted text lands before z, which stays, and the caret ends
    // right after the insertion.
    setMarked(editor(), QStringLiteral("x\ny^z|w"));
    const QDateTime before = QDateTime::currentDateTime();
    if (what == QLatin1String("date"))
        InsertarFecha(*m_docs);
    else if (what == QLatin1String("time"))
        InsertarHora(*m_docs);
    else
        InsertarFechaHora(*m_docs);
    const QDateTime after = QDateTime::currentDateTime();
    // The clock may tick over during the command.
    QString inserted = expected(before);
    if (!editor().GetText().contains(inserted))
        inserted = expected(after);
    QVERIFY(!inserted.isEmpty());
    QCOMPARE(marked(editor()), QStringLiteral("x\ny") + inserted + QStringLiteral("|zw"));
    QVERIFY(m_answers->asked.isEmpty());
    ExecuteCommand(editor(), 129);
    QCOMPARE(editor().GetText(), QStringLiteral("x\nyzw"));
}

void tst_ComandosEdicion::textsInAFixedLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QDateTime moment(QDate(2024, 3, 5), QTime(15, 4, 5));
    // In the German locale the short date is day, month and two-digit year with dots, and the time
    // is 24-hour with seconds.
    QCOMPARE(TextoFecha(moment.date(), german), QStringLiteral("05.03.24"));
    QCOMPARE(TextoHora(moment.time(), german), QStringLiteral("15:04:05"));
    QCOMPARE(TextoFechaHora(moment, german), QStringLiteral("05.03.24 15:04:05"));
}

void tst_ComandosEdicion::timeFormatsLoseTheirZone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("without");
    // FormatoSinZona removes each t run together with the blank, brackets or square brackets
    // around it, but leaves t inside quoted text, even when a doubled quote appears within the
    // quotes.
    QTest::newRow("at the end") << "HH:mm:ss t" << "HH:mm:ss";
    QTest::newRow("after AM/PM") << "h:mm:ss AP t" << "h:mm:ss AP";
    QTest::newRow("at the start") << "t HH:mm:ss" << "HH:mm:ss";
    QTest::newRow("in brackets") << "H:mm:ss (t)" << "H:mm:ss";
    QTest::newRow("in square brackets, no blank") << "HH:mm:ss[tttt]" << "HH:mm:ss";
    QTest::newRow("quoted t stays") << "HH 'h' mm 'at' ss t" << "HH 'h' mm 'at' ss";
    QTest::newRow("quote inside quotes") << "HH 'o''t' mm t" << "HH 'o''t' mm";
    QTest::newRow("none") << "HH:mm:ss" << "HH:mm:ss";
}

void tst_ComandosEdicion::timeFormatsLoseTheirZone()
{
    QFETCH(QString, format);
    QFETCH(QString, without);
    QCOMPARE(FormatoSinZona(format), without);
}

void tst_ComandosEdicion::everyLocalesLongTimeLosesItsZone()
{
    // Whatever the user's regional settings, the time keeps its seconds and loses its zone.
    const QTime time(15, 4, 5);
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Requiring more than 100 locales keeps the loop from proving little on a platform that
    // returns only a few.
    QVERIFY(locales.size() > 100);
    for (const QLocale &locale : locales) {
        const QString format = FormatoSinZona(locale.timeFormat(QLocale::LongFormat));
        QString unquoted = format;
        // Quoted literals are removed first, so letters inside them are not taken for format
        // fields.
        unquoted.remove(QRegularExpression(QStringLiteral("'[^']*'")));
        QVERIFY2(!unquoted.contains(QLatin1Char('t')), qPrintable(locale.name() + QLatin1Char(' ') + format));
        QVERIFY2(unquoted.contains(QLatin1Char('s')), qPrintable(locale.name() + QLatin1Char(' ') + format));
        // Removing the zone must not leave blanks at either end.
        QVERIFY2(format == format.trimmed(), qPrintable(locale.name() + QLatin1Char(' ') + format));
        QVERIFY(!TextoHora(time, locale).isEmpty());
    }
}

QTEST_MAIN(tst_ComandosEdicion)
#include "tst_comandosedicion.moc"
