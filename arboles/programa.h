// What the toolkit does differently in arboles: every choice the shared code
// takes from the program it is built into is here.
#pragma once

class CDesk;

namespace programa {

inline constexpr char kNombre[] = "arboles";

// The window painter waits for the display's retrace before drawing.
inline constexpr bool kEsperaRetrazo = true;
// Title room beyond the common limit of the top frame line.
inline constexpr int kTituloExtra = 0;
// Style colour set 0x4000 is white on light grey (else the default set).
inline constexpr bool kConjunto4000 = true;
// Digit hot keys of bar items take their Alt form.
inline constexpr bool kDigitosAlt = true;

// The program's own members of the desktop.
struct MiembrosDesk {};

// Called before a window already open is raised by a request to create it
// again, so the program can redraw what follows the focus.
inline void AntesDeCambiarFoco(CDesk&, unsigned int) {}

}  // namespace programa
