list(APPEND VELORA_CORE_SOURCES
    shell/commandline.cpp
    shell/cutilfncs.cpp
    shell/fileassociation.cpp
    shell/layoutrules.cpp
    shell/singleinstance.cpp
    shell/startupcheck.cpp
)
list(APPEND VELORA_UI_SOURCES
    shell/ayuda.cpp
    shell/enlaces.cpp
    shell/frmacerca.cpp
    shell/frmayuda.cpp
    shell/frmbugreport.cpp
    shell/frmtip.cpp
    resources/tips.qrc
    shell/frmmain.cpp
    shell/frmsplash.cpp
    shell/programstyle.cpp
    shell/bandas.cpp
    shell/barras.cpp
    shell/comandos.cpp
    shell/comandosventana.cpp
    shell/recientesmenu.cpp
    shell/startup.cpp
)
