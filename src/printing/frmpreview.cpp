/*
 * Shows one page of a qcPrinter document at a time, drawn in twips onto a white image and scaled
 * to the screen. The page sits inside a grey area whose two scroll bars move a holder widget. When
 * the window first shows, load runs from a zero timer: it draws the page, then counts pages while
 * the engine's progress callback pumps events and a timer animates a progress panel. refit turns
 * the zoom choice and the area size into a scale and decides which scroll bars are needed.
 * updateStatus disables navigation and printing while counting. m_guard stops refit and zoom
 * handling from reacting while either is running.
 */
#include "printing/frmpreview.h"

#include "printing/frmprint.h"
#include "printing/qcprinter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// All layout sizes below are in twips, 1440 per inch, and pixels() converts them. A scroll bar
// value times kScrollUnit is the holder's offset in twips: value 10 is 144 twips, or 10 pixels at
// 96 dpi.
constexpr double kScrollUnit = 14.4;   // twips per scroll step
constexpr double kBorder = 240;        // twips of grey around the page
constexpr double kBar = 255;           // scroll bar thickness, twips
constexpr double kToolbar = 435;       // height of the tool strip, twips

struct ZoomEntry {
    const char *text;
    int value;
};
// Positive values are percentages. Refit treats 0 as fit the whole page height and -1 as fit the
// page width.
const ZoomEntry kZooms[] = {
    {"100 %", 100}, {"75 %", 75}, {"50 %", 50}, {"Page Completed", 0}, {"Page Width", -1},
};

// A sheet with its corner turning a little further in each of the four pictures of the progress display.
QPixmap progressPicture(int position)
{
    QPixmap picture(32, 40);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The folded corner grows with position: 4, 10, 16 and 22 pixels for positions 0 to 3.
    const int fold = 4 + position * 6;
    QPolygonF sheet;
    sheet << QPointF(2, 2) << QPointF(30 - fold, 2) << QPointF(30, 2 + fold) << QPointF(30, 38) << QPointF(2, 38);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygonF() << QPointF(30 - fold, 2) << QPointF(30 - fold, 2 + fold) << QPointF(30, 2 + fold));
    for (int y = 10; y < 34; y += 5)
        p.drawLine(QPointF(6, y), QPointF(y < 2 + fold + 4 ? 26 - fold : 26, y));
    return picture;
}

