/*
 * Qt Test cases for the JavaScript error browser dialog. Each case runs on a MainWindowFixture
 * that init creates and cleanup destroys. The first case writes an errors.ini into the fixture
 * folder and opens the dialog from its menu item. An OnModal callback then reads the combo items
 * and column headers, switches between the two kinds of error and clicks Exit. The data-driven
 * case builds the dialog directly with NuevoFrmErrores and checks the single critical message
 * shown when the list cannot be read.
 */
#include "jsfunctions/frmerrores.h"
#include "shell/comandos.h"
#include "support/cmenus.h"

#include "html/modaldialog.h"
#include "shell/mainwindowfixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// The error browser as a window: the menu item opens it, each kind of error fills the list from the
// program folder's error list, and what it says when that list cannot be read.
class tst_FrmErrores : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuOpensItAndEachKindFillsTheList();
    void unreadableListsSaySo_data();
    void unreadableListsSaySo();

private:
    // Joins the first two columns of each top-level row with a bar, e.g. "5001|Run one", so a
    // whole list compares as one QStringList; an empty tree gives an empty list.
    static QStringList filas(QDialog &d)
    {
        QStringList out;
        auto *list = d.findChild<QTreeWidget *>(QStringLiteral("lvwErrores"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
        return out;
    }
    static void elegir(QDialog &d, int index)
    {
        auto *combo = d.findChild<QComboBox *>(QStringLiteral("cboTypeErrpr"));
        combo->setCurrentIndex(index);
        // setCurrentIndex never emits activated, which is the signal for a user's choice, so it is
        // emitted by hand with the same index.
        emit combo->activated(index);
    }
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_FrmErrores::init()
{
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_FrmErrores::cleanup()
{
    m_f.reset();
}

void tst_FrmErrores::menuOpensItAndEachKindFillsTheList()
{
    // Each kind section gives its count under number and its codes under number1 to numberN; each
    // code has its own section with the description. Here there are two runtime entries and one
    // syntax entry.
    m_f->folder.write(QStringLiteral("errors.ini"),
                      "[runtime-errors]\r\nnumber=2\r\nnumber1=5001\r\nnumber2=5002\r\n"
                      "[sintax-errors]\r\nnumber=1\r\nnumber1=1001\r\n"
                      "[5001]\r\ndescription=Run one\r\n[5002]\r\ndescription=Run two\r\n"
                      "[1001]\r\ndescription=Parse one\r\n");
    QStringList combo, initial, syntax, runtime;
    QString title;
    // The callback acts on the dialog while it is modal and stores what it reads in captured
    // locals, because the comparisons can only run after Click returns.
    OnModal act([&](QDialog &d) {
        title = d.windowTitle();
        auto *c = d.findChild<QComboBox *>(QStringLiteral("cboTypeErrpr"));
        for (int i = 0; i < c->count(); ++i)
            combo << c->itemText(i);
        auto *list = d.findChild<QTreeWidget *>(QStringLiteral("lvwErrores"));
        // The header texts go into the same list as the combo items, so one comparison covers
        // both.
        for (int i = 0; i < list->columnCount(); ++i)
            combo << list->headerItem()->text(i);
        initial = filas(d);
        elegir(d, 1);
        syntax = filas(d);
        elegir(d, 0);
        runtime = filas(d);
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("&Exit"))
                b->click();
    });
    m_f->main->menus().Click(m_f->main->menus().numero(QStringLiteral("mnuValidar_JavaScript")));
    QCOMPARE(act.opened(), QStringLiteral("frmErrores"));
    QCOMPARE(title, QStringLiteral("Javascript Error Browser"));
    QCOMPARE(combo, (QStringList{"Runtime Errors", "Sintax Errors", "Error Number", "Description"}));
    // Before any kind is chosen the list is empty, even though index 0 is already current in the
    // combo.
    QCOMPARE(initial, QStringList());
    QCOMPARE(syntax, QStringList{"1001|Parse one"});
    QCOMPARE(runtime, (QStringList{"5001|Run one", "5002|Run two"}));
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_FrmErrores::unreadableListsSaySo_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << "File errors.ini not exists on file path!";
    QTest::newRow("count not numeric") << QByteArray("[sintax-errors]\nnumber=abc\nnumber1=1\n[1]\ndescription=x\n")
                                       << "An error was found while reading the section number from errors.ini on path";
    QTest::newRow("count empty") << QByteArray("[sintax-errors]\nnumber=\n")
                                 << "An error was found while reading the section number from errors.ini on path";
}

void tst_FrmErrores::unreadableListsSaySo()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    // An empty data row means the file is deleted rather than written.
    if (file.isEmpty())
        m_f->folder.remove(QStringLiteral("errors.ini"));
    else
        m_f->folder.write(QStringLiteral("errors.ini"), file);
    std::unique_ptr<QDialog> d(NuevoFrmErrores(m_f->main.get()));
    elegir(*d, 1);
    QCOMPARE(m_f->answers.texts(), QStringList{message});
    QCOMPARE(m_f->answers.asked.at(0).icon, MsgIcon::Critical);
    QCOMPARE(filas(*d), QStringList());
}

QTEST_MAIN(tst_FrmErrores)
#include "tst_frmerrores.moc"
