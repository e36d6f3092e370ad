list(APPEND VELORA_CORE_SOURCES
    jsfunctions/functionentry.cpp
    jsfunctions/functiontable.cpp
    jsfunctions/scanner.cpp
    jsfunctions/userfunctionindex.cpp
)
list(APPEND VELORA_UI_SOURCES
    jsfunctions/comandosfunciones.cpp
    jsfunctions/jsexplorer.cpp
)
