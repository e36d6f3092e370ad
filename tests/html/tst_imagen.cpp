/*
 * Tests the image dialog's logic without widgets. ComponerImagen builds the img tag from the
 * dialog's fields plus an optional chosen file to measure. It returns the tag, the fields as they
 * end up, an error, and the field to focus. MedirImagen measures a picture file by its contents.
 * initTestCase writes a 620 by 310 PNG and a text file named b.gif into a folder shared by all tag
 * rows, while each measure row writes into a fresh folder.
 */
#include "html/imagen.h"
#include "support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The image dialog's tag: the measured or typed dimensions, the border, every align choice and the
// optional spaces; and pictures measured from their headers, whatever their names say.
class tst_Imagen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tag_data();
    void tag();
    void alignments_data();
    void alignments();
    void measure_data();
    void measure();

private:
    QTemporaryDir m_dir;
};

namespace {

// Encodes a solid image of the given size in the named format into memory, giving real file bytes
// to write.
QByteArray picture(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 3×2 GIF written by hand: Qt reads GIFs but cannot write them.
const QByteArray kGif3x2 = QByteArray::fromHex(
    "47494638396103000200800000000000ffffff2c00000000030002000002050441100451003b");

} // namespace

void tst_Imagen::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile foto(m_dir.filePath(QStringLiteral("photo.png")));
    QVERIFY(foto.open(QIODevice::WriteOnly));
    foto.write(picture(620, 310, "PNG"));
    foto.close();
    QFile texto(m_dir.filePath(QStringLiteral("b.gif")));
    QVERIFY(texto.open(QIODevice::WriteOnly));
    // Plain text only, so a file named .gif with no picture in it.
    texto.write("plain text\n");
}

void tst_Imagen::tag_data()
{
    QTest::addColumn<QStringList>("fields");   // File, Alt, Border, Height, Width, Hor., Vert.
    QTest::addColumn<QString>("chosen");       // archivo_img, a file of the test's folder; "" when none
    QTest::addColumn<QString>("tag");          // "" when refused
    QTest::addColumn<QStringList>("after");    // Border, Height, Width as the dialog shows them afterwards

    // Empty Border, Height and Width become 0, both in the tag and in the fields returned.
    QTest::newRow("typed path, empty dimensions: zeros")
        << QStringList{"C:\\img\\a.gif", "", "", "", "", "", ""} << ""
        << "<img src=\"C:\\img\\a.gif\" border=\"0\" width=\"0\" height=\"0\" alt=\"\">" << QStringList{"0", "0", "0"};
    // Attributes come in the order src, border, width, height, alt, then hspace and vspace.
    QTest::newRow("everything typed")
        << QStringList{"/pics/a b.png", "A \"b\"", "2", "10", "20", "3", "4"} << ""
        << "<img src=\"/pics/a b.png\" border=\"2\" width=\"20\" height=\"10\" alt=\"A \"b\"\" hspace=\"3\" vspace=\"4\">"
        << QStringList{"2", "10", "20"};
    // hspace and vspace appear only when their fields are filled.
    QTest::newRow("only Hor.") << QStringList{"a.png", "x", "1", "5", "6", "7", ""} << ""
                               << "<img src=\"a.png\" border=\"1\" width=\"6\" height=\"5\" alt=\"x\" hspace=\"7\">"
                               << QStringList{"1", "5", "6"};
    QTest::newRow("only Vert.") << QStringList{"a.png", "", "", "5", "6", "", "8"} << ""
                                << "<img src=\"a.png\" border=\"0\" width=\"6\" height=\"5\" alt=\"\" vspace=\"8\">"
                                << QStringList{"0", "5", "6"};
    QTest::newRow("measured from the chosen picture")
        << QStringList{"photo.png", "", "", "", "", "", ""} << "photo.png"
        << "<img src=\"photo.png\" border=\"0\" width=\"620\" height=\"310\" alt=\"\">" << QStringList{"0", "310", "620"};
    // With a chosen picture and Height or Width empty, both are measured and replace what was
    // typed, so 99 becomes 310.
    QTest::newRow("a typed Height is measured over too")
        << QStringList{"photo.png", "", "", "99", "", "", ""} << "photo.png"
        << "<img src=\"photo.png\" border=\"0\" width=\"620\" height=\"310\" alt=\"\">" << QStringList{"0", "310", "620"};
    QTest::newRow("both typed: kept, not measured")
        << QStringList{"photo.png", "", "", "1", "2", "", ""} << "photo.png"
        << "<img src=\"photo.png\" border=\"0\" width=\"2\" height=\"1\" alt=\"\">" << QStringList{"0", "1", "2"};
    // The measured file is the chosen one, not the one named in File, and other.png need not
    // exist.
    QTest::newRow("measured from the chosen picture, not from File")
        << QStringList{"other.png", "", "", "", "", "", ""} << "photo.png"
        << "<img src=\"other.png\" border=\"0\" width=\"620\" height=\"310\" alt=\"\">" << QStringList{"0", "310", "620"};
    // A chosen file that cannot be measured sets Height and Width to 0, overriding the typed 7.
    QTest::newRow("a chosen file that is no picture") << QStringList{"b.gif", "", "", "", "7", "", ""} << "b.gif"
                                                      << "<img src=\"b.gif\" border=\"0\" width=\"0\" height=\"0\" alt=\"\">"
                                                      << QStringList{"0", "0", "0"};
    // Without File no tag is made, yet the returned fields still carry the chosen picture's
    // measurement.
    QTest::newRow("no File: refused, the other fields filled in")
        << QStringList{"", "alt", "", "", "", "", ""} << "photo.png" << "" << QStringList{"0", "310", "620"};
}

