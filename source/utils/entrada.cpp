// Keyboard and mouse polling.
#include "diferencias.h"
#include "platform.h"
#include "utils.h"

namespace utils {

// Set to 1 by MouseInit when the platform finds a mouse. While it is 0 the other mouse functions
// do nothing.
std::int16_t Instalado = 0;
// Whether the pointer was last shown or hidden. MouseShow and MouseHide act only on a change, so
// calls do not nest: one MouseShow undoes several MouseHide calls.
std::int16_t Activo = 0;
std::int16_t LB = 0;
std::int16_t RB = 0;
std::int16_t MouseX = 0;
std::int16_t MouseY = 0;
std::int16_t Rueda = 0;

namespace {

// Scan code still owed by Get_Char after it returned the 0 of an extended key.
unsigned char pendiente = 0;

}  // namespace

// Takes the whole key off the queue, so its ASCII half is lost to a later Get_Ascii_Key. Returns 0
// when no key waits.
unsigned char Get_Scan_Code() {
  auto& p = plat::current();
  return p.keyWaiting() ? p.takeKey().scan : 0;
}

unsigned char To_Scan_Code(unsigned char Ascii, int A) {
  const auto c = static_cast<char>(Ascii);
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return plat::keys::scanOf(c);
  if (c < '0' || c > '9') return 0;
  if (A != 0 && programa::kDiferencias.digitosAlt) return plat::keys::altDigitScan(c);
  return plat::keys::scanOf(c);
}

unsigned char Get_Ascii_Key() {
  auto& p = plat::current();
  return p.keyWaiting() ? p.takeKey().ascii : 0;
}

unsigned int Get_Control_Keys(unsigned int mask) { return plat::current().shiftState() & mask; }

bool AltPulsada() { return Get_Control_Keys(plat::kShiftAlt) != 0; }

bool MayusculasPulsada() { return Get_Control_Keys(plat::kShiftLeft) != 0; }

// Counts the scan code still owed, so a loop that polls this makes the second Get_Char call an
// extended key needs.
bool Key_Waiting() { return pendiente != 0 || plat::current().keyWaiting(); }

unsigned char Get_Char() {
  if (pendiente != 0) {
    const unsigned char scan = pendiente;
    pendiente = 0;
    return scan;
  }
  auto& p = plat::current();
  if (!p.keyWaiting()) return 0;
  const plat::Key k = p.takeKey();
  // ASCII 0 marks an extended key: this call returns 0 and the next returns the scan code, before
  // any newer key.
  if (k.ascii == 0) pendiente = k.scan;
  return k.ascii;
}

// Takes both halves of a key in one call. With no key waiting, scan and ascii keep their old
// values.
bool TomaTecla(unsigned char& scan, unsigned char& ascii) {
  auto& p = plat::current();
  if (!p.keyWaiting()) return false;
  const plat::Key k = p.takeKey();
  scan = k.scan;
  ascii = k.ascii;
  return true;
}

void MouseInit() {
  auto& p = plat::current();
  if (p.mouseReset()) {
    Instalado = 1;
    p.mousePlace(1, 1);
  } else {
    Instalado = 0;
  }
  MouseX = MouseY = LB = RB = Rueda = 0;
}

void MouseShow() {
  if (Instalado == 1 && Activo == 0) {
    Activo = 1;
    plat::current().mouseVisible(true);
  }
}

void MouseHide() {
  if (Instalado == 1 && Activo == 1) {
    Activo = 0;
    plat::current().mouseVisible(false);
  }
}

void MousePos(int mx, int my) {
  if (Instalado != 1) return;
  plat::current().mousePlace(mx == 0 ? 1 : mx, my == 0 ? 1 : my);
}

void MouseActualiza() {
  if (Instalado != 1) return;
  const plat::Mouse m = plat::current().mouseRead();
  LB = m.left ? 1 : 0;
  RB = m.right ? 1 : 0;
  Rueda = static_cast<std::int16_t>(m.wheel);
  // Clamped so that callers can use it as a 1-based cell: 0 becomes 1, and a column past kColumnas
  // becomes kColumnas.
  MouseX = static_cast<std::int16_t>(m.x < 1 ? 1 : m.x > kColumnas ? kColumnas : m.x);
  MouseY = static_cast<std::int16_t>(m.y < 1 ? 1 : m.y > kLineas ? kLineas : m.y);
}

}  // namespace utils
