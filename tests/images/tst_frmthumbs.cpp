/*
 * Qt Test cases that drive frmThumbs, the image browser dialog, over real folders of generated
 * pictures and junk files. A test stores the starting folder with
 * CarpetaImagenes::GrabarUltimaCarpeta, then builds and shows the window. It waits for the
 * ListadoMiniaturas terminado signal before it checks the caption, the picThumbs list view, and
 * the Last Path value in velora.ini. init gives each test a new program-folder fixture and new
 * scripted dialog answers. cleanup destroys the window first and then clears the shell-open hook.
 * Modal cases are driven by a QTimer that finds the active modal widget while the dialog's own
 * loop is running.
 */
#include "images/carpetaimagenes.h"
#include "images/frmthumbs.h"
#include "images/listadominiaturas.h"
#include "shell/barras.h"
#include "shell/mainwindowfixture.h"
#include "support/cmenus.h"
#include "support/inifile.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/shellopen.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

// The image browser as a window: what a folder shows, what choosing folders records, what a double click
// does in each mode, and listings that are replaced or closed before they end.
class tst_FrmThumbs : public QObject {
    Q_OBJECT
private slots:
    // A new temporary folder and program-folder fixture for each test keep one test's Last Path
    // from leaking into the next.
    void init();
    void cleanup();
    void ventana();
    void cuenta_data();
    void cuenta();
    void nombresExtranos();
    void carpetaEnorme();
    void carpetaVaciaNoGuardaLaAnterior();
    void eligeCarpetaGuardaLaUltima();
    void nodosSinRuta_data();
    void nodosSinRuta();
    void dobleClic_data();
    void dobleClic();
    void nuevaCarpetaCancelaElListado();
    void cerrarMientrasLista_data();
    void cerrarMientrasLista();
    void elegirImagen_data();
    void elegirImagen();
    void menuYBotonAbrenElExplorador_data();
    void menuYBotonAbrenElExplorador();

private:
    QString carpeta(const QString &nombre, const QStringList &archivos);
    void imagen(const QString &path, const char *formato, QSize size = QSize(620, 310));
    frmThumbs &abrir(const QString &inicial);
    bool esperarListado();
    QListView *vista() const { return m_w->findChild<QListView *>(QStringLiteral("picThumbs")); }
    // Counts thumbnails shown, which can be fewer than the files counted in the caption.
    int filas() const { return vista()->model()->rowCount(); }
    QString ultima() const
    {
        // The value frmThumbs writes each time the folder changes.
        return IniFile::read(m_programa->file(QStringLiteral("velora.ini")), QStringLiteral("Main"),
                             QStringLiteral("Last Path"));
    }

    // These are pointers so that init can make fresh ones for each test. The old temporary folder
    // and fixture are destroyed only when the next init replaces them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramFolderFixture> m_programa;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<frmThumbs> m_w;
};

void tst_FrmThumbs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_programa = std::make_unique<ProgramFolderFixture>(false);
    ProgramFolder::setPath(m_programa->path());
    m_answers = std::make_unique<ScriptedDialogs>();
}

void tst_FrmThumbs::cleanup()
{
    // The window goes first, while the scripted answers still exist.
    m_w.reset();
    m_answers.reset();
    // Clears the hook that dobleClic installs.
    setAbridorShell({});
}

void tst_FrmThumbs::imagen(const QString &path, const char *formato, QSize size)
{
    // A solid dark-green picture. The default 620x310 becomes a 62x31 thumbnail.
    QImage i(size, QImage::Format_RGB32);
    i.fill(Qt::darkGreen);
    QVERIFY(i.save(path, formato));
}

// A folder of pictures named by what they hold: "ok" a real one, "bad" bytes that are no picture.
QString tst_FrmThumbs::carpeta(const QString &nombre, const QStringList &archivos)
{
    // mkpath also succeeds when the folder already exists. Names beginning with "bad" get plain
    // text whatever their extension, for example badvector.wmf. Other names are saved as PNG when
    // they end in .png (any case) and as JPEG otherwise.
    const QString path = m_dir->filePath(nombre);
    QDir().mkpath(path);
    for (const QString &a : archivos) {
        const QString f = path + QLatin1Char('/') + a;
        if (a.startsWith(QLatin1String("bad"))) {
            QFile file(f);
            file.open(QIODevice::WriteOnly);
            file.write("not a picture");
        } else {
            imagen(f, a.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "PNG" : "JPEG");
        }
    }
    return path;
}

