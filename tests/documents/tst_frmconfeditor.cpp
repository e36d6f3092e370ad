/*
 * Tests the editor options dialog frmConfEditor against a Documentos set of code editors that uses
 * a temporary program folder and its ini file. Each test opens the dialog through abrir(), which
 * swaps in a colour chooser that returns m_next and counts its calls in m_asked, so no real colour
 * dialog appears. A test picks an entry in lstElementos and presses &Color, then checks the
 * preview. It then presses &Ok or &Exit and compares the colours saved under the configuracion
 * section, and those of the editors, with what it expects. init gives control 1 colours of its own
 * and adds three documents; cleanup fails the test if any scripted dialog question is left over.
 */
#include "documents/documentos.h"
#include "documents/editoroptions.h"
#include "documents/frmconfeditor.h"
#include "editor/codeeditor.h"
#include "editor/editorappearance.h"
#include "support/inifile.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
// Section of the ini file where the dialog saves colours; coloresGuardados reads every
// kColorElements key from it.
const QString kSection = QStringLiteral("configuracion");

// The thirteen colours of an editor, in the settings order.
QList<int> colores(const CodeEditor &editor)
{
    QList<int> list;
    // Walks kColorElements, the same order coloresGuardados uses, so live and saved colour lists
    // compare position by position.
    for (const ColorElement &c : kColorElements)
        list.append(editor.GetColor(c.element));
    return list;
}

QList<int> coloresGuardados(const QString &ini)
{
    QList<int> list;
    // A key that was never written reads as empty, and toInt turns that into 0.
    for (const ColorElement &c : kColorElements)
        list.append(IniFile::read(ini, kSection, QLatin1String(c.key)).toInt());
    return list;
}

QPushButton *boton(const frmConfEditor &dialog, const QString &caption)
{
    // Matches the whole caption, including the ampersand, as in "&Ok". It returns null when
    // nothing matches, and callers click the result without checking.
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

void seleccionar(const frmConfEditor &dialog, const QString &text)
{
    // On failure QVERIFY returns only from this helper: the test is marked failed, but the caller
    // keeps running.
    const QList<QListWidgetItem *> found = dialog.lstElementos()->findItems(text, Qt::MatchExactly);
    QVERIFY(found.size() == 1);
    dialog.lstElementos()->setCurrentItem(found.first());
}

// This is what the default chooser answer Qt::red becomes once the dialog stores it, in GetColor
// and in the ini alike.
constexpr int kRed = 0x0000FF;   // red sits in the low byte
} // namespace

class tst_frmConfEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogStartsFromControlOne();
    void eachEntryColoursItsOwnElement_data();
    void eachEntryColoursItsOwnElement();
    void stringsRedIsDroppedByExitAndAppliedByOk();
    void doubleClickActsAsColor();
    void colourGoesNowhere_data();
    void colourGoesNowhere();

private:
    // Tests read saved colours from this path while the dialog writes to
    // ProgramFolder::ArchivoIni(), so the checks rely on both naming the same file.
    QString ini() const { return m_folder->file(QStringLiteral("corvet.ini")); }
    // The dialog as the Settings menu would open it, with a colour chooser that answers next and counts.
    std::unique_ptr<frmConfEditor> abrir();

    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_answers;
    // Parent widget for m_docs; cleanup destroys it only after m_docs.
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<Documentos> m_docs;
    // What the chooser returns on each call; an empty optional stands for a cancelled choice.
    std::optional<QColor> m_next;
    // Number of chooser calls since init; a Color press is expected to add exactly one.
    int m_asked = 0;
};

void tst_frmConfEditor::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    // Must come before anything reads settings, so that CargarColores and the dialog both use the
    // temporary folder.
    ProgramFolder::setPath(m_folder->path());
    m_answers = std::make_unique<ScriptedDialogs>();
    m_host = std::make_unique<QWidget>();
    m_docs = std::make_unique<Documentos>(m_host.get());
    CodeEditor &first = *m_docs->txtCode(1);
    RegistrarLenguaje(first, ini());
    CargarColores(first, ini());
    // Colours of their own on control 1, so the preview cannot pass by starting from the defaults.
    for (int i = 0; i < 13; ++i)
        first.SetColor(kColorElements[i].element, 0x102030 + i);
    // After this loop controls 1 to 3 exist and control 4 does not, which the Strings test relies
    // on.
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_docs->AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    // Tests that never set m_next expect the stored value kRed.
    m_next = QColor(Qt::red);
    m_asked = 0;
}

void tst_frmConfEditor::cleanup()
{
    // m_docs goes first, while the host it was built on still exists.
    m_docs.reset();
    m_host.reset();
    // Any question still queued in m_answers fails the test, and its texts are listed, joined with
    // "|".
    QVERIFY2(m_answers->asked.isEmpty(), qPrintable(m_answers->texts().join(QLatin1Char('|'))));
    m_answers.reset();
}

