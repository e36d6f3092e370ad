#include "documents/copiarecuperacion.h"
#include "support/testsupport.h"
#include "support/xdisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const uint16_t kControl = 4;   // X's modifier mask
const uint32_t kHome = 0xff50, kReturn = 0xff0d, kS = 0x73;

// Keys that type one character each and start no completion list or call tip.
const char kTeclas[] = "0123456789 ";

uint32_t keysymOf(char c)
{
    return c == ' ' ? 0x20 : uint32_t(c);
}

QStringList copiasEn(const QString &folder, const QString &pattern = QStringLiteral("*.copy"))
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

// The real program, killed while the user types into a large document: whatever moment the kill comes
// at, the copy on disk is whole and holds a text the document really had, and the next start puts that
// text back so that Save writes it to the document's own file.
class tst_Recuperacion_x11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedWhileTypingLosesNothing();

private:
    std::unique_ptr<XDisplay> m_x;
    std::unique_ptr<ProgramFolderFixture> m_folder;
    QTemporaryDir m_runtime;
    QTemporaryDir m_work;
    QString m_file;
    QByteArray m_original;

    QString recovery() const { return m_work.filePath(QStringLiteral("data/velora/recovery")); }
    void start(QProcess &velora, const QStringList &arguments);
    XDisplay::Window closeAboutAndFindMain(const QString &title);
    // The text a copy holds must be some of the typed keys, in order, in front of the original text.
    void checkCopy(const QString &path, const QByteArray &typed);
};

