/*
 * Tests frmhtmlImagen over a DocumentoFixture, with the file chooser replaced by a lambda that
 * records its parent and answers m_elegido. initTestCase writes a 620x310 PNG and a text file
 * named notes.gif into a temporary folder kept for the whole run. init builds a new fixture and
 * dialog for every test. Tests press buttons found by caption and read fields by object name. They
 * then check the marked editor text and the messages the fixture recorded. menuYBoton instead
 * opens the dialog from the real main window, with the real image browser behind "...".
 */
#include "editor/markedtext.h"
#include "html/documentofixture.h"
#include "html/frmhtmlimagen.h"
#include "html/modaldialog.h"
#include "images/carpetaimagenes.h"
#include "images/frmthumbs.h"
#include "images/listadominiaturas.h"
#include "shell/barras.h"
#include "shell/mainwindowfixture.h"
#include "support/cmenus.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The image dialog as a window: its fields, what "..." fills in from the chosen picture, and the tag
// "&Insert" puts into the active document or the message it gives instead.
class tst_FrmHtmlImagen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ventana();
    void examinar_data();
    void examinar();
    void inserta_data();
    void inserta();
    void sinArchivo();
    void sinDocumento();
    void salirNoInserta();
    void menuYBoton_data();
    void menuYBoton();

private:
    // Looks a line edit up by object name; null when the dialog has none by that name.
    QLineEdit *campo(const char *nombre) const { return m_dialogo->findChild<QLineEdit *>(QString::fromUtf8(nombre)); }
    QComboBox *alineacion() const { return m_dialogo->findChild<QComboBox *>(QStringLiteral("cboAlineamiento")); }
    QPushButton *boton(const QString &texto) const { return botonDe(*m_dialogo, texto); }
    void abrir(Documentos &d)
    {
        // The chooser lambda stands in for the file dialog. It keeps the widget it was opened over
        // so examinar can check it is the dialog itself. It returns m_elegido, where an empty
        // string means nothing was chosen.
        m_dialogo = std::make_unique<frmhtmlImagen>(d, [this](QWidget *padre) {
            m_padreElegir = padre;
            return m_elegido;
        }, m_f->window.get());
        m_dialogo->show();
    }
    CodeEditor &editor() const { return m_f->editor(); }
    QString foto() const { return m_dir.filePath(QStringLiteral("photo.png")); }

    QTemporaryDir m_dir;
    std::unique_ptr<DocumentoFixture> m_f;
    std::unique_ptr<frmhtmlImagen> m_dialogo;
    QString m_elegido;                 // what the chooser answers
    QWidget *m_padreElegir = nullptr;  // what it was opened over
};

void tst_FrmHtmlImagen::initTestCase()
{
    // Width 620 and height 310 differ, so a swap of Height and Width in the fields or the tag
    // would show up in the comparisons.
    QImage image(620, 310, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QVERIFY(image.save(foto(), "PNG"));
    // A text file under an image extension, for the case where "..." picks something that is not a
    // picture.
    QFile texto(m_dir.filePath(QStringLiteral("notes.gif")));
    QVERIFY(texto.open(QIODevice::WriteOnly));
    texto.write("not a picture\n");
}

void tst_FrmHtmlImagen::init()
{
    m_f = std::make_unique<DocumentoFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(m_f->window.get()));
    m_elegido.clear();
    m_padreElegir = nullptr;
    abrir(*m_f->docs);
}

void tst_FrmHtmlImagen::cleanup()
{
    // The dialog is a child of the fixture's window, so it is destroyed first; otherwise the
    // window would delete it while m_dialogo still owns it.
    m_dialogo.reset();
    m_f.reset();
}

