// What the toolkit does differently in colas: every choice the shared code
// takes from the program it is built into is here.
#pragma once

class CDesk;

namespace programa {

inline constexpr char kNombre[] = "colas";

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

// The program's own members of the desktop.
struct MiembrosDesk {};

// Called before a window already open is raised by a request to create it
// again, so the program can redraw what follows the focus.
inline void AntesDeCambiarFoco(CDesk&, unsigned int) {}

}  // namespace programa
