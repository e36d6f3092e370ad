#pragma once

#include "shell/comandos.h"

class CodeEditor;
class Documentos;

// The handlers the command table points at, one namespace per menu, each in the menu's own file
// (menuarchivo.cpp, menuedicion.cpp, ...).
// A command whose part of the program is not built yet runs noDisponible.

// Shows "Not available yet" in the status bar.
void noDisponible(Contexto &c);

Documentos &documentosDe(Contexto &c);
// A command of the document set's own, which finds the active document itself.
template <void (*Command)(Documentos &)>
void enDocumentos(Contexto &c)
{
    Command(documentosDe(c));
}

namespace ComandosArchivo {
void Nuevo(Contexto &c);
void Abrir(Contexto &c);
void Guardar(Contexto &c);
void GuardarComo(Contexto &c);
void GuardarTodos(Contexto &c);
void Cerrar(Contexto &c);
void CerrarTodos(Contexto &c);
void Imprimir(Contexto &c);
void AbrirReciente(Contexto &c);
void Salir(Contexto &c);
} // namespace ComandosArchivo

namespace ComandosEdicion {
// The editing control of the active document; null (after GetIndice's message) when there is none.
CodeEditor *editorActivo(Contexto &c);
void ejecutarEnActivo(Contexto &c, int number, bool argument);
// A built-in command of the editing control, run by number on the active document.
template <int Number, bool Argument = false>
void ejecutar(Contexto &c)
{
    ejecutarEnActivo(c, Number, Argument);
}
void Cortar(Contexto &c);
void Copiar(Contexto &c);
void Pegar(Contexto &c);
} // namespace ComandosEdicion

namespace ComandosVer {
void Explorador(Contexto &c);
void ExploradorJavascript(Contexto &c);
void ExploradorAyuda(Contexto &c);
void Favoritos(Contexto &c);
} // namespace ComandosVer

namespace ComandosJavascript {
void AgregarFuncion(Contexto &c);
void EjecutarFuncion(Contexto &c);
} // namespace ComandosJavascript

namespace ComandosOpciones {
void ConfigurarEditor(Contexto &c);
} // namespace ComandosOpciones

namespace ComandosAyuda {
void Indice(Contexto &c);
void Buscar(Contexto &c);
// The fixed outside pages: the Help menu's references and the Utilities menu's validators.
void PaginaWeb(Contexto &c);
void Sugerencias(Contexto &c);
void Correo(Contexto &c);
void ReportarError(Contexto &c);
void AcercaDe(Contexto &c);
} // namespace ComandosAyuda
