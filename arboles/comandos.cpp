// The commands of arboles that the desktop hands on.
#include "ventanas.h"

namespace programa {

Resultado Comando(CDesk&, unsigned int) { return Resultado::kNoEs; }

}  // namespace programa
