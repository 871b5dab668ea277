// What the toolkit does differently in campos: every choice the shared code
// takes from the program it is built into is here.
#pragma once

#include <array>

#include "diferencias.h"

namespace programa {

inline constexpr char kNombre[] = "campos";
// What the program teaches, as --help tells it.
inline constexpr char kDescripcion[] =
    "Campos estaticos en memoria: campos de diez tipos de C, y arreglos de\n"
    "ellos, en una memoria simulada de 60 bytes.";

// The window painter waits for the display's retrace before drawing.
inline constexpr bool kEsperaRetrazo = false;
// Title room beyond the common limit of the top frame line.
inline constexpr int kTituloExtra = 1;
// Style colour set 0x4000 is white on light grey (else the default set).
inline constexpr bool kConjunto4000 = false;
// Digit hot keys of bar items take their Alt form.
inline constexpr bool kDigitosAlt = false;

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
inline constexpr ElementoEstado kElementoEstado = ElementoEstado::kMemoria;

// The commands that open the standing windows, in order: run at start-up
// and again by the redraw command.
inline constexpr std::array<unsigned int, 0> kVentanasFijas{};

// Function keys answered with one of the program's commands (besides F1,
// the About box, in every program).
inline constexpr std::array<TeclaComando, 4> kTeclasComando{
    {{0x3C, 15}, {0x3D, 6}, {0x3E, 7}, {0x41, 14}}};  // F2, F3, F4, F7

// The command that rebuilds a window's contents after a resize.
inline constexpr std::array<ContenidoVentana, 3> kContenidoVentana{{{1, 30}, {3, 11}, {4, 12}}};

// The program's own commands; the desktop runs the shared ones.
Resultado Comando(CDesk& desk, unsigned int nID);

// The program's own members of the desktop.
struct MiembrosDesk {};

// Called before a window already open is raised by a request to create it
// again, so the program can redraw what follows the focus.
inline void AntesDeCambiarFoco(CDesk&, unsigned int) {}

// Writes the closing lines on standard output, once the terminal is the
// user's again.
inline void Despedida() {}

}  // namespace programa
