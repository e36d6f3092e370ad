/*
 * Tests search and replace on CodeEditor controls, first by calling EditorSearch directly and then
 * by typing and clicking in the frmBuscar dialog, whose widgets are found by object name. The last
 * search text and its options are kept between calls and across controls, which Search Next relies
 * on, so each test starts from reset shared state. Texts are set and read as marked strings.
 * ScriptedDialogs records any prompt, so tests can require that the dialog reports in itself and
 * asks nothing.
 */
#include "documents/frmbuscar.h"
#include "editor/codeeditor.h"
#include "editor/editorcommands.h"
#include "editor/editorsearch.h"
#include "editor/markedtext.h"
#include "support/scripteddialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Sci = QsciScintillaBase;

Q_DECLARE_METATYPE(SearchOutcome::Kind)

// Search and replace on editing controls, through EditorSearch and through the Search and Replace dialog.
class tst_Busqueda : public QObject {
    Q_OBJECT
private slots:
    void init();

    void find_data();
    void find();
    void inSelectionKeepsToItsRange();
    void replaceAllIsOneUndoStepWithABusyCursor();
    void replaceOneReplacesAMatchThenFindsTheNext();
    void badPatternChangesNothing();
    void searchNextRepeatsTheLastSearchInAnyDocument();
    void replaceAllOverALargeText();

    void dialogOpensFromTheCommandsOverItsWindow();
    void dialogProposesTheSelectionOrTheLastText();
    void dialogSearchesTheActiveDocumentWithItsOptions();
    void dialogReportsInItself_data();
    void dialogReportsInItself();
};

namespace {

// A dialog over a window, acting on whichever of two controls is "active".
struct DialogFixture {
    QMainWindow window;
    CodeEditor first{1};
    CodeEditor second{2};
    CodeEditor *active = &first;
    // Members are built in declaration order, so the window and both controls exist before the
    // dialog, and the dialog is destroyed first. The lambda reads active at each call, so setting
    // active, even to null, redirects the dialog's next action.
    frmBuscar dialog{&window, [this] { return active; }};

    template <typename W>
    W *child(const char *name)
    {
        // Looks the widget up by object name; a wrong name trips the assertion wherever Q_ASSERT
        // is active.
        W *widget = dialog.findChild<W *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    void type(const char *combo, const QString &text) { child<QComboBox>(combo)->setEditText(text); }
    void check(const char *name, bool on) { child<QAbstractButton>(name)->setChecked(on); }
    void click(const char *name) { child<QPushButton>(name)->click(); }
};

} // namespace

void tst_Busqueda::init()
{
    // Search state is shared across editors and kept between calls, so it is reset for each test,
    // and the dialog handler is emptied too.
    EditorCommands::resetSharedState();
    EditorSearch::setDialogHandler({});
}

void tst_Busqueda::find_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("after");
    QTest::addColumn<SearchOutcome::Kind>("kind");

