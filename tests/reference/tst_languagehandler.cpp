/*
 * Drives LanguageHandler through a real CodeEditor by sending key clicks and reading the control's
 * state back with SendScintilla. initTestCase loads two object models and registers the JavaScript
 * word lists once. init builds a fresh handler and editor for each test, connects them both ways
 * and waits for the window to appear; cleanup destroys the editor before the handler it was given.
 * The tests then check that "." opens a member list only for known objects, that choosing an item
 * completes the word and places the caret, and that "(" or a blank opens a call tip whose
 * highlighted argument follows the commas.
 */
#include "editor/codeeditor.h"
#include "jsfunctions/userfunctionindex.h"
#include "reference/languagehandler.h"
#include "reference/objectmodel.h"
#include "support/testsupport.h"

#include <QTest>

using Sci = QsciScintillaBase;

// The language handler on a real editing control, driven by typing: member lists after ".", call tips
// after "(" and the text a chosen completion puts in.
class tst_LanguageHandler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dotOpensMembersOfKnownObjectsOnly_data();
    void dotOpensMembersOfKnownObjectsOnly();
    void choosingInsertsTheRestAndLeavesTheCaretAfterIt_data();
    void choosingInsertsTheRestAndLeavesTheCaretAfterIt();
    void membersNamedLikeTheirObjectKeepTheirStart_data();
    void membersNamedLikeTheirObjectKeepTheirStart();
    void tipFollowsTheArguments();
    void tipClosesAtOnceAfterAParenthesis();
    void userFunctionBeforeBuiltIn();
    void noTipInsideAComment();

private:
    // keyClicks sends each character as its own key event, so the handler reacts as it would to
    // real typing.
    void type(const QString &text) { QTest::keyClicks(m_editor.get(), text); }
    // SCI_AUTOCACTIVE is nonzero while the autocompletion list is open.
    bool listShown() const { return m_editor->SendScintilla(Sci::SCI_AUTOCACTIVE) != 0; }
    bool tipShown() const { return m_editor->SendScintilla(Sci::SCI_CALLTIPACTIVE) != 0; }

    // Loaded once from ref_objects.ini and passed to each handler that init creates.
    ObjectModel m_model;
    ObjectModel m_ownNames;     // members that begin with their object's name
    // Cleared in init so that functions added by one test do not reach the next.
    UserFunctionIndex m_users;
    // The editor receives only this handler's raw pointer, which is why cleanup resets the editor
    // first.
    std::unique_ptr<LanguageHandler> m_handler;
    std::unique_ptr<CodeEditor> m_editor;
};

void tst_LanguageHandler::initTestCase()
{
    m_model = ObjectModel::load(testData(QStringLiteral("ref_objects.ini")));
    m_ownNames = ObjectModel::load(testData(QStringLiteral("ref_objects_own_names.ini")));
    // Called once per process through the class, with newline-separated word lists.
    CodeEditor::registerLanguage("if\nfunction\nvar\nreturn\n", "document\nwindow\n");
}

void tst_LanguageHandler::init()
{
    m_users.clear();
    m_handler = std::make_unique<LanguageHandler>(m_model, m_users);
    m_editor = std::make_unique<CodeEditor>(1);
    m_editor->setLanguage(QStringLiteral("JavaScript"));
    m_editor->SetColorSyntax(true);
    m_editor->setLanguageHandler(m_handler.get());
    m_handler->attach(m_editor.get());
    m_handler->attach(m_editor.get());   // watched once all the same
    m_editor->resize(600, 300);
    m_editor->show();
    // Keys are sent only after the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void tst_LanguageHandler::cleanup()
{
    m_editor.reset();
    m_handler.reset();
}

void tst_LanguageHandler::dotOpensMembersOfKnownObjectsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shown");

    QTest::newRow("object") << "document." << true;
    // Object names match in any letter case, and also after an expression such as "x = ".
    QTest::newRow("object in another case") << "x = Document." << true;
    QTest::newRow("no object") << "foo." << false;
    // Untyped is listed among the objects but has no typed members, so no list opens for it.
    QTest::newRow("object without typed members") << "Untyped." << false;
}

void tst_LanguageHandler::dotOpensMembersOfKnownObjectsOnly()
{
    QFETCH(QString, typed);
    QFETCH(bool, shown);

    type(typed);
    QCOMPARE(listShown(), shown);
    if (!shown)
        return;
    QStringList items;
    // Items take the "word?image" form of the control's list. Of document's members only write and
    // cookie appear: the bare name is not a member and the blank one is left out.
    QVERIFY(m_handler->wordListWanted(*m_editor, items));
    QCOMPARE(items, (QStringList{"write?4", "cookie?3"}));
}

void tst_LanguageHandler::choosingInsertsTheRestAndLeavesTheCaretAfterIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");

    QTest::newRow("rest of a typed start") << "String.sub" << "String.substring;";
    QTest::newRow("whole word typed") << "String.length" << "String.length;";
    QTest::newRow("nothing typed after the dot") << "String." << "String.length;";
}

