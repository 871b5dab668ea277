// What colas draws besides its boxes, and where its commands come from.
#pragma once

#include <cstdint>

#include "comandos.h"

class CDesk;
class CWnd;

namespace colas {

// Writes help text 0 (what a priority queue is) or, for any other Q, help
// text 1 (what this program offers) into a screen-shaped cell buffer.
void draw_mensaje(std::int16_t Q, unsigned char* screen);

// Draws the five boxes into the boxes window `w` from the first element
// row it shows, and gives the window the fullest box's rows (its listing,
// which the toolkit keeps within them): what every command that shows the
// boxes draws, and what the window's scrolling draws.
void DibujaCajas(CDesk& d, CWnd& w);

// Brings the boxes window to the top, creating it when it is closed, and
// draws the five boxes into it; null without memory for the window (the
// boxes are then drawn into no other one).
CWnd* MuestraCajas(CDesk& d);

// The next number (0 to 32767) of the program's random sequence.
int Azar(std::uint32_t& estado);

}  // namespace colas
