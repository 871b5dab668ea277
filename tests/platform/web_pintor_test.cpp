/*
 * Checks how a screen of character and attribute cells becomes pixels, row text and the words
 * announced for the focus. The tests write cells into a buffer, paint it, and only then query the
 * painter, whose answers come from what was last painted. Cells count from 1 and pixels from 0, so
 * cell (x, y) starts at pixel ((x - 1) * 8, (y - 1) * 16).
 */
#include <gtest/gtest.h>

#include <array>

#include "fuente.h"
#include "pintor.h"

namespace plat::web {
namespace {

// A font whose glyph for each code is easy to tell: code 0xDB fills its
// cell, 0xC4 is a line across rows 7 and 8, 'A' has its leftmost column.
Fuente Prueba() {
  // Zeroed, so every code not set below, the space included, draws as pure background.
  Fuente f{};
  for (int y = 0; y < kGlyphHeight; ++y) {
    f[0xDB * kGlyphHeight + y] = 0xFF;
    // The high bit is the leftmost pixel.
    f['A' * kGlyphHeight + y] = 0x80;
  }
  f[0xC4 * kGlyphHeight + 7] = f[0xC4 * kGlyphHeight + 8] = 0xFF;
  return f;
}

// The cell buffer handed to the painter: two bytes a cell, character then attribute, starting as
// blanks in light grey on black.
struct Pantalla {
  std::array<unsigned char, kCellBytes> c{};
  Pantalla() { fillCells(c.data(), ' ', 0x07); }
  void pon(int x, int y, unsigned char ch, unsigned char attr) {
    c[cellOffset(x, y)] = ch;
    c[cellOffset(x, y) + 1] = attr;
  }
};

TEST(WebPicture, CellsInThePcColours) {
  const Fuente f = Prueba();
  Pintor p(f);
  Pantalla s;
  // Every foreground on every background, one cell each.
  for (int a = 0; a < 256; ++a) s.pon(a % 80 + 1, a / 80 + 1, 0xDB, static_cast<unsigned char>(a));
  // The 256 attributes end at cell (16, 4), so row 10 is free. 0x4E is foreground 14 on background
  // 4, and a blank must show only the 4.
  s.pon(1, 10, ' ', 0x4E);
  p.pinta(s.c.data());
  for (int a = 0; a < 256; ++a) {
    const int x = (a % 80) * 8, y = (a / 80) * 16;
    EXPECT_EQ(p.pixel(x + 3, y + 5), kPaleta[a & 15]) << "attribute " << a;
  }
  EXPECT_EQ(p.pixel(4, 9 * 16 + 8), kPaleta[4]) << "a blank shows its background";
  EXPECT_EQ(kPaleta[6], 0xAA5500u) << "PC brown is not dark yellow";
}

TEST(WebPicture, GlyphsAreDrawnAtTheirCell) {
  const Fuente f = Prueba();
  Pintor p(f);
  Pantalla s;
  s.pon(3, 2, 'A', 0x1F);
  p.pinta(s.c.data());
  // Cell (3, 2) starts at pixel (16, 16). With attribute 0x1F the glyph's one column takes colour
  // 15 and the rest colour 1.
  const int x = 2 * 8, y = 16;
  EXPECT_EQ(p.pixel(x, y), kPaleta[15]);
  EXPECT_EQ(p.pixel(x, y + 15), kPaleta[15]);
  EXPECT_EQ(p.pixel(x + 1, y), kPaleta[1]);
  EXPECT_EQ(p.pixel(x - 1, y), kPaleta[0]) << "the cell before is untouched";
}

TEST(WebPicture, LinesJoinAcrossCells) {
  const Fuente f = Prueba();
  Pintor p(f);
  Pantalla s;
  for (int x = 10; x <= 12; ++x) s.pon(x, 5, 0xC4, 0x07);
  p.pinta(s.c.data());
  // Three cells make 24 pixels, 72 to 95; a gap at a cell's edge would fail here.
  for (int px = 9 * 8; px < 12 * 8; ++px) EXPECT_EQ(p.pixel(px, 4 * 16 + 7), kPaleta[7]) << px;
}

TEST(WebPicture, OnlyChangedCellsAreDrawnAgain) {
  const Fuente f = Prueba();
  Pintor p(f);
  Pantalla s;
  // A new painter has drawn nothing yet, so the first call covers the whole picture even though
  // the cells are blank.
  const Zona todo = p.pinta(s.c.data());
  EXPECT_EQ(todo.w, kWidth);
  EXPECT_EQ(todo.h, kHeight);
  EXPECT_EQ(p.pinta(s.c.data()).w, 0) << "nothing changed";
  s.pon(5, 3, 'A', 0x07);
  s.pon(7, 4, 'A', 0x70);
  // One rectangle encloses both changes: columns 5 to 7 and rows 3 to 4 give x 32, y 32, 24 wide
  // and 32 high.
  const Zona z = p.pinta(s.c.data());
  EXPECT_EQ(z.x, 4 * 8);
  EXPECT_EQ(z.y, 2 * 16);
  EXPECT_EQ(z.w, 3 * 8);
  EXPECT_EQ(z.h, 2 * 16);
  EXPECT_TRUE(p.filaCambiada(3));
  EXPECT_TRUE(p.filaCambiada(4));
  EXPECT_FALSE(p.filaCambiada(5));
  s.pon(7, 4, 'A', 0x71);  // the attribute alone
  EXPECT_EQ(p.pinta(s.c.data()).w, 8);
}

TEST(WebPicture, RowsAsText) {
  const Fuente f = Prueba();
  Pintor p(f);
  Pantalla s;
  // Split because a hex escape takes in every hex digit after it, and the letter a is one.
  const char* fila =
      "\xC9\xCD Ca\xA4"
      "a ";
  for (int x = 1; fila[x - 1] != 0; ++x) s.pon(x, 1, static_cast<unsigned char>(fila[x - 1]), 7);
  s.pon(9, 2, 0xB1, 7);
  p.pinta(s.c.data());
  EXPECT_EQ(p.texto(1),
            "\xE2\x95\x94\xE2\x95\x90 Ca\xC3\xB1"
            "a")
      << "trailing blanks dropped";
  // Only trailing blanks go; the eight before column 9 stay, so text keeps its column.
  EXPECT_EQ(p.texto(2), "        \xE2\x96\x92");
  EXPECT_EQ(p.texto(3), "");
  EXPECT_EQ(utf8("Adi\xA2s\nya"), "Adi\xC3\xB3s\nya");
}

TEST(WebPicture, WhatTheFocusAnnounces) {
  const Fuente f = Prueba();
  Pintor p(f);
  Pantalla s;
  const auto escribe = [&s](int x, int y, const char* t, unsigned char attr) {
    for (; *t != 0; ++t, ++x) s.pon(x, y, static_cast<unsigned char>(*t), attr);
  };
  // Written first, so that the title bar replaces columns 5 onwards and leaves shade on both
  // sides.
  for (int x = 1; x <= 80; ++x) s.pon(x, 3, 0xB1, 0x17);  // the desktop's shade
  // A title bar: the frame, the close button and the title.
  escribe(5, 3, "\xC9\xCD[\xFE]\xCD Clientes \xCD\xCD\xBB", 0x1F);
  // A bar with its item lit, and a pull-down's lit item between frames.
  escribe(1, 1, "  \xF0  Datos  ", 0x70);
  escribe(10, 1, " Actualiza ", 0x20);
  escribe(1, 5, "\xB3 Uno    \xB3", 0x70);
  escribe(2, 5, " Nuevo   F3 ", 0x20);
  // A form: a label, and below it two boxes side by side.
  escribe(2, 10, "Precio:", 0x70);
  escribe(31, 10, "Cantidad:", 0x70);
  escribe(1, 11, " ", 0x70);
  escribe(2, 11, " $ 2,50                     ", 0x17);
  escribe(30, 11, " ", 0x70);
  escribe(31, 11, " 4           ", 0x17);
  escribe(44, 11, " ", 0x70);
  p.pinta(s.c.data());
  const struct {
    int x, y;
    bool campo;
    const char* texto;
    int desde;
  } casos[] = {
      {12, 3, false, "Clientes", 11},    {11, 1, false, "Actualiza", 10},
      {3, 5, false, "Nuevo F3", 2},      {9, 11, true, "Precio: $ 2,50", 2},
      {33, 11, true, "Cantidad: 4", 31}, {40, 3, false, "", 40},  // the desktop alone
  };
  for (const auto& c : casos) {
    // The start column counts the item's leading blank: Actualiza begins at 11 but its lit run at
    // 10. Runs of blanks shrink to one, as in Nuevo F3, and a field gets the label above its own
    // box. Where there are no words, the column asked for comes back.
    const Pintor::Anuncio a = p.anuncio(c.x, c.y, c.campo);
    EXPECT_EQ(a.texto, c.texto) << c.x << "," << c.y;
    EXPECT_EQ(a.desde, c.desde) << c.x << "," << c.y;
  }
  EXPECT_EQ(p.anuncio(33, 11, true).rotulo, "Cantidad:");
}

}  // namespace
}  // namespace plat::web
