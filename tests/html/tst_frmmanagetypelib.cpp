/*
 * Tests the type-library browser dialog against an in-memory registry of ten libraries that init
 * builds afresh for each test. The existence check accepts only one path. Each test starts with
 * the browser open, modeless, over the document fixture's window, and cleanup destroys the browser
 * before the fixture that parents it. The tests read the tree's header and rows, click headers to
 * sort, and pick rows by a click plus Insert or by a double click, checking the marked editor
 * text. The last test instead reaches the browser through the main window's menu, with WINEPREFIX
 * naming a test prefix or an empty folder.
 */
#include "editor/markedtext.h"
#include "html/documentofixture.h"
#include "html/frmmanagetypelib.h"
#include "html/modaldialog.h"
#include "shell/mainwindowfixture.h"
#include "support/cmenus.h"
#include "support/registromemoria.h"
#include "support/scripteddialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// The object browser as a window: its list of registered libraries, sorting by a column's text, and
// the OBJECT tags it inserts while it stays open.
class tst_FrmManageTypeLib : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ventana();
    void filas();
    void sinRegistro();
    void ordenar_data();
    void ordenar();
    void inserta_data();
    void inserta();
    void sinFilaElegida();
    void escapeCierra();
    void menuAbreElExplorador_data();
    void menuAbreElExplorador();

private:
    // Builds the browser over the fixture's documents. registro may be null, which gives a browser
    // with no registry. The lambda reports only C:\there.tlb as existing, so only the first row of
    // init's registry shows Y. A failing QVERIFY here returns from this helper only, not from the
    // calling test.
    void abrir(const Registro *registro)
    {
        m_dialogo = std::make_unique<frmManageTypeLib>(
            *m_f->docs, registro, [](const QString &ruta) { return ruta == QLatin1String("C:\\there.tlb"); },
            m_f->window.get());
        m_dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialogo.get()));
    }
    QTreeWidget &lista() const { return *m_dialogo->lista(); }
    // Reads column c of every top-level row in the tree's current order, so after header clicks it
    // gives the sorted order.
    QStringList columna(int c) const
    {
        QStringList out;
        for (int i = 0; i < lista().topLevelItemCount(); ++i)
            out << lista().topLevelItem(i)->text(c);
        return out;
    }
    QPushButton *boton(const QString &texto) const { return botonDe(*m_dialogo, texto); }
    CodeEditor &editor() const { return m_f->editor(); }

    std::unique_ptr<DocumentoFixture> m_f;
    RegistroMemoria m_registro;
    std::unique_ptr<frmManageTypeLib> m_dialogo;
};

namespace {

// Ten libraries whose names sort otherwise than they are listed, in mixed case.
const QStringList kNombres{"Delta", "alpha", "charlie", "Bravo", "echo", "foxtrot", "golf", "hotel", "india", ""};
// The tag the first row inserts: ID from its description Delta, CLASSID from its GUID {K01}, and
// WIDTH and HEIGHT left empty, each followed by two spaces.
const QString kTag1 = QStringLiteral("<OBJECT ID=\"Delta\" WIDTH=\"\"  HEIGHT=\"\"  CLASSID=\"{K01}\">");

} // namespace

void tst_FrmManageTypeLib::init()
{
    m_f = std::make_unique<DocumentoFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(m_f->window.get()));
    // The test object and this member live across all test functions, so a fresh registry is
    // assigned here; otherwise each init would add the ten libraries again.
    m_registro = RegistroMemoria();
    for (int i = 0; i < kNombres.size(); ++i) {
        // One key per library: i = 0 gives TypeLib\{K01}\1.0 and i = 9 gives TypeLib\{K10}\1.9,
        // the GUID number padded to two digits and the version taken from i.
        const QString version = QStringLiteral("TypeLib\\{K%1}\\1.%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(i);
        m_registro.agregar(version, kNombres[i]);
        // The win32 subkey holds each path: C:\there.tlb for the first library, which abrir's
        // check accepts, and C:\gone1.tlb to C:\gone9.tlb for the rest.
        m_registro.agregar(version + QStringLiteral("\\0\\win32"),
                           i == 0 ? QStringLiteral("C:\\there.tlb") : QStringLiteral("C:\\gone%1.tlb").arg(i));
    }
    abrir(&m_registro);
}

void tst_FrmManageTypeLib::cleanup()
{
    // The browser is a child of the fixture's window, so it goes first; deleting the window first
    // would delete the browser out from under the unique_ptr.
    m_dialogo.reset();
    m_f.reset();
}

