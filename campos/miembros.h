// The program's own members of the desktop in campos.
#pragma once

#include <cstdint>

#include "nodo.h"

class CDesk;

namespace programa {

// The program's own members of the desktop: the chain of fields, which
// hangs from a head that is not a field, and what campos draws from it.
// The free bytes, `Mem`, and the indicator's `MemOld` are the desktop's
// own, since its event loop shows them.
struct MiembrosDesk {
  // Makes the chain's head, which frees every block; without memory for it
  // the program beeps and ends with status 1.
  explicit MiembrosDesk(CDesk& d);
  // Destroys every field in chain order, then the head.
  ~MiembrosDesk();
  MiembrosDesk(const MiembrosDesk&) = delete;
  MiembrosDesk& operator=(const MiembrosDesk&) = delete;

  // Appends a field, counting its bytes in `Mem`.
  void Agrega(campos::Nodo* N);
  // Field number n (1 to Campos, in order of creation), or null.
  campos::Nodo* Dato(int n) const;
  // Takes field number n out of the chain and destroys it, which frees its
  // blocks.
  void Borra(int n);

  // Draws block `Lugar` (1 to 60) holding `Byte` in colour `Color` into
  // `screen`, the active window's content: its bits, its value in
  // hexadecimal and its character, in columns 15 cells apart filled from
  // the window's right side, each from its bottom row up.
  void Blocks(int Lugar, int Color, char Byte, unsigned char* screen);
  // The field's type name, the text of its first element and "(ARREGLO)"
  // for an array (else an empty text).
  void QueEs(char (&tipo)[14], char (&nume)[19], char (&arreglo)[10],
             const campos::Nodo* NAux) const;

  CDesk& desk;  // the desktop these members belong to, whose `Mem` counts the bytes in use
  campos::Nodo* NBase = nullptr;
  campos::Nodo* NTope = nullptr;
  std::int16_t Campos = 0;
  std::int16_t CamposOld = 1;  // read by nothing
};

}  // namespace programa
