# The FTP client talks through libcurl; saved passwords live in the desktop's secret service.
find_package(CURL REQUIRED)
find_package(Qt6Keychain REQUIRED)
list(APPEND VELORA_CORE_LIBRARIES CURL::libcurl Qt6Keychain::Qt6Keychain)
list(APPEND VELORA_CORE_SOURCES
    ftp/ftpclient.cpp
    ftp/ftpconnect.cpp
    ftp/ftplisting.cpp
    ftp/ftpprofile.cpp
    ftp/ftptransfer.cpp
    ftp/ftpworker.cpp
    ftp/gestorftp.cpp
    ftp/passwordstore.cpp
    ftp/progreso.cpp
)
list(APPEND VELORA_UI_SOURCES
    ftp/frmconnect.cpp
    ftp/frmmainftp.cpp
    ftp/frmmainftplocal.cpp
    ftp/frmmainftpservidor.cpp
    ftp/frmprog.cpp
    ftp/transferencias.cpp
)
