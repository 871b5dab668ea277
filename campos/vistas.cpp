// Memoria, Pila, Estructura and Mensajes, their contents rebuilt from the
// model each time, and the drawing of one memory block.
#include "vistas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "miembros.h"
#include "ventanas.h"

using namespace utils;

namespace campos {

namespace {

struct Ventana {
  const char* titulo;
  unsigned long estilo;
  unsigned id;
  int x, y, w, h;
};
constexpr Ventana kEstructura{"Estructura", WS_STANDARD, kVentanaEstructura, 1, 1, 34, 14};
constexpr Ventana kMensajes{"Mensajes", WS_STANDARD | WS_COLORSET(2), kVentanaMensajes, 1, 16, 34,
                            9};
constexpr Ventana kMemoria{"Memoria", WS_STANDARD, kVentanaMemoria, 35, 2, 30, 23};
constexpr Ventana kPila{"Pila", WS_STANDARD, kVentanaPila, 65, 2, 16, 23};

CWnd* Abre(CDesk& d, const Ventana& v) {
  return d.Abre(v.titulo, v.estilo, v.id, v.x, v.y, v.w, v.h);
}

// Every interior cell of the window a blank, white on blue.
void EnBlanco(CWnd& w) {
  for (int y = 1; y <= w.iAlto - 2; ++y)
    for (int x = 1; x <= w.iAncho - 2; ++x) print(x, y, ' ', WHITE, BLUE, w.Contenido);
}

// Opens or raises the window and blanks its interior: the window to draw
// into, now the active one, or null when it is minimised or could not be
// made.
CWnd* AbreEnBlanco(CDesk& d, const Ventana& v) {
  CWnd* w = Abre(d, v);
  if (w == nullptr || w->iAlto <= 2) return nullptr;
  EnBlanco(*w);
  return w;
}

}  // namespace

namespace {

// What is lit: white on red.
constexpr int kLuz = WHITE, kFondoLuz = RED;

// A block's cells from (x, y): its bits, "-", its value in hexadecimal and
// its character; lit, the cells between them too.
void PintaBloque(int x, int y, int Color, char Byte, unsigned char* screen, bool luz = false) {
  const int fondo = luz ? kFondoLuz : BLUE;
  if (luz) Color = kLuz;
  const auto b = static_cast<unsigned char>(Byte);
  for (int i = 0; i < 8; ++i) print(x + i, y, (b >> (7 - i)) & 1 ? '1' : '0', Color, fondo, screen);
  print(x + 8, y, '-', Color, fondo, screen);
  char hex[4];
  const int cifras = std::snprintf(hex, sizeof hex, "%x", b);
  print(x + 9, y, hex, Color, fondo, screen);
  if (luz)
    for (int i = 9 + cifras; i < 12; ++i) print(x + i, y, ' ', Color, fondo, screen);
  print(x + 12, y, Byte, Color, fondo, screen);
}

}  // namespace

// The columns stand 15 cells apart, filled from the right side, each from
// its bottom row up.
Sitio SitioDeBloque(const CWnd& w, int Lugar) {
  const int Alto = w.iAlto - 2;
  int x = w.iAncho - 15;
  while (Lugar > Alto) {
    x -= 15;
    Lugar -= Alto;
  }
  return {x, Alto + 1 - Lugar};
}

Bloques BloquesDe(const CDesk& d) {
  Bloques b{};
  int numero = 1;
  for (const Nodo* n = d.Miembros().NBase->Next; n != nullptr; n = n->Next, ++numero) {
    const unsigned char* bytes = n->Bytes();
    for (int k = 0; k < n->_bytes; ++k)
      b[static_cast<std::size_t>(n->BLK[k])] = {ColorDeCampo(numero), bytes[k]};
  }
  return b;
}

CWnd* MuestraMemoria(CDesk& d, const Bloques& b, const std::vector<int>& luz, Sitio* foco) {
  CWnd* w = AbreEnBlanco(d, kMemoria);
  if (w == nullptr) return nullptr;
  // Whole columns to the right, so that the first lit block shows.
  int corre = 0;
  if (!luz.empty())
    for (int x = SitioDeBloque(*w, luz.front()).x; x + corre < 1;) corre += 15;
  for (int i = 1; i <= kBloques; ++i) {
    Sitio s = SitioDeBloque(*w, i);
    s.x += corre;
    if (s.x > w->iAncho - 15) continue;  // moved out on the right
    const bool lit = std::find(luz.begin(), luz.end(), i) != luz.end();
    const Bloque& k = b[static_cast<std::size_t>(i)];
    PintaBloque(s.x, s.y, k.color, static_cast<char>(k.byte), w->Contenido, lit);
    if (foco != nullptr && !luz.empty() && i == luz.front()) *foco = s;
  }
  return w;
}

CWnd* MuestraPila(CDesk& d, const std::vector<std::int16_t>& entradas, int luz, Sitio* foco) {
  CWnd* w = AbreEnBlanco(d, kPila);
  if (w == nullptr) return nullptr;
  // Each entry's place, the rows filled left to right.
  std::vector<Sitio> sitios;
  int x = 1, y = 1;
  for (const std::int16_t e : entradas) {
    sitios.push_back({x, y});
    x += static_cast<int>(std::to_string(e).size()) + 1;
    if (x > w->iAncho - 3) {
      x = 1;
      ++y;
    }
  }
  // Rows up, so that the lit entry shows.
  int sube = 0;
  if (luz >= 1 && luz <= static_cast<int>(sitios.size()))
    sube = std::max(0, sitios[static_cast<std::size_t>(luz - 1)].y - (w->iAlto - 2));
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    Sitio s = sitios[i];
    s.y -= sube;
    if (s.y < 1) continue;
    const bool lit = static_cast<int>(i) + 1 == luz;
    print(s.x, s.y, std::to_string(entradas[i]).c_str(), WHITE, lit ? kFondoLuz : BLUE,
          w->Contenido);
    if (lit && foco != nullptr) *foco = s;
  }
  return w;
}

