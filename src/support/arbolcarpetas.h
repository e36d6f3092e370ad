#pragma once

#include <QTreeView>

class ModeloCarpetas;

// The folder tree of the file explorer, the image browser and the FTP manager. Its selected path reads and
// writes as text: a folder's file-system path, or the display name of one of the two entries on top,
// "Desktop" and "My PC" (their Spanish names are taken when written too).
class ArbolCarpetas : public QTreeView {
    Q_OBJECT
public:
    static inline const QString kEscritorio = QStringLiteral("Desktop");
    static inline const QString kMiPC = QStringLiteral("My PC");

    explicit ArbolCarpetas(QWidget *parent = nullptr);

    // "" when nothing is selected.
    QString path() const;
    // Selects the folder (opening the branches above it) and returns whether it could; a folder that does
    // not exist leaves the selection as it was.
    bool setPath(const QString &path);
    // Reads the volumes and folders again, keeping the selected folder when it still exists.
    void refresh();

    // True for the names the desktop and the computer entries read and write as.
    static bool esEscritorio(const QString &path);
    static bool esMiPC(const QString &path);
    // The file-system folder a path text stands for: the desktop folder for the desktop entry, "" for the
    // computer, the text itself otherwise.
    static QString carpetaDe(const QString &path);

    ModeloCarpetas *modelo() const { return m_modelo; }

signals:
    // name is what the tree shows for the folder, path its file-system path ("" for the computer).
    void carpetaSeleccionada(const QString &name, const QString &path);
    void teclaPulsada(int key);
    void botonPulsado(Qt::MouseButton button);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    ModeloCarpetas *m_modelo;
    bool m_callado = false;   // a refresh selects the folder again without announcing it
};
