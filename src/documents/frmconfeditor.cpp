#include "documents/frmconfeditor.h"

#include "documents/documentos.h"
#include "documents/documentset.h"
#include "documents/editoroptions.h"
#include "editor/codeeditor.h"
#include "editor/editorappearance.h"
#include "support/programfolder.h"
#include "support/ventanas.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {
struct ListEntry {
    const char *text;
    int element;
};

// The list's own order, which is not the order the colours are stored in.
const ListEntry kListEntries[] = {
    {"Comments", EditorAppearance::Comments},
    {"Highlited Line", EditorAppearance::HighlightedLine},
    {"KeyWords", EditorAppearance::KeyWords},
    {"Line Number", EditorAppearance::LineNumber},
    {"Line Number Background", EditorAppearance::LineNumberBackground},
    {"Numbers", EditorAppearance::Numbers},
    {"Operators", EditorAppearance::Operators},
    {"Scope", EditorAppearance::Scope},
    {"Strings", EditorAppearance::Strings},
    {"Normal Text", EditorAppearance::NormalText},
    {"Window Background", EditorAppearance::WindowBackground},
    {"Bookmark", EditorAppearance::Bookmark},
    {"Background Bookmark", EditorAppearance::BookmarkBackground},
};

const QStringList kSampleLines{
    QStringLiteral("//this is a comment"),
    QStringLiteral("function HelloWorld()"),
    QStringLiteral("{"),
    QStringLiteral("   var k=0;"),
    QStringLiteral("   var hola=\"hello world\";"),
    QStringLiteral("   for (k==1;k<10;k++){"),
    QStringLiteral("       document.write('<p>'+hola+'<p>');"),
    QStringLiteral("   }"),
    QStringLiteral("   return true;"),
    QStringLiteral("}"),
};

// Only the thirteen colours travel; the font and the other font styles of the target stay its own.
void copiarColores(const CodeEditor &from, CodeEditor &to)
{
    for (const ColorElement &c : kColorElements)
        to.SetColor(c.element, from.GetColor(c.element));
    to.SetFontStyle(2, 0);
}

std::optional<QColor> askColor(QWidget *parent)
{
    const QColor chosen = QColorDialog::getColor(Qt::black, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
} // namespace

frmConfEditor::frmConfEditor(Documentos &docs, const QString &iniFile, QWidget *parent)
    : QDialog(parent), m_docs(docs), m_iniFile(iniFile), m_chooseColor(askColor)
{
    setObjectName(QStringLiteral("frmConfEditor"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *caption = new QLabel(QStringLiteral("Select item to configure"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstElementos"));
    caption->setBuddy(m_list);
    for (const ListEntry &entry : kListEntries) {
        auto *item = new QListWidgetItem(QString::fromLatin1(entry.text), m_list);
        item->setData(Qt::UserRole, entry.element);
    }

    m_preview = new CodeEditor(0, this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    const CodeEditor &first = *docs.txtCode(1);
    copiarColores(first, *m_preview);
    // The language only colours the sample while syntax colouring is on, as it is on control 1.
    m_preview->SetColorSyntax(first.colorSyntax());
    m_preview->setLanguage(first.Language());
    m_preview->AddText(kSampleLines.join(QStringLiteral("\r\n")));

    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *color = new QPushButton(QStringLiteral("&Color"), this);
    auto *exit = new QPushButton(QStringLiteral("&Exit"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmConfEditor::cmdOk);
    connect(color, &QPushButton::clicked, this, &frmConfEditor::cmdColor);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmConfEditor::cmdColor);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(color);
    buttons->addWidget(exit);

    auto *layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(m_list, 1, 0);
    layout->addWidget(m_preview, 0, 1, 2, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    m_list->setFixedWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() + 8);

    resize(620, 340);
}

void frmConfEditor::mostrar(Documentos &docs, QWidget *parent)
{
    frmConfEditor dialog(docs, ProgramFolder::ArchivoIni(), parent);
    dialog.exec();
}

void frmConfEditor::showEvent(QShowEvent *event)
{
    // Here rather than at construction: the size is final now, and QDialog would centre over the parent.
    CentrarEnPantalla(this);
    QDialog::showEvent(event);
}

void frmConfEditor::cmdColor()
{
    // The colour is asked for even with no entry selected; the answer then goes nowhere.
    const std::optional<QColor> chosen = m_chooseColor(this);
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (!chosen || selected.isEmpty())
        return;
    m_preview->SetColor(selected.first()->data(Qt::UserRole).toInt(), EditorAppearance::toColorRef(*chosen));
}

void frmConfEditor::cmdOk()
{
    GuardarColores(*m_preview, m_iniFile);
    // Controls not made yet copy control 1 when they are, so the existing ones are all there is to reach.
    for (int n = 1; n <= DocumentSet::kMax; ++n) {
        if (CodeEditor *editor = m_docs.existingCode(n))
            copiarColores(*m_preview, *editor);
    }
    accept();
}
