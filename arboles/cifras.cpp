/*
 * Does exact decimal arithmetic on strings of digits. Text is split by tecleo::Lee and its digits
 * pass through Agrega, as do those of Producto and ACifras. That keeps the first digit nonzero and
 * makes zero the empty string, which CabeEn and TextoDinero depend on.
 */
#include "cifras.h"

#include <cstring>

#include "tecleo.h"

namespace {

// Appends a digit, leaving out leading zeros.
void Agrega(Cifras& c, char cifra) {
  if (c.n == 0 && cifra == '0') return;
  if (c.n < static_cast<int>(sizeof c.d)) c.d[c.n++] = cifra;
}

}  // namespace

bool Cifras::CabeEn(std::uint64_t tope) const {
  const Cifras t = ACifras(tope);
  // Without leading zeros, the number with fewer digits is the smaller; equal lengths compare
  // digit by digit.
  if (n != t.n) return n < t.n;
  return std::memcmp(d, t.d, static_cast<std::size_t>(n)) <= 0;
}

std::uint64_t Cifras::Valor() const {
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) v = v * 10 + static_cast<std::uint64_t>(d[i] - '0');
  return v;
}

Cifras ACifras(std::uint64_t v) {
  char tmp[24];
  int k = 0;
  do {
    tmp[k++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  Cifras c;
  while (k > 0) Agrega(c, tmp[--k]);
  return c;
}

Cifras LeeCentavos(std::string_view texto) {
  const tecleo::Numero n = tecleo::Lee(texto, false);
  Cifras c;
  for (char cifra : n.enteros) Agrega(c, cifra);
  // Missing decimals count as zeros and later ones are ignored: "12.5" appends 5 and 0, giving
  // 1250.
  for (std::size_t i = 0; i < 2; ++i) Agrega(c, i < n.decimales.size() ? n.decimales[i] : '0');
  return c;
}

Cifras LeeEntero(std::string_view texto) {
  Cifras c;
  for (char cifra : tecleo::Lee(texto, false).enteros) Agrega(c, cifra);
  return c;
}

Cifras Producto(const Cifras& a, const Cifras& b) {
  Cifras r;
  if (a.n == 0 || b.n == 0) return r;
  int suma[sizeof r.d * 2] = {};  // least significant first
  for (int i = 0; i < a.n; ++i)
    for (int j = 0; j < b.n; ++j)
      suma[(a.n - 1 - i) + (b.n - 1 - j)] += (a.d[i] - '0') * (b.d[j] - '0');
  const int largo = a.n + b.n;
  // For 25 by 12 the columns 10, 9, 2 carry into 0, 0, 3, and the unused fourth column is dropped
  // as a leading zero, leaving 300.
  for (int k = 0; k + 1 < largo; ++k) {
    suma[k + 1] += suma[k] / 10;
    suma[k] %= 10;
  }
  for (int k = largo - 1; k >= 0; --k) Agrega(r, static_cast<char>('0' + suma[k]));
  return r;
}

void TextoDinero(const Cifras& c, char (&texto)[52]) {
  if (c.n == 0) {
    std::strcpy(texto, "0.00");
    return;
  }
  int k = 0;
  for (int i = 0; i < c.n - 2; ++i) texto[k++] = c.d[i];
  texto[k++] = '.';
  // A single digit needs a filler zero: 5 cents becomes ".05".
  if (c.n == 1) texto[k++] = '0';
  for (int i = c.n >= 2 ? c.n - 2 : 0; i < c.n; ++i) texto[k++] = c.d[i];
  texto[k] = '\0';
}

void TextoDinero(std::uint64_t centavos, char (&texto)[52]) {
  TextoDinero(ACifras(centavos), texto);
}
