// The toolkit's own small dialogs, the same in every program: one asks for
// a line of text (a file's name), one tells something, one asks yes or no.
// Each is modal, on the toolkit's Dialogo: Enter or a button answers, Esc
// or a press outside it is "no". Texts are code page 437.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CDesk;

namespace pregunta {

// The most characters a text typed into `Texto` holds.
inline constexpr std::size_t kLargo = 240;

// Asks for a text under `etiqueta`, starting from `texto`: true, with the
// text typed in `texto`, when it was accepted with Enter or "Aceptar"
// (an empty text is not accepted); false when the dialog was left.
bool Texto(CDesk& desk, const char* titulo, const char* etiqueta, std::string& texto);

// Tells `lineas` (as many as fit, each cut to the box) until the user
// closes it.
void Aviso(CDesk& desk, const char* titulo, const std::vector<std::string>& lineas);

// Asks `lineas`: true for "Si" (S, or Enter on it), false for "No" (N, Esc,
// a press outside).
bool SiNo(CDesk& desk, const char* titulo, const std::vector<std::string>& lineas);

}  // namespace pregunta
