/*
 * Asks which printer, pages and copies to print with. It builds only the groups that the options
 * value calls for, and the caller reads the result from public fields after exec. PrintDoc says
 * whether to print; PageStart, PageEnd, Copies, Collate and PrinterNumber say how. PrinterNumber
 * is an index into availablePrinters, which printerSetup uses as well.
 */
#include "printing/frmprint.h"

#include "printing/impresoras.h"
#include "support/dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Digits only, so toInt later sees an empty string or a number.
QLineEdit *digitsBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), box));
    box->setMaximumWidth(80);
    return box;
}

} // namespace

frmPrint::frmPrint(int options, int pageCurrent, int pageMax, const QString &printerName,
                   const QString &printerLocation, QWidget *parent)
    : QDialog(parent), PageCurrent(pageCurrent), PageMax(pageMax)
{
    setWindowTitle(QStringLiteral("Printing Setup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    // A fixed-size constraint makes the dialog take exactly the size of whichever groups were
    // built.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Exactly 4 means the printer group alone. Bit 1 adds the printer group and bit 2 adds copies,
    // so 3 shows all three groups and 2 shows pages and copies.
    const bool printerOnly = options == 4;
    if ((options & 1) || printerOnly) {
        fraPrinter = new QGroupBox(QStringLiteral("Printer"), this);
        auto *row = new QHBoxLayout(fraPrinter);
        cboPrinter = new QComboBox(fraPrinter);
        cmdSetup = new QPushButton(QStringLiteral("Printer Setup"), fraPrinter);
        row->addWidget(cboPrinter, 1);
        row->addWidget(cmdSetup);
        layout->addWidget(fraPrinter);
        struct Entry {
            QString text;
            int number;
            bool current;
        };
        std::vector<Entry> entries;
        const auto printers = availablePrinters();
        // Each entry keeps its index in availablePrinters as item data, so sorting by text does
        // not lose which printer it is.
        for (size_t i = 0; i < printers.size(); ++i) {
            const QString &name = printers[i]->name();
            const QString where = printers[i]->location();
            // The current printer must match on both name and location.
            entries.push_back({name + QStringLiteral(" on ") + where, int(i),
                               name == printerName && where == printerLocation});
        }
        // Sorted case-insensitively; a stable sort keeps equal texts in availablePrinters order.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
        });
        for (const Entry &e : entries) {
            cboPrinter->addItem(e.text, e.number);
            if (e.current) {
                cboPrinter->setCurrentIndex(cboPrinter->count() - 1);
                // Set only for a match; with no match, PrinterNumber keeps the value it had before
                // and the first sorted entry shows selected.
                PrinterNumber = e.number;
            }
        }
        // Index changes are ignored while m_loading is set, which the constructor clears only at
        // its end, so filling the list does not overwrite PrinterNumber.
        connect(cboPrinter, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (!m_loading && index >= 0)
                PrinterNumber = cboPrinter->itemData(index).toInt();
        });
        connect(cmdSetup, &QPushButton::clicked, this, &frmPrint::printerSetup);
    }

    if (!printerOnly) {
        auto *pages = new QGroupBox(QStringLiteral("Pages"), this);
        auto *grid = new QGridLayout(pages);
        optAll = new QRadioButton(QStringLiteral("All"), pages);
        optCurrent = new QRadioButton(QStringLiteral("Current Page"), pages);
        optRange = new QRadioButton(QStringLiteral("Range"), pages);
        // Shows, for example, "3 / 10" for page 3 of 10.
        lblCurrent = new QLabel(QString::number(PageCurrent) + QStringLiteral(" / ") + QString::number(PageMax), pages);
        txtStart = digitsBox(pages);
        txtEnd = digitsBox(pages);
        grid->addWidget(optAll, 0, 0);
        grid->addWidget(optCurrent, 1, 0);
        grid->addWidget(lblCurrent, 1, 1, 1, 3);
        grid->addWidget(optRange, 2, 0);
        grid->addWidget(txtStart, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("to"), pages), 2, 2);
        grid->addWidget(txtEnd, 2, 3);
        layout->addWidget(pages);
        optAll->setChecked(true);
        // A range makes sense only with more than one page.
        const bool several = PageMax > 1;
        optRange->setEnabled(several);
        txtStart->setEnabled(several);
        txtEnd->setEnabled(several);
        txtStart->setText(QStringLiteral("1"));
        txtEnd->setText(QString::number(PageMax));
        // Applied once for the initial All choice. Toggling emits for the button turning off as
        // well, so only the one turning on acts.
        pagesChosen();
        for (QRadioButton *option : {optAll, optCurrent, optRange})
            connect(option, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    pagesChosen();
            });
        // Going into either box means a range, whichever option was chosen.
        txtStart->installEventFilter(this);
        txtEnd->installEventFilter(this);
    }

    if ((options & 2) && !printerOnly) {
        fraCopies = new QGroupBox(QStringLiteral("Copies"), this);
        auto *row = new QHBoxLayout(fraCopies);
        row->addWidget(new QLabel(QStringLiteral("Number of copies:"), fraCopies));
        txtCopies = digitsBox(fraCopies);
        txtCopies->setText(QStringLiteral("1"));
        row->addWidget(txtCopies);
        picCollate = new QLabel(fraCopies);
        row->addWidget(picCollate);
        chkCollate = new QCheckBox(QStringLiteral("Collate"), fraCopies);
        chkCollate->setChecked(true);
        row->addWidget(chkCollate);
        // The picture starts matching the checkbox's initial checked state.
        picCollate->setPixmap(collatePicture(true, logicalDpiX()));
        connect(chkCollate, &QCheckBox::toggled, this, [this](bool on) {
            Collate = on;
            picCollate->setPixmap(collatePicture(on, logicalDpiX()));
        });
        layout->addWidget(fraCopies);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setDefault(true);
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::print);
    connect(cmdExit, &QPushButton::clicked, this, &frmPrint::exit);
    m_loading = false;
}

