/*
 * Builds the non-modal Search and Replace dialog and drives searches through EditorSearch. Each
 * button press gets the active control from the EditorActivo callback. preparar checks that there
 * is a control and a search text. The press then calls find, replaceOne or replaceAll with options
 * read from the check boxes, records the texts used in the combo histories and reports the outcome
 * in the message label. mostrar switches between the two forms and proposes a text. instalar
 * registers a handler that makes the single dialog the first time it is asked for and reuses it
 * afterwards.
 */
#include "documents/frmbuscar.h"

#include "editor/codeeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Texts searched for and used as replacements in this run, newest first.
constexpr int kHistory = 20;

// Keeps the combo's list as a history with no exact duplicates: an existing entry, matched with
// case, is moved to the top rather than added again. With 20 entries and a new text, the insert
// makes 21 and the oldest, which is last, is dropped. An empty text leaves the list alone.
void recordar(QComboBox *combo, const QString &text)
{
    if (text.isEmpty())
        return;
    const int old = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (old >= 0)
        combo->removeItem(old);
    combo->insertItem(0, text);
    while (combo->count() > kHistory)
        combo->removeItem(combo->count() - 1);
    combo->setCurrentIndex(0);
}

// Editable combo whose list grows only through recordar: NoInsert stops Enter from adding what was
// typed.
QComboBox *textCombo(const char *name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(30);
    // Letter case counts in a search text: the completer must not change what was typed.
    combo->setCompleter(nullptr);
    return combo;
}

// Sets the object name and hands the widget back, so a widget can be made, named and stored in one
// expression.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

frmBuscar::frmBuscar(QWidget *ventana, EditorActivo activo) : QDialog(ventana), m_activo(std::move(activo))
{
    setObjectName(QStringLiteral("frmBuscar"));
    // A tool window stays above the main window without blocking it.
    setWindowFlag(Qt::Tool);
    setModal(false);

    m_buscar = textCombo("txtBuscar", this);
    m_reemplazar = textCombo("txtReemplazar", this);
    auto *lblBuscar = new QLabel(QStringLiteral("Fi&nd what:"), this);
    lblBuscar->setBuddy(m_buscar);
    m_lblReemplazar = new QLabel(QStringLiteral("Re&place with:"), this);
    m_lblReemplazar->setBuddy(m_reemplazar);

    m_mayusculas = named(new QCheckBox(QStringLiteral("Match &case"), this), "chkMayusculas");
    m_palabra = named(new QCheckBox(QStringLiteral("&Whole word"), this), "chkPalabra");
    m_expresion = named(new QCheckBox(QStringLiteral("Regular e&xpression"), this), "chkExpresion");
    m_expresion->setToolTip(QStringLiteral("Perl-compatible syntax; in the replacement, \\0 to \\9 stand for "
                                           "the captured groups and \\n, \\r, \\t for line breaks and tabs."));
    m_circular = named(new QCheckBox(QStringLiteral("Wra&p around"), this), "chkCircular");
    m_seleccion = named(new QCheckBox(QStringLiteral("In &selection"), this), "chkSeleccion");
    // The four options carry over from the last search. Direction always starts at Down, and In
    // selection is not taken from the last options.
    const SearchOptions last = EditorSearch::lastOptions();
    m_mayusculas->setChecked(last.matchCase);
    m_palabra->setChecked(last.wholeWord);
    m_expresion->setChecked(last.regularExpression);
    m_circular->setChecked(last.wrap);

    auto *direccion = new QGroupBox(QStringLiteral("Direction"), this);
    m_arriba = named(new QRadioButton(QStringLiteral("&Up"), direccion), "optArriba");
    m_abajo = named(new QRadioButton(QStringLiteral("&Down"), direccion), "optAbajo");
    m_abajo->setChecked(true);
    auto *direccionLayout = new QHBoxLayout(direccion);
    direccionLayout->addWidget(m_arriba);
    direccionLayout->addWidget(m_abajo);

    m_cmdBuscar = named(new QPushButton(QStringLiteral("&Find Next"), this), "cmdBuscar");
    m_cmdReemplazar = named(new QPushButton(QStringLiteral("&Replace"), this), "cmdReemplazar");
    m_cmdReemplazarTodo = named(new QPushButton(QStringLiteral("Replace &All"), this), "cmdReemplazarTodo");
    auto *cmdCerrar = named(new QPushButton(QStringLiteral("Close"), this), "cmdCerrar");
    m_cmdBuscar->setDefault(true);

    m_mensaje = named(new QLabel(this), "lblMensaje");
    m_mensaje->setWordWrap(true);
    m_mensaje->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *grid = new QGridLayout;
    grid->addWidget(lblBuscar, 0, 0);
    grid->addWidget(m_buscar, 0, 1);
    grid->addWidget(m_lblReemplazar, 1, 0);
    grid->addWidget(m_reemplazar, 1, 1);
    auto *checks = new QVBoxLayout;
    for (QCheckBox *check : {m_mayusculas, m_palabra, m_expresion, m_circular, m_seleccion})
        checks->addWidget(check);
    auto *options = new QHBoxLayout;
    options->addLayout(checks);
    options->addWidget(direccion, 0, Qt::AlignTop);
    grid->addLayout(options, 2, 0, 1, 2);
    grid->addWidget(m_mensaje, 3, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_cmdBuscar, m_cmdReemplazar, m_cmdReemplazarTodo, cmdCerrar})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(m_cmdBuscar, &QPushButton::clicked, this, [this] { actuar(Accion::Buscar); });
    connect(m_cmdReemplazar, &QPushButton::clicked, this, [this] { actuar(Accion::Reemplazar); });
    connect(m_cmdReemplazarTodo, &QPushButton::clicked, this, [this] { actuar(Accion::ReemplazarTodo); });
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_seleccion, &QCheckBox::toggled, this, &frmBuscar::seleccionCambiada);
    // An error about the old text would mislead once the text or an option changes.
    connect(m_buscar, &QComboBox::editTextChanged, this, [this] { decir(QString()); });
    for (QCheckBox *check : {m_mayusculas, m_palabra, m_expresion})
        connect(check, &QCheckBox::toggled, this, [this] { decir(QString()); });
}

