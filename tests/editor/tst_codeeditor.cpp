/*
 * Tests of CodeEditor, the Scintilla-based editor control. They cover byte-exact load and save,
 * the modified state, line breaks and charsets, line and column positions, colours and fonts, the
 * numbered commands run through ExecuteCommand, bookmarks and dividers, search and replace, the
 * completion list and call tips handed to an EditorLanguageHandler, key and mouse signals, and
 * printing. initTestCase registers the word lists once for the whole run. init resets the state
 * the commands share between editors, so one test's search does not reach the next. Prompts are
 * answered by ScriptedDialogs, texts with a caret and a selection go through setMarked and marked,
 * and many checks ask the control directly with SendScintilla.
 */
#include "editor/codeeditor.h"
#include "editor/editorcommands.h"
#include "editor/editorsearch.h"
#include "editor/markedtext.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <Qsci/qscilexercpp.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using Sci = QsciScintillaBase;

namespace {

// Builds a path inside the temporary directory from a Latin-1 name.
QString tempPath(const QTemporaryDir &dir, const char *name)
{
    return dir.filePath(QString::fromLatin1(name));
}

// Gives the SHA-256 of the file's bytes; a file that cannot be opened hashes as empty input.
QByteArray hashOf(const QString &path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (f.open(QIODevice::ReadOnly))
        hash.addData(&f);
    return hash.result();
}

// A language handler whose answers the tests set and whose calls it records, so the tests can see
// what the editor hands over.
class FakeHandler : public EditorLanguageHandler {
public:
    // The list order is kept on purpose: "substring" comes before "length", although sorting would
    // put it after.
    QStringList listItems{QStringLiteral("substring"), QStringLiteral("length")};
    // Returned when a word is chosen. With true the editor inserts the word; with false the test
    // expects the text to stay as it was.
    bool chosenAnswer = false;
    // Every word chosen from the list, in order, so duplicate calls show up.
    QStringList chosen;
    // Returned by tipWanted; the tests show a tip for this nonzero value and none for 0.
    int tipKind = 4;
    // How many signatures the tip offers for the arrows to step through.
    int tipFunctionCount = 1;
    // Counts tipUpdate calls, so a test can see that typing reached the handler.
    int tipUpdates = 0;

    bool wordListWanted(CodeEditor &, QStringList &items) override
    {
        items = listItems;
        return true;
    }
    bool wordListChosen(CodeEditor &, const QString &text) override
    {
        chosen << text;
        return chosenAnswer;
    }
    int tipWanted(CodeEditor &) override { return tipKind; }
    void tipStarting(CodeEditor &, CallTip &tip) override
    {
        tip.text = QStringLiteral("sum(a, b)");
        tip.highlightedArgument = 0;
        tip.functionCount = tipFunctionCount;
    }
    void tipUpdate(CodeEditor &editor, CallTip &tip) override
    {
        ++tipUpdates;
        // Counts the commas typed since the tip began; a ")" closes it.
        const QString line = editor.GetLine(tip.startLine).mid(tip.startColumn);
        tip.highlightedArgument = int(line.count(QLatin1Char(',')));
        // Signature 0 has two arguments and any other has three, so a step to the next signature
        // shows in the text.
        tip.text = tip.currentFunction == 0 ? QStringLiteral("sum(a, b)") : QStringLiteral("sum(a, b, c)");
        tip.visible = !line.contains(QLatin1Char(')'));
    }
};

} // namespace

class tst_CodeEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void loadSaveRoundTrip_data();
    void loadSaveRoundTrip();
    void largeFileRoundTrip();
    void modifiedFollowsLoadSaveAndEdits();
    void failuresReportErrorsAndKeepState();
    void enterTypesTheDocumentsLineBreak_data();
    void enterTypesTheDocumentsLineBreak();
    void textOperations();
    void windows1252DocumentThatGainsCjkSavesAsUtf8();
    void clipboard();
    void viewLines();
    void linesAndPositions_data();
    void linesAndPositions();
    void currentWordAndTokenKind_data();
    void currentWordAndTokenKind();

    void colorsReachTheControl_data();
    void colorsReachTheControl();
    void highlightedLineIsPaintedInItsColor();
    void copyAppearanceMakesATwin();
    void dividersToggleMoveAndAreDrawn();

    void commands_data();
    void commands();
    void unknownCommandDoesNothing();
    void whiteSpaceShownAndHidden();
    void bookmarks();
    void gotoLineAsksForALine_data();
    void gotoLineAsksForALine();
    void searchAndReplace();
    void completionListAndCallTipReachTheHandler();
    void tipsAnswerOnceHoweverOftenShown();

    void keysAndMouse();
    void printsToPdf();
};

void tst_CodeEditor::initTestCase()
{
    // The first list gives KeywordToken words ("if") and the second gives ScopeToken words
    // ("document"), as the token-kind rows expect.
    CodeEditor::registerLanguage("if\nfunction\nvar\nreturn\n", "document\nwindow\n");
}

void tst_CodeEditor::init()
{
    // Clears the search text the commands keep across editors, so a search from an earlier test
    // cannot be found by Search Next.
    EditorCommands::resetSharedState();
}