void Memoria(CDesk& d) { MuestraMemoria(d, BloquesDe(d)); }

void Pila(CDesk& d) { MuestraPila(d, std::vector<std::int16_t>(pila + 1, pila + 1 + tope)); }

void Estructura(CDesk& d) {
  CWnd* w = Abre(d, kEstructura);
  if (w != nullptr) d.DibujaListado(*w);
}

namespace {

// Estructura's rows 1 and 2 (a blank row and "struct NOMBRE {") stay put;
// the fields and the closing "};" below them scroll.
constexpr int kCabecera = 2;

// Writes Estructura's pieces at their content column and row as the
// unscrolled window has them, moved to where the window shows them: up by
// the first row shown (a row that scrolls never lands on the heading) and
// left by the first column. It measures as it goes: the last row written
// and the widest column.
class Pluma {
 public:
  Pluma(unsigned char* c, const Listado& v) : c_(c), fila_(v.fila), columna_(v.columna) {}

  void Escribe(int x, int y, const char* t, int color) {
    const int largo = static_cast<int>(std::strlen(t));
    ancho = std::max(ancho, x + largo - 1);
    ultima = std::max(ultima, y);
    if (y > kCabecera) {
      y -= fila_;
      if (y <= kCabecera) return;
    }
    print(x - columna_, y, t, color, BLUE, c_);
  }
  void Escribe(int x, int y, char ch, int color) {
    const char t[] = {ch, '\0'};
    Escribe(x, y, t, color);
  }

  int ancho = 0, ultima = 0;

 private:
  unsigned char* c_;
  int fila_, columna_;
};

// The structure, row by row, with the pen.
void EscribeEstructura(const CDesk& d, Pluma& p) {
  p.Escribe(2, 2, "struct ", WHITE);
  p.Escribe(9, 2, "NOMBRE ", YELLOW);
  p.Escribe(16, 2, "{", WHITE);
  if (d.Miembros().NBase->Next == nullptr) {
    p.Escribe(5, 3, "// Estructura vacia", LIGHTGRAY);
    p.Escribe(2, 3, "};", WHITE);
    return;
  }
  int y = 3;
  for (const Nodo* n = d.Miembros().NBase->Next; n != nullptr; n = n->Next, ++y) {
    const char* tipo = TipoDe(n->_tipo).nombre;
    const int nombre = 4 + static_cast<int>(std::strlen(tipo)) + 1;
    p.Escribe(4, y, tipo, WHITE);
    p.Escribe(nombre, y, n->_name, YELLOW);
    // From the name's last character, normally its trailing blank.
    const int largo = static_cast<int>(std::strlen(n->_name));
    int x = nombre + (largo > 0 ? largo - 1 : 0);
    if (EsArreglo(n->_tipo)) {
      char cuenta[12];
      const int digitos = std::snprintf(cuenta, sizeof cuenta, "%d", n->_size);
      p.Escribe(x, y, '[', WHITE);
      p.Escribe(x + 1, y, cuenta, LIGHTCYAN);
      p.Escribe(x + 1 + digitos, y, ']', WHITE);
      x += digitos + 2;
    }
    p.Escribe(x, y, ';', WHITE);
  }
  p.Escribe(2, y, "};", WHITE);
}

}  // namespace

void DibujaEstructura(CDesk& d, CWnd& w) {
  if (w.iAlto <= 2) return;
  Listado& v = w.listado;
  EnBlanco(w);
  Pluma pluma(w.Contenido, v);
  EscribeEstructura(d, pluma);
  v.fijas = kCabecera;
  v.filas = pluma.ultima - kCabecera;
  v.columnas = pluma.ancho;
}

void Mensajes(CDesk& d) { Abre(d, kMensajes); }

void Refresca(CDesk& d) {
  Memoria(d);
  Pila(d);
  Estructura(d);
  MouseHide();
  d.PintaActiva();
  MouseShow();
}

}  // namespace campos

namespace programa {

void MiembrosDesk::Blocks(int Lugar, int Color, char Byte, unsigned char* screen) {
  const campos::Sitio s = campos::SitioDeBloque(*desk.WndActiva, Lugar);
  campos::PintaBloque(s.x, s.y, Color, Byte, screen);
}

}  // namespace programa
