// The shapes of the entries in each program's table of differences
// (programa.h in the program's folder).
#pragma once

class CDesk;

namespace programa {

// What the event loop keeps up to date at the left of the status line.
enum class ElementoEstado { kNinguno, kReloj, kMemoria };

// A function key the event loop answers with a command of the program.
struct TeclaComando {
  unsigned char tecla;  // scan code
  unsigned int comando;
};

// The command that rebuilds a window's contents after the user resized it.
struct ContenidoVentana {
  unsigned int ventana;  // window identifier
  unsigned int comando;
};

// What the program made of a command identifier.
enum class Resultado {
  kNoEs,   // not one of the program's commands
  kHecho,  // carried out
  kSalir,  // carried out, and the program ends
};

}  // namespace programa