void tst_CodeEditor::loadSaveRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every fixture named text_* becomes a row, so adding a fixture adds a case.
    const QDir data(testData(QString()));
    for (const QString &name : data.entryList({QStringLiteral("text_*")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << readAll(data.filePath(name));
    // 256 KiB of random bytes, seeded with 99 so every run gets the same data; invalid text must
    // still come back byte for byte.
    QByteArray random(256 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(99);
    for (char &c : random)
        c = char(generator.bounded(256));
    QTest::newRow("random binary") << random;
}

void tst_CodeEditor::loadSaveRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QFile in(tempPath(dir, "in.js"));
    QVERIFY(in.open(QIODevice::WriteOnly));
    in.write(bytes);
    in.close();

    CodeEditor editor(1);
    QVERIFY(editor.LoadFile(in.fileName()));
    // Loading sets the save point and leaves no undo history, so the document is unmodified and
    // nothing can be undone.
    QVERIFY(!editor.IsModified());
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
    QVERIFY(editor.SaveFile(tempPath(dir, "out.js")));
    QCOMPARE(readAll(tempPath(dir, "out.js")), bytes);
}

void tst_CodeEditor::largeFileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = tempPath(dir, "big.js");
    const QByteArray line("function f(a, b) { return a + b; } // caf\xC3\xA9 \xE2\x82\xAC\r\n");
    // Enough lines to pass 50 MiB: the integer quotient rounds down, and the extra line takes the
    // file past it.
    const qint64 lines = 50 * 1024 * 1024 / line.size() + 1;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray block;
        // A block of 4096 lines is written whole; the last write takes only the lines still
        // missing.
        for (int i = 0; i < 4096; ++i)
            block += line;
        for (qint64 written = 0; written < lines; written += 4096)
            f.write(block.constData(), std::min<qint64>(4096, lines - written) * line.size());
    }

    CodeEditor editor(1);
    editor.setLanguage(QStringLiteral("JavaScript"));
    editor.SetColorSyntax(true);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(editor.LoadFile(path));
    const qint64 loadMs = timer.elapsed();
    // Every line ends in CRLF, so the control shows one more, empty, line after the last.
    QCOMPARE(editor.GetLineCount(), int(lines) + 1);
    QVERIFY(!editor.IsModified());
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
    // The control is expected to style the whole document in idle time rather than all at once
    // during load.
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETIDLESTYLING), long(Sci::SC_IDLESTYLING_ALL));

    timer.restart();
    QVERIFY(editor.SaveFile(tempPath(dir, "copy.js")));
    const qint64 saveMs = timer.elapsed();
    // The timings are only logged; no limit is asserted.
    qInfo("50 MB file: load %lld ms, save %lld ms", loadMs, saveMs);
    QCOMPARE(QFileInfo(tempPath(dir, "copy.js")).size(), QFileInfo(path).size());
    // The same size and SHA-256 show that the copy is byte for byte the same.
    QCOMPARE(hashOf(tempPath(dir, "copy.js")), hashOf(path));
}

void tst_CodeEditor::modifiedFollowsLoadSaveAndEdits()
{
    QTemporaryDir dir;
    CodeEditor editor(3);
    QVERIFY(editor.LoadFile(testData(QStringLiteral("text_utf8_lf.js"))));
    QVERIFY(!editor.IsModified());
    editor.InsertText(QStringLiteral("x"), editor.MakePosition(0, 0));
    QVERIFY(editor.IsModified());
    // The tests use command 129 as undo and 139 as redo. Undoing back to the loaded text returns
    // to the save point, so the document is no longer modified.
    ExecuteCommand(editor, 129);
    QVERIFY(!editor.IsModified());
    ExecuteCommand(editor, 139);
    QVERIFY(editor.IsModified());
    QVERIFY(editor.SaveFile(tempPath(dir, "saved.js")));
    QVERIFY(!editor.IsModified());
    // The saved file is the fixture with the inserted "x" in front.
    QCOMPARE(readAll(tempPath(dir, "saved.js")), "x" + readAll(testData(QStringLiteral("text_utf8_lf.js"))));
}

void tst_CodeEditor::failuresReportErrorsAndKeepState()
{
    QTemporaryDir dir;
    CodeEditor editor(2);
    // SetText counts as an edit, so the document starts out modified.
    editor.SetText(QStringLiteral("kept"));
    QVERIFY(editor.IsModified());

    // A failed load reports errno ENOENT and a message, and leaves the text in the control as it
    // was.
    QVERIFY(!editor.LoadFile(tempPath(dir, "missing.js")));
    QCOMPARE(editor.lastErrorNumber(), ENOENT);
    QVERIFY(!editor.lastErrorText().isEmpty());
    QCOMPARE(editor.GetText(), QStringLiteral("kept"));

    // A save into a folder that does not exist fails and leaves the document modified.
    QVERIFY(!editor.SaveFile(tempPath(dir, "no/such/folder.js")));
    QVERIFY(editor.lastErrorNumber() != 0);
    QVERIFY(!editor.lastErrorText().isEmpty());
    QVERIFY(editor.IsModified());

    // A failed insert changes nothing.
    QVERIFY(!editor.InsertFile(tempPath(dir, "missing.js"), editor.MakePosition(0, 0)));
    QCOMPARE(editor.GetText(), QStringLiteral("kept"));
}

void tst_CodeEditor::enterTypesTheDocumentsLineBreak_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::newRow("crlf file") << "text_utf8_bom_crlf.js" << QByteArray("\r\n");
    QTest::newRow("lf file") << "text_utf8_lf.js" << QByteArray("\n");
    QTest::newRow("cr file") << "text_cr.js" << QByteArray("\r");
    // A new document with no file types CRLF.
    QTest::newRow("new document") << QString() << QByteArray("\r\n");
}

void tst_CodeEditor::enterTypesTheDocumentsLineBreak()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, lineBreak);
    CodeEditor editor(1);
    if (!fixture.isEmpty())
        QVERIFY(editor.LoadFile(testData(fixture)));
    editor.SetCaret(0, 0);
    QTest::keyClick(&editor, Qt::Key_Return);
    QVERIFY(editor.GetText().toUtf8().startsWith(lineBreak));
    // The check for "\r" alone would also pass on "\r\n", so a CR file must not begin with CRLF.
    if (lineBreak == "\r")
        QVERIFY(!editor.GetText().startsWith(QLatin1String("\r\n")));
}

void tst_CodeEditor::textOperations()
{
    CodeEditor editor(1);
    setMarked(editor, QStringLiteral("one\r\n^tw|o\r\nthree"));

    // Text added at the end leaves the selection where it was.
    editor.AddText(QStringLiteral("\r\nfour"));
    QCOMPARE(marked(editor), QStringLiteral("one\r\n^tw|o\r\nthree\r\nfour"));

    // An insert before the selection moves it one column right, from 0..2 to 1..3.
    editor.InsertText(QStringLiteral("0"), editor.MakePosition(1, 0));
    QCOMPARE(editor.GetLine(1), QStringLiteral("0two"));
    QCOMPARE(editor.GetSel(), (EditorRange{1, 1, 1, 3}));   // still "tw"

    // The replacement leaves the caret after the new text with nothing selected.
    editor.ReplaceSelection(QStringLiteral("TW"));
    QCOMPARE(marked(editor), QStringLiteral("one\r\n0TW|o\r\nthree\r\nfour"));

    // Deleting a line takes its line break with it. Deleting the last line keeps the break of the
    // line before, which gives "one\r\nthree\r\n".
    editor.DeleteLine(1);
    QCOMPARE(editor.GetText(), QStringLiteral("one\r\nthree\r\nfour"));
    editor.DeleteLine(2);
    QCOMPARE(editor.GetText(), QStringLiteral("one\r\nthree\r\n"));

    // With the history emptied first, a single undo restoring the old text shows that SetText is
    // one undoable step.
    editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    editor.SetText(QStringLiteral("replaced"));
    ExecuteCommand(editor, 129);
    QCOMPARE(editor.GetText(), QStringLiteral("one\r\nthree\r\n"));

    // A file goes in where it is asked to, the selection stays as it was.
    editor.SetText(QStringLiteral("ab\ncd"));
    editor.SetSelection({0, 0, 0, 2});
    QVERIFY(editor.InsertFile(testData(QStringLiteral("text_no_break.js")), editor.MakePosition(1, 1)));
    QCOMPARE(editor.GetText(), QStringLiteral("ab\ncvar x = 1;d"));
    QCOMPARE(editor.GetSel(), (EditorRange{0, 0, 0, 2}));
}

