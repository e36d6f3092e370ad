# The FTP client talks through libcurl.
find_package(CURL REQUIRED)
list(APPEND VELORA_CORE_LIBRARIES CURL::libcurl)
list(APPEND VELORA_CORE_SOURCES
    ftp/ftpclient.cpp
    ftp/ftplisting.cpp
    ftp/ftpworker.cpp
)
