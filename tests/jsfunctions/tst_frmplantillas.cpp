/*
 * Qt Test cases for the Insert Template dialog on a MainWindowFixture. init renames the existing
 * [plantillas] section of corvet.ini to [old] and appends a new one that declares three slots but
 * fills only 1 and 3. It then writes their files and puts "ab" in the active editor, with the
 * caret between the letters. Tests open the dialog directly with abrir, pick a row with elegir and
 * click buttons by caption with boton. The menu test uses a fresh fixture to see the shipped
 * templates, and the wizard test drives the nested Template Wizard through OnModal.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/frmplantillas.h"
#include "support/cmenus.h"
#include "support/inifile.h"

#include "html/modaldialog.h"
#include "shell/mainwindowfixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The "Insert Template" dialog and its Template Wizard in the main window: what is listed, what goes in
// at the caret and where the caret ends, and a template made in the wizard appearing in the list.
class tst_FrmPlantillas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuListsTheShippedTemplates();
    void insertsTheChosenSlot_data();
    void insertsTheChosenSlot();
    void brokenCountOrFileInsertsNothing_data();
    void brokenCountOrFileInsertsNothing();
    void wizardAddsATemplateToTheList();

private:
    QDialog *abrir()
    {
        m_dialogo.reset(NuevoFrmPlantillas(w().documentos(), &w()));
        m_dialogo->show();
        return m_dialogo.get();
    }
    QListWidget *lista() const { return m_dialogo->findChild<QListWidget *>(QStringLiteral("lstjs")); }
    QStringList nombres() const
    {
        QStringList out;
        for (int i = 0; i < lista()->count(); ++i)
            out << lista()->item(i)->text();
        return out;
    }
    static QPushButton *boton(QWidget &d, const QString &text)
    {
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    void elegir(int row) const
    {
        lista()->setCurrentRow(row);
        lista()->item(row)->setSelected(true);
    }
    CodeEditor &editor() const { return *w().documentos().editorActivo(); }
    frmMain &w() const { return *m_f->main; }

    std::unique_ptr<MainWindowFixture> m_f;
    std::unique_ptr<QDialog> m_dialogo;
};

void tst_FrmPlantillas::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    // Slot 2 is missing: the list shows slots 1 and 3.
    m_f->folder.write(QStringLiteral("corvet.ini"),
                      readAll(m_f->ini()).replace("[plantillas]", "[old]")
                          + "\r\n[plantillas]\r\ncantidad=3\r\nplantilla1=One line;one.txt\r\nplantilla3=Block;block.txt\r\n");
    m_f->folder.write(QStringLiteral("one.txt"), "alert(1);\r\n");
    m_f->folder.write(QStringLiteral("block.txt"), "if (x) {\r\n}\r\n");
    editor().SetText(QStringLiteral("ab"));
    editor().SetCaret(0, 1);
}

void tst_FrmPlantillas::cleanup()
{
    m_dialogo.reset();
    m_f.reset();
}

void tst_FrmPlantillas::menuListsTheShippedTemplates()
{
    // A new fixture replaces the one init changed, so the list shows the templates that ship with
    // it.
    m_f.reset();
    m_f = std::make_unique<MainWindowFixture>();
    QStringList listed;
    OnModal look([&listed](QDialog &d) {
        auto *list = d.findChild<QListWidget *>(QStringLiteral("lstjs"));
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        d.reject();
    });
    w().menus().Click(w().menus().numero(QStringLiteral("mnuJS_Decisiones")));
    QCOMPARE(look.opened(), QStringLiteral("frmPlantillas"));
    QCOMPARE(listed, (QStringList{"for loop", "for...of loop", "while loop", "switch", "try catch", "function",
                                  "class", "fetch with async await"}));
}

void tst_FrmPlantillas::insertsTheChosenSlot_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretColumn");
    // One line: the caret after it; several: at the insertion point. The final line break stays out.
    QTest::newRow("one line") << 0 << "aalert(1);b" << 10;
    QTest::newRow("block of the third slot") << 1 << "aif (x) {\r\n}b" << 1;
}

void tst_FrmPlantillas::insertsTheChosenSlot()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, caretColumn);
    abrir();
    QCOMPARE(m_dialogo->windowTitle(), QStringLiteral("Insert Template"));
    QCOMPARE(nombres(), (QStringList{"One line", "Block"}));
    // Ok with nothing chosen inserts nothing.
    boton(*m_dialogo, QStringLiteral("&Ok"))->click();
    QCOMPARE(editor().GetText(), QStringLiteral("ab"));
    elegir(row);
    // A double-click also inserts, and the dialog stays open afterwards.
    emit lista()->itemDoubleClicked(lista()->item(row));
    QCOMPARE(editor().GetText(), text);
    QCOMPARE(editor().GetSel().endLine, 0);
    QCOMPARE(editor().GetSel().endCol, caretColumn);
    QVERIFY(m_dialogo->isVisible());
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_FrmPlantillas::brokenCountOrFileInsertsNothing_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("count no longer numeric") << QByteArray("x") << QByteArray("alert(1);\r\n") << "count";
    QTest::newRow("file turned binary") << QByteArray("3") << QByteArray("\0\x01\x02", 3) << "binary";
}

void tst_FrmPlantillas::brokenCountOrFileInsertsNothing()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    abrir();
    // The count and the file change after the dialog has listed the slots, so the failure only
    // shows when Ok reads them again.
    IniFile::write(m_f->ini(), QStringLiteral("plantillas"), QStringLiteral("cantidad"), QString::fromLatin1(count));
    m_f->folder.write(QStringLiteral("one.txt"), file);
    elegir(0);
    boton(*m_dialogo, QStringLiteral("&Ok"))->click();
    // The data tag picks which refusal is expected: the ini path for a bad count, or the template
    // file's path for binary content.
    const QString expected = message == QLatin1String("count")
                                 ? QStringLiteral("Error at try to load template from : ") + m_f->ini()
                                 : QStringLiteral("The template file '") + m_f->folder.file(QStringLiteral("one.txt"))
                                       + QStringLiteral("' is not a text file.");
    QCOMPARE(m_f->answers.texts(), QStringList{expected});
    QCOMPARE(editor().GetText(), QStringLiteral("ab"));
}

void tst_FrmPlantillas::wizardAddsATemplateToTheList()
{
    abrir();
    QStringList refusals;
    OnModal wizard([this, &refusals](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Template Wizard"));
        auto *name = d.findChild<QLineEdit *>(QStringLiteral("txtNombre"));
        auto *code = d.findChild<CodeEditor *>(QStringLiteral("txtCode"));
        QVERIFY(name && code);
        QCOMPARE(name->maxLength(), 30);
        // The apostrophe is refused as it is typed, so "it's" becomes "its".
        QTest::keyClicks(name, QStringLiteral("it's"));
        QCOMPARE(name->text(), QStringLiteral("its"));
        // The name is now valid but the code is empty, so Ok is refused and the focus moves to the
        // code editor.
        boton(d, QStringLiteral("&Ok"))->click();
        refusals = m_f->answers.texts();
        QCOMPARE(d.focusWidget(), code);
        code->SetText(QStringLiteral("let i = 0;"));
        boton(d, QStringLiteral("&Ok"))->click();
    });
    boton(*m_dialogo, QStringLiteral("&Add"))->click();
    QCOMPARE(wizard.opened(), QStringLiteral("frmNuevaPlantilla"));
    QCOMPARE(refusals, QStringList{"Input the code."});
    QCOMPARE(nombres(), (QStringList{"One line", "Block", "its"}));
    // The count was 3, so the new template takes slot 4 and file plantilla4.txt, saved with a
    // trailing CRLF.
    QCOMPARE(IniFile::read(m_f->ini(), QStringLiteral("plantillas"), QStringLiteral("plantilla4")),
             QStringLiteral("its;plantilla4.txt"));
    QCOMPARE(readAll(m_f->folder.file(QStringLiteral("plantilla4.txt"))), QByteArray("let i = 0;\r\n"));
}

QTEST_MAIN(tst_FrmPlantillas)
#include "tst_frmplantillas.moc"
