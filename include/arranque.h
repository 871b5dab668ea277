// The life of a program: take the terminal, build the desktop, run it until
// the user leaves, take everything down and give the terminal back.
#pragma once

namespace arranque {

int Ejecuta();

}  // namespace arranque
