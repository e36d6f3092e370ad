list(APPEND VELORA_CORE_SOURCES
    files/archivoproyecto.cpp
    files/buscadorarchivos.cpp
    files/filtros.cpp
    files/listaarchivos.cpp
    files/propiedadesarchivo.cpp
    files/textosarchivo.cpp
)
list(APPEND VELORA_UI_SOURCES
    files/comandosshell.cpp
    files/exploradorarchivos.cpp
    files/favoritos.cpp
    files/frmbuscararchivos.cpp
    files/frmpropiedades.cpp
    files/modeloarchivos.cpp
    files/proyecto.cpp
)
