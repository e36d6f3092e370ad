#pragma once

#include <QString>

// What the document set asks of the tree that lists the open documents and their functions. The set
// announces everything else through its signals; these are the steps whose order or answer its own
// algorithm depends on. Without a tree (null) the set keeps working on its records alone.
class ArbolDocumentos {
public:
    virtual ~ArbolDocumentos() = default;

    // A document of this title is already listed.
    virtual bool hayNodoConTexto(const QString &title) const = 0;
    virtual void agregarDocumento(int n, const QString &title) = 0;
    virtual void renombrarDocumento(int n, const QString &title) = 0;
    virtual void quitarDocumento(int n) = 0;
    // Selects document n's node and activates the document as a click on it would.
    virtual void seleccionarDocumento(int n) = 0;
    // Reads the functions of document n's saved file again; false when the file could not be read (a
    // save reports that as its own failure).
    virtual bool reescanearDocumento(int n) = 0;
};
