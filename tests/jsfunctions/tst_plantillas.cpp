/*
 * Tests the templates module against files in a fresh temporary folder: CargarTemplates lists the
 * slots of an ini's [plantillas] section, LeerPlantilla reads one template file, and
 * CrearPlantilla checks a new template and then writes its slot and its file. Each test writes
 * corvet.ini itself and judges the result through CargarTemplates, IniFile::read or readAll, so a
 * creation counts only if a later listing sees it. The last test runs the same listing and reading
 * over the shipped data folder.
 */
#include "jsfunctions/plantillas.h"
#include "support/inifile.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

// Templates on disk: which slots count, what is read from a template's file, and what the wizard's
// checks refuse or write.
class tst_Plantillas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void listed_data();
    void listed();
    void read_data();
    void read();
    void refusedFiles();
    void creationChecks_data();
    void creationChecks();
    void creationWritesSlotAndFile();
    void creationAfterGapsAndBadCount();
    void shippedTemplates();

private:
    QString ini() const { return m_dir->filePath(QStringLiteral("corvet.ini")); }
    // Truncate matters when corvet.ini is rewritten within one test: the shorter new content must
    // not keep bytes of the old.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(m_dir->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Replaced in init, so each test function and each data row starts from a new folder holding
    // only a.txt and c.txt.
    std::unique_ptr<QTemporaryDir> m_dir;
};

using Plantillas = QList<Plantilla>;

void tst_Plantillas::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // These two are the only files a slot can name and still count; a slot pointing anywhere else
    // is a missing file.
    write(QStringLiteral("a.txt"), "a\r\n");
    write(QStringLiteral("c.txt"), "c\r\n");
}

void tst_Plantillas::listed_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<Plantillas>("expected");
    // Slot numbers stay as written: slot 2 has no ';' and slot 3 is absent, so the list is slots 1
    // and 4, not a renumbered 1 and 2.
    QTest::newRow("gap and a slot without ';'")
        << QByteArray("cantidad=4\nplantilla1=Loop;a.txt\nplantilla2=Broken a.txt\nplantilla4=Case;c.txt\n")
        << Plantillas{{"Loop", 1}, {"Case", 4}};
    // Only slot 3 counts here: its file part is c.txt and the text after a second ';' is ignored,
    // while gone.txt does not exist and slot 2 names no file.
    QTest::newRow("missing file, empty file part, second ';'")
        << QByteArray("cantidad=3\nplantilla1=Gone;gone.txt\nplantilla2=Empty;\nplantilla3=Extra;c.txt;notes\n")
        << Plantillas{{"Extra", 3}};
    QTest::newRow("count stops the slots") << QByteArray("cantidad=1\nplantilla1=A;a.txt\nplantilla2=C;c.txt\n")
                                           << Plantillas{{"A", 1}};
    // A count that is not a number, or no count line at all, lists nothing even though plantilla1
    // is valid.
    QTest::newRow("count not numeric") << QByteArray("cantidad=two\nplantilla1=A;a.txt\n") << Plantillas{};
    QTest::newRow("count empty") << QByteArray("plantilla1=A;a.txt\n") << Plantillas{};
    // A count of two billion still yields just the one slot that is present.
    QTest::newRow("count far beyond the slots")
        << QByteArray("cantidad=2000000000\nplantilla2=C;c.txt\n") << Plantillas{{"C", 2}};
}

void tst_Plantillas::listed()
{
    QFETCH(QByteArray, section);
    QFETCH(Plantillas, expected);
    write(QStringLiteral("corvet.ini"), "[plantillas]\n" + section);
    QCOMPARE(CargarTemplates(ini(), m_dir->path()), expected);
}

void tst_Plantillas::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // At most one trailing break is dropped, CR LF or LF; breaks inside the text and a second
    // trailing break stay.
    QTest::newRow("one CR LF dropped") << QByteArray("for (;;) {\r\n}\r\n") << "for (;;) {\r\n}";
    QTest::newRow("only the last of two") << QByteArray("x;\r\n\r\n") << "x;\r\n";
    QTest::newRow("LF") << QByteArray("x;\n") << "x;";
    QTest::newRow("none") << QByteArray("x;") << "x;";
    // Byte 0xF1 followed by 'o' is not valid UTF-8, and the expected text shows it read as the
    // Windows-1252 letter.
    QTest::newRow("Windows-1252") << QByteArray("// a\xF1o\r\n") << "// año";
}

void tst_Plantillas::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    write(QStringLiteral("t.txt"), bytes);
    QString got, error;
    QVERIFY(LeerPlantilla(m_dir->filePath(QStringLiteral("t.txt")), &got, &error));
    QCOMPARE(got, text);
}

