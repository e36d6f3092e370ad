#pragma once

#include <QDialog>

// The read-only properties window of a local file (the explorer's Shell menu, the FTP manager's local side).
class frmPropiedades : public QDialog {
    Q_OBJECT
public:
    explicit frmPropiedades(const QString &path, QWidget *parent = nullptr);
};
