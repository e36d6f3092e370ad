#pragma once

#include <QDialog>
#include <QImage>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QTimer;
class QToolButton;
class qcPrinter;

// "Print Preview": one page of the print engine's document at a time, zoomed, with page navigation and a
// way to print. The page count is found after the window shows, with a progress display moving, and the
// page first asked for is drawn before that.
class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(QWidget *parent = nullptr);
    ~frmPreview() override;

    void setDocument(qcPrinter *engine) { m_engine = engine; }
    qcPrinter *Document() const { return m_engine; }
    int CurrentPage() const { return m_page; }
    void setCurrentPage(int page) { m_page = page; }
    void SetCaptions(int intLanguageOffset, bool blnLanguageRev, int intCharset);

    // Draws the current page, then finds the page count; what the window does once it is on screen.
    void load();
    void countPages();
    bool counting() const { return m_counting; }
    int pageCount() const { return m_pages; }
    int zoom() const { return m_zoom; }
    // Screen pixels per twip of the page as shown.
    double scale() const { return m_scale; }
    const QImage &pagePicture() const { return m_picture; }
    void goToPage(int page);

    QComboBox *cboZoom = nullptr;
    QToolButton *cmdFirst = nullptr;
    QToolButton *cmdPrevious = nullptr;
    QToolButton *cmdNext = nullptr;
    QToolButton *cmdLast = nullptr;
    QLineEdit *txtPage = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *cmdGo = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;
    QFrame *picProgress = nullptr;
    QLabel *lblCounter = nullptr;
    QStackedWidget *picPages = nullptr;
    QWidget *picScroll = nullptr;
    QScrollBar *hsbScroll = nullptr;
    QScrollBar *vsbScroll = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawPage();
    void updateStatus();
    void refit(bool repaint);
    void zoomChosen(int index);
    void zoomTyped();
    void pageTyped();
    void print();
    void scrollKey(int key);
    void layOut();
    void tick();
    double twips(int pixels) const;
    int pixels(double twips) const;

    qcPrinter *m_engine = nullptr;
    int m_page = 1;
    int m_pages = 0;
    int m_drawnWith = -1;
    int m_zoom = 100;
    double m_scale = 0;
    bool m_guard = false;
    bool m_counting = false;
    bool m_loaded = false;
    int m_picturePosition = 0;
    int m_found = 0;
    QImage m_picture;
    QWidget *m_toolbar = nullptr;
    QWidget *m_holder = nullptr;
    QLabel *m_visible = nullptr;
    QTimer *m_progress = nullptr;
};

// Shows the engine's document in a modal preview window from startPage.
void Preview(qcPrinter &engine, int startPage, bool maximize, QWidget *parent);
