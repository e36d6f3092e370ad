#include "html/exploradorcolores.h"
#include "html/frmexploradorcolores.h"
#include "html/palette.h"

#include "modaldialog.h"
#include "support/testsupport.h"

#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The colour browser's two modes: the colour dialog, and the palette browser over the program folder.
class tst_ExploradorColores : public QObject {
    Q_OBJECT
private slots:
    void paletteBrowserReturns_data();
    void paletteBrowserReturns();
    void swatchesShowTheirTextAndName();
    void brokenPalettesLeaveTheOthersUsable();
    void modes_data();
    void modes();
    void colorDialogAnswers_data();
    void colorDialogAnswers();
};

namespace {
QPushButton *boton(QWidget &w, const char *name)
{
    return w.findChild<QPushButton *>(QLatin1String(name));
}

void seleccionarPaleta(frmExploradorColores &f, const QString &name)
{
    const QList<QListWidgetItem *> found = f.lstPaletas()->findItems(name, Qt::MatchExactly);
    QVERIFY(found.size() == 1);
    f.lstPaletas()->setCurrentItem(found.first());
}

// Picks swatch index of palette, then ends the dialog the way named: "ok", "double-click", "cancel",
// or "close" (the window's close box).
void elegir(frmExploradorColores &f, const QString &palette, int index, const QString &how)
{
    seleccionarPaleta(f, palette);
    f.lstColores()->setCurrentRow(index);
    if (how == QLatin1String("ok"))
        boton(f, "cmdOk")->click();
    else if (how == QLatin1String("double-click"))
        emit f.lstColores()->itemDoubleClicked(f.lstColores()->item(index));
    else if (how == QLatin1String("cancel"))
        boton(f, "cmdCancelar")->click();
    else
        f.close();
}

QColor g_answer;
QColor contestar(QWidget *)
{
    return g_answer;
}
} // namespace

void tst_ExploradorColores::paletteBrowserReturns_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("color");
    QTest::newRow("OK") << "16.pal" << 9 << "ok" << "#5555FF";
    QTest::newRow("double-click") << "windows.pal" << 1 << "double-click" << "#800000";
    QTest::newRow("named palette") << "named.pal" << 119 << "ok" << "#663399";
    QTest::newRow("Cancel after choosing") << "16.pal" << 9 << "cancel" << "";
    QTest::newRow("close box after choosing") << "16.pal" << 9 << "close" << "";
}

