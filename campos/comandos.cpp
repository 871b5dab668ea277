// The commands of campos: the field dialogs, the windows of its memory, the
// About box, and the closing lines.
#include "comandos.h"

#include "acerca.h"
#include "dialogos.h"
#include "ventanas.h"
#include "vistas.h"

using namespace utils;

namespace campos {

namespace {

// The credits of the About box and the closing lines.
constexpr const char* kNombres[] = {"Equipo de ventanas y menus", "Equipo de campos",
                                    "Equipo de pruebas y manuales"};
constexpr LineaAcerca kAcerca[] = {
    {3, 2, BLUE, creditos::kInstitucion}, {9, 3, BLUE, "Estructuras de datos"},
    {11, 4, RED, "Campos Est\xA0ticos"},  {6, 5, DARKGRAY, creditos::kGrupo},
    {7, 6, BLACK, kNombres[0]},           {7, 7, BLACK, kNombres[1]},
    {7, 8, BLACK, kNombres[2]},           {3, 10, DARKGRAY, creditos::kAutoria},
};

// A window's content rebuilt, then the active window (that one) painted:
// the Actualiza and Ventana items of Memoria, Pila and Estructura.
void Actualiza(CDesk& d, void (*construye)(CDesk&)) {
  construye(d);
  MouseHide();
  d.PintaActiva();
  MouseShow();
}

}  // namespace

}  // namespace campos

namespace programa {

using namespace campos;

Resultado Comando(CDesk& d, unsigned int nID) {
  switch (nID) {
    case kNuevo:
      NuevoDato(d);
      break;
    case kBorrar:
      BorraDato(d);
      break;
    case kConsultar:
      ConsultaDato(d);
      break;
    case kMemoria:
    case kAbreMemoria:
      campos::Actualiza(d, Memoria);
      break;
    case kPila:
    case kAbrePila:
      campos::Actualiza(d, campos::Pila);
      break;
    case kEstructura:
    case kAbreEstructura:
      campos::Actualiza(d, Estructura);
      break;
    case kTodo:
      Refresca(d);
      break;
    case kAbreMensajes:
      Mensajes(d);
      break;
    case comando::kAcercaDe:
      AcercaDe(d, kAcerca);
      break;
    default:
      return Resultado::kNoEs;
  }
  return Resultado::kHecho;
}

std::string Despedida() {
  return TextoDespedida("Tema 10: Campos est\xA0ticos en memoria.", "Noviembre - 1998.", kNombres,
                        " \xFE ");
}

}  // namespace programa
