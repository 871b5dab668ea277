// The life of a program: take the terminal, build the desktop, run it until
// the user leaves, take everything down and give the terminal back.
#pragma once

#include "utils.h"

class CDesk;

namespace arranque {

// What a program may do to its desktop once it is drawn, before the loop.
using Preparacion = void (*)(CDesk& desk);

// Declares the program's menu, draws the bar and opens the standing
// windows: the desktop as the user first sees it.
void Inicia(CDesk& desk);

// Inicia, then `prepara` if given, then the event loop until it ends,
// sleeping while nothing happens.
void Corre(CDesk& desk, Preparacion prepara = nullptr);

// Runs passes of the event loop until the program may sleep: while input
// it can take is queued, then one pass more, which finishes what the last
// input left for the next pass (a press held past a closing menu is
// hit-tested there). 0 when the program ends, else 1.
unsigned char Pasadas(CDesk& desk);

// Takes the machine the program runs on (the terminal, a web page): null,
// after telling the user why, when it cannot be had.
using AbrePlataforma = utils::AbrePlataforma;

// Where the program keeps its session as it grows: in the user's state
// folder (the programs in a terminal), or not at all (the web page, which
// keeps it in its own way; the tests' programs).
enum class Sesion { kNinguna, kEnDisco };

// The whole life of the program: the command line is answered first (see
// argumentos.h) and the lesson it names read and checked (lecciones.h);
// otherwise Corre on the platform `abre` gives, which the program's entry
// chooses, and the closing lines once it was given back. The exit status.
int Ejecuta(int argc, const char* const* argv, AbrePlataforma abre, Preparacion prepara = nullptr,
            Sesion sesion = Sesion::kNinguna);

}  // namespace arranque