void tst_FrmHtmlImagen::ventana()
{
    QCOMPARE(m_dialogo->objectName(), QStringLiteral("frmhtmlImagen"));
    QCOMPARE(m_dialogo->windowTitle(), QStringLiteral("Image Wizard"));
    QStringList marcos;
    for (const QGroupBox *g : m_dialogo->findChildren<QGroupBox *>())
        marcos << g->title();
    QCOMPARE(marcos, (QStringList{"Properties", "Dimensions", "Space"}));
    for (const char *b : {"...", "&Insert", "&Exit"})
        QVERIFY2(boton(QString::fromUtf8(b)), b);
    // Index -1 means no alignment chosen; the first inserta row relies on it to get a tag without
    // an align attribute.
    QCOMPARE(alineacion()->currentIndex(), -1);
    QStringList entradas;
    for (int i = 0; i < alineacion()->count(); ++i)
        entradas << alineacion()->itemText(i);
    QCOMPARE(entradas, (QStringList{"Bottom", "Middle", "Up", "Left", "Right", "Text Above", "Absolute Middle",
                                    "Absolute Bottom", "Follow line"}));
    // The bool says whether the field keeps only digits. Typing "1a/2 3" then leaves "123" in a
    // digits field and the text as typed in the others.
    const std::pair<const char *, bool> campos[] = {{"txtArchivo", false}, {"txtTextoAlter", false},
                                                    {"txtBorde", true},    {"txtAlto", true},
                                                    {"txtAncho", true},    {"txtEspHor", true},
                                                    {"txtEspVert", true}};
    for (const auto &[nombre, digitos] : campos) {
        QLineEdit *e = campo(nombre);
        QVERIFY2(e, nombre);
        QVERIFY(e->text().isEmpty());
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("1a/2 3"));
        QCOMPARE(e->text(), digitos ? QStringLiteral("123") : QStringLiteral("1a/2 3"));
    }
}

void tst_FrmHtmlImagen::examinar_data()
{
    QTest::addColumn<QString>("elegido");      // a file of the test's folder; "" for none chosen
    QTest::addColumn<QStringList>("campos");   // File, Height, Width afterwards; "*" stands for the folder
    QTest::newRow("a picture") << "photo.png" << QStringList{"*/photo.png", "310", "620"};
    QTest::newRow("no picture: zeros, File kept") << "notes.gif" << QStringList{"typed.png", "0", "0"};
    QTest::newRow("a missing file: zeros, File kept") << "gone.png" << QStringList{"typed.png", "0", "0"};
    QTest::newRow("nothing chosen: nothing changes") << "" << QStringList{"typed.png", "5", "6"};
}

