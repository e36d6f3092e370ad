/*
 * Checks ProgramStyle, which draws its own toolbar extension chevrons and otherwise answers as the
 * application style does. Slots run in declaration order, and only the last one installs the style
 * application-wide, so the earlier comparisons still see the desktop style.
 */
#include "shell/programstyle.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class tst_ProgramStyle : public QObject {
    Q_OBJECT
private slots:
    void toolBarExtensionPictures_data()
    {
        QTest::addColumn<int>("pixmap");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    }

    void toolBarExtensionPictures()
    {
        QFETCH(int, pixmap);
        ProgramStyle style;
        const QImage image = style.standardIcon(QStyle::StandardPixmap(pixmap)).pixmap(16, 16).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        int visible = 0;
        // Counts the pixels with alpha above 128; at least 10 of the 256 must be visible for the
        // icon not to count as blank.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                visible += qAlpha(image.pixel(x, y)) > 128;
        QVERIFY2(visible >= 10, "the chevron is blank");
    }

    void everythingElseIsTheDesktopStyles()
    {
        ProgramStyle style;
        QStyle *plain = QApplication::style();
        QCOMPARE(style.pixelMetric(QStyle::PM_ToolBarIconSize), plain->pixelMetric(QStyle::PM_ToolBarIconSize));
        const QIcon ok = style.standardIcon(QStyle::SP_DialogOkButton);
        QCOMPARE(ok.isNull(), plain->standardIcon(QStyle::SP_DialogOkButton).isNull());
    }

    void toolBarsUseThem()
    {
        // QApplication takes ownership of the new style.
        QApplication::setStyle(new ProgramStyle);
        QToolBar bar;
        // The extension button is found by the object name Qt gives it, and it must exist even on
        // a bar with no actions.
        auto *more = bar.findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        const QImage ours = ProgramStyle().standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage();
        // The button must show the same image that a separate ProgramStyle gives for the
        // horizontal chevron.
        QCOMPARE(more->icon().pixmap(16, 16).toImage(), ours);
    }
};

QTEST_MAIN(tst_ProgramStyle)
#include "tst_programstyle.moc"
