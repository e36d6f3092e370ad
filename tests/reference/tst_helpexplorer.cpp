/*
 * Tests HelpExplorer, a panel placed in a window beside a Documentos that holds one document. Its
 * selector chooses what a shared QStackedWidget shows: position 0 brings the language tree
 * forward, and positions 1 to 5 refill the topic list from the topics loaded from ref_help.
 * cargarArbol builds the tree from an ObjectModel, and cargarArbolAlMostrar puts that off until
 * the panel is shown. Enter or a double click on a list item inserts its topic into the active
 * editor and gives the editor focus. Every insertion test also checks that no dialog was asked.
 * The last test checks the same panel inside frmMain.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "reference/helpexplorer.h"
#include "reference/objectmodel.h"
#include "shell/frmmain.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// The Help Explorer panel: its selector, the language tree, the topic list and the insertion of a topic
// into the active document.
class tst_HelpExplorer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controls();
    void selectorBringsItsViewToTheFront_data();
    void selectorBringsItsViewToTheFront();
    void userChoiceFillsTheList();
    void treeFromTheModel();
    void treeWaitsUntilShown();
    void insertion_data();
    void insertion();
    void nothingWithoutASelectedItem();
    void mainWindowCarriesThePanel();

private:
    // Takes the first stacked widget found under the explorer, the one that holds both the tree
    // and the list.
    QWidget *front() const { return m_explorer->findChild<QStackedWidget *>()->currentWidget(); }
    // Lists each top-level item as its KeyRole value and its text joined by a bar, for example
    // k1|! 33.
    QStringList listed() const;

    // Made first in init and reset last in cleanup, so it outlives the window. Tests check that
    // its asked list stays empty.
    std::unique_ptr<ScriptedDialogs> m_answers;
    // Owns the documents and the explorer as Qt children. m_docs and m_explorer are plain pointers
    // that are only valid until m_window is reset.
    std::unique_ptr<QWidget> m_window;
    Documentos *m_docs = nullptr;
    HelpExplorer *m_explorer = nullptr;
};

void tst_HelpExplorer::init()
{
    m_answers = std::make_unique<ScriptedDialogs>();
    m_window = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(m_window.get());
    m_docs = new Documentos(m_window.get(), m_window.get());
    m_explorer = new HelpExplorer(*m_docs, m_window.get());
    layout->addWidget(m_explorer);
    layout->addWidget(m_docs->area(), 1);
    // The editor of this document is reached later as txtCode(1).
    QVERIFY(m_docs->AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    // The selector entries are filled first, then the topics that the list entries are read from.
    m_explorer->llenarSelector();
    m_explorer->cargarTopicos(testData(QStringLiteral("ref_help")));
    m_window->resize(800, 500);
    m_window->show();
    // The deferred tree build and the mouse clicks need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_HelpExplorer::cleanup()
{
    // The window goes first, while m_answers is still alive.
    m_window.reset();
    m_answers.reset();
}

QStringList tst_HelpExplorer::listed() const
{
    QStringList out;
    QTreeWidget *list = m_explorer->lvwAnsi();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->data(0, HelpExplorer::KeyRole).toString() + u'|' + list->topLevelItem(i)->text(0);
    return out;
}

void tst_HelpExplorer::controls()
{
    QComboBox *selector = m_explorer->findChild<QComboBox *>(QStringLiteral("cboAyuda"));
    // The object name and the accessor lead to the same widget.
    QCOMPARE(selector, m_explorer->cboAyuda());
    QVERIFY(!selector->isEditable());
    QStringList entries;
    for (int i = 0; i < selector->count(); ++i)
        entries << selector->itemText(i);
    QCOMPARE(entries, (QStringList{"Javascript Language", "Ansi Characters", "Html 3.2", "Html 4.0",
                                   "Cascade Sheets Style 1", "Cascade Sheets Style 2"}));
    QCOMPARE(selector->toolTip(), QStringLiteral("Seleccione el tópico de ayuda a desplegar"));

    QTreeWidget *list = m_explorer->findChild<QTreeWidget *>(QStringLiteral("lvwAnsi"));
    QCOMPARE(list, m_explorer->lvwAnsi());
    QCOMPARE(list->columnCount(), 1);
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Cáracter"));
    QCOMPARE(list->toolTip(), QStringLiteral("Doble clic para insertar texto en ventana de activa de código"));
    QCOMPARE(m_explorer->findChild<QTreeWidget *>(QStringLiteral("tvwLenJs")), m_explorer->tvwLenJs());

    // Tree and list share one place, under the selector.
    m_explorer->seleccionar(1);
    // The list's place is read while it is in front, then compared with the tree's once the tree
    // is brought forward.
    const QRect listRect = list->geometry();
    m_explorer->seleccionar(0);
    QCOMPARE(m_explorer->tvwLenJs()->geometry(), listRect);
    QVERIFY(m_explorer->tvwLenJs()->mapTo(m_explorer, QPoint()).y() > selector->geometry().bottom());
}

void tst_HelpExplorer::selectorBringsItsViewToTheFront_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("items");

    // Keys run k1, k2 and so on in table order. ANSI entries show the character and its code; the
    // last is a space. The HTML and CSS lists end with an (end of list) entry.
    QTest::newRow("Ansi Characters") << 1 << QStringList{"k1|! 33", "k2|^ 94", QStringLiteral("k3|é 233"), "k4|  32"};
    QTest::newRow("Html 3.2") << 2 << QStringList{"k1|B - bold", "k2|BR - no end tag", "k3|comment", "k4|(end of list)"};
    QTest::newRow("Html 4.0") << 3 << QStringList{"k1|I - italic", "k2|A - link", "k3|(end of list)"};
    QTest::newRow("Cascade Sheets Style 1") << 4 << QStringList{"k1|color", "k2|(end of list)"};
    QTest::newRow("Cascade Sheets Style 2") << 5 << QStringList{"k1|z-index", "k2|(end of list)"};
}

void tst_HelpExplorer::selectorBringsItsViewToTheFront()
{
    QFETCH(int, position);
    QFETCH(QStringList, items);

    m_explorer->seleccionar(position);
    QCOMPARE(m_explorer->cboAyuda()->currentIndex(), position);
    QCOMPARE(front(), m_explorer->lvwAnsi());
    QCOMPARE(listed(), items);

    // Choosing it again fills the list afresh; position 0 brings the tree forward.
    m_explorer->lvwAnsi()->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("stray")}));
    m_explorer->seleccionar(position);
    QCOMPARE(listed(), items);
    m_explorer->seleccionar(0);
    QCOMPARE(front(), m_explorer->tvwLenJs());
}

void tst_HelpExplorer::userChoiceFillsTheList()
{
    QComboBox *selector = m_explorer->cboAyuda();
    selector->setFocus();
    m_explorer->seleccionar(0);
    // A key press changes the selector the way a user does, and it refills the list just as
    // seleccionar does, with four ANSI entries.
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(selector->currentIndex(), 1);
    QCOMPARE(front(), m_explorer->lvwAnsi());
    QCOMPARE(m_explorer->lvwAnsi()->topLevelItemCount(), 4);
    QTest::keyClick(selector, Qt::Key_Up);
    QCOMPARE(front(), m_explorer->tvwLenJs());
}

void tst_HelpExplorer::treeFromTheModel()
{
    const ObjectModel model = ObjectModel::load(testData(QStringLiteral("ref_objects.ini")));
    m_explorer->cargarArbol(model);
    QTreeWidget *tree = m_explorer->tvwLenJs();
    QStringList roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        roots << tree->topLevelItem(i)->data(0, HelpExplorer::KeyRole).toString() + u'|' + tree->topLevelItem(i)->text(0);
    QCOMPARE(roots, (QStringList{"objetos|Objects", "Operadores|Operators", "Eventos|Events", "Control|Control",
                                 "Lenguaje|Language"}));
    // nodo finds a tree item by its key; this one sits under obj1, which sits under the first
    // root.
    QTreeWidgetItem *substring = m_explorer->nodo(QStringLiteral("String#substring#2"));
    QVERIFY(substring);
    QCOMPARE(substring->text(0), QStringLiteral("substring"));
    QCOMPARE(substring->parent(), m_explorer->nodo(QStringLiteral("obj1")));
    QCOMPARE(substring->parent()->parent(), tree->topLevelItem(0));
    QVERIFY(!substring->icon(0).isNull());
    QCOMPARE(m_explorer->nodo(QStringLiteral("Arithmetic#2"))->text(0), QStringLiteral("-"));
    QCOMPARE(m_explorer->nodo(QStringLiteral("len3"))->text(0), QStringLiteral("return"));

    // Building again replaces the tree.
    m_explorer->cargarArbol(model);
    QCOMPARE(tree->topLevelItemCount(), 5);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 10);
}

void tst_HelpExplorer::treeWaitsUntilShown()
{
    const ObjectModel model = ObjectModel::load(testData(QStringLiteral("ref_objects.ini")));
    int asked = 0;
    // Counts how often the explorer asks for the model, which shows when the tree is built.
    auto source = [&]() -> const ObjectModel & {
        ++asked;
        return model;
    };
    // Hidden, the build is put off: nothing is asked and the tree stays empty.
    m_window->hide();
    m_explorer->cargarArbolAlMostrar(source);
    QCOMPARE(asked, 0);
    QCOMPARE(m_explorer->tvwLenJs()->topLevelItemCount(), 0);
    // The first show builds the tree once. Hiding and showing again does not ask again.
    m_window->show();
    QCOMPARE(asked, 1);
    QCOMPARE(m_explorer->tvwLenJs()->topLevelItemCount(), 5);
    m_window->hide();
    m_window->show();
    QCOMPARE(asked, 1);

    // Shown already: built at once.
    m_explorer->cargarArbolAlMostrar(source);
    QCOMPARE(asked, 2);
    QCOMPARE(m_explorer->tvwLenJs()->topLevelItemCount(), 5);
}

void tst_HelpExplorer::insertion_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("item");
    QTest::addColumn<EditorRange>("selection");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("line");
    QTest::addColumn<EditorRange>("after");

    const EditorRange at3_10{3, 10, 3, 10};
    // ANSI: the command does not move the caret: it stays where it was, before the inserted character.
    QTest::newRow("ANSI, Enter") << 1 << 0 << at3_10 << false << "0123456789!abc" << at3_10;
    QTest::newRow("ANSI, non-ASCII, double click") << 1 << 2 << at3_10 << true << QStringLiteral("0123456789éabc")
                                                   << at3_10;
    QTest::newRow("ANSI, selection kept") << 1 << 1 << EditorRange{3, 10, 3, 12} << false << "0123456789^abc"
                                          << EditorRange{3, 10, 3, 12};
    // HTML inserts at the selection start and puts the caret just after the first closing angle
    // bracket: <I> is 3 long, so 10 + 3 gives 13. For <A HREF=>, 10 + 9 gives 19. A topic with no
    // bracket leaves the caret at 10.
    QTest::newRow("HTML 4.0, after the first >") << 3 << 0 << at3_10 << false << "0123456789<I></I>abc"
                                                 << EditorRange{3, 13, 3, 13};
    QTest::newRow("HTML 4.0, double click") << 3 << 1 << at3_10 << true << "0123456789<A HREF=></A>abc"
                                            << EditorRange{3, 19, 3, 19};
    QTest::newRow("HTML 3.2, only >") << 2 << 1 << at3_10 << false << "0123456789<BR>abc" << EditorRange{3, 14, 3, 14};
    // The inserted body comes from the loaded topics, not from the list label: comment inserts No
    // tags here.
    QTest::newRow("HTML 3.2, no >") << 2 << 2 << at3_10 << false << "0123456789No tags hereabc"
                                    << EditorRange{3, 10, 3, 10};
    // The selected 234 is kept. The caret goes to 2 + 3 = 5.
    QTest::newRow("HTML, before the selection") << 3 << 0 << EditorRange{3, 2, 3, 5} << false << "01<I></I>23456789abc"
                                                << EditorRange{3, 5, 3, 5};
    // CSS puts the caret after the whole inserted text: color gives 10 + 5 = 15, and z-index gives
    // 10 + 7 = 17.
    QTest::newRow("CSS 1, the title") << 4 << 0 << at3_10 << false << "0123456789colorabc" << EditorRange{3, 15, 3, 15};
    QTest::newRow("CSS 2, double click") << 5 << 0 << at3_10 << true << "0123456789z-indexabc"
                                         << EditorRange{3, 17, 3, 17};
    // The (end of list) entry has an empty body, so nothing is inserted and the caret stays at 10.
    QTest::newRow("last topic, empty body") << 2 << 3 << at3_10 << false << "0123456789abc" << EditorRange{3, 10, 3, 10};
}

void tst_HelpExplorer::insertion()
{
    QFETCH(int, position);
    QFETCH(int, item);
    QFETCH(EditorRange, selection);
    QFETCH(bool, doubleClick);
    QFETCH(QString, line);
    QFETCH(EditorRange, after);

    CodeEditor *editor = m_docs->txtCode(1);
    editor->SetText(QStringLiteral("line 0\r\nline 1\r\nline 2\r\n0123456789abc\r\nline 4"));
    editor->SetSelection(selection);
    m_explorer->seleccionar(position);
    QTreeWidget *list = m_explorer->lvwAnsi();
    list->setCurrentItem(list->topLevelItem(item));
    list->setFocus();
    if (doubleClick) {
        const QRect rect = list->visualItemRect(list->topLevelItem(item));
        // A double click is the second click of a pair: the view acts only on the item the first pressed.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    } else {
        QTest::keyClick(list, Qt::Key_Return);
    }
    // The neighbouring lines stay the same, so the insertion adds no line break.
    QCOMPARE(editor->GetLine(3), line);
    QCOMPARE(editor->GetLine(2), QStringLiteral("line 2"));
    QCOMPARE(editor->GetLine(4), QStringLiteral("line 4"));
    QCOMPARE(editor->GetSel(), after);
    // After inserting, focus moves from the list to the editor.
    QCOMPARE(QApplication::focusWidget(), editor);
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_HelpExplorer::nothingWithoutASelectedItem()
{
    CodeEditor *editor = m_docs->txtCode(1);
    editor->SetText(QStringLiteral("abc"));
    m_explorer->seleccionar(2);
    QTreeWidget *list = m_explorer->lvwAnsi();
    // With no item selected, neither Enter nor a direct insertarTopico changes the text.
    list->clearSelection();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Enter);
    m_explorer->insertarTopico();
    QCOMPARE(editor->GetText(), QStringLiteral("abc"));

    // The tree in front: an item left selected in the hidden list inserts nothing either.
    list->setCurrentItem(list->topLevelItem(0));
    m_explorer->seleccionar(0);
    m_explorer->insertarTopico();
    QCOMPARE(editor->GetText(), QStringLiteral("abc"));
    QVERIFY(m_answers->asked.isEmpty());
}

// At start the main window puts the panel in picHelpJs, loads the shipped topics and hands the language
// handler to the controls; the tree is there once the panel shows, and showing the panel goes back to it.
void tst_HelpExplorer::mainWindowCarriesThePanel()
{
    // The test's own window and document are dropped first. frmMain is then built over a fixture
    // program folder, with the option stored as 0 beforehand.
    m_window.reset();
    ProgramFolderFixture folder;
    ProgramFolder::setPath(folder.path());
    QSettings(QStringLiteral("velora"), QStringLiteral("velora"))
        .setValue(QStringLiteral("Opciones/Mostrar sugerencias al iniciar"), QStringLiteral("0"));
    frmMain w(nullptr, {});
    QWidget *panel = w.findChild<QWidget *>(QStringLiteral("picHelpJs"));
    QVERIFY(panel);
    auto *explorer = panel->findChild<HelpExplorer *>();
    QVERIFY(explorer);
    QCOMPARE(explorer->cboAyuda()->count(), 6);
    QCOMPARE(explorer->cboAyuda()->currentIndex(), 0);
    QCOMPARE(explorer->findChild<QStackedWidget *>()->currentWidget(), explorer->tvwLenJs());
    // Every table shipped in the program folder has entries, and table 1 has 224.
    for (int table = 1; table <= HelpTopics::TableCount; ++table)
        QVERIFY(!explorer->topicos().table(table).isEmpty());
    QCOMPARE(explorer->topicos().table(1).size(), 224);
    // Documents 1 and 7 both have a language handler.
    QVERIFY(w.documentos().txtCode(1)->languageHandler());
    QVERIFY(w.documentos().txtCode(7)->languageHandler());

    // The About box of the first activation is answered as it comes.
    QTimer closer;
    // Every 20 ms the timer accepts any modal dialog, so the first activation is not held up. The
    // wait gives up after 10 seconds.
    connect(&closer, &QTimer::timeout, this, [] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            modal->accept();
    });
    closer.start(20);
    QSignalSpy done(&w, &frmMain::firstActivationDone);
    w.show();
    QVERIFY(done.wait(10000));

    // Another position is chosen first, so the check shows that opening the help panel goes back
    // to position 0 with the tree in front.
    explorer->seleccionar(4);
    w.mostrarPanel(frmMain::Panel::Ayuda);
    QCOMPARE(w.panelVisible(), frmMain::Panel::Ayuda);
    QCOMPARE(explorer->cboAyuda()->currentIndex(), 0);
    QCOMPARE(explorer->findChild<QStackedWidget *>()->currentWidget(), explorer->tvwLenJs());
    QTreeWidget *tree = explorer->tvwLenJs();
    QCOMPARE(tree->topLevelItemCount(), 5);
    // The shipped model puts 118 objects under the first root, and obj1 is AbortController.
    QCOMPARE(tree->topLevelItem(0)->childCount(), 118);
    QCOMPARE(explorer->nodo(QStringLiteral("obj1"))->text(0), QStringLiteral("AbortController"));

    // Typing in a document the window made opens the member list.
    CodeEditor *editor = w.documentos().txtCode(w.documentos().indiceActivo());
    editor->SetText(QString());
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("document."));
    QVERIFY(editor->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE));
    QVERIFY(m_answers->asked.isEmpty());
}

QTEST_MAIN(tst_HelpExplorer)
#include "tst_helpexplorer.moc"
