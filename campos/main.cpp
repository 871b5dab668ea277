// Entry of campos.
#include "arranque.h"

int main() { return arranque::Ejecuta(); }
