list(APPEND VELORA_CORE_SOURCES
    files/archivoproyecto.cpp
)
list(APPEND VELORA_UI_SOURCES
    files/favoritos.cpp
    files/proyecto.cpp
)
