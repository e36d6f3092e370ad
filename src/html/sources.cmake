list(APPEND VELORA_CORE_SOURCES
    html/formularios.cpp
    html/mapahtml.cpp
    html/palette.cpp
    html/tabla.cpp
)
list(APPEND VELORA_UI_SOURCES
    html/comandoscolor.cpp
    html/etiquetas.cpp
    html/exploradorcolores.cpp
    html/frmexploradorcolores.cpp
    html/frmformularios.cpp
    html/frmmapa.cpp
    html/frmtabla.cpp
    html/previsualizar.cpp
)
