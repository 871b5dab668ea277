// A program for the end-to-end tests: the arboles desktop with a dialog
// open from the start. With no argument, the form of a new invoice, then a
// message box with what the form gave back; with "mensajes", three message
// boxes one after the other. Then the desktop, until Alt+X.
#include <cstdio>
#include <cstring>

#include "arranque.h"
#include "miembros.h"
#include "terminal.h"
#include "ventanas.h"

namespace {

bool mensajes = false;

void Formulario(CDesk& desk) {
  char a1[41] = "", a2[41] = "";
  std::uint32_t a3 = 0;
  std::int16_t a4 = 0;
  date f{};
  if (desk.Miembros().ask_info("Nueva factura...", "Cliente: Perez", "Factura Numero: 1",
                               "Codigo:", a1, "Descripcion:", a2, "Precio unitario:", &a3,
                               "Cantidad:", &a4, &f) == 0) {
    desk.Miembros().mensaje("Cancelado", "Nada escrito.");
    return;
  }
  char l1[100], l2[100];
  std::snprintf(l1, sizeof l1, "%s|%s", a1, a2);
  std::snprintf(l2, sizeof l2, "%lu x %d %02d/%02d/%d", static_cast<unsigned long>(a3), a4,
                f.da_day, f.da_mon, f.da_year);
  desk.Miembros().mensaje("Aceptado", l1, l2);
}

}  // namespace

int main(int argc, char** argv) {
  mensajes = argc > 1 && std::strcmp(argv[1], "mensajes") == 0;
  // The program's own argument is not for the command line of arboles.
  return arranque::Ejecuta(1, argv, plat::openTerminal, [](CDesk& desk) {
    if (!mensajes) return Formulario(desk);
    desk.Miembros().mensaje("Uno", "Primer mensaje.");
    desk.Miembros().mensaje("Dos", "Segundo mensaje.");
    desk.Miembros().mensaje("Tres", "Tercer mensaje.");
  });
}
