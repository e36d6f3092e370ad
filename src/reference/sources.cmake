list(APPEND VELORA_CORE_SOURCES
    reference/calltips.cpp
    reference/helptopics.cpp
    reference/objectmodel.cpp
    reference/objectmodelloader.cpp
)
list(APPEND VELORA_UI_SOURCES
    reference/helpexplorer.cpp
    reference/languagehandler.cpp
    reference/modelpictures.cpp
)
