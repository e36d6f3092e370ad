/*
 * Applies the layout rules to a real, shown main window of 1000 × 700, covering splitter snapping,
 * the minimum height, full-screen mode and which panel stays in front. init gives each test a
 * fresh window: it points the program folder at a temporary fixture, turns the startup tips off
 * and waits for the first activation while a timer accepts the About box. cleanup destroys the
 * window before the scripted dialog answers, and the next init replaces the folder fixture.
 */
#include "shell/frmmain.h"
#include "shell/layoutrules.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

// The main window's layout rules on a shown window.
class tst_MainLayout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void splitterSnapsBackWithinLimits_data();
    void splitterSnapsBackWithinLimits();
    void tooSmallWindowGrowsBack();
    void fullScreenAndBack();
    void panelCommandLeavesFullScreen();
    void chosenPanelStaysInFrontAfterResize();

private:
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<frmMain> m_main;
};

void tst_MainLayout::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    ProgramFolder::setPath(m_folder->path());
    m_answers = std::make_unique<ScriptedDialogs>();
    // With tips off, the About box is the only modal dialog of the first activation, so the timer
    // below only needs to accept.
    QSettings(QStringLiteral("velora"), QStringLiteral("velora"))
        .setValue(QStringLiteral("Opciones/Mostrar sugerencias al iniciar"), QStringLiteral("0"));
    m_main = std::make_unique<frmMain>(nullptr, LaunchOptions());
    // The About box of the first activation is answered as a user would.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->accept();
    });
    closer.start(10);
    QSignalSpy done(m_main.get(), &frmMain::firstActivationDone);
    // The size is set before show, so the first activation lays the window out at 1000 × 700.
    m_main->resize(1000, 700);
    m_main->show();
    // The local timer lives until init returns, so it keeps answering dialogs for the whole wait.
    QVERIFY(done.wait(10000));
}

void tst_MainLayout::cleanup()
{
    m_main.reset();
    m_answers.reset();
}

void tst_MainLayout::splitterSnapsBackWithinLimits_data()
{
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<int>("expected"); // -1: the right limit
    QTest::newRow("dragged to x = 10") << 10 << 200;
    QTest::newRow("kept") << 320 << 320;
    QTest::newRow("dragged to the right edge") << 5000 << -1;
}

void tst_MainLayout::splitterSnapsBackWithinLimits()
{
    QFETCH(int, dropAt);
    QFETCH(int, expected);
    m_main->soltarSplitter(dropAt);
    const int inner = m_main->findChild<QSplitter *>(QStringLiteral("Splitter"))->width();
    // Half the difference between the frame width and the client width gives one side border, the
    // quantity the LayoutRules tests pass as the border.
    const int border = (m_main->frameGeometry().width() - m_main->width()) / 2;
    const int limit = inner - (2 * border + 84);
    // The right limit follows the LayoutRules formula: the inner width less two borders and 84 px.
    // For the drop at 5000 it is also capped at inner - 4.
    QCOMPARE(m_main->splitterLeft(), expected < 0 ? qMin(limit, inner - 4) : expected);
}

void tst_MainLayout::tooSmallWindowGrowsBack()
{
    const double dpi = m_main->logicalDpiY();
    m_main->resize(m_main->width(), LayoutRules::twipsToPixels(5000, dpi));
    // QTRY_COMPARE waits for the window to grow itself back. It is the outer frame height, not the
    // client height, that must reach 8500 twips.
    QTRY_COMPARE(m_main->frameGeometry().height(), LayoutRules::twipsToPixels(8500, dpi));
}

void tst_MainLayout::fullScreenAndBack()
{
    QStackedWidget *panels = m_main->findChild<QStackedWidget *>();
    m_main->setPantallaCompleta(true);
    QVERIFY(m_main->pantallaCompleta());
    QVERIFY(!m_main->findChild<QWidget *>(QStringLiteral("picExp"))->isVisible());
    m_main->setPantallaCompleta(false);
    QVERIFY(m_main->findChild<QWidget *>(QStringLiteral("picExp"))->isVisible());
    const int inner = m_main->findChild<QSplitter *>(QStringLiteral("Splitter"))->width();
    // After full screen, the splitter goes back to about a third of the splitter's width, within 4
    // px.
    QVERIFY(qAbs(m_main->splitterLeft() - inner / 3) <= 4);
    QVERIFY(panels);
}

void tst_MainLayout::panelCommandLeavesFullScreen()
{
    QSignalSpy button(m_main.get(), &frmMain::pantallaCompletaCambiada);
    m_main->setPantallaCompleta(true);
    // Asking for a panel while in full screen leaves full screen. The spy must count exactly one
    // change, and the file explorer panel is the one shown afterwards.
    m_main->mostrarPanel(frmMain::Panel::Javascript);
    QVERIFY(!m_main->pantallaCompleta());
    QCOMPARE(button.count(), 1);
    QCOMPARE(m_main->panelVisible(), frmMain::Panel::ExploradorArchivos);
}

void tst_MainLayout::chosenPanelStaysInFrontAfterResize()
{
    m_main->mostrarPanel(frmMain::Panel::Ayuda);
    // Shrinking the window must not swap out the panel chosen before the resize.
    m_main->resize(m_main->width() - 50, m_main->height() - 40);
    QCOMPARE(m_main->panelVisible(), frmMain::Panel::Ayuda);
    QVERIFY(m_main->findChild<QWidget *>(QStringLiteral("picHelpJs"))->isVisible());
}

QTEST_MAIN(tst_MainLayout)
#include "tst_mainlayout.moc"
