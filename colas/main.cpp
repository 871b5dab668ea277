// Entry of colas.
#include "arranque.h"

int main() { return arranque::Ejecuta(); }