frmThumbs &tst_FrmThumbs::abrir(const QString &inicial)
{
    // The starting folder is stored before the window is built, so the new window opens on it.
    CarpetaImagenes::GrabarUltimaCarpeta(inicial);
    m_w = std::make_unique<frmThumbs>();
    m_w->show();
    return *m_w;
}

bool tst_FrmThumbs::esperarListado()
{
    // Results reach the window through its event loop, so a spy made before the loop runs still
    // catches this listing's end. Returns false after 10 seconds.
    QSignalSpy fin(&m_w->listado(), &ListadoMiniaturas::terminado);
    return fin.wait(10000);
}

void tst_FrmThumbs::cuenta_data()
{
    QTest::addColumn<QStringList>("archivos");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("mostrados");
    QTest::newRow("valid") << QStringList{"ok1.jpg", "ok2.jpg"} << "Image Browser : Images: 2"
                           << QStringList{"ok1.jpg", "ok2.jpg"};
    // The caption counts every listed file, even unreadable ones; only files that decode become
    // rows.
    QTest::newRow("corrupt counted, not shown") << QStringList{"bad.jpg", "ok.jpg", "bad2.gif"}
                                                << "Image Browser : Images: 3" << QStringList{"ok.jpg"};
    // Without case, "ok.jpeg" comes before "ok.jpg" because 'e' < 'g', so ok.Jpeg is row 0.
    QTest::newRow("upper-case extension") << QStringList{"OK.JPG", "ok.Jpeg"} << "Image Browser : Images: 2"
                                          << QStringList{"ok.Jpeg", "OK.JPG"};
    // ok.png and the .txt file are not listed at all, so only ok.jpg is counted.
    QTest::newRow("unsupported type") << QStringList{"ok.png", "ok.jpg", "badnotes.txt"}
                                      << "Image Browser : Images: 1" << QStringList{"ok.jpg"};
    QTest::newRow("no reader for metafiles") << QStringList{"badvector.wmf", "ok.jpg"}
                                             << "Image Browser : Images: 2" << QStringList{"ok.jpg"};
}

void tst_FrmThumbs::cuenta()
{
    QFETCH(QStringList, archivos);
    QFETCH(QString, titulo);
    QFETCH(QStringList, mostrados);
    abrir(carpeta(QStringLiteral("f"), archivos));
    QVERIFY(esperarListado());
    QCOMPARE(m_w->windowTitle(), titulo);
    QStringList vistos;
    for (int i = 0; i < filas(); ++i)
        vistos << vista()->model()->index(i, 0).data(Qt::UserRole).toString();
    QCOMPARE(vistos, mostrados);
    // The first row is made current once the listing ends.
    QCOMPARE(vista()->currentIndex().row(), 0);
    QVERIFY(vista()->isVisible());
}

void tst_FrmThumbs::ventana()
{
    frmThumbs &w = abrir(carpeta(QStringLiteral("f"), {}));
    QVERIFY(w.isModal());
    QCOMPARE(w.objectName(), QStringLiteral("frmThumbs"));
    QVERIFY(esperarListado());
    w.resize(100, 500);
    // The window will not shrink below 346 wide or 378 high. Each resize pushes only the dimension
    // that is too small.
    QCOMPARE(w.size(), QSize(346, 500));
    w.resize(500, 10);
    QCOMPARE(w.size(), QSize(500, 378));
}

// Names that are hard to pass around: one with a line break shows; one whose bytes are not UTF-8 could not
// be named back to the system, so it is left out of the list.
void tst_FrmThumbs::nombresExtranos()
{
    const QString f = carpeta(QStringLiteral("f"), {QStringLiteral("two\nlines.jpg"), QStringLiteral("ok.jpg")});
    QFile origen(f + QStringLiteral("/ok.jpg"));
    QVERIFY(origen.open(QIODevice::ReadOnly));
    const QByteArray bytes = origen.readAll();
    // The bytes 0xff 0xfe are not valid UTF-8, so the file is made with fopen from raw bytes
    // instead of through a QString.
    const QByteArray raro = QFile::encodeName(f) + "/bad\xff\xfename.jpg";
    FILE *salida = std::fopen(raro.constData(), "wb");
    QVERIFY(salida);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), salida);
    std::fclose(salida);
    abrir(f);
    // The result is held until the file is removed, so a timeout does not leave behind a file that
    // cannot be named.
    const bool listado = esperarListado();
    std::remove(raro.constData());   // QTemporaryDir cannot name it either
    QVERIFY(listado);
    // Two counted: the name with a line break and ok.jpg. The name that is not UTF-8 is not
    // counted.
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Image Browser : Images: 2"));
    QStringList vistos;
    for (int i = 0; i < filas(); ++i)
        vistos << vista()->model()->index(i, 0).data(Qt::UserRole).toString();
    QCOMPARE(vistos, (QStringList{QStringLiteral("ok.jpg"), QStringLiteral("two\nlines.jpg")}));
}

