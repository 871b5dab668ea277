// What the toolkit does differently in arboles: every choice the shared code
// takes from the program it is built into is here.
#pragma once

#include <array>
#include <cstdint>

#include "arbol.h"
#include "diferencias.h"

namespace programa {

inline constexpr char kNombre[] = "arboles";
// What the program teaches, as --help tells it.
inline constexpr char kDescripcion[] =
    "Arboles binarios y listas: clientes en un arbol binario de busqueda, cada\n"
    "uno con su lista de facturas.";

// The window painter waits for the display's retrace before drawing.
inline constexpr bool kEsperaRetrazo = true;
// Title room beyond the common limit of the top frame line.
inline constexpr int kTituloExtra = 0;
// Style colour set 0x4000 is white on light grey (else the default set).
inline constexpr bool kConjunto4000 = true;
// Digit hot keys of bar items take their Alt form.
inline constexpr bool kDigitosAlt = true;

// Status line: the column of the bar in front of a menu item's
// description, and the column where the description starts.
inline constexpr int kColumnaEstado = 11;
inline constexpr int kColumnaDescripcion = 13;
// The status line shows the key hints while no menu item is highlighted.
inline constexpr bool kPistasTeclas = true;
// A press on the menu bar opens the menu while the About box is open.
inline constexpr bool kMenuConDialogo = false;

// The program's menu tree, declared once at start-up.
void DeclaraMenu(CDesk& desk);

// The status element the event loop keeps at the left of row 25.
inline constexpr ElementoEstado kElementoEstado = ElementoEstado::kReloj;

// The commands that open the standing windows, in order: run at start-up
// and again by the redraw command.
inline constexpr std::array<unsigned int, 0> kVentanasFijas{};

// Function keys answered with one of the program's commands (besides F1,
// the About box, in every program).
inline constexpr std::array<TeclaComando, 0> kTeclasComando{};

// The command that rebuilds a window's contents after a resize.
inline constexpr std::array<ContenidoVentana, 1> kContenidoVentana{{{1, 30}}};

// The program's own commands; the desktop runs the shared ones.
Resultado Comando(CDesk& desk, unsigned int nID);

// The program's own members of the desktop: the client tree, and the
// modal dialogs every command talks through.
struct MiembrosDesk {
  tree arbol;

  // A message box: `mensajeA`, and `mensajeB` below it when given, with an
  // "Aceptar" button; returns once the user dismissed it.
  void mensaje(const char* caption, const char* mensajeA, const char* mensajeB = nullptr);

  // The data-entry form: two heading lines and one to four fields (a null
  // label leaves a field out): two texts of up to 40 characters (A1 and A2,
  // 41-character buffers, in and out), a unit price in cents and a
  // quantity (out), and today's date (out). 1 when accepted, and only then
  // is anything written back; 0 when cancelled.
  int ask_info(const char* caption, const char* title, const char* title2, const char* Q1,
               char* A1, const char* Q2 = nullptr, char* A2 = nullptr, const char* Q3 = nullptr,
               std::uint32_t* A3 = nullptr, const char* Q4 = nullptr, std::int16_t* A4 = nullptr,
               date* fecha = nullptr);

  // The steps of the commands, each through the form and the message box.
  // A new client: 1 when the form was accepted, 0 when cancelled.
  std::int16_t crea_cliente();
  // A new invoice for a client asked by name: what `factura` gives, or 0.
  std::int16_t crea_factura();
  // A new invoice for `nombre` (41 characters, edited in place when the
  // client is new): 0 when a form was cancelled, 2 when a client was
  // created on the way, else 1.
  std::int16_t factura(char* nombre);
  // The client that owns the invoice number the user typed, the number in
  // `*nume`; null when cancelled or not valid (the user was told why).
  tree::nodo* pide_numero(int* nume);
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
};

// Called before a window already open is raised by a request to create it
// again, so the program can redraw what follows the focus.
inline void AntesDeCambiarFoco(CDesk&, unsigned int) {}

// Writes the closing lines on standard output, once the terminal is the
// user's again.
void Despedida();

}  // namespace programa
