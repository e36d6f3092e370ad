/*
 * Checks the tip-of-the-day dialog frmTip and the startup setting it shares with the main window
 * through QSettings. The two helpers read and write one options key, so each test can set the
 * stored value before a dialog is built and check it afterwards. The dialog is given an injected
 * random source, which makes its choice of tip predictable, and its tip list is checked against
 * the help manual loaded by frmAyuda. The last test runs the main window's first activation while
 * a timer accepts each modal dialog, so the order in which the dialogs appear can be recorded.
 */
#include "shell/frmayuda.h"
#include "shell/frmmain.h"
#include "shell/frmtip.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// The key holds "1" or "0" and the tests read and write it as text, so every comparison is on
// strings.
const QString kClave = QStringLiteral("Opciones/Mostrar sugerencias al iniciar");

// A fresh QSettings on each call reads back whatever the dialog or the main window last wrote
// under the same organisation and application names.
QString stored()
{
    return QSettings(QStringLiteral("velora"), QStringLiteral("velora")).value(kClave).toString();
}

void store(const QString &value)
{
    QSettings(QStringLiteral("velora"), QStringLiteral("velora")).setValue(kClave, value);
}
} // namespace

class tst_frmTip : public QObject {
    Q_OBJECT
private slots:
    void openingTurnsStartupTipsOn();
    void checkBoxStoresItsState();
    void choice_data();
    void choice();
    void tipTexts();
    void everyMenuPathIsACommandOfTheManual();
    void firstActivation_data();
    void firstActivation();
};

void tst_frmTip::openingTurnsStartupTipsOn()
{
    // Storing off first means the "1" read after construction can only come from the dialog
    // turning the option on as it opens.
    store(QStringLiteral("0"));
    frmTip tip;
    QCOMPARE(stored(), QStringLiteral("1"));
    QVERIFY(tip.findChild<QCheckBox *>(QStringLiteral("chkMostrar"))->isChecked());
    QCOMPARE(tip.windowTitle(), QStringLiteral("Tip Of Day"));
    QCOMPARE(tip.findChild<QLabel *>(QStringLiteral("lblTitulo"))->text(), QStringLiteral("Do you know ..."));
    QVERIFY(!(tip.windowFlags() & Qt::WindowSystemMenuHint));
}

void tst_frmTip::checkBoxStoresItsState()
{
    frmTip tip;
    auto *check = tip.findChild<QCheckBox *>(QStringLiteral("chkMostrar"));
    QCOMPARE(check->text(), QStringLiteral("&Show at Startup"));
    // Each click toggles the box, and the new state must be written at once, "0" and then "1",
    // without the dialog closing in between.
    check->click();
    QCOMPARE(stored(), QStringLiteral("0"));
    check->click();
    QCOMPARE(stored(), QStringLiteral("1"));
}

void tst_frmTip::choice_data()
{
    QTest::addColumn<QList<double>>("randoms"); // the first picks the tip shown at opening
    QTest::addColumn<QList<int>>("tips");
    // The rows agree with tip = floor(r × 155) + 1: 0.0064 × 155 = 0.992 gives 1, 0.00646 × 155 ≈
    // 1.001 gives 2, 0.5 × 155 = 77.5 gives 78, and 0.99999999 × 155, just under 155, gives 155.
    QTest::newRow("lowest and highest") << QList<double>{0.0, 0.99999999} << QList<int>{1, 155};
    QTest::newRow("edge between tips 1 and 2") << QList<double>{0.0064, 0.00646} << QList<int>{1, 2};
    QTest::newRow("the same tip may come again") << QList<double>{0.5, 0.5, 0.5} << QList<int>{78, 78, 78};
}

void tst_frmTip::choice()
{
    QFETCH(QList<double>, randoms);
    QFETCH(QList<int>, tips);
    int next = 0;
    // The lambda hands out the row's randoms in order: the first when the dialog is built, each
    // later one on a Show Next click. A row must therefore hold one random for each tip it lists.
    frmTip tip(nullptr, [&] { return randoms.at(next++); });
    const QStringList all = frmTip::Sugerencias();
    auto *showNext = tip.findChild<QPushButton *>(QStringLiteral("cmdSiguiente"));
    QCOMPARE(showNext->text(), QStringLiteral("&Show Next"));
    for (int i = 0; i < tips.size(); ++i) {
        if (i > 0)
            showNext->click();
        QCOMPARE(tip.sugerenciaActual(), tips.at(i));
        // Tip numbers are 1-based, so tip n is entry n - 1 of Sugerencias().
        QCOMPARE(tip.textoActual(), all.at(tips.at(i) - 1));
    }
}

