/*
 * Drives the main window's cmdHPreview tool bar button. It checks which file, if any, the button
 * hands to the desktop opener and which message boxes it shows. Each run builds a fresh
 * MainWindowFixture in init and replaces the opener through setAbridorShell with a lambda that
 * only records URLs in m_opened; cleanup restores the default. The fixture's scripted answers
 * reply to message boxes and the Save As dialog and record every question in asked. typeRule
 * checks the suffix rule alone; saveQuestionsThenOpen checks the save questions asked before it.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "html/previsualizar.h"
#include "shell/barras.h"
#include "shell/frmmain.h"
#include "support/shellopen.h"

#include "shell/mainwindowfixture.h"

#include <QAction>
#include <QFile>
#include <QTest>

// Preview on Browser through its tool bar button: the save questions, then the type rule, with the
// desktop's opener replaced so that no browser ever starts.
class tst_Previsualizar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typeRule_data();
    void typeRule();
    void saveQuestionsThenOpen_data();
    void saveQuestionsThenOpen();

private:
    // Short access to the fixture's main window; it is valid only between init and cleanup.
    frmMain &w() const { return *m_f->main; }
    QString escribir(const QString &name, const QByteArray &text) const;

    std::unique_ptr<MainWindowFixture> m_f;
    // URLs the replaced opener received during the current run, in order.
    QList<QUrl> m_opened;
};

void tst_Previsualizar::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    m_opened.clear();
    // The lambda captures this and appends to m_opened, so it must be removed in cleanup.
    setAbridorShell([this](const QUrl &url) {
        m_opened << url;
        return QString();
    });
}

void tst_Previsualizar::cleanup()
{
    // The opener is reset before the fixture is destroyed, so nothing torn down with the window
    // can reach the lambda.
    setAbridorShell({});
    m_f.reset();
}

QString tst_Previsualizar::escribir(const QString &name, const QByteArray &text) const
{
    const QString path = m_f->folder.file(name);
    QFile file(path);
    // A failed open or a short write stops the whole test program through qFatal, since every
    // later check depends on the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_Previsualizar::typeRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow(".htm") << "page.htm" << true;
    QTest::newRow(".html, upper case") << "PAGE.HTML" << true;
    QTest::newRow(".xhtml") << "page.xhtml" << true;
    QTest::newRow(".xml") << "data.xml" << true;
    QTest::newRow(".css") << "style.css" << true;
    QTest::newRow(".js") << "code.js" << false;
    QTest::newRow(".txt") << "notes.txt" << false;
    QTest::newRow("no suffix") << "html" << false;
    QTest::newRow("html only inside the name") << "page.html.bak" << false;
    QTest::newRow("longer suffix") << "page.htmlx" << false;
}

void tst_Previsualizar::typeRule()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    const QString path = escribir(name, "<p>x</p>");
    m_f->answers.answer(MsgAnswer::Yes);   // the question a type it does not know to edit gets
    QVERIFY(w().documentos().AbrirArchivo(path, true));
    // Clearing after the open leaves asked and the scripted answers holding only what the preview
    // itself does.
    m_f->answers.clear();

    w().barras().boton(QStringLiteral("cmdHPreview"))->trigger();

    // Accepted suffixes open the file's local URL without any question, and other suffixes are
    // refused with one exclamation message naming the accepted ones. Only the last suffix counts,
    // in any letter case: PAGE.HTML opens, but page.html.bak and page.htmlx do not.
    QCOMPARE(m_opened, opens ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
    if (opens) {
        QVERIFY(m_f->answers.asked.isEmpty());
    } else {
        QCOMPARE(m_f->answers.asked.size(), 1);
        QCOMPARE(m_f->answers.asked[0].icon, MsgIcon::Exclamation);
        QVERIFY2(m_f->answers.asked[0].text.contains(QLatin1String(".htm, .html, .xhtml, .xml and .css")),
                 qPrintable(m_f->answers.asked[0].text));
    }
}

void tst_Previsualizar::saveQuestionsThenOpen_data()
{
    QTest::addColumn<QString>("file");       // the document's file; "" for a never-saved document
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("answer");     // to "Save changes": "Yes", "No" or "" for not asked
    QTest::addColumn<QString>("saveAs");     // the Save As dialog's answer; "" cancels it
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QByteArray>("onDisk");  // the file's text afterwards

    QTest::newRow("saved, unmodified: no question") << "page.html" << false << "" << "" << true << QByteArray("old");
    QTest::newRow("modified, No: the file on disk") << "page.html" << true << "No" << "" << true << QByteArray("old");
    QTest::newRow("modified, Yes: saved first") << "page.html" << true << "Yes" << "" << true << QByteArray("new");
    // A saved file of a refused type is rejected before the save question, so its disk text stays
    // "old".
    QTest::newRow("modified .js: refused before asking") << "code.js" << true << "" << "" << false << QByteArray("old");
    QTest::newRow("never saved, No") << "" << true << "No" << "" << false << QByteArray();
    QTest::newRow("never saved, Save As cancelled") << "" << true << "Yes" << "" << false << QByteArray();
    QTest::newRow("never saved, saved as a page") << "" << true << "Yes" << "new.html" << true << QByteArray("new");
    // For a never-saved document, the type rule is applied to the name chosen in Save As, so
    // new.js is written but not opened.
    QTest::newRow("never saved, saved as a script") << "" << true << "Yes" << "new.js" << false << QByteArray("new");
}

void tst_Previsualizar::saveQuestionsThenOpen()
{
    QFETCH(QString, file);
    QFETCH(bool, modified);
    QFETCH(QString, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, opens);
    QFETCH(QByteArray, onDisk);
    Documentos &docs = w().documentos();
    // With an empty file the test works on the editor already active, the never-saved document
    // these rows describe.
    if (!file.isEmpty())
        QVERIFY(docs.AbrirArchivo(escribir(file, "old"), true));
    CodeEditor &editor = *docs.editorActivo();
    if (modified)
        editor.SetText(QStringLiteral("new"));
    QCOMPARE(editor.IsModified(), modified);
    m_f->answers.clear();
    if (!answer.isEmpty())
        m_f->answers.answer(answer == QLatin1String("Yes") ? MsgAnswer::Yes : MsgAnswer::No);
    // target is the file expected on disk after the click: the Save As choice when one is
    // scripted, otherwise the document's own file.
    const QString target = m_f->folder.file(saveAs.isEmpty() ? file : saveAs);
    if (!saveAs.isEmpty())
        m_f->answers.answerFile(target);

    w().barras().boton(QStringLiteral("cmdHPreview"))->trigger();

    if (answer.isEmpty()) {
        // When no save answer is scripted, a question may still appear, as with the refusal of
        // code.js, but it must not be "Save changes".
        QVERIFY(m_f->answers.asked.isEmpty() || m_f->answers.asked[0].text != QLatin1String("Save changes"));
    } else {
        // value(0) gives a default Asked when nothing was asked, so the compares below fail
        // instead of indexing past the end.
        const ScriptedDialogs::Asked &asked = m_f->answers.asked.value(0);
        QCOMPARE(asked.text, QStringLiteral("Save changes"));
        QCOMPARE(asked.icon, MsgIcon::Question);
        // The save question offers Yes and No, with No as the default.
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.defaultAnswer, MsgAnswer::No);
    }
    QCOMPARE(m_opened, opens ? QList<QUrl>{QUrl::fromLocalFile(target)} : QList<QUrl>{});
    QFile disk(target);
    // A file that cannot be opened reads as empty, which is what the never-saved rows without a
    // save expect.
    QCOMPARE(disk.open(QIODevice::ReadOnly) ? disk.readAll() : QByteArray(), onDisk);
}

QTEST_MAIN(tst_Previsualizar)
#include "tst_previsualizar.moc"
