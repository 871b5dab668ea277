// Identifiers of arboles's commands and windows, its own with the shared
// ones (comandos_comunes.h).
#pragma once

#include "comandos_comunes.h"

class CDesk;
class CWnd;

namespace arboles {

// "Clientes": its bar item, its items and its separator ("Salir" is the
// shared comando::kSalir).
inline constexpr unsigned int kMenuClientes = 5;
inline constexpr unsigned int kCrear = 6;
inline constexpr unsigned int kBorrar = 7;
inline constexpr unsigned int kConsultar = 8;
inline constexpr unsigned int kSeparadorClientes = 11;
inline constexpr unsigned int kListaClientes = 38;
// "Facturas": its bar item, its items and its separators.
inline constexpr unsigned int kMenuFacturas = 13;
inline constexpr unsigned int kCrearFactura = 33;
inline constexpr unsigned int kBorrarFactura = 31;
inline constexpr unsigned int kSeparadorFacturas1 = 37;
inline constexpr unsigned int kBuscarFactura = 14;
inline constexpr unsigned int kSeparadorFacturas2 = 51;
inline constexpr unsigned int kListaFacturas = 61;
inline constexpr unsigned int kListaPorCliente = 32;
// The window menu's items.
inline constexpr unsigned int kAbreClientes = 24;
inline constexpr unsigned int kAbreMensajes = 25;
inline constexpr unsigned int kAbreFacturas = 26;
// A list window opened, or raised, with its content drawn again.
inline constexpr unsigned int kMuestraClientes = 30;
inline constexpr unsigned int kMuestraFacturas = 40;

// The tree window opened (F8), or raised, and drawn again; drawn again
// where it is (after a resize).
inline constexpr unsigned int kAbreArbol = 62;
inline constexpr unsigned int kDibujaArbol = 63;
// A client removed (Supr); the menu's "Borrar" item stays grayed.
inline constexpr unsigned int kBorraCliente = 64;

// Window identifiers.
inline constexpr unsigned int kClientes = 1;
inline constexpr unsigned int kFacturas = 2;
inline constexpr unsigned int kArbol = 3;
inline constexpr unsigned int kFacturasDe = 20;
inline constexpr unsigned int kImpresion = 21;

// What draws the listings of arboles's windows, from the row each window
// scrolled to (the table of differences names them).
void DibujaClientes(CDesk& d, CWnd& w);
void DibujaFacturas(CDesk& d, CWnd& w);
void DibujaFacturasDe(CDesk& d, CWnd& w);
void DibujaArbolDeClientes(CDesk& d, CWnd& w);

// The tree window drawn again, when it is on top. Under other windows it
// is left as they cover it, and drawn again when it is raised.
void RedibujaArbol(CDesk& d);

// A key typed at the desktop, with `arriba` the window on top: I, P, O and
// N number the clients in a walk when that is the tree window; any other
// takes the numbers away (and is not taken).
bool TeclaArriba(CDesk& d, CWnd& arriba, unsigned char tecla, bool alt);

}  // namespace arboles
