/*
 * Checks the window-free calculations of LayoutRules: where the splitter between the panels snaps
 * to, and the smallest window side allowed in twips.
 */
#include "shell/layoutrules.h"

#include <QTest>

class tst_LayoutRules : public QObject {
    Q_OBJECT
private slots:
    void splitter_data();
    void splitter();
    void sides_data();
    void sides();
};

void tst_LayoutRules::splitter_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("expected");
    // Inner width 1000, border 4: the right limit is 1000 - (8 + 84) = 908.
    QTest::newRow("kept") << 300 << true << false << 300;
    // On a visible window that is not full screen, a drop left of 50 snaps to 200, while 50 itself
    // is kept.
    QTest::newRow("dragged to x = 10") << 10 << true << false << 200;
    QTest::newRow("exactly 50 stays") << 50 << true << false << 50;
    QTest::newRow("hidden window keeps a small edge") << 10 << false << false << 10;
    QTest::newRow("full screen keeps 0") << 0 << true << true << 0;
    QTest::newRow("dragged to the right edge") << 995 << true << false << 908;
    // Positions past 908 are still kept up to 963; from 964 on, the splitter returns to the 908
    // limit.
    QTest::newRow("just inside the right limit") << 963 << true << false << 963;
    QTest::newRow("one past the limit") << 964 << true << false << 908;
}

void tst_LayoutRules::splitter()
{
    QFETCH(int, left);
    QFETCH(bool, visible);
    QFETCH(bool, fullScreen);
    QFETCH(int, expected);
    QCOMPARE(LayoutRules::ajustarSplitter(left, 1000, 4, visible, fullScreen), expected);
}

void tst_LayoutRules::sides_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("expected");
    // Sides below 5500 twips grow to 8500, and sides of 5500 or more are kept.
    QTest::newRow("5000 grows to 8500") << 5000 << 8500;
    QTest::newRow("5499") << 5499 << 8500;
    QTest::newRow("5500 kept") << 5500 << 5500;
    QTest::newRow("12000 kept") << 12000 << 12000;
}

void tst_LayoutRules::sides()
{
    QFETCH(int, twips);
    QFETCH(int, expected);
    QCOMPARE(LayoutRules::ajustarLado(twips), expected);
    // At 96 dpi one pixel is 15 twips (1440 / 96). So 5500 / 15 = 366.7 rounds to 367, and 8500 /
    // 15 = 566.7 rounds to 567.
    QCOMPARE(LayoutRules::twipsToPixels(5500, 96), 367);
    QCOMPARE(LayoutRules::twipsToPixels(8500, 96), 567);
}

QTEST_GUILESS_MAIN(tst_LayoutRules)
#include "tst_layoutrules.moc"
