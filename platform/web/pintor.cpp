/*
 * Turns cell bytes into RGBA pixels and into UTF-8 text for a screen reader. pinta compares the
 * incoming cells with the copy in pintadas_, redraws those that differ and marks their rows. texto
 * and anuncio read that copy, not the caller's cells, so they describe the last picture and must
 * run after pinta. Cell coordinates start at 1, pixel coordinates at 0.
 */
#include "pintor.h"

#include <algorithm>

#include "cp437.h"

namespace plat::web {

namespace {

// A colour as the bytes R, G, B, A in memory.
std::uint32_t rgba(std::uint32_t rgb) {
  // Red goes in the lowest byte, which little-endian WebAssembly stores first: 0xAA5500 becomes
  // 0xFF0055AA, in memory AA 55 00 FF.
  return 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

// Shades, frames and blocks of code page 437: what draws windows and the
// desktop, which a screen reader would only spell out.
bool trazo(unsigned char ch) { return ch >= 0xB0 && ch <= 0xDF; }

bool blanco(unsigned char ch) { return ch == ' ' || ch == 0 || ch == 0xFF || trazo(ch); }

}  // namespace

std::string utf8(std::string_view cp437) {
  std::string s;
  for (const char c : cp437) {
    char u[4];
    if (c == '\n')
      s.push_back('\n');
    else
      s.append(u, cp437::encodeUtf8(cp437::toUnicode(static_cast<unsigned char>(c)), u));
  }
  return s;
}

// Only a reference is kept, so the font must outlive this object.
Pintor::Pintor(const Fuente& fuente) : fuente_(fuente) {}

std::uint32_t Pintor::pixel(int x, int y) const {
  const std::uint32_t v = px_[static_cast<std::size_t>(y * kWidth + x)];
  return (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF);
}

void Pintor::celda(int x, int y, unsigned char ch, unsigned char attr) {
  const std::uint32_t tinta = rgba(kPaleta[attr & 0x0F]);
  const std::uint32_t fondo = rgba(kPaleta[attr >> 4]);
  const std::uint8_t* glifo = &fuente_[static_cast<std::size_t>(ch) * kGlyphHeight];
  // Cell (2, 1) starts at index 8, cell (1, 2) at 16 * 640 = 10240.
  std::uint32_t* p =
      &px_[static_cast<std::size_t>((y - 1) * kGlyphHeight * kWidth + (x - 1) * kGlyphWidth)];
  for (int fila = 0; fila < kGlyphHeight; ++fila, p += kWidth) {
    const std::uint8_t bits = glifo[fila];
    for (int col = 0; col < kGlyphWidth; ++col)
      p[col] = (bits & (0x80 >> col)) != 0 ? tinta : fondo;
  }
}

Zona Pintor::pinta(const unsigned char* cells) {
  // The bounds start inside out, so the first cell drawn sets all four; x1 still 0 after the loops
  // means nothing changed.
  int x0 = kCols + 1, y0 = kRows + 1, x1 = 0, y1 = 0;
  filas_.fill(false);
  for (int y = 1; y <= kRows; ++y) {
    for (int x = 1; x <= kCols; ++x) {
      const auto i = static_cast<std::size_t>(cellOffset(x, y));
      if (!todo_ && cells[i] == pintadas_[i] && cells[i + 1] == pintadas_[i + 1]) continue;
      pintadas_[i] = cells[i];
      pintadas_[i + 1] = cells[i + 1];
      celda(x, y, cells[i], cells[i + 1]);
      filas_[static_cast<std::size_t>(y - 1)] = true;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  todo_ = false;
  if (x1 == 0) return {};
  return Zona{(x0 - 1) * kGlyphWidth, (y0 - 1) * kGlyphHeight, (x1 - x0 + 1) * kGlyphWidth,
              (y1 - y0 + 1) * kGlyphHeight};
}

std::string Pintor::texto(int y) const {
  std::string s;
  std::size_t sinBlancos = 0;
  for (int x = 1; x <= kCols; ++x) {
    const unsigned char ch = pintadas_[static_cast<std::size_t>(cellOffset(x, y))];
    char u[4];
    s.append(u, cp437::encodeUtf8(cp437::toUnicode(ch), u));
    if (ch != ' ' && ch != 0 && ch != 0xFF) sinBlancos = s.size();
  }
  s.resize(sinBlancos);
  return s;
}

Pintor::Anuncio Pintor::anuncio(int x, int y, bool campo) const {
  const auto celda = [this](int cx, int cy) {
    return &pintadas_[static_cast<std::size_t>(cellOffset(cx, cy))];
  };
  const unsigned char fondo = celda(x, y)[1] >> 4;
  const auto parte = [&](int cx) {
    const unsigned char* c = celda(cx, y);
    return !trazo(c[0]) && c[1] >> 4 == fondo;
  };
  int desde = x, hasta = x;
  // A focus cell that is itself a frame or shade keeps the one-cell range, and lee then adds
  // nothing for it.
  if (parte(x)) {
    while (desde > 1 && parte(desde - 1)) --desde;
    while (hasta < kCols && parte(hasta + 1)) ++hasta;
  }
  // The cells from `desde` to `hasta` of row `fila`, each run of blanks
  // one space, none at either end.
  const auto lee = [&](int fila, std::string& s) {
    // Starting true puts one space between a label already in s and this row's text; an empty s
    // gets none, and a trailing run is never written.
    bool hueco = true;
    for (int cx = desde; cx <= hasta; ++cx) {
      const unsigned char ch = celda(cx, fila)[0];
      if (blanco(ch)) {
        hueco = true;
        continue;
      }
      if (hueco && !s.empty()) s.push_back(' ');
      hueco = false;
      char u[4];
      s.append(u, cp437::encodeUtf8(cp437::toUnicode(ch), u));
    }
  };
  Anuncio a{desde, {}, {}};
  if (campo && y > 1) lee(y - 1, a.rotulo);
  a.texto = a.rotulo;
  lee(y, a.texto);
  return a;
}

}  // namespace plat::web
