list(APPEND VELORA_CORE_SOURCES
    documents/cambiosendisco.cpp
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
    documents/revisiondisco.cpp
)
