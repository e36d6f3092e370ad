#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Printing Setup": which printer, which pages and how many copies. The caller sets the option bits and
// the pages before showing it and reads the results after it hides.
class frmPrint : public QDialog {
    Q_OBJECT
public:
    // Option bits: 1 the printer section, 2 the copies section; exactly 4 the printer section alone.
    explicit frmPrint(int options, int pageCurrent, int pageMax, const QString &printerName,
                      const QString &printerLocation, QWidget *parent = nullptr);

    int PageCurrent = 1;
    int PageMax = 1;
    int PrinterNumber = -1;
    int PageStart = 1;
    int PageEnd = 1;
    int Copies = 1;
    bool Collate = true;
    bool PrintDoc = false;

    QComboBox *cboPrinter = nullptr;
    QPushButton *cmdSetup = nullptr;
    QRadioButton *optAll = nullptr;
    QRadioButton *optCurrent = nullptr;
    QRadioButton *optRange = nullptr;
    QLabel *lblCurrent = nullptr;
    QLineEdit *txtStart = nullptr;
    QLineEdit *txtEnd = nullptr;
    QLineEdit *txtCopies = nullptr;
    QCheckBox *chkCollate = nullptr;
    QLabel *picCollate = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;
    QGroupBox *fraPrinter = nullptr;
    QGroupBox *fraCopies = nullptr;

    // The picture beside "Collate": fanned sets 3, 2, 1 when collated, stacks 3 3 / 2 2 / 1 1 when not.
    static QPixmap collatePicture(bool collate, qreal dpi);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pagesChosen();
    void print();
    void exit();
    void printerSetup();

    bool m_loading = true;
};
