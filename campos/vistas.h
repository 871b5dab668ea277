// The windows of campos that show its simulated memory: Memoria (the 60
// blocks and the bytes they hold), Pila (the free blocks), Estructura (the
// fields as a structure declaration) and Mensajes, which stays empty.
#pragma once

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
