// A program for the end-to-end tests: the colas desktop with its standing
// windows closed and one window open, 30 x 8 at column 10, row 5, to move,
// resize, zoom and close through a real terminal.
#include "arranque.h"
#include "terminal.h"
#include "ventanas.h"

int main(int argc, char** argv) {
  return arranque::Ejecuta(argc, argv, plat::openTerminal, [](CDesk& desk) {
    desk.MenuAccion(22);  // close all
    desk.Create("Prueba", 0x00FB, 5, 10, 5, 30, 8);
  });
}