void tst_Recuperacion_x11::initTestCase()
{
    m_x = std::make_unique<XDisplay>();
    QVERIFY2(m_x->error().isEmpty(), qPrintable(m_x->error()));
    m_folder = std::make_unique<ProgramFolderFixture>();
    QDir(m_work.path()).mkpath(QStringLiteral("config/velora"));
    QFile conf(m_work.filePath(QStringLiteral("config/velora/velora.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Opciones]\nMostrar%20sugerencias%20al%20iniciar=0\n");
    conf.close();

    // About 8 MB: a copy takes a while to write, so kills land in the middle of writes too.
    m_original.reserve(8 << 20);
    for (int i = 0; m_original.size() < (8 << 20); ++i)
        m_original += "function f" + QByteArray::number(i) + "(a, b) {\r\n    return a + b * " + QByteArray::number(i)
            + ";\r\n}\r\n";
    m_file = m_work.filePath(QStringLiteral("large.js"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_original);
}

void tst_Recuperacion_x11::start(QProcess &velora, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELORA_HOME"), m_folder->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_work.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_work.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), m_x->name());
    env.insert(QStringLiteral("VELORA_RECOVERY_DELAY_MS"), QStringLiteral("100"));
    velora.setProcessEnvironment(env);
    velora.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    velora.start(QStringLiteral(VELORA_BINARY), arguments);
    QVERIFY(velora.waitForStarted());
}

XDisplay::Window tst_Recuperacion_x11::closeAboutAndFindMain(const QString &title)
{
    const XDisplay::Window about = m_x->waitForWindow([](const QString &t) { return t == QLatin1String("About ..."); }, 60000);
    if (!about)
        return 0;
    m_x->requestClose(about);
    return m_x->waitForWindow(
        [&](const QString &t) { return t.startsWith(QLatin1String("Velora! - ")) && t.endsWith(title); }, 60000);
}

void tst_Recuperacion_x11::checkCopy(const QString &path, const QByteArray &typed)
{
    const LecturaCopia leida = leerCopia(path);
    if (!leida.sana && !QFile::exists(path))
        return;   // removed between the listing and the read: nothing was half-written
    QVERIFY2(leida.sana, qPrintable(path + QStringLiteral(": ") + leida.motivo));
    QCOMPARE(leida.copia.ruta, m_file);
    QCOMPARE(leida.copia.titulo, QStringLiteral("large.js"));
    const QByteArray &text = leida.copia.texto;
    QVERIFY(text.endsWith(m_original));
    const QByteArray front = text.left(text.size() - m_original.size());
    QVERIFY2(!front.isEmpty() && typed.startsWith(front),
             qPrintable(QStringLiteral("typed \"%1\", copy has \"%2\"").arg(QString::fromLatin1(typed), QString::fromLatin1(front))));
}

void tst_Recuperacion_x11::killedWhileTypingLosesNothing()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    QRandomGenerator random(seed);
    QByteArray lastCopy;

    for (int round = 0; round < 4; ++round) {
        QProcess velora;
        start(velora, {m_file});
        const auto cleanUp = qScopeGuard([&velora] {
            velora.kill();
            velora.waitForFinished();
        });
        const XDisplay::Window main = closeAboutAndFindMain(QStringLiteral("large.js"));
        QVERIFY(main);
        m_x->focus(main);
        m_x->sendKey(main, kHome, kControl);

        QByteArray typed;
        auto type = [&] {
            const char c = kTeclas[random.bounded(int(sizeof kTeclas) - 1)];
            m_x->sendKey(main, keysymOf(c));
            typed += c;
            QTest::qWait(random.bounded(160));
            // Every copy seen while the program runs is whole, whenever it is looked at.
            for (const QString &name : copiasEn(recovery()))
                checkCopy(recovery() + QLatin1Char('/') + name, typed);
        };
        QElapsedTimer waited;
        waited.start();
        while (copiasEn(recovery()).isEmpty() && waited.elapsed() < 60000)
            type();
        QVERIFY2(!copiasEn(recovery()).isEmpty(), "no recovery copy was written while typing");
        for (int more = random.bounded(30); more > 0; --more)
            type();
        QTest::qWait(random.bounded(300));
        velora.kill();   // SIGKILL: no handler of the program runs
        QVERIFY(velora.waitForFinished());
        QCOMPARE(velora.exitStatus(), QProcess::CrashExit);

        const QStringList copies = copiasEn(recovery());
        qInfo("round %d: %d keys sent; a write was cut off by the kill: %s", round, int(typed.size()),
              copiasEn(recovery(), QStringLiteral("*.part")).isEmpty() ? "no" : "yes");
        QCOMPARE(copies.size(), 1);
        const QString copy = recovery() + QLatin1Char('/') + copies.first();
        checkCopy(copy, typed);
        QCOMPARE(readAll(m_file), m_original);   // the user's own file is never written
        lastCopy = leerCopia(copy).copia.texto;
        if (round < 3) {
            // The next round starts clean; the last one's copy is what the next start recovers.
            for (const QString &name : QDir(recovery()).entryList(QDir::Files))
                QVERIFY(QFile::remove(recovery() + QLatin1Char('/') + name));
        }
    }

    // A start without a file: the offer comes after the About box, and Recover is its default button.
    QProcess velora;
    start(velora, {});
    const auto cleanUp = qScopeGuard([&velora] {
        velora.kill();
        velora.waitForFinished();
    });
    const XDisplay::Window about = m_x->waitForWindow([](const QString &t) { return t == QLatin1String("About ..."); }, 60000);
    QVERIFY(about);
    m_x->requestClose(about);
    const XDisplay::Window offer = m_x->waitForWindow(
        [](const QString &t) { return t == QLatin1String("Recover unsaved documents"); }, 60000);
    QVERIFY(offer);
    m_x->focus(offer);
    m_x->sendKey(offer, kReturn);
    const XDisplay::Window main = m_x->waitForWindow(
        [](const QString &t) { return t.startsWith(QLatin1String("Velora! - ")) && t.endsWith(QLatin1String("large.js")); },
        60000);
    QVERIFY(main);
    m_x->focus(main);
    m_x->sendKey(main, kS, kControl);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(m_file), lastCopy, 60000);

    m_x->requestClose(main);
    QVERIFY(velora.waitForFinished(60000));
    QCOMPARE(velora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velora.exitCode(), 0);
    QCOMPARE(QDir(recovery()).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(tst_Recuperacion_x11)
#include "tst_recuperacion_x11.moc"
