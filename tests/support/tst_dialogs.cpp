/*
 * Checks that asking for text or a password through dialogs() writes two lines to the
 * velora.messages log, the question and then the answer, and that a password box logs only whether
 * something was typed. A message handler collects that category's lines into g_log.
 * ScriptedDialogs supplies each answer from its queue, so no window opens.
 */
#include "support/scripteddialogs.h"

#include <QLoggingCategory>
#include <QTest>

namespace {
// Lines of the velora.messages category, emptied before each question is asked.
QStringList g_log;

void capture(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // Lines from other categories are dropped, not passed on to the previous handler.
    if (context.category && QByteArrayView(context.category) == "velora.messages")
        g_log << text;
}
} // namespace

// The log of questions and answers that a session can be replayed from: it holds every answer but
// the ones typed into a password box.
class tst_Dialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void answersInTheLog_data();
    void answersInTheLog();

private:
    QtMessageHandler m_previous = nullptr;
};

void tst_Dialogs::initTestCase()
{
    // Debug output of this category is off by default, so it is switched on for the whole test
    // case.
    QLoggingCategory::setFilterRules(QStringLiteral("velora.messages.debug=true"));
    m_previous = qInstallMessageHandler(capture);
}

void tst_Dialogs::cleanupTestCase()
{
    // The previous handler and the default filter rules are restored so later output is not
    // swallowed.
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
}

void tst_Dialogs::answersInTheLog_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("logged");   // the log's line for the answer

    QTest::newRow("ordinary answer") << false << false << "index.html" << "answer index.html";
    // Any typed password, even an empty one, is logged as "<typed>".
    QTest::newRow("password") << true << false << "pa55 word" << "answer <typed>";
    QTest::newRow("empty password") << true << false << "" << "answer <typed>";
    // A cancelled box is told apart from an empty answer in the log.
    QTest::newRow("password box cancelled") << true << true << "" << "answer <cancelled>";
}

void tst_Dialogs::answersInTheLog()
{
    QFETCH(bool, password);
    QFETCH(bool, cancelled);
    QFETCH(QString, typed);
    QFETCH(QString, logged);

    ScriptedDialogs answers;
    // Queuing std::nullopt makes the scripted box act as cancelled.
    answers.answerInput(cancelled ? std::nullopt : std::optional<QString>(typed));
    g_log.clear();
    // dialogs() reaches the ScriptedDialogs created above, which records the question and hands
    // out the queued answer.
    const std::optional<QString> answer = password ? dialogs().inputPassword(QStringLiteral("Password:"))
                                                   : dialogs().input(QStringLiteral("File name:"));
    QCOMPARE(answer.has_value(), !cancelled);
    QCOMPARE(answer.value_or(QString()), typed);
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().kind, password ? QStringLiteral("password") : QStringLiteral("input"));
    QCOMPARE(g_log.size(), 2);
    // The first line ends with the prompt; the second holds only the answer.
    QVERIFY(g_log.first().endsWith(password ? QStringLiteral("Password:") : QStringLiteral("File name:")));
    QCOMPARE(g_log.last(), logged);
    // Every line is searched, not just the answer line, so the password cannot leak through the
    // question either.
    if (password && !typed.isEmpty())
        for (const QString &line : std::as_const(g_log))
            QVERIFY2(!line.contains(typed), qPrintable(line));
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
