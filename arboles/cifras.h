// Amounts of money as arboles reads them from the form and writes them
// everywhere: whole numbers as decimal digits, so that a price typed with
// any number of digits is read exactly (no binary fraction turns 1.15 into
// 114 cents) and a total never wraps.
#pragma once

#include <cstdint>
#include <string_view>

struct Cifras {
  char d[48] = {};  // most significant first, without leading zeros
  int n = 0;        // how many; 0 is the number zero

  // The value is at most `tope`.
  bool CabeEn(std::uint64_t tope) const;
  // The value, when it fits in 64 bits.
  std::uint64_t Valor() const;
};

// A price text read as a decimal number, in cents truncated toward zero:
// "12.5" and "12,5" are 1250, "0.125" is 12. Reading stops at the first
// character that does not continue the number; an empty text is 0.
Cifras LeeCentavos(std::string_view texto);
// A quantity text read as a whole decimal number: "2.5" and "2,5" are 2.
Cifras LeeEntero(std::string_view texto);
Cifras Producto(const Cifras& a, const Cifras& b);
Cifras ACifras(std::uint64_t v);

// Money text of an amount in cents: its digits with a point before the
// last two ("123.45", ".50", ".05"), and "0.00" for nothing.
void TextoDinero(const Cifras& centavos, char (&texto)[52]);
void TextoDinero(std::uint64_t centavos, char (&texto)[52]);
