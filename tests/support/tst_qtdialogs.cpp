/*
 * Exercises QtDialogs, which shows Qt's file and input dialogs for the program, on real dialogs.
 * drive installs its timer before the dialog call, because that call blocks in the dialog's own
 * event loop. Each tick reaches the open modal widget, so the act callbacks can read the file
 * list, type a name or read the echo mode. qtNameFilters, which turns the program's bar-separated
 * filter strings into Qt name filters, is checked separately in a data-driven test.
 */
#include "documents/documentset.h"
#include "support/qtdialogs.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// The real dialogs, run modally and worked from a timer as a user would: what the file dialogs list
// and accept, and what a password box shows.
class tst_QtDialogs : public QObject {
    Q_OBJECT
private slots:
    void nameFilters_data();
    void nameFilters();
    void allFilesListsNamesWithoutADot();
    void typedNames_data();
    void typedNames();
    void passwordIsNotShown();

private:
    // Calls act with the modal dialog on every tick while one is open, until it answers true; message
    // boxes that open meanwhile are read into m_boxes and closed.
    void drive(const std::function<bool(QWidget *)> &act);
    // Texts of the message boxes closed during the current drive. The tests expect it to be empty
    // when no warning should appear.
    QStringList m_boxes;
    // Replaced on each drive call, which destroys the previous timer and its connection to the old
    // act.
    std::unique_ptr<QTimer> m_timer;
};

void tst_QtDialogs::drive(const std::function<bool(QWidget *)> &act)
{
    m_boxes.clear();
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(20);
    // done lives in this lambda's own copy and starts false on each drive. Once act reports that
    // it has answered, any dialog still open is rejected instead of being acted on again.
    connect(m_timer.get(), &QTimer::timeout, this, [this, act, done = false]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Message boxes are handled before act, so a warning raised by the file dialog is recorded
        // and dismissed, and the dialog behind it gets the next tick.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_boxes << box->text();
            // Queued, so the box closes from its own event loop after this timer slot has
            // returned.
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
            return;
        }
        if (done) {
            // The dialog did not close on the answer it was given: give up on it.
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        done = act(modal);
    });
    m_timer->start();
}

void tst_QtDialogs::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    // The description keeps its wording and gains its patterns in brackets when it has none. The
    // patterns are then appended in brackets, with semicolons turned into spaces. Only in the
    // appended part does a lone *.* become *, so that Qt also lists names without a dot.
    QTest::newRow("description names its pattern") << "Javascript Files (*.js)|*.js"
                                                   << QStringList{"Javascript Files (*.js) (*.js)"};
    QTest::newRow("all files") << "All Files (*.*)|*.*" << QStringList{"All Files (*.*) (*)"};
    QTest::newRow("patterns added to a bare description") << "Pictures|*.gif;*.jpg"
                                                          << QStringList{"Pictures (*.gif *.jpg) (*.gif *.jpg)"};
    QTest::newRow("all files among others") << "Any|*.txt;*.*" << QStringList{"Any (*.txt *.*) (*.txt *)"};
    // *.*.bak stays whole, because only a pattern that is exactly *.* is replaced.
    QTest::newRow("a dot pattern that is not all files") << "Backups|*.*.bak"
                                                          << QStringList{"Backups (*.*.bak) (*.*.bak)"};
    // The trailing bar after the last pair adds no empty filter.
    QTest::newRow("list with a trailing bar") << "Xml Files (*.xml)|*.xml|All Files (*.*)|*.*|"
                                              << QStringList{"Xml Files (*.xml) (*.xml)", "All Files (*.*) (*)"};
}

void tst_QtDialogs::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(qtNameFilters(filter), expected);
}

