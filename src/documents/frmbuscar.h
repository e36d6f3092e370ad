#pragma once

#include "editor/editorsearch.h"

#include <QDialog>

#include <functional>

class CodeEditor;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The Search and Replace dialog: one window in two forms (Replace adds the replacement text and its
// buttons). It stays open beside the main window and always works on the document active at the moment a
// button is pressed. What went wrong (a text not found, a regular expression that does not compile) is
// said in the dialog itself, so the search can be corrected there.
class frmBuscar : public QDialog {
    Q_OBJECT
public:
    // The editing control of the active document, null when there is none.
    using EditorActivo = std::function<CodeEditor *()>;

    frmBuscar(QWidget *ventana, EditorActivo activo);

    // Shows the dialog in its search or replace form and proposes the text to search: a selection within
    // one line, else the last search text. A selection over several lines is searched in.
    void mostrar(bool reemplazar);
    bool modoReemplazo() const { return m_modoReemplazo; }
    QString mensaje() const;

    // Makes commands 178 and 169 of every editing control open the one dialog over ventana, made when
    // first asked for; until ventana goes, when they fall back to their prompts.
    static void instalar(QWidget *ventana, EditorActivo activo);

private:
    enum class Accion { Buscar, Reemplazar, ReemplazarTodo };
    void actuar(Accion accion);
    void seleccionCambiada(bool on);
    SearchOptions opciones() const;
    // The active control and the texts, or null after saying why there is nothing to do.
    CodeEditor *preparar();
    void informar(const SearchOutcome &outcome);
    void decir(const QString &text, bool error = false);

    EditorActivo m_activo;
    bool m_modoReemplazo = false;
    QComboBox *m_buscar = nullptr;
    QLabel *m_lblReemplazar = nullptr;
    QComboBox *m_reemplazar = nullptr;
    QCheckBox *m_mayusculas = nullptr;
    QCheckBox *m_palabra = nullptr;
    QCheckBox *m_expresion = nullptr;
    QCheckBox *m_circular = nullptr;
    QCheckBox *m_seleccion = nullptr;
    QRadioButton *m_arriba = nullptr;
    QRadioButton *m_abajo = nullptr;
    QPushButton *m_cmdBuscar = nullptr;
    QPushButton *m_cmdReemplazar = nullptr;
    QPushButton *m_cmdReemplazarTodo = nullptr;
    QLabel *m_mensaje = nullptr;
};
