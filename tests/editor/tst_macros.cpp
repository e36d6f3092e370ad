#include "editor/codeeditor.h"
#include "editor/editorcommands.h"
#include "editor/macros.h"
#include "editor/markedtext.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QFile>
#include <QTest>

using Sci = QsciScintillaBase;

// Recording, slots, playback and the macro file that carries the slots over to the next run.
class tst_Macros : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recordsIntoSlotsAndPlaysAsOneStep();
    void slotsFillInTurnAndStartAgainAfterTen();
    void editingCommandsAreRecordedByNumber();
    void emptySlotsAndEmptyRecordings();
    void recordingsSurviveARestart();
    void handEditedFileOnlyPlaysWhatARecordingCouldHold();
    void positionsStayInsideTheText_data();
    void positionsStayInsideTheText();

private:
    void recordTyping(CodeEditor &editor, const QString &keys);
    std::unique_ptr<ProgramFolderFixture> m_folder;
};

void tst_Macros::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>(false);
    ProgramFolder::setPath(m_folder->path());
    EditorCommands::resetSharedState();
}

void tst_Macros::cleanup()
{
    EditorCommands::resetSharedState();
    ProgramFolder::setPath(QString());
}

void tst_Macros::recordTyping(CodeEditor &editor, const QString &keys)
{
    ExecuteCommand(editor, 213);
    QTest::keyClicks(&editor, keys);
    ExecuteCommand(editor, 213);
}

void tst_Macros::recordsIntoSlotsAndPlaysAsOneStep()
{
    CodeEditor recorder(1);
    CodeEditor player(2);
    CodeEditor other(3);
    setMarked(recorder, QStringLiteral("x|"));
    ExecuteCommand(recorder, 213);
    QVERIFY(Macros::isRecording());
    QTest::keyClicks(&recorder, QStringLiteral("ab"));
    QTest::keyClick(&recorder, Qt::Key_Left);
    QTest::keyClicks(&recorder, QStringLiteral("c"));
    QTest::keyClick(&recorder, Qt::Key_Return);
    // Keys in another control are not the recording's.
    QTest::keyClicks(&other, QStringLiteral("zz"));
    // Record Macro in any control stops the recording.
    ExecuteCommand(other, 213);
    QVERIFY(!Macros::isRecording());
    QCOMPARE(recorder.GetText(), QStringLiteral("xac\r\nb"));

    setMarked(player, QStringLiteral("1|2"));
    ExecuteCommand(player, 214);
    QCOMPARE(marked(player), QStringLiteral("1ac\r\n|b2"));
    ExecuteCommand(player, 129);
    QCOMPARE(player.GetText(), QStringLiteral("12"));
    QVERIFY(!player.SendScintilla(Sci::SCI_CANUNDO));
}

void tst_Macros::slotsFillInTurnAndStartAgainAfterTen()
{
    CodeEditor recorder(1);
    CodeEditor player(2);
    for (int i = 1; i <= 11; ++i) {
        QCOMPARE(Macros::nextSlot(), i > 10 ? 1 : i);
        recordTyping(recorder, QString::number(i % 10));
    }
    QCOMPARE(Macros::nextSlot(), 2);
    player.SetText(QString());
    ExecuteCommand(player, 223);   // "Macro 10" holds the tenth recording
    ExecuteCommand(player, 215);   // "Macro 2" the second
    ExecuteCommand(player, 214);   // "Macro 1" the eleventh
    QCOMPARE(player.GetText(), QStringLiteral("021"));
}

void tst_Macros::editingCommandsAreRecordedByNumber()
{
    ScriptedDialogs answers;
    CodeEditor recorder(1);
    setMarked(recorder, QStringLiteral("x|"));
    ExecuteCommand(recorder, 213);
    QTest::keyClicks(&recorder, QStringLiteral("ab"));
    ExecuteCommand(recorder, 136);        // select the line
    ExecuteCommand(recorder, 125);        // upper case
    ExecuteCommand(recorder, 168, true);  // a prompt is not recorded
    ExecuteCommand(recorder, 213);
    QCOMPARE(recorder.GetText(), QStringLiteral("XAB"));
    QCOMPARE(answers.asked.size(), 1);

    // The commands are kept as commands, not as the control's steps they took.
    const QString recorded = Macros::slotText(1);
    QCOMPARE(recorded.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("send 2170 0 ab"), QStringLiteral("command 136 0"), QStringLiteral("command 125 0")}));

    CodeEditor player(2);
    setMarked(player, QStringLiteral("first\nse|cond"));
    ExecuteCommand(player, 214);
    QCOMPARE(marked(player), QStringLiteral("first\n^SEABCOND|"));
    QCOMPARE(answers.asked.size(), 1);
    ExecuteCommand(player, 129);
    QCOMPARE(player.GetText(), QStringLiteral("first\nsecond"));
}

