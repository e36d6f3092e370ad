list(APPEND VELORA_CORE_SOURCES
    support/informesistema.cpp
    support/inifile.cpp
    support/messagelog.cpp
    support/programfolder.cpp
    support/recientes.cpp
    support/registromemoria.cpp
    support/registrowine.cpp
    support/shellopen.cpp
    support/dialogs.cpp
    support/textcodec.cpp
    support/texto.cpp
    support/textfile.cpp
)
list(APPEND VELORA_UI_SOURCES
    support/cmenus.cpp
    support/iconos.cpp
    support/nombrestecla.cpp
    support/pictures.cpp
    support/qtdialogs.cpp
    support/svgicon.cpp
    support/teclado.cpp
    support/ventanas.cpp
    support/resources.cpp
)
