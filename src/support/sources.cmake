list(APPEND VELORA_CORE_SOURCES
    support/messagelog.cpp
    support/dialogs.cpp
    support/textcodec.cpp
)
list(APPEND VELORA_UI_SOURCES
    support/qtdialogs.cpp
)