void frmBuscar::mostrar(bool reemplazar)
{
    m_modoReemplazo = reemplazar;
    setWindowTitle(reemplazar ? QStringLiteral("Replace") : QStringLiteral("Search"));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_lblReemplazar, m_reemplazar, m_cmdReemplazar,
                                                            m_cmdReemplazarTodo})
        widget->setVisible(reemplazar);
    decir(QString());

    QString propuesta = EditorSearch::lastSearchText();
    if (CodeEditor *editor = m_activo()) {
        const EditorRange selection = editor->GetSel();
        // A selection counts as several lines only when it ends on a later line than it starts. A
        // selection inside one line, or none, leads to proposal instead.
        const bool severalLines = selection.endLine > selection.startLine;
        // Signals are blocked so that setting the box does not run seleccionCambiada. The scope is
        // marked directly below, and only for a selection over several lines.
        m_seleccion->blockSignals(true);
        m_seleccion->setChecked(severalLines);
        m_seleccion->blockSignals(false);
        if (severalLines)
            EditorSearch::markScope(*editor);
        else
            propuesta = EditorSearch::proposal(*editor);
    }
    m_buscar->setEditText(propuesta);
    adjustSize();
    show();
    raise();
    activateWindow();
    m_buscar->setFocus();
    // Selecting the proposal lets the user type over it at once.
    m_buscar->lineEdit()->selectAll();
}

QString frmBuscar::mensaje() const
{
    return m_mensaje->text();
}

// Read fresh from the widgets on each action, so a changed option applies to the next button
// press; forward is simply "not Up".
SearchOptions frmBuscar::opciones() const
{
    SearchOptions options;
    options.matchCase = m_mayusculas->isChecked();
    options.wholeWord = m_palabra->isChecked();
    options.regularExpression = m_expresion->isChecked();
    options.wrap = m_circular->isChecked();
    options.inSelection = m_seleccion->isChecked();
    options.forward = !m_arriba->isChecked();
    return options;
}