void tst_Imagen::tag()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, chosen);
    QFETCH(QString, tag);
    QFETCH(QStringList, after);
    Imagen::Datos d;
    d.archivo = fields[0];
    d.alternativo = fields[1];
    d.borde = fields[2];
    d.alto = fields[3];
    d.ancho = fields[4];
    d.espHor = fields[5];
    d.espVert = fields[6];
    // Rows with no chosen file pass a null path, and their dimensions come only from the fields.
    const Imagen::Resultado r = Imagen::ComponerImagen(d, chosen.isEmpty() ? QString() : m_dir.filePath(chosen));
    QCOMPARE(r.texto, tag);
    QCOMPARE((QStringList{r.borde, r.alto, r.ancho}), after);
    // ok() holds exactly when a tag was made; otherwise error and campo give the message and
    // txtArchivo as the field to focus.
    QCOMPARE(r.ok(), !tag.isEmpty());
    QCOMPARE(r.error, tag.isEmpty() ? QStringLiteral("Select a file to insert.") : QString());
    QCOMPARE(r.campo, tag.isEmpty() ? QStringLiteral("txtArchivo") : QString());
}

void tst_Imagen::alignments_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("attribute");
    // QList::value gives an empty string for -1 and for 9, both outside the nine entries, and
    // neither position adds an attribute.
    QTest::newRow("none chosen") << -1 << "" << "";
    // Bottom, the first entry, adds no attribute either.
    QTest::newRow("0") << 0 << "Bottom" << "";
    QTest::newRow("1") << 1 << "Middle" << " align=\"middle\"";
    QTest::newRow("2") << 2 << "Up" << " align=\"top\"";
    QTest::newRow("3") << 3 << "Left" << " align=\"left\"";
    QTest::newRow("4") << 4 << "Right" << " align=\"right\"";
    QTest::newRow("5") << 5 << "Text Above" << " align=\"texttop\"";
    QTest::newRow("6") << 6 << "Absolute Middle" << " align=\"absmiddle\"";
    QTest::newRow("7") << 7 << "Absolute Bottom" << " align=\"absbottom\"";
    QTest::newRow("8") << 8 << "Follow line" << " align=\"baseline\"";
    QTest::newRow("past the list") << 9 << "" << "";
}

void tst_Imagen::alignments()
{
    QFETCH(int, position);
    QFETCH(QString, entry);
    QFETCH(QString, attribute);
    const QStringList entries = Imagen::EntradasAlineacion();
    QCOMPARE(entries.size(), 9);
    QCOMPARE(entries.value(position), entry);
    Imagen::Datos d;
    d.archivo = QStringLiteral("a.png");
    d.alto = QStringLiteral("1");
    d.ancho = QStringLiteral("2");
    d.espHor = QStringLiteral("3");
    d.alineacion = position;
    // The attribute goes between alt and hspace.
    QCOMPARE(Imagen::ComponerImagen(d, QString()).texto,
             "<img src=\"a.png\" border=\"0\" width=\"2\" height=\"1\" alt=\"\"" + attribute + " hspace=\"3\">");
}

void tst_Imagen::measure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");   // null: the file is not there
    QTest::addColumn<QSize>("size");         // invalid when it cannot be measured
    const QByteArray png = picture(40, 20, "PNG");
    QTest::newRow("PNG") << "a.png" << png << QSize(40, 20);
    QTest::newRow("JPEG") << "a.jpg" << picture(620, 310, "JPG") << QSize(620, 310);
    QTest::newRow("BMP") << "a.bmp" << picture(7, 9, "BMP") << QSize(7, 9);
    QTest::newRow("GIF") << "a.gif" << kGif3x2 << QSize(3, 2);
    QTest::newRow("upper-case extension") << "A.PNG" << png << QSize(40, 20);
    QTest::newRow("a PNG named .jpg") << "a.jpg" << png << QSize(40, 20);
    QTest::newRow("no extension") << "picture" << png << QSize(40, 20);
    // The file holds only a header giving 30000 by 30000; the size is read from it without
    // decoding any pixels.
    QTest::newRow("30000x30000, measured, never decoded")
        << "huge.png" << readAll(testData(QStringLiteral("img_30000x30000_header_only.png"))) << QSize(30000, 30000);
    QTest::newRow("text named .gif") << "b.gif" << QByteArray("GIF? no, just text\n") << QSize();
    // QByteArray("") is empty but not null, so an empty file is written, unlike the row where no
    // file exists at all.
    QTest::newRow("empty file") << "e.png" << QByteArray("") << QSize();
    // The first 20 bytes of a PNG stop inside its header.
    QTest::newRow("cut in its header") << "t.png" << png.left(20) << QSize();
    QTest::newRow("missing") << "gone.png" << QByteArray() << QSize();
}

void tst_Imagen::measure()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Null bytes leave nothing at the path.
    if (!bytes.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QCOMPARE(Imagen::MedirImagen(path), size);
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Imagen)
#include "tst_imagen.moc"