void tst_CodeEditor::windows1252DocumentThatGainsCjkSavesAsUtf8()
{
    QTemporaryDir dir;
    CodeEditor editor(1);
    QVERIFY(editor.LoadFile(testData(QStringLiteral("text_cp1252_crlf.js"))));
    // The fixture is recognised as Windows-1252, and the euro sign shows as its Unicode character.
    QCOMPARE(editor.encoding().charset, TextEncoding::Charset::Windows1252);
    QVERIFY(editor.GetLine(0).startsWith(QStringLiteral("// € euro")));

    // Still representable: saved back in its own charset.
    QVERIFY(editor.SaveFile(tempPath(dir, "same.js")));
    QCOMPARE(readAll(tempPath(dir, "same.js")), readAll(testData(QStringLiteral("text_cp1252_crlf.js"))));

    // 中 has no Windows-1252 byte, so the save switches the document to UTF-8 and writes all of it
    // in UTF-8.
    editor.InsertText(QStringLiteral("中"), editor.MakePosition(0, 2));
    QVERIFY(editor.SaveFile(tempPath(dir, "cjk.js")));
    QCOMPARE(editor.encoding().charset, TextEncoding::Charset::Utf8);
    QCOMPARE(QString::fromUtf8(readAll(tempPath(dir, "cjk.js"))), editor.GetText());
}

void tst_CodeEditor::clipboard()
{
    CodeEditor editor(1);
    // Cut and Copy need a selection; Paste needs something on the clipboard and an editable
    // control.
    setMarked(editor, QStringLiteral("ab|c"));
    QVERIFY(!editor.CanCut());
    QVERIFY(!editor.CanCopy());
    setMarked(editor, QStringLiteral("^ab|c"));
    QVERIFY(editor.CanCut());
    QVERIFY(editor.CanCopy());
    editor.Copy();
    QVERIFY(editor.CanPaste());
    editor.SetCaret(0, 3);
    // Pasting "ab" at column 3 of "abc" gives "abcab" with the caret after it.
    editor.Paste();
    QCOMPARE(marked(editor), QStringLiteral("abcab|"));
    editor.SetSelection({0, 0, 0, 1});
    editor.Cut();
    QCOMPARE(marked(editor), QStringLiteral("|bcab"));
    editor.setReadOnly(true);
    QVERIFY(!editor.CanPaste());
}

void tst_CodeEditor::viewLines()
{
    CodeEditor editor(1);
    // A fixed size makes the visible line count finite; the 200 lines are more than fit.
    editor.resize(400, 300);
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QString::number(i);
    editor.SetText(lines.join(QLatin1Char('\n')));
    const int visible = editor.GetVisibleLineCount();
    const int lineHeight = int(editor.SendScintilla(Sci::SCI_TEXTHEIGHT, 0));
    QVERIFY(visible > 1);
    // The visible count cannot exceed the whole lines that fit in the viewport's height.
    QVERIFY(visible <= editor.viewport()->height() / lineHeight);
    QCOMPARE(editor.GetTopLine(), 0);
    editor.SetTopLine(120);
    QCOMPARE(editor.GetTopLine(), 120);

    // Selecting a line out of view brings it into view.
    editor.SelectLine(10);
    QCOMPARE(editor.selectedText(), QStringLiteral("10"));
    QVERIFY(editor.GetTopLine() <= 10 && 10 < editor.GetTopLine() + visible);
}

void tst_CodeEditor::linesAndPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<EditorRange>("set");
    QTest::addColumn<EditorRange>("got");
    QTest::addColumn<QString>("selected");
    QTest::newRow("forward") << "abc\r\ndef" << EditorRange{0, 1, 1, 2} << EditorRange{0, 1, 1, 2}
                             << QStringLiteral("bc\r\nde");
    QTest::newRow("backward comes out start first") << "abc\r\ndef" << EditorRange{1, 2, 0, 1}
                                                    << EditorRange{0, 1, 1, 2} << QStringLiteral("bc\r\nde");
    QTest::newRow("columns count characters") << "é€😀x\ny" << EditorRange{0, 1, 0, 3} << EditorRange{0, 1, 0, 3}
                                              << QStringLiteral("€😀");
    QTest::newRow("column past the line end stays on it") << "ab\ncd" << EditorRange{0, 1, 0, 99}
                                                           << EditorRange{0, 1, 0, 2} << QStringLiteral("b");
    QTest::newRow("line past the end") << "ab\ncd" << EditorRange{1, 0, 7, 0} << EditorRange{1, 0, 1, 2}
                                       << QStringLiteral("cd");
}

void tst_CodeEditor::linesAndPositions()
{
    QFETCH(QString, text);
    QFETCH(EditorRange, set);
    QFETCH(EditorRange, got);
    QFETCH(QString, selected);
    CodeEditor editor(1);
    editor.SetText(text);
    editor.SetSelection(set);
    QCOMPARE(editor.GetSel(), got);
    QCOMPARE(editor.selectedText(), selected);
    // The caret is at the end that was asked for last.
    const EditorPosition caret = editor.positionAt(editor.SendScintilla(Sci::SCI_GETCURRENTPOS));
    // Only rows whose start line is after their end line are asked backward, so the line test is
    // enough.
    const bool backward = set.startLine > set.endLine;
    QCOMPARE(caret, backward ? (EditorPosition{got.startLine, got.startCol}) : (EditorPosition{got.endLine, got.endCol}));

    // GetLine returns a line without its break, whichever of the three breaks it uses, and an
    // empty string past the last line.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    QCOMPARE(editor.GetLineCount(), int(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(editor.GetLine(i), lines.at(i));
    QCOMPARE(editor.GetLine(int(lines.size())), QString());

    // SetCaret collapses the selection to one point.
    editor.SetCaret(got.endLine, got.endCol);
    QCOMPARE(editor.GetSel(), (EditorRange{got.endLine, got.endCol, got.endLine, got.endCol}));
}

