#include "arranque.h"

#include "terminal.h"
#include "ventanas.h"

using namespace utils;

namespace arranque {

namespace {

// Reads keys and the mouse until Alt+X, sleeping while nothing happens.
void Bucle() {
  auto& p = plat::current();
  for (;;) {
    MouseActualiza();
    const unsigned char code = Get_Scan_Code();
    if (code == KEY_X && Get_Control_Keys(plat::kShiftAlt) != 0) return;
    if (code == 0) p.idle(-1);
  }
}

}  // namespace

int Ejecuta() {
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
    Bucle();
    delete desk;
  }
  p.setTextColours(LIGHTGRAY, BLACK);
  p.clearScreen();
  p.flush();
  term.reset();  // the terminal is the user's again
  return 0;
}

}  // namespace arranque
