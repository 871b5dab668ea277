/*
 * Idles a waiting loop, unless input is already pending.
 */
#include "espera.h"

#include "programa.h"
#include "utils.h"

namespace espera {

bool QuedaEntrada() {
  auto& p = plat::current();
  // A key left unread during a press must not count, or the loop would spin.
  return p.mousePending() || (utils::LB == 0 && p.keyWaiting());
}

void Duerme() {
  if (QuedaEntrada()) return;
  auto& p = plat::current();
  constexpr bool reloj = programa::kElementoEstado == programa::ElementoEstado::kReloj;
  p.idle(reloj ? p.msToNextSecond() : -1);
}

}  // namespace espera