void tst_CodeEditor::currentWordAndTokenKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("kind");
    // The word is the whole word around the caret, or the word just before "(" or ".". After a
    // blank the word is still found, but the kind is NoParticularType. "$" counts as part of an
    // identifier.
    QTest::newRow("after a word") << "x = foo|" << "foo" << int(CodeEditor::PlainText);
    QTest::newRow("inside a word") << "fo|o" << "foo" << int(CodeEditor::PlainText);
    QTest::newRow("after an opening parenthesis") << "sum(|" << "sum" << int(CodeEditor::PlainText);
    QTest::newRow("after a dot") << "document.|" << "document" << int(CodeEditor::PlainText);
    QTest::newRow("after a blank") << "sum |" << "sum" << int(CodeEditor::NoParticularType);
    QTest::newRow("keyword") << "if|" << "if" << int(CodeEditor::KeywordToken);
    QTest::newRow("second word list") << "document|" << "document" << int(CodeEditor::ScopeToken);
    QTest::newRow("comment") << "// sum(|" << "sum" << int(CodeEditor::CommentToken);
    QTest::newRow("string") << "s = 'sum(|" << "sum" << int(CodeEditor::StringToken);
    QTest::newRow("number") << "x = 12|" << "12" << int(CodeEditor::NumberToken);
    QTest::newRow("identifier with dollar") << "$el|" << "$el" << int(CodeEditor::PlainText);
    QTest::newRow("start of text") << "|" << "" << int(CodeEditor::NoParticularType);
}

void tst_CodeEditor::currentWordAndTokenKind()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(int, kind);
    CodeEditor editor(1);
    // Colouring and a language are needed for the token kinds to come from the styles; the call
    // order matches colorsReachTheControl.
    editor.SetColorSyntax(true);
    QVERIFY(editor.setLanguage(QStringLiteral("JavaScript")));
    setMarked(editor, text);
    QCOMPARE(editor.GetCurrentWord(), word);
    QCOMPARE(editor.GetCurrentWordLength(), int(word.size()));
    QCOMPARE(editor.GetCaretTokenKind(), kind);
}

void tst_CodeEditor::colorsReachTheControl_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("style");     // the control's style that shows it, -1 when a marker does
    QTest::addColumn<bool>("back");
    QTest::newRow("Comments") << 14 << int(QsciLexerCPP::CommentLine) << false;
    QTest::newRow("Highlited Line") << 30 << -1 << true;
    QTest::newRow("KeyWords") << 8 << int(QsciLexerCPP::Keyword) << false;
    QTest::newRow("Line Number") << 26 << int(Sci::STYLE_LINENUMBER) << false;
    QTest::newRow("Line Number Background") << 27 << int(Sci::STYLE_LINENUMBER) << true;
    QTest::newRow("Numbers") << 6 << int(QsciLexerCPP::Number) << false;
    QTest::newRow("Operators") << 10 << int(QsciLexerCPP::Operator) << false;
    QTest::newRow("Scope") << 12 << int(QsciLexerCPP::KeywordSet2) << false;
    QTest::newRow("Strings") << 16 << int(QsciLexerCPP::DoubleQuotedString) << false;
    QTest::newRow("Normal Text") << 4 << int(QsciLexerCPP::Identifier) << false;
    QTest::newRow("Window Background") << 0 << int(Sci::STYLE_DEFAULT) << true;
    QTest::newRow("Bookmark") << 2 << -1 << false;
    QTest::newRow("Background Bookmark") << 3 << -1 << true;
}

void tst_CodeEditor::colorsReachTheControl()
{
    QFETCH(int, element);
    QFETCH(int, style);
    QFETCH(bool, back);
    // For element 14 this gives 0x123464, so red 0x64, green 0x34 and blue 0x12.
    const int colorRef = 0x123456 + element;   // COLORREF: red 0x56+element, green 0x34, blue 0x12
    QCOMPARE(EditorAppearance::fromColorRef(colorRef), QColor(0x56 + element, 0x34, 0x12));
    QCOMPARE(EditorAppearance::toColorRef(QColor(0x56 + element, 0x34, 0x12)), colorRef);

    CodeEditor editor(1);
    const int before = editor.GetColor(element);
    // Every element listed has a colour before any is set.
    QVERIFY(before >= 0);
    editor.SetColor(element, colorRef);
    QCOMPARE(editor.GetColor(element), colorRef);
    // Colouring switched on afterwards must not bring the defaults back.
    editor.SetColorSyntax(true);
    editor.setLanguage(QStringLiteral("JavaScript"));
    QCOMPARE(editor.GetColor(element), colorRef);
    if (style >= 0) {
        // The control keeps its colours as COLORREF numbers too.
        const long shown = editor.SendScintilla(back ? Sci::SCI_STYLEGETBACK : Sci::SCI_STYLEGETFORE, style);
        QCOMPARE(int(shown), colorRef);
    }
    // Setting one element must not change any other, so no other element shows the same value.
    for (int other : EditorAppearance::elements())
        if (other != element)
            QVERIFY2(editor.GetColor(other) != colorRef, qPrintable(QString::number(other)));
    // An element number the editor does not know gives -1.
    QCOMPARE(editor.GetColor(99), -1);
}

void tst_CodeEditor::highlightedLineIsPaintedInItsColor()
{
    CodeEditor editor(1);
    editor.resize(400, 200);
    editor.SetText(QStringLiteral("a\nb\nc"));
    // In COLORREF order 0x0000FF is red.
    editor.SetColor(EditorAppearance::HighlightedLine, 0x0000FF);   // red
    editor.setHighlightedLine(1);
    QCOMPARE(editor.highlightedLine(), 1);
    const int y = int(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, editor.positionOf(1, 0)))
                  + int(editor.SendScintilla(Sci::SCI_TEXTHEIGHT, 1)) / 2;
    const QImage image = editor.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(300, y), QColor(Qt::red));
    // -1 switches the highlight off.
    editor.setHighlightedLine(-1);
    QCOMPARE(editor.highlightedLine(), -1);
}

