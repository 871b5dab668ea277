// The controls arboles draws: buttons released and pressed, a caption with
// its hot key letter, a raised box.
#include "controles.h"

#include <string>

#include "arboles_fixture.h"
#include "glifos.h"

using namespace utils;

namespace {

// The controls hide the pointer while they draw: on a platform of their
// own, whatever the tests before them left the pointer's state in.
class Controles : public HeadlessTest {};

TEST_F(Controles, ButtonReleasedAndPressedInEachColourSet) {
  struct Case {
    int col;
    int cara, sombra;
  };
  const Case cases[] = {{0, GREEN, LIGHTGRAY}, {1, LIGHTGRAY, RED}, {2, GREEN, BLUE}};
  for (const Case& c : cases) {
    Buffer b(' ', 0x07);
    button(0, 10, 12, "&Aceptar", c.col, b.bytes);
    ExpectCells(b.bytes, 10, 12, " ", A(BLACK, c.cara));
    ExpectCells(b.bytes, 11, 12, "A", A(RED, c.cara));
    ExpectCells(b.bytes, 12, 12, "ceptar ", A(BLACK, c.cara));
    ExpectCells(b.bytes, 19, 12, glifos::Cp437("▄"), A(BLACK, c.sombra));
    ExpectCells(b.bytes, 11, 13, glifos::Cp437("▀", 9), A(BLACK, c.sombra));
    ExpectCells(b.bytes, 10, 13, " ", 0x07);  // untouched
    ExpectCells(b.bytes, 20, 12, " ", 0x07);

    button(1, 10, 12, "&Aceptar", c.col, b.bytes);
    ExpectCells(b.bytes, 10, 12, " ", A(BLACK, c.sombra));
    ExpectCells(b.bytes, 11, 12, " Aceptar ", A(WHITE, c.cara));
    ExpectCells(b.bytes, 11, 13, std::string(9, ' '), A(BLACK, c.sombra));
    ExpectCells(b.bytes, 20, 12, " ", 0x07);
  }
}

TEST_F(Controles, CaptionWithItsHotKeyLetter) {
  Buffer b(' ', 0x07);
  printb(3, 4, "C&ancelar", BLACK, GREEN, b.bytes, 0);
  ExpectCells(b.bytes, 3, 4, "C", A(BLACK, GREEN));
  ExpectCells(b.bytes, 4, 4, "a", A(RED, GREEN));
  ExpectCells(b.bytes, 5, 4, "ncelar", A(BLACK, GREEN));
  ExpectCells(b.bytes, 11, 4, " ", 0x07);  // exactly the visible characters
  printb(3, 5, "C&ancelar", WHITE, GREEN, b.bytes, 1);
  ExpectCells(b.bytes, 3, 5, "Cancelar", A(WHITE, GREEN));
}

TEST_F(Controles, RaisedBox) {
  Buffer b(' ', 0x07);
  Borde3D(1, 4, 67, 16, b.bytes);
  const unsigned char luz = A(WHITE, LIGHTGRAY), sombra = A(DARKGRAY, LIGHTGRAY);
  ExpectCells(b.bytes, 1, 4, glifos::Cp437("┌"), luz);
  ExpectCells(b.bytes, 2, 4, glifos::Cp437("─", 66), luz);
  ExpectCells(b.bytes, 68, 4, glifos::Cp437("┐"), sombra);
  for (int y = 5; y <= 19; ++y) {
    ExpectCells(b.bytes, 1, y, glifos::Cp437("│"), luz);
    ExpectCells(b.bytes, 68, y, glifos::Cp437("│"), sombra);
    ExpectCells(b.bytes, 2, y, " ", 0x07);
  }
  ExpectCells(b.bytes, 1, 20, glifos::Cp437("└"), luz);
  ExpectCells(b.bytes, 2, 20, glifos::Cp437("─", 66), sombra);
  ExpectCells(b.bytes, 68, 20, glifos::Cp437("┘"), sombra);
  ExpectCells(b.bytes, 69, 12, " ", 0x07);
}

}  // namespace
