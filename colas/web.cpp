// Entry of colas: the program in a web page.
#include "web.h"

#include "arranque.h"

int main(int argc, char** argv) { return arranque::Ejecuta(argc, argv, plat::openWeb); }
