#include "arranque.h"

#include "argumentos.h"
#include "espera.h"
#include "ventanas.h"

using namespace utils;

namespace arranque {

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

int Ejecuta(int argc, const char* const* argv, AbrePlataforma abre, Preparacion prepara) {
  if (const auto estado = argumentos::Atiende(argc, argv)) return *estado;
  if (!TomaPlataforma(abre)) return 1;
  LimpiaPantalla();
  {
    auto* desk = Nuevo<CDesk>();
    if (desk == nullptr) {
      beep();
      CDesk::Terminate(1);
    }
    Corre(*desk, prepara);
    delete desk;
  }
  DejaPlataforma(programa::Despedida());
  return 0;
}

}  // namespace arranque
