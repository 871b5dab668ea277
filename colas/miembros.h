// The program's own members of the desktop in colas.
#pragma once

#include <cstdint>

#include "lista.h"

class CDesk;

namespace programa {

// The five boxes (box n is caja[n - 1]) and the state of the random
// generator, which starts at 1 in every run.
struct MiembrosDesk {
  explicit MiembrosDesk(CDesk&) {}

  lista caja[5];
  std::uint32_t azar = 1;
};

}  // namespace programa
