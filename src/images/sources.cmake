list(APPEND VELORA_CORE_SOURCES
    images/carpetaimagenes.cpp
    images/listadominiaturas.cpp
    images/miniatura.cpp
)
list(APPEND VELORA_UI_SOURCES
    images/frmthumbs.cpp
)
