// What the toolkit does differently in colas: every choice the shared code
// takes from the program it is built into is here.
#pragma once

#include <array>
#include <cstdint>

#include "diferencias.h"
#include "lista.h"

namespace programa {

inline constexpr char kNombre[] = "colas";
// What the program teaches, as --help tells it.
inline constexpr char kDescripcion[] =
    "Colas por prioridad: cinco cajas, cada una una cola cuyos elementos\n"
    "llevan una prioridad de 1, 2 o 3.";

// The window painter waits for the display's retrace before drawing.
inline constexpr bool kEsperaRetrazo = false;
// Title room beyond the common limit of the top frame line.
inline constexpr int kTituloExtra = 1;
// Style colour set 0x4000 is white on light grey (else the default set).
inline constexpr bool kConjunto4000 = false;
// Digit hot keys of bar items take their Alt form.
inline constexpr bool kDigitosAlt = true;

// Status line: the column of the bar in front of a menu item's
// description, and the column where the description starts.
inline constexpr int kColumnaEstado = 10;
inline constexpr int kColumnaDescripcion = 12;
// The status line shows the key hints while no menu item is highlighted.
inline constexpr bool kPistasTeclas = false;
// A press on the menu bar opens the menu while the About box is open.
inline constexpr bool kMenuConDialogo = true;

// The program's menu tree, declared once at start-up.
void DeclaraMenu(CDesk& desk);

// The status element the event loop keeps at the left of row 25.
inline constexpr ElementoEstado kElementoEstado = ElementoEstado::kNinguno;

// The commands that open the standing windows, in order: run at start-up
// and again by the redraw command.
inline constexpr std::array<unsigned int, 2> kVentanasFijas{25, 24};

// Function keys answered with one of the program's commands (besides F1,
// the About box, in every program).
inline constexpr std::array<TeclaComando, 0> kTeclasComando{};

// The command that rebuilds a window's contents after a resize.
inline constexpr std::array<ContenidoVentana, 1> kContenidoVentana{{{1, 30}}};

// The program's own commands; the desktop runs the shared ones.
Resultado Comando(CDesk& desk, unsigned int nID);

// The program's own members of the desktop: the five boxes (box n is
// caja[n - 1]) and the state of the random generator, which starts at 1 in
// every run.
struct MiembrosDesk {
  lista caja[5];
  std::uint32_t azar = 1;
};

// Called before an open window is raised, by a request to create it again
// or by a press on it: the "Mensajes" text follows the focus.
void AntesDeCambiarFoco(CDesk& desk, unsigned int nID);

// Writes the closing lines on standard output, once the terminal is the
// user's again.
void Despedida();

}  // namespace programa