void tst_Macros::emptySlotsAndEmptyRecordings()
{
    CodeEditor editor(1);
    setMarked(editor, QStringLiteral("a|b"));
    for (int number = 214; number <= 223; ++number)
        ExecuteCommand(editor, number);
    QCOMPARE(marked(editor), QStringLiteral("a|b"));
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));

    // Starting and stopping at once takes no slot.
    ExecuteCommand(editor, 213);
    ExecuteCommand(editor, 213);
    QCOMPARE(Macros::nextSlot(), 1);
    QVERIFY(Macros::slotText(1).isEmpty());
    QVERIFY(!QFile::exists(Macros::fileName()));
}

void tst_Macros::recordingsSurviveARestart()
{
    CodeEditor recorder(1);
    recordTyping(recorder, QStringLiteral("one "));
    recordTyping(recorder, QStringLiteral("two\t"));
    QCOMPARE(Macros::fileName(), m_folder->file(QStringLiteral("macros.txt")));
    QVERIFY(QFile::exists(Macros::fileName()));

    // A new start reads the slots back, and the next recording goes on where the last run stopped.
    Macros::forget();
    CodeEditor player(2);
    player.SetText(QString());
    ExecuteCommand(player, 215);
    ExecuteCommand(player, 214);
    QCOMPARE(player.GetText(), QStringLiteral("two\tone "));
    QCOMPARE(Macros::nextSlot(), 3);
    recordTyping(recorder, QStringLiteral("3"));
    Macros::forget();
    QCOMPARE(Macros::slotText(3), QStringLiteral("send 2170 0 3\n"));

    // Another program folder has slots of its own.
    ProgramFolderFixture elsewhere(false);
    ProgramFolder::setPath(elsewhere.path());
    ExecuteCommand(player, 214);
    QCOMPARE(player.GetText(), QStringLiteral("two\tone "));
}

void tst_Macros::handEditedFileOnlyPlaysWhatARecordingCouldHold()
{
    ScriptedDialogs answers;
    m_folder->write(QStringLiteral("macros.txt"), readAll(testData(QStringLiteral("macros_hand_edited.txt"))));
    CodeEditor editor(1);
    setMarked(editor, QStringLiteral("x|"));
    // Messages that no recording holds, prompts and macro commands are passed over.
    ExecuteCommand(editor, 214);
    QCOMPARE(marked(editor), QString::fromUtf8("é\n|XAB"));
    QVERIFY(answers.asked.isEmpty());
    ExecuteCommand(editor, 129);
    QCOMPARE(editor.GetText(), QStringLiteral("x"));

    // A length that does not fit the text is not trusted.
    setMarked(editor, QStringLiteral("x|"));
    ExecuteCommand(editor, 215);
    QCOMPARE(editor.GetText(), QStringLiteral("xxyz"));
    QCOMPARE(Macros::nextSlot(), 4);
}

void tst_Macros::positionsStayInsideTheText_data()
{
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<QString>("result");
    QTest::newRow("inside") << QByteArray("send 2003 1 x") << "axb|c";
    QTest::newRow("at the caret") << QByteArray("send 2003 18446744073709551615 x") << "ab|xc";
    QTest::newRow("past the end") << QByteArray("send 2003 5 x") << "ab|cx";
    QTest::newRow("the largest position") << QByteArray("send 2003 9223372036854775807 x") << "ab|cx";
    QTest::newRow("below the start") << QByteArray("send 2003 18446744073709551614 x") << "xab|c";
    QTest::newRow("go far past the end") << QByteArray("send 2025 9223372036854775807") << "abc|";
}

// Macro files are edited by hand or come from elsewhere: a position in one never reaches the control
// outside the text.
void tst_Macros::positionsStayInsideTheText()
{
    QFETCH(QByteArray, steps);
    QFETCH(QString, result);
    m_folder->write(QStringLiteral("macros.txt"), "next=2\n[1]\n" + steps + '\n');
    CodeEditor editor(1);
    setMarked(editor, QStringLiteral("ab|c"));
    Macros::play(editor, 1, [](CodeEditor &, int, bool) {});
    QCOMPARE(marked(editor), result);
}

QTEST_MAIN(tst_Macros)
#include "tst_macros.moc"
