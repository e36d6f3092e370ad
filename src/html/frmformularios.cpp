#include "html/frmformularios.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/insercion.h"
#include "html/formularios.h"
#include "support/dialogs.h"
#include "support/ventanas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace {

// What every wizard shares: fields on the left, buttons on the right, and "&Insert" that either inserts
// the composed text and closes, or shows why not and stays open with the focus on the field at fault.
class Asistente : public QDialog {
public:
    Asistente(Documentos &documentos, const char *nombre, const QString &caption, const char *rutina, bool cierre,
              QWidget *parent)
        : QDialog(parent), m_documentos(documentos), m_rutina(QString::fromUtf8(rutina))
    {
        setObjectName(QString::fromUtf8(nombre));
        setWindowTitle(caption);
        if (!cierre) {
            // No close box; the window manager may still close it, and QDialog turns that into Exit.
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        }
        auto *layout = new QHBoxLayout(this);
        m_campos = new QFormLayout;
        m_botones = new QVBoxLayout;
        layout->addLayout(m_campos, 1);
        layout->addLayout(m_botones);
    }

protected:
    QLineEdit *campo(const QString &etiqueta, const char *nombre, bool digitos = false)
    {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(nombre));
        if (digitos)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        m_campos->addRow(etiqueta, edit);
        return edit;
    }

    template <typename Slot>
    void boton(const QString &texto, Slot slot)
    {
        auto *b = new QPushButton(texto, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        m_botones->addWidget(b);
    }

    // Adds "&Insert" and "&Exit" below the wizard's own buttons.
    void terminar()
    {
        boton(tr("&Insert"), [this] { insertar(); });
        boton(tr("&Exit"), [this] { reject(); });
        m_botones->addStretch();
    }

    void avisar(const QString &texto, const QString &foco = QString())
    {
        dialogs().message(texto, MsgIcon::Critical);
        if (QWidget *w = foco.isEmpty() ? nullptr : findChild<QWidget *>(foco))
            w->setFocus();
    }

    virtual TextoFormulario componer() = 0;

    QFormLayout *m_campos;

private:
    void insertar()
    {
        const TextoFormulario r = componer();
        if (!r.ok()) {
            avisar(r.error, r.campo);
            return;
        }
        CodeEditor *editor = m_documentos.editorActivo();
        if (!editor) {
            // The active document's own message has been shown; what is left is the routine's failure.
            dialogs().routineError(m_rutina, 340, QStringLiteral("Control array element '0' doesn't exist"));
            return;
        }
        InsertarHtml(*editor, r.texto);
        accept();
    }

    Documentos &m_documentos;
    QVBoxLayout *m_botones;
    QString m_rutina;
};

// A group box of radio buttons named "name(value)"; returns the group, whose ids are the values.
QButtonGroup *opciones(QWidget *owner, QFormLayout *campos, const QString &titulo, const char *nombre,
                       std::initializer_list<std::pair<int, const char *>> botones, int elegido)
{
    auto *caja = new QGroupBox(titulo, owner);
    auto *layout = new QVBoxLayout(caja);
    auto *grupo = new QButtonGroup(caja);
    for (const auto &[valor, texto] : botones) {
        auto *b = new QRadioButton(QString::fromUtf8(texto), caja);
        b->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(nombre)).arg(valor));
        b->setChecked(valor == elegido);
        grupo->addButton(b, valor);
        layout->addWidget(b);
    }
    campos->addRow(caja);
    return grupo;
}

