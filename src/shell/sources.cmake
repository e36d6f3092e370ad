list(APPEND VELORA_CORE_SOURCES
    shell/commandline.cpp
    shell/cutilfncs.cpp
    shell/fileassociation.cpp
    shell/inifile.cpp
    shell/layoutrules.cpp
    shell/programfolder.cpp
    shell/recientes.cpp
    shell/singleinstance.cpp
    shell/startupcheck.cpp
)
list(APPEND VELORA_UI_SOURCES
    shell/frmacerca.cpp
    shell/frmmain.cpp
    shell/frmsplash.cpp
    shell/codeeditor.cpp
    shell/editorappearance.cpp
    shell/editorcommands.cpp
    shell/editorsearch.cpp
    shell/editortips.cpp
    shell/javascriptlexer.cpp
    shell/startup.cpp
)
