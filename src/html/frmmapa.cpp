/*
 * Shows the entries read from the settings file as a painted grid of white cells, 21 to a row,
 * inside a vertically scrolling area 12 rows high. Hovering a cell frames it and emits
 * celdaSenalada, and frmMapa then shows the character enlarged with its description and code. A
 * double click on a cell emits dobleClic; frmMapa passes the framed cell and the insertion type to
 * MapaHtml::TextoAInsertar and inserts the result into the active editor, staying open. When the
 * file can't be read a message is shown and the grid stays empty.
 */
#include "html/frmmapa.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/insercion.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kLado = 24;     // every cell is the size of the first
constexpr int kHueco = 2;     // between cells, so the white boxes stand apart
// The distance from one cell to the next: cell n starts at column n % 21 and row n / 21, each step
// 26 pixels.
constexpr int kPaso = kLado + kHueco;
constexpr int kFilasVisibles = 12;

// Restores the cursor on every exit from the scope, including the early return in frmMapa's
// constructor.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

QLabel *etiqueta(QWidget *parent, const char *nombre)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(nombre));
    // Characters such as "<" or "&" and descriptions are shown as they are, never as markup or mnemonics.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

RejillaMapa::RejillaMapa(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rejilla"));
    // Tracking makes mouseMoveEvent arrive without a button held, which is how hovering marks
    // cells.
    setMouseTracking(true);
}

void RejillaMapa::setEntradas(QList<MapaHtml::Entrada> entradas)
{
    m_entradas = std::move(entradas);
    // The old marked index may not exist in the new list, so nothing is marked until the next
    // hover.
    m_marcada = -1;
    // A fixed size makes the scroll area scroll the grid instead of squeezing it.
    setFixedSize(sizeHint());
    update();
}

QRect RejillaMapa::rectCelda(int n) const
{
    // For n = 22: column 1, row 1, giving QRect(26, 26, 24, 24).
    return QRect((n % kPorFila) * kPaso, (n / kPorFila) * kPaso, kLado, kLado);
}

int RejillaMapa::celdaEn(const QPoint &p) const
{
    if (p.x() < 0 || p.y() < 0)
        return -1;
    const int columna = p.x() / kPaso;
    const int fila = p.y() / kPaso;
    // For p = (50, 10): column 1, but 50 % 26 = 24 falls in the gap, so -1; for p = (30, 10) it is
    // cell 1, if the list holds at least two entries.
    if (columna >= kPorFila || p.x() % kPaso >= kLado || p.y() % kPaso >= kLado)
        return -1;
    // The product is taken in 64 bits so a very large y can't overflow before the size check.
    const qint64 n = qint64(fila) * kPorFila + columna;
    return n < m_entradas.size() ? int(n) : -1;
}

QSize RejillaMapa::sizeHint() const
{
    // Rows round up: 22 entries give 2 rows, hence 21 * 26 - 2 = 544 by 2 * 26 - 2 = 50; an empty
    // list gives height 0.
    const int filas = int((m_entradas.size() + kPorFila - 1) / kPorFila);
    return {kPorFila * kPaso - kHueco, std::max(0, filas * kPaso - kHueco)};
}

