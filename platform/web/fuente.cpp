/*
 * Builds the font by asking, for each code, which character it shows and which PSF font draws that
 * character. Each file first goes through lee, which checks its header and works out where things
 * lie. tablaUnicode then uses that layout to map characters to glyph numbers. fuenteCp437 searches
 * these maps in the order the fonts were given and copies sixteen bytes per code. A font that lee
 * refuses ends the whole run before any glyph is copied.
 */
#include "fuente.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "cp437.h"

namespace plat::web {

namespace {

// Offsets count bytes from the start of the file: inicio is the first bitmap, tabla the Unicode
// table right after the last one.
struct Psf {
  std::size_t glifos = 0, bytesGlifo = 0, inicio = 0, tabla = 0;
  int ancho = 0, alto = 0;
  bool utf8 = false;  // PSF2's table is UTF-8; PSF1's is 16-bit
};

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t i) {
  return static_cast<std::uint32_t>(b[i]) | static_cast<std::uint32_t>(b[i + 1]) << 8 |
         static_cast<std::uint32_t>(b[i + 2]) << 16 | static_cast<std::uint32_t>(b[i + 3]) << 24;
}

// The glyph each Unicode character of the table is drawn with; sequences
// of several characters are skipped.
std::map<char32_t, std::size_t> tablaUnicode(std::span<const std::uint8_t> b, const Psf& f) {
  // The table has one entry per glyph, in glyph order, each closed by a terminator, so counting
  // terminators in g gives the glyph number.
  std::map<char32_t, std::size_t> m;
  std::size_t i = f.tabla, g = 0;
  bool secuencia = false;
  while (g < f.glifos && i < b.size()) {
    char32_t u = 0;
    if (f.utf8) {
      const std::uint8_t c = b[i];
      if (c == 0xFF) {
        ++g, ++i, secuencia = false;
        continue;
      }
      // Sequences come last in an entry, so the flag stays set until the terminator clears it.
      if (c == 0xFE) {
        ++i, secuencia = true;
        continue;
      }
      // The lead byte gives the length, and the mask drops its length bits: E2 96 BA has length 3,
      // keeps 2 from E2 and becomes 0x25BA.
      std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      u = len == 1 ? c : c & (0x7F >> len);
      for (std::size_t k = 1; k < len && i + k < b.size(); ++k) u = (u << 6) | (b[i + k] & 0x3F);
      i += len;
    } else {
      if (i + 1 >= b.size()) break;
      const unsigned v = b[i] | b[i + 1] << 8;
      i += 2;
      if (v == 0xFFFF) {
        ++g, secuencia = false;
        continue;
      }
      if (v == 0xFFFE) {
        secuencia = true;
        continue;
      }
      u = v;
    }
    // emplace keeps the first entry, so a character listed under two glyphs stays with the lower
    // number.
    if (!secuencia) m.emplace(u, g);
  }
  return m;
}

// Characters that draw a code where the font lacks its usual one.
char32_t alternativa(unsigned char c) {
  switch (c) {
    case 0x10:
      return 0x25B6;  // a right-pointing triangle
    case 0x11:
      return 0x25C0;  // a left-pointing triangle
    case 0xFF:
      return 0x0020;  // the no-break space is a blank
    default:
      return 0;
  }
}

// The font's layout, or what is wrong with it.
std::variant<Psf, std::string> lee(std::span<const std::uint8_t> b) {
  Psf f;
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    const std::uint8_t modo = b[2];
    if ((modo & 0x02) == 0) return std::string("the font has no Unicode table");
    f.glifos = (modo & 0x01) != 0 ? 512 : 256;
    f.alto = b[3];
    f.ancho = 8;
    f.bytesGlifo = f.alto;
    f.inicio = 4;
  } else if (b.size() >= 32 && le32(b, 0) == 0x864AB572) {
    if ((le32(b, 12) & 1) == 0) return std::string("the font has no Unicode table");
    f.inicio = le32(b, 8);
    f.glifos = le32(b, 16);
    f.bytesGlifo = le32(b, 20);
    f.alto = static_cast<int>(le32(b, 24));
    f.ancho = static_cast<int>(le32(b, 28));
    f.utf8 = true;
  } else {
    return std::string("not a PSF font");
  }
  // One byte a row is required here because fuenteCp437 copies exactly kGlyphHeight bytes from
  // each glyph.
  if (f.ancho != kGlyphWidth || f.alto != kGlyphHeight || f.bytesGlifo != kGlyphHeight)
    return "the glyphs are " + std::to_string(f.ancho) + " x " + std::to_string(f.alto) +
           ", not 8 x 16";
  // A PSF1 font of 256 glyphs has its table at 4 + 256 * 16 = 4100.
  f.tabla = f.inicio + f.glifos * f.bytesGlifo;
  if (f.tabla > b.size()) return std::string("the font is cut short");
  return f;
}

}  // namespace

std::variant<Fuente, std::string> fuenteCp437(
    const std::vector<std::span<const std::uint8_t>>& psfs) {
  struct Leida {
    std::span<const std::uint8_t> bytes;
    Psf psf;
    std::map<char32_t, std::size_t> tabla;
  };
  std::vector<Leida> fuentes;
  for (std::size_t n = 0; n < psfs.size(); ++n) {
    auto f = lee(psfs[n]);
    if (const auto* error = std::get_if<std::string>(&f))
      return "font " + std::to_string(n + 1) + ": " + *error;
    const Psf& psf = std::get<Psf>(f);
    fuentes.push_back({psfs[n], psf, tablaUnicode(psfs[n], psf)});
  }

  Fuente fuente{};
  std::string faltan;
  for (int c = 1; c < 256; ++c) {  // code 0 is drawn as a blank
    const auto code = static_cast<unsigned char>(c);
    const std::uint8_t* glifo = nullptr;
    for (const char32_t u : {cp437::toUnicode(code), alternativa(code)}) {
      for (const Leida& l : fuentes) {
        const auto it = l.tabla.find(u);
        // Zero from alternativa means there is no substitute, and must not match a table entry for
        // U+0000.
        if (u == 0 || it == l.tabla.end()) continue;
        glifo = &l.bytes[l.psf.inicio + it->second * l.psf.bytesGlifo];
        break;
      }
      if (glifo != nullptr) break;
    }
    // Missing codes are gathered rather than ending the loop, so the message lists them all, as in
    // " 10 11".
    if (glifo == nullptr) {
      char hex[8];
      std::snprintf(hex, sizeof hex, " %02X", c);
      faltan += hex;
      continue;
    }
    std::copy(glifo, glifo + kGlyphHeight, &fuente[static_cast<std::size_t>(c * kGlyphHeight)]);
  }
  if (!faltan.empty()) return "no font has the glyphs of codes" + faltan;
  return fuente;
}

}  // namespace plat::web
