/*
 * Builds the About dialog: a white column with the logo, a version line, two clickable labels for
 * the web site and the contact mail, and an Ok button. Each link has a dummy target, so a click
 * only fires linkActivated, and the connected lambdas open the site or start a mail. The dialog
 * centres itself on the screen each time it is shown.
 */
#include "shell/frmacerca.h"

#include "shell/enlaces.h"
#include "support/dialogs.h"
#include "support/resources.h"
#include "support/shellopen.h"
#include "support/svgicon.h"
#include "support/ventanas.h"
#include "version.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel *enlace(const QString &objectName, const QString &text, QWidget *parent)
{
    // The caption is HTML-escaped so it shows literally: "a&b" becomes "<a
    // href=\"#\">a&amp;b</a>". The "#" target is never followed, because callers act on
    // linkActivated instead.
    auto *label = new QLabel(QStringLiteral("<a href=\"#\">") + text.toHtmlEscaped() + QStringLiteral("</a>"), parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::RichText);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

frmAcerca::frmAcerca(QWidget *parent) : QDialog(parent)
{
    initVeloraResources();
    setObjectName(QStringLiteral("frmAcerca"));
    setWindowTitle(QStringLiteral("About ..."));
    // CustomizeWindowHint with only WindowTitleHint keeps the title bar but drops the system
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    setMinimumWidth(320);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    // The SVG is drawn at 64 by 64, and the label is fixed to the same size so the layout cannot
    // stretch it.
    logo->setPixmap(svgIcon(QStringLiteral(":/velora/velora.svg")).pixmap(64, 64));
    logo->setFixedSize(64, 64);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    auto *version = new QLabel(versionLine(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version, 0, Qt::AlignHCenter);

    QLabel *web = enlace(QStringLiteral("lblWeb"), QLatin1String(kSitioWeb), this);
    connect(web, &QLabel::linkActivated, this, [] { AbrirReferenciaWeb(QStringLiteral("mnuAyuda_web")); });
    layout->addWidget(web, 0, Qt::AlignHCenter);
    QLabel *mail = enlace(QStringLiteral("lblEmail"), QLatin1String(kCorreoContacto), this);
    connect(mail, &QLabel::linkActivated, this, [] { EnviarCorreo(); });
    layout->addWidget(mail, 0, Qt::AlignHCenter);

    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

QString frmAcerca::versionLine()
{
    // With major 1, minor 2 and patch 3, this gives the application title followed by " Version
    // 1.2.3".
    return Dialogs::applicationTitle() + QStringLiteral(" Version ") + QString::number(VELORA_VERSION_MAJOR)
           + QLatin1Char('.') + QString::number(VELORA_VERSION_MINOR) + QLatin1Char('.')
           + QString::number(VELORA_VERSION_PATCH);
}

void frmAcerca::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not over the main window it belongs to.
    CentrarEnPantalla(this);
}
