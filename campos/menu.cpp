// The menu tree of campos.
#include "menus.h"

namespace {

constexpr ItemMenu kDatosActualiza[] = {
    {MNU_ITEM, 5, "&Datos", "Modificacion de los datos", 1, 1},
    {MNU_ITEM, 15, "&Consultar     F2", "Muestra informacion sobre un campo", 2, 1},
    {MNU_ITEM, 6, "&Nuevo         F3", "Muestra dialogo para introducir un nuevo campo", 2, 1},
    {MNU_ITEM, 7, "&Borrar        F4", "Borra un campo existente de la memoria", 2, 1},
    {MNU_SEPARATOR, 8, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, 9, "&Salir      Alt+X", "Sale del programa", 2, 1},
    {MNU_ITEM, 10, "&Actualiza", "Actualiza los datos en las ventanas", 1, 1},
    {MNU_ITEM, 11, "&Memoria", "Actualiza los datos en la ventana de memoria", 2, 1},
    {MNU_ITEM, 12, "&Pila", "Actualiza los datos en la ventana de pila", 2, 1},
    {MNU_ITEM, 30, "&Estructura", "Actualiza los datos en la ventana de la estructura", 2, 1},
    {MNU_SEPARATOR, 13, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, 14, "&Todo      F7", "Actualiza los datos en todas las ventanas", 2, 1},
};

constexpr ItemMenu kVentanas[] = {
    {MNU_ITEM, 24, "Estr&uctura", "Abre la ventana con la estructura", 2, 1},
    {MNU_ITEM, 25, "&Mensajes", "Abre la ventana de mensajes", 2, 1},
    {MNU_ITEM, 26, "M&emoria", "Abre la ventana del contenido de memoria", 2, 1},
    {MNU_ITEM, 27, "&Pila", "Abre la ventana del contenido de la pila", 2, 1},
};

}  // namespace

void programa::DeclaraMenu(CDesk& desk) {
  DeclaraItems(desk, kMenuSistema);
  DeclaraItems(desk, kDatosActualiza);
  DeclaraItems(desk, kMenuVentana);
  DeclaraItems(desk, kVentanas);
  DeclaraItems(desk, kMenuAyuda);
}
