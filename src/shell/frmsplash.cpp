#include "shell/frmsplash.h"

#include "shell/frmacerca.h"

#include "support/resources.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    initVeloraResources();
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(420, 220);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursorHeld = true;
    QTimer::singleShot(2000, this, &QWidget::close);
}

frmSplash::~frmSplash()
{
    liberar();
}

void frmSplash::liberar()
{
    if (m_cursorHeld) {
        QApplication::restoreOverrideCursor();
        m_cursorHeld = false;
    }
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    liberar();
    QWidget::closeEvent(event);
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0x1e, 0x3a, 0x5f));
    fill.setColorAt(1, QColor(0x0d, 0x1b, 0x2a));
    painter.fillRect(rect(), fill);
    QSvgRenderer logo(QStringLiteral(":/velora/velora.svg"));
    logo.render(&painter, QRectF(32, 62, 96, 96));
    painter.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(28);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(150, 60, width() - 170, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velora!"));
    QFont small = font();
    small.setPointSize(10);
    painter.setFont(small);
    painter.drawText(QRect(150, 120, width() - 170, 40), Qt::AlignLeft | Qt::AlignTop, frmAcerca::versionLine());
}