void tst_Plantillas::refusedFiles()
{
    // Ten bytes of binary data, NULs among them, make a file that is refused as not text.
    write(QStringLiteral("bin.txt"), QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10));
    QFile big(m_dir->filePath(QStringLiteral("big.txt")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize gives a 50 MB file of zero bytes, yet the expected error is the size one, not the
    // not-text one.
    QVERIFY(big.resize(50 * 1024 * 1024));
    big.close();
    QString text = QStringLiteral("untouched"), error;
    QVERIFY(!LeerPlantilla(m_dir->filePath(QStringLiteral("bin.txt")), &text, &error));
    QCOMPARE(error, QStringLiteral("The template file '") + m_dir->filePath(QStringLiteral("bin.txt"))
                        + QStringLiteral("' is not a text file."));
    QVERIFY(!LeerPlantilla(m_dir->filePath(QStringLiteral("big.txt")), &text, &error));
    QCOMPARE(error, QStringLiteral("The template file '") + m_dir->filePath(QStringLiteral("big.txt"))
                        + QStringLiteral("' is too large for a template."));
    QVERIFY(!LeerPlantilla(m_dir->filePath(QStringLiteral("none.txt")), &text, &error));
    QVERIFY(error.startsWith(QStringLiteral("The template file '")));
    // None of the three failures wrote to the output text.
    QCOMPARE(text, QStringLiteral("untouched"));
}

void tst_Plantillas::creationChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("campo");
    // Checks run in order: an empty name is reported before the empty code, and each failure names
    // the field to blame in campo.
    QTest::newRow("name first") << "" << "" << "Template name." << "txtNombre";
    QTest::newRow("then code") << "Loop" << "" << "Input the code." << "txtCode";
    QTest::newRow("refused character") << "try/catch" << "try {}" << "Template name it's not valid!" << "txtNombre";
    // The ini written in creationChecks holds 'loop ' in slot 1, so 'Loop' clashes although case
    // and the trailing blank differ.
    QTest::newRow("same name, case and blanks aside") << "Loop" << "x" << "There are a template with that name."
                                                      << "txtNombre";
    // Slot 2 points at gone.txt, which does not exist, so its name 'Gone' is free to reuse.
    QTest::newRow("a slot that does not count is no clash") << "Gone" << "x" << "" << "";
}

void tst_Plantillas::creationChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, error);
    QFETCH(QString, campo);
    // One live and one dead slot under count 2: a success must raise the count to 3 and create
    // plantilla3.txt, and a failure must leave both untouched.
    write(QStringLiteral("corvet.ini"), "[plantillas]\ncantidad=2\nplantilla1=loop ;a.txt\nplantilla2=Gone;gone.txt\n");
    const ResultadoPlantilla r = CrearPlantilla(ini(), m_dir->path(), name, code);
    QCOMPARE(r.error, error);
    QCOMPARE(r.campo, campo);
    QCOMPARE(IniFile::read(ini(), QStringLiteral("plantillas"), QStringLiteral("cantidad")),
             error.isEmpty() ? QStringLiteral("3") : QStringLiteral("2"));
    QCOMPARE(QFileInfo::exists(m_dir->filePath(QStringLiteral("plantilla3.txt"))), error.isEmpty());
}

void tst_Plantillas::creationWritesSlotAndFile()
{
    write(QStringLiteral("corvet.ini"), "[paths]\nlastpath=\n");
    // A stale file of the new slot's name is replaced.
    write(QStringLiteral("plantilla1.txt"), "old text that is longer\r\n");
    const ResultadoPlantilla r = CrearPlantilla(ini(), m_dir->path(), QStringLiteral(" My loop"),
                                                QStringLiteral("for (;;) {\r\n}"));
    QVERIFY(r.ok());
    // With no [plantillas] section, one is appended after [paths] with count 1, and the name is
    // stored with its leading blank.
    QCOMPARE(readAll(ini()), QByteArray("[paths]\nlastpath=\n[plantillas]\ncantidad=1\nplantilla1= My loop;plantilla1.txt\n"));
    // The file holds the code plus one CR LF, which LeerPlantilla drops again, and nothing of the
    // longer stale text.
    QCOMPARE(readAll(m_dir->filePath(QStringLiteral("plantilla1.txt"))), QByteArray("for (;;) {\r\n}\r\n"));
    QCOMPARE(CargarTemplates(ini(), m_dir->path()), (Plantillas{{"My loop", 1}}));
}

void tst_Plantillas::creationAfterGapsAndBadCount()
{
    write(QStringLiteral("corvet.ini"), "[plantillas]\ncantidad=3\nplantilla1=A;a.txt\n");
    // The new slot is count plus one, 4, not the free slot 2 or 3.
    QVERIFY(CrearPlantilla(ini(), m_dir->path(), QStringLiteral("B"), QStringLiteral("b")).ok());
    QCOMPARE(CargarTemplates(ini(), m_dir->path()), (Plantillas{{"A", 1}, {"B", 4}}));

    write(QStringLiteral("corvet.ini"), "[plantillas]\ncantidad=x\n");
    const ResultadoPlantilla r = CrearPlantilla(ini(), m_dir->path(), QStringLiteral("C"), QStringLiteral("c"));
    // With a non-numeric count, creation fails with this message and no field, where listing just
    // shows nothing; the ini stays byte for byte the same.
    QCOMPARE(r.error, QStringLiteral("CrearPlantilla : 13 Type mismatch"));
    QCOMPARE(r.campo, QString());
    QCOMPARE(readAll(ini()), QByteArray("[plantillas]\ncantidad=x\n"));
}

void tst_Plantillas::shippedTemplates()
{
    // Every slot the shipped settings list counts and reads as a template.
    const QString folder = QStringLiteral(VELORA_SHIPPED_DATA);
    const QString settings = folder + QStringLiteral("/corvet.ini");
    const Plantillas listed = CargarTemplates(settings, folder);
    // Listing as many templates as the count says means no shipped slot is broken or missing.
    QCOMPARE(listed.size(), IniFile::read(settings, QStringLiteral("plantillas"), QStringLiteral("cantidad")).toInt());
    for (const Plantilla &p : listed) {
        QString text, error;
        QVERIFY2(LeerPlantilla(ArchivoDePlantilla(settings, folder, p.slot), &text, &error), qPrintable(error));
        // With the one trailing break dropped, the text must be non-empty and end without a line
        // feed, so no shipped file ends with an extra blank line.
        QVERIFY2(!text.isEmpty() && !text.endsWith(QLatin1Char('\n')), qPrintable(p.nombre));
    }
}

QTEST_GUILESS_MAIN(tst_Plantillas)
#include "tst_plantillas.moc"
