// Identifiers of colas's commands and windows, its own with the shared
// ones (comandos_comunes.h).
#pragma once

#include "comandos_comunes.h"

namespace colas {

// The window menu's items and the content of Cajas drawn again.
inline constexpr unsigned int kAbreCajas = 24;
inline constexpr unsigned int kAbreMensajes = 25;
inline constexpr unsigned int kMuestraCajas = 30;
// "Aleatorio": its bar item, its items and its separator.
inline constexpr unsigned int kAleatorio = 52;
inline constexpr unsigned int kUnElemento = 53;
inline constexpr unsigned int kCincoElementos = 54;
inline constexpr unsigned int kDiezElementos = 55;
inline constexpr unsigned int kVeinteElementos = 56;
inline constexpr unsigned int kSeparadorAleatorio = 57;
inline constexpr unsigned int kVaciaTodo = 65;

// Each box's menu: the bar item, "Nivel 1" to "Nivel 3", the separator,
// "Extraer" and "Vacia".
enum PosicionCaja { kBarra, kNivel1, kNivel2, kNivel3, kSeparador, kExtraer, kVacia };
inline constexpr unsigned int kIdsCaja[5][7] = {{5, 6, 7, 8, 11, 12, 60},
                                                {13, 14, 15, 31, 51, 32, 61},
                                                {33, 34, 35, 36, 37, 38, 62},
                                                {39, 40, 41, 42, 43, 44, 63},
                                                {45, 46, 47, 48, 49, 50, 64}};

// Window identifiers.
inline constexpr unsigned int kVentanaCajas = 1;
inline constexpr unsigned int kVentanaMensajes = 2;

}  // namespace colas
