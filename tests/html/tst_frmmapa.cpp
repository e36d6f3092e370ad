/*
 * Tests the character map against a [mapahtml] section that each test writes into the main window
 * fixture's settings. The section holds a num count and entries car1, car2 and so on, each written
 * as code;character;description. The map is opened modeless with a mode, 0 inserting the character
 * and 1 the code, or modally through two menu commands. Tests hover cells with pasar and
 * double-click them with dobleClic, then check the labels, the painted frame, the grid's geometry
 * and the marked editor text.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/markedtext.h"
#include "html/frmmapa.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"
#include "support/inifile.h"

#include "modaldialog.h"
#include "shell/mainwindowfixture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

// The character map over a small [mapahtml] section: its grid, what hovering shows and what a double
// click inserts, opened directly or through its two menu commands.
class tst_frmMapa : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cellsTwentyOneToARow();
    void hoverShowsTheEntryAndMovesTheFrame();
    void insertsTheLastHoveredEntry_data();
    void insertsTheLastHoveredEntry();
    void countNotANumberLeavesTheGridEmpty();
    void commandsOpenTheMapInTheirMode_data();
    void commandsOpenTheMapInTheirMode();

private:
    frmMain &w() const { return *m_f->main; }
    CodeEditor &editor() const { return *w().documentos().editorActivo(); }
    // Entries "c1;x1;entry 1" ... up to count, after the first three given ones.
    void escribirMapa(int count, const QString &num = QString());
    frmMapa &abrir(int mode);

    std::unique_ptr<MainWindowFixture> m_f;
    std::unique_ptr<frmMapa> m_mapa;
};

namespace {

// Each entry is split at ;, so &amp;&;ampersand shows code &amp, character & and description
// ampersand. In the third entry the description stops before the # and keeps the space in front of
// it.
const QStringList kPrimeras = {
    QStringLiteral("&quot;\";double quotation mark"),
    QStringLiteral("&amp;&;ampersand"),
    QStringLiteral("&gt;>;greater-than # sign"),
};

QString textoDe(QWidget &parent, const char *name)
{
    return parent.findChild<QLabel *>(QString::fromUtf8(name))->text();
}

// Onto cell n, by two points of it: a move to where the pointer already is (the same cell of a map
// opened again at the same place) is dropped as no move at all.
void pasar(RejillaMapa &grid, int n)
{
    QTest::mouseMove(&grid, grid.rectCelda(n).topLeft() + QPoint(1, 1));
    QTest::mouseMove(&grid, grid.rectCelda(n).center());
}

// Sent to the grid itself: QTest's own double click leaves its button state pressed, and the next
// window's mouse moves are then taken for a drag that never reaches that window.
void dobleClic(RejillaMapa &grid, const QPoint &p)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, p, grid.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the double click synchronously to the grid, with no press or release
    // around it.
    QApplication::sendEvent(&grid, &event);
}

} // namespace

void tst_frmMapa::init()
{
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_frmMapa::cleanup()
{
    // The map is parented to the main window, so it is destroyed before the fixture.
    m_mapa.reset();
    m_f.reset();
}

void tst_frmMapa::escribirMapa(int count, const QString &num)
{
    // Clears the section first, so no entry from an earlier test with a larger count is left
    // behind.
    QVERIFY(IniFile::removeSection(m_f->ini(), QStringLiteral("mapahtml")));
    // num is the count unless a text is given, which lets a test write a num that is not a number
    // while still writing count entries.
    QList<QPair<QString, QString>> pairs{{QStringLiteral("num"), num.isNull() ? QString::number(count) : num}};
    for (int n = 1; n <= count; ++n) {
        // The first three entries come from kPrimeras; from the fourth on, n = 22 for example
        // gives c22;x22;entry 22.
        const QString value = n <= kPrimeras.size() ? kPrimeras[n - 1] : QStringLiteral("c%1;x%1;entry %1").arg(n);
        pairs.append({QStringLiteral("car%1").arg(n), value});
    }
    QVERIFY(IniFile::writeValues(m_f->ini(), QStringLiteral("mapahtml"), pairs));
}

frmMapa &tst_frmMapa::abrir(int mode)
{
    // Each call replaces, and so destroys, any map opened before.
    m_mapa = std::make_unique<frmMapa>(w().documentos(), mode, &w());
    m_mapa->show();
    return *m_mapa;
}

void tst_frmMapa::cellsTwentyOneToARow()
{
    // 23 entries: 21 on the first row and two on the second.
    escribirMapa(23);
    RejillaMapa &grid = *abrir(0).rejilla();
    QCOMPARE(grid.entradas().size(), 23);
    const QRect first = grid.rectCelda(0);
    QCOMPARE(first.topLeft(), QPoint(0, 0));
    for (int n : {1, 20, 21, 22})
        QCOMPARE(grid.rectCelda(n).size(), first.size());
    QCOMPARE(grid.rectCelda(20).top(), first.top());
    QVERIFY(grid.rectCelda(20).left() > grid.rectCelda(19).right());
    // The 22nd entry starts the second row.
    QCOMPARE(grid.rectCelda(21).left(), first.left());
    QVERIFY(grid.rectCelda(21).top() > first.bottom());
    // The grid is exactly two rows high, ending at the last cell's bottom.
    QCOMPARE(grid.height(), grid.rectCelda(22).bottom() + 1);
    for (int n : {0, 5, 20, 21, 22})
        QCOMPARE(grid.celdaEn(grid.rectCelda(n).center()), n);
    // Beyond the last entry of the last row and in the gaps there is no cell.
    QCOMPARE(grid.celdaEn(grid.rectCelda(21 + 5).center()), -1);
    // One pixel right of the first cell lies in the gap before the second.
    QCOMPARE(grid.celdaEn(grid.rectCelda(0).topRight() + QPoint(1, 0)), -1);
}

void tst_frmMapa::hoverShowsTheEntryAndMovesTheFrame()
{
    escribirMapa(30);
    frmMapa &mapa = abrir(1);
    RejillaMapa &grid = *mapa.rejilla();
    QCOMPARE(mapa.windowTitle(), QStringLiteral("Special html codes"));
    for (const char *label : {"lblCaracter", "lblDescripcion", "lblCodigo"})
        QCOMPARE(textoDe(mapa, label), QString());
    QCOMPARE(mapa.findChild<QLabel *>(QStringLiteral("lblCaracter"))->font().pointSize(), 36);

    pasar(grid, 1);
    QCOMPARE(grid.marcada(), 1);
    QCOMPARE(textoDe(mapa, "lblCaracter"), QStringLiteral("&"));
    QCOMPARE(textoDe(mapa, "lblDescripcion"), QStringLiteral("ampersand"));
    QCOMPARE(textoDe(mapa, "lblCodigo"), QStringLiteral("&amp"));
    QImage painted = grid.grab().toImage();
    // The marked cell's frame shows black at its top-left pixel, while other cells stay white
    // there.
    QCOMPARE(painted.pixelColor(grid.rectCelda(1).topLeft()), QColor(Qt::black));
    QCOMPARE(painted.pixelColor(grid.rectCelda(2).topLeft()), QColor(Qt::white));

    pasar(grid, 2);
    // The description ends before the # of greater-than # sign.
    QCOMPARE(textoDe(mapa, "lblDescripcion"), QStringLiteral("greater-than "));
    painted = grid.grab().toImage();
    QCOMPARE(painted.pixelColor(grid.rectCelda(1).topLeft()), QColor(Qt::white));
    QCOMPARE(painted.pixelColor(grid.rectCelda(2).topLeft()), QColor(Qt::black));

    // Off the cells the last entry stays shown.
    QTest::mouseMove(&grid, grid.rectCelda(29).bottomRight() + QPoint(0, 2));
    QCOMPARE(grid.marcada(), 2);
    QCOMPARE(textoDe(mapa, "lblCodigo"), QStringLiteral("&gt"));

    // In mode 1 the Insert button is hidden.
    QVERIFY(!mapa.findChild<QPushButton *>(QStringLiteral("cmdInsertar"))->isVisibleTo(&mapa));
    auto *exit = mapa.findChild<QPushButton *>(QStringLiteral("cmdSalir"));
    QCOMPARE(exit->text(), QStringLiteral("&Exit"));
    exit->click();
    QVERIFY(!mapa.isVisible());
}

void tst_frmMapa::insertsTheLastHoveredEntry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("cells");   // hovered and double-clicked in turn
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("character") << 0 << QList<int>{0} << "a|b" << "a|\"b";
    QTest::newRow("character &") << 0 << QList<int>{1} << "|" << "|&";
    QTest::newRow("character >: the caret goes after it") << 0 << QList<int>{2} << "x|" << "x>|";
    // In mode 1 the code &quot gets a closing ;, while in the second-row case the code c22 goes in
    // unchanged.
    QTest::newRow("code with its closing ;") << 1 << QList<int>{0} << "a|b" << "a|&quot;b";
    // The code goes in front of the selected bc, the selection is dropped, and the caret stays
    // before the code.
    QTest::newRow("code in front of a selection") << 1 << QList<int>{1} << "a^bc|d" << "a|&amp;bcd";
    QTest::newRow("second row") << 1 << QList<int>{21} << "|" << "|c22";
    // Both insertions go in at a caret that stays in front, so x24 from cell 23 lands before the
    // quotation mark from cell 0.
    QTest::newRow("the map stays open for more") << 0 << QList<int>{0, 23} << "|" << "|x24\"";
}

void tst_frmMapa::insertsTheLastHoveredEntry()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, cells);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // 25 entries, so cells 21 and 23 exist on the second row.
    escribirMapa(25);
    setMarked(editor(), before);
    frmMapa &mapa = abrir(mode);
    RejillaMapa &grid = *mapa.rejilla();
    for (int n : cells) {
        pasar(grid, n);
        dobleClic(grid, grid.rectCelda(n).center());
    }
    QCOMPARE(marked(editor()), after);
    QVERIFY(mapa.isVisible());
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_frmMapa::countNotANumberLeavesTheGridEmpty()
{
    // Three entries are written, but num holds the text three.
    escribirMapa(3, QStringLiteral("three"));
    setMarked(editor(), QStringLiteral("|"));
    frmMapa &mapa = abrir(0);
    // The bad count is reported once, with just an Ok button.
    QCOMPARE(m_f->answers.texts(), QStringList{"Error on file Velora!.ini"});
    QCOMPARE(m_f->answers.asked[0].buttons, MsgButtons::Ok);
    QVERIFY(mapa.rejilla()->entradas().isEmpty());
    // A double click on the empty grid inserts nothing.
    dobleClic(*mapa.rejilla(), QPoint(5, 5));
    QCOMPARE(editor().GetText(), QString());
}

void tst_frmMapa::commandsOpenTheMapInTheirMode_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("symbol: the character") << "mnuInsertar_Simbolo" << "|\"";
    QTest::newRow("html symbols: the code") << "mnuHtml_simbolos_especiales_html" << "|&quot;";
}

void tst_frmMapa::commandsOpenTheMapInTheirMode()
{
    QFETCH(QString, key);
    QFETCH(QString, after);
    escribirMapa(3);
    setMarked(editor(), QStringLiteral("|"));
    int entries = -1;
    // Runs inside the modal map the command opens. It counts the entries, inserts the first by
    // hovering and double-clicking it, then rejects the map so the menu click returns.
    OnModal act([&](QDialog &dialog) {
        auto &mapa = static_cast<frmMapa &>(dialog);
        RejillaMapa &grid = *mapa.rejilla();
        entries = int(grid.entradas().size());
        pasar(grid, 0);
        dobleClic(grid, grid.rectCelda(0).center());
        dialog.reject();
    });
    w().menus().Click(w().menus().numero(key));
    QCOMPARE(act.opened(), QStringLiteral("frmMapa"));
    QCOMPARE(entries, 3);
    // The symbol command inserts the character, and the html-symbols command inserts the code with
    // its ;.
    QCOMPARE(marked(editor()), after);
}

QTEST_MAIN(tst_frmMapa)
#include "tst_frmmapa.moc"
