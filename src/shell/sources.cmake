list(APPEND VELORA_CORE_SOURCES
)
list(APPEND VELORA_UI_SOURCES
    shell/startup.cpp
)
