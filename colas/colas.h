// What colas draws besides its boxes, and where its commands come from.
#pragma once

#include <cstdint>

namespace colas {

// Identifiers of each box's menu: the bar item, "Nivel 1" to "Nivel 3",
// the separator, "Extraer" and "Vacia".
enum PosicionCaja { kBarra, kNivel1, kNivel2, kNivel3, kSeparador, kExtraer, kVacia };
inline constexpr unsigned int kIdsCaja[5][7] = {{5, 6, 7, 8, 11, 12, 60},
                                                {13, 14, 15, 31, 51, 32, 61},
                                                {33, 34, 35, 36, 37, 38, 62},
                                                {39, 40, 41, 42, 43, 44, 63},
                                                {45, 46, 47, 48, 49, 50, 64}};

// Writes help text 0 (what a priority queue is) or, for any other Q, help
// text 1 (what this program offers) into a screen-shaped cell buffer.
void draw_mensaje(std::int16_t Q, unsigned char* screen);

// The next number (0 to 32767) of the program's random sequence.
int Azar(std::uint32_t& estado);

}  // namespace colas
