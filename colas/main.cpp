// Entry of colas: the program on the terminal.
#include "arranque.h"
#include "terminal.h"

int main(int argc, char** argv) { return arranque::Ejecuta(argc, argv, plat::openTerminal); }
