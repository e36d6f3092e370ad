/*
 * Checks the two placement functions against work areas and frame sizes. PosicionCenterForm gives
 * the dialog position and PosicionCentrada the centred one. The expected points fit horizontal
 * centring and, vertically, a third versus a half of the spare height. For example, plain: x =
 * (1000−400)/2 = 300, dialog y = (700−100)/3 = 200, centred y = (700−100)/2 = 300. A frame larger
 * than the area is pinned to the area's left or top edge.
 */
#include "support/ventanas.h"

#include <QTest>

class tst_Ventanas : public QObject {
    Q_OBJECT
private slots:
    void positions_data();
    void positions();
};

void tst_Ventanas::positions_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("dialog");
    QTest::addColumn<QPoint>("centred");
    QTest::newRow("plain") << QRect(0, 0, 1000, 700) << QSize(400, 100) << QPoint(300, 200) << QPoint(300, 300);
    // A panel on the left or at the top moves the work area's origin.
    QTest::newRow("offset work area") << QRect(64, 30, 1000, 700) << QSize(400, 100) << QPoint(364, 230)
                                      << QPoint(364, 330);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1000) << QSize(280, 100) << QPoint(2420, 300)
                                   << QPoint(2420, 450);
    QTest::newRow("taller than the area") << QRect(0, 20, 800, 600) << QSize(300, 900) << QPoint(250, 20)
                                          << QPoint(250, 20);
    QTest::newRow("wider than the area") << QRect(10, 0, 800, 600) << QSize(1000, 300) << QPoint(10, 100)
                                         << QPoint(10, 150);
}

void tst_Ventanas::positions()
{
    QFETCH(QRect, area);
    QFETCH(QSize, frame);
    QFETCH(QPoint, dialog);
    QFETCH(QPoint, centred);
    QCOMPARE(PosicionCenterForm(area, frame), dialog);
    QCOMPARE(PosicionCentrada(area, frame), centred);
}

QTEST_GUILESS_MAIN(tst_Ventanas)
#include "tst_ventanas.moc"