std::unique_ptr<frmConfEditor> tst_frmConfEditor::abrir()
{
    auto dialog = std::make_unique<frmConfEditor>(*m_docs, ProgramFolder::ArchivoIni());
    // Stands in for the real colour dialog; the lambda captures this, so the dialog must not
    // outlive the test object.
    dialog->setColorChooser([this](QWidget *) {
        ++m_asked;
        return m_next;
    });
    return dialog;
}

void tst_frmConfEditor::dialogStartsFromControlOne()
{
    CodeEditor &first = *m_docs->txtCode(1);
    // Bold on style 2 of control 1, while the preview is expected to show 0: the preview does not
    // take font styles from control 1.
    first.SetFontStyle(2, EditorAppearance::Bold);
    const auto dialog = abrir();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QCOMPARE(dialog->objectName(), QStringLiteral("frmConfEditor"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
    QVERIFY(dialog->isModal());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowSystemMenuHint));
    const QPoint centre = dialog->screen()->availableGeometry().center();
    // One pixel of slack allows for rounding when the size is odd.
    QVERIFY2((dialog->frameGeometry().center() - centre).manhattanLength() <= 1, "not centred on the screen");
    for (const QString &caption : {QStringLiteral("&Ok"), QStringLiteral("&Color"), QStringLiteral("&Exit")})
        QVERIFY2(boton(*dialog, caption), qPrintable(caption));
    const auto labels = dialog->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel *l) {
        return l->text() == QLatin1String("Select item to configure");
    }));
    QCOMPARE(dialog->lstElementos()->objectName(), QStringLiteral("lstElementos"));
    // One entry for each of the thirteen colours.
    QCOMPARE(dialog->lstElementos()->count(), 13);
    QVERIFY(dialog->lstElementos()->selectedItems().isEmpty());

    const CodeEditor &preview = *dialog->preview();
    QCOMPARE(preview.objectName(), QStringLiteral("Preview"));
    // Index 0 keeps the preview apart from document controls, which are numbered from 1.
    QCOMPARE(preview.index(), 0);
    QCOMPARE(colores(preview), colores(first));
    QCOMPARE(preview.GetFontStyle(2), 0);
    QCOMPARE(preview.Language(), QStringLiteral("JavaScript"));
    QVERIFY(preview.colorSyntax());
    QCOMPARE(preview.GetText(),
             QStringLiteral("//this is a comment\r\nfunction HelloWorld()\r\n{\r\n   var k=0;\r\n"
                            "   var hola=\"hello world\";\r\n   for (k==1;k<10;k++){\r\n"
                            "       document.write('<p>'+hola+'<p>');\r\n   }\r\n   return true;\r\n}"));
    // Opening the dialog changes nothing on control 1.
    QCOMPARE(first.GetFontStyle(2), int(EditorAppearance::Bold));
}

void tst_frmConfEditor::eachEntryColoursItsOwnElement_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("key");
    // One row per list entry, in list order: caption, colour element number and ini key. row is
    // the position counted through this table.
    const struct {
        const char *text;
        int element;
        const char *key;
    } rows[] = {
        {"Comments", 14, "comentarios"},
        {"Highlited Line", 30, "resalte_linea"},
        {"KeyWords", 8, "palabras_clave"},
        {"Line Number", 26, "numeros_de_linea"},
        {"Line Number Background", 27, "numeros_de_linea_bk"},
        {"Numbers", 6, "numeros"},
        {"Operators", 10, "operadores"},
        {"Scope", 12, "scopekeyword"},
        {"Strings", 16, "cadenas"},
        {"Normal Text", 4, "texto"},
        {"Window Background", 0, "fondo_ventana"},
        {"Bookmark", 2, "bookmark"},
        {"Background Bookmark", 3, "bookmark_bk"},
    };
    int row = 0;
    for (const auto &r : rows) {
        QTest::newRow(r.text) << row << QString::fromLatin1(r.text) << r.element << QString::fromLatin1(r.key);
        ++row;
    }
}

void tst_frmConfEditor::eachEntryColoursItsOwnElement()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, element);
    QFETCH(QString, key);
    const auto dialog = abrir();
    QListWidgetItem *item = dialog->lstElementos()->item(row);
    QVERIFY(item);
    QCOMPARE(item->text(), text);

    // Only the chosen element changes. QColor(0x12, 0x34, 0x56) is stored with red in the low
    // byte, giving 0x563412.
    QList<int> expected = colores(*m_docs->txtCode(1));
    for (int i = 0; i < 13; ++i)
        if (kColorElements[i].element == element)
            expected[i] = 0x563412;
    m_next = QColor(0x12, 0x34, 0x56);
    dialog->lstElementos()->setCurrentItem(item);
    boton(*dialog, QStringLiteral("&Color"))->click();
    QCOMPARE(m_asked, 1);
    QCOMPARE(colores(*dialog->preview()), expected);

    boton(*dialog, QStringLiteral("&Ok"))->click();
    // 0x563412 is 5649426 in decimal, which is how the value is saved as text.
    QCOMPARE(IniFile::read(ini(), kSection, key), QStringLiteral("5649426"));
    QCOMPARE(coloresGuardados(ini()), expected);
    // Ok applies the colours to other controls as well, not only control 1.
    QCOMPARE(colores(*m_docs->txtCode(2)), expected);
}

