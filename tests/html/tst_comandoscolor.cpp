/*
 * Runs the three colour commands the way a user does, from a menu key or a tool bar button name,
 * on the main window's active document. setSelectorColor replaces the colour dialog with
 * contestar, which returns the row's colour and counts its calls. The palette browser is a real
 * modal dialog that an OnModal timer answers through contestarExplorador. Each row marks caret and
 * selection before the command and compares the marked text after. It then checks which chooser
 * ran and that no scripted message box appeared. init installs contestar and keeps the previous
 * selector, which cleanup restores before the window goes.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "html/exploradorcolores.h"
#include "html/frmexploradorcolores.h"
#include "shell/barras.h"
#include "support/cmenus.h"

#include "editor/markedtext.h"
#include "modaldialog.h"
#include "shell/mainwindowfixture.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Insert > Color, the Html tool bar's Color button and Utilities > Color Browser: the colour chosen goes
// into the active document between double quotes, the caret after it; nothing when cancelled.
class tst_ComandosColor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insertedText_data();
    void insertedText();
    void theBrowserReadsTheProgramFolder();

private:
    frmMain &w() const { return *m_f->main; }
    CodeEditor &editor() const { return *w().documentos().editorActivo(); }

    std::unique_ptr<MainWindowFixture> m_f;
    // The selector installed before init, put back by cleanup.
    ExploradorColores::SelectorColor m_previous = nullptr;
};

namespace {
// contestar takes no captures, so the row's colour and the call count live at file scope; init
// resets the count for each row.
QColor g_answer;
int g_asked = 0;
QColor contestar(QWidget *)
{
    ++g_asked;
    return g_answer;
}

void seleccionar(QListWidget &list, const QString &text)
{
    const QList<QListWidgetItem *> found = list.findItems(text, Qt::MatchExactly);
    QVERIFY(found.size() == 1);
    list.setCurrentItem(found.first());
}

// "palette:index" picks a swatch and presses OK; "" presses Cancel.
void contestarExplorador(QDialog &d, const QString &choice)
{
    auto *f = qobject_cast<frmExploradorColores *>(&d);
    QVERIFY(f);
    if (choice.isEmpty()) {
        f->findChild<QPushButton *>(QStringLiteral("cmdCancelar"))->click();
        return;
    }
    // "16.pal:12" selects the palette item "16.pal", then row 12 of its colours.
    seleccionar(*f->lstPaletas(), choice.section(QLatin1Char(':'), 0, 0));
    f->lstColores()->setCurrentRow(choice.section(QLatin1Char(':'), 1).toInt());
    f->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
}
} // namespace

void tst_ComandosColor::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    g_asked = 0;
    m_previous = ExploradorColores::setSelectorColor(contestar);
}

void tst_ComandosColor::cleanup()
{
    ExploradorColores::setSelectorColor(m_previous);
    m_f.reset();
}

void tst_ComandosColor::insertedText_data()
{
    QTest::addColumn<QString>("command");   // a menu key, or a tool bar button's name
    QTest::addColumn<QColor>("answer");     // the colour dialog's answer; invalid is Cancel
    QTest::addColumn<QString>("choice");    // the palette browser's answer (see contestarExplorador)
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QColor red(255, 0, 0);
    QTest::newRow("Insert > Color") << "mnuInsertar_Color" << red << "" << "ab|cd" << "ab\"#FF0000\"|cd";
    // The colour goes in at the start of the selection, the selected text stays after it and the
    // selection is dropped; 0a bc de comes out as "#0ABCDE".
    QTest::newRow("Insert > Color keeps a selection after the text")
        << "mnuInsertar_Color" << QColor(0x0a, 0xbc, 0xde) << "" << "a^bc|d" << "a\"#0ABCDE\"|bcd";
    QTest::newRow("Insert > Color with a backwards selection")
        << "mnuInsertar_Color" << red << "" << "a|bc^d" << "a\"#FF0000\"|bcd";
    QTest::newRow("Insert > Color after multi-byte text")
        << "mnuInsertar_Color" << red << "" << "\u00E9\U0001F600|\r\nx" << "\u00E9\U0001F600\"#FF0000\"|\r\nx";
    QTest::newRow("Insert > Color in an empty document") << "mnuInsertar_Color" << red << "" << "|" << "\"#FF0000\"|";
    // An invalid QColor is the Cancel answer: text and selection stay as they were.
    QTest::newRow("Insert > Color cancelled") << "mnuInsertar_Color" << QColor() << "" << "a^bc|d" << "a^bc|d";
    QTest::newRow("Color button") << "cmdHColor" << red << "" << "x|" << "x\"#FF0000\"|";
    QTest::newRow("Color button cancelled") << "cmdHColor" << QColor() << "" << "x|" << "x|";
    // In browser rows the colour dialog's answer is not used; the swatch picked decides the text.
    QTest::newRow("Color Browser") << "mnuUtilidades_ExploradorColores" << red << "16.pal:12" << "<font color=|>"
                                   << "<font color=\"#FF5555\"|>";
    QTest::newRow("Color Browser keeps a selection after the text")
        << "mnuUtilidades_ExploradorColores" << red << "named.pal:0" << "^ab|" << "\"#F0F8FF\"|ab";
    QTest::newRow("Color Browser cancelled") << "mnuUtilidades_ExploradorColores" << red << "" << "a|b" << "a|b";
}

void tst_ComandosColor::insertedText()
{
    QFETCH(QString, command);
    QFETCH(QColor, answer);
    QFETCH(QString, choice);
    QFETCH(QString, before);
    QFETCH(QString, after);
    g_answer = answer;
    setMarked(editor(), before);
    const bool browser = command == QLatin1String("mnuUtilidades_ExploradorColores");
    // Armed before the command so the timer runs while the command waits in exec(). For the
    // colour-dialog commands it would reject any modal dialog, and the check below expects none to
    // open.
    OnModal act([&](QDialog &d) {
        if (browser)
            contestarExplorador(d, choice);
        else
            d.reject();
    });
    if (command.startsWith(QLatin1String("cmd")))
        w().barras().boton(command)->trigger();
    else
        w().menus().Click(w().menus().numero(command));
    QCOMPARE(marked(editor()), after);
    // Mode 1 is the colour dialog and nothing else; mode 2 the palette browser and nothing else.
    QCOMPARE(g_asked, browser ? 0 : 1);
    QCOMPARE(act.opened(), browser ? QStringLiteral("frmExploradorColores") : QString());
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_ComandosColor::theBrowserReadsTheProgramFolder()
{
    // A two-colour palette in the program folder: the browser must list it, and index 1 reads "4 5
    // 6" despite the word after the numbers.
    m_f->folder.write(QStringLiteral("2.pal"), "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n4 5 6 mine\r\n");
    setMarked(editor(), QStringLiteral("|"));
    OnModal act([](QDialog &d) { contestarExplorador(d, QStringLiteral("2.pal:1")); });
    w().menus().Click(w().menus().numero(QStringLiteral("mnuUtilidades_ExploradorColores")));
    QCOMPARE(marked(editor()), QStringLiteral("\"#040506\"|"));
}

QTEST_MAIN(tst_ComandosColor)
#include "tst_comandoscolor.moc"