QToolButton *navButton(QWidget *parent, const QString &text, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

frmPreview::frmPreview(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    m_toolbar = new QWidget(this);
    auto *bar = new QHBoxLayout(m_toolbar);
    // Margins, spacing and widths are given in twips and converted, so the tool strip keeps its
    // proportions at any DPI.
    bar->setContentsMargins(pixels(120), 0, pixels(120), 0);
    bar->setSpacing(pixels(60));
    bar->addWidget(new QLabel(QStringLiteral("View:"), m_toolbar));
    bar->addSpacing(pixels(60));
    cboZoom = new QComboBox(m_toolbar);
    cboZoom->setEditable(true);
    // Typed text is never added as an item; zoomTyped reads and normalises it instead.
    cboZoom->setInsertPolicy(QComboBox::NoInsert);
    bar->addWidget(cboZoom);
    bar->addSpacing(pixels(60));
    cmdFirst = navButton(m_toolbar, QStringLiteral("|<"), QStringLiteral("First page"));
    cmdPrevious = navButton(m_toolbar, QStringLiteral("<"), QStringLiteral("Previous page"));
    cmdNext = navButton(m_toolbar, QStringLiteral(">"), QStringLiteral("Next page"));
    cmdLast = navButton(m_toolbar, QStringLiteral(">|"), QStringLiteral("Last page"));
    for (QToolButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        bar->addWidget(b);
    bar->addSpacing(pixels(60));
    bar->addWidget(new QLabel(QStringLiteral("Pag:"), m_toolbar));
    txtPage = new QLineEdit(m_toolbar);
    txtPage->setMaxLength(5);
    // Only digits, at most five, can be typed; pageTyped still rejects an empty box.
    txtPage->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtPage));
    txtPage->setFixedWidth(pixels(700));
    bar->addWidget(txtPage);
    lblTotal = new QLabel(QStringLiteral("/ 0"), m_toolbar);
    bar->addWidget(lblTotal);
    // Each button is at least `least` twips wide, or wider to fit its caption plus 240 twips. The
    // & is removed first because the mnemonic marker is not drawn.
    auto button = [&](const QString &caption, int least) {
        auto *b = new QPushButton(caption, m_toolbar);
        QString plain = caption;
        plain.remove(QLatin1Char('&'));
        b->setFixedWidth(std::max(pixels(least), b->fontMetrics().horizontalAdvance(plain) + pixels(240)));
        // With autoDefault off, pressing Enter in the page or zoom box does not also press one of
        // these buttons as the dialog default.
        b->setAutoDefault(false);
        return b;
    };
    cmdGo = button(QStringLiteral("Go"), 315);
    cmdPrint = button(QStringLiteral("&Print"), 855);
    cmdClose = button(QStringLiteral("&Close"), 855);
    bar->addWidget(cmdGo);
    bar->addSpacing(pixels(180));
    bar->addWidget(cmdPrint);
    bar->addSpacing(pixels(60));
    bar->addWidget(cmdClose);
    bar->addStretch();

    // picScroll is the grey viewport. m_holder inside it carries the page label, offset by
    // kBorder, and scrolling moves the holder to negative coordinates instead of moving the label.
    picScroll = new QWidget(this);
    picScroll->setAutoFillBackground(true);
    QPalette grey = picScroll->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    picScroll->setPalette(grey);
    m_holder = new QWidget(picScroll);
    m_visible = new QLabel(m_holder);
    m_visible->setFrameShape(QFrame::Box);
    m_visible->setLineWidth(0);
    hsbScroll = new QScrollBar(Qt::Horizontal, picScroll);
    vsbScroll = new QScrollBar(Qt::Vertical, picScroll);
    hsbScroll->hide();
    vsbScroll->hide();
    // Each scroll bar moves only its own axis, so horizontal and vertical positions stay
    // independent.
    connect(hsbScroll, &QScrollBar::valueChanged, this,
            [this](int v) { m_holder->move(-pixels(v * kScrollUnit), m_holder->y()); });
    connect(vsbScroll, &QScrollBar::valueChanged, this,
            [this](int v) { m_holder->move(m_holder->x(), -pixels(v * kScrollUnit)); });

    // The progress panel floats over the page area; layOut positions it and raise keeps it above
    // the page.
    picProgress = new QFrame(picScroll);
    picProgress->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picProgress->setLineWidth(2);
    picProgress->setAutoFillBackground(true);
    auto *panel = new QHBoxLayout(picProgress);
    picPages = new QStackedWidget(picProgress);
    // tick shows these four pictures in turn while pages are being counted.
    for (int i = 0; i < 4; ++i) {
        auto *picture = new QLabel(picPages);
        picture->setPixmap(progressPicture(i));
        picPages->addWidget(picture);
    }
    panel->addWidget(picPages);
    panel->addWidget(new QLabel(QStringLiteral("Counting pages:"), picProgress));
    lblCounter = new QLabel(QStringLiteral("0"), picProgress);
    lblCounter->setMinimumWidth(pixels(900));
    panel->addWidget(lblCounter);
    picProgress->adjustSize();
    picProgress->hide();

    // Ticks every 100 ms, but only while countPages is running.
    m_progress = new QTimer(this);
    m_progress->setInterval(100);
    connect(m_progress, &QTimer::timeout, this, &frmPreview::tick);

    connect(cboZoom, &QComboBox::activated, this, &frmPreview::zoomChosen);
    connect(cboZoom->lineEdit(), &QLineEdit::returnPressed, this, &frmPreview::zoomTyped);
    // The buttons pass plain page numbers; goToPage rejects any outside 1..m_pages, so Previous on
    // page 1 does nothing.
    connect(cmdFirst, &QToolButton::clicked, this, [this] { goToPage(1); });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { goToPage(m_page - 1); });
    connect(cmdNext, &QToolButton::clicked, this, [this] { goToPage(m_page + 1); });
    connect(cmdLast, &QToolButton::clicked, this, [this] { goToPage(m_pages); });
    connect(cmdGo, &QPushButton::clicked, this, &frmPreview::pageTyped);
    connect(txtPage, &QLineEdit::returnPressed, this, &frmPreview::pageTyped);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPreview::print);
    // Close forgets the engine before hiding, so a load, count or redraw still pending stops at
    // its engine check. Hiding ends the modal exec in Preview.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        m_engine = nullptr;
        hide();
    });

    // The window reads the scrolling keys whichever control has the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // A click on the page gives focus to picScroll through eventFilter, never to the label itself.
    m_visible->setFocusPolicy(Qt::NoFocus);
    picScroll->setFocusPolicy(Qt::StrongFocus);
    // Starts at 12000 by 9000 twips, which is 800 by 600 pixels at 96 dpi, until Preview sets the
    // geometry.
    resize(pixels(12000), pixels(9000));
    SetCaptions(0, false, 0);
    updateStatus();
}

