#include "espera.h"

#include "diferencias.h"
#include "platform.h"
#include "utils.h"

namespace espera {

bool QuedaEntrada() {
  auto& p = plat::current();
  return p.mousePending() || (utils::LB == 0 && p.keyWaiting());
}

void Duerme() {
  if (QuedaEntrada()) return;
  auto& p = plat::current();
  const bool reloj = programa::kDiferencias.elementoEstado == programa::ElementoEstado::kReloj;
  p.idle(reloj ? p.msToNextSecond() : -1);
}

}  // namespace espera
