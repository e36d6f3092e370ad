/*
 * Tests recovery copies. Writing a copy and reading it back must return the exact bytes, names,
 * time and encoding. Damaged files must come back with a reason and no text. AlmacenRecuperacion
 * is checked for when it takes texts, writes and removes copies, and hands found copies between
 * stores. Documentos feeds the store from a map and counts each take. bloqueoMuerto writes a lock
 * file naming a process that has already exited.
 */
#include "documents/almacenrecuperacion.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <sys/stat.h>

// QTest::addColumn and QFETCH need these enum types declared as metatypes.
Q_DECLARE_METATYPE(TextEncoding::Charset)
Q_DECLARE_METATYPE(TextEncoding::LineBreak)

namespace {

CopiaRecuperacion copia(const QByteArray &texto, const QString &titulo = QStringLiteral("page.js"),
                        const QString &ruta = QStringLiteral("/home/u/page.js"))
{
    // The time carries milliseconds, and copyGivesBackTheExactText compares it after the round
    // trip.
    return {titulo, ruta, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC), TextEncoding(), texto};
}

mode_t modo(const QString &path)
{
    struct stat st {};
    // Only the permission bits are kept. A path that cannot be stat'ed gives all bits set, which
    // matches no expected mode.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

QStringList contenido(const QString &folder)
{
    // Hidden entries are listed too, so a leftover dot-file would make a comparison fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A store whose documents are a map the test edits; fuentes counts the times the store took a text.
struct Documentos {
    std::map<int, QByteArray> textos;
    int fuentes = 0;
    AlmacenRecuperacion::Fuente fuente()
    {
        return [this](int n) -> std::optional<CopiaRecuperacion> {
            ++fuentes;
            const auto it = textos.find(n);
            // Returning nullopt for a number missing from the map is how a test marks a text that
            // no longer needs a copy.
            if (it == textos.end())
                return std::nullopt;
            return copia(it->second, QStringLiteral("doc%1.js").arg(n), QStringLiteral("/w/doc%1.js").arg(n));
        };
    }
};

// The lock file a program that is no longer running left: its process number belonged to a process that
// has ended.
void bloqueoMuerto(const QString &path)
{
    QProcess ended;
    // Starting and then waiting for a short process yields the pid of a process known to have
    // ended.
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted());
    const qint64 pid = ended.processId();
    QVERIFY(ended.waitForFinished());
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n');
}

} // namespace

// Recovery copies on disk: what a copy holds, how a damaged one is told apart, and when the store writes
// and removes them.
class tst_AlmacenRecuperacion : public QObject {
    Q_OBJECT
private slots:
    void copyGivesBackTheExactText_data();
    void copyGivesBackTheExactText();
    void damagedCopiesAreReportedNotLoaded_data();
    void damagedCopiesAreReportedNotLoaded();
    void failedWriteLeavesTheOldCopy();
    void editsWaitForThePause();
    void copiesLiveOnlyWhileTheTextIsUnsaved();
    void onlyCopiesOfEndedProgramsAreFound();
};

void tst_AlmacenRecuperacion::copyGivesBackTheExactText_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<TextEncoding::Charset>("charset");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<TextEncoding::LineBreak>("saltos");
    using C = TextEncoding::Charset;
    using L = TextEncoding::LineBreak;
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << "a.js" << "/w/a.js" << C::Utf8 << false << L::CrLf;
    QTest::newRow("lone CR and LF, an empty line at the end") << QByteArray("a\rb\n\n\r") << "b.js" << "/w/b.js"
                                                              << C::Utf8 << false << L::Cr;
    // The length is passed because the literal holds NULs; without it QByteArray would stop at the
    // first one.
    QTest::newRow("NUL bytes, one ending the text") << QByteArray("x\0y\n\0", 5) << "n.js" << "/w/n.js" << C::Utf8
                                                    << false << L::Lf;
    QTest::newRow("UTF-8 with a BOM") << QByteArray("\xE4\xB8\xAD \xF0\x9F\x98\x80\n") << "u.js" << "/w/u.js"
                                      << C::Utf8 << true << L::Lf;
    QTest::newRow("Windows-1252 file") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC\r\n") << "w.js" << "/w/w.js"
                                       << C::Windows1252 << false << L::CrLf;
    // Lines shaped like header fields inside the text must not disturb the read.
    QTest::newRow("text that looks like a header") << QByteArray("\n\nsize=1\nsha256=0\n\n") << "h.js" << "/w/h.js"
                                                   << C::Utf8 << false << L::Lf;
    // An empty text and an empty path must round-trip too.
    QTest::newRow("empty, never saved") << QByteArray() << "Sin Titulo 2" << "" << C::Utf8 << false << L::CrLf;
    QTest::newRow("names with line breaks, = and %") << QByteArray("t") << "a=b%20\nc.js"
                                                     << QString::fromUtf8("/w/ñ\n=%.js") << C::Utf8 << false
                                                     << L::CrLf;
}

