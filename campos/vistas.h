// The windows of campos that show its simulated memory: Memoria (the 60
// blocks and the bytes they hold), Pila (the free blocks), Estructura (the
// fields as a structure declaration) and Mensajes, which stays empty.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "nodo.h"

class CDesk;
class CWnd;

namespace campos {

// Window identifiers.
inline constexpr unsigned kVentanaEstructura = 1;
inline constexpr unsigned kVentanaMensajes = 2;
inline constexpr unsigned kVentanaMemoria = 3;
inline constexpr unsigned kVentanaPila = 4;

// Each opens its window, or raises it when it is open, and rebuilds its
// content from the model unless the window is minimised; none paints.
void Memoria(CDesk& d);
void Pila(CDesk& d);
void Estructura(CDesk& d);

// A block as Memoria shows it: the colour of the field that holds it (black
// for a free one) and its byte.
struct Bloque {
  int color = 0;
  unsigned char byte = 0;
  bool operator==(const Bloque&) const = default;
};
// Blocks 1 to kBloques; entry 0 is not a block.
using Bloques = std::array<Bloque, kBloques + 1>;
// The blocks as the fields hold them now.
Bloques BloquesDe(const CDesk& d);
// The colour of field number n (from 1, in order of creation) in Memoria:
// green (2) to white (15), and round again.
constexpr int ColorDeCampo(int n) { return 2 + (n - 1) % 14; }

// A cell of a window's content; 0 when there is none.
struct Sitio {
  int x = 0, y = 0;
};

// Where block `Lugar` (1 to 60) stands in Memoria's window `w` (taller
// than its frame): the first of its cells, in content coordinates.
Sitio SitioDeBloque(const CWnd& w, int Lugar);

// Open or raise Memoria and draw `b` into it, the blocks of `luz` lit: what
// Memoria shows of the model, and what a step shows of it. When the first
// lit block lies in a column left of the window's interior, every column
// moves right by whole columns until it shows. The window drawn into, now
// the active one, or null when it is minimised or could not be made; `foco`
// gets the first lit block's first cell. Nothing is painted.
CWnd* MuestraMemoria(CDesk& d, const Bloques& b, const std::vector<int>& luz = {},
                     Sitio* foco = nullptr);
// Open or raise Pila and draw the free blocks `entradas` into it, the stack
// from its bottom (entry 1) to its top, entry number `luz` lit (0: none) and
// the rows moved up, when that entry is below the interior, until it shows.
CWnd* MuestraPila(CDesk& d, const std::vector<std::int16_t>& entradas, int luz = 0,
                  Sitio* foco = nullptr);

// Draws Estructura into its window `w` again from the first row and column
// it shows, and gives the window the structure's size (the window's
// listing, which the toolkit keeps within it): what Estructura draws once
// opened, and what the window's scrolling draws. A minimised window keeps
// its content.
void DibujaEstructura(CDesk& d, CWnd& w);

// Opens or raises Mensajes; nothing is drawn into it.
void Mensajes(CDesk& d);

// Rebuilds Memoria, Pila and Estructura, in that order, and paints the
// active window (Estructura, on top): what every change of the model ends
// with.
void Refresca(CDesk& d);

}  // namespace campos
