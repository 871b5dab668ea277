// A field's value text turned into the elements the simulated machine
// stores, and the first element turned back into the text shown for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The value of `n` bytes (8 at most), least significant first.
std::uint64_t LeeLE(const unsigned char* b, int n);
// The value an element of an integer type (code 3 to 7, or its array's)
// holds in its bytes: two's complement where the type has a sign.
long long ValorEntero(int tipo, const unsigned char* b);

// The fields of a floating element's bytes: the sign bit, the biased
// exponent and the significand's stored bits (23 and 52 bits after the
// leading one, which single and double precision leave out; all 64 in the
// extended format, its integer bit the top one).
struct Partes {
  bool negativo = false;
  int exponente = 0;
  std::uint64_t mantisa = 0;
};
Partes Descompone(const unsigned char* bytes, Flotante formato);
// The format's layout: significand bits stored, exponent bits, bias.
struct Disposicion {
  int mantisa, exponente, sesgo;
};
Disposicion DisposicionDe(Flotante formato);

// m x 2^exp2 in decimal with a decimal comma ("0,1"): the whole integer
// part, then decimals up to `cifras` significant digits in all, "..." after
// them when more nonzero digits follow. Exact, whatever the host.
std::string Decimal(std::uint64_t m, int exp2, int cifras);
// The value a floating element's bytes hold, so written ("-" in front when
// the sign bit is set, of a zero too; "infinito" and "NaN" for the all-ones
// exponent).
std::string Decimal(const unsigned char* bytes, Flotante formato, int cifras);

// The low 32 bits of the value of the text's leading digits, two's
// complement when a "-" stands in front of them (0 for no digit).
std::uint32_t Entero(std::string_view texto);

// The texts of a numeric field's elements in its value text, as they are
// stored: a scalar's whole text; an array's cut at each ",", at most
// `size` of them (the elements after them get no text).
std::vector<std::string_view> TextosDeElementos(int tipo, std::string_view texto, int size);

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