frmPreview::~frmPreview()
{
    m_progress->stop();
}

double frmPreview::twips(int pixels) const
{
    return pixels * 1440.0 / logicalDpiX();
}

int frmPreview::pixels(double twips) const
{
    return int(std::lround(twips * logicalDpiX() / 1440.0));
}

// The three parameters are not used. m_guard keeps refit and zoomChosen inert while the list is
// rebuilt and set back to 100 %. The width fits the longer fit-mode caption plus 360 twips, but
// never less than 1455 twips.
void frmPreview::SetCaptions(int, bool, int)
{
    m_guard = true;
    cboZoom->clear();
    for (const ZoomEntry &z : kZooms)
        cboZoom->addItem(QString::fromLatin1(z.text), z.value);
    cboZoom->setCurrentIndex(0);
    const QFontMetrics metrics = cboZoom->fontMetrics();
    const int widest = std::max(metrics.horizontalAdvance(QStringLiteral("Page Completed")),
                                metrics.horizontalAdvance(QStringLiteral("Page Width")));
    cboZoom->setFixedWidth(std::max(widest + pixels(360), pixels(1455)));
    m_guard = false;
}

void frmPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Deferred to the event loop so that the window is laid out first, because refit reads
    // picScroll's size. m_loaded makes any later showing skip it.
    if (!m_loaded)
        QTimer::singleShot(0, this, &frmPreview::load);
}

void frmPreview::load()
{
    if (m_loaded || !m_engine)
        return;
    m_loaded = true;
    // Each load starts at 100 %, matching the first zoom entry that SetCaptions selects.
    m_zoom = 100;
    // A page past the first needs the whole count to be found first; the first can be shown at once.
    const bool first = m_page <= 1;
    if (first)
        drawPage();
    countPages();
    // The engine is checked again because Close can run during the count, through processEvents.
    if (!first && m_engine)
        drawPage();
}

void frmPreview::countPages()
{
    qcPrinter *engine = m_engine;
    // processEvents inside the count can deliver clicks, so a second count while one runs is
    // refused.
    if (!engine || m_counting)
        return;
    m_counting = true;
    m_found = 0;
    updateStatus();
    // layOut places the progress panel over the page before it appears.
    layOut();
    picProgress->show();
    picProgress->raise();
    m_progress->start();
    QElapsedTimer clock;
    clock.start();
    // The callback holds the local clock by reference, so it is cleared before countPages returns.
    // It pumps events on the first page and then at most once every 30 ms, which lets the timer
    // animate and the window repaint.
    engine->onProgress = [this, &clock](int pages) {
        m_found = pages;
        if (pages == 1 || clock.elapsed() >= 30) {
            QCoreApplication::processEvents();
            clock.restart();
        }
    };
    // Pages() does the whole count synchronously, calling onProgress as it goes.
    m_pages = engine->Document().Pages();
    engine->onProgress = nullptr;
    picProgress->hide();
    m_progress->stop();
    m_counting = false;
    // Keeps the requested page in range: page 12 of an 8-page count becomes 8, and a count of 0
    // gives page 1.
    m_page = std::clamp(m_page, 1, std::max(1, m_pages));
    updateStatus();
    // m_drawnWith is -1 until a page is drawn. A page drawn while the engine knew a different
    // number of pages than the final count is drawn again.
    if (m_engine && m_drawnWith >= 0 && m_drawnWith != m_pages)
        drawPage();
}