void RejillaMapa::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    // Only the rows the event asks for: a section of thousands of entries stays cheap to scroll.
    const int primera = std::max(0, event->rect().top() / kPaso);
    const int ultima = event->rect().bottom() / kPaso;
    for (int fila = primera; fila <= ultima; ++fila) {
        for (int columna = 0; columna < kPorFila; ++columna) {
            const qint64 n = qint64(fila) * kPorFila + columna;
            // Cells are visited in index order, so the first index past the list ends both loops.
            if (n >= m_entradas.size())
                return;
            const QRect r = rectCelda(int(n));
            painter.fillRect(r, Qt::white);
            painter.setPen(Qt::black);
            painter.drawText(r.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             m_entradas[n].caracter);
            if (n == m_marcada)
                painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

void RejillaMapa::mouseMoveEvent(QMouseEvent *event)
{
    const int n = celdaEn(event->position().toPoint());
    // Gaps and the area outside keep the last marked cell, so the details stay shown after the
    // mouse leaves.
    if (n < 0 || n == m_marcada)
        return;
    // Repaints the previous cell to erase its frame.
    if (m_marcada >= 0)
        update(rectCelda(m_marcada));
    m_marcada = n;
    update(rectCelda(n));
    emit celdaSenalada(n);
}

void RejillaMapa::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only a left double click on a cell counts; insertar then uses the marked cell, which is the
    // last one hovered, not the clicked point.
    if (event->button() == Qt::LeftButton && celdaEn(event->position().toPoint()) >= 0)
        emit dobleClic();
}

frmMapa::frmMapa(Documentos &documentos, int tipo_insercion, QWidget *parent)
    : QDialog(parent), m_documentos(documentos), m_tipo(tipo_insercion)
{
    CursorEspera espera;
    setObjectName(QStringLiteral("frmMapa"));
    setWindowTitle(tr("Special html codes"));
    // No close box; the window manager may still close it, and QDialog turns that into Exit.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *titulo = new QLabel(tr("Double clic to insert in active document"), this);

    // Created without a parent; setWidget hands ownership to the scroll area.
    m_rejilla = new RejillaMapa;
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollRejilla"));
    scroll->setWidget(m_rejilla);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Exactly wide enough for 21 cells, the frame and the vertical bar, so no horizontal scrolling
    // is needed.
    scroll->setFixedWidth(RejillaMapa::kPorFila * kPaso + 2 * scroll->frameWidth()
                          + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setFixedHeight(kFilasVisibles * kPaso + 2 * scroll->frameWidth());

    m_caracter = etiqueta(this, "lblCaracter");
    QFont grande(QStringLiteral("Courier New"), 36);
    grande.setBold(true);
    m_caracter->setFont(grande);
    m_caracter->setAlignment(Qt::AlignCenter);
    m_caracter->setFrameShape(QFrame::Box);
    m_caracter->setMinimumSize(120, 120);

    m_descripcion = etiqueta(this, "lblDescripcion");
    m_codigo = etiqueta(this, "lblCodigo");
    auto *datos = new QGridLayout;
    datos->addWidget(new QLabel(tr("Description"), this), 0, 0);
    datos->addWidget(m_descripcion, 0, 1);
    datos->addWidget(new QLabel(tr("Alt+"), this), 1, 0);
    datos->addWidget(m_codigo, 1, 1);
    datos->setColumnStretch(1, 1);

    auto *insertarBoton = new QPushButton(tr("&Insert"), this);
    insertarBoton->setObjectName(QStringLiteral("cmdInsertar"));
    // Never shown and never connected: inserting happens only by double click.
    insertarBoton->hide();
    auto *salir = new QPushButton(tr("&Exit"), this);
    salir->setObjectName(QStringLiteral("cmdSalir"));
    salir->setAutoDefault(false);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(titulo);
    izquierda->addWidget(scroll);
    izquierda->addLayout(datos);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(m_caracter);
    derecha->addStretch();
    derecha->addWidget(insertarBoton);
    derecha->addWidget(salir);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(izquierda);
    layout->addLayout(derecha);

    connect(m_rejilla, &RejillaMapa::celdaSenalada, this, &frmMapa::senalar);
    connect(m_rejilla, &RejillaMapa::dobleClic, this, &frmMapa::insertar);

    const std::optional<QList<MapaHtml::Entrada>> entradas = MapaHtml::LeerMapa(ProgramFolder::ArchivoIni());
    // On failure the constructor still finishes and the dialog opens with an empty grid.
    if (!entradas) {
        dialogs().message(QStringLiteral("Error on file ") + Dialogs::applicationTitle() + QStringLiteral(".ini"));
        return;
    }
    m_rejilla->setEntradas(*entradas);
}

void frmMapa::senalar(int n)
{
    // n comes from celdaEn, which only returns indices inside the list, so at() doesn't go out of
    // range.
    const MapaHtml::Entrada &e = m_rejilla->entradas().at(n);
    m_caracter->setText(e.caracter);
    m_descripcion->setText(e.descripcion);
    m_codigo->setText(e.codigo);
}

void frmMapa::insertar()
{
    const int n = m_rejilla->marcada();
    // Nothing is marked until the mouse has hovered a cell.
    if (n < 0)
        return;
    const QString texto = MapaHtml::TextoAInsertar(m_rejilla->entradas().at(n), m_tipo);
    // An empty text from TextoAInsertar inserts nothing.
    if (texto.isEmpty())
        return;
    if (CodeEditor *editor = m_documentos.editorActivo())
        InsertarHtml(*editor, texto);
}

void AbrirMapa(Documentos &documentos, int tipo_insercion, QWidget *parent)
{
    auto mapa = std::make_unique<frmMapa>(documentos, tipo_insercion, parent);
    mapa->adjustSize();
    CenterForm(mapa.get());
    mapa->exec();
}
