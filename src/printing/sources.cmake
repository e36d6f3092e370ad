list(APPEND VELORA_CORE_SOURCES
    printing/listado.cpp
    printing/markup.cpp
    printing/printdevice.cpp
    printing/printstate.cpp
    printing/qcdocument.cpp
    printing/qcformatblock.cpp
    printing/qcoldocitems.cpp
    printing/qcprinter.cpp
    printing/textflow.cpp
)
