#pragma once

#include "printing/printdevice.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

// Paper and orientation for the PDF file printer, which the system's page setup dialog does not serve.
class frmPagina : public QDialog {
    Q_OBJECT
public:
    explicit frmPagina(const PrinterDefaults &current, QWidget *parent = nullptr);
    PrinterDefaults defaults() const;

    QComboBox *cboPaper = nullptr;
    QRadioButton *optPortrait = nullptr;
    QRadioButton *optLandscape = nullptr;
};