void tst_frmTip::tipTexts()
{
    const QStringList tips = frmTip::Sugerencias();
    QCOMPARE(tips.size(), 155);
    QCOMPARE(tips.at(0),
             QStringLiteral("Para crear un nuevo archivo seleccione en el menu Archivo|Nuevo o presione CTRL-N"));
    QCOMPARE(tips.at(1), QStringLiteral("Para comenzar a trabajar con FTP seleccione en el menu Archivo|Abrir sesion "
                                        "FTP o presione CTRL+SHIFT+F"));
    for (const QString &tip : tips)
        QVERIFY2(!tip.trimmed().isEmpty() && tip == tip.trimmed(), qPrintable(tip));
    QCOMPARE(QSet<QString>(tips.begin(), tips.end()).size(), 155);
}

void tst_frmTip::everyMenuPathIsACommandOfTheManual()
{
    frmAyuda manual;
    // The sections of the loaded manual are what the lambda below searches.
    QVERIFY(manual.Cargar(QStringLiteral(VELORA_SHIPPED_DATA "/corvet.HLP")));
    // The section of the manual that describes caption in menu, or null.
    const auto described = [&manual](const QString &menu, const QString &caption) -> const frmAyuda::Seccion * {
        for (const frmAyuda::Seccion &s : manual.secciones()) {
            if (s.grupo != menu + QStringLiteral(" menu"))
                continue;
            QString title = s.titulo;
            // A title such as "X ..." matches the caption "X", and a title listing several
            // captions separated by ", " matches any one of them.
            if (title.endsWith(QStringLiteral(" ...")))
                title.chop(4);
            if (title == caption || title.split(QStringLiteral(", ")).contains(caption))
                return &s;
        }
        return nullptr;
    };

    int checked = 0;
    const QStringList tips = frmTip::Sugerencias();
    // Tips 1 and 2 keep their original wording, menu names included.
    for (const QString &tip : tips.mid(2)) {
        const int at = tip.indexOf(QStringLiteral("choose "));
        // A tip without a menu path must not use the word "choose". A tip with one must use it,
        // because the path is read from just after that word.
        if (!tip.contains(QLatin1Char('|'))) {
            QVERIFY2(at < 0, qPrintable(tip));
            continue;
        }
        QVERIFY2(at >= 0, qPrintable(tip));
        // 7 is the length of "choose " and 10 below is the length of " or press ". The key is the
        // first word after that phrase, with commas and full stops removed. For example, "choose
        // File|New or press CTRL+N." gives the path "File|New" and the key "CTRL+N".
        QString path = tip.mid(at + 7);
        QString key;
        if (const int press = path.indexOf(QStringLiteral(" or press ")); press >= 0) {
            key = path.mid(press + 10).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')).remove(QLatin1Char('.'));
            path = path.left(press);
        }
        // Text after ", and " describes a second step and is dropped, and so is a closing full
        // stop.
        if (path.contains(QStringLiteral(", and ")))
            path = path.left(path.indexOf(QStringLiteral(", and ")));
        if (path.endsWith(QLatin1Char('.')))
            path.chop(1);
        const QStringList parts = path.split(QLatin1Char('|'));
        const frmAyuda::Seccion *command = nullptr;
        // The first part is the menu and each later part is a caption in it. command ends as the
        // section of the last caption, and the key check uses that section.
        for (const QString &caption : parts.mid(1)) {
            command = described(parts.first(), caption);
            QVERIFY2(command, qPrintable(tip));
        }
        // The key a tip names is the one the manual gives the command.
        if (!key.isEmpty())
            QVERIFY2(command->texto.contains(QStringLiteral("key ") + key + QLatin1Char('\n'), Qt::CaseInsensitive),
                     qPrintable(tip));
        ++checked;
    }
    // 153 tips are walked here; more than 140 must have been parsed as menu paths, so the checks
    // cannot pass by skipping most tips.
    QVERIFY(checked > 140);
}

void tst_frmTip::firstActivation_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("on") << "1" << QStringList{"frmAcerca", "frmTip"};
    QTest::newRow("off") << "0" << QStringList{"frmAcerca"};
}

void tst_frmTip::firstActivation()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, shown);
    ProgramFolderFixture folder;
    ProgramFolder::setPath(folder.path());
    ScriptedDialogs answers;
    // This is written before frmMain is built, so the first activation reads the row's value.
    store(setting);

    frmMain w(nullptr, {});
    QStringList seen;
    QTimer closer;
    // Every 20 ms the active modal dialog, if there is one, is recorded by object name and
    // accepted, so the activation runs on without a user.
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen << dialog->objectName();
        dialog->accept();
    });
    closer.start(20);
    QSignalSpy done(&w, &frmMain::firstActivationDone);
    w.show();
    // The wait ends when firstActivationDone is emitted, with ten seconds as the bound.
    QVERIFY(done.wait(10000));
    QCOMPARE(seen, shown);
    // In the "on" row the tip dialog writes "1" again as it opens, so both rows expect the setting
    // unchanged.
    QCOMPARE(stored(), setting);
}

QTEST_MAIN(tst_frmTip)
#include "tst_frmtip.moc"
