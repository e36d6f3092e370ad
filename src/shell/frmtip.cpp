/*
 * Shows a random tip from a text resource, one tip per line, in a dialog with a start-up check
 * box, an Ok button and a Show Next button. The constructor reads every tip once and shows a first
 * one. It writes the start-up setting on opening and on each toggle of the box. Show Next draws
 * again through the injected or clock-seeded random source.
 */
#include "shell/frmtip.h"

#include "support/resources.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

static void registerTipsResource()
{
    Q_INIT_RESOURCE(tips);
}

static void initTipsResource()
{
    // The tips live in a resource of the static UI library, which must be registered by hand, once.
    static const bool done = (registerTipsResource(), initVeloraResources(), true);
    Q_UNUSED(done);
}

frmTip::frmTip(QWidget *parent, std::function<double()> aleatorio)
    : QDialog(parent),
      m_sugerencias(Sugerencias()),
      m_generador(quint32(QDateTime::currentMSecsSinceEpoch())),
      m_aleatorio(std::move(aleatorio))
{
    if (!m_aleatorio)
        m_aleatorio = [this] { return m_generador.generateDouble(); };

    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip Of Day"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgTip"));
    picture->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-information"), QIcon(QStringLiteral(":/velora/velora.svg")))
                           .pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    auto *heading = new QLabel(QStringLiteral("Do you know ..."), this);
    heading->setObjectName(QStringLiteral("lblTitulo"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);
    m_texto = new QLabel(this);
    m_texto->setObjectName(QStringLiteral("lblTip"));
    m_texto->setWordWrap(true);
    m_texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_texto->setMinimumSize(320, 80);

    m_mostrar = new QCheckBox(QStringLiteral("&Show at Startup"), this);
    m_mostrar->setObjectName(QStringLiteral("chkMostrar"));
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    auto *next = new QPushButton(QStringLiteral("&Show Next"), this);
    next->setObjectName(QStringLiteral("cmdSiguiente"));

    auto *text = new QVBoxLayout;
    text->addWidget(heading);
    text->addWidget(m_texto, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(text, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_mostrar);
    bottom->addStretch();
    bottom->addWidget(next);
    bottom->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // Opening the dialog turns the start-up tips back on, even when the user had turned them off.
    m_mostrar->setChecked(true);
    // The box is checked before toggled is connected, so the setting is written here directly
    // instead of through the signal.
    guardarPreferencia(true);
    connect(m_mostrar, &QCheckBox::toggled, this, &frmTip::guardarPreferencia);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(next, &QPushButton::clicked, this, &frmTip::MostrarSiguiente);
    MostrarSiguiente();
}

QStringList frmTip::Sugerencias()
{
    initTipsResource();
    QFile file(QStringLiteral(":/velora/tips.txt"));
    // When the resource cannot be opened the list is empty and every tip shows as empty text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList tips = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Only trailing empty lines are dropped, so a final newline adds no tip; empty lines inside
    // stay and keep tip n at element n - 1.
    while (!tips.isEmpty() && tips.last().isEmpty())
        tips.removeLast();
    return tips;
}

QString frmTip::textoActual() const
{
    return m_texto->text();
}

void frmTip::MostrarSiguiente()
{
    // Any tip may come again, the one on show included.
    const int position = int(kSugerencias * m_aleatorio()) + 1;
    // A draw of 0.5 gives int(77.5) + 1 = 78, shown as element 77. Draws in [0, 1) land in 1..155,
    // and qBound clamps an injected value outside that range. A number past the list's end shows
    // empty text.
    m_actual = qBound(1, position, kSugerencias);
    m_texto->setText(m_sugerencias.value(m_actual - 1));
}

void frmTip::guardarPreferencia(bool mostrar)
{
    // Stored as the string "1" or "0" in the velora/velora settings, not as a boolean.
    QSettings(QStringLiteral("velora"), QStringLiteral("velora"))
        .setValue(QStringLiteral("Opciones/Mostrar sugerencias al iniciar"), mostrar ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmTip::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres the dialog on every show, after the base class has handled the event.
    CentrarEnPantalla(this);
}