    // In these strings ^ and | bracket the selection and a lone | is the caret. As the row names
    // use them, c counts case, u searches up, n stops at the end, w keeps to whole words and r
    // reads a regular expression.
    QTest::newRow("down from the caret, case counting") << "foo |Foo foo" << "foo" << "c" << "foo Foo ^foo|" << SearchOutcome::Found;
    QTest::newRow("on from a found match") << "^foo| foo" << "foo" << "" << "foo ^foo|" << SearchOutcome::Found;
    QTest::newRow("up") << "foo foo |foo" << "foo" << "u" << "foo ^foo| foo" << SearchOutcome::Found;
    QTest::newRow("up from a found match") << "foo ^foo| foo" << "foo" << "u" << "^foo| foo foo" << SearchOutcome::Found;
    // From "foo bar|" no foo lies ahead, so the search goes round to the first foo and reports
    // Wrapped rather than Found.
    QTest::newRow("round the end") << "foo bar| baz" << "foo" << "" << "^foo| bar baz" << SearchOutcome::Wrapped;
    QTest::newRow("round the start") << "bar |foo bar foo" << "foo" << "u" << "bar foo bar ^foo|" << SearchOutcome::Wrapped;
    QTest::newRow("no wrap") << "foo bar| baz" << "foo" << "n" << "foo bar| baz" << SearchOutcome::NotFound;
    QTest::newRow("no wrap up") << "foo bar| baz" << "baz" << "nu" << "foo bar| baz" << SearchOutcome::NotFound;
    // The selected match is the only one: the search goes round and selects it again, which counts
    // as Wrapped.
    QTest::newRow("the only match again") << "^foo| bar" << "foo" << "" << "^foo| bar" << SearchOutcome::Wrapped;
    // foo_x and foo1 are passed over because the underscore and the digit join foo into a longer
    // word, while the full stop ends it.
    QTest::newRow("whole word") << "|foo_x foo1 foo." << "foo" << "w" << "foo_x foo1 ^foo|." << SearchOutcome::Found;
    // x* matches empty text at the caret; that empty match is skipped, and the next one, at offset
    // 1, leaves an empty selection with the caret between a and b.
    QTest::newRow("empty match moves on") << "|ab" << "x*" << "r" << "a|b" << SearchOutcome::Found;
    // $ matches before the CR of a CR LF ending, so b. takes bc.
    QTest::newRow("regex at a CR LF line end") << "x\r\n|abc\r\nabd" << "b.$" << "r" << "x\r\na^bc|\r\nabd" << SearchOutcome::Found;
    // The emoji and é take several bytes each; the match must still land on the right character,
    // and without c the capital X finds x.
    QTest::newRow("past non-ASCII text") << QString::fromUtf8("😀 é| x") << "X" << "" << QString::fromUtf8("😀 é ^x|")
                                         << SearchOutcome::Found;
    QTest::newRow("nothing") << "a|bc" << "x" << "" << "a|bc" << SearchOutcome::NotFound;
}

void tst_Busqueda::find()
{
    QFETCH(QString, before);
    QFETCH(QString, search);
    QFETCH(QString, options);
    QFETCH(QString, after);
    QFETCH(SearchOutcome::Kind, kind);
    CodeEditor editor(1);
    setMarked(editor, before);
    QCOMPARE(EditorSearch::find(editor, search, optionsOf(options)).kind, kind);
    QCOMPARE(marked(editor), after);
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
}

void tst_Busqueda::inSelectionKeepsToItsRange()
{
    CodeEditor editor(1);
    // The selection from a2 to the end of a3 becomes the range that the s option keeps to.
    setMarked(editor, QStringLiteral("a1\n^a2\na3|\na4"));
    const SearchOptions inSelection = optionsOf(QStringLiteral("s"));
    QCOMPARE(EditorSearch::find(editor, QStringLiteral("a"), inSelection).kind, SearchOutcome::Found);
    QCOMPARE(marked(editor), QStringLiteral("a1\n^a|2\na3\na4"));
    QCOMPARE(EditorSearch::find(editor, QStringLiteral("a"), inSelection).kind, SearchOutcome::Found);
    QCOMPARE(marked(editor), QStringLiteral("a1\na2\n^a|3\na4"));
    // Round the end of the range, not of the text.
    QCOMPARE(EditorSearch::find(editor, QStringLiteral("a"), inSelection).kind, SearchOutcome::Wrapped);
    QCOMPARE(marked(editor), QStringLiteral("a1\n^a|2\na3\na4"));
    SearchOptions up = inSelection;
    up.forward = false;
    QCOMPARE(EditorSearch::find(editor, QStringLiteral("a"), up).kind, SearchOutcome::Wrapped);
    QCOMPARE(marked(editor), QStringLiteral("a1\na2\n^a|3\na4"));

    // The range is kept while a match inside it is selected; replacing all stays inside it too.
    const SearchOutcome replaced = EditorSearch::replaceAll(editor, QStringLiteral("a"), QStringLiteral("bb"), inSelection);
    QCOMPARE(replaced.kind, SearchOutcome::Found);
    QCOMPARE(replaced.count, 2);
    QCOMPARE(marked(editor), QStringLiteral("a1\n^bb2\nbb3|\na4"));
    // After this command the text must be back as it was, so the in-range replace all is taken
    // back in a single step.
    ExecuteCommand(editor, 129);
    QCOMPARE(editor.GetText(), QStringLiteral("a1\na2\na3\na4"));

    // A selection elsewhere is a new range; with nothing selected and no range there is nothing to search.
    setMarked(editor, QStringLiteral("^a1|\na2"));
    // Only the a of a1 lies in the new range, so one replacement is made and a2 is kept.
    QCOMPARE(EditorSearch::replaceAll(editor, QStringLiteral("a"), QStringLiteral("c"), inSelection).count, 1);
    QCOMPARE(editor.GetText(), QStringLiteral("c1\na2"));
    EditorSearch::clearScope(editor);
    setMarked(editor, QStringLiteral("a1|\na2"));
    QCOMPARE(EditorSearch::find(editor, QStringLiteral("a"), inSelection).kind, SearchOutcome::NoScope);
    QCOMPARE(marked(editor), QStringLiteral("a1|\na2"));
}

