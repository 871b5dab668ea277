// Records as lines of text: words in and out of quotes, code page 437 in
// and out of UTF-8.
#include "leccion.h"

#include <cstdio>
#include <string>

#include "cp437.h"

namespace leccion {

namespace {

// The line feed is absent because LeeArchivo has already cut the text there. The carriage return
// counts as a blank, so CR LF files read like LF ones.
bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A word needs quotes when it would not read back bare.
bool ConComillas(std::string_view t) {
  // Written bare, an empty word would vanish and a leading # would start a comment. A # further
  // in, as in a#b, is harmless to Palabras.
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
  // UTF-8 needs at most four bytes for a character, and encodeUtf8 gives the count to append.
  char u[4];
  s.append(u, plat::cp437::encodeUtf8(plat::cp437::toUnicode(b), u));
}

// The code page 437 byte of a character read from a line, or -1.
int Byte(char32_t u) {
  if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
  // The glyph of 0x7F is matched on its own because Agrega writes that byte as a glyph, not as
  // ASCII.
  if (u == plat::cp437::toUnicode(0x7F)) return 0x7F;
  const int c = plat::cp437::fromUnicode(u);
  if (c >= 0) return c;
  // Last resort for a letter the code page lacks: its plain form is taken instead of refusing the
  // character.
  if (const char llana = plat::cp437::plainLetter(u); llana != 0) return llana;
  return -1;
}

}  // namespace

std::string Utf8(std::string_view cp437) {
  std::string s;
  for (const char c : cp437) Agrega(s, static_cast<unsigned char>(c));
  return s;
}

// Never fails: what has no code page 437 byte becomes a question mark, whereas Palabras refuses
// the line.
std::string Cp437(std::string_view utf8) {
  std::string s;
  while (!utf8.empty()) {
    const plat::cp437::Utf8Char c = plat::cp437::decodeUtf8(utf8);
    const int b = c.codePoint < 0 ? -1 : Byte(static_cast<char32_t>(c.codePoint));
    s += b < 0 ? '?' : static_cast<char>(b);
    // A decoded length of 0 drops the rest of the text, so the loop ends.
    utf8.remove_prefix(c.length == 0 ? utf8.size() : c.length);
  }
  return s;
}

// Appends one word so that Palabras reads it back. Quotes inside are doubled, so di "no" is
// written as "di ""no""". ConComillas is true for a word with a quote in it, so doubling happens
// only between outer quotes.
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
  // A 64-bit long takes at most 20 characters with its sign, plus the terminator.
  char t[24];
  std::snprintf(t, sizeof t, "%ld", n);
  return Palabra(t);
}

// Splits a UTF-8 line into code page 437 words. An empty or comment-only line succeeds with no
// words. On failure, palabras still holds the words finished before the error.
bool Palabras(std::string_view utf8, std::vector<std::string>& palabras, std::string& error) {
  palabras.clear();
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (Blanco(utf8[i])) {
      ++i;
      continue;
    }
    // Tested only where a word would start, so a # inside a bare word or between quotes is
    // ordinary text.
    if (utf8[i] == '#') break;
    const bool comillas = utf8[i] == '"';
    if (comillas) ++i;
    std::string palabra;
    // A bare word may end with the line; a quoted one must meet its closing quote first.
    bool cerrada = !comillas;
    while (i < utf8.size()) {
      if (comillas && utf8[i] == '"') {
        // Two quotes in a row stand for one quote in the word, and reading goes on; a single one
        // closes it.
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
    // Refuses "a"b, which would otherwise read as two words with no blank between them. A comment
    // may follow the closing quote directly.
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

// Reads a whole word as a decimal number, and leaves n alone on failure. The sign does not count
// towards cifras: with cifras 3, -123 passes and 1234 fails. The limit on digits is also the only
// guard against overflow, so cifras must stay small enough for a long.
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

std::string Cabecera(std::string_view programa) {
  return std::string(programa) + " leccion " + std::to_string(kVersion);
}

std::string TextoArchivo(std::string_view programa, const std::vector<std::string>& lineas) {
  std::string t = Cabecera(programa) + '\n';
  for (const std::string& l : lineas) t += l + '\n';
  return t;
}

namespace {

// A byte no text holds: a control code other than the tab and the ends of
// a line (CR LF counts as one).
bool Control(char c) {
  // Without the cast, where char is signed, the bytes of accented letters would be negative, fall
  // below 0x20 and be refused as control codes.
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t' && c != '\r') || u == 0x7F;
}

bool FallaEn(Fallo& f, int linea, std::string que) {
  f.linea = linea;
  f.que = std::move(que);
  return false;
}

// The first line's words name the program, "leccion" and the version.
bool CabeceraValida(const std::vector<std::string>& p, std::string_view programa, int n,
                    Fallo& f) {
  const std::string esperada = "la primera linea debe ser \"" + Cabecera(programa) + "\"";
  if (p.size() != 3 || p[1] != "leccion")
    return FallaEn(f, n, "no es una leccion: " + esperada);
  if (p[0] != programa)
    return FallaEn(f, n, "es una leccion de " + p[0] + ", no de " + std::string(programa));
  long v = 0;
  if (!Entero(p[2], v) || v < 1) return FallaEn(f, n, "version no valida: " + esperada);
  // Versions from 1 up to kVersion are accepted; only a newer one is refused.
  if (v > kVersion)
    return FallaEn(f, n, "es de la version " + p[2] + " de las lecciones; " +
                             std::string(programa) + " lee la " + std::to_string(kVersion));
  return true;
}

}  // namespace

// Checks the header and gathers the records as raw lines with their line numbers. When it returns
// false, f has the reason and r may hold the records read before the bad line.
bool LeeArchivo(std::string_view texto, std::string_view programa, Registros& r, Fallo& f) {
  r = {};
  if (texto.size() > kMayorArchivo) return FallaEn(f, 0, "pasa de 16 MB");
  // A byte order mark, which some editors put first.
  if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
  bool cabecera = false;
  int n = 0;
  std::vector<std::string> p;
  std::string error;
  while (!texto.empty()) {
    ++n;
    const std::size_t fin = texto.find('\n');
    const std::string_view linea = texto.substr(0, fin);
    // The last line may lack its line feed; emptying the view then ends the loop.
    texto = fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1);
    if (linea.size() > kMayorLinea)
      return FallaEn(f, n, "linea demasiado larga (mas de " + std::to_string(kMayorLinea) +
                               " bytes)");
    // Looks at the whole line, comments included, which Palabras would not since it stops at the
    // #.
    for (const char c : linea)
      if (Control(c)) return FallaEn(f, n, "caracter no valido");
    // The words serve only to check the line here; what is kept below is its original text.
    if (!Palabras(linea, p, error)) return FallaEn(f, n, error);
    // Blank and comment lines may come before the header too. They still count in n, so the
    // numbers match the user's file.
    if (p.empty()) continue;
    if (!cabecera) {
      if (!CabeceraValida(p, programa, n, f)) return false;
      cabecera = true;
      continue;
    }
    // Tested before adding, so exactly kMayorRegistros records are accepted and one more is
    // refused.
    if (r.lineas.size() == kMayorRegistros)
      return FallaEn(f, n, "mas de " + std::to_string(kMayorRegistros) + " registros");
    r.lineas.emplace_back(linea);
    r.numeros.push_back(n);
  }
  if (!cabecera)
    return FallaEn(f, 0, "no es una leccion: falta la primera linea, \"" + Cabecera(programa) + "\"");
  return true;
}

}  // namespace leccion
