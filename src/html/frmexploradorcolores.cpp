#include "html/frmexploradorcolores.h"

#include "html/palette.h"
#include "support/ventanas.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kSwatch = 28;

QIcon muestra(QRgb rgb)
{
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(QColor(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kSwatch - 1, kSwatch - 1);
    return QIcon(pixmap);
}
} // namespace

frmExploradorColores::frmExploradorColores(const QString &carpeta, QWidget *parent)
    : QDialog(parent), m_carpeta(carpeta)
{
    setObjectName(QStringLiteral("frmExploradorColores"));
    setWindowTitle(QStringLiteral("Color Browser"));
    setModal(true);

    m_paletas = new QListWidget(this);
    m_paletas->setObjectName(QStringLiteral("lstPaletas"));
    m_paletas->addItems(Palette::shippedFiles());
    m_paletas->setMaximumWidth(140);

    m_colores = new QListWidget(this);
    m_colores->setObjectName(QStringLiteral("lstColores"));
    m_colores->setViewMode(QListView::IconMode);
    m_colores->setIconSize(QSize(kSwatch, kSwatch));
    m_colores->setGridSize(QSize(96, 64));
    m_colores->setResizeMode(QListView::Adjust);
    m_colores->setMovement(QListView::Static);
    m_colores->setUniformItemSizes(true);
    m_colores->setWordWrap(true);

    m_mensaje = new QLabel(this);
    m_mensaje->setObjectName(QStringLiteral("lblMensaje"));
    m_mensaje->setWordWrap(true);
    m_mensaje->setTextFormat(Qt::PlainText);

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancelar"));

    auto *lists = new QHBoxLayout;
    lists->addWidget(m_paletas);
    lists->addWidget(m_colores, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_mensaje, 1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(m_paletas, &QListWidget::currentRowChanged, this, &frmExploradorColores::mostrarPaleta);
    connect(m_colores, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { m_ok->setEnabled(current != nullptr); });
    connect(m_colores, &QListWidget::itemDoubleClicked, this, &frmExploradorColores::aceptar);
    connect(m_ok, &QPushButton::clicked, this, [this] { aceptar(m_colores->currentItem()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_paletas->setCurrentRow(0);
    CenterForm(this);
}

void frmExploradorColores::mostrarPaleta(int row)
{
    m_colores->clear();
    m_mensaje->clear();
    if (row < 0)
        return;
    const QString name = m_paletas->item(row)->text();
    const Palette palette = Palette::load(QDir(m_carpeta).filePath(name));
    if (!palette.isValid()) {
        m_mensaje->setText(name + QStringLiteral(" : ") + palette.error());
        return;
    }
    for (const PaletteColor &color : palette.colors()) {
        const QString hex = color.hex();
        auto *item = new QListWidgetItem(muestra(color.rgb),
                                         color.name.isEmpty() ? hex : hex + QLatin1Char('\n') + color.name, m_colores);
        item->setData(Qt::UserRole, hex);
        item->setToolTip(item->text());
    }
}

void frmExploradorColores::aceptar(QListWidgetItem *item)
{
    if (!item)
        return;
    m_color = item->data(Qt::UserRole).toString();
    accept();
}
