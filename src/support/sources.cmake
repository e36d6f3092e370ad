list(APPEND VELORA_CORE_SOURCES
    support/messagelog.cpp
    support/dialogs.cpp
    support/textcodec.cpp
    support/textfile.cpp
)
list(APPEND VELORA_UI_SOURCES
    support/qtdialogs.cpp
    support/resources.cpp
)