void frmPrint::pagesChosen()
{
    // Current fills both boxes with the current page. Any other choice resets them to 1..PageMax,
    // so switching to Range starts from the full range.
    if (optCurrent->isChecked()) {
        txtStart->setText(QString::number(PageCurrent));
        txtEnd->setText(QString::number(PageCurrent));
    } else {
        txtStart->setText(QStringLiteral("1"));
        txtEnd->setText(QString::number(PageMax));
    }
    const bool range = optRange->isChecked();
    // The boxes can be edited only under Range.
    txtStart->setReadOnly(!range);
    txtEnd->setReadOnly(!range);
}

bool frmPrint::eventFilter(QObject *watched, QEvent *event)
{
    // Entering either box selects Range; its toggle resets the boxes to 1..PageMax and makes them
    // editable. A disabled Range, with one page, is never selected this way.
    if (event->type() == QEvent::FocusIn && (watched == txtStart || watched == txtEnd) && optRange->isEnabled()
        && !optRange->isChecked())
        optRange->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

void frmPrint::print()
{
    // optAll exists only when the pages group was built; without it, the page fields are left as
    // they were.
    if (optAll) {
        if (optCurrent->isChecked()) {
            PageStart = PageEnd = PageCurrent;
        } else if (optRange->isChecked()) {
            PageStart = txtStart->text().toInt();
            PageEnd = txtEnd->text().toInt();
        } else {
            PageStart = 1;
            PageEnd = PageMax;
        }
        // toInt gives 0 for an empty box, so an empty box, page 0 or a range such as 5 to 3 is
        // refused and the dialog stays open.
        if (PageStart == 0 || PageEnd == 0 || PageEnd < PageStart) {
            PrintDoc = false;
            dialogs().message(QStringLiteral("Please enter a valid page range."), MsgIcon::None, MsgButtons::Ok,
                              MsgAnswer::Ok, QStringLiteral("Range Error"));
            return;
        }
    }
    if (txtCopies)
        Copies = std::max(1, txtCopies->text().toInt());
    PrintDoc = true;
    // PrintDoc is set before accept, so the caller sees it as soon as exec returns.
    hide();
    accept();
}

void frmPrint::exit()
{
    PrintDoc = false;
    hide();
    reject();
}

void frmPrint::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar counts as not printing.
    PrintDoc = false;
    QDialog::closeEvent(event);
}

void frmPrint::printerSetup()
{
    auto printers = availablePrinters();
    // An index outside the list, or a name that no longer finds a printer, gives a null info and a
    // warning instead of the dialog.
    const QPrinterInfo info = PrinterNumber >= 0 && PrinterNumber < int(printers.size())
                                  ? QPrinterInfo::printerInfo(printers[size_t(PrinterNumber)]->name())
                                  : QPrinterInfo();
    if (info.isNull()) {
        dialogs().message(QStringLiteral("Unable to open selected Printer's properties."), MsgIcon::Exclamation,
                          MsgButtons::Ok, MsgAnswer::Ok, QStringLiteral("Warning"));
        return;
    }
    // The setup dialog runs on a QPrinter built from that printer's info.
    QPrinter printer(info, QPrinter::HighResolution);
    QPageSetupDialog(&printer, this).exec();
}

QPixmap frmPrint::collatePicture(bool collate, qreal dpi)
{
    // px is pixels per twip, 96/1440 at 96 dpi, so the 1500 by 660 twip picture is 100 by 44
    // pixels.
    const qreal px = dpi / 1440.0;
    const QSizeF page(300 * px, 420 * px);
    QPixmap picture(QSize(int(1500 * px), int(660 * px)));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QFont font = p.font();
    font.setPointSizeF(8);
    p.setFont(font);
    auto sheet = [&](QPointF at, int number) {
        const QRectF r(at, page);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(r);
        // Each page number sits in the bottom-right corner, inset 30 twips from the right and 15
        // from the bottom.
        p.drawText(r.adjusted(0, 0, -2 * px * 15, -px * 15), Qt::AlignRight | Qt::AlignBottom, QString::number(number));
    };
    // Sheets are drawn back to front, so the last one drawn in each group, page 1 or the last of a
    // pair, is on top.
    if (collate) {
        // Two sets, each fanned 3 at the back to 1 at the front.
        for (int set = 0; set < 2; ++set)
            for (int k = 0; k < 3; ++k)
                sheet(QPointF((60 + set * 720 + k * 120) * px, (60 + k * 60) * px), 3 - k);
    } else {
        // Three stacks of two: 3 3, 2 2, 1 1.
        for (int stack = 0; stack < 3; ++stack)
            for (int k = 0; k < 2; ++k)
                sheet(QPointF((60 + stack * 480 + k * 90) * px, (60 + k * 90) * px), 3 - stack);
    }
    return picture;
}
