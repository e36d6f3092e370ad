list(APPEND VELORA_CORE_SOURCES
    jsfunctions/functionentry.cpp
    jsfunctions/functiontable.cpp
    jsfunctions/lineasfuncion.cpp
    jsfunctions/scanner.cpp
    jsfunctions/textofuncion.cpp
    jsfunctions/userfunctionindex.cpp
)
list(APPEND VELORA_UI_SOURCES
    jsfunctions/comandosfunciones.cpp
    jsfunctions/frmbuscarfuncion.cpp
    jsfunctions/frmfuncion.cpp
    jsfunctions/jsexplorer.cpp
)
