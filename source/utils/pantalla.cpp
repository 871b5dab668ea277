// Cell writes, hot-key strings, the text cursor, the beep, the clock and
// the retrace wait.
#include "platform.h"
#include "utils.h"

namespace utils {

// The toolkit's screen is the platform's.
static_assert(kColumnas == plat::kCols && kLineas == plat::kRows &&
              kBytesPantalla == plat::kCellBytes);
// Compares the two cell layouts at the first cell, one step across, one step down and the last
// corner, so a change to either stops the build.
static_assert(Celda(1, 1) == plat::cellOffset(1, 1) && Celda(2, 1) == plat::cellOffset(2, 1) &&
              Celda(1, 2) == plat::cellOffset(1, 2) && Celda(80, 25) == plat::cellOffset(80, 25));

unsigned char* Pantalla() { return plat::current().cells(); }

void LlenaCeldas(unsigned char* buf, unsigned char ch, unsigned char attr) {
  plat::fillCells(buf, ch, attr);
}

void LimpiaPantalla() {
  plat::Platform& p = plat::current();
  p.setTextColours(LIGHTGRAY, BLACK);
  p.clearScreen();
}

void PonCursor(int x, int y) { plat::current().placeCursor(x, y); }

void QuitaCursor() { plat::current().hideCursor(); }

void print(int x, int y, char c, int fc, int bc, unsigned char* screen) {
  // Clips silently, which lets the string versions run past an edge without wrapping to the next
  // row.
  if (screen == nullptr || x < 1 || x > kColumnas || y < 1 || y > kLineas) return;
  unsigned char* cell = screen + Celda(x, y);
  cell[0] = static_cast<unsigned char>(c);
  // If either colour is kKeep, the cell's whole attribute stays and only the character changes.
  if (bc == kKeep || fc == kKeep) return;
  // Background in the high four bits, text in the low four: text 1 on background 7 gives 7 * 16 +
  // 1 = 113.
  cell[1] = static_cast<unsigned char>((bc * 16 + fc) & 0xFF);
}

void print(int x, int y, const char* str, int fc, int bc, unsigned char* screen) {
  for (; *str != '\0'; ++str, ++x) print(x, y, *str, fc, bc, screen);
}

void printHasta(int x, int hasta, int y, const char* str, int fc, int bc, unsigned char* screen) {
  for (; *str != '\0' && x <= hasta; ++str, ++x) print(x, y, *str, fc, bc, screen);
}

// Prints a figure whole or not at all, so it never reads as a smaller number. In columns 10 to 14,
// "1234" at x 12 would end at 15, so it moves to 11; six characters do not fit and the field fills
// with asterisks.
void printCifra(int desde, int x, int hasta, int y, const char* str, int fc, int bc,
                unsigned char* screen) {
  int largo = 0;
  while (str[largo] != '\0') ++largo;
  if (largo > hasta - desde + 1) {
    for (x = desde; x <= hasta; ++x) print(x, y, '*', fc, bc, screen);
    return;
  }
  if (x + largo - 1 > hasta) x = hasta - largo + 1;
  print(x, y, str, fc, bc, screen);
}

// Length as seen on the screen: the & that marks a hot key is not counted, so "&Abrir" gives 5.
int strlen(const char* str) {
  int n = 0;
  for (; *str != '\0'; ++str)
    if (*str != '&') ++n;
  return n;
}

void strcpy(char* dest, const char* src, int max) {
  int q = 0;
  for (; *src != '\0'; ++src) {
    if (max > 0 && max - 1 <= ++q) break;
    *dest++ = *src;
  }
  *dest = '\0';
}

// Tells only equal (0) from different (1), not which sorts first. A positive largo limits the
// comparison: "abc" and "abd" are equal with largo 2.
int strcmp(const char* strA, const char* strB, int largo) {
  int count = 0;
  while (*strA != '\0') {
    if (*strA != *strB) return 1;
    ++strA;
    ++strB;
    if (largo > 0 && ++count >= largo) return 0;
  }
  return *strB != '\0' ? 1 : 0;
}

void beep() { plat::current().beep(1000, 100); }

void waitretrace() { plat::current().waitRetrace(); }

void FechaDeHoy(int& anio, int& mes, int& dia) { plat::current().today(anio, mes, dia); }

void HoraDelDia(int& h, int& m, int& s) { plat::current().timeOfDay(h, m, s); }
long long Milisegundos() { return plat::current().nowMs(); }
void Anuncia(std::string_view texto) { plat::current().announce(texto); }

}  // namespace utils
