#pragma once

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "support/scripteddialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include <memory>

// A shown window holding one open document for an HTML dialog to insert into, its questions answered by
// a script.
struct DocumentoFixture {
    ScriptedDialogs answers;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Documentos *docs = nullptr;

    DocumentoFixture()
    {
        auto *layout = new QHBoxLayout(window.get());
        docs = new Documentos(window.get(), window.get());
        layout->addWidget(docs->area());
        docs->AgregarDocumento(QStringLiteral("Sin Titulo"), true);
        window->show();
    }

    CodeEditor &editor() const { return *docs->editorActivo(); }
    // A set of documents with none open, for the commands' "no active document" path.
    Documentos &sinDocumentos() const { return *new Documentos(window.get(), window.get()); }
};

// The button of dialog whose caption is texto; null when none is.
inline QPushButton *botonDe(const QWidget &dialog, const QString &texto)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == texto)
            return b;
    return nullptr;
}
