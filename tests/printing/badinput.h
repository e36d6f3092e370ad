#pragma once

#include "printing/qcprinter.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtMath>

// Documents no one writes on purpose, one row each: the lines, whether the page is turned, and a text a
// listing of them prints on its first page and one it prints on its last (blanks aside; empty where the
// printed text says nothing, as with blanks only).
inline void addBadInputRows()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("onFirstPage");
    QTest::addColumn<QString>("onLastPage");
    QTest::newRow("one 10 MB line") << QStringList{QString(10 * 1024 * 1024, QLatin1Char('x'))} << false
                                    << QString(86, QLatin1Char('x')) << QStringLiteral("xxxx");
    QStringList many;
    many.reserve(200000);
    for (int i = 0; i < 200000; ++i)
        many << QStringLiteral("line %1").arg(i);
    QTest::newRow("200,000 lines") << many << false << QStringLiteral("line 0 line 1") << QStringLiteral("line 199999");
    QTest::newRow("only tabs") << QStringList{QString(5000, QLatin1Char('\t')), QStringLiteral("\t\t")} << false
                               << QString() << QString();
    QTest::newRow("NUL bytes") << QStringList{QString(300, QChar(0)) + QStringLiteral("after")} << false
                               << QStringLiteral("after") << QStringLiteral("after");
    QTest::newRow("right to left and combining")
        << QStringList{QString::fromUtf8("שלום עולם مرحبا بالعالم"),
                       QString::fromUtf8("e\u0301\u0302\u0303 a") + QString(200, QChar(0x0301))}
        << false << QString() << QString();
    QTest::newRow("markup lookalikes")
        << QStringList{QString(100000, QLatin1Char('<')), QStringLiteral("<<<>>> <<b>> <b"),
                       QStringLiteral("<") + QString(100000, QLatin1Char('a')) + QStringLiteral(">")}
        << false << QStringLiteral("<<<<<<<<") << QStringLiteral("aaaa>");
    QTest::newRow("absurd tag values, landscape")
        << QStringList{QStringLiteral("<size=1e308>big<size=-5>small"), QStringLiteral("<size=500>") + QString(50, 'W'),
                       QStringLiteral("<lindent=1e300><rindent=-1e300>x<tab=99999999 align=right>y<force>z"),
                       QStringLiteral("<align=right>") + QString(3000, QLatin1Char(' ')) + QStringLiteral("end"),
                       QStringLiteral("<color=99999999999><font=") + QString(5000, 'F') + QStringLiteral(">f")}
        << true << QString() << QString();
}

// Draws the page small in the middle of a white picture: nothing may show around it, and something must
// show on it. Says what went wrong, or nothing.
inline QString pageInkFault(qcPrinter &engine, int page)
{
    const double scale = 0.03;
    const int pad = 40;
    const QSize size(qCeil(engine.printer().printableTwips().width() * scale),
                     qCeil(engine.printer().printableTwips().height() * scale));
    QImage image(size + QSize(2 * pad, 2 * pad), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(pad, pad);
        painter.scale(scale, scale);
        engine.drawPage(painter, page);
    }
    const QRect inside(pad, pad, size.width(), size.height());
    bool drewInside = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
            if (inside.contains(x, y))
                drewInside |= !white;
            else if (!white)
                return QStringLiteral("page %1 drawn outside at %2,%3").arg(page).arg(x).arg(y);
        }
    }
    return drewInside ? QString() : QStringLiteral("page %1 is blank").arg(page);
}
