list(APPEND VELORA_CORE_SOURCES
    jsfunctions/bloquesfuncion.cpp
    jsfunctions/functionentry.cpp
    jsfunctions/functiontable.cpp
    jsfunctions/intercambio.cpp
    jsfunctions/listaerrores.cpp
    jsfunctions/paginaprueba.cpp
    jsfunctions/plantillas.cpp
    jsfunctions/scanner.cpp
    jsfunctions/userfunctionindex.cpp
)
list(APPEND VELORA_UI_SOURCES
    jsfunctions/comandosfunciones.cpp
    jsfunctions/frmejecutar.cpp
    jsfunctions/frmerrores.cpp
    jsfunctions/frmexpimp.cpp
    jsfunctions/frmnuevaplantilla.cpp
    jsfunctions/frmplantillas.cpp
    jsfunctions/jsexplorer.cpp
)
