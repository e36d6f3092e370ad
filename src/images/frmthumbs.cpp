/*
 * A modal image browser: a folder tree beside a grid of thumbnails, above a status bar. Choosing a
 * folder in the tree, or the initial folder at first show, stores it as the last path and hands
 * its matching file names to ListadoMiniaturas. That object's leidos batches become model rows,
 * while a bar drawn over the second status panel shows progress; terminado hides the bar, shows
 * the grid and selects the first picture. A double click either returns the picture's path to
 * ElegirImagen (mode 1) or opens the file in its desktop program (mode 0).
 */
#include "images/frmthumbs.h"

#include "images/carpetaimagenes.h"
#include "images/listadominiaturas.h"
#include "images/miniatura.h"
#include "support/arbolcarpetas.h"
#include "support/programfolder.h"
#include "support/shellopen.h"
#include "support/ventanas.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A cell of the grid: the 64 x 64 picture over its caption.
constexpr int AnchoCelda = 80;
constexpr int AltoCelda = 92;
// RolCelda carries the cell picture from the model to the delegate. It is distinct from
// Qt::UserRole, which carries the file name.
constexpr int RolCelda = Qt::UserRole + 1;

} // namespace

// The pictures that were read, in the file list's order.
class ModeloMiniaturas : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // A flat list: only the invisible root has rows.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_filas.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(m_filas.size()))
            return {};
        const Fila &f = m_filas[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole: return f.titulo;
        // The cell picture is built by Miniatura::Celda from the stored bytes and the background
        // each time it is asked for; only the bytes are kept per row.
        case RolCelda: return Miniatura::Celda(f.imagen, m_fondo);
        // The tooltip and Qt::UserRole both give the bare file name, which seleccionar and abrir
        // join to the folder.
        case Qt::ToolTipRole:
        case Qt::UserRole: return f.nombre;
        default: return {};
        }
    }

    void vaciar()
    {
        beginResetModel();
        m_filas.clear();
        endResetModel();
    }

    void setFondo(const QColor &fondo) { m_fondo = fondo; }

    struct Fila {
        QString nombre;
        QString titulo;
        QByteArray imagen;
    };

    void agregar(std::vector<Fila> filas)
    {
        // An empty batch is skipped because beginInsertRows needs the last row to be no less than
        // the first.
        if (filas.empty())
            return;
        const int primera = int(m_filas.size());
        // Rows go after the existing ones: with 5 rows, a batch of 3 becomes rows 5 to 7.
        beginInsertRows({}, primera, primera + int(filas.size()) - 1);
        for (Fila &f : filas)
            m_filas.push_back(std::move(f));
        endInsertRows();
    }

private:
    std::vector<Fila> m_filas;
    QColor m_fondo;
};

// Drawn over the status bar's second panel while a folder is listed: a highlight bar as wide as the share
// of files done, and the name of the last one in both colour pairs.
class BarraProgreso : public QWidget {
public:
    using QWidget::QWidget;

    void mostrar(int hechos, int total, const QString &nombre)
    {
        // A total of 0 gives an empty share instead of a division by zero.
        m_parte = total > 0 ? double(hechos) / total : 0.0;
        m_nombre = nombre;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QPalette &pal = palette();
        // The share is rounded to a whole percent before scaling, and at least one pixel is
        // filled. For example, 3 of 8 over 200 pixels is 37.5, rounded to 38, which gives 76
        // pixels.
        const int ancho = std::max(1, int(std::lround(m_parte * 100)) * width() / 100);
        const QRect barra(0, 0, ancho, height());
        const QRect texto = rect().adjusted(3, 0, 0, 0);
        p.fillRect(rect(), pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::ButtonText));
        // The name is drawn twice: first in button colours over the whole panel, then clipped to
        // the bar in highlight colours, so the part under the bar stays readable.
        p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, m_nombre);
        p.setClipRect(barra);
        p.fillRect(barra, pal.color(QPalette::Highlight));
        p.setPen(pal.color(QPalette::HighlightedText));
        p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, m_nombre);
    }

private:
    double m_parte = 0;
    QString m_nombre;
};

// Paints each picture straight from the model. A decoration role would hand the view a new pixmap at
// every paint, and each would stay in the program-wide pixmap cache until it filled.
class DelegadoMiniatura : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = preparar(option, index);
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        // The style draws the background, the selection and the caption, leaving the place it lays
        // out for a decoration. The picture is then painted into that place.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);
        const QRect sitio = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, opt.widget);
        p->drawImage(sitio.topLeft(), index.data(RolCelda).value<QImage>());
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The size comes from the same prepared option, so the hint matches what paint lays out.
        QStyleOptionViewItem opt = preparar(option, index);
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
    }

