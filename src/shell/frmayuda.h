#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// The help window over the program's manual, corvet.HLP: an HTML document of our own whose headings
// give the contents tree and the keyword index.
class frmAyuda : public QWidget {
    Q_OBJECT
public:
    struct Seccion {
        QString titulo;
        QString ancla;
        int nivel = 0;      // 1 the manual's title, 2 a menu, 3 a command
        QString grupo;      // the menu a command belongs to; captions repeat across menus
        QString texto;      // the section's own text, for the keyword search
    };

    explicit frmAyuda(QWidget *owner = nullptr);

    // False when the file cannot be read; the window then stays empty.
    bool Cargar(const QString &path);
    void MostrarIndice();
    void MostrarBusqueda(const QString &palabra = QString());

    // Sections whose heading holds palabra come first, then commands whose text does (letter case
    // ignored); an empty word lists every command section by name.
    QList<Seccion> Buscar(const QString &palabra) const;
    void IrA(const QString &ancla);

    const QList<Seccion> &secciones() const { return m_secciones; }
    QString anclaActual() const;

private:
    void leerSecciones();
    void llenarContenido();
    void llenarResultados();

    QList<Seccion> m_secciones;
    QString m_archivo;
    QTabWidget *m_pestanas = nullptr;
    QTreeWidget *m_contenido = nullptr;
    QLineEdit *m_palabra = nullptr;
    QListWidget *m_resultados = nullptr;
    QTextBrowser *m_navegador = nullptr;
};