void tst_CodeEditor::copyAppearanceMakesATwin()
{
    CodeEditor first(1);
    first.SetColorSyntax(true);
    first.setLanguage(QStringLiteral("JavaScript"));
    first.SetColor(EditorAppearance::Strings, 0x0000FF);
    first.SetFontStyle(EditorAppearance::KeywordFont, EditorAppearance::Italic);
    QFont font(QStringLiteral("DejaVu Serif"), 14);
    font.setStrikeOut(true);
    first.setEditorFont(font);

    CodeEditor second(2);
    QCOMPARE(second.Language(), QString());
    // "Java" is not a language the editor knows, so the control keeps no language until the copy.
    QVERIFY(!second.setLanguage(QStringLiteral("Java")));
    // The copy brings language, colouring, colours, font styles and font, while the editor keeps
    // its own index of 2.
    second.copyAppearanceFrom(first);
    QCOMPARE(second.index(), 2);
    QCOMPARE(second.Language(), QStringLiteral("JavaScript"));
    QVERIFY(second.colorSyntax());
    QVERIFY(second.appearance() == first.appearance());
    QCOMPARE(second.editorFont().strikeOut(), true);
    QCOMPARE(int(second.SendScintilla(Sci::SCI_STYLEGETFORE, QsciLexerCPP::DoubleQuotedString)), 0x0000FF);
    QVERIFY(second.SendScintilla(Sci::SCI_STYLEGETITALIC, QsciLexerCPP::Keyword));
    QCOMPARE(int(second.SendScintilla(Sci::SCI_STYLEGETSIZE, QsciLexerCPP::Identifier)), 14);
    // Every style the lexer defines shows the editor's font, the preprocessor's inactive set included.
    char face[64] = {};
    second.SendScintilla(Sci::SCI_STYLEGETFONT, QsciLexerCPP::InactiveComment, face);
    QCOMPARE(QByteArray(face), QByteArray("DejaVu Serif"));
    QCOMPARE(int(second.SendScintilla(Sci::SCI_STYLEGETSIZE, QsciLexerCPP::InactiveDoubleQuotedString)), 14);

    // Going back to Normal clears both italic and bold on the keyword style.
    second.SetFontStyle(EditorAppearance::KeywordFont, EditorAppearance::Normal);
    QVERIFY(!second.SendScintilla(Sci::SCI_STYLEGETITALIC, QsciLexerCPP::Keyword));
    QVERIFY(!second.SendScintilla(Sci::SCI_STYLEGETBOLD, QsciLexerCPP::Keyword));
}

void tst_CodeEditor::dividersToggleMoveAndAreDrawn()
{
    CodeEditor editor(1);
    editor.resize(400, 200);
    editor.SetText(QStringLiteral("a\nb\nc\nd"));
    editor.SetDivider(2, true);
    QVERIFY(editor.HasDivider(2));
    editor.SetDivider(2, !editor.HasDivider(2));
    QVERIFY(!editor.HasDivider(2));
    // Two more toggles bring the divider back to off.
    editor.SetDivider(2, !editor.HasDivider(2));
    editor.SetDivider(2, !editor.HasDivider(2));
    QVERIFY(!editor.HasDivider(2));

    editor.SetDivider(2, true);
    editor.InsertText(QStringLiteral("new\n"), editor.MakePosition(0, 0));
    QVERIFY(editor.HasDivider(3));
    QVERIFY(!editor.HasDivider(2));
    QCOMPARE(editor.GetLine(3), QStringLiteral("c"));
    QCOMPARE(editor.GetText(), QStringLiteral("new\na\nb\nc\nd"));

    // Drawn along the top of its line, in the text's colour, not at the line below.
    editor.SetColor(EditorAppearance::NormalText, 0xFF0000);   // blue
    const int top = int(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, editor.positionOf(3, 0)));
    const int below = int(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, editor.positionOf(4, 0)));
    const QImage image = editor.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(300, top), QColor(Qt::blue));
    QVERIFY(image.pixelColor(300, below) != QColor(Qt::blue));
}

void tst_CodeEditor::commands_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("colouring");
    // In the texts, "|" is the caret and "^" the anchor. A 193 row whose selection ends at a line
    // start leaves that line and those after it alone, and in both 193 rows the empty line after
    // the last break stays.
    QTest::newRow("195 delete selection") << 195 << "a^bc|d" << "a|d" << false;
    QTest::newRow("195 no selection deletes nothing") << 195 << "ab|c" << "ab|c" << false;
    QTest::newRow("192 delete white space") << 192 << "a \t |\t b\n c" << "a|b\n c" << false;
    QTest::newRow("111 delete word to begin") << 111 << "foo bar|" << "foo |" << false;
    QTest::newRow("112 delete word to end") << 112 << "|foo bar" << "| bar" << false;
    QTest::newRow("158 delete line to begin") << 158 << "x\nabc|def\ny" << "x\n|def\ny" << false;
    QTest::newRow("159 delete line to end") << 159 << "abc|def\ny" << "abc|\ny" << false;
    QTest::newRow("160 delete line") << 160 << "a\r\nb|b\r\nc" << "a\r\n|c" << false;
    QTest::newRow("193 blank lines of the text") << 193 << "a\n \n\t\nb|\n" << "a\nb|\n" << false;
    QTest::newRow("193 blank lines of the selection") << 193 << "^ \na\n \n|\n \n" << "^a\n|\n \n" << false;
    QTest::newRow("107 select to word begin") << 107 << "foo ba|r" << "foo |ba^r" << false;
    QTest::newRow("102 select to word end") << 102 << "fo|o bar" << "fo^o| bar" << false;
    QTest::newRow("136 select line") << 136 << "a\r\nb|cd\r\ne" << "a\r\n^bcd|\r\ne" << false;
    QTest::newRow("164 select to line begin") << 164 << "x\nab|c" << "x\n|ab^c" << false;
    QTest::newRow("154 select to line end") << 154 << "a|bc\nd" << "a^bc|\nd" << false;
    QTest::newRow("137 select all") << 137 << "a|b\nc" << "|ab\nc^" << false;
    QTest::newRow("166 at an opening brace") << 166 << "|{ a }" << "{ a |}" << false;
    QTest::newRow("166 after a closing brace") << 166 << "{ a }|" << "|{ a }" << false;
    QTest::newRow("166 inside a block") << 166 << "{ {x} a| }" << "|{ {x} a }" << false;
    // This row needs colouring, so the lexer marks the quoted "{" as a string and the brace match
    // skips it.
    QTest::newRow("166 braces in strings do not count") << 166 << "{ s = '{'; a| }" << "|{ s = '{'; a }" << true;
    QTest::newRow("125 upper case") << 125 << "^abc|d" << "^ABC|d" << false;
    QTest::newRow("147 lower case") << 147 << "|ABC^D" << "|abc^D" << false;
    // Each word gets an upper-case first letter and lower case for the rest, accented letters
    // included; "2x" stays as it is because it begins with a digit.
    QTest::newRow("113 capitalise") << 113 << "^hello wORLD élan 2x|!" << "^Hello World Élan 2x|!" << false;
    QTest::newRow("113 keeps a backward selection") << 113 << "|ab cd^" << "|Ab Cd^" << false;
    QTest::newRow("163 indent block") << 163 << "^a\nb|\nc" << "^\ta\n\tb|\nc" << false;
    QTest::newRow("163 indent caret line") << 163 << "a|b\nc" << "\ta|b\nc" << false;
    // A selection ending at the start of a line leaves that line unindented, and the empty line
    // gets no tab.
    QTest::newRow("163 selection ending at a line start")
        << 163 << "^a\n\nb\n|c" << "^\ta\n\n\tb\n|c" << false;
    QTest::newRow("127 unindent block") << 127 << "^\ta\n\t\tb\nc|" << "^a\n\tb\nc|" << false;
    // The new line break is CRLF, the default of a document not loaded from a file, with the caret
    // on the new line.
    QTest::newRow("212 insert line") << 212 << "ab|c\nd" << "abc\r\n|\nd" << false;
}

