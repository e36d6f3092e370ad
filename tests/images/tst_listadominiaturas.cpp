#include "images/listadominiaturas.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>
#include <mutex>

// One listing at a time: every file arrives once and in order, a new listing silences the one it
// replaces, and the owner can go while a file is being read.
class tst_ListadoMiniaturas : public QObject {
    Q_OBJECT
private slots:
    void entregaEnOrden_data();
    void entregaEnOrden();
    void nuevaCarpetaCancelaLaAnterior();
    void cancelarCallaLoPendiente();
    void destruirMientrasLee();
};

namespace {

QStringList nombres(const QString &prefijo, int n)
{
    QStringList r;
    for (int i = 0; i < n; ++i)
        r << prefijo + QString::number(i) + QStringLiteral(".jpg");
    return r;
}

// What the owner saw: the names delivered and how many listings ended.
struct Recibido {
    QStringList nombres;
    QList<bool> leidos;
    int terminados = 0;
    void conectar(ListadoMiniaturas &l)
    {
        QObject::connect(&l, &ListadoMiniaturas::leidos, &l,
                         [this](const std::vector<ListadoMiniaturas::Resultado> &lote, int) {
                             for (const auto &r : lote) {
                                 QCOMPARE(r.indice, nombres.size());
                                 nombres << r.nombre;
                                 leidos << !r.imagen.isEmpty();
                             }
                         });
        QObject::connect(&l, &ListadoMiniaturas::terminado, &l, [this] { ++terminados; });
    }
};

QByteArray celda()
{
    return QByteArrayLiteral("a picture");
}

} // namespace

void tst_ListadoMiniaturas::entregaEnOrden_data()
{
    QTest::addColumn<int>("cuantos");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("many") << 500;
}

// Files that cannot be read are delivered too, so the owner can count them; the end is said once.
void tst_ListadoMiniaturas::entregaEnOrden()
{
    QFETCH(int, cuantos);
    ListadoMiniaturas l;
    l.setLector([](const QString &path) { return path.contains(QLatin1Char('3')) ? QByteArray() : celda(); });
    Recibido r;
    r.conectar(l);
    const QStringList todos = nombres(QStringLiteral("f"), cuantos);
    l.listar(QStringLiteral("/pictures/"), todos);
    QVERIFY(l.listando());
    QTRY_COMPARE(r.terminados, 1);
    QVERIFY(!l.listando());
    QCOMPARE(r.nombres, todos);
    for (int i = 0; i < cuantos; ++i)
        QCOMPARE(r.leidos.at(i), !todos.at(i).contains(QLatin1Char('3')));
    QTest::qWait(20);
    QCOMPARE(r.terminados, 1);
}

// The old listing is in the middle of a file when the new one starts: it reads no further file, and
// nothing it read reaches the owner.
void tst_ListadoMiniaturas::nuevaCarpetaCancelaLaAnterior()
{
    QSemaphore entrar, salir;
    std::atomic<int> leidosViejos{0};
    ListadoMiniaturas l;
    l.setLector([&](const QString &path) {
        if (path.startsWith(QLatin1String("/old/"))) {
            ++leidosViejos;
            entrar.release();
            salir.acquire();
        }
        return celda();
    });
    Recibido r;
    r.conectar(l);
    l.listar(QStringLiteral("/old/"), nombres(QStringLiteral("old"), 100));
    QVERIFY(entrar.tryAcquire(1, 5000));
    l.listar(QStringLiteral("/new/"), nombres(QStringLiteral("new"), 3));
    salir.release(100);
    QTRY_COMPARE(r.terminados, 1);
    QTest::qWait(50);
    QCOMPARE(r.nombres, nombres(QStringLiteral("new"), 3));
    QCOMPARE(r.terminados, 1);
    QCOMPARE(leidosViejos.load(), 1);
}

// Results already waiting for the owner when the listing is cancelled are dropped too.
void tst_ListadoMiniaturas::cancelarCallaLoPendiente()
{
    std::atomic<int> leidos{0};
    ListadoMiniaturas l;
    l.setLector([&](const QString &) {
        ++leidos;
        return celda();
    });
    Recibido r;
    r.conectar(l);
    l.listar(QStringLiteral("/a/"), nombres(QStringLiteral("a"), 20));
    // Without returning to the event loop, so that whatever was read is still queued.
    QDeadlineTimer plazo(5000);
    while (leidos.load() < 20 && !plazo.hasExpired())
        QThread::msleep(1);
    QThread::msleep(20);
    QCOMPARE(leidos.load(), 20);
    l.cancelar();
    QVERIFY(!l.listando());
    QTest::qWait(50);
    QVERIFY(r.nombres.isEmpty());
    QCOMPARE(r.terminados, 0);
}

// Closing the window mid-listing: the listing stops after the file in hand and never posts to the dead
// owner.
void tst_ListadoMiniaturas::destruirMientrasLee()
{
    std::atomic<int> leidos{0};
    auto l = std::make_unique<ListadoMiniaturas>();
    l->setLector([&](const QString &) {
        ++leidos;
        QThread::msleep(5);
        return celda();
    });
    l->listar(QStringLiteral("/a/"), nombres(QStringLiteral("a"), 1000));
    QTRY_VERIFY(leidos.load() > 3);
    l.reset();
    const int alCerrar = leidos.load();
    QTest::qWait(50);
    QCOMPARE(leidos.load(), alCerrar);
    QVERIFY(alCerrar < 1000);
}

QTEST_MAIN(tst_ListadoMiniaturas)
#include "tst_listadominiaturas.moc"
