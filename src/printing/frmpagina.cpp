/*
 * Builds a small page setup dialog for the PDF file printer with a paper list and
 * portrait/landscape choice. It is seeded from stored PrinterDefaults. After the dialog is
 * accepted, defaults() turns the controls back into a PrinterDefaults.
 */
#include "printing/frmpagina.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Paper codes offered, in this order. Each combo item keeps its code as item data, and defaults()
// returns that data.
const int kPapers[] = {9, 1, 5, 8, 11};

} // namespace

frmPagina::frmPagina(const PrinterDefaults &current, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Page Setup"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    cboPaper = new QComboBox(this);
    for (int code : kPapers) {
        cboPaper->addItem(QPageSize::name(pageSizeOfCode(code)), code);
        // A stored paper of 0 falls back to code 9. A code not in kPapers leaves the first item
        // selected, because adding the first item to an empty combo box selects it.
        if (code == (current.paper ? current.paper : 9))
            cboPaper->setCurrentIndex(cboPaper->count() - 1);
    }
    form->addRow(QStringLiteral("Paper:"), cboPaper);
    layout->addLayout(form);
    auto *orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto *column = new QVBoxLayout(orientation);
    optPortrait = new QRadioButton(QStringLiteral("Portrait"), orientation);
    optPortrait->setObjectName(QStringLiteral("portrait"));
    optLandscape = new QRadioButton(QStringLiteral("Landscape"), orientation);
    optLandscape->setObjectName(QStringLiteral("landscape"));
    column->addWidget(optPortrait);
    column->addWidget(optLandscape);
    (current.orientation == PrintDevice::Landscape ? optLandscape : optPortrait)->setChecked(true);
    layout->addWidget(orientation);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

PrinterDefaults frmPagina::defaults() const
{
    PrinterDefaults d;
    // The printer name is always the PDF file printer, because the dialog is opened only for it.
    d.name = PdfFilePrinter::printerName();
    d.orientation = optLandscape->isChecked() ? PrintDevice::Landscape : PrintDevice::Portrait;
    d.paper = cboPaper->currentData().toInt();
    return d;
}
