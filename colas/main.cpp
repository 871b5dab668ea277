// Entry of colas.
#include "arranque.h"

int main(int argc, char** argv) { return arranque::Ejecuta(argc, argv); }
