#include "jsfunctions/paginaprueba.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The test page really runs the function: a headless browser loads it from disk and the function, with
// the related one it calls, writes its result into the page.
class tst_NavegadorPrueba : public QObject {
    Q_OBJECT
private slots:
    void pageRunsTheFunctionInABrowser();
};

void tst_NavegadorPrueba::pageRunsTheFunctionInABrowser()
{
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty())
        QFAIL("chromium is missing: tools/setup.sh --with-tests installs it");

    // A name outside ASCII and a result with a character of its own show the page's charset arrives.
    const QStringList document = {
        QStringLiteral("function twice(x) {"),
        QStringLiteral("  return x * 2;"),
        QStringLiteral("}"),
        QStringLiteral(""),
        QStringLiteral("function señal(a, b) {"),
        QStringLiteral("\tdocument.body.setAttribute(\"data-result\", \"r\" + twice(a + b) + \"é\");"),
        QStringLiteral("}"),
    };
    const PaginaPrueba page = ComponerPaginaPrueba(document, QStringLiteral("señal"), QStringLiteral("2, 3"),
                                                   {QStringLiteral("twice")});
    QVERIFY2(page.ok(), qPrintable(page.error));
    QString path;
    int number = 0;
    QString description;
    QVERIFY(EscribirPaginaPrueba(page.texto, &path, &number, &description));

    QTemporaryDir profile;
    QProcess process;
    process.setProgram(browser);
    process.setArguments({QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                          QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                          QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--dump-dom"),
                          QUrl::fromLocalFile(path).toString()});
    process.start();
    QVERIFY2(process.waitForFinished(120000), "the browser did not finish");
    const QString dom = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(dom.contains(QStringLiteral("data-result=\"r10é\"")), qPrintable(dom));
    QFile::remove(path);
}

QTEST_GUILESS_MAIN(tst_NavegadorPrueba)
#include "tst_navegadorprueba.moc"
