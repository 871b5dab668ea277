// What the toolkit does differently in campos: every choice the shared code
// takes from the program it is built into is here.
#pragma once

class CDesk;

namespace programa {

inline constexpr char kNombre[] = "campos";

// The window painter waits for the display's retrace before drawing.
inline constexpr bool kEsperaRetrazo = false;
// Title room beyond the common limit of the top frame line.
inline constexpr int kTituloExtra = 1;
// Style colour set 0x4000 is white on light grey (else the default set).
inline constexpr bool kConjunto4000 = false;
// Digit hot keys of bar items take their Alt form.
inline constexpr bool kDigitosAlt = false;

// The program's own members of the desktop.
struct MiembrosDesk {};

// Called before a window already open is raised by a request to create it
// again, so the program can redraw what follows the focus.
inline void AntesDeCambiarFoco(CDesk&, unsigned int) {}

}  // namespace programa
