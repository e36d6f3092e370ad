/*
 * Compares each picture compiled into the program, fetched through bakedPicture, with the image
 * drawSvg or drawSplash produces from the SVG source at the same size. It also checks that sizes
 * without a built-in copy give a null image.
 */
#include "support/pictures.h"

#include "support/resources.h"

#include <QDir>
#include <QTest>

// The pictures built into the program must be exactly what drawing them now gives: a picture changed
// without the built-in copy following would show the old one at start and the new one elsewhere.
class tst_Pictures : public QObject {
    Q_OBJECT
private slots:
    // Runs before any test so that the :/velora resource paths read below can be found.
    void initTestCase() { initVeloraResources(); }

    void builtInIconsMatchTheirPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("side");
        for (const char *folder : {"icons", "style"}) {
            const QDir dir(QStringLiteral(":/velora/%1").arg(QLatin1String(folder)));
            const QStringList files = dir.entryList({QStringLiteral("*.svg")});
            // An empty folder would add no rows and let the test pass with nothing checked, so it
            // fails here instead.
            QVERIFY(!files.isEmpty());
            for (const QString &file : files)
                for (int side : {16, 24})
                    QTest::addRow("%s/%s %d", folder, qPrintable(file), side) << dir.filePath(file) << side;
        }
    }

    void builtInIconsMatchTheirPictures()
    {
        QFETCH(QString, path);
        QFETCH(int, side);
        const QImage baked = bakedPicture(path, QSize(side, side));
        QVERIFY2(!baked.isNull(), "not built in");
        QCOMPARE(baked, drawSvg(path, QSize(side, side)));
    }

    void splashMatchesItsDrawing()
    {
        const QImage baked = bakedPicture(QStringLiteral("splash"), QSize(kSplashWidth, kSplashHeight));
        QVERIFY(!baked.isNull());
        QCOMPARE(baked, drawSplash(QStringLiteral(":/velora/velora.svg")));
    }

    void otherSizesAreNotBuiltIn()
    {
        // A 20-pixel side and an icon with no built-in copy both give a null image, yet drawing
        // still works at that size.
        QVERIFY(bakedPicture(QStringLiteral(":/velora/icons/new.svg"), QSize(20, 20)).isNull());
        QVERIFY(bakedPicture(QStringLiteral(":/velora/icons/none.svg"), QSize(16, 16)).isNull());
        QCOMPARE(drawSvg(QStringLiteral(":/velora/icons/new.svg"), QSize(20, 20)).size(), QSize(20, 20));
    }
};

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
