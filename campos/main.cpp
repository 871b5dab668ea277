// Entry of campos: the program on the terminal.
#include "arranque.h"
#include "terminal.h"

// In a terminal the session is kept in the user's state folder.
int main(int argc, char** argv) {
  return arranque::Ejecuta(argc, argv, plat::openTerminal, nullptr, arranque::Sesion::kEnDisco);
}
