// Draws the 80 x 25 cells into a 640 x 400 picture with the code page 437
// font and the 16 PC colours, and keeps the screen's rows as text. Only
// the cells that changed since the last picture are drawn again, and the
// rectangle they span is what the page copies to its canvas.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuente.h"
#include "platform.h"

namespace plat::web {

inline constexpr int kWidth = kCols * kGlyphWidth;    // 640
inline constexpr int kHeight = kRows * kGlyphHeight;  // 400

// The 16 PC text colours as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kPaleta{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Code page 437 text as UTF-8, its line breaks kept.
std::string utf8(std::string_view cp437);

// A rectangle of pixels; empty when `w` is 0.
struct Zona {
  int x = 0, y = 0, w = 0, h = 0;
};

class Pintor {
 public:
  explicit Pintor(const Fuente& fuente);

  // Draws the cells of `cells` that differ from the last picture (all of
  // them the first time); returns the pixels they cover.
  Zona pinta(const unsigned char* cells);

  // The picture, RGBA bytes row after row, as a canvas takes them.
  const std::uint8_t* pixeles() const { return reinterpret_cast<const std::uint8_t*>(px_.data()); }
  std::uint32_t pixel(int x, int y) const;  // 0xRRGGBB, x and y from 0

  // Row `y` (1-based) changed in the last `pinta`.
  bool filaCambiada(int y) const { return filas_[static_cast<std::size_t>(y - 1)]; }
  // Row `y` of the picture as UTF-8 text, without its trailing blanks.
  std::string texto(int y) const;

  // What a screen reader is told of the focus at cell (x, y): the cells
  // around it on its row that share its background, up to a frame or a
  // shade (a highlighted menu item, a window's title, a button); for a
  // field, where the text cursor stands, the row above over the same
  // columns (its label) before it. The frame and shade characters are
  // left out and blanks run together.
  struct Anuncio {
    int desde = 0;       // the first column of the cells told
    std::string rotulo;  // a field's label
    std::string texto;   // all that is told
  };
  Anuncio anuncio(int x, int y, bool campo) const;

 private:
  void celda(int x, int y, unsigned char ch, unsigned char attr);

  const Fuente& fuente_;
  std::array<std::uint32_t, kWidth * kHeight> px_{};
  std::array<unsigned char, kCellBytes> pintadas_{};
  std::array<bool, kRows> filas_{};
  bool todo_ = true;
};

}  // namespace plat::web
