#pragma once

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "html/frmformularios.h"
#include "support/scripteddialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include <memory>

// A window holding one open document and a form wizard over it, its questions answered by a script.
struct FormulariosFixture {
    ScriptedDialogs answers;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Documentos *docs = nullptr;
    std::unique_ptr<QDialog> dialogo;

    FormulariosFixture()
    {
        auto *layout = new QHBoxLayout(window.get());
        docs = new Documentos(window.get(), window.get());
        layout->addWidget(docs->area());
        docs->AgregarDocumento(QStringLiteral("Sin Titulo"), true);
        window->show();
    }
    ~FormulariosFixture()
    {
        dialogo.reset();
        window.reset();
    }

    CodeEditor &editor() const { return *docs->editorActivo(); }

    // Wizard k over d (the fixture's documents by default), shown.
    QDialog *abrir(int k, Documentos *d = nullptr)
    {
        dialogo.reset(CrearFormulario(k, d ? *d : *docs, window.get()));
        if (dialogo)
            dialogo->show();
        return dialogo.get();
    }

    QPushButton *boton(const QString &texto) const
    {
        for (QPushButton *b : dialogo->findChildren<QPushButton *>())
            if (b->text() == texto)
                return b;
        return nullptr;
    }
};
