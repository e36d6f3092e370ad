list(APPEND VELORA_CORE_SOURCES
    documents/documentset.cpp
    documents/wordlists.cpp
)

list(APPEND VELORA_UI_SOURCES
    documents/documentos.cpp
    documents/editoroptions.cpp
    documents/frmconfeditor.cpp
)