// A folder of 50,000 files that are no pictures is counted and listed to its end.
void tst_FrmThumbs::carpetaEnorme()
{
    const QString f = carpeta(QStringLiteral("f"), {});
    // 50,000 empty .jpg files. Each one fails to decode, so no rows appear, but the caption counts
    // them all with grouping.
    for (int i = 0; i < 50000; ++i) {
        QFile vacio(f + QStringLiteral("/%1.jpg").arg(i));
        QVERIFY(vacio.open(QIODevice::WriteOnly));
    }
    abrir(f);
    QSignalSpy fin(&m_w->listado(), &ListadoMiniaturas::terminado);
    QVERIFY(fin.wait(120000));
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Image Browser : Images: 50,000"));
    QCOMPARE(filas(), 0);
}

void tst_FrmThumbs::carpetaVaciaNoGuardaLaAnterior()
{
    // The long name sorts first ("a picture" before "ok1"), so row 0 shows its shortened caption.
    const QString llena = carpeta(QStringLiteral("full"), {"ok1.jpg", "a picture with a long long name.jpg"});
    // Its only file is a PNG, which is not listed, so this folder counts as empty.
    const QString vacia = carpeta(QStringLiteral("empty"), {"ok.png"});
    abrir(llena);
    QVERIFY(esperarListado());
    QCOMPARE(filas(), 2);
    QCOMPARE(vista()->model()->index(0, 0).data().toString().left(9) + QStringLiteral("|")
                 + vista()->model()->index(0, 0).data().toString().right(3),
             QStringLiteral("a picture|..."));
    // The new empty listing must clear the previous two rows and set the caption to 0.
    m_w->ElegirNodo(QStringLiteral("empty"), vacia);
    QVERIFY(esperarListado());
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Image Browser : Images: 0"));
    QCOMPARE(filas(), 0);
}

// Every folder change is written at once; a folder that cannot be listed leaves the list as it was and
// records the program folder.
void tst_FrmThumbs::eligeCarpetaGuardaLaUltima()
{
    const QString a = carpeta(QStringLiteral("a"), {"ok.jpg"});
    const QString b = carpeta(QStringLiteral("b"), {"ok1.jpg", "ok2.jpg"});
    abrir(a);
    QVERIFY(esperarListado());
    // carpeta() ends in a separator; the stored Last Path does not.
    QCOMPARE(m_w->carpeta(), a + QLatin1Char('/'));
    QCOMPARE(ultima(), a);
    m_w->ElegirNodo(QStringLiteral("b"), b);
    // Checked before waiting, to show the write happens when the folder is chosen, not when the
    // listing ends.
    QCOMPARE(ultima(), b);
    QVERIFY(esperarListado());
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Image Browser : Images: 2"));

    // A folder that does not exist stores the program folder as Last Path, while the shown folder
    // and its rows stay as they were.
    m_w->ElegirNodo(QStringLiteral("gone"), m_dir->filePath(QStringLiteral("gone")));
    QCOMPARE(ultima(), m_programa->path());
    QVERIFY(esperarListado());
    QCOMPARE(m_w->carpeta(), b + QLatin1Char('/'));
    QCOMPARE(filas(), 2);

}

void tst_FrmThumbs::nodosSinRuta_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("escritorio");   // else nothing changes
    // The Spanish title and the English title act the same way.
    QTest::newRow("Desktop") << "Desktop" << true;
    QTest::newRow("Escritorio") << "Escritorio" << true;
    QTest::newRow("My PC") << "My PC" << false;
    QTest::newRow("Mi PC") << "Mi PC" << false;
}

