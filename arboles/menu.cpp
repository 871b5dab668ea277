// The menu tree of arboles.
#include "comandos.h"
#include "menus.h"

namespace {

using namespace arboles;

// The fifth value is 1 on "&Clientes" and "&Facturas" and 2 on the rows under each, so a row
// belongs to the nearest level-1 row above it and moving it past "&Facturas" changes its menu. The
// letters after "&" differ within each group: C, B, o, L, S in the first and C, o, B, L, i in the
// second. A new row needs a letter its group does not use yet.
constexpr ItemMenu kClientesFacturas[] = {
    {MNU_ITEM, kMenuClientes, "&Clientes", "Modificacion de los datos sobre clientes", 1, 1},
    {MNU_ITEM, kCrear, "&Crear", "Inserta un cliente en el arbol", 2, 1},
    {MNU_GRAYED, kBorrar, "&Borrar", "Borra un cliente del arbol binario", 2, 1},
    {MNU_ITEM, kConsultar, "C&onsultar", "Muestra informacion sobre un cliente", 2, 1},
    {MNU_SEPARATOR, kSeparadorClientes, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, kListaClientes, "&Lista clientes", "Muestra una lista de todos los clientes", 2, 1},
    {MNU_ITEM, comando::kSalir, "&Salir", "Sale del programa", 2, 1},
    {MNU_ITEM, kMenuFacturas, "&Facturas", "Modificacion de los datosen la caja 2", 1, 1},
    {MNU_ITEM, kCrearFactura, "&Crear factura", "Agrega una factura a un cliente", 2, 1},
    {MNU_ITEM, kBorrarFactura, "B&orrar factura", "Borra una factura por su numero", 2, 1},
    {MNU_SEPARATOR, kSeparadorFacturas1, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, kBuscarFactura, "&Buscar factura", "Busca una factura en todos los clientes", 2, 1},
    {MNU_SEPARATOR, kSeparadorFacturas2, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
    {MNU_ITEM, kListaFacturas, "&Lista facturas", "Lista todas las facturas", 2, 1},
    {MNU_ITEM, kListaPorCliente, "L&ista por cliente", "Lista las facturas de un cliente", 2, 1},
};

// These rows are all level 2, with no heading of their own; `DeclaraMenu` declares them straight
// after `kMenuVentana`.
constexpr ItemMenu kVentanas[] = {
    {MNU_ITEM, kAbreClientes, "C&lientes", "Abre la ventana para la lista de clientes", 2, 1},
    {MNU_ITEM, kAbreFacturas, "&Facturas", "Abre la ventana para la lista de facturas", 2, 1},
    {MNU_GRAYED, kAbreMensajes, "&Mensajes", "Abre la ventana de mensajes", 2, 1},
};

}  // namespace

// The order of the calls is the order of declaration, so the two window tables must stay next to
// each other.
void programa::DeclaraMenu(CDesk& desk) {
  DeclaraItems(desk, kMenuSistema);
  DeclaraItems(desk, kClientesFacturas);
  DeclaraItems(desk, kMenuVentana);
  DeclaraItems(desk, kVentanas);
  DeclaraItems(desk, kMenuAyuda);
}
