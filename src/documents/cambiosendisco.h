#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// What the file system says of one file at one moment. Two stamps that differ mean another program wrote,
// replaced or removed the file. A file system that keeps no modification times still shows a change of
// size or of identity (a new file renamed over the old one).
struct SelloArchivo {
    bool existe = false;        // a regular file is there (a folder in its place counts as gone)
    qint64 tamano = -1;
    qint64 modificado = -1;     // nanoseconds since the epoch; -1 when the file system keeps none
    quint64 dispositivo = 0;
    quint64 nodo = 0;

    static SelloArchivo de(const QString &path);
    bool operator==(const SelloArchivo &) const = default;
};

enum class CambioEnDisco { Ninguno, Cambiado, Borrado };

// Keeps, for each open document with a file, the stamp of the file as the document last read or wrote
// it and the stamp the user was last told about, and watches the files so that a change can be looked
// at when the document is in front. Checks are one stat call: nothing runs while the user types.
class CambiosEnDisco : public QObject {
    Q_OBJECT
public:
    explicit CambiosEnDisco(QObject *parent = nullptr);

    // After document n read or wrote path.
    void recordar(int n, const QString &path);
    void olvidar(int n);

    // What happened to document n's file since it was read or written, or since the user was last told.
    CambioEnDisco comprobar(int n) const;
    // The user has been told of the file as it is now: the same state is not reported again.
    void atendido(int n);
    // A file that is there and is no longer what document n read or wrote: saving would overwrite another
    // program's work.
    bool cambiadoDesdeLectura(int n) const;

signals:
    // Another program seems to have touched document n's file. Bursts (a log written every few
    // milliseconds) arrive as one signal a document per quiet interval.
    void posibleCambio(int n);

private:
    void vigilar(const QString &path);
    void avisarPendientes();

    struct Registro {
        QString path;
        SelloArchivo leido;     // as the document read or wrote it
        SelloArchivo visto;     // as the user was last told of it
    };
    QHash<int, Registro> m_registros;
    QFileSystemWatcher *m_vigilante;
    QTimer *m_calma;
    QSet<QString> m_pendientes;
};
