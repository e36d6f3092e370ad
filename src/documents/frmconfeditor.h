#pragma once

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class CodeEditor;
class Documentos;
class QListWidget;

// The Options dialog: the thirteen display colours tried out on a preview, then stored and given to
// every editing control at once.
class frmConfEditor : public QDialog {
    Q_OBJECT
public:
    // Asks the user for a colour; nullopt when cancelled.
    using ColorChooser = std::function<std::optional<QColor>(QWidget *parent)>;

    frmConfEditor(Documentos &docs, const QString &iniFile, QWidget *parent = nullptr);

    // What the Settings menu calls: the dialog over parent, on the program's settings file.
    static void mostrar(Documentos &docs, QWidget *parent);

    void setColorChooser(ColorChooser chooser) { m_chooseColor = std::move(chooser); }
    QListWidget *lstElementos() const { return m_list; }
    CodeEditor *preview() const { return m_preview; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdColor();
    void cmdOk();

    Documentos &m_docs;
    QString m_iniFile;
    QListWidget *m_list = nullptr;
    CodeEditor *m_preview = nullptr;
    ColorChooser m_chooseColor;
};