// The desktop node lists the desktop folder whatever path it carries; the computer's node has no folder.
void tst_FrmThumbs::nodosSinRuta()
{
    QFETCH(QString, titulo);
    QFETCH(bool, escritorio);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QVERIFY(QDir().mkpath(desktop));
    QFile::remove(desktop + QStringLiteral("/ok.jpg"));
    // The desktop gets a single picture, so the desktop listing shows exactly one row.
    imagen(desktop + QStringLiteral("/ok.jpg"), "JPEG");
    const QString a = carpeta(QStringLiteral("a"), {"ok1.jpg", "ok2.jpg"});
    abrir(a);
    QVERIFY(esperarListado());
    // The node is given folder a's path, to show that the desktop node ignores the path it
    // carries.
    m_w->ElegirNodo(titulo, a);
    if (escritorio) {
        QVERIFY(esperarListado());
        QCOMPARE(m_w->carpeta(), ProgramFolder::StripPath(desktop));
        QCOMPARE(ultima(), desktop);
        QCOMPARE(filas(), 1);
    } else {
        // The computer's node starts no listing, and nothing stored or shown changes.
        QVERIFY(!m_w->listado().listando());
        QCOMPARE(m_w->carpeta(), a + QLatin1Char('/'));
        QCOMPARE(ultima(), a);
        QCOMPARE(filas(), 2);
    }
}

void tst_FrmThumbs::dobleClic_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("browse") << 0;
    QTest::newRow("insert") << 1;
}

// Insert mode hands the full path back and closes; browse mode opens the picture and stays.
void tst_FrmThumbs::dobleClic()
{
    QFETCH(int, modo);
    QList<QUrl> abiertos;
    // Records each URL instead of opening it. cleanup removes this hook.
    setAbridorShell([&abiertos](const QUrl &url) {
        abiertos << url;
        return QString();
    });
    const QString f = carpeta(QStringLiteral("f"), {"ok1.jpg", "ok2.jpg"});
    // 0 is browse mode and 1 is insert mode, as the data rows name them.
    abrir(f).tipo_ins = modo;
    QVERIFY(esperarListado());
    const QModelIndex segundo = vista()->model()->index(1, 0);
    const QPoint en = vista()->visualRect(segundo).center();
    // A single click first makes the second row current, then the same point is double-clicked.
    QTest::mouseClick(vista()->viewport(), Qt::LeftButton, {}, en);
    QTest::mouseDClick(vista()->viewport(), Qt::LeftButton, {}, en);
    const QString ruta = f + QStringLiteral("/ok2.jpg");
    QCOMPARE(m_w->imagen, ruta);
    // Status panel 2 shows the full path in both modes.
    QCOMPARE(m_w->findChild<QLabel *>(QStringLiteral("sbPanel2"))->text(), ruta);
    if (modo == 1) {
        QCOMPARE(m_w->archivo_img, ruta);
        QVERIFY(!m_w->isVisible());
        // Insert mode closes as accepted and never asks the shell to open anything.
        QCOMPARE(m_w->result(), int(QDialog::Accepted));
        QVERIFY(abiertos.isEmpty());
    } else {
        QVERIFY(m_w->archivo_img.isEmpty());
        QVERIFY(m_w->isVisible());
        QCOMPARE(abiertos, QList<QUrl>{QUrl::fromLocalFile(ruta)});
    }
}