void tst_FrmManageTypeLib::ventana()
{
    QCOMPARE(m_dialogo->objectName(), QStringLiteral("frmManageTypeLib"));
    QCOMPARE(m_dialogo->windowTitle(), QStringLiteral("Object Browser"));
    QStringList textos;
    for (const QLabel *l : m_dialogo->findChildren<QLabel *>())
        textos << l->text();
    QVERIFY(textos.contains(QStringLiteral("Double clic to insert object in active document")));
    QCOMPARE(lista().objectName(), QStringLiteral("lvwCom"));
    QStringList cabeceras;
    for (int c = 0; c < lista().columnCount(); ++c)
        cabeceras << lista().headerItem()->text(c);
    QCOMPARE(cabeceras, (QStringList{"Nº", "Nombre", "GUID", "Versión", "Path", "Existe"}));
    QVERIFY(boton(QStringLiteral("&Insert")));
    QVERIFY(boton(QStringLiteral("&Exit")));
}

void tst_FrmManageTypeLib::filas()
{
    QCOMPARE(lista().topLevelItemCount(), 10);
    const QTreeWidgetItem *primera = lista().topLevelItem(0);
    // Column 0 carries 1k as user data beside its shown text 1.
    QCOMPARE(primera->data(0, Qt::UserRole).toString(), QStringLiteral("1k"));
    QStringList textos;
    for (int c = 0; c < 6; ++c)
        textos << primera->text(c);
    QCOMPARE(textos, (QStringList{"1", "Delta", "{K01}", "1.0", "C:\\there.tlb", "Y"}));
    const QTreeWidgetItem *ultima = lista().topLevelItem(9);
    textos.clear();
    for (int c = 0; c < 6; ++c)
        textos << ultima->text(c);
    // The tenth library has an empty description, so its GUID {K10} is shown in the name column as
    // well.
    QCOMPARE(textos, (QStringList{"10", "{K10}", "{K10}", "1.9", "C:\\gone9.tlb", "N"}));
    QCOMPARE(ultima->data(0, Qt::UserRole).toString(), QStringLiteral("10k"));
    // Filling the list asked for no message box, though nine of the paths do not exist.
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_FrmManageTypeLib::sinRegistro()
{
    // Replaces the browser with one over no registry; with its list empty, an Insert click must
    // neither ask anything nor close it.
    abrir(nullptr);
    QCOMPARE(lista().topLevelItemCount(), 0);
    boton(QStringLiteral("&Insert"))->click();
    QVERIFY(m_f->answers.asked.isEmpty());
    QVERIFY(m_dialogo->isVisible());
}

void tst_FrmManageTypeLib::ordenar_data()
{
    QTest::addColumn<QList<int>>("clics");   // the columns clicked, in order
    QTest::addColumn<QStringList>("numeros");  // the "Nº" column afterwards
    QTest::newRow("as listed") << QList<int>{} << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Names are compared ignoring case: alpha 2, Bravo 4, charlie 3, Delta 1, then echo to india,
    // and {K10} last since { comes after the letters.
    QTest::newRow("by name, case ignored") << QList<int>{1}
                                           << QStringList{"2", "4", "3", "1", "5", "6", "7", "8", "9", "10"};
    QTest::newRow("by name twice: reversed") << QList<int>{1, 1}
                                             << QStringList{"10", "9", "8", "7", "6", "5", "1", "3", "4", "2"};
    // 10 sorts right after 1 because column 0 is compared as text.
    QTest::newRow("numbers sort as text") << QList<int>{0}
                                          << QStringList{"1", "10", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The order flips on every header click, whichever column is clicked: name ascending, then Nº
    // descending as text gives 9 down to 2, then 10, then 1.
    QTest::newRow("a click on another column reverses too")
        << QList<int>{1, 0} << QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "10", "1"};
    // The third click sorts ascending by Existe. The nine N rows keep the order they had from the
    // descending name sort (10 down to 5, then 3, 4, 2), and the only Y row, 1, goes last.
    QTest::newRow("ascending again at the third, ties kept in order")
        << QList<int>{0, 1, 5} << QStringList{"10", "9", "8", "7", "6", "5", "3", "4", "2", "1"};
}

void tst_FrmManageTypeLib::ordenar()
{
    QFETCH(QList<int>, clics);
    QFETCH(QStringList, numeros);
    QHeaderView *cabecera = lista().header();
    for (int c : clics)
        QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                          QPoint(cabecera->sectionViewportPosition(c) + 4, cabecera->height() / 2));
    QCOMPARE(columna(0), numeros);
}

void tst_FrmManageTypeLib::inserta_data()
{
    QTest::addColumn<bool>("dobleClic");
    QTest::newRow("Insert button") << false;
    QTest::newRow("double click") << true;
}

