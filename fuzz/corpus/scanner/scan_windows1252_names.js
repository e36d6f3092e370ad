function plain(a)
function Año(mes)
function façade()
function Ça(x)
