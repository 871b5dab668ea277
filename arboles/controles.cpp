/*
 * Draws captions, buttons and frames cell by cell with print into the buffer passed in. button
 * draws its caption through printb and hides the mouse pointer meanwhile; printb and Borde3D leave
 * the pointer alone.
 */
#include "controles.h"

#include "utils.h"

using namespace utils;

void printb(int x, int y, const char* str, int fc, int bc, unsigned char* screen, int press) {
  bool marcado = false;
  for (; *str != '\0'; ++str) {
    // The mark takes no cell, as x advances only when a character is printed.
    if (*str == '&') {
      marcado = true;
      continue;
    }
    print(x++, y, *str, marcado && press == 0 ? RED : fc, bc, screen);
    marcado = false;
  }
}

void button(int press, int x, int y, const char* caption, int col, unsigned char* screen) {
  struct Colores {
    int cara, sombra;
  };
  static constexpr Colores kColores[] = {{GREEN, LIGHTGRAY}, {LIGHTGRAY, RED}, {GREEN, BLUE}};
  // A colour set outside 0 to 2 falls back to set 0.
  const Colores c = kColores[col >= 0 && col <= 2 ? col : 0];
  const int L = utils::strlen(caption);
  const int p = press != 0 ? 1 : 0;
  const int t = press != 0 ? WHITE : BLACK;
  MouseHide();
  print(x + p, y, ' ', t, c.cara, screen);
  printb(x + p + 1, y, caption, t, c.cara, screen, press);
  print(x + p + L + 1, y, ' ', t, c.cara, screen);
  // With L = 4, a released face spans x to x + 5 and its side shadow is at x + 6. Pressed, the
  // face moves one cell right over that shadow, so column x and the row below are blanked.
  if (press == 0) {
    print(x + L + 2, y, '\xDC', BLACK, c.sombra, screen);
    for (int i = x + 1; i <= x + L + 2; ++i) print(i, y + 1, '\xDF', BLACK, c.sombra, screen);
  } else {
    print(x, y, ' ', BLACK, c.sombra, screen);
    for (int i = x + 1; i <= x + L + 2; ++i) print(i, y + 1, ' ', BLACK, c.sombra, screen);
  }
  MouseShow();
}

void Borde3D(int ix, int iy, int iancho, int ialto, unsigned char* Contenido) {
  for (int y = iy; y < iy + ialto; ++y) {
    print(ix, y, '\xB3', WHITE, LIGHTGRAY, Contenido);
    print(ix + iancho, y, '\xB3', DARKGRAY, LIGHTGRAY, Contenido);
  }
  for (int x = ix; x < ix + iancho; ++x) {
    print(x, iy, '\xC4', WHITE, LIGHTGRAY, Contenido);
    print(x, iy + ialto, '\xC4', DARKGRAY, LIGHTGRAY, Contenido);
  }
  // Corners go last because the side loops have already drawn lines through three of these cells.
  print(ix, iy, '\xDA', WHITE, LIGHTGRAY, Contenido);
  print(ix + iancho, iy, '\xBF', DARKGRAY, LIGHTGRAY, Contenido);
  print(ix, iy + ialto, '\xC0', WHITE, LIGHTGRAY, Contenido);
  print(ix + iancho, iy + ialto, '\xD9', DARKGRAY, LIGHTGRAY, Contenido);
}
