// The program's own members of the desktop in arboles.
#pragma once

#include <cstdint>

#include "arbol.h"

class CDesk;

namespace programa {

// The program's own members of the desktop: the client tree, and the
// modal dialogs every command talks through.
struct MiembrosDesk {
  explicit MiembrosDesk(CDesk& d) : desk(d) {}
  MiembrosDesk(const MiembrosDesk&) = delete;
  MiembrosDesk& operator=(const MiembrosDesk&) = delete;

  CDesk& desk;  // the desktop these members belong to, which the dialogs draw on
  tree arbol;
  // The tree window's drawing, laid out while the tree keeps its shape.
  TrazadoArbol trazado;
  // An operation searched a name with the tree window open: its next
  // drawing brings where the search ended into view.
  bool alFinDelCamino = false;
  // The walk whose numbers the tree window shows (I, P, O, N); another key
  // or an operation takes them away at the window's next drawing, which
  // comes at once when it is on top (under other windows it keeps what
  // they cover of it).
  arboles::Recorrido recorrido = arboles::Recorrido::kNinguno;
  bool quitaRecorrido = false;
  // The client whose invoices the window "Facturas de" lists (clients are
  // never freed while the model lives), and the invoice the print-out
  // shows.
  const tree::nodo* facturasDe = nullptr;
  int impresa = 0;
  // In a model made again for a lesson to be replayed into, the name of the
  // client "Facturas de" listed: found again once the lesson was replayed.
  char facturasDeAntes[kLargoTexto + 1] = {};

  // A message box: `mensajeA`, and `mensajeB` below it when given, with an
  // "Aceptar" button; returns once the user dismissed it.
  void mensaje(const char* caption, const char* mensajeA, const char* mensajeB = nullptr);

  // The data-entry form: two heading lines and one to four fields (a null
  // label leaves a field out): two texts of up to 40 characters (A1 and A2,
  // 41-character buffers, in and out), a unit price in cents and a
  // quantity (out), and today's date (out). 1 when accepted, and only then
  // is anything written back; 0 when cancelled.
  int ask_info(const char* caption, const char* title, const char* title2, const char* Q1, char* A1,
               const char* Q2 = nullptr, char* A2 = nullptr, const char* Q3 = nullptr,
               std::uint32_t* A3 = nullptr, const char* Q4 = nullptr, std::int16_t* A4 = nullptr,
               date* fecha = nullptr);

  // The form asking for a client: its name ("Nombre del cliente:", a
  // 41-character buffer, in and out) and, when `addr` is given, its
  // address. The name is written back without blanks at either end, and a
  // name of blanks only counts as empty: the form is not accepted with it.
  int pide_cliente(const char* caption, const char* title, const char* title2, char* nombre,
                   char* addr = nullptr);

  // The steps of the commands, each through the form and the message box.
  // A new client: 1 when the form was accepted, 0 when cancelled.
  std::int16_t crea_cliente();
  // A new invoice for a client asked by name: what `factura` gives, or 0.
  std::int16_t crea_factura();
  // A new invoice for `nombre` (41 characters, edited in place when the
  // client is new): 0 when a form was cancelled, 2 when a client was
  // created on the way, else 1.
  std::int16_t factura(char* nombre);
  // The invoice number the user typed: 0 when cancelled or not valid (the
  // user was told why).
  int pide_numero();
  // Removes an invoice asked by number: 1 when one was removed.
  std::int16_t borrar_por_numero();
  // The print-out of an invoice asked by number.
  void buscar_por_numero();
  // The invoices of a client asked by name, in their window.
  void borrar_por_cliente();
  // The client whose name the user typed, the name copied into `cliente`
  // (41 characters); null when cancelled or unknown.
  tree::nodo* buscar_cliente(char* cliente);
  // Shows a client asked by name in the form, to change its name and
  // address: 1 when it was changed.
  std::int16_t consulta_cliente();
  // Removes a client asked by name (Supr): 1 when one was removed; one with
  // invoices is not, and the user is told why.
  std::int16_t borra_cliente();
};

}  // namespace programa