class FrmInsForm : public Asistente {
public:
    FrmInsForm(Documentos &d, QWidget *parent)
        : Asistente(d, "frmInsForm", tr("Form Wizard"), "InsertarFormulario", false, parent)
    {
        m_nombre = campo(tr("Name"), "txtNombre");
        m_accion = campo(tr("Action"), "txtAccion");
        m_protocolo = opciones(this, m_campos, tr("Select protocol to use"), "opt",
                               {{0, "None"}, {1, "Http"}, {2, "Ftp"}, {3, "Email"}, {4, "News"}}, 1);
        m_envio = opciones(this, m_campos, tr("Send Method"), "optEnv", {{1, "Post"}, {0, "Get"}}, 1);
        terminar();
    }

private:
    TextoFormulario componer() override
    {
        return TextoInsForm({m_nombre->text(), m_accion->text(), Protocolo(m_protocolo->checkedId()),
                             m_envio->checkedId() == 0});
    }
    QLineEdit *m_nombre, *m_accion;
    QButtonGroup *m_protocolo, *m_envio;
};

class FrmHtmlBoton : public Asistente {
public:
    FrmHtmlBoton(Documentos &d, int tipo_boton, QWidget *parent)
        : Asistente(d, "frmHtmlBoton", tr("Boton Wizard"), "InsertarBoton", false, parent)
    {
        m_nombre = campo(tr("Name"), "txtNombre");
        m_tipo = new QComboBox(this);
        m_tipo->setObjectName(QStringLiteral("cboTipo"));
        m_tipo->addItems({tr("Boton"), tr("Boton Reset"), tr("Boton Submit")});
        m_tipo->setCurrentIndex(tipo_boton);
        m_campos->addRow(tr("Type"), m_tipo);
        terminar();
    }

private:
    TextoFormulario componer() override { return TextoBoton({m_nombre->text(), m_tipo->currentIndex()}); }
    QLineEdit *m_nombre;
    QComboBox *m_tipo;
};

class FrmHtmlCheck : public Asistente {
public:
    FrmHtmlCheck(Documentos &d, const QString &tipo_control, QWidget *parent)
        : Asistente(d, "frmHtmlCheck", tr("Insertar ") + tipo_control, "InsertarChk", true, parent),
          m_tipo(tipo_control)
    {
        m_nombre = campo(tr("Name"), "txtNombre");
        m_valor = campo(tr("Value"), "txtValor");
        m_chk = new QCheckBox(tr("Selected?"), this);
        m_chk->setObjectName(QStringLiteral("chk"));
        m_campos->addRow(m_chk);
        m_lista = new QListWidget(this);
        m_lista->setObjectName(QStringLiteral("lstChk"));
        m_campos->addRow(tr("Preview"), m_lista);
        m_modo = opciones(this, m_campos, tr("Insert"), "opt", {{0, "Rows"}, {1, "Columns"}}, 0);
        boton(tr("&Add"), [this] { agregar(); });
        boton(tr("&Delete"), [this] { borrar(); });
        terminar();
    }

private:
    void agregar()
    {
        if (m_nombre->text().isEmpty())
            return avisar(tr("A name for this control."), QStringLiteral("txtNombre"));
        if (m_valor->text().isEmpty())
            return avisar(tr("A value for this control."), QStringLiteral("txtValor"));
        auto *item = new QListWidgetItem(m_nombre->text() + QLatin1Char('|') + m_valor->text(), m_lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_chk->isChecked() ? Qt::Checked : Qt::Unchecked);
    }

    void borrar()
    {
        if (m_lista->count() == 0)
            return avisar(tr("There is not selected elements to remove."));
        if (m_lista->selectedItems().isEmpty())
            return avisar(tr("Select an element to remove."), QStringLiteral("lstChk"));
        delete m_lista->selectedItems().constFirst();
    }

    TextoFormulario componer() override
    {
        DatosChk d{m_tipo, {}, m_modo->checkedId() == 0};
        for (int i = 0; i < m_lista->count(); ++i)
            d.lineas.append({m_lista->item(i)->text(), m_lista->item(i)->checkState() == Qt::Checked});
        return TextoChk(d);
    }

    QString m_tipo;
    QLineEdit *m_nombre, *m_valor;
    QCheckBox *m_chk;
    QListWidget *m_lista;
    QButtonGroup *m_modo;
};

