/*
 * Shows the type libraries that ListarTypeLibs reads from a registry, one row each, with a running
 * number, name, GUID, version, path and a Y/N existence flag. Clicking a header sorts by that
 * column, alternating direction, comparing the shown text without regard to case. A double click
 * or Insert builds a cTypeLibInfo from the current row's name and GUID and inserts TextoObjeto's
 * markup into the active editor, leaving the dialog open. AbrirExploradorObjetos reads the Wine
 * prefix's TypeLib registry, binds an existence check to it and runs the dialog modally.
 */
#include "html/frmmanagetypelib.h"

#include "documents/documentos.h"
#include "editor/insercion.h"
#include "support/registrowine.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Column indices in the same order as the header labels; llenar and insertar read cells through
// them.
enum Columna { Numero, Nombre, Guid, Version, Ruta, Existe };

// The list sorts by the text it shows, numbers included, and without regard to case.
class FilaTexto : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Because the comparison is textual, the number column sorts "10" before "9". Without a tree
    // the comparison falls back to column 0.
    bool operator<(const QTreeWidgetItem &otra) const override
    {
        const int columna = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(columna).compare(otra.text(columna), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

frmManageTypeLib::frmManageTypeLib(Documentos &documentos, const Registro *registro,
                                   const std::function<bool(const QString &)> &existe, QWidget *parent)
    : QDialog(parent), m_documentos(documentos)
{
    setObjectName(QStringLiteral("frmManageTypeLib"));
    setWindowTitle(tr("Object Browser"));
    auto *titulo = new QLabel(tr("Double clic to insert object in active document"), this);

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("lvwCom"));
    m_lista->setRootIsDecorated(false);
    m_lista->setUniformRowHeights(true);
    m_lista->setAllColumnsShowFocus(true);
    m_lista->setHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Nombre"), QStringLiteral("GUID"),
                              QStringLiteral("Versión"), QStringLiteral("Path"), QStringLiteral("Existe")});
    // Sorting is never enabled on the widget itself; it happens only through ordenar, and no
    // indicator shows until the first click.
    m_lista->header()->setSectionsClickable(true);
    m_lista->header()->setSortIndicatorShown(false);
    connect(m_lista->header(), &QHeaderView::sectionClicked, this, &frmManageTypeLib::ordenar);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { insertar(); });

    auto *insertarBoton = new QPushButton(tr("&Insert"), this);
    insertarBoton->setObjectName(QStringLiteral("cmdInsertar"));
    auto *salir = new QPushButton(tr("&Exit"), this);
    salir->setObjectName(QStringLiteral("cmdSalir"));
    for (QPushButton *b : {insertarBoton, salir})
        b->setAutoDefault(false);
    connect(insertarBoton, &QPushButton::clicked, this, &frmManageTypeLib::insertar);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(insertarBoton);
    botones->addWidget(salir);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(m_lista, 1);
    layout->addLayout(botones);
    resize(720, 400);

    // A null registro returns before anything is read, leaving the list empty.
    llenar(registro, existe);
}

void frmManageTypeLib::llenar(const Registro *registro, const std::function<bool(const QString &)> &existe)
{
    if (!registro)
        return;
    // The wait cursor covers the registry scan and the column sizing and is restored at the end of
    // llenar.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<cTypeLibInfo> libros = ListarTypeLibs(*registro, existe);
    // Rows are gathered first and added with a single call rather than one at a time.
    QList<QTreeWidgetItem *> filas;
    filas.reserve(libros.size());
    int n = 0;
    for (const cTypeLibInfo &info : libros) {
        ++n;
        auto *fila = new FilaTexto(QStringList{QString::number(n), info.nombre(), info.CLSID, info.Ver, info.Path,
                                               info.Exists ? QStringLiteral("Y") : QStringLiteral("N")});
        fila->setData(Numero, Qt::UserRole, QString::number(n) + QLatin1Char('k'));
        filas << fila;
    }
    m_lista->addTopLevelItems(filas);
    for (int c = Numero; c <= Existe; ++c)
        m_lista->resizeColumnToContents(c);
    QApplication::restoreOverrideCursor();
}

void frmManageTypeLib::ordenar(int columna)
{
    // The direction flag is shared by all columns: clicking Name gives ascending, and clicking
    // GUID next gives descending rather than starting over.
    m_descendente = !m_descendente;
    const Qt::SortOrder orden = m_descendente ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_lista->header()->setSortIndicatorShown(true);
    // sortItems orders rows through FilaTexto::operator<, so every column is compared as text.
    m_lista->sortItems(columna, orden);
}

void frmManageTypeLib::insertar()
{
    const QTreeWidgetItem *fila = m_lista->currentItem();
    // A current item that isn't selected is ignored, as is the case with no current item.
    if (!fila || !fila->isSelected())
        return;
    // Only name and GUID are copied from the row; every other field of info keeps its default
    // value.
    cTypeLibInfo info;
    info.Name = fila->text(Nombre);
    info.CLSID = fila->text(Guid);
    // With no active editor nothing is inserted and no message is shown.
    if (CodeEditor *editor = m_documentos.editorActivo())
        InsertarHtml(*editor, TextoObjeto(info));
}

void AbrirExploradorObjetos(Documentos &documentos, QWidget *parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RegistroWine registro(RegistroWine::prefijoPorDefecto(), QStringLiteral("TypeLib"));
    QApplication::restoreOverrideCursor();
    // The lambda captures registro by reference; the dialog uses the check only while filling the
    // list in its constructor, and registro outlives the dialog in this function.
    auto explorador = std::make_unique<frmManageTypeLib>(
        documentos, &registro, [&registro](const QString &ruta) { return registro.existe(ruta); }, parent);
    CenterForm(explorador.get());
    explorador->exec();
}
