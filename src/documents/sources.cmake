list(APPEND VELORA_CORE_SOURCES
    documents/almacenrecuperacion.cpp
    documents/cambiosendisco.cpp
    documents/copiarecuperacion.cpp
    documents/documentset.cpp
    documents/wordlists.cpp
)

list(APPEND VELORA_UI_SOURCES
    documents/comandosdocumentos.cpp
    documents/comandosedicion.cpp
    documents/documentos.cpp
    documents/editoroptions.cpp
    documents/frmbuscar.cpp
    documents/frmconfeditor.cpp
    documents/frmrecuperar.cpp
    documents/recuperaciondocumentos.cpp
    documents/revisiondisco.cpp
)
