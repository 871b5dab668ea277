// Console primitives: the screen as cells, hot-key strings, the beep, key
// codes, and keyboard and mouse polling. The string helpers share their
// names with the C library's but not their meaning, so they live here and
// are called qualified. These (defined in source/utils) are the toolkit's
// only way to the platform; the layers above never call it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "keys.h"

namespace plat {
class Platform;
}

namespace utils {

// The screen: 80 x 25 cells, row after row, each its character and then its
// attribute, with (x, y) counted from 1. The platform's cell buffers are
// laid out so (pantalla.cpp checks it).
inline constexpr int kColumnas = 80;
inline constexpr int kLineas = 25;
inline constexpr int kBytesPantalla = kColumnas * kLineas * 2;

// Byte offset of cell (x, y) in a cell buffer: its character; the attribute
// follows.
constexpr int Celda(int x, int y) { return 2 * ((y - 1) * kColumnas + (x - 1)); }

// Fills every cell of a cell buffer with one character and attribute.
void LlenaCeldas(unsigned char* buf, unsigned char ch, unsigned char attr);

inline constexpr int kKeep = 16;  // colour value that keeps a cell's attribute

// Colours of the PC text palette.
inline constexpr int BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, MAGENTA = 5, BROWN = 6,
                     LIGHTGRAY = 7, DARKGRAY = 8, LIGHTBLUE = 9, LIGHTGREEN = 10, LIGHTCYAN = 11,
                     LIGHTRED = 12, LIGHTMAGENTA = 13, YELLOW = 14, WHITE = 15;

// The visible screen's cell buffer.
unsigned char* Pantalla();

void print(int x, int y, char c, int fc, int bc, unsigned char* screen);
void print(int x, int y, const char* str, int fc, int bc, unsigned char* screen);
// Columns that hold their values. A text is cut to its column: `str` from
// column x, and nothing of it right of column `hasta`. A number is never
// cut: its text is written from x when it ends by `hasta`, else moved left
// as far as it must, but not before `desde`; when even the whole column
// from `desde` to `hasta` cannot hold it, asterisks fill the column.
void printHasta(int x, int hasta, int y, const char* str, int fc, int bc, unsigned char* screen);
void printCifra(int desde, int x, int hasta, int y, const char* str, int fc, int bc,
                unsigned char* screen);

// Visible length: the characters that are not "&".
int strlen(const char* str);
// Copies with a limit: max = 0 copies everything, otherwise at most
// max - 2 characters are kept.
void strcpy(char* dest, const char* src, int max);
// 0 when equal (on the first `largo` characters when largo > 0), else 1.
int strcmp(const char* strA, const char* strB, int largo);

// The whole screen blanked, light grey on black.
void LimpiaPantalla();
// The blinking text cursor at screen cell (x, y), or hidden.
void PonCursor(int x, int y);
void QuitaCursor();

void beep();
void waitretrace();
// Today's date and the time of day by the machine's clock.
void FechaDeHoy(int& anio, int& mes, int& dia);
void HoraDelDia(int& h, int& m, int& s);
// Milliseconds on a clock that only goes forward, for what is timed.
long long Milisegundos();
// Says a text (code page 437) to whoever cannot see the screen, where the
// platform has a way to (a web page's live region).
void Anuncia(std::string_view texto);

unsigned char Get_Scan_Code();
unsigned char To_Scan_Code(unsigned char Ascii, int A = 0);
unsigned char Get_Ascii_Key();
unsigned int Get_Control_Keys(unsigned int mask);
// Alt, or Shift, was held with the last key taken (Shift is told apart
// for the cursor and editing keys, whose codes do not say it).
bool AltPulsada();
bool MayusculasPulsada();

// Console-style reading for the dialogs: a key without a character arrives
// as 0, and the next read gives its scan code.
bool Key_Waiting();
unsigned char Get_Char();
// The next key whole, when one is waiting: its scan code and its character
// (0 for none).
bool TomaTecla(unsigned char& scan, unsigned char& ascii);

// Mouse state, refreshed by MouseActualiza.
extern std::int16_t Instalado;
extern std::int16_t Activo;
extern std::int16_t LB;
extern std::int16_t RB;
extern std::int16_t MouseX;
extern std::int16_t MouseY;
// Wheel notches of the last report read (negative: away from the user, up).
extern std::int16_t Rueda;

void MouseInit();
void MouseShow();
void MouseHide();
void MousePos(int mx, int my);
void MouseActualiza();

// Free-store allocation through the platform's gate: null when memory ran
// out (or a test said it did). Callers check the result.
bool PermiteReserva();

template <class T, class... Args>
T* Nuevo(Args&&... args) {
  if (!PermiteReserva()) return nullptr;
  return new (std::nothrow) T(std::forward<Args>(args)...);
}

template <class T>
T* NuevoArray(std::size_t n) {
  if (!PermiteReserva()) return nullptr;
  return new (std::nothrow) T[n];
}

// The machine the program runs on (the terminal, a web page), as the
// program's entry opens it: null, after telling the user why, when it
// cannot be had.
using AbrePlataforma = std::unique_ptr<plat::Platform> (*)();
// Opens the platform and makes it the one the toolkit talks to; false when
// it could not be had.
bool TomaPlataforma(AbrePlataforma abre);
// Blanks the screen, gives the display back, shows the closing lines (code
// page 437 text) there and closes the platform.
void DejaPlataforma(std::string_view despedida);

// The cell that has the focus, which the platform asks for at every flush
// (see plat::Platform::setFocusSource); an empty one gives none.
using FuenteDeFoco = std::function<void(int& x, int& y)>;
void SigueFoco(FuenteDeFoco f);

// Ends the program with `code` after giving the terminal back.
[[noreturn]] void SalDelPrograma(int code);

// Runs `f` on a platform of its own that shows nothing and takes no input
// (a model checked before the terminal is taken), then leaves none in
// place.
void EnSeco(const std::function<void()>& f);

}  // namespace utils