class FrmHtmlListbox : public Asistente {
public:
    FrmHtmlListbox(Documentos &d, QWidget *parent)
        : Asistente(d, "frmHtmlListbox", tr("ListBox Wizard"), "InsertarListbox", true, parent)
    {
        m_nombre = campo(tr("Name"), "txtNombre");
        m_tam = campo(tr("Items"), "txtTam", true);
        m_chk = new QCheckBox(tr("Multiple Select"), this);
        m_chk->setObjectName(QStringLiteral("chk"));
        m_campos->addRow(m_chk);
        m_valor = campo(tr("Values"), "txtValor");
        m_lista = new QListWidget(this);
        m_lista->setObjectName(QStringLiteral("lst"));
        m_campos->addRow(tr("Preview"), m_lista);
        boton(tr("&Add"), [this] { agregar(); });
        boton(tr("&Delete"), [this] { borrar(); });
        boton(tr("Kill All"), [this] { m_lista->clear(); });
        terminar();
    }

private:
    void agregar()
    {
        if (m_valor->text().isEmpty())
            avisar(tr("The value for this element."));
        else
            m_lista->addItem(m_valor->text());
        m_valor->setFocus();
    }

    void borrar()
    {
        if (m_lista->count() == 0)
            return avisar(tr("There is not elements to remove."));
        if (m_lista->selectedItems().isEmpty())
            return avisar(tr("An element to remove must be select"));
        delete m_lista->selectedItems().constFirst();
    }

    TextoFormulario componer() override
    {
        QStringList valores;
        for (int i = 0; i < m_lista->count(); ++i)
            valores.append(m_lista->item(i)->text());
        return TextoListbox({m_nombre->text(), m_tam->text(), m_chk->isChecked(), valores});
    }

    QLineEdit *m_nombre, *m_tam, *m_valor;
    QCheckBox *m_chk;
    QListWidget *m_lista;
};

class FrmHtmlCombo : public Asistente {
public:
    FrmHtmlCombo(Documentos &d, QWidget *parent)
        : Asistente(d, "frmHtmlCombo", tr("ComboBox Wizard"), "InsertarComboBox", true, parent)
    {
        m_nombre = campo(tr("Name"), "txtNombre");
        m_valor = campo(tr("Values"), "txtValor");
        m_lista = new QComboBox(this);
        m_lista->setObjectName(QStringLiteral("cbo"));
        m_campos->addRow(tr("Preview"), m_lista);
        boton(tr("Add"), [this] { agregar(); });
        boton(tr("&Delete"), [this] { borrar(); });
        boton(tr("Kill All"), [this] { m_lista->clear(); });
        terminar();
    }

private:
    void agregar()
    {
        if (m_valor->text().isEmpty()) {
            avisar(tr("The value element please."));
        } else {
            // Adding chooses nothing: the entry to remove is always one the user picked.
            const int elegido = m_lista->currentIndex();
            m_lista->addItem(m_valor->text());
            m_lista->setCurrentIndex(elegido);
        }
        m_valor->setFocus();
    }

    void borrar()
    {
        if (m_lista->count() == 0)
            return avisar(tr("There is not elements to remove."));
        if (m_lista->currentIndex() < 0)
            return avisar(tr("Must select an element to remove."));
        m_lista->removeItem(m_lista->currentIndex());
    }

    TextoFormulario componer() override
    {
        QStringList valores;
        for (int i = 0; i < m_lista->count(); ++i)
            valores.append(m_lista->itemText(i));
        return TextoCombo({m_nombre->text(), valores});
    }

    QLineEdit *m_nombre, *m_valor;
    QComboBox *m_lista;
};

