list(APPEND VELORA_CORE_SOURCES
    documents/documentset.cpp
    documents/wordlists.cpp
)

