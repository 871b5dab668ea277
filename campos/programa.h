// What the toolkit does differently in campos: every choice the shared code
// takes from the program it is built into is here.
#pragma once

#include <array>
#include <cstdint>

#include "diferencias.h"
#include "nodo.h"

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
inline constexpr std::array<unsigned int, 4> kVentanasFijas{27, 26, 25, 24};

// Function keys answered with one of the program's commands (besides F1,
// the About box, in every program).
inline constexpr std::array<TeclaComando, 4> kTeclasComando{
    {{0x3C, 15}, {0x3D, 6}, {0x3E, 7}, {0x41, 14}}};  // F2, F3, F4, F7

// The command that rebuilds a window's contents after a resize.
inline constexpr std::array<ContenidoVentana, 3> kContenidoVentana{{{1, 30}, {3, 11}, {4, 12}}};

// The program's own commands; the desktop runs the shared ones.
Resultado Comando(CDesk& desk, unsigned int nID);

// The program's own members of the desktop: the chain of fields, which
// hangs from a head that is not a field, and what campos draws from it.
// The free bytes, `Mem`, and the indicator's `MemOld` are the desktop's
// own, since its event loop shows them.
struct MiembrosDesk {
  // Makes the chain's head, which frees every block; without memory for it
  // the program beeps and ends with status 1.
  MiembrosDesk();
  // Destroys every field in chain order, then the head.
  ~MiembrosDesk();
  MiembrosDesk(const MiembrosDesk&) = delete;
  MiembrosDesk& operator=(const MiembrosDesk&) = delete;

  // Appends a field, counting its bytes in `Mem`.
  void Agrega(campos::Nodo* N);
  // Field number n (1 to Campos, in order of creation), or null.
  campos::Nodo* Dato(int n) const;
  // Takes field number n out of the chain and destroys it, which frees its
  // blocks.
  void Borra(int n);

  // Draws block `Lugar` (1 to 60) holding `Byte` in colour `Color` into
  // `screen`, the active window's content: its bits, its value in
  // hexadecimal and its character, in columns 15 cells apart filled from
  // the window's right side, each from its bottom row up.
  void Blocks(int Lugar, int Color, char Byte, unsigned char* screen);
  // The field's type name, the text of its first element and "(ARREGLO)"
  // for an array (else an empty text).
  void QueEs(char (&tipo)[14], char (&nume)[19], char (&arreglo)[10],
             const campos::Nodo* NAux) const;

  campos::Nodo* NBase = nullptr;
  campos::Nodo* NTope = nullptr;
  std::int16_t Campos = 0;
  std::int16_t CamposOld = 1;  // read by nothing
};

// Called before a window already open is raised by a request to create it
// again, so the program can redraw what follows the focus.
inline void AntesDeCambiarFoco(CDesk&, unsigned int) {}

// Writes the closing lines on standard output, once the terminal is the
// user's again.
void Despedida();

}  // namespace programa