void tst_LanguageHandler::choosingInsertsTheRestAndLeavesTheCaretAfterIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, line);

    // The ";" after the caret shows that text to its right is kept and that the caret stops before
    // it.
    m_editor->SetText(QStringLiteral(";\nnext"));
    m_editor->SetCaret(0, 0);
    type(typed);
    QVERIFY(listShown());
    // SCI_AUTOCCOMPLETE inserts the selected item. With nothing typed after "String." that is the
    // first item, length.
    m_editor->SendScintilla(Sci::SCI_AUTOCCOMPLETE);
    QVERIFY(!listShown());
    QCOMPARE(m_editor->GetLine(0), line);
    // Just after the inserted text, before the ";" that followed the caret.
    const EditorRange caret = m_editor->GetSel();
    // Worked: "String.substring;" has 17 characters, so the caret must sit at column 16.
    QCOMPARE(caret, (EditorRange{0, int(line.size()) - 1, 0, int(line.size()) - 1}));
}

void tst_LanguageHandler::membersNamedLikeTheirObjectKeepTheirStart_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("line");

    // Each row checks that the word before the dot is kept and only the member is inserted, even
    // when the member begins with that same word in some letter case.
    QTest::newRow("nothing typed, member starts with the object") << "document." << "documentElement"
                                                                  << "document.documentElement;";
    QTest::newRow("other letter case") << "Node." << "nodeName" << "Node.nodeName;";
    QTest::newRow("member is the object's name") << "window." << "window" << "window.window;";
    QTest::newRow("start of the member typed") << "document.doc" << "documentElement" << "document.documentElement;";
    QTest::newRow("after an expression") << "x = window." << "location" << "x = window.location;";
}

void tst_LanguageHandler::membersNamedLikeTheirObjectKeepTheirStart()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, line);

    // Replaces the handler from init with one over m_ownNames. The next line hands it to the
    // editor before any key is sent.
    m_handler = std::make_unique<LanguageHandler>(m_ownNames, m_users);
    m_editor->setLanguageHandler(m_handler.get());
    m_handler->attach(m_editor.get());
    m_editor->SetText(QStringLiteral(";"));
    m_editor->SetCaret(0, 0);
    type(typed);
    QVERIFY(listShown());
    // SCI_AUTOCSELECT moves the list selection to the first item that starts with the given UTF-8
    // text.
    m_editor->SendScintilla(Sci::SCI_AUTOCSELECT, 0UL, chosen.toUtf8().constData());
    m_editor->SendScintilla(Sci::SCI_AUTOCCOMPLETE);
    QCOMPARE(m_editor->GetLine(0), line);
    const int caret = int(line.size()) - 1;
    QCOMPARE(m_editor->GetSel(), (EditorRange{0, caret, 0, caret}));
}

void tst_LanguageHandler::tipFollowsTheArguments()
{
    type(QStringLiteral("x = sum("));
    QVERIFY(tipShown());
    // The signature comes from the model's built-in signature group for sum, and argument 0 is
    // highlighted before anything is typed.
    QCOMPARE(m_editor->callTip().text, QStringLiteral("sum(x, y, z)"));
    QCOMPARE(m_editor->callTip().highlightedArgument, 0);
    type(QStringLiteral("1, 2"));
    // QTRY_ waits up to its timeout, so an update that arrives after the key event still counts.
    // After "1, 2" one comma has been typed, which selects argument 1.
    QTRY_COMPARE(m_editor->callTip().highlightedArgument, 1);
    QVERIFY(tipShown());
    type(QStringLiteral(")"));
    // The closing ")" ends the call, and the tip must close.
    QTRY_VERIFY(!tipShown());
}

void tst_LanguageHandler::tipClosesAtOnceAfterAParenthesis()
{
    type(QStringLiteral("if (a) sum("));
    QTRY_VERIFY(!tipShown());
    // callTip().visible must agree with the control's own call-tip state.
    QVERIFY(!m_editor->callTip().visible);
}

void tst_LanguageHandler::userFunctionBeforeBuiltIn()
{
    // A user function with the same name as a built-in takes precedence over the built-in sum(x,
    // y, z).
    m_users.AddFunc(QStringLiteral("sum"), QStringLiteral("a, b"));
    type(QStringLiteral("sum("));
    QVERIFY(tipShown());
    QCOMPARE(m_editor->callTip().text, QStringLiteral("sum(a, b)"));

    // A blank asks as well; here the built-in signature answers.
    QTest::keyClick(m_editor.get(), Qt::Key_Return);
    // substring has no user entry, so its built-in signature answers; the trailing blank asks for
    // the tip as "(" does.
    type(QStringLiteral("substring "));
    QVERIFY(tipShown());
    QCOMPARE(m_editor->callTip().text, QStringLiteral("substring(start, end)"));
}

void tst_LanguageHandler::noTipInsideAComment()
{
    // Inside a "//" comment "(" opens nothing. On the next line, outside the comment, the same
    // text does.
    type(QStringLiteral("// sum("));
    QVERIFY(!tipShown());
    QTest::keyClick(m_editor.get(), Qt::Key_Return);
    type(QStringLiteral("sum("));
    QVERIFY(tipShown());
}

QTEST_MAIN(tst_LanguageHandler)
#include "tst_languagehandler.moc"
