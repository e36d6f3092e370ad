/*
 * Shows the start-up picture with the version line, centred on the primary screen's work area, and
 * holds a wait cursor while it is up. The constructor sets the override cursor and starts a 2000
 * ms timer that closes the window. liberar restores the cursor at most once, whichever comes
 * first: the close or the destructor.
 */
#include "shell/frmsplash.h"

#include "shell/frmacerca.h"
#include "support/pictures.h"

#include "support/resources.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    initVeloraResources();
    setObjectName(QStringLiteral("frmSplash"));
    // Closing only hides the window, so the timer's close never deletes it and its owner still has
    // to.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kSplashWidth, kSplashHeight);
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
    // The flag pairs this restore with the single setOverrideCursor, so a close followed by
    // destruction does not pop the cursor stack twice.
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
    const qreal ratio = devicePixelRatioF();
    // Drawn when the program was built, unless the screen needs a sharper copy.
    const QImage baked = ratio == 1.0 ? bakedPicture(QStringLiteral("splash"), QSize(kSplashWidth, kSplashHeight)) : QImage();
    // A null baked image, or any ratio other than 1.0, falls back to drawing the picture at the
    // screen's ratio.
    painter.drawImage(QPoint(0, 0), baked.isNull() ? drawSplash(QStringLiteral(":/velora/velora.svg"), ratio) : baked);
    painter.setPen(Qt::white);
    // The window's own font: one the main window loads anyway.
    painter.setFont(font());
    painter.drawText(QRect(150, 120, width() - 170, 40), Qt::AlignLeft | Qt::AlignTop, frmAcerca::versionLine());
}
