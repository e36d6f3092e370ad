/*
 * Checks where InsertarHtml and InsertarBloque leave the caret, how they treat a selection, and
 * that inserting gives the editor focus. Each caretRules row sets a marked text, inserts the given
 * text in one of the two modes, and compares the editor's marked text with the expected one. In
 * both modes a selection is not replaced but stays after the inserted text.
 */
#include "editor/codeeditor.h"
#include "editor/insercion.h"
#include "editor/markedtext.h"

#include <QTest>

// Texts mark the caret with "|" and a selection's anchor with "^" (see markedtext.h).
class tst_Insercion : public QObject {
    Q_OBJECT
private slots:
    void caretRules_data();
    void caretRules();
    void theControlTakesTheFocus();
};

void tst_Insercion::caretRules_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    // In HTML mode the caret lands just after the first tag, so "ab|cd" with "<b></b>" gives
    // "ab<b>|</b>cd".
    QTest::newRow("html: between a pair of tags") << true << "ab|cd" << "<b></b>" << "ab<b>|</b>cd";
    QTest::newRow("html: a selection is kept after the text") << true << "a^bc|d" << "<i></i>" << "a<i>|</i>bcd";
    QTest::newRow("html: a selection made backwards") << true << "a|bc^d" << "<i></i>" << "a<i>|</i>bcd";
    QTest::newRow("html: no tag leaves the caret at the start") << true << "x|y" << "&nbsp;" << "x|&nbsp;y";
    // Only the first tag counts, so the caret stops after "<ul>" even though later lines hold more
    // tags.
    QTest::newRow("html: first line even when the text has breaks")
        << true << "|" << "<ul>\r\n<li></li>\r\n</ul>" << "<ul>|\r\n<li></li>\r\n</ul>";
    QTest::newRow("html: characters outside the BMP are one column")
        << true << "\U0001F600|" << "\U0001F600<p></p>" << "\U0001F600\U0001F600<p>|</p>";
    QTest::newRow("block: after the text") << false << "ab|" << "12/05/2026" << "ab12/05/2026|";
    QTest::newRow("block: a selection is kept after the text") << false << "^ab|" << "x" << "x|ab";
    // Block mode normally puts the caret after the text, but a text with a line break leaves it
    // before the text.
    QTest::newRow("block: a line break leaves the caret at the start")
        << false << "x|y" << "<script>\r\n\r\n</script>\r\n" << "x|<script>\r\n\r\n</script>\r\ny";
    QTest::newRow("block: characters outside the BMP are one column")
        << false << "|z" << "\u00E9\U0001F600" << "\u00E9\U0001F600|z";
}

void tst_Insercion::caretRules()
{
    QFETCH(bool, html);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, after);
    CodeEditor editor(1);
    setMarked(editor, before);
    if (html)
        InsertarHtml(editor, text);
    else
        InsertarBloque(editor, text);
    QCOMPARE(marked(editor), after);
}

void tst_Insercion::theControlTakesTheFocus()
{
    QWidget window;
    auto *editor = new CodeEditor(1, &window);
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    // Focus only reaches a visible widget, so the window must be exposed before focus is moved to
    // the other widget.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    InsertarBloque(*editor, QStringLiteral("x"));
    // Focus changes arrive through window events, so the check is retried until it holds or times
    // out.
    QTRY_VERIFY(editor->hasFocus());
}

QTEST_MAIN(tst_Insercion)
#include "tst_insercion.moc"