void tst_AlmacenRecuperacion::copyGivesBackTheExactText()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, titulo);
    QFETCH(QString, ruta);
    QFETCH(TextEncoding::Charset, charset);
    QFETCH(bool, bom);
    QFETCH(TextEncoding::LineBreak, saltos);
    QTemporaryDir dir;
    CopiaRecuperacion escrita = copia(texto, titulo, ruta);
    // Each row sets the encoding directly; the test only checks that it comes back unchanged, not
    // that it matches the bytes.
    escrita.encoding = {charset, bom, saltos};
    const QString path = dir.filePath(QStringLiteral("a.copy"));
    QString error;
    QVERIFY2(escribirCopia(path, escrita, &error), qPrintable(error));

    const LecturaCopia leida = leerCopia(path);
    QVERIFY2(leida.sana, qPrintable(leida.motivo));
    QCOMPARE(leida.copia.texto, texto);
    QCOMPARE(leida.copia.titulo, titulo);
    QCOMPARE(leida.copia.ruta, ruta);
    QCOMPARE(leida.copia.hora, escrita.hora);
    QCOMPARE(leida.copia.encoding, escrita.encoding);
    QCOMPARE(leida.tamano, texto.size());
    // The copy must be readable and writable by its owner alone.
    QCOMPARE(modo(path), mode_t(0600));
    // Only the copy remains in the folder, with no temporary file beside it.
    QCOMPARE(contenido(dir.path()), QStringList{QStringLiteral("a.copy")});
}

void tst_AlmacenRecuperacion::damagedCopiesAreReportedNotLoaded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("motivo");
    const QByteArray texto("function f() {\r\n  return 1;\r\n}\r\n");
    // The cases below are a real header from cabeceraCopia, edited by hand.
    const QByteArray header = cabeceraCopia(copia(texto));
    const QByteArray good = header + texto;
    QByteArray flipped = good;
    // The changed byte lies five from the end, inside the text, so only the checksum can notice
    // it.
    flipped[flipped.size() - 5] = 'X';
    QByteArray otherSize = good;
    otherSize.replace("size=" + QByteArray::number(texto.size()), "size=" + QByteArray::number(texto.size() - 1));
    QByteArray noTitle = good;
    noTitle.replace("title=page.js", "title=");
    QByteArray badCharset = good;
    badCharset.replace("charset=utf-8", "charset=ebcdic");

    // The text is 32 bytes: 16 in the first line, 13 in the second and 3 in the last, so chopping
    // 3 leaves 29.
    QTest::newRow("text cut short") << good.chopped(3) << "truncated: 29 of 32 bytes";
    QTest::newRow("no text at all") << header << "truncated: 0 of 32 bytes";
    QTest::newRow("cut inside the header") << good.left(header.size() / 2) << "not a recovery copy";
    QTest::newRow("empty file") << QByteArray() << "not a recovery copy";
    // One trailing newline makes the file one byte longer than the size field says.
    QTest::newRow("bytes after the text") << good + "\n" << "1 bytes more than recorded";
    QTest::newRow("a byte of the text changed") << flipped << "checksum does not match";
    // With the size one too small, the last text byte is read as surplus, so the reason is the
    // extra-bytes one, not a checksum failure.
    QTest::newRow("size field changed") << otherSize << "1 bytes more than recorded";
    QTest::newRow("another file") << QByteArray("var x = 1;\n\nvar y;\n") << "not a recovery copy";
    QTest::newRow("no title") << noTitle << "damaged header";
    QTest::newRow("unknown charset") << badCharset << "damaged header";
}

void tst_AlmacenRecuperacion::damagedCopiesAreReportedNotLoaded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, motivo);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.copy"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const LecturaCopia leida = leerCopia(path);
    QVERIFY(!leida.sana);
    QCOMPARE(leida.motivo, motivo);
    // A damaged copy yields no text at all, not a partial one.
    QVERIFY(leida.copia.texto.isEmpty());
}

void tst_AlmacenRecuperacion::failedWriteLeavesTheOldCopy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.copy"));
    QVERIFY(escribirCopia(path, copia("old")));
    // A folder where the temporary file would go: the write cannot start, and nothing is left behind.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.copy.part")));
    // With only read and search rights, nothing can be created in the folder; write rights are
    // given back after the attempt so the folder can be removed.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    QVERIFY(!escribirCopia(path, copia("new"), &error));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The error names the step that failed, here the open.
    QVERIFY2(error.startsWith(QStringLiteral("open: ")), qPrintable(error));
    QCOMPARE(leerCopia(path).copia.texto, QByteArray("old"));
}

