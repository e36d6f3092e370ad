/*
 * Drives each tag command the way a user does, from a menu item by key or a tool bar button by
 * name. Each test runs on a fresh MainWindowFixture built by init. Etiquetas::setSelectorFuente
 * replaces the font dialog with a lambda that counts calls and returns a font built by fuente. The
 * fixture's scripted input box answers the hyperlink address. commands compares the marked text
 * after each command, the prompts it raised and the status bar. The other slots cover every
 * heading and size caption, read-only documents, TextoFuente alone and the character map's check
 * of its ini count.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/markedtext.h"
#include "html/etiquetas.h"
#include "shell/barras.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"
#include "support/inifile.h"

#include "modaldialog.h"
#include "shell/mainwindowfixture.h"

#include <QAction>
#include <QTest>

// The tag commands as the user reaches them: a menu item (by key) or a tool bar button ("cmd..."), on
// a document whose caret and selection are marked with "|" and "^" (see markedtext.h).
class tst_Etiquetas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void everyHeadingAndSize();
    void readOnlyDocumentKeepsItsText_data();
    void readOnlyDocumentKeepsItsText();
    void fontTextFromTheChosenStyles_data();
    void fontTextFromTheChosenStyles();
    void characterMapWantsANumericCount_data();
    void characterMapWantsANumericCount();

private:
    frmMain &w() const { return *m_f->main; }
    // Keys starting "cmd" are tool bar buttons triggered by name; any other key is a menu item,
    // found by numero and clicked.
    void run(const QString &key);

    std::unique_ptr<MainWindowFixture> m_f;
};

namespace {

// A marker no address or font row uses; rows that give it cancel the prompt.
const QString kCancel = QStringLiteral("<cancel>");

// A font the dialog returns, written "styles:face" with the styles among b, i and u ("bi:Arial"). Its
// size and strike-out are set so that a text that used them would show it.
QFont fuente(const QString &typed)
{
    const qsizetype colon = typed.indexOf(QLatin1Char(':'));
    const QString styles = typed.left(colon);
    QFont font(typed.mid(colon + 1));
    font.setPointSize(31);
    font.setStrikeOut(true);
    font.setBold(styles.contains(QLatin1Char('b')));
    font.setItalic(styles.contains(QLatin1Char('i')));
    font.setUnderline(styles.contains(QLatin1Char('u')));
    return font;
}

bool pideFuente(const QString &key)
{
    return key == QLatin1String("mnuInsertar_Fuente") || key == QLatin1String("cmdHFuente");
}

bool pideDireccion(const QString &key)
{
    return key == QLatin1String("mnuHtml_InsertarHipervinculo") || key == QLatin1String("cmdHlink");
}

} // namespace

void tst_Etiquetas::init()
{
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_Etiquetas::cleanup()
{
    // The selector installed in commands captures that slot's locals by reference, so it is
    // cleared before a later test could call it.
    Etiquetas::setSelectorFuente({});
    m_f.reset();
}

void tst_Etiquetas::run(const QString &key)
{
    if (key.startsWith(QLatin1String("cmd")))
        w().barras().boton(key)->trigger();
    else
        w().menus().Click(w().menus().numero(key));
}

void tst_Etiquetas::commands_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");   // the input box's answer, or the chosen font; kCancel cancels
    QTest::addColumn<QString>("after");
    const auto row = [](const char *name, const char *key, const QString &before, const QString &typed,
                        const QString &after) { QTest::newRow(name) << QString::fromUtf8(key) << before << typed << after; };
    const QString none;

    // '|' is the caret and '^' the other end of the selection: the empty tag pair goes in at the
    // selection's start with the caret between, and the selected text follows.
    row("bold, no selection", "mnuHtml_Negrita", "ab|cd", none, "ab<b>|</b>cd");
    row("bold, selection kept after it", "mnuHtml_Negrita", "a^bc|d", none, "a<b>|</b>bcd");
    row("bold button, selection made backwards", "cmdHBold", "a|bc^d", none, "a<b>|</b>bcd");
    row("bold, empty document", "mnuHtml_Negrita", "|", none, "<b>|</b>");
    // The emoji is two UTF-16 units, yet the tags land after it, not inside the pair.
    row("bold, columns are characters", "mnuHtml_Negrita", "\u00F1\U0001F600|x", none, "\u00F1\U0001F600<b>|</b>x");
    // A selection over line breaks works the same way: the tags go before "c" and "c\r\nd" moves
    // after them.
    row("bold, selection over several lines", "mnuHtml_Negrita", "a\r\nb^c\r\nd|e", none, "a\r\nb<b>|</b>c\r\nde");
    row("italic button", "cmdHItalic", "|", none, "<i>|</i>");
    row("underline", "mnuHtml_Subrayado", "x|", none, "x<u>|</u>");
    row("heading H1", "mnuHtml_Header_Opcion(0)", "|", none, "<h1>|</h1>");
    row("heading H6", "mnuHtml_Header_Opcion(5)", "|", none, "<h6>|</h6>");
    // Min(0) to Min(5) give -6 to -1 and Min(6) to Min(11) give +1 to +6.
    row("font size -6", "mnuHtml_Min(0)", "|", none, "<font size=\"-6\">|</font>");
    row("font size -1", "mnuHtml_Min(5)", "|", none, "<font size=\"-1\">|</font>");
    row("font size +1", "mnuHtml_Min(6)", "|", none, "<font size=\"+1\">|</font>");
    row("font size +6", "mnuHtml_Min(11)", "|", none, "<font size=\"+6\">|</font>");

    // Lists insert three CRLF lines, the opening tag, one empty item and the closing tag, with the
    // caret right after the opening tag.
    row("ordered list: caret after the opening tag", "mnuHtml_ListaOrdenada", "a|b", none,
        "a<ol>|\r\n<li></li>\r\n</ol>b");
    row("ordered list button, lines selected", "cmdHOl", "^x\r\ny|", none, "<ol>|\r\n<li></li>\r\n</ol>x\r\ny");
    row("unordered list button", "cmdHUl", "\u00E9|", none, "\u00E9<ul>|\r\n<li></li>\r\n</ul>");
    row("unordered list", "mnuHtml_ListaDesordenada", "|", none, "<ul>|\r\n<li></li>\r\n</ul>");
    row("definition list", "mnuHtml_ListaDefinicion", "|", none, "<dl>|\r\n<dt></dt>\r\n</dl>");

    // Single inserts such as the comment, <br> and <hr> leave the caret after the whole text.
    row("comment: caret after it", "mnuHtml_InsertarComen", "a|b", none, "a<!-- -->|b");
    row("page break", "mnuHtml_QuiebrePagina", "a^b|", none, "a<br>|b");
    row("ruler", "mnuHtml_regla", "|", none, "<hr>|");
    row("paragraph", "mnuHtml_Parrafo", "|", none, "<p>|</p>");
    row("preformatted", "mnuHtml_Preformateado", "|", none, "<pre>|</pre>");
    row("align left", "mnuHtml_AlinearIzq", "|", none, "<div align=\"left\">|</div>");
    row("align left button", "cmdHLeft", "|", none, "<div align=\"left\">|</div>");
    row("center button", "cmdHCenter", "|", none, "<center>|</center>");
    row("align right", "mnuHtml_AlinearDerecha", "|", none, "<div align=\"right\">|</div>");
    row("justify button", "cmdHJustificar", "a^b|c", none, "a<div style=\"text-align:justify;\">|</div>bc");
    row("row", "mnuHtml_Tabla_Accion(1)", "|", none, "<tr>|</tr>");
    row("row button", "cmdHFilas", "|", none, "<tr>|</tr>");
    row("cell button", "cmdHColumnas", "|", none, "<td>|</td>");

    // The script block ends in CRLF and the caret goes before it, not inside.
    row("script: caret at its start", "mnuInsertar_Script", "x|y", none,
        "x|<script language=\"javascript\">\r\n\r\n</script>\r\ny");
    row("script, selection kept after it", "mnuInsertar_Script", "\U0001F600^ab|", none,
        "\U0001F600|<script language=\"javascript\">\r\n\r\n</script>\r\nab");

    // The address goes into href exactly as typed and the caret sits between the anchor tags.
    row("hyperlink: before the closing tag", "mnuHtml_InsertarHipervinculo", "a|b", "http://www.example.com/",
        "a<a href=\"http://www.example.com/\">|</a>b");
    row("hyperlink button: quotes go in as typed", "cmdHlink", "^x|", "a\"b'c", "<a href=\"a\"b'c\">|</a>x");
    const QString longAddress = QStringLiteral("http://www.example.com/") + QString(10000, QLatin1Char('x'));
    row("hyperlink: a 10,000-character address", "cmdHlink", "a|", longAddress,
        "a<a href=\"" + longAddress + "\">|</a>");
    // An empty answer works like Cancel: text and selection stay as they were.
    row("hyperlink: empty answer", "mnuHtml_InsertarHipervinculo", "a^b|", "", "a^b|");
    row("hyperlink: Cancel", "cmdHlink", "a|b", kCancel, "a|b");

    // Style tags wrap the font tag in the order b, i, u, and the caret goes after the whole of it.
    row("font: bold italic", "mnuInsertar_Fuente", "a|b", "bi:Arial",
        "a<b><i><font face=\"Arial\"></font></i></b>|b");
    row("font button: no styles", "cmdHFuente", "|", ":Times New Roman", "<font face=\"Times New Roman\"></font>|");
    row("font: selection kept after it", "mnuInsertar_Fuente", "^xy|", "u:Serif", "<u><font face=\"Serif\"></font></u>|xy");
    row("font: Cancel", "mnuInsertar_Fuente", "a|b", kCancel, "a|b");
}

void tst_Etiquetas::commands()
{
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    CodeEditor &editor = *w().documentos().editorActivo();
    setMarked(editor, before);
    int fontsAsked = 0;
    // Counts every request for a font and returns none for the cancel marker.
    Etiquetas::setSelectorFuente([&]() -> std::optional<QFont> {
        ++fontsAsked;
        if (typed == kCancel)
            return std::nullopt;
        return fuente(typed);
    });
    if (pideDireccion(key))
        m_f->answers.answerInput(typed == kCancel ? std::nullopt : std::optional<QString>(typed));

    run(key);

    QCOMPARE(marked(editor), after);
    // Only the two font commands may ask for a font, and they ask once.
    QCOMPARE(fontsAsked, pideFuente(key) ? 1 : 0);
    if (pideDireccion(key)) {
        // The hyperlink commands show exactly one input box, with prompt "Hyperlink" and title
        // "Create hyperlink"; every other command shows none.
        QCOMPARE(m_f->answers.asked.size(), 1);
        QCOMPARE(m_f->answers.asked[0].text, QStringLiteral("Hyperlink"));
        QCOMPARE(m_f->answers.asked[0].title, QStringLiteral("Create hyperlink"));
    } else {
        QVERIFY(m_f->answers.asked.isEmpty());
    }
    // Status bar panel 1 reads "Ready" after each command.
    QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
}

// Every heading and font-size item, each on an empty document: a size is the item's own caption.
void tst_Etiquetas::everyHeadingAndSize()
{
    CodeEditor &editor = *w().documentos().editorActivo();
    // Header_Opcion(i) inserts h(i+1), so items 0 to 5 give h1 to h6.
    for (int i = 0; i < 6; ++i) {
        setMarked(editor, QStringLiteral("|"));
        run(QStringLiteral("mnuHtml_Header_Opcion(%1)").arg(i));
        QCOMPARE(marked(editor), QStringLiteral("<h%1>|</h%1>").arg(i + 1));
    }
    for (int i = 0; i < 12; ++i) {
        const QString key = QStringLiteral("mnuHtml_Min(%1)").arg(i);
        const QString caption = w().menus().accion(key)->text();
        // Below 6, item i is captioned -(6-i); from 6 on, +(i-5). So 0 gives "-6" and 11 gives
        // "+6", and the inserted size must equal the caption.
        QCOMPARE(caption, (i < 6 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(i < 6 ? 6 - i : i - 5));
        setMarked(editor, QStringLiteral("|"));
        run(key);
        QCOMPARE(marked(editor), QStringLiteral("<font size=\"%1\">|</font>").arg(caption));
    }
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_Etiquetas::readOnlyDocumentKeepsItsText_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("bold") << "mnuHtml_Negrita";
    QTest::newRow("list") << "cmdHOl";
    QTest::newRow("script") << "mnuInsertar_Script";
}

void tst_Etiquetas::readOnlyDocumentKeepsItsText()
{
    QFETCH(QString, key);
    CodeEditor &editor = *w().documentos().editorActivo();
    // The caret is on the second line, index 1; with the document read-only, both the caret and
    // the text must stay.
    setMarked(editor, QStringLiteral("one\r\ntw|o\r\nthree"));
    editor.setReadOnly(true);
    run(key);
    QCOMPARE(editor.GetText(), QStringLiteral("one\r\ntwo\r\nthree"));
    QCOMPARE(editor.GetSel().startLine, 1);
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_Etiquetas::fontTextFromTheChosenStyles_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // TextoFuente uses only the face and the three styles; the size and strike-out that fuente
    // sets never appear.
    QTest::newRow("none") << ":Arial" << "<font face=\"Arial\"></font>";
    QTest::newRow("bold") << "b:Arial" << "<b><font face=\"Arial\"></font></b>";
    QTest::newRow("italic underline") << "iu:Arial" << "<i><u><font face=\"Arial\"></font></u></i>";
    QTest::newRow("all three") << "biu:Arial" << "<b><i><u><font face=\"Arial\"></font></u></i></b>";
    // The face goes into the attribute unescaped.
    QTest::newRow("face with quotes and <, as it is") << "b:A\"<b>'" << "<b><font face=\"A\"<b>'\"></font></b>";
}

void tst_Etiquetas::fontTextFromTheChosenStyles()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QCOMPARE(Etiquetas::TextoFuente(fuente(typed)), text);
}

void tst_Etiquetas::characterMapWantsANumericCount_data()
{
    QTest::addColumn<QString>("num");   // [mapahtml] num; a null text removes the key
    QTest::addColumn<bool>("opens");
    QTest::newRow("as shipped") << "252" << true;
    QTest::newRow("no key") << QString() << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not a number") << "many" << false;
}

void tst_Etiquetas::characterMapWantsANumericCount()
{
    QFETCH(QString, num);
    QFETCH(bool, opens);
    // Each removal or write must succeed, so no stale value decides the answer.
    if (num.isNull())
        QVERIFY(IniFile::removeKey(m_f->ini(), QStringLiteral("mapahtml"), QStringLiteral("num")));
    else
        QVERIFY(IniFile::write(m_f->ini(), QStringLiteral("mapahtml"), QStringLiteral("num"), num));
    // Both symbol menu items go through the same check, so each row tries both.
    for (const char *key : {"mnuInsertar_Simbolo", "mnuHtml_simbolos_especiales_html"}) {
        // Answers and status are reset per key, so the second item's checks do not see the
        // first's.
        m_f->answers.clear();
        w().setStatusText(QStringLiteral("Ready"));
        // Rejects the map dialog if it opens, so exec() returns and the loop goes on.
        OnModal close([](QDialog &dialog) { dialog.reject(); });
        run(QString::fromLatin1(key));
        if (opens) {
            QVERIFY(m_f->answers.asked.isEmpty());
            QCOMPARE(close.opened(), QStringLiteral("frmMapa"));
        } else {
            QCOMPARE(close.opened(), QString());
            // A missing, empty or non-numeric count gives one message naming the ini file and
            // section, with no icon and only OK. The map never opens, and the status bar still
            // reads "Ready".
            QCOMPARE(m_f->answers.texts(), QStringList{"An error on file Velora!.ini in section [mapahtml]"});
            QCOMPARE(m_f->answers.asked[0].icon, MsgIcon::None);
            QCOMPARE(m_f->answers.asked[0].buttons, MsgButtons::Ok);
            QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
        }
    }
}

QTEST_MAIN(tst_Etiquetas)
#include "tst_etiquetas.moc"