CodeEditor *frmBuscar::preparar()
{
    CodeEditor *editor = m_activo();
    if (!editor) {
        decir(QStringLiteral("There is no document to search in."), true);
        return nullptr;
    }
    if (m_buscar->currentText().isEmpty()) {
        decir(QStringLiteral("Type the text to search for."), true);
        return nullptr;
    }
    return editor;
}

void frmBuscar::actuar(Accion accion)
{
    CodeEditor *editor = preparar();
    if (!editor)
        return;
    // Both texts are read once, before the action, so the history records exactly what was
    // searched for and used.
    const QString text = m_buscar->currentText();
    const QString with = m_reemplazar->currentText();
    SearchOutcome outcome;
    switch (accion) {
    case Accion::Buscar: outcome = EditorSearch::find(*editor, text, opciones()); break;
    case Accion::Reemplazar: outcome = EditorSearch::replaceOne(*editor, text, with, opciones()); break;
    case Accion::ReemplazarTodo: outcome = EditorSearch::replaceAll(*editor, text, with, opciones()); break;
    }
    // A text that cannot be used is not offered again.
    if (outcome.kind != SearchOutcome::Invalid) {
        recordar(m_buscar, text);
        // The replacement text joins its history only when a replace button was pressed.
        if (accion != Accion::Buscar)
            recordar(m_reemplazar, with);
    }
    // Only Replace All reports a count: with count 1 the message is "1 replacement made.", with 4
    // it is "4 replacements made.". Its other outcomes, and every outcome of the other buttons, go
    // through informar.
    if (accion == Accion::ReemplazarTodo && outcome.kind == SearchOutcome::Found)
        decir(outcome.count == 1 ? QStringLiteral("1 replacement made.")
                                 : QStringLiteral("%1 replacements made.").arg(outcome.count));
    else
        informar(outcome);
}

void frmBuscar::seleccionCambiada(bool on)
{
    CodeEditor *editor = m_activo();
    if (!editor)
        return;
    if (on)
        EditorSearch::markScope(*editor);
    else
        EditorSearch::clearScope(*editor);
}

void frmBuscar::informar(const SearchOutcome &outcome)
{
    // The wrap message names the end that was passed, using the direction as set when the report
    // is made.
    const bool up = m_arriba->isChecked();
    switch (outcome.kind) {
    case SearchOutcome::Found:
        decir(QString());
        break;
    case SearchOutcome::Wrapped:
        decir(up ? QStringLiteral("Passed the start: searched on from the end.")
                 : QStringLiteral("Passed the end: searched on from the start."));
        break;
    case SearchOutcome::NotFound:
        decir(QStringLiteral("Cannot find \"%1\".").arg(m_buscar->currentText()));
        break;
    case SearchOutcome::Invalid:
        decir(outcome.error, true);
        break;
    case SearchOutcome::NoScope:
        decir(QStringLiteral("Select the text to search in first."), true);
        break;
    }
}

void frmBuscar::decir(const QString &text, bool error)
{
    m_mensaje->setText(text);
    // An empty text with no error clears both the message and its colour; the other methods clear
    // a stale message this way.
    m_mensaje->setStyleSheet(error ? QStringLiteral("color: #c00000;") : QString());
}

void frmBuscar::instalar(QWidget *ventana, EditorActivo activo)
{
    // QPointer turns null once the window is destroyed, so a request arriving after that does
    // nothing instead of parenting a dialog to a destroyed window.
    QPointer<QWidget> owner(ventana);
    // Shared so every copy of the handler sees the same dialog. It is a QPointer again, so a
    // dialog deleted with its parent is made anew on the next request.
    auto dialogo = std::make_shared<QPointer<frmBuscar>>();
    // The control passed in is not used: the dialog always asks activo for the active document
    // when a button is pressed.
    EditorSearch::setDialogHandler([owner, activo, dialogo](CodeEditor &, bool reemplazar) {
        if (!owner)
            return;
        if (!*dialogo)
            *dialogo = new frmBuscar(owner, activo);
        (*dialogo)->mostrar(reemplazar);
    });
    QObject::connect(ventana, &QObject::destroyed, [] { EditorSearch::setDialogHandler({}); });
}