void tst_Busqueda::replaceAllIsOneUndoStepWithABusyCursor()
{
    CodeEditor editor(1);
    const QString text = QStringLiteral("foo Foo\r\nfoo bar foo");
    editor.SetText(text);
    editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    // The caret sits past the first line's foo, yet replace all still counts it: three
    // case-sensitive foo are replaced and Foo is left.
    editor.SetCaret(1, 2);
    QList<Qt::CursorShape> cursors;
    // Records the override cursor shape at every text change, or the arrow when no override is
    // set, to see what is shown during the replace.
    connect(&editor, &QsciScintilla::textChanged, this, [&cursors] {
        cursors << (QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor);
    });

    const SearchOutcome outcome =
        EditorSearch::replaceAll(editor, QStringLiteral("foo"), QStringLiteral("food"), optionsOf(QStringLiteral("c")));
    QCOMPARE(outcome.kind, SearchOutcome::Found);
    QCOMPARE(outcome.count, 3);
    QCOMPARE(editor.GetText(), QStringLiteral("food Foo\r\nfood bar food"));
    // The first change happens under the wait cursor, and the override is gone once replace all
    // returns.
    QVERIFY(!cursors.isEmpty());
    QCOMPARE(cursors.first(), Qt::WaitCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // After this command the original text is back with nothing left to undo, so all three
    // replacements were one step; the next command must put them back together.
    ExecuteCommand(editor, 129);
    QCOMPARE(editor.GetText(), text);
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
    ExecuteCommand(editor, 139);
    QCOMPARE(editor.GetText(), QStringLiteral("food Foo\r\nfood bar food"));

    // Nothing to replace: nothing changes, and there is nothing new to undo.
    editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    QCOMPARE(EditorSearch::replaceAll(editor, QStringLiteral("zzz"), QStringLiteral("y"), SearchOptions()).kind,
             SearchOutcome::NotFound);
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
}

void tst_Busqueda::replaceOneReplacesAMatchThenFindsTheNext()
{
    CodeEditor editor(1);
    const SearchOptions options = optionsOf(QStringLiteral("r"));
    setMarked(editor, QStringLiteral("|a1 b2 c3"));
    // The selection is no match yet: the first press only finds one.
    SearchOutcome outcome = EditorSearch::replaceOne(editor, QStringLiteral("([a-z])(\\d)"), QStringLiteral("\\2\\1"), options);
    QCOMPARE(outcome.count, 0);
    QCOMPARE(marked(editor), QStringLiteral("^a1| b2 c3"));
    // Now the selection is a match: \2\1 swaps the captures, so a1 becomes 1a, and the next match,
    // b2, is selected.
    outcome = EditorSearch::replaceOne(editor, QStringLiteral("([a-z])(\\d)"), QStringLiteral("\\2\\1"), options);
    QCOMPARE(outcome.count, 1);
    QCOMPARE(outcome.kind, SearchOutcome::Found);
    QCOMPARE(marked(editor), QStringLiteral("1a ^b2| c3"));
    // Up: the replacement is not found again.
    SearchOptions up = options;
    up.forward = false;
    // Going up, b2 becomes 2b; neither 1a nor 2b is a letter followed by a digit, so the search
    // goes round to c3 and reports Wrapped.
    outcome = EditorSearch::replaceOne(editor, QStringLiteral("([a-z])(\\d)"), QStringLiteral("\\2\\1"), up);
    QCOMPARE(outcome.count, 1);
    QCOMPARE(outcome.kind, SearchOutcome::Wrapped);
    QCOMPARE(marked(editor), QStringLiteral("1a 2b ^c3|"));
}

void tst_Busqueda::badPatternChangesNothing()
{
    CodeEditor editor(1);
    setMarked(editor, QStringLiteral("a(b|c"));
    // This search makes b the last good search text, and the state it leaves is what must survive
    // the bad patterns.
    EditorSearch::find(editor, QStringLiteral("b"), SearchOptions());
    const QString selected = marked(editor);
    const SearchOptions regex = optionsOf(QStringLiteral("r"));
    // All three calls run while the list is built, before any outcome is checked, so each later
    // call sees whatever the earlier ones left.
    for (const SearchOutcome &outcome :
         {EditorSearch::find(editor, QStringLiteral("a("), regex),
          EditorSearch::replaceOne(editor, QStringLiteral("a("), QStringLiteral("x"), regex),
          EditorSearch::replaceAll(editor, QStringLiteral("a("), QStringLiteral("x"), regex)}) {
        QCOMPARE(outcome.kind, SearchOutcome::Invalid);
        QVERIFY2(outcome.error.startsWith(QLatin1String("Invalid regular expression: ")), qPrintable(outcome.error));
    }
    QCOMPARE(marked(editor), selected);
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
    // A text that cannot be used does not replace the last good one.
    QCOMPARE(EditorSearch::lastSearchText(), QStringLiteral("b"));
}

void tst_Busqueda::searchNextRepeatsTheLastSearchInAnyDocument()
{
    CodeEditor first(1);
    CodeEditor second(2);
    setMarked(first, QStringLiteral("|x FOO"));
    EditorSearch::find(first, QStringLiteral("foo"), optionsOf(QStringLiteral("w")));
    QCOMPARE(marked(first), QStringLiteral("x ^FOO|"));

    // F3 and Shift+F3 elsewhere keep the text and its options (any case, whole words), and go round.
    setMarked(second, QStringLiteral("Foo fool |foo"));
    // fool is never chosen, because the whole-word option goes along with the text.
    ExecuteCommand(second, 176);
    QCOMPARE(marked(second), QStringLiteral("Foo fool ^foo|"));
    ExecuteCommand(second, 176);
    QCOMPARE(marked(second), QStringLiteral("^Foo| fool foo"));
    ExecuteCommand(second, 174);
    QCOMPARE(marked(second), QStringLiteral("Foo fool ^foo|"));
    QVERIFY(!second.SendScintilla(Sci::SCI_CANUNDO));
}

void tst_Busqueda::replaceAllOverALargeText()
{
    // Far over the slices single searches decode: every match counts, and one undo takes them all back.
    QByteArray line("var total = total + count; // total\r\n");
    QByteArray text;
    // Each line holds total three times, so replace all must make 3 × 200000 = 600000
    // replacements.
    const int lines = 200000;
    text.reserve(line.size() * lines);
    for (int i = 0; i < lines; ++i)
        text += line;
    CodeEditor editor(1);
    editor.SendScintilla(Sci::SCI_APPENDTEXT, uintptr_t(text.size()), text.constData());
    editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    const SearchOutcome outcome =
        EditorSearch::replaceAll(editor, QStringLiteral("total"), QStringLiteral("sum"), optionsOf(QStringLiteral("cw")));
    QCOMPARE(outcome.count, 3 * lines);
    QCOMPARE(editor.GetLine(lines - 1), QStringLiteral("var sum = sum + count; // sum"));
    // sum is two characters shorter than total, so the text shrinks by 2 × 600000 = 1200000 bytes;
    // one undo command must restore the full length.
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETLENGTH), long(text.size()) - 2L * 3 * lines);
    ExecuteCommand(editor, 129);
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETLENGTH), long(text.size()));
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
}

