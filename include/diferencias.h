// What the toolkit takes from the program it serves. The toolkit is built
// once; each program links in its own table of differences (tabla.cpp in
// the program's folder) and its own hooks below, so everything that makes
// the three programs differ inside the toolkit is in one place per program.
#pragma once

#include <span>
#include <string>
#include <string_view>

class CDesk;
class CWnd;

namespace programa {

// What the event loop keeps up to date at the left of the status line.
enum class ElementoEstado { kNinguno, kReloj, kMemoria };

// A key without a character (a function key, Supr) the event loop answers
// with a command of the program.
struct TeclaComando {
  unsigned char tecla;  // scan code
  unsigned int comando;
};

// The command that rebuilds a window's contents after the user resized it.
struct ContenidoVentana {
  unsigned int ventana;  // window identifier
  unsigned int comando;
};

// A window whose content is a listing that scrolls, and what draws it
// again from the first row and column the window shows (setting its size).
struct ListadoVentana {
  unsigned int ventana;  // window identifier
  void (*dibuja)(CDesk& desk, CWnd& w);
};

// What the program made of a command identifier.
enum class Resultado {
  kNoEs,   // not one of the program's commands
  kHecho,  // carried out
  kSalir,  // carried out, and the program ends
};

// The program's choices inside the toolkit.
struct Diferencias {
  // The program's name, as the command line gives it. What it teaches, its
  // keys and its fields are told by its help (ayuda.txt in its folder).
  const char* nombre;

  bool esperaRetrazo;  // the window painter waits for the display's retrace
  int tituloExtra;     // title room beyond the common limit of the top frame line
  bool conjunto4000;   // style colour set 0x4000 is white on light grey (else the default)
  bool digitosAlt;     // digit hot keys of bar items take their Alt form

  // Status line: the column of the bar in front of a menu item's
  // description, and the column where the description starts.
  int columnaEstado;
  int columnaDescripcion;
  bool pistasTeclas;    // the key hints show while no menu item is highlighted
  bool menuConDialogo;  // a press on the bar opens the menu while the About box is open
  // A modal dialog blanks the status line while it is up.
  bool dialogoTomaEstado;

  ElementoEstado elementoEstado;  // kept at the left of row 25 by the event loop

  // The commands that open the standing windows, in order: run at start-up
  // and again by the redraw command.
  std::span<const unsigned int> ventanasFijas;
  // Keys without a character answered with one of the program's commands
  // (besides F1, the About box, in every program).
  std::span<const TeclaComando> teclasComando;
  // The commands that rebuild a window's contents after a resize.
  std::span<const ContenidoVentana> contenidoVentana;
  // They rebuild them after a zoom, a minimise or a restore too.
  bool contenidoTrasZoom;
  // The windows whose listings scroll (the help window, ID_AYUDA, among
  // them).
  std::span<const ListadoVentana> listados;
  // Sees each key typed at the desktop (no menu open) that is not for
  // scrolling the window on top, `arriba`, before the toolkit answers it;
  // true when the program took it. Null: the program takes no such key.
  bool (*teclaArriba)(CDesk& desk, CWnd& arriba, unsigned char tecla, bool alt) = nullptr;

  // The program's records as lines (operaciones.h in its folder): a line
  // read and its record done and kept in the lesson, quietly
  // (`aplicaLinea`) or with the windows drawn as the command that makes it
  // draws them (`repiteLinea`). What is wrong with the line, or empty.
  std::string (*aplicaLinea)(CDesk& desk, std::string_view linea);
  std::string (*repiteLinea)(CDesk& desk, std::string_view linea);
  // A lesson's line whose record changes no data, only what a window
  // shows (arboles's searches): undo takes it back with the record it
  // follows. Null when every record changes the data.
  bool (*soloMira)(std::string_view linea);
};

// The table of the program this build serves.
extern const Diferencias kDiferencias;

// The program's own members of the desktop (miembros.h in its folder); the
// toolkit only makes and destroys them, through the hooks below.
struct MiembrosDesk;

// The hooks each program defines.

// Makes the program's members for `desk`, before anything else of the
// desktop; null when there was no memory for them.
MiembrosDesk* CreaMiembros(CDesk& desk);
// Destroys them, after everything else of the desktop.
void DestruyeMiembros(MiembrosDesk* m);

// The program's menu tree, declared once at start-up.
void DeclaraMenu(CDesk& desk);

// The program's own commands; the desktop runs the shared ones.
Resultado Comando(CDesk& desk, unsigned int nID);

// Called before a window already open is raised by a request to create it
// again, or by a press on it, so the program can redraw what follows the
// focus.
void AntesDeCambiarFoco(CDesk& desk, unsigned int nID);

// The closing lines (code page 437 text), shown once the display is the
// user's again.
std::string Despedida();

// A fresh model for a lesson to be replayed into from its start: the
// members made again (CDesk::RehaceMiembros), with what the program's
// windows go on asking of the data (which client's invoices a window
// lists).
void NuevoModelo(CDesk& desk);
// After a lesson was replayed into a fresh model: the windows drawn again
// as after the command that makes the record of `linea` (the record undone;
// empty after a lesson was opened), and what other windows show of the data
// asked again (a window that shows what no longer is, closed).
void MuestraModelo(CDesk& desk, std::string_view linea);

}  // namespace programa
