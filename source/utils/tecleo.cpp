/*
 * Rules for typing into a field and for reading the number typed. Sobra decides, before a key is
 * added, whether it would be one character too many, and Lee later splits the finished text into
 * sign, whole digits and decimals. Both take a point or a comma as the decimal mark.
 */
#include "tecleo.h"

namespace tecleo {

bool DeTexto(unsigned char c) { return c >= 32 && c <= 175; }

bool Digito(unsigned char c) { return c >= '0' && c <= '9'; }

bool Decimal(unsigned char c) { return c == '.' || c == ','; }

// Trims spaces only, not tabs. The result is a view into t and lasts no longer than its text.
std::string_view SinBlancos(std::string_view t) {
  const std::size_t desde = t.find_first_not_of(' ');
  if (desde == std::string_view::npos) return {};
  return t.substr(desde, t.find_last_not_of(' ') - desde + 1);
}

// Also true when there are no digits at all, as after reading an empty text.
bool Numero::Cero() const {
  for (std::string_view parte : {enteros, decimales})
    for (char c : parte)
      if (c != '0') return false;
  return true;
}

namespace {

// How many digits `texto` starts with.
std::size_t Cifras(std::string_view texto) {
  std::size_t n = 0;
  while (n < texto.size() && Digito(static_cast<unsigned char>(texto[n]))) ++n;
  return n;
}

}  // namespace

bool Sobra(std::string_view numero, unsigned char c, int decimales) {
  std::size_t punto = std::string_view::npos;
  for (std::size_t i = 0; i < numero.size() && punto == std::string_view::npos; ++i)
    if (Decimal(static_cast<unsigned char>(numero[i]))) punto = i;
  if (punto == std::string_view::npos) return false;
  if (Decimal(c)) return true;
  // With two decimals allowed, a 5 after "3.1" fits and after "3.14" is surplus. A negative
  // decimales sets no limit.
  return Digito(c) && decimales >= 0 &&
         Cifras(numero.substr(punto + 1)) >= static_cast<std::size_t>(decimales);
}

// Stops quietly at the first character that does not fit: "-12,50x" with conSigno gives negative,
// 12 and 50. Without conSigno a leading minus yields no digits.
Numero Lee(std::string_view texto, bool conSigno) {
  Numero n;
  if (conSigno && !texto.empty() && texto.front() == '-') {
    n.negativo = true;
    texto.remove_prefix(1);
  }
  n.enteros = texto.substr(0, Cifras(texto));
  texto.remove_prefix(n.enteros.size());
  if (!texto.empty() && Decimal(static_cast<unsigned char>(texto.front()))) {
    texto.remove_prefix(1);
    n.decimales = texto.substr(0, Cifras(texto));
  }
  return n;
}

}  // namespace tecleo