void tst_FrmManageTypeLib::inserta()
{
    QFETCH(bool, dobleClic);
    // Text abcd with bc selected and the caret after c.
    setMarked(editor(), QStringLiteral("a^bc|d"));
    const auto elegir = [&](int fila) {
        QTreeWidgetItem *item = lista().topLevelItem(fila);
        const QPoint centro = lista().visualItemRect(item).center();
        if (dobleClic) {
            // The second press of a double click arrives as a double-click event after a whole click.
            QTest::mouseClick(lista().viewport(), Qt::LeftButton, {}, centro);
            QTest::mouseDClick(lista().viewport(), Qt::LeftButton, {}, centro);
        } else {
            QTest::mouseClick(lista().viewport(), Qt::LeftButton, {}, centro);
            boton(QStringLiteral("&Insert"))->click();
        }
    };
    elegir(0);
    // The tag goes in front of the selected bc, the selection is dropped, and the caret sits right
    // after the tag.
    QCOMPARE(marked(editor()), "a" + kTag1 + "|bcd");
    QVERIFY(m_dialogo->isVisible());
    // The browser stays open for another; a library without a description is named by its GUID.
    elegir(9);
    // Row 9 goes in at the caret the first insertion left, after kTag1.
    QCOMPARE(marked(editor()), "a" + kTag1 + "<OBJECT ID=\"{K10}\" WIDTH=\"\"  HEIGHT=\"\"  CLASSID=\"{K10}\">|bcd");
    QVERIFY(m_dialogo->isVisible());
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_FrmManageTypeLib::sinFilaElegida()
{
    setMarked(editor(), QStringLiteral("a|b"));
    // With no row selected, Insert changes neither the text nor the dialog's visibility.
    lista().clearSelection();
    boton(QStringLiteral("&Insert"))->click();
    QCOMPARE(marked(editor()), QStringLiteral("a|b"));
    QVERIFY(m_dialogo->isVisible());
}

void tst_FrmManageTypeLib::escapeCierra()
{
    lista().setFocus();
    // Escape on the focused list closes the browser as rejected, with no Exit click.
    QTest::keyClick(&lista(), Qt::Key_Escape);
    QVERIFY(!m_dialogo->isVisible());
    QCOMPARE(m_dialogo->result(), int(QDialog::Rejected));
}

void tst_FrmManageTypeLib::menuAbreElExplorador_data()
{
    QTest::addColumn<bool>("conRegistro");   // WINEPREFIX names the test prefix, or a folder without a registry
    QTest::newRow("Wine prefix") << true;
    QTest::newRow("no registry") << false;
}

void tst_FrmManageTypeLib::menuAbreElExplorador()
{
    QFETCH(bool, conRegistro);
    // Only the browser the menu opens should exist, so the one init opened is destroyed first.
    m_dialogo.reset();
    QTemporaryDir vacio;
    // The browser reads WINEPREFIX when the menu opens it: either the test data prefix or an empty
    // temporary folder holding no registry. It is unset right after the click so later tests do
    // not see it.
    qputenv("WINEPREFIX", (conRegistro ? testData(QStringLiteral("wineprefix")) : vacio.path()).toLocal8Bit());
    MainWindowFixture f;
    QVERIFY(f.main->documentos().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    CodeEditor *e = f.main->documentos().editorActivo();
    setMarked(*e, QStringLiteral("a|b"));
    int filas = -1;
    QString titulo;
    // Runs inside the modal browser. It records the title and row count, and when there are rows
    // it makes the first current and emits its double click directly. It then closes the browser
    // with Escape.
    OnModal explorar([&](QDialog &d) {
        titulo = d.windowTitle();
        auto *lvw = d.findChild<QTreeWidget *>(QStringLiteral("lvwCom"));
        filas = lvw->topLevelItemCount();
        if (filas > 0) {
            lvw->setCurrentItem(lvw->topLevelItem(0));
            emit lvw->itemDoubleClicked(lvw->topLevelItem(0), 1);
        }
        QTest::keyClick(lvw, Qt::Key_Escape);
    });
    f.main->menus().Click(f.main->menus().numero(QStringLiteral("mnu_Insertar_Objeto")));
    qunsetenv("WINEPREFIX");
    QCOMPARE(explorar.opened(), QStringLiteral("frmManageTypeLib"));
    QCOMPARE(titulo, QStringLiteral("Object Browser"));
    // The test prefix lists six libraries; the empty folder lists none, so the text stays a|b.
    QCOMPARE(filas, conRegistro ? 6 : 0);
    QCOMPARE(marked(*e), conRegistro ? QStringLiteral("a<OBJECT ID=\"OLE Automation\" WIDTH=\"\"  HEIGHT=\"\"  "
                                                      "CLASSID=\"{00020430-0000-0000-C000-000000000046}\">|b")
                                     : QStringLiteral("a|b"));
    QVERIFY(f.answers.asked.isEmpty());
    // The menu command did not leave the not-available message in status pane 1.
    QVERIFY(!f.main->statusText(1).contains(QStringLiteral("Not available yet")));
}

QTEST_MAIN(tst_FrmManageTypeLib)
#include "tst_frmmanagetypelib.moc"
