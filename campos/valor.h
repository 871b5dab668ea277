// A field's value text turned into the elements the simulated machine
// stores, and the first element turned back into the text shown for it.
#pragma once

#include <cstdint>
#include <string_view>

#include "nodo.h"

namespace campos {

// The binary floating-point formats of the simulated machine.
enum class Flotante { kSimple, kDoble, kExtendido };

// The representation of the decimal text's longest valid prefix (a "-"
// in front, digits with at most one decimal point among them, typed as "."
// or ","; no digit at all reads as 0) rounded to the nearest value of the
// format, ties to even, as the machine stores it: `bytes` receives 4, 8 or
// 10 bytes, least significant first. A minus sets the sign bit, of a zero
// too. Values below the normal range become denormals (or zero), values
// above it infinity. It does not rely on the host's formats.
void Convierte(std::string_view texto, Flotante formato, unsigned char* bytes);

// The low 32 bits of the value of the text's leading digits, two's
// complement when a "-" stands in front of them (0 for no digit).
std::uint32_t Entero(std::string_view texto);

// Stores the value text of a field of type code `tipo` and `size` elements
// into `bytes`, the value's storage, zero on entry:
//   - codes 1 and 2: the code of the text's one character;
//   - codes 11 and 12: the text's characters, then zeros up to the end
//     (never more than size - 1 characters, so a zero always ends them);
//   - the other arrays: the text cut at each "," into element texts,
//     element j converted from element text j, elements beyond `size`
//     dropped and elements the text gives nothing for left at 0;
//   - the other scalars: the whole text converted, where a "," is the
//     decimal point of a floating type.
void Guarda(int tipo, std::string_view texto, int size, unsigned char* bytes);

}  // namespace campos