void tst_ExploradorColores::paletteBrowserReturns()
{
    QFETCH(QString, palette);
    QFETCH(int, index);
    QFETCH(QString, how);
    QFETCH(QString, color);
    ProgramFolderFixture folder;
    frmExploradorColores f(folder.path());
    f.show();
    elegir(f, palette, index, how);
    QVERIFY(!f.isVisible());
    QCOMPARE(f.color(), color);
    QCOMPARE(f.result(), int(color.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
}

void tst_ExploradorColores::swatchesShowTheirTextAndName()
{
    ProgramFolderFixture folder;
    frmExploradorColores f(folder.path());
    QCOMPARE(f.windowTitle(), QStringLiteral("Color Browser"));
    QStringList palettes;
    for (int i = 0; i < f.lstPaletas()->count(); ++i)
        palettes << f.lstPaletas()->item(i)->text();
    QCOMPARE(palettes, Palette::shippedFiles());
    QCOMPARE(f.lstPaletas()->currentRow(), 0);
    QCOMPARE(f.lstColores()->count(), 2);
    QVERIFY(!boton(f, "cmdOk")->isEnabled());

    seleccionarPaleta(f, QStringLiteral("named.pal"));
    QCOMPARE(f.lstColores()->count(), 148);
    QCOMPARE(f.lstColores()->item(0)->text(), QStringLiteral("#F0F8FF\naliceblue"));
    seleccionarPaleta(f, QStringLiteral("8.pal"));
    QCOMPARE(f.lstColores()->count(), 8);
    QCOMPARE(f.lstColores()->item(4)->text(), QStringLiteral("#0000FF"));
    const QImage swatch = f.lstColores()->item(4)->icon().pixmap(28, 28).toImage();
    QCOMPARE(swatch.pixelColor(14, 14), QColor(0, 0, 255));
    f.lstColores()->setCurrentRow(4);
    QVERIFY(boton(f, "cmdOk")->isEnabled());
    // A swatch chosen in one palette is not returned from another.
    seleccionarPaleta(f, QStringLiteral("2.pal"));
    QVERIFY(!boton(f, "cmdOk")->isEnabled());
    QVERIFY(f.lblMensaje()->text().isEmpty());
}

void tst_ExploradorColores::brokenPalettesLeaveTheOthersUsable()
{
    ProgramFolderFixture folder;
    folder.remove(QStringLiteral("2.pal"));
    folder.write(QStringLiteral("8.pal"), "0 0 0\r\n");
    folder.write(QStringLiteral("16.pal"), "JASC-PAL\r\n0100\r\n1\r\n300 0 0\r\n");
    frmExploradorColores f(folder.path());
    f.show();

    const struct {
        const char *palette;
        const char *message;
    } broken[] = {
        {"2.pal", "2.pal : File not found."},
        {"8.pal", "8.pal : The first line is not \"JASC-PAL\": this is not a palette file."},
        {"16.pal", "16.pal : Line 4: \"300 0 0\" is not three values from 0 to 255."},
    };
    for (const auto &b : broken) {
        seleccionarPaleta(f, QLatin1String(b.palette));
        QCOMPARE(f.lblMensaje()->text(), QLatin1String(b.message));
        QCOMPARE(f.lstColores()->count(), 0);
        QVERIFY(!boton(f, "cmdOk")->isEnabled());
    }

    elegir(f, QStringLiteral("windows.pal"), 19, QStringLiteral("ok"));
    QCOMPARE(f.color(), QStringLiteral("#FFFFFF"));
    QVERIFY(f.lblMensaje()->text().isEmpty());
}

void tst_ExploradorColores::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("answer");   // what the colour dialog answers; invalid is Cancel
    QTest::addColumn<QString>("how");     // how the palette browser is ended
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("color");
    QTest::newRow("1: a colour") << 1 << QColor(0x12, 0x34, 0xAB) << "" << "" << "#1234AB";
    QTest::newRow("1: cancelled") << 1 << QColor() << "" << "" << "";
    QTest::newRow("2: a swatch") << 2 << QColor(Qt::red) << "ok" << "frmExploradorColores" << "#000000";
    QTest::newRow("2: cancelled") << 2 << QColor(Qt::red) << "cancel" << "frmExploradorColores" << "";
}

void tst_ExploradorColores::modes()
{
    QFETCH(int, mode);
    QFETCH(QColor, answer);
    QFETCH(QString, how);
    QFETCH(QString, opened);
    QFETCH(QString, color);
    ProgramFolderFixture folder;
    g_answer = answer;
    const auto previous = ExploradorColores::setSelectorColor(contestar);
    OnModal act([&](QDialog &d) {
        if (auto *f = qobject_cast<frmExploradorColores *>(&d))
            elegir(*f, QStringLiteral("2.pal"), 0, how);
        else
            d.reject();
    });
    QCOMPARE(ExploradorColores::Mostrar(folder.path(), mode, nullptr), color);
    QCOMPARE(act.opened(), opened);
    ExploradorColores::setSelectorColor(previous);
}

void tst_ExploradorColores::colorDialogAnswers_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("color");
    QTest::newRow("OK") << true << "#C0FFEE";
    QTest::newRow("Cancel") << false << "";
}

void tst_ExploradorColores::colorDialogAnswers()
{
    QFETCH(bool, accept);
    QFETCH(QString, color);
    QColor shownFirst;
    OnModal act([&](QDialog &d) {
        auto *dialog = qobject_cast<QColorDialog *>(&d);
        QVERIFY(dialog);
        shownFirst = dialog->currentColor();
        dialog->setCurrentColor(QColor(0xC0, 0xFF, 0xEE));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QCOMPARE(ExploradorColores::Mostrar(QString(), 1, nullptr), color);
    QCOMPARE(act.opened(), QStringLiteral("dlgColor"));
    QCOMPARE(shownFirst, QColor(Qt::black));
}

QTEST_MAIN(tst_ExploradorColores)
#include "tst_exploradorcolores.moc"
