// Identifiers of campos's commands, its own with the shared ones
// (comandos_comunes.h); its windows' identifiers are in vistas.h.
#pragma once

#include "comandos_comunes.h"

namespace campos {

// "Datos": its bar item, its items and its separator.
inline constexpr unsigned int kDatos = 5;
inline constexpr unsigned int kNuevo = 6;
inline constexpr unsigned int kBorrar = 7;
inline constexpr unsigned int kSeparadorDatos = 8;
inline constexpr unsigned int kConsultar = 15;
// "Actualiza": its bar item, its items and its separator.
inline constexpr unsigned int kActualiza = 10;
inline constexpr unsigned int kMemoria = 11;
inline constexpr unsigned int kPila = 12;
inline constexpr unsigned int kSeparadorActualiza = 13;
inline constexpr unsigned int kTodo = 14;
inline constexpr unsigned int kEstructura = 30;
// The window menu's items.
inline constexpr unsigned int kAbreEstructura = 24;
inline constexpr unsigned int kAbreMensajes = 25;
inline constexpr unsigned int kAbreMemoria = 26;
inline constexpr unsigned int kAbrePila = 27;

}  // namespace campos