void tst_CodeEditor::commands()
{
    QFETCH(int, number);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, colouring);
    CodeEditor editor(1);
    editor.SetColorSyntax(colouring);
    editor.setLanguage(QStringLiteral("JavaScript"));
    setMarked(editor, before);
    // Kept to check that undo brings this exact text back.
    const QString original = editor.GetText();
    ExecuteCommand(editor, number);
    QCOMPARE(marked(editor), after);

    // However many steps it took, one undo takes it back and one redo does it again.
    const QString changed = editor.GetText();
    // Commands that change nothing are not undone, since an undo would take back an earlier edit
    // or do nothing.
    if (changed != original) {
        ExecuteCommand(editor, 129);
        QCOMPARE(editor.GetText(), original);
        ExecuteCommand(editor, 139);
        QCOMPARE(editor.GetText(), changed);
    }
}

void tst_CodeEditor::unknownCommandDoesNothing()
{
    CodeEditor editor(1);
    setMarked(editor, QStringLiteral("a^b|c"));
    // Numbers the test treats as unknown; none may change the text, the selection or the undo
    // history.
    for (int number : {0, 1, 100, 224, 241, 244, 1000})
        ExecuteCommand(editor, number, true);
    QCOMPARE(marked(editor), QStringLiteral("a^b|c"));
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
}

void tst_CodeEditor::whiteSpaceShownAndHidden()
{
    CodeEditor editor(1);
    setMarked(editor, QStringLiteral("a \t|b"));
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETVIEWWS), long(Sci::SCWS_INVISIBLE));
    // Command 185 toggles between invisible white space and always visible, without touching the
    // text or the undo history.
    ExecuteCommand(editor, 185);
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETVIEWWS), long(Sci::SCWS_VISIBLEALWAYS));
    ExecuteCommand(editor, 185);
    QCOMPARE(editor.SendScintilla(Sci::SCI_GETVIEWWS), long(Sci::SCWS_INVISIBLE));
    QCOMPARE(marked(editor), QStringLiteral("a \t|b"));
    QVERIFY(!editor.SendScintilla(Sci::SCI_CANUNDO));
}

void tst_CodeEditor::bookmarks()
{
    CodeEditor editor(1);
    editor.SetText(QStringLiteral("0\n1\n2\n3\n4\n5"));
    editor.SetCaret(1, 0);
    // 204 toggles a bookmark on the caret line, 206 goes to the next one and 205 to the previous
    // one, each wrapping round; 207 clears them all.
    ExecuteCommand(editor, 204);
    editor.SetCaret(4, 0);
    ExecuteCommand(editor, 204);
    QVERIFY(editor.hasBookmark(1) && editor.hasBookmark(4));

    auto caretLine = [&] { return editor.GetSel().startLine; };
    editor.SetCaret(2, 1);
    ExecuteCommand(editor, 206);
    QCOMPARE(caretLine(), 4);
    ExecuteCommand(editor, 206);
    QCOMPARE(caretLine(), 1);   // round the end
    ExecuteCommand(editor, 205);
    QCOMPARE(caretLine(), 4);   // round the start
    ExecuteCommand(editor, 205);
    QCOMPARE(caretLine(), 1);

    ExecuteCommand(editor, 204);
    QVERIFY(!editor.hasBookmark(1));
    QVERIFY(editor.hasBookmark(4));

    // The bookmark key is the program's: the control only announces it.
    QSignalSpy user(&editor, &CodeEditor::userCommand);
    QTest::keyClick(&editor, Qt::Key_F2, Qt::ControlModifier);
    QCOMPARE(user.count(), 1);
    QCOMPARE(user.at(0).at(0).toInt(), 1);
    QCOMPARE(user.at(0).at(1).toInt(), CodeEditor::ToggleBookmarkCommand);

    ExecuteCommand(editor, 207);
    QVERIFY(!editor.hasBookmark(4));
    editor.SetCaret(2, 0);
    ExecuteCommand(editor, 206);
    // With no bookmarks left, Next leaves the caret where it is.
    QCOMPARE(caretLine(), 2);
    QCOMPARE(editor.GetText(), QStringLiteral("0\n1\n2\n3\n4\n5"));

    // Marks of one text do not stay behind on the next file loaded into the control.
    editor.setBookmark(0, true);
    editor.SetDivider(0, true);
    editor.setHighlightedLine(0);
    // Loading a file clears bookmarks, dividers and the highlighted line.
    QVERIFY(editor.LoadFile(testData(QStringLiteral("text_utf8_lf.js"))));
    QVERIFY(!editor.hasBookmark(0));
    QVERIFY(!editor.HasDivider(0));
    QCOMPARE(editor.highlightedLine(), -1);
}

