#include "shell/frmacerca.h"

#include "support/dialogs.h"
#include "version.h"

#include "support/resources.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

frmAcerca::frmAcerca(QWidget *parent) : QDialog(parent)
{
    initVeloraResources();
    setObjectName(QStringLiteral("frmAcerca"));
    setWindowTitle(QStringLiteral("About ..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto *layout = new QVBoxLayout(this);
    auto *logo = new QSvgWidget(QStringLiteral(":/velora/velora.svg"), this);
    logo->setFixedSize(64, 64);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    auto *version = new QLabel(versionLine(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version, 0, Qt::AlignHCenter);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

QString frmAcerca::versionLine()
{
    return Dialogs::applicationTitle() + QStringLiteral(" Version ") + QString::number(VELORA_VERSION_MAJOR)
           + QLatin1Char('.') + QString::number(VELORA_VERSION_MINOR) + QLatin1Char('.')
           + QString::number(VELORA_VERSION_PATCH);
}
