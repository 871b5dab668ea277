// Records as lines of text: words in and out of quotes, code page 437 in
// and out of UTF-8.
#include "leccion.h"

#include <cstdio>

#include "cp437.h"

namespace leccion {

namespace {

bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A word needs quotes when it would not read back bare.
bool ConComillas(std::string_view t) {
  if (t.empty() || t.front() == '#') return true;
  for (const char c : t)
    if (Blanco(c) || c == '"' || static_cast<unsigned char>(c) < 0x20) return true;
  return false;
}

// The UTF-8 form of a code page 437 byte: ASCII as itself, the rest as its
// glyph.
void Agrega(std::string& s, unsigned char b) {
  if (b >= 0x20 && b < 0x7F) {
    s += static_cast<char>(b);
    return;
  }
  char u[4];
  s.append(u, plat::cp437::encodeUtf8(plat::cp437::toUnicode(b), u));
}

// The code page 437 byte of a character read from a line, or -1.
int Byte(char32_t u) {
  if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
  if (u == plat::cp437::toUnicode(0x7F)) return 0x7F;
  const int c = plat::cp437::fromUnicode(u);
  if (c >= 0) return c;
  if (const char llana = plat::cp437::plainLetter(u); llana != 0) return llana;
  return -1;
}

}  // namespace

Linea& Linea::Palabra(std::string_view cp437) {
  if (!texto_.empty()) texto_ += ' ';
  const bool comillas = ConComillas(cp437);
  if (comillas) texto_ += '"';
  for (const char c : cp437) {
    if (c == '"') texto_ += '"';
    Agrega(texto_, static_cast<unsigned char>(c));
  }
  if (comillas) texto_ += '"';
  return *this;
}

Linea& Linea::Numero(long n) {
  char t[24];
  std::snprintf(t, sizeof t, "%ld", n);
  return Palabra(t);
}

bool Palabras(std::string_view utf8, std::vector<std::string>& palabras, std::string& error) {
  palabras.clear();
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (Blanco(utf8[i])) {
      ++i;
      continue;
    }
    if (utf8[i] == '#') break;
    const bool comillas = utf8[i] == '"';
    if (comillas) ++i;
    std::string palabra;
    bool cerrada = !comillas;
    while (i < utf8.size()) {
      if (comillas && utf8[i] == '"') {
        if (i + 1 < utf8.size() && utf8[i + 1] == '"') {
          palabra += '"';
          i += 2;
          continue;
        }
        ++i;
        cerrada = true;
        break;
      }
      if (!comillas && Blanco(utf8[i])) break;
      const plat::cp437::Utf8Char c = plat::cp437::decodeUtf8(utf8.substr(i));
      const int b = c.codePoint < 0 ? -1 : Byte(static_cast<char32_t>(c.codePoint));
      if (b < 0) {
        error = "caracter no valido";
        return false;
      }
      palabra += static_cast<char>(b);
      i += c.length == 0 ? utf8.size() - i : c.length;
    }
    if (!cerrada) {
      error = "comillas sin cerrar";
      return false;
    }
    if (comillas && i < utf8.size() && !Blanco(utf8[i]) && utf8[i] != '#') {
      error = "falta un blanco tras las comillas";
      return false;
    }
    palabras.push_back(std::move(palabra));
  }
  return true;
}

bool PalabrasDeRegistro(std::string_view utf8, std::vector<std::string>& palabras,
                        std::string& error) {
  if (!Palabras(utf8, palabras, error)) return false;
  return !palabras.empty() || Falla(error, "linea vacia");
}

bool Entero(std::string_view palabra, long& n, bool conSigno, int cifras) {
  const bool negativo = conSigno && !palabra.empty() && palabra.front() == '-';
  if (negativo) palabra.remove_prefix(1);
  if (palabra.empty() || palabra.size() > static_cast<std::size_t>(cifras)) return false;
  long v = 0;
  for (const char c : palabra) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  n = negativo ? -v : v;
  return true;
}

}  // namespace leccion