class FrmHtmlText : public Asistente {
public:
    FrmHtmlText(Documentos &d, const QString &tipo_texto, QWidget *parent)
        : Asistente(d, "frmHtmlText", tr("TextBox Wizard"), "InsertarTexto", true, parent), m_tipo(tipo_texto)
    {
        m_nombre = campo(tr("Name"), "txtNombre");
        m_tam = campo(tr("Length"), "txtTam", true);
        m_tam->setMaxLength(3);
        m_maximo = campo(tr("Maximum"), "txtCm", true);
        m_valor = campo(tr("Value"), "txtValor");
        terminar();
    }

private:
    TextoFormulario componer() override
    {
        DatosTexto d{m_tipo, m_nombre->text(), m_tam->text(), m_maximo->text(), m_valor->text()};
        const TextoFormulario r = TextoTexto(d);
        m_tam->setText(d.tam);
        m_maximo->setText(d.maximo);
        return r;
    }

    QString m_tipo;
    QLineEdit *m_nombre, *m_tam, *m_maximo, *m_valor;
};

class FrmHtmlTextArea : public Asistente {
public:
    FrmHtmlTextArea(Documentos &d, QWidget *parent)
        : Asistente(d, "frmHtmlTextArea", tr("TextArea"), "InsertarTextArea", false, parent)
    {
        m_nombre = campo(tr("Name"), "txtNombre");
        m_columnas = campo(tr("Columns"), "txtCol", true);
        m_filas = campo(tr("Rows"), "txtRow", true);
        terminar();
    }

private:
    TextoFormulario componer() override
    {
        return TextoTextArea({m_nombre->text(), m_columnas->text(), m_filas->text()});
    }
    QLineEdit *m_nombre, *m_columnas, *m_filas;
};

// The hidden-entry and file-attach wizards: a name and one value, composed by their own rule.
class FrmNombreValor : public Asistente {
public:
    FrmNombreValor(Documentos &d, const char *nombre, const QString &caption, const char *rutina,
                   TextoFormulario (*regla)(const DatosNombreValor &), QWidget *parent)
        : Asistente(d, nombre, caption, rutina, true, parent), m_regla(regla)
    {
        m_nombre = campo(tr("Name"), "txtNombre");
        m_valor = campo(tr("Value"), "txtValor");
        terminar();
    }

private:
    TextoFormulario componer() override { return m_regla({m_nombre->text(), m_valor->text()}); }
    TextoFormulario (*m_regla)(const DatosNombreValor &);
    QLineEdit *m_nombre, *m_valor;
};

} // namespace

QDialog *CrearFormulario(int k, Documentos &d, QWidget *parent)
{
    switch (k) {
    case 1: return new FrmInsForm(d, parent);
    case 2: return new FrmHtmlCheck(d, QStringLiteral("checkbox"), parent);
    case 3: return new FrmHtmlCheck(d, QStringLiteral("radio"), parent);
    case 4: return new FrmHtmlListbox(d, parent);
    case 5: return new FrmHtmlCombo(d, parent);
    case 6: return new FrmHtmlText(d, QStringLiteral("text"), parent);
    case 7: return new FrmHtmlText(d, QStringLiteral("password"), parent);
    case 8: return new FrmHtmlTextArea(d, parent);
    case 9:
    case 10:
    case 11: return new FrmHtmlBoton(d, k - 9, parent);
    case 12:
        return new FrmNombreValor(d, "frmHtmlHidden", QObject::tr("Insert Hidden Entry"), "InsertarHidden",
                                  TextoHidden, parent);
    case 13:
        return new FrmNombreValor(d, "frmHtmlFileAttach", QObject::tr("File Attach"), "InsertarArchivo",
                                  TextoArchivo, parent);
    default: return nullptr;
    }
}

void AbrirFormulario(int k, Documentos &documentos, QWidget *parent)
{
    std::unique_ptr<QDialog> dialogo(CrearFormulario(k, documentos, parent));
    if (!dialogo)
        return;
    dialogo->adjustSize();
    CenterForm(dialogo.get());
    dialogo->exec();
}
