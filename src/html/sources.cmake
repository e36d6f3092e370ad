list(APPEND VELORA_CORE_SOURCES
    html/ctypelibinfo.cpp
    html/formularios.cpp
    html/imagen.cpp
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
    html/frmhtmlimagen.cpp
    html/frmmanagetypelib.cpp
    html/frmmapa.cpp
    html/frmtabla.cpp
    html/previsualizar.cpp
)
