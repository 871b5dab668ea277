// The commands of colas: the boxes, random elements, its two windows, the
// About box, and the help text that follows the focus.
#include "comandos.h"

#include <algorithm>
#include <cstdio>

#include "acerca.h"
#include "colas.h"
#include "miembros.h"
#include "operaciones.h"
#include "ventanas.h"

using namespace utils;

namespace colas {

namespace {

constexpr const char* kTexto0[] = {
    "En una cola de prioridad se  deben insertar  elementos de la misma manera que  ",
    "se insertan en una cola normal. La diferencia que tiene una cola de prioridad  ",
    "con respecto a  una cola comun  y  corriente es  que en una cola manejada por  ",
    "prioridades,  al extraer un elemento,  se  obtiene  el  elemento con el nivel  ",
    "mas alto.",
};
constexpr const char* kTexto1[] = {
    "En el caso que planteamos, existen cinco cajas (o colas) en cada cola se pueden",
    "insertar y eliminar elementos de hasta tres prioridades distintas: 1, 2 o 3    ",
    "siendo 3 el de prioridad mas alta, y por lo consiguiente el primero en salir.  ",
    "En los menus existen las opciones necesarias para el manejo de las colas.      ",
};

// The credits of the About box and the closing lines.
constexpr const char* kNombres[] = {"Equipo de ventanas y menus", "Equipo de colas",
                                    "Equipo de pruebas y manuales"};
constexpr LineaAcerca kAcerca[] = {
    {3, 2, BLUE, creditos::kInstitucion}, {9, 3, BLUE, "Estructuras de datos"},
    {10, 4, RED, "Colas por prioridad"},  {6, 5, DARKGRAY, creditos::kGrupo},
    {7, 6, BLACK, kNombres[0]},           {7, 7, BLACK, kNombres[1]},
    {7, 8, BLACK, kNombres[2]},           {3, 10, DARKGRAY, creditos::kAutoria},
};

}  // namespace

// The messages window, when active, turns to the general text first.
CWnd* MuestraCajas(CDesk& d) {
  if (d.WndActiva->_nID == kVentanaMensajes) draw_mensaje(0, d.WndActiva->Contenido);
  d.PintaActiva();
  CWnd* cajas = d.Abre("Cajas", WS_STANDARD, kVentanaCajas, 1, 1, 80, 14);
  if (cajas != nullptr) d.DibujaListado(*cajas);
  return cajas;
}

namespace {

// A box command from the menu, if nID is one.
bool OrdenDeCaja(CDesk& d, unsigned int nID) {
  for (int n = 1; n <= 5; ++n) {
    const unsigned int* ids = kIdsCaja[n - 1];
    for (int nivel = 1; nivel <= 3; ++nivel)
      if (nID == ids[kNivel1 + nivel - 1]) {
        Repite(d, Inserta{n, nivel});
        return true;
      }
    if (nID == ids[kExtraer]) {
      Repite(d, Extrae{n});
      return true;
    }
    if (nID == ids[kVacia]) {
      Repite(d, Vacia{n});
      return true;
    }
  }
  return false;
}

void Mensajes(CDesk& d) {
  CWnd* m = d.Abre("Mensajes", WS_STANDARD | WS_COLORSET(2), kVentanaMensajes, 1, 16, 80, 9);
  if (m == nullptr) return;
  draw_mensaje(1, m->Contenido);
  m->PaintWindow(Pantalla());
}

}  // namespace

void DibujaCajas(CDesk& d, CWnd& w) {
  // The headers (rows 1 and 2) stay; the elements scroll together, a row
  // each, as far as the fullest box reaches.
  Listado& v = w.listado;
  v.fijas = 2;
  v.filas = 0;
  for (const lista& caja : d.Miembros().caja) v.filas = std::max(v.filas, caja.cuenta());
  for (std::int16_t n = 1; n <= 5; ++n) d.Miembros().caja[n - 1].draw(n, w.Contenido, v.fila);
}

void draw_mensaje(std::int16_t Q, unsigned char* screen) {
  if (Q == 0) {
    for (int i = 0; i < 5; ++i) print(1, 2 + i, kTexto0[i], BLUE, CYAN, screen);
  } else {
    for (int i = 0; i < 4; ++i) print(1, 2 + i, kTexto1[i], WHITE, CYAN, screen);
    print(1, 6, "         ", BLUE, CYAN, screen);
  }
}

int Azar(std::uint32_t& estado) {
  estado = estado * 22695477u + 1u;
  return static_cast<int>((estado >> 16) & 0x7FFF);
}

}  // namespace colas

namespace programa {

using namespace colas;

Resultado Comando(CDesk& d, unsigned int nID) {
  switch (nID) {
    case kAbreCajas:
      MuestraCajas(d);
      d.PintaActiva();
      break;
    case kAbreMensajes:
      Mensajes(d);
      break;
    case comando::kAcercaDe:
      AcercaDe(d, kAcerca);
      break;
    case kMuestraCajas:
      MuestraCajas(d);
      break;
    case kUnElemento:
      Repite(d, Sortea(d.Miembros(), 1));
      break;
    case kCincoElementos:
      Repite(d, Sortea(d.Miembros(), 5));
      break;
    case kDiezElementos:
      Repite(d, Sortea(d.Miembros(), 10));
      break;
    case kVeinteElementos:
      Repite(d, Sortea(d.Miembros(), 20));
      break;
    case kVaciaTodo:
      Repite(d, Vacia{0});
      break;
    default:
      if (!OrdenDeCaja(d, nID)) return Resultado::kNoEs;
  }
  return Resultado::kHecho;
}

// The messages window shows what this program offers while it has the
// focus, and what a priority queue is once the focus leaves it.
void AntesDeCambiarFoco(CDesk& d, unsigned int nID) {
  CWnd* m = d.Ventana(kVentanaMensajes);
  if (m == nullptr) return;
  if (nID == kVentanaMensajes) {
    // Already on top, it is not raised and keeps its text.
    if (d.WndActiva != m) draw_mensaje(1, m->Contenido);
  } else if (d.WndActiva == m) {
    draw_mensaje(0, m->Contenido);
  }
}

std::string Despedida() {
  return TextoDespedida("Colas por prioridad.", "Noviembre - 1998.", kNombres, "");
}

}  // namespace programa
