// Entry of arboles.
#include "arranque.h"

int main() { return arranque::Ejecuta(); }