void tst_Busqueda::dialogOpensFromTheCommandsOverItsWindow()
{
    ScriptedDialogs answers;
    auto *window = new QMainWindow;
    CodeEditor editor(1);
    editor.SetText(QStringLiteral("abc"));
    frmBuscar::instalar(window, [&editor] { return &editor; });

    // This command must open a visible, non-modal tool window whose parent is the window, in
    // search mode with the replace box hidden.
    ExecuteCommand(editor, 178);
    auto *dialog = window->findChild<frmBuscar *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(dialog->parentWidget(), window);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Search"));
    QVERIFY(!dialog->modoReemplazo());
    QVERIFY(dialog->findChild<QComboBox *>(QStringLiteral("txtReemplazar"))->isHidden());

    // The other command reuses the same dialog and switches it to replace mode, with no prompt
    // shown.
    ExecuteCommand(editor, 169);
    QCOMPARE(window->findChildren<frmBuscar *>().size(), 1);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Replace"));
    QVERIFY(dialog->modoReemplazo());
    QVERIFY(!dialog->findChild<QComboBox *>(QStringLiteral("txtReemplazar"))->isHidden());
    QVERIFY(answers.asked.isEmpty());

    // Without the window the commands fall back to their prompts.
    delete window;
    ExecuteCommand(editor, 178);
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.at(0).kind, QStringLiteral("input"));
}