private:
    QStyleOptionViewItem preparar(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Claiming a decoration of Lado x Lado makes the style reserve the picture's box beside
        // the caption. The icon is cleared so that the style itself draws nothing there.
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = QSize(Miniatura::Lado, Miniatura::Lado);
        opt.icon = QIcon();
        return opt;
    }
};

frmThumbs::frmThumbs(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmThumbs"));
    setWindowTitle(tr("Image Browser"));
    setModal(true);
    setMinimumSize(346, 378);
    resize(640, 480);

    m_arbol = new ArbolCarpetas(this);
    m_arbol->setObjectName(QStringLiteral("tvwCarpetas"));
    m_arbol->setToolTip(tr("Seleccione el directorio a desplegar"));
    // Ignored while ElegirCarpeta moves the tree itself, so showing a folder in the tree does not
    // list it a second time.
    connect(m_arbol, &ArbolCarpetas::carpetaSeleccionada, this, [this](const QString &nombre, const QString &ruta) {
        if (!m_sincronizando)
            ElegirNodo(nombre, ruta);
    });

    m_modelo = new ModeloMiniaturas(this);
    // The cell pictures are backed by the button colour, which is also the colour of the progress
    // bar's unfilled part.
    m_modelo->setFondo(palette().color(QPalette::Button));
    m_vista = new QListView(this);
    m_vista->setObjectName(QStringLiteral("picThumbs"));
    // Static, uniform cells on a fixed 80 x 92 grid that reflows when the view is resized.
    m_vista->setViewMode(QListView::IconMode);
    m_vista->setMovement(QListView::Static);
    m_vista->setResizeMode(QListView::Adjust);
    m_vista->setUniformItemSizes(true);
    m_vista->setWordWrap(false);
    m_vista->setTextElideMode(Qt::ElideNone);
    m_vista->setIconSize(QSize(Miniatura::Lado, Miniatura::Lado));
    m_vista->setGridSize(QSize(AnchoCelda, AltoCelda));
    m_vista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vista->setModel(m_modelo);
    m_vista->setItemDelegate(new DelegadoMiniatura(m_vista));
    // The current index follows keyboard moves; clicked also catches a click on the item that is
    // already current.
    connect(m_vista->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &i) { seleccionar(i); });
    connect(m_vista, &QListView::clicked, this, [this](const QModelIndex &i) { seleccionar(i); });
    connect(m_vista, &QListView::doubleClicked, this, [this](const QModelIndex &i) { abrir(i); });

    auto *partes = new QSplitter(this);
    partes->addWidget(m_arbol);
    partes->addWidget(m_vista);
    partes->setStretchFactor(1, 1);
    partes->setSizes({200, 440});

    auto *estado = new QStatusBar(this);
    estado->setObjectName(QStringLiteral("sbStatus"));
    estado->setSizeGripEnabled(false);
    m_panel1 = new QLabel(estado);
    m_panel1->setObjectName(QStringLiteral("sbPanel1"));
    m_panel2 = new QLabel(estado);
    m_panel2->setObjectName(QStringLiteral("sbPanel2"));
    // A one-pixel minimum lets a long path in this panel be cut short instead of widening the
    // window.
    m_panel2->setMinimumWidth(1);
    estado->addWidget(m_panel1);
    estado->addWidget(m_panel2, 1);
    // The bar is a child of the panel laid over it. Its geometry is set to the panel's rect each
    // time it is used, since the panel may have changed size.
    m_progreso = new BarraProgreso(m_panel2);
    m_progreso->setObjectName(QStringLiteral("picProgreso"));
    m_progreso->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(partes, 1);
    layout->addWidget(estado);

    m_listado = new ListadoMiniaturas(this);
    connect(m_listado, &ListadoMiniaturas::leidos, this,
            [this](const std::vector<ListadoMiniaturas::Resultado> &lote, int total) {
                // Results with no picture bytes give no row but still count as done. The count is
                // the last result's indice plus one, so a batch ending at indice 9 of 40 shows 10
                // of 40.
                std::vector<ModeloMiniaturas::Fila> filas;
                const QFontMetrics metricas(m_vista->font());
                for (const ListadoMiniaturas::Resultado &r : lote)
                    if (!r.imagen.isEmpty())
                        filas.push_back({r.nombre, Miniatura::AjustarTitulo(r.nombre, metricas, AnchoCelda - 15),
                                         r.imagen});
                m_modelo->agregar(std::move(filas));
                recibir(lote.back().indice + 1, total, lote.back().nombre);
            });
    connect(m_listado, &ListadoMiniaturas::terminado, this, [this] { terminar(); });
}

frmThumbs::~frmThumbs()
{
    // Stops the listing's thread before the model it fills goes.
    delete m_listado;
}

QString frmThumbs::carpeta() const
{
    return ProgramFolder::StripPath(m_carpeta);
}

