/*
 * Takes a program from its command line to its exit status. Ejecuta settles the arguments and the
 * lesson, opens the platform and builds the desktop, then alternates Pasadas, which works while
 * there is input, with a sleep until more comes. Corre runs the same loop on a desktop its caller
 * owns, with the platform already installed.
 */
#include "arranque.h"

#include <cstdio>
#include <string>

#include "argumentos.h"
#include "espera.h"
#include "lecciones.h"
#include "ventanas.h"

using namespace utils;

namespace arranque {

// Returns 1, time to sleep, only after two passes in a row that leave no input waiting; input in
// between starts the count again. Returns 0 when OnFly ends the program.
unsigned char Pasadas(CDesk& desk) {
  bool asentada = false;
  for (;;) {
    if (desk.OnFly() == 0) return 0;
    if (espera::QuedaEntrada())
      asentada = false;
    else if (asentada)
      return 1;
    else
      asentada = true;
  }
}

void Inicia(CDesk& desk) {
  programa::DeclaraMenu(desk);
  desk.PaintMenu();
  for (unsigned int id : programa::kDiferencias.ventanasFijas) desk.MenuAccion(id);
}

void Corre(CDesk& desk, Preparacion prepara) {
  Inicia(desk);
  if (prepara != nullptr) prepara(desk);

  while (Pasadas(desk) != 0) espera::Duerme();
}

int Ejecuta(int argc, const char* const* argv, AbrePlataforma abre, Preparacion prepara,
            Sesion sesion) {
  if (const auto estado = argumentos::Atiende(argc, argv)) return *estado;
  // The lesson to start with is read and checked before the terminal is
  // taken: a file refused is said on standard error, as a usage error.
  lecciones::Inicio inicio;
  if (std::string error; !lecciones::Prepara(argumentos::Lee(argc, argv),
                                              sesion == Sesion::kEnDisco, inicio, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (!TomaPlataforma(abre)) return 1;
  LimpiaPantalla();
  std::string nota;
  {
    auto* desk = Nuevo<CDesk>();
    if (desk == nullptr) {
      beep();
      CDesk::Terminate(1);
    }
    Inicia(*desk);
    lecciones::Empieza(*desk, inicio);
    lecciones::EmpiezaEnNavegador(*desk);
    if (prepara != nullptr) prepara(*desk);
    while (Pasadas(*desk) != 0) espera::Duerme();
    // Taken while the desktop still exists, because the farewell is printed after it is deleted.
    nota = lecciones::Nota(*desk);
    delete desk;
  }
  DejaPlataforma(programa::Despedida() + nota);
  return 0;
}

}  // namespace arranque
