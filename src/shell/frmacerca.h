#pragma once

#include <QDialog>

// The About box: the program's name and version, its web site and mail, shown at the first activation
// and from the Help menu.
class frmAcerca : public QDialog {
    Q_OBJECT
public:
    explicit frmAcerca(QWidget *parent = nullptr);
    static QString versionLine();

protected:
    void showEvent(QShowEvent *event) override;
};