void frmThumbs::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show centres the window and lists a folder; later shows keep what is listed.
    if (m_activado)
        return;
    m_activado = true;
    CenterForm(this);
    // The grid stays hidden until the first pictures arrive.
    m_vista->hide();
    // After the window has painted once, so that it shows at once whatever the folder holds.
    QTimer::singleShot(0, this, [this] { ElegirCarpeta(CarpetaImagenes::CarpetaInicial()); });
}

void frmThumbs::ElegirNodo(const QString &titulo, const QString &ruta)
{
    // For the titles that esEscritorio or esMiPC recognise, carpetaDe gives the folder instead of
    // the node's path.
    const bool especial = ArbolCarpetas::esEscritorio(titulo) || ArbolCarpetas::esMiPC(titulo);
    ElegirCarpeta(especial ? ArbolCarpetas::carpetaDe(titulo) : ruta);
}

void frmThumbs::ElegirCarpeta(const QString &ruta)
{
    if (ruta.isEmpty())
        return;
    const QFileInfo info(ruta);
    // The folder must be a readable directory that can be entered. Otherwise the program folder is
    // stored as the last path, and the folder already shown is listed again, or nothing when no
    // folder has been shown yet.
    if (info.isDir() && info.isReadable() && info.isExecutable()) {
        m_carpeta = info.absoluteFilePath();
        CarpetaImagenes::GrabarUltimaCarpeta(m_carpeta);
        m_panel2->setText(carpeta());
        // Show the folder in the tree without choosing it again.
        m_sincronizando = true;
        // setPath runs with m_sincronizando set so that the tree's carpetaSeleccionada is ignored
        // during it.
        m_arbol->setPath(m_carpeta);
        m_sincronizando = false;
    } else {
        CarpetaImagenes::GrabarUltimaCarpeta(ProgramFolder::path());
    }
    Listar(m_carpeta);
}

void frmThumbs::Listar(const QString &carpeta)
{
    setCursor(Qt::BusyCursor);
    m_vista->hide();
    m_modelo->vaciar();
    // The grid is emptied and hidden first. The caption counts every matching name, including
    // files that later give no picture.
    const QStringList nombres = carpeta.isEmpty() ? QStringList() : CarpetaImagenes::Listar(carpeta);
    setWindowTitle(CarpetaImagenes::Titulo(nombres.size()));
    m_progreso->setGeometry(m_panel2->rect());
    m_progreso->mostrar(0, int(nombres.size()), QString());
    m_progreso->show();
    m_listado->listar(ProgramFolder::StripPath(carpeta), nombres);
}

void frmThumbs::recibir(int hechos, int total, const QString &ultimo)
{
    m_progreso->setGeometry(m_panel2->rect());
    m_progreso->mostrar(hechos, total, ultimo);
    // The pictures show as they come; the first batch makes the grid visible.
    if (!m_vista->isVisible() && m_modelo->rowCount() > 0)
        m_vista->show();
}

void frmThumbs::terminar()
{
    m_progreso->hide();
    // The grid is shown even when no picture was read, so an empty folder shows an empty grid.
    m_vista->show();
    if (m_modelo->rowCount() > 0)
        m_vista->setCurrentIndex(m_modelo->index(0));
    unsetCursor();
}

void frmThumbs::seleccionar(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // imagen holds the last selection; archivo_img is set from it only by a double click in mode
    // 1.
    imagen = carpeta() + index.data(Qt::UserRole).toString();
    m_panel2->setText(imagen);
}

void frmThumbs::abrir(const QModelIndex &index)
{
    seleccionar(index);
    const QString nombre = index.data(Qt::UserRole).toString();
    // Mode 1 always accepts, and leaves archivo_img as it was when the item has no name.
    if (tipo_ins == 1) {
        if (!nombre.isEmpty())
            archivo_img = imagen;
        accept();
    } else if (!nombre.isEmpty()) {
        AbrirConShell(carpeta() + nombre);
    }
}

// accept, reject and closing the window all pass through done, so each of them stops the listing.
void frmThumbs::done(int r)
{
    // Nothing of a listing may arrive once the window is going.
    m_listado->cancelar();
    QDialog::done(r);
}

namespace {

QString Mostrar(QWidget *parent, int tipo)
{
    // The dialog lives on the stack, so it and its listing are destroyed when Mostrar returns,
    // after archivo_img has been read.
    frmThumbs ventana(parent);
    ventana.tipo_ins = tipo;
    ventana.exec();
    return ventana.archivo_img;
}

} // namespace

void MostrarExploradorImagenes(QWidget *parent)
{
    // Mode 0 discards the result.
    Mostrar(parent, 0);
}

QString ElegirImagen(QWidget *parent)
{
    return Mostrar(parent, 1);
}
