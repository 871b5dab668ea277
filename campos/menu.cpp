// The menu tree of campos.
#include "comandos.h"
#include "menus.h"

namespace {

using namespace campos;

// Hands the desktop the menu of campos as tables of rows, each with an identifier, a label and a
// description. The identifiers of the items are the ones programa::Comando switches on, except
// comando::kSalir, which has no case there and would come back as kNoEs.
constexpr ItemMenu kDatosActualiza[] = {
    {MNU_ITEM, kDatos, "&Datos", "Modificacion de los datos", 1, 1},
    {MNU_ITEM, kConsultar, "&Consultar     F2", "Muestra informacion sobre un campo", 2, 1},
    {MNU_ITEM, kNuevo, "&Nuevo         F3", "Muestra dialogo para introducir un nuevo campo", 2, 1},
    {MNU_ITEM, kBorrar, "&Borrar        F4", "Borra un campo existente de la memoria", 2, 1},
    {MNU_SEPARATOR, kSeparadorDatos, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, comando::kSalir, "&Salir      Alt+X", "Sale del programa", 2, 1},
    {MNU_ITEM, kActualiza, "&Actualiza", "Actualiza los datos en las ventanas", 1, 1},
    {MNU_ITEM, kMemoria, "&Memoria", "Actualiza los datos en la ventana de memoria", 2, 1},
    {MNU_ITEM, kPila, "&Pila", "Actualiza los datos en la ventana de pila", 2, 1},
    {MNU_ITEM, kEstructura, "&Estructura", "Actualiza los datos en la ventana de la estructura", 2,
     1},
    {MNU_SEPARATOR, kSeparadorActualiza, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, kTodo, "&Todo      F7", "Actualiza los datos en todas las ventanas", 2, 1},
};

// No row here is a bar item (level 1), so these continue whichever menu was declared before them.
// kAbreMemoria, kAbrePila and kAbreEstructura share their cases in Comando with the Actualiza
// items.
constexpr ItemMenu kVentanas[] = {
    {MNU_ITEM, kAbreEstructura, "Estr&uctura", "Abre la ventana con la estructura", 2, 1},
    {MNU_ITEM, kAbreMensajes, "&Mensajes", "Abre la ventana de mensajes", 2, 1},
    {MNU_ITEM, kAbreMemoria, "M&emoria", "Abre la ventana del contenido de memoria", 2, 1},
    {MNU_ITEM, kAbrePila, "&Pila", "Abre la ventana del contenido de la pila", 2, 1},
};

}  // namespace

void programa::DeclaraMenu(CDesk& desk) {
  DeclaraItems(desk, kMenuSistema);
  DeclaraItems(desk, kDatosActualiza);
  DeclaraItems(desk, kMenuVentana);
  // Has to follow kMenuVentana: declared after kDatosActualiza, these rows would trail the
  // Actualiza items.
  DeclaraItems(desk, kVentanas);
  DeclaraItems(desk, kMenuAyuda);
}
