#include "arranque.h"

#include "terminal.h"
#include "ventanas.h"

using namespace utils;

namespace arranque {

bool QuedaEntrada() {
  auto& p = plat::current();
  return p.mousePending() || (LB == 0 && p.keyWaiting());
}

void Corre(CDesk& desk, Preparacion prepara) {
  programa::DeclaraMenu(desk);
  desk.PaintMenu();
  for (unsigned int id : programa::kVentanasFijas) desk.MenuAccion(id);
  if (prepara != nullptr) prepara(desk);

  auto& p = plat::current();
  constexpr bool reloj = programa::kElementoEstado == programa::ElementoEstado::kReloj;
  // Each pass takes one mouse change and, with the button up, one key;
  // only when nothing it can take is queued does the program sleep.
  while (desk.OnFly() != 0)
    if (!QuedaEntrada()) p.idle(reloj ? p.msToNextSecond() : -1);
}

int Ejecuta(Preparacion prepara) {
  auto term = plat::openTerminal();
  if (!term) return 1;
  plat::install(term.get());
  auto& p = plat::current();
  p.setTextColours(LIGHTGRAY, BLACK);
  p.clearScreen();
  {
    auto* desk = Nuevo<CDesk>();
    if (desk == nullptr) {
      beep();
      CDesk::Terminate(1);
    }
    Corre(*desk, prepara);
    delete desk;
  }
  p.setTextColours(LIGHTGRAY, BLACK);
  p.clearScreen();
  p.flush();
  term.reset();  // the terminal is the user's again
  return 0;
}

}  // namespace arranque