void tst_CodeEditor::gotoLineAsksForALine_data()
{
    QTest::addColumn<QVariant>("answer");   // invalid: the prompt is cancelled
    QTest::addColumn<int>("line");
    QTest::newRow("third line") << QVariant(QStringLiteral("3")) << 2;
    QTest::newRow("blanks around") << QVariant(QStringLiteral(" 2 ")) << 1;
    QTest::newRow("beyond the end") << QVariant(QStringLiteral("99")) << 4;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 1;
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << 1;
    QTest::newRow("cancelled") << QVariant() << 1;
}

void tst_CodeEditor::gotoLineAsksForALine()
{
    QFETCH(QVariant, answer);
    QFETCH(int, line);
    ScriptedDialogs dialogs;
    // An invalid QVariant queues a cancelled prompt.
    dialogs.answerInput(answer.isValid() ? std::optional<QString>(answer.toString()) : std::nullopt);
    CodeEditor editor(1);
    editor.SetText(QStringLiteral("a\nb\nc\nd\ne"));
    editor.SetCaret(1, 1);
    // 168 asks once for a line and only moves the caret.
    ExecuteCommand(editor, 168, true);
    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked.at(0).kind, QStringLiteral("input"));
    QCOMPARE(editor.GetSel().startLine, line);
    QCOMPARE(editor.GetText(), QStringLiteral("a\nb\nc\nd\ne"));
}

void tst_CodeEditor::searchAndReplace()
{
    ScriptedDialogs dialogs;
    CodeEditor editor(1);
    CodeEditor other(2);
    const QString text = QStringLiteral("foo Foo\nfoo bar foo");
    editor.SetText(text);
    editor.SetCaret(0, 1);

    // Search Next before any search: nothing moves.
    ExecuteCommand(editor, 176);
    QCOMPARE(editor.GetSel(), (EditorRange{0, 1, 0, 1}));

    dialogs.answerInput(QStringLiteral("foo"));
    // 178 asks for the text and searches forward from column 1, case-sensitively. The "foo" at
    // (0,0) is behind the caret and "Foo" is skipped for its case, so the match is at (1,0).
    ExecuteCommand(editor, 178);
    QCOMPARE(editor.GetSel(), (EditorRange{1, 0, 1, 3}));   // letter case counts: "Foo" is skipped
    ExecuteCommand(editor, 176);
    QCOMPARE(editor.GetSel(), (EditorRange{1, 8, 1, 11}));
    ExecuteCommand(editor, 176);
    QCOMPARE(editor.GetSel(), (EditorRange{0, 0, 0, 3}));   // round the end
    // 174 searches backward from (0,0) and wraps round to the last match.
    ExecuteCommand(editor, 174);
    QCOMPARE(editor.GetSel(), (EditorRange{1, 8, 1, 11}));  // round the start

    // The last search text belongs to the program run, not to one document.
    other.SetText(QStringLiteral("x foo"));
    ExecuteCommand(other, 176);
    QCOMPARE(other.GetSel(), (EditorRange{0, 2, 0, 5}));

    // Word at the caret, whole words only.
    other.SetText(QStringLiteral("bar barn bar"));
    other.SetCaret(0, 1);
    // 175 searches for the word at the caret, "bar", as a whole word, so "barn" is skipped; 173
    // goes backward to the first "bar".
    ExecuteCommand(other, 175);
    QCOMPARE(other.GetSel(), (EditorRange{0, 9, 0, 12}));
    ExecuteCommand(other, 173);
    QCOMPARE(other.GetSel(), (EditorRange{0, 0, 0, 3}));
    // Searching for the word at the caret does not change the stored search text.
    QCOMPARE(EditorSearch::lastSearchText(), QStringLiteral("foo"));

    dialogs.answerInput(QStringLiteral("foo"));
    dialogs.answerInput(QStringLiteral("food"));
    // 169 asks for the text to find and then its replacement, and replaces every case-sensitive
    // match; "Foo" stays, and one undo takes back all three.
    ExecuteCommand(editor, 169);
    QCOMPARE(editor.GetText(), QStringLiteral("food Foo\nfood bar food"));
    ExecuteCommand(editor, 129);
    QCOMPARE(editor.GetText(), text);

    // Cancelling the replacement prompt changes nothing.
    dialogs.answerInput(QStringLiteral("foo"));
    ExecuteCommand(editor, 169);
    QCOMPARE(editor.GetText(), text);
}

void tst_CodeEditor::completionListAndCallTipReachTheHandler()
{
    CodeEditor editor(7);
    editor.SetText(QStringLiteral("x.sub"));
    editor.SetCaret(0, 5);
    // 242 asks for the completion list and 243 for a call tip; without a handler neither shows.
    ExecuteCommand(editor, 242);
    ExecuteCommand(editor, 243);
    QVERIFY(!editor.SendScintilla(Sci::SCI_AUTOCACTIVE));   // no handler, nothing shown
    QVERIFY(!editor.SendScintilla(Sci::SCI_CALLTIPACTIVE));

    FakeHandler handler;
    editor.setLanguageHandler(&handler);
    ExecuteCommand(editor, 242);
    QVERIFY(editor.SendScintilla(Sci::SCI_AUTOCACTIVE));
    // Item 0 is "substring", the handler's first word, although sorting would put "length" first.
    QCOMPARE(editor.SendScintilla(Sci::SCI_AUTOCGETCURRENT), 0L);   // the handler's order is kept
    // Accepting the current item hands "substring" to the handler.
    editor.SendScintilla(Sci::SCI_AUTOCCOMPLETE);
    QCOMPARE(handler.chosen, QStringList{QStringLiteral("substring")});
    QCOMPARE(editor.GetText(), QStringLiteral("x.sub"));   // the handler answered false: it inserts

    handler.chosenAnswer = true;
    ExecuteCommand(editor, 242);
    editor.SendScintilla(Sci::SCI_AUTOCCOMPLETE);
    QCOMPARE(editor.GetText(), QStringLiteral("x.substring"));

    // The call tip checks run with the control shown and exposed.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.SetText(QStringLiteral("y = sum("));
    editor.SetCaret(0, 8);
    ExecuteCommand(editor, 243);
    QVERIFY(editor.SendScintilla(Sci::SCI_CALLTIPACTIVE));
    QCOMPARE(editor.callTip().text, QStringLiteral("sum(a, b)"));
    // The tip starts at column 8, just after "sum(".
    QCOMPARE(editor.callTip().startColumn, 8);

    QTest::keyClicks(&editor, QStringLiteral("1,"));
    // The update arrives through events, so the value is polled until it shows.
    QTRY_COMPARE(editor.callTip().highlightedArgument, 1);
    QVERIFY(handler.tipUpdates > 0);
    QVERIFY(editor.SendScintilla(Sci::SCI_CALLTIPACTIVE));

    // The down arrow of the tip steps to the next signature.
    emit editor.SCN_CALLTIPCLICK(2);
    QCOMPARE(editor.callTip().currentFunction, 1);
    QCOMPARE(editor.callTip().text, QStringLiteral("sum(a, b, c)"));

    // The ")" makes the handler hide the tip.
    QTest::keyClicks(&editor, QStringLiteral("2)"));
    QTRY_VERIFY(!editor.SendScintilla(Sci::SCI_CALLTIPACTIVE));

    // A tipWanted answer of 0 shows no tip.
    handler.tipKind = 0;
    ExecuteCommand(editor, 243);
    QVERIFY(!editor.SendScintilla(Sci::SCI_CALLTIPACTIVE));
}

