#pragma once

class Documentos;
class QWidget;

namespace ComandosColor {

// Opens the colour browser in modo over the program folder and puts what it returns, between double
// quotes, into the active document; nothing when no colour was chosen.
void InsertarColor(Documentos &docs, int modo, QWidget *parent);

} // namespace ComandosColor
