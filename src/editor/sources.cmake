list(APPEND VELORA_CORE_SOURCES
    editor/textmatcher.cpp
)
list(APPEND VELORA_UI_SOURCES
    editor/codeeditor.cpp
    editor/editorappearance.cpp
    editor/editorcommands.cpp
    editor/editorsearch.cpp
    editor/editortips.cpp
    editor/insercion.cpp
    editor/javascriptlexer.cpp
    editor/macros.cpp
)