void tst_Busqueda::dialogProposesTheSelectionOrTheLastText()
{
    DialogFixture f;
    EditorSearch::remember(QStringLiteral("last"), SearchOptions());
    setMarked(f.first, QStringLiteral("one ^two| three\nfour"));
    // A selection within one line is proposed as the search text, and in-selection stays off.
    f.dialog.mostrar(false);
    QCOMPARE(f.child<QComboBox>("txtBuscar")->currentText(), QStringLiteral("two"));
    QVERIFY(!f.child<QCheckBox>("chkSeleccion")->isChecked());

    // A selection over lines is searched in rather than searched for.
    setMarked(f.first, QStringLiteral("o^ne two three\nfo|ur"));
    f.dialog.mostrar(true);
    QCOMPARE(f.child<QComboBox>("txtBuscar")->currentText(), QStringLiteral("last"));
    QVERIFY(f.child<QCheckBox>("chkSeleccion")->isChecked());
    f.type("txtBuscar", QStringLiteral("o"));
    f.type("txtReemplazar", QStringLiteral("0"));
    f.click("cmdReemplazarTodo");
    // Only the o after the selection's start are replaced; the o of one lies before it, so the
    // text becomes tw0 and f0ur.
    QCOMPARE(f.first.GetText(), QStringLiteral("one tw0 three\nf0ur"));
}

void tst_Busqueda::dialogSearchesTheActiveDocumentWithItsOptions()
{
    DialogFixture f;
    setMarked(f.first, QStringLiteral("|Alpha alpha"));
    setMarked(f.second, QStringLiteral("alpha| ALPHA alphabet"));
    f.dialog.mostrar(false);
    f.type("txtBuscar", QStringLiteral("alpha"));
    f.check("chkMayusculas", true);
    // With case counted, Alpha is passed over and alpha is selected.
    f.click("cmdBuscar");
    QCOMPARE(marked(f.first), QStringLiteral("Alpha ^alpha|"));

    f.active = &f.second;
    f.check("chkMayusculas", false);
    f.check("chkPalabra", true);
    // In the second control with case off and whole words on, ALPHA is taken while alphabet is
    // not, and the first control keeps its selection.
    f.click("cmdBuscar");
    QCOMPARE(marked(f.second), QStringLiteral("alpha ^ALPHA| alphabet"));
    QCOMPARE(marked(f.first), QStringLiteral("Alpha ^alpha|"));
    f.check("optArriba", true);
    f.click("cmdBuscar");
    QCOMPARE(marked(f.second), QStringLiteral("^alpha| ALPHA alphabet"));

    // Search Next takes over the dialog's last search.
    ExecuteCommand(f.second, 176);
    QCOMPARE(marked(f.second), QStringLiteral("alpha ^ALPHA| alphabet"));

    // Enter in the text searches again.
    QTest::keyClick(f.child<QComboBox>("txtBuscar")->lineEdit(), Qt::Key_Return);
    QCOMPARE(marked(f.second), QStringLiteral("^alpha| ALPHA alphabet"));

    // The texts searched for are offered again, newest first.
    f.type("txtBuscar", QStringLiteral("beta"));
    f.click("cmdBuscar");
    const QComboBox *history = f.child<QComboBox>("txtBuscar");
    // alpha was searched for three times but is offered only once.
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->itemText(0), QStringLiteral("beta"));
    QCOMPARE(history->itemText(1), QStringLiteral("alpha"));
}

