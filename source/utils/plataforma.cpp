// The platform's life while the program runs, and what of it the toolkit
// needs besides the screen and the input: the allocation gate, the focus
// point and the program's end.
#include <cstdlib>

#include "headless.h"
#include "platform.h"
#include "utils.h"

namespace utils {

namespace {

// The platform TomaPlataforma opened, until DejaPlataforma closes it.
std::unique_ptr<plat::Platform> abierta;

}  // namespace

bool TomaPlataforma(AbrePlataforma abre) {
  abierta = abre();
  if (!abierta) return false;
  plat::install(abierta.get());
  return true;
}

void DejaPlataforma(std::string_view despedida) {
  LimpiaPantalla();
  plat::current().leave(despedida);
  plat::install(nullptr);
  abierta.reset();
}

bool PermiteReserva() { return plat::current().allowAllocation(); }

void SigueFoco(FuenteDeFoco f) { plat::current().setFocusSource(std::move(f)); }

void SalDelPrograma(int code) {
  plat::current().exitProgram(code);
  std::abort();  // not reached: the platform ends the program
}

void EnSeco(const std::function<void()>& f) {
  plat::Headless seco;
  plat::install(&seco);
  f();
  plat::install(nullptr);
}

}  // namespace utils