// The tips start following a control when they first show on it; showing them again must not make
// a choice reach the handler twice or an arrow step over a signature.
void tst_CodeEditor::tipsAnswerOnceHoweverOftenShown()
{
    CodeEditor editor(4);
    FakeHandler handler;
    // With three signatures, a single click must give signature 1; a click counted more than once
    // would go further.
    handler.tipFunctionCount = 3;
    editor.setLanguageHandler(&handler);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.SetText(QStringLiteral("x.sub"));
    editor.SetCaret(0, 5);

    for (int shown = 0; shown < 3; ++shown)
        ExecuteCommand(editor, 242);
    editor.SendScintilla(Sci::SCI_AUTOCCOMPLETE);
    QCOMPARE(handler.chosen, QStringList{QStringLiteral("substring")});

    for (int shown = 0; shown < 3; ++shown)
        ExecuteCommand(editor, 243);
    QVERIFY(editor.SendScintilla(Sci::SCI_CALLTIPACTIVE));
    emit editor.SCN_CALLTIPCLICK(2);
    QCOMPARE(editor.callTip().currentFunction, 1);
}

void tst_CodeEditor::keysAndMouse()
{
    CodeEditor editor(5);
    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    setMarked(editor, QStringLiteral("ab|c\nsecond"));

    // charTyped carries the editor's index and the character; selectionMoved arrives later, so it
    // is polled.
    QSignalSpy typed(&editor, &CodeEditor::charTyped);
    QSignalSpy moved(&editor, &CodeEditor::selectionMoved);
    QTest::keyClick(&editor, Qt::Key_X);
    QCOMPARE(typed.count(), 1);
    QCOMPARE(typed.at(0).at(0).toInt(), 5);
    QCOMPARE(typed.at(0).at(1).toInt(), int('x'));
    QTRY_VERIFY(moved.count() > 0);
    QCOMPARE(moved.last().at(0).toInt(), 5);

    // The window's accelerators are left to the window.
    const QList<QKeyCombination> programKeys{
        Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::Key_T, Qt::CTRL | Qt::Key_U,
        Qt::CTRL | Qt::SHIFT | Qt::Key_T, Qt::CTRL | Qt::SHIFT | Qt::Key_U, Qt::CTRL | Qt::Key_D,
        Qt::CTRL | Qt::SHIFT | Qt::Key_L, Qt::CTRL | Qt::Key_G, Qt::CTRL | Qt::Key_F};
    for (QKeyCombination key : programKeys) {
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(&editor, &press);
        QVERIFY2(!press.isAccepted(), qPrintable(QKeySequence(key).toString()));
        QKeyEvent shortcut(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
        shortcut.ignore();
        QApplication::sendEvent(&editor, &shortcut);
        QVERIFY2(!shortcut.isAccepted(), qPrintable(QKeySequence(key).toString()));
    }
    // None of those keys changed the text; only the earlier "x" is there.
    QCOMPARE(marked(editor), QStringLiteral("abx|c\nsecond"));
    // ... while undo, redo and the clipboard keys still work in the control.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.GetText(), QStringLiteral("abc\nsecond"));
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor.GetText(), QStringLiteral("abxc\nsecond"));

    // The right button leaves the caret and the selection alone and asks the owner for a menu.
    QSignalSpy right(&editor, &CodeEditor::rightButtonPressed);
    const QPoint onSecondLine(60, int(editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, editor.positionOf(1, 3))) + 2);
    QTest::mouseClick(editor.viewport(), Qt::RightButton, {}, onSecondLine);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).toInt(), 5);
    // The signal carries the editor's index and the click in global coordinates, for placing a
    // menu.
    QCOMPARE(right.at(0).at(1).toPoint(), editor.viewport()->mapToGlobal(onSecondLine));
    QCOMPARE(marked(editor), QStringLiteral("abx|c\nsecond"));

    // Drops are refused by both the control and its viewport.
    QVERIFY(!editor.acceptDrops());
    QVERIFY(!editor.viewport()->acceptDrops());
}

void tst_CodeEditor::printsToPdf()
{
    QTemporaryDir dir;
    CodeEditor editor(1);
    editor.SetText(QStringLiteral("function printed() {\r\n  return 42;\r\n}\r\n"));
    // PDF output to a file, so the test needs no printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tempPath(dir, "out.pdf"));
    QVERIFY(editor.PrintTo(&printer));
    QVERIFY(QFileInfo(tempPath(dir, "out.pdf")).size() > 0);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without pdftotext only the file size is checked.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess process;
    // The "-" argument makes pdftotext write the text to standard output, which is then read back.
    process.start(pdftotext, {tempPath(dir, "out.pdf"), QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(text.contains(QLatin1String("function printed()")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("return 42;")));
}

QTEST_MAIN(tst_CodeEditor)
#include "tst_codeeditor.moc"