// The Open dialog with "All Files (*.*)" chosen lists files whose names have no dot, and shows the
// filter as the program words it.
void tst_QtDialogs::allFilesListsNamesWithoutADot()
{
    QTemporaryDir dir;
    for (const char *name : {"Makefile", "LICENSE", "page.js", "notes.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FileRequest request;
    request.title = QStringLiteral("Open javaScript files");
    request.filter = FiltroArchivos();
    // Seven filters come from FiltroArchivos, as shownFilters lists them below, and index 7 picks
    // the last one, All Files (*.*). The index is therefore counted from 1.
    request.filterIndex = 7;
    request.initialFolder = dir.path();
    request.mustExist = true;

    QStringList shownFilters;
    QStringList listed;
    QElapsedTimer waited;
    waited.start();
    drive([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        // listView and fileTypeCombo are object names inside Qt's widget-based file dialog. If
        // they are not there yet, the callback returns false and tries again on a later tick.
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        if (!view || !view->model())
            return false;
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            // Rows shown disabled are skipped, so only names the current filter accepts are
            // counted.
            if (index.flags() & Qt::ItemIsEnabled)
                names << index.data().toString();
        }
        // The folder is read in the background: wait for the file every filter lists.
        if (!names.contains(QStringLiteral("page.js")) && waited.elapsed() < 5000)
            return false;
        names.sort();
        listed = names;
        if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < combo->count(); ++i)
                shownFilters << combo->itemText(i);
        // The dialog is cancelled once the list is read, so openFile returns an empty string, as
        // checked below.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return true;
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.openFile(request), QString());
    QCOMPARE(listed, (QStringList{"LICENSE", "Makefile", "notes.txt", "page.js"}));
    QCOMPARE(shownFilters, (QStringList{"Javascript Files (*.js)", "Hypertext files (*.html)",
                                        "Hypertext files (*.htm)", "Hypertext files (*.xhtml)",
                                        "Cascade Sheets Style (*.css)", "Xml Files (*.xml)", "All Files (*.*)"}));
    // No message box appeared while the dialog was open.
    QVERIFY(m_boxes.isEmpty());
}

void tst_QtDialogs::typedNames_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");   // relative to the folder; "" for none

    QTest::newRow("open, existing name without extension") << false << "Sin Titulo 1" << "Sin Titulo 1";
    QTest::newRow("open, Makefile") << false << "Makefile" << "Makefile";
    QTest::newRow("open, name with its extension") << false << "page.js" << "page.js";
    // Save appends the default suffix js to a name typed without an extension. Open does not, so a
    // name like Makefile or Sin Titulo 1 is found as it stands.
    QTest::newRow("save adds the default extension") << true << "new" << "new.js";
    QTest::newRow("save keeps a typed extension") << true << "style.css" << "style.css";
}

void tst_QtDialogs::typedNames()
{
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);

    QTemporaryDir dir;
    for (const char *name : {"Sin Titulo 1", "Makefile", "page.js"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FileRequest request;
    request.title = save ? QStringLiteral("Save file As ....") : QStringLiteral("Open javaScript files");
    request.filter = FiltroArchivos();
    request.defaultSuffix = QStringLiteral("js");
    request.initialFolder = dir.path();
    // Open requires the file to exist, which is why each open row names one of the files created
    // above.
    request.mustExist = !save;

    drive([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit)
            return false;
        edit->setText(typed);
        // Accepted through the event queue, after this tick has set the text.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    });
    QtDialogs dialogs;
    const QString path = save ? dialogs.saveFile(request) : dialogs.openFile(request);
    // An empty list means the dialog took the typed name without raising any message box.
    QCOMPARE(m_boxes, QStringList());
    // Both sides are cleaned so that an equivalent path in a different form still compares equal.
    QCOMPARE(QDir::cleanPath(path), QDir::cleanPath(dir.filePath(chosen)));
}

void tst_QtDialogs::passwordIsNotShown()
{
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    drive([&](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        // findChild with no name returns the first line edit, which in this dialog is the one that
        // takes the text.
        auto *edit = dialog ? dialog->findChild<QLineEdit *>() : nullptr;
        if (!edit)
            return false;
        echo = edit->echoMode();
        edit->setText(QStringLiteral("s3cret"));
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.inputPassword(QStringLiteral("Password:")), std::optional<QString>(QStringLiteral("s3cret")));
    // The echo mode was read as soon as the box opened, so the typed text was hidden from the
    // start.
    QCOMPARE(echo, QLineEdit::Password);
}

QTEST_MAIN(tst_QtDialogs)
#include "tst_qtdialogs.moc"
