/*
 * Tests the Run command's "Test Function ..." dialog. The dialog lists one document's functions
 * and, on Ok, writes an HTML page under the cache location's velora/testpages folder that calls
 * the chosen function with the typed arguments and carries the ticked related functions. It then
 * opens that page. The opener is swapped in init for a recorder of local paths and restored in
 * cleanup, so no browser starts and m_opened shows what would open. The velora cache folder is
 * wiped in init, so paginas() sees only the current test's pages.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/frmejecutar.h"
#include "jsfunctions/jsexplorer.h"
#include "shell/comandos.h"
#include "support/cmenus.h"
#include "support/shellopen.h"

#include "html/modaldialog.h"
#include "shell/mainwindowfixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

// The Run command and its "Test Function ..." dialog in the main window: which document it runs from,
// what "&Ok" writes and opens, and what it says instead.
class tst_FrmEjecutar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogListsTheDocumentsFunctions();
    void okWritesThePageAndOpensIt_data();
    void okWritesThePageAndOpensIt();
    void refusalsWriteNoPage_data();
    void refusalsWriteNoPage();
    void runsTheDocumentOfTheSelectedNode();

private:
    int abrir(const QString &name, const QByteArray &bytes);
    QStringList paginas() const
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                    + QStringLiteral("/velora/testpages"))
            .entryList(QDir::Files);
    }
    // Returns the first push button whose text equals text, ampersand included, or null if there
    // is none.
    static QPushButton *boton(QDialog &d, const QString &text)
    {
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so the
    // signal is emitted by hand to run the dialog's reaction to a choice.
    static void elegir(QDialog &d, int index)
    {
        auto *combo = d.findChild<QComboBox *>(QStringLiteral("cboFunciones"));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    frmMain &w() const { return *m_f->main; }

    std::unique_ptr<MainWindowFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_work;
    QStringList m_opened;
    // The opener that was in place before init, put back by cleanup so other tests see the usual
    // one.
    AbridorShell m_previous;
};

namespace {
// Three functions. The closing brace of broken shares its line with the return, which the "no lone
// closing brace" refusal relies on.
const QByteArray kLib = "function total(list) {\n  return list.length;\n}\n"
                        "function sum(a, b) {\n  return a + b;\n}\n"
                        "function broken(x) {\n  return x; }\n";
}

void tst_FrmEjecutar::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    m_work = std::make_unique<QTemporaryDir>();
    m_opened.clear();
    m_previous = setAbridorShell([this](const QUrl &url) {
        m_opened << url.toLocalFile();
        return QString();
    });
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/velora"))
        .removeRecursively();
}

void tst_FrmEjecutar::cleanup()
{
    setAbridorShell(m_previous);
    m_f.reset();
}

// Returns the active document's index after opening, or 0 if the open fails. Write errors are not
// checked.
int tst_FrmEjecutar::abrir(const QString &name, const QByteArray &bytes)
{
    const QString path = m_work->filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    if (!w().documentos().AbrirArchivo(path, true))
        return 0;
    return w().documentos().indiceActivo();
}

// The combo and the related list both show bare names, sorted, with nothing picked or ticked.
// Picking sum at index 1 fills the argument box with its parameters, "a, b".
void tst_FrmEjecutar::dialogListsTheDocumentsFunctions()
{
    const int n = abrir(QStringLiteral("lib.js"), kLib);
    std::unique_ptr<QDialog> d(NuevoFrmEjecutar(w().documentos(), w().explorador(), n, &w()));
    d->show();
    QCOMPARE(d->windowTitle(), QStringLiteral("Test Function ..."));
    auto *combo = d->findChild<QComboBox *>(QStringLiteral("cboFunciones"));
    auto *list = d->findChild<QListWidget *>(QStringLiteral("lstFunciones"));
    auto *param = d->findChild<QLineEdit *>(QStringLiteral("txtParam"));
    QVERIFY(combo && list && param);
    QCOMPARE(combo->currentIndex(), -1);
    QStringList names, related;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    for (int i = 0; i < list->count(); ++i) {
        related << list->item(i)->text();
        QCOMPARE(list->item(i)->checkState(), Qt::Unchecked);
    }
    QCOMPARE(names, (QStringList{"broken", "sum", "total"}));
    QCOMPARE(related, names);

    elegir(*d, 1);
    QCOMPARE(param->text(), QStringLiteral("a, b"));

    // Ok with no function picked moves focus to the combo, records one critical message and writes
    // no page.
    combo->setCurrentIndex(-1);
    param->setFocus();
    boton(*d, QStringLiteral("&Ok"))->click();
    QCOMPARE(d->focusWidget(), combo);
    QCOMPARE(m_f->answers.texts(), QStringList{"Select a function."});
    QCOMPARE(m_f->answers.asked.at(0).icon, MsgIcon::Critical);
    QVERIFY(paginas().isEmpty());
}

void tst_FrmEjecutar::okWritesThePageAndOpensIt_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("arguments") << "2, 3" << QByteArray("<BODY onLoad=\"sum(2, 3)\">\r\n");
    QTest::newRow("none") << "" << QByteArray("<BODY onLoad=\"sum()\">\r\n");
}

// Picks sum, types the arguments and ticks total at index 2. The page calls sum from onLoad with
// exactly the typed text, or with empty parentheses, and holds total and then sum in CRLF lines.
// The dialog stays open after the page is opened.
void tst_FrmEjecutar::okWritesThePageAndOpensIt()
{
    QFETCH(QString, arguments);
    QFETCH(QByteArray, body);
    const int n = abrir(QStringLiteral("lib.js"), kLib);
    std::unique_ptr<QDialog> d(NuevoFrmEjecutar(w().documentos(), w().explorador(), n, &w()));
    d->show();
    elegir(*d, 1);
    d->findChild<QLineEdit *>(QStringLiteral("txtParam"))->setText(arguments);
    d->findChild<QListWidget *>(QStringLiteral("lstFunciones"))->item(2)->setCheckState(Qt::Checked);
    boton(*d, QStringLiteral("&Ok"))->click();
    QCOMPARE(m_f->answers.texts(), QStringList());
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(paginas().size(), 1);
    QCOMPARE(readAll(m_opened.at(0)),
             "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
             "<TITLE>Test Javascript Function</TITLE>\r\n</HEAD>\r\n" + body
                 + "<SCRIPT LANGUAJE=\"JavaScript\">\r\n\r\n"
                   "function total(list) {\r\n  return list.length;\r\n}\r\n"
                   "function sum(a, b) {\r\n  return a + b;\r\n}\r\n"
                   "\r\n</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n");
    QVERIFY(d->isVisible());
}

// Ticking the function that is also chosen is refused, and so is choosing broken, whose end cannot
// be found. Either refusal is followed by the general error message.
void tst_FrmEjecutar::refusalsWriteNoPage_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QStringList>("messages");
    const QString again = QStringLiteral("An error at try to test the selected function.");
    QTest::newRow("same name ticked")
        << 1 << 1
        << QStringList{"The function selected match with the function to run. Please select another.", again};
    QTest::newRow("no lone closing brace")
        << 0 << -1
        << QStringList{"I can't find any end block } before the next function.\r\nMay be the file have any "
                       "sintax errorss.\r\n",
                       again};
}

void tst_FrmEjecutar::refusalsWriteNoPage()
{
    QFETCH(int, chosen);
    QFETCH(int, ticked);
    QFETCH(QStringList, messages);
    const int n = abrir(QStringLiteral("lib.js"), kLib);
    std::unique_ptr<QDialog> d(NuevoFrmEjecutar(w().documentos(), w().explorador(), n, &w()));
    d->show();
    elegir(*d, chosen);
    if (ticked >= 0)
        d->findChild<QListWidget *>(QStringLiteral("lstFunciones"))->item(ticked)->setCheckState(Qt::Checked);
    boton(*d, QStringLiteral("&Ok"))->click();
    QCOMPARE(m_f->answers.texts(), messages);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(paginas().isEmpty());
    QVERIFY(d->isVisible());
}

// With a node of a.js selected and b.js active, Run lists only fromA and makes a.js active, so the
// selected node decides the document, not the active tab.
void tst_FrmEjecutar::runsTheDocumentOfTheSelectedNode()
{
    const int a = abrir(QStringLiteral("a.js"), "function fromA() {\n}\n");
    const int b = abrir(QStringLiteral("b.js"), "function fromB() {\n}\n");
    QTreeWidget *tree = w().explorador().tvwJs();
    tree->setCurrentItem(w().explorador().nodo(QStringLiteral("file-%1#func-1").arg(a)));
    w().documentos().ActivarTab(b);
    QStringList listed;
    OnModal look([&listed](QDialog &d) {
        auto *combo = d.findChild<QComboBox *>(QStringLiteral("cboFunciones"));
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        d.reject();
    });
    w().menus().Click(w().menus().numero(QStringLiteral("mnuFunciones_Ejecutar")));
    QCOMPARE(look.opened(), QStringLiteral("frmEjecutar"));
    QCOMPARE(listed, QStringList{"fromA"});
    QCOMPARE(w().documentos().indiceActivo(), a);
}

QTEST_MAIN(tst_FrmEjecutar)
#include "tst_frmejecutar.moc"