void tst_AlmacenRecuperacion::editsWaitForThePause()
{
    QTemporaryDir dir;
    Documentos docs;
    docs.textos[1] = "first";
    AlmacenRecuperacion store(dir.filePath(QStringLiteral("recovery")), docs.fuente());
    QVERIFY(store.activo());
    // Twenty changes 10 ms apart take about 200 ms, well under the 1000 ms pause.
    store.setPausa(1000);
    for (int i = 0; i < 20; ++i) {
        store.cambiado(1);
        QTest::qWait(10);
    }
    // Keys still coming: nothing has been taken from the document yet.
    QCOMPARE(docs.fuentes, 0);
    // QTRY_COMPARE polls until the pause has ended; all twenty changes lead to a single take.
    QTRY_COMPARE(docs.fuentes, 1);
    store.esperar();
    QCOMPARE(leerCopia(store.archivoDe(1)).copia.texto, QByteArray("first"));
    // Waiting past another full pause with no change shows the store does not take the text again.
    QTest::qWait(1100);
    QCOMPARE(docs.fuentes, 1);
}

void tst_AlmacenRecuperacion::copiesLiveOnlyWhileTheTextIsUnsaved()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("state/recovery"));
    Documentos docs;
    docs.textos = {{1, "one"}, {2, "two"}, {3, "three"}};
    // With a zero umask, only modes the store sets itself can come out as 0700 and 0600.
    const mode_t umaskBefore = ::umask(0);   // what the store sets must not depend on the umask
    auto store = std::make_unique<AlmacenRecuperacion>(folder, docs.fuente());
    ::umask(umaskBefore);
    QVERIFY(store->activo());
    QCOMPARE(modo(folder), mode_t(0700));
    for (int n : {1, 2, 3})
        store->cambiado(n);
    store->escribirPendientes();
    store->esperar();
    for (int n : {1, 2, 3}) {
        QCOMPARE(leerCopia(store->archivoDe(n)).copia.texto, docs.textos[n]);
        QCOMPARE(modo(store->archivoDe(n)), mode_t(0600));
    }
    // No temporary .part file remains after the writes.
    QCOMPARE(contenido(folder).filter(QStringLiteral(".part")), QStringList());

    // Saved: removed at once. Back to its saved text before the pause ended: removed when it ends.
    store->quitar(1);
    docs.textos.erase(2);
    // Document 2 is now missing from the map, so this change ends in removing its copy rather than
    // writing one.
    store->cambiado(2);
    store->escribirPendientes();
    store->esperar();
    QVERIFY(!QFile::exists(store->archivoDe(1)));
    QVERIFY(!QFile::exists(store->archivoDe(2)));
    QVERIFY(QFile::exists(store->archivoDe(3)));

    // A normal end takes the copies and the lock away.
    store.reset();
    QCOMPARE(contenido(folder), QStringList());
}

void tst_AlmacenRecuperacion::onlyCopiesOfEndedProgramsAreFound()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    Documentos docs;
    docs.textos[1] = "live text";
    // The live store runs while the others search, and its own copy must never be found.
    AlmacenRecuperacion live(folder, docs.fuente());
    live.cambiado(1);
    live.escribirPendientes();
    live.esperar();

    // One program ended without its lock file, one left the lock of a process that has gone, and one cut
    // a write short.
    QVERIFY(escribirCopia(folder + QStringLiteral("/aaa-1.copy"), copia("no lock")));
    QVERIFY(escribirCopia(folder + QStringLiteral("/bbb-4.copy"), copia("dead lock")));
    bloqueoMuerto(folder + QStringLiteral("/bbb.lock"));
    // A .part file is a cut write: it is not listed, and the search deletes it.
    QVERIFY(escribirCopia(folder + QStringLiteral("/bbb-5.copy.part"), copia("half")));

    AlmacenRecuperacion second(folder, Documentos().fuente());
    const QList<CopiaHallada> found = second.buscarHalladas();
    QStringList texts;
    for (const CopiaHallada &h : found)
        texts << QString::fromUtf8(h.lectura.copia.texto);
    // Found copies come in file-name order, aaa before bbb, and the live store's copy is absent.
    QCOMPARE(texts, (QStringList{"no lock", "dead lock"}));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/bbb-5.copy.part")));

    // While one start deals with them, another finds nothing; once it lets them go (Later), they are back.
    AlmacenRecuperacion third(folder, Documentos().fuente());
    // The second store still holds what it found, so the third finds none.
    QCOMPARE(third.buscarHalladas().size(), 0);
    second.soltarHalladas();
    QCOMPARE(third.buscarHalladas().size(), 2);
    // Discarding one copy leaves only the other for the next search.
    third.descartar(third.buscarHalladas().value(0));
    third.soltarHalladas();
    QCOMPARE(second.buscarHalladas().size(), 1);
    // The live store's copy stays untouched by the other stores.
    QVERIFY(QFile::exists(live.archivoDe(1)));
}

QTEST_GUILESS_MAIN(tst_AlmacenRecuperacion)
#include "tst_almacenrecuperacion.moc"
