// The menu tree of arboles.
#include "menus.h"

namespace {

constexpr ItemMenu kClientesFacturas[] = {
    {MNU_ITEM, 5, "&Clientes", "Modificacion de los datos sobre clientes", 1, 1},
    {MNU_ITEM, 6, "&Crear", "Inserta un cliente en el arbol", 2, 1},
    {MNU_GRAYED, 7, "&Borrar", "Borra un cliente del arbol binario", 2, 1},
    {MNU_ITEM, 8, "C&onsultar", "Muestra informacion sobre un cliente", 2, 1},
    {MNU_SEPARATOR, 11, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, 38, "&Lista clientes", "Muestra una lista de todos los clientes", 2, 1},
    {MNU_ITEM, 9, "&Salir", "Sale del programa", 2, 1},
    {MNU_ITEM, 13, "&Facturas", "Modificacion de los datosen la caja 2", 1, 1},
    {MNU_ITEM, 33, "&Crear factura", "Agrega una factura a un cliente", 2, 1},
    {MNU_ITEM, 31, "B&orrar factura", "Borra una factura por su numero", 2, 1},
    {MNU_SEPARATOR, 37, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, 14, "&Buscar factura", "Busca una factura en todos los clientes", 2, 1},
    {MNU_SEPARATOR, 51, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, 61, "&Lista facturas", "Lista todas las facturas", 2, 1},
    {MNU_ITEM, 32, "L&ista por cliente", "Lista las facturas de un cliente", 2, 1},
};

constexpr ItemMenu kVentanas[] = {
    {MNU_ITEM, 24, "C&lientes", "Abre la ventana para la lista de clientes", 2, 1},
    {MNU_ITEM, 26, "&Facturas", "Abre la ventana para la lista de facturas", 2, 1},
    {MNU_GRAYED, 25, "&Mensajes", "Abre la ventana de mensajes", 2, 1},
};

}  // namespace

void programa::DeclaraMenu(CDesk& desk) {
  DeclaraItems(desk, kMenuSistema);
  DeclaraItems(desk, kClientesFacturas);
  DeclaraItems(desk, kMenuVentana);
  DeclaraItems(desk, kVentanas);
  DeclaraItems(desk, kMenuAyuda);
}
