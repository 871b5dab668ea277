// A field's value text turned into the elements the simulated machine
// stores, and the first element turned back into the text shown for it.
#pragma once

#include <cstdint>
#include <string_view>

#include "nodo.h"

namespace campos {

// The binary floating-point formats of the simulated machine.
enum class Flotante { kSimple, kDoble, kExtendido };

// The representation of the decimal text's longest valid prefix (digits
// with at most one "." among them; no digit at all reads as 0) rounded to
// the nearest value of the format, ties to even, as the machine stores it:
// `bytes` receives 4, 8 or 10 bytes, least significant first. It does not
// rely on the host's formats. The texts a field can be given (30 characters
// at most) stay far inside each format's normal range.
void Convierte(std::string_view texto, Flotante formato, unsigned char* bytes);

// The low 32 bits of the value of the text's leading digits (0 for none).
std::uint32_t Entero(std::string_view texto);

// Stores the value text of a field of type code `tipo` and `size` elements
// into `bytes`, the value's storage, zero on entry:
//   - codes 1 and 2: the code of the text's one character;
//   - codes 11 and 12: the text's characters, then zeros up to the end
//     (never more than size - 1 characters, so a zero always ends them);
//   - the others: the text cut at each "," into element texts, element j
//     converted from element text j, elements beyond `size` dropped and
//     elements the text gives nothing for left at 0.
void Guarda(int tipo, std::string_view texto, int size, unsigned char* bytes);

}  // namespace campos