// Choosing a folder while another is being listed: only the new folder's pictures show, under its count.
void tst_FrmThumbs::nuevaCarpetaCancelaElListado()
{
    QStringList muchas;
    for (int i = 0; i < 150; ++i)
        muchas << QStringLiteral("big%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    const QString grande = carpeta(QStringLiteral("big"), muchas);
    const QString chica = carpeta(QStringLiteral("small"), {"ok1.jpg", "ok2.jpg", "ok3.jpg"});
    abrir(chica);
    QVERIFY(esperarListado());
    m_w->ElegirNodo(QStringLiteral("big"), grande);
    // Waits until rows from the big folder have arrived, so the next choice interrupts a listing
    // that is under way.
    QTRY_VERIFY(filas() > 0);
    m_w->ElegirNodo(QStringLiteral("small"), chica);
    QVERIFY(esperarListado());
    // Leaves time for late results from the big folder; none of them may add rows or change the
    // caption.
    QTest::qWait(100);
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Image Browser : Images: 3"));
    QCOMPARE(filas(), 3);
    QCOMPARE(vista()->model()->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("ok1.jpg"));
}

void tst_FrmThumbs::cerrarMientrasLista_data()
{
    QTest::addColumn<bool>("destruir");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}

// Closing mid-listing stops it: nothing more arrives, and the window can go at once.
void tst_FrmThumbs::cerrarMientrasLista()
{
    QFETCH(bool, destruir);
    QStringList muchas;
    for (int i = 0; i < 150; ++i)
        muchas << QStringLiteral("big%1.jpg").arg(i);
    const QString grande = carpeta(QStringLiteral("big"), muchas);
    const QString chica = carpeta(QStringLiteral("small"), {"ok.jpg"});
    abrir(chica);
    QVERIFY(esperarListado());
    m_w->ElegirNodo(QStringLiteral("big"), grande);
    // The listing is still running right after the choice, so the close below happens in the
    // middle of it.
    QVERIFY(m_w->listado().listando());
    if (destruir) {
        // Destroying the window mid-listing; the check is that the following 100 ms pass without a
        // crash.
        m_w.reset();
        QTest::qWait(100);
        return;
    }
    m_w->reject();
    // reject stops the listing before it returns.
    QVERIFY(!m_w->listado().listando());
    const int alCerrar = filas();
    QTest::qWait(200);
    // No rows arrive after the close.
    QCOMPARE(filas(), alCerrar);
}

void tst_FrmThumbs::elegirImagen_data()
{
    QTest::addColumn<bool>("elige");
    QTest::newRow("double click") << true;
    QTest::newRow("closed") << false;
}

void tst_FrmThumbs::elegirImagen()
{
    QFETCH(bool, elige);
    const QString f = carpeta(QStringLiteral("f"), {"ok1.jpg"});
    CarpetaImagenes::GrabarUltimaCarpeta(f);
    QString titulo;
    QTimer actuar;
    connect(&actuar, &QTimer::timeout, this, [&] {
        // This runs every 20 ms inside ElegirImagen's modal loop. It waits until the browser is
        // the active modal widget, its listing has ended, and the caption carries the count, which
        // the plain "Image Browser" does not. Then it acts once.
        auto *w = qobject_cast<frmThumbs *>(QApplication::activeModalWidget());
        if (!w || w->listado().listando() || w->windowTitle() == QStringLiteral("Image Browser"))
            return;
        titulo = w->windowTitle();
        if (!elige) {
            w->reject();
            return;
        }
        auto *v = w->findChild<QListView *>(QStringLiteral("picThumbs"));
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
    });
    actuar.start(20);
    // Blocks until the dialog closes. It returns the chosen path, or an empty string when the
    // dialog is closed without a choice.
    const QString elegida = ElegirImagen(nullptr);
    QCOMPARE(titulo, QStringLiteral("Image Browser : Images: 1"));
    QCOMPARE(elegida, elige ? f + QStringLiteral("/ok1.jpg") : QString());
}

void tst_FrmThumbs::menuYBotonAbrenElExplorador_data()
{
    QTest::addColumn<QString>("orden");   // a menu item's key, or a tool bar button's name
    QTest::newRow("menu") << "mnuUtilidades_ImageBrowser";
    QTest::newRow("button") << "cmdHIbrowser";
}

void tst_FrmThumbs::menuYBotonAbrenElExplorador()
{
    QFETCH(QString, orden);
    MainWindowFixture f;
    CarpetaImagenes::GrabarUltimaCarpeta(carpeta(QStringLiteral("f"), {"ok1.jpg"}));
    int modo = -1;
    bool modal = false;
    QTimer cerrar;
    connect(&cerrar, &QTimer::timeout, this, [&] {
        // Records the mode and modality of the browser that opened, then closes it so the command
        // that opened it can return.
        if (auto *w = qobject_cast<frmThumbs *>(QApplication::activeModalWidget())) {
            modo = w->tipo_ins;
            modal = w->isModal();
            w->reject();
        }
    });
    cerrar.start(20);
    // Menu items are reached through their number, looked up by key; tool bar buttons are looked
    // up by name.
    if (orden.startsWith(QStringLiteral("mnu")))
        f.main->menus().Click(f.main->menus().numero(orden));
    else
        f.main->barras().boton(orden)->trigger();
    // Both the menu item and the button open the browser in browse mode, as a modal dialog.
    QCOMPARE(modo, 0);
    QVERIFY(modal);
    // The command must not just report itself as unavailable on status panel 1.
    QVERIFY(!f.main->statusText(1).contains(QStringLiteral("Not available yet")));
}

QTEST_MAIN(tst_FrmThumbs)
#include "tst_frmthumbs.moc"
