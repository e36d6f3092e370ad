#pragma once

#include <QString>

class Documentos;
class ExploradorArchivos;
class QWidget;

// The Shell menu: file and folder commands on the file explorer's selection, and the system tools. Each
// reports its own failures and leaves the lists as they were.

void CopiarArchivo(ExploradorArchivos &explorador, const Documentos &documentos);
void BorrarArchivo(ExploradorArchivos &explorador, const Documentos &documentos);
void RenombrarArchivo(ExploradorArchivos &explorador, const Documentos &documentos);
void PropiedadesArchivo(ExploradorArchivos &explorador, QWidget *ventana);
void ActualizarArchivos(ExploradorArchivos &explorador);
void CrearCarpeta(ExploradorArchivos &explorador);
void CambiarCarpeta(ExploradorArchivos &explorador);
void BorrarCarpeta(ExploradorArchivos &explorador);
void ActualizarCarpetas(ExploradorArchivos &explorador);
void BuscarArchivos(ExploradorArchivos &explorador, Documentos &documentos, QWidget *ventana);
void AbrirAdministradorArchivos(ExploradorArchivos &explorador);

// Runs a typed command line: the program and its arguments are split as a shell would quote them, but no
// shell ever reads the line. Starts in folder. False (after telling the user) when it could not start.
bool EjecutarLinea(const QString &line, const QString &folder);
void EjecutarComandoUsuario();