void tst_FrmHtmlImagen::examinar()
{
    QFETCH(QString, elegido);
    QFETCH(QStringList, campos);
    campo("txtArchivo")->setText(QStringLiteral("typed.png"));
    campo("txtAlto")->setText(QStringLiteral("5"));
    campo("txtAncho")->setText(QStringLiteral("6"));
    // An empty m_elegido makes the chooser answer an empty QString. For that row File, Height and
    // Width must stay "typed.png", "5" and "6".
    m_elegido = elegido.isEmpty() ? QString() : m_dir.filePath(elegido);
    boton(QStringLiteral("..."))->click();
    QCOMPARE(m_padreElegir, m_dialogo.get());
    // archivo_img holds whatever the chooser answered, even a missing file or one that is not a
    // picture, though the fields then keep File and show zeros.
    QCOMPARE(m_dialogo->archivo_img(), m_elegido);
    campos.replaceInStrings(QStringLiteral("*"), m_dir.path());
    QCOMPARE((QStringList{campo("txtArchivo")->text(), campo("txtAlto")->text(), campo("txtAncho")->text()}), campos);
    QVERIFY(m_dialogo->isVisible());
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_FrmHtmlImagen::inserta_data()
{
    QTest::addColumn<QString>("elegido");   // chosen through "..." first; "" for a typed path
    QTest::addColumn<int>("alinear");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("despues");   // "*" stands for the test's folder
    // Nothing chosen and no alignment: the tag takes the typed path with zero width and height,
    // and no align attribute.
    QTest::newRow("typed path, caret after the tag")
        << "" << -1 << "ab|cd" << "ab<img src=\"typed.png\" border=\"0\" width=\"0\" height=\"0\" alt=\"\">|cd";
    // Index 6 is "Absolute Middle" in the list ventana checks, written as align="absmiddle"; 620
    // and 310 come from the chosen picture.
    QTest::newRow("chosen picture, aligned, over a selection")
        << "photo.png" << 6 << "a^bc|d"
        << "a<img src=\"*/photo.png\" border=\"0\" width=\"620\" height=\"310\" alt=\"\" align=\"absmiddle\">|bcd";
}

void tst_FrmHtmlImagen::inserta()
{
    QFETCH(QString, elegido);
    QFETCH(int, alinear);
    QFETCH(QString, antes);
    QFETCH(QString, despues);
    setMarked(editor(), antes);
    campo("txtArchivo")->setText(QStringLiteral("typed.png"));
    if (!elegido.isEmpty()) {
        m_elegido = m_dir.filePath(elegido);
        boton(QStringLiteral("..."))->click();
    }
    alineacion()->setCurrentIndex(alinear);
    boton(QStringLiteral("&Insert"))->click();
    // Fills the folder into the expected text; the chosen path is absolute, so the tag carries it
    // whole.
    QCOMPARE(marked(editor()), despues.replace(QLatin1Char('*'), m_dir.path()));
    QVERIFY(m_f->answers.asked.isEmpty());
    QVERIFY(!m_dialogo->isVisible());
    QCOMPARE(m_dialogo->result(), int(QDialog::Accepted));
}

void tst_FrmHtmlImagen::sinArchivo()
{
    setMarked(editor(), QStringLiteral("a|b"));
    m_elegido = foto();
    boton(QStringLiteral("..."))->click();
    // Clearing File after a picture was chosen makes Insert refuse, while the chosen picture still
    // feeds the dimensions.
    campo("txtArchivo")->clear();
    // One dimension empty: both are measured again from the chosen picture.
    campo("txtAlto")->setText(QStringLiteral("1"));
    campo("txtAncho")->clear();
    // Focus is moved off File so the check below shows that the refusal itself puts it back there.
    campo("txtTextoAlter")->setFocus();
    boton(QStringLiteral("&Insert"))->click();
    QCOMPARE(m_f->answers.texts(), QStringList{"Select a file to insert."});
    QCOMPARE(m_f->answers.asked.first().icon, MsgIcon::Critical);
    QCOMPARE(m_dialogo->focusWidget(), campo("txtArchivo"));
    QVERIFY(m_dialogo->isVisible());
    QCOMPARE(marked(editor()), QStringLiteral("a|b"));
    // Even when refused, Insert has filled Border with "0" and remeasured both dimensions,
    // replacing the typed "1" with 310 and the empty Width with 620.
    QCOMPARE(campo("txtBorde")->text(), QStringLiteral("0"));
    QCOMPARE(campo("txtAlto")->text(), QStringLiteral("310"));
    QCOMPARE(campo("txtAncho")->text(), QStringLiteral("620"));
}

void tst_FrmHtmlImagen::sinDocumento()
{
    // Replaces the dialog with one over a Documentos with no open document. Insert then gives a
    // critical message starting "InsertarArchivo : " and the dialog stays open.
    abrir(m_f->sinDocumentos());
    campo("txtArchivo")->setText(QStringLiteral("a.png"));
    boton(QStringLiteral("&Insert"))->click();
    QVERIFY(!m_f->answers.asked.isEmpty());
    QVERIFY(m_f->answers.texts().last().startsWith(QStringLiteral("InsertarArchivo : ")));
    QCOMPARE(m_f->answers.asked.last().icon, MsgIcon::Critical);
    QVERIFY(m_dialogo->isVisible());
}

void tst_FrmHtmlImagen::salirNoInserta()
{
    setMarked(editor(), QStringLiteral("a|b"));
    campo("txtArchivo")->setText(QStringLiteral("a.png"));
    boton(QStringLiteral("&Exit"))->click();
    QVERIFY(!m_dialogo->isVisible());
    QCOMPARE(marked(editor()), QStringLiteral("a|b"));
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_FrmHtmlImagen::menuYBoton_data()
{
    QTest::addColumn<QString>("orden");   // a menu item's key, or a tool bar button's name
    QTest::newRow("menu") << "mnuHtml_Imagen";
    QTest::newRow("button") << "cmdHImage";
}

void tst_FrmHtmlImagen::menuYBoton()
{
    QFETCH(QString, orden);
    // The dialog from init is dropped; here the main window creates its own.
    m_dialogo.reset();
    MainWindowFixture f;
    QVERIFY(f.main->documentos().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    CodeEditor *e = f.main->documentos().editorActivo();
    setMarked(*e, QStringLiteral("a|b"));
    // "..." opens the image browser in its insert mode; a double click there picks the picture.
    const QString jpg = m_dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(QImage(foto()).save(jpg, "JPG"));
    // Saving the test folder as the last one used makes the browser list it, so photo.jpg can be
    // found.
    CarpetaImagenes::GrabarUltimaCarpeta(m_dir.path());
    QString explorador;
    QTimer elegirFoto;
    // Polls every 20 ms for the modal browser. It waits until listing has finished and the title
    // is no longer bare "Image Browser", then double-clicks the row whose UserRole is "photo.jpg".
    connect(&elegirFoto, &QTimer::timeout, this, [&] {
        auto *w = qobject_cast<frmThumbs *>(QApplication::activeModalWidget());
        if (!w || w->listado().listando() || w->windowTitle() == QStringLiteral("Image Browser"))
            return;
        explorador = w->windowTitle();
        auto *v = w->findChild<QListView *>(QStringLiteral("picThumbs"));
        const QModelIndexList fila = v->model()->match(v->model()->index(0, 0), Qt::UserRole,
                                                       QStringLiteral("photo.jpg"), 1, Qt::MatchExactly);
        if (!fila.isEmpty())
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(fila.first()).center());
    });
    elegirFoto.start(20);
    QString titulo;
    // When the wizard opens modally, this records its title, presses "..." (answered by the timer
    // above) and then Insert.
    OnModal elegir([&](QDialog &d) {
        titulo = d.windowTitle();
        botonDe(d, QStringLiteral("..."))->click();
        botonDe(d, QStringLiteral("&Insert"))->click();
    });
    // A "mnu" key is clicked through its menu number; any other name triggers that tool bar
    // button's action.
    if (orden.startsWith(QStringLiteral("mnu")))
        f.main->menus().Click(f.main->menus().numero(orden));
    else
        f.main->barras().boton(orden)->trigger();
    QCOMPARE(elegir.opened(), QStringLiteral("frmhtmlImagen"));
    QCOMPARE(titulo, QStringLiteral("Image Wizard"));
    QVERIFY2(explorador.startsWith(QStringLiteral("Image Browser : Images: ")), qPrintable(explorador));
    QCOMPARE(f.answers.asked.size(), 0);
    // The JPEG was saved from the 620x310 PNG, so the tag carries those dimensions and the full
    // path to photo.jpg.
    QCOMPARE(marked(*e), "a<img src=\"" + jpg + "\" border=\"0\" width=\"620\" height=\"310\" alt=\"\">|b");
    // Status field 1 must not report "Not available yet", which shows the command actually ran.
    QVERIFY(!f.main->statusText(1).contains(QStringLiteral("Not available yet")));
}

QTEST_MAIN(tst_FrmHtmlImagen)
#include "tst_frmhtmlimagen.moc"