void tst_Busqueda::dialogReportsInItself_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");

    // An empty message means a plain find succeeded without comment.
    QTest::newRow("found") << "|a b a" << "b" << false << "cmdBuscar" << "a ^b| a" << "";
    QTest::newRow("wrapped") << "a b| a" << "b" << false << "cmdBuscar" << "a ^b| a"
                             << "Passed the end: searched on from the start.";
    QTest::newRow("not found") << "a b| a" << "c" << false << "cmdBuscar" << "a b| a" << "Cannot find \"c\".";
    // Both a are replaced by x; the count appears in the message, in the singular for one.
    QTest::newRow("replace all") << "a b| a" << "a" << false << "cmdReemplazarTodo" << "|x b x" << "2 replacements made.";
    QTest::newRow("replace all, one") << "a b| a" << "b" << false << "cmdReemplazarTodo" << "a |x a" << "1 replacement made.";
    QTest::newRow("replace all, none") << "a b| a" << "c" << false << "cmdReemplazarTodo" << "a b| a"
                                       << "Cannot find \"c\".";
    QTest::newRow("bad regex, find") << "a b| a" << "(b" << true << "cmdBuscar" << "a b| a"
                                     << "Invalid regular expression: missing closing parenthesis (at position 3).";
    QTest::newRow("bad regex, replace") << "a b| a" << "b)" << true << "cmdReemplazar" << "a b| a"
                                        << "Invalid regular expression: unmatched closing parenthesis (at position 2).";
    QTest::newRow("bad regex, replace all") << "a b| a" << "[" << true << "cmdReemplazarTodo" << "a b| a"
                                            << "Invalid regular expression: missing terminating ] for character class (at position 2).";
    QTest::newRow("empty text") << "a b| a" << "" << false << "cmdReemplazarTodo" << "a b| a" << "Type the text to search for.";
}

void tst_Busqueda::dialogReportsInItself()
{
    QFETCH(QString, before);
    QFETCH(QString, search);
    QFETCH(bool, regex);
    QFETCH(QString, button);
    QFETCH(QString, after);
    QFETCH(QString, message);
    ScriptedDialogs answers;
    DialogFixture f;
    setMarked(f.first, before);
    f.dialog.mostrar(true);
    f.type("txtBuscar", search);
    f.type("txtReemplazar", QStringLiteral("x"));
    f.check("chkExpresion", regex);
    f.click(qPrintable(button));
    // Every outcome is reported by the dialog's own message; no prompt is recorded.
    QCOMPARE(f.dialog.mensaje(), message);
    QCOMPARE(marked(f.first), after);
    QVERIFY(answers.asked.isEmpty());
    // Rows with a bad pattern or no text must change nothing, keep nothing in the history and drop
    // their message once the text is edited.
    const bool bad = message.startsWith(QLatin1String("Invalid")) || search.isEmpty();
    if (bad) {
        QVERIFY(!f.first.SendScintilla(Sci::SCI_CANUNDO));
        QCOMPARE(f.child<QComboBox>("txtBuscar")->count(), 0);   // not kept for another time
        // The message goes as soon as the text is being mended.
        f.type("txtBuscar", QStringLiteral("b"));
        QCOMPARE(f.dialog.mensaje(), QString());
    }

    f.active = nullptr;
    f.click("cmdBuscar");
    QCOMPARE(f.dialog.mensaje(), QStringLiteral("There is no document to search in."));
}

QTEST_MAIN(tst_Busqueda)
#include "tst_busqueda.moc"