void frmPreview::tick()
{
    lblTotal->setText(QStringLiteral("/ ") + QString::number(m_found));
    lblCounter->setText(QString::number(m_found));
    picPages->setCurrentIndex(m_picturePosition);
    // Cycles the picture index 0, 1, 2, 3, 0, and so on.
    m_picturePosition = (m_picturePosition + 1) % 4;
}

void frmPreview::drawPage()
{
    if (!m_engine)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QSizeF page = m_engine->printer().printableTwips();
    m_visible->hide();
    // The image is the printable area at 100 % in screen pixels, at least 1 by 1. The painter
    // scale lets the engine draw in twips: 96/1440 pixels per twip at 96 dpi.
    m_picture = QImage(std::max(1, pixels(page.width())), std::max(1, pixels(page.height())), QImage::Format_RGB32);
    m_picture.fill(Qt::white);
    {
        QPainter painter(&m_picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(logicalDpiX() / 1440.0, logicalDpiY() / 1440.0);
        m_engine->drawPage(painter, m_page);
    }
    // Records how many pages the engine had found when this page was drawn; countPages compares it
    // with the final count.
    m_drawnWith = m_engine->Document().pagesFound();
    updateStatus();
    // true forces a new scaled pixmap even if the size has not changed, because the picture has.
    refit(true);
    m_visible->show();
    QApplication::restoreOverrideCursor();
}

void frmPreview::updateStatus()
{
    const bool idle = !m_counting;
    // Navigation and printing are all off while counting; otherwise each control depends only on
    // where the page stands in the count.
    cmdFirst->setEnabled(idle && m_page > 1);
    cmdPrevious->setEnabled(idle && m_page > 1);
    cmdNext->setEnabled(idle && m_page < m_pages);
    cmdLast->setEnabled(idle && m_page < m_pages);
    cmdPrint->setEnabled(idle && m_engine);
    if (idle)
        lblTotal->setText(QStringLiteral(" / ") + QString::number(m_pages));
    txtPage->setText(QString::number(m_page));
    // Selecting the number lets a typed page replace it.
    txtPage->selectAll();
    // With one page or none, there is nowhere to go, so the page box and Go are disabled.
    txtPage->setEnabled(idle && m_pages > 1);
    cmdGo->setEnabled(idle && m_pages > 1);
}

void frmPreview::refit(bool repaint)
{
    // Does nothing before the first page is drawn or while refit or SetCaptions is already
    // running.
    if (m_picture.isNull() || m_guard)
        return;
    m_guard = true;
    const QSizeF page(twips(m_picture.width()), twips(m_picture.height()));
    const double areaW = twips(picScroll->width()), areaH = twips(picScroll->height());
    double visW = areaW, visH = areaH;
    double s = 1;
    bool needH = false, needV = false;
    // A scroll bar takes kBar twips from the visible area, which can change a fit scale and
    // whether the other bar is needed. The loop recomputes until the area stops changing, at most
    // 4 rounds. For page width: the first round fits areaW; if the page is then too tall, the
    // vertical bar narrows the width, and the second round fits that.
    for (int round = 0; round < 4; ++round) {
        // Fit modes leave kBorder on both sides of the fitted dimension; any negative zoom fits
        // the width.
        s = m_zoom > 0 ? m_zoom / 100.0
                       : (m_zoom == 0 ? (visH - 2 * kBorder) / page.height() : (visW - 2 * kBorder) / page.width());
        // The 0.01 floor keeps the scale positive when the area is smaller than the borders.
        s = std::max(s, 0.01);
        needH = page.width() * s > visW;
        needV = page.height() * s > visH;
        const double w = areaW - (needV ? kBar : 0), h = areaH - (needH ? kBar : 0);
        if (w == visW && h == visH)
            break;
        visW = w;
        visH = h;
    }
    m_scale = s;
    const QSize scaled(std::max(1, pixels(page.width() * s)), std::max(1, pixels(page.height() * s)));
    // Smooth scaling is redone only when forced or when the size changes, not on every resize.
    if (repaint || m_visible->size() != scaled) {
        m_visible->setPixmap(QPixmap::fromImage(
            m_picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        m_visible->resize(scaled);
    }
    m_visible->move(pixels(kBorder), pixels(kBorder));
    const QSizeF holder(page.width() * s + 2 * kBorder, page.height() * s + 2 * kBorder);
    m_holder->resize(pixels(holder.width()), pixels(holder.height()));
    // Each refit returns to the top-left. setBar also zeroes the bars with signals blocked, so the
    // holder is not moved again.
    m_holder->move(0, 0);
    auto setBar = [](QScrollBar *bar, bool needed, double holderSize, double visible) {
        bar->setVisible(needed);
        if (!needed)
            return;
        QSignalBlocker quiet(bar);
        // Example: a 15000-twip holder in 9000 visible twips gives 6000 / 14.4 = 416.67, truncated
        // to 416, plus 1, for a range of 0..417.
        bar->setRange(0, int((holderSize - visible) / kScrollUnit) + 1);
        bar->setSingleStep(14);
        // One page step scrolls the visible extent, in scroll units.
        bar->setPageStep(int(std::lround(visible / kScrollUnit)));
        bar->setValue(0);
    };
    setBar(hsbScroll, needH, holder.width(), visW);
    setBar(vsbScroll, needV, holder.height(), visH);
    // The bars sit on the bottom and right edges, each shortened by kBar when the other is shown,
    // so they do not overlap.
    hsbScroll->setGeometry(0, picScroll->height() - pixels(kBar), picScroll->width() - (needV ? pixels(kBar) : 0),
                           pixels(kBar));
    vsbScroll->setGeometry(picScroll->width() - pixels(kBar), 0, pixels(kBar),
                           picScroll->height() - (needH ? pixels(kBar) : 0));
    hsbScroll->raise();
    vsbScroll->raise();
    // Raising after the holder resize keeps the bars and progress panel above the page.
    picProgress->raise();
    m_guard = false;
}

void frmPreview::zoomChosen(int index)
{
    // index -1 and activations during a rebuild are ignored.
    if (m_guard || index < 0)
        return;
    const int value = cboZoom->itemData(index).toInt();
    if (value != m_zoom) {
        m_zoom = value;
        refit(false);
    }
}

void frmPreview::zoomTyped()
{
    // Takes a leading number and ignores the rest: "75 %" gives 75, and "  120.5x" gives 120.5,
    // stored as 120 and shown as "120 %". Values outside 0 to 200, exclusive of 0, are rejected.
    static const QRegularExpression leading(QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]*)?)"));
    const auto m = leading.match(cboZoom->currentText());
    const double value = m.hasMatch() ? m.captured(1).toDouble() : 0;
    if (value > 0 && value <= 200) {
        m_zoom = int(value);
        cboZoom->setEditText(QString::number(m_zoom) + QStringLiteral(" %"));
        refit(false);
        return;
    }
    // On rejection, the box shows the current zoom again, by its entry name for 0, -1, 100, 75 and
    // 50, otherwise as "N %".
    const int entry = cboZoom->findData(m_zoom);
    cboZoom->setEditText(entry >= 0 ? cboZoom->itemText(entry) : QString::number(m_zoom) + QStringLiteral(" %"));
}

void frmPreview::goToPage(int page)
{
    // With no counted pages, m_pages is 0, so every page is refused.
    if (m_counting || page < 1 || page > m_pages)
        return;
    m_page = page;
    drawPage();
}

void frmPreview::pageTyped()
{
    bool ok = false;
    // An empty box fails toInt, and the page stays where it is.
    const int page = txtPage->text().toInt(&ok);
    if (ok)
        goToPage(page);
}

void frmPreview::print()
{
    if (!m_engine || m_counting)
        return;
    // The print dialog starts from the engine's options, the current page, the count and the
    // engine's printer.
    frmPrint window(m_engine->PrintOptions, m_page, m_pages, m_engine->printer().name(),
                    m_engine->printer().location(), this);
    window.exec();
    // PrintDoc is false after Exit or closing the dialog, and nothing is printed.
    if (!window.PrintDoc)
        return;
    // The label shows this until updateStatus writes the total again.
    lblTotal->setText(QStringLiteral("Printing..."));
    m_engine->PrintDoc(window.PageStart, window.PageEnd, window.Copies, window.Collate, window.PrinterNumber);
    // Another printer lays the document out again, perhaps on another number of pages.
    const int pages = m_engine->Document().Pages();
    if (pages != m_pages) {
        m_pages = pages;
        m_page = std::min(m_page, m_pages);
        drawPage();
    }
    updateStatus();
}

void frmPreview::scrollKey(int key)
{
    QScrollBar *bar = (key == Qt::Key_Left || key == Qt::Key_Right) ? hsbScroll : vsbScroll;
    if (!bar->isVisible())
        return;
    // A key moves a third of the bar's range, so three presses cross it: a maximum of 417 gives
    // steps of 139.
    const int step = int(std::lround(bar->maximum() / 3.0));
    const bool forward = key == Qt::Key_PageDown || key == Qt::Key_Down || key == Qt::Key_Right;
    bar->setValue(forward ? std::min(bar->maximum(), bar->value() + step)
                          : std::max(bar->minimum(), bar->value() - step));
}

bool frmPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release only; presses of these keys pass through unchanged.
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        switch (key) {
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Taken here, so the same release does not reach the control's parents as well.
            scrollKey(key);
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonPress && (watched == m_visible || watched == m_holder)) {
        picScroll->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmPreview::closeEvent(QCloseEvent *event)
{
    // The window is kept for the engine that opened it: closing only hides it.
    event->ignore();
    hide();
}

void frmPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void frmPreview::layOut()
{
    // A minimized window reports sizes that would collapse the layout, so nothing is moved.
    if (isMinimized())
        return;
    m_toolbar->setGeometry(0, 0, width(), pixels(kToolbar));
    // The page area is resized, and the page refitted, only while the window is taller than 600
    // twips and the area actually changed.
    if (twips(height()) > 600) {
        const QRect area(0, pixels(kToolbar), width(), height() - pixels(kToolbar));
        if (picScroll->geometry() != area) {
            picScroll->setGeometry(area);
            refit(false);
        }
    }
    picProgress->adjustSize();
    // Centres the panel horizontally over the page when one is drawn, otherwise over the whole
    // area, 240 twips from the top.
    const int pageLeft = m_visible->isVisible() || !m_picture.isNull() ? m_holder->x() + m_visible->x() : 0;
    const int pageWidth = m_picture.isNull() ? picScroll->width() : m_visible->width();
    picProgress->move(std::max(0, pageLeft + (pageWidth - picProgress->width()) / 2), pixels(240));
}

void Preview(qcPrinter &engine, int startPage, bool maximize, QWidget *parent)
{
    // The window lives only for this call and exec is modal, so the engine must outlive it;
    // nothing is shown without a document.
    frmPreview window(parent);
    window.setDocument(&engine);
    window.setCurrentPage(std::max(1, startPage));
    // Fills the available area of the parent's screen, or of the primary screen when there is no
    // parent.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window.setGeometry(screen->availableGeometry());
    else
        window.adjustSize();
    if (maximize)
        window.setWindowState(Qt::WindowMaximized);
    window.SetCaptions(0, engine.rightToLeft, engine.charset);
    window.exec();
}
