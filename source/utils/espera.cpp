#include "espera.h"

#include "diferencias.h"
#include "platform.h"
#include "utils.h"

namespace espera {

bool QuedaEntrada() {
  auto& p = plat::current();
  return p.mousePending() || (utils::LB == 0 && p.keyWaiting());
}

namespace {

// Sleeps at most `ms` (negative: until input), and no later than the
// clock's next second in the program that shows one.
void Dormir(int ms) {
  if (QuedaEntrada()) return;
  auto& p = plat::current();
  const bool reloj = programa::kDiferencias.elementoEstado == programa::ElementoEstado::kReloj;
  if (reloj && (ms < 0 || p.msToNextSecond() < ms)) ms = p.msToNextSecond();
  p.idle(ms);
}

}  // namespace

void Duerme() { Dormir(-1); }

void DuermeHasta(long long momento) {
  const long long falta = momento - plat::current().nowMs();
  Dormir(falta <= 0 ? 0 : static_cast<int>(falta > 60000 ? 60000 : falta));
}

}  // namespace espera
