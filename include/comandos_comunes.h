// Identifiers of the commands every program shares: the items of the
// system, window and help menus, and the end of the program. A program's
// own identifiers are in its folder's comandos.h.
#pragma once

namespace comando {

inline constexpr unsigned int kSistema = 1;  // the system menu's bar item
inline constexpr unsigned int kRedibujar = 2;
inline constexpr unsigned int kSeparadorSistema = 3;
inline constexpr unsigned int kCerrarPrograma = 4;
inline constexpr unsigned int kSalir = 9;
inline constexpr unsigned int kVentana = 16;  // the window menu's bar item
inline constexpr unsigned int kTamanoMover = 17;
inline constexpr unsigned int kZoom = 18;
inline constexpr unsigned int kCascada = 19;
inline constexpr unsigned int kSiguiente = 20;
inline constexpr unsigned int kCerrar = 21;
inline constexpr unsigned int kCerrarTodas = 22;
inline constexpr unsigned int kSeparadorVentana = 23;
inline constexpr unsigned int kAyuda = 28;  // the help menu's bar item
inline constexpr unsigned int kAcercaDe = 29;
// The help window (Shift+F1), which no menu names.
inline constexpr unsigned int kVentanaAyuda = 90;

}  // namespace comando