void tst_frmConfEditor::stringsRedIsDroppedByExitAndAppliedByOk()
{
    // Raw bytes, so that the check after Exit proves not a single byte of the file changed.
    const QByteArray settingsBefore = readAll(ini());
    const QList<int> before = colores(*m_docs->txtCode(1));
    // Each control gets Italic on style 2. After Ok the style reads 0, so Ok also resets font
    // styles.
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(colores(*m_docs->existingCode(n)), before);
        m_docs->txtCode(n)->SetFontStyle(2, EditorAppearance::Italic);
    }

    {
        // Block scope destroys this dialog before the second one opens.
        const auto dialog = abrir();
        dialog->show();
        seleccionar(*dialog, QStringLiteral("Strings"));
        boton(*dialog, QStringLiteral("&Color"))->click();
        QCOMPARE(dialog->preview()->GetColor(EditorAppearance::Strings), kRed);
        boton(*dialog, QStringLiteral("&Exit"))->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
    // Exit left the file untouched and every control kept its old Strings colour; index 10 of
    // colores() is taken as the Strings colour.
    QCOMPARE(readAll(ini()), settingsBefore);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(m_docs->existingCode(n)->GetColor(EditorAppearance::Strings), before.at(10));

    const auto dialog = abrir();
    dialog->show();
    // The dropped change did not reach the next opening either.
    QCOMPARE(colores(*dialog->preview()), before);
    seleccionar(*dialog, QStringLiteral("Strings"));
    boton(*dialog, QStringLiteral("&Color"))->click();
    boton(*dialog, QStringLiteral("&Ok"))->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    QCOMPARE(IniFile::read(ini(), kSection, QStringLiteral("cadenas")), QString::number(kRed));
    // Same as before, except that the Strings position now holds the chooser's red.
    QList<int> expected = before;
    expected[10] = kRed;
    QCOMPARE(coloresGuardados(ini()), expected);
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(colores(*m_docs->existingCode(n)), expected);
        QCOMPARE(m_docs->existingCode(n)->GetFontStyle(2), 0);
    }
    // A control made later copies control 1, so it opens with the new colours too.
    QVERIFY(!m_docs->existingCode(4));
    // A document added after Ok copies control 1, so it must show the saved colours.
    QVERIFY(m_docs->AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QCOMPARE(colores(*m_docs->existingCode(4)), expected);
}

void tst_frmConfEditor::doubleClickActsAsColor()
{
    const auto dialog = abrir();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QListWidget *list = dialog->lstElementos();
    // Row 8 is "Strings" in the data table, which is why Strings turns red.
    const QRect rect = list->visualItemRect(list->item(8));
    // A real double-click: the press and release of the first click come before the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // Completes the gesture with the button release that follows the double-click.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(m_asked, 1);
    QCOMPARE(dialog->preview()->GetColor(EditorAppearance::Strings), kRed);
    // A double-click only colours the entry; it does not close the dialog.
    QVERIFY(dialog->isVisible());
}

void tst_frmConfEditor::colourGoesNowhere_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<std::optional<QColor>>("answer");
    // With no entry selected the chooser is still asked once, but its red goes to no element.
    QTest::newRow("no entry selected") << QString() << std::optional<QColor>(QColor(Qt::red));
    // The entry is selected, but the chooser answers with an empty optional.
    QTest::newRow("choice cancelled") << QStringLiteral("Strings") << std::optional<QColor>();
}

void tst_frmConfEditor::colourGoesNowhere()
{
    QFETCH(QString, entry);
    QFETCH(std::optional<QColor>, answer);
    const QList<int> before = colores(*m_docs->txtCode(1));
    const auto dialog = abrir();
    dialog->show();
    if (!entry.isEmpty())
        seleccionar(*dialog, entry);
    m_next = answer;
    boton(*dialog, QStringLiteral("&Color"))->click();
    QCOMPARE(m_asked, 1);
    // In both cases the preview keeps control 1's colours, so Ok then saves and applies the
    // unchanged list.
    QCOMPARE(colores(*dialog->preview()), before);

    boton(*dialog, QStringLiteral("&Ok"))->click();
    QCOMPARE(coloresGuardados(ini()), before);
    QCOMPARE(colores(*m_docs->existingCode(3)), before);
}

// QTEST_MAIN builds a full application object, which the widgets under test need.
QTEST_MAIN(tst_frmConfEditor)
#include "tst_frmconfeditor.moc"
