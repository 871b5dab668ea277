// Scrolling a window's listing: the keys and the wheel move the first row
// and column the window shows, and the program draws the listing again
// from there.
#include <algorithm>

#include "ventanas.h"

namespace keys = plat::keys;

using namespace utils;

int CWnd::FilasVistas() const {
  if (listado.pagina > 0) return listado.pagina;
  return std::max(0, iAlto - 2 - PlusShadowY - listado.fijas - listado.pie);
}

int CWnd::ColumnasVistas() const { return std::max(0, iAncho - 2 - PlusShadowX - 2 * PlusX); }

namespace {

// Rows a wheel notch moves.
constexpr int kFilasPorMuesca = 3;

const programa::ListadoVentana* ListadoDe(const CWnd& w) {
  for (const programa::ListadoVentana& l : programa::kDiferencias.listados)
    if (l.ventana == w._nID) return &l;
  return nullptr;
}

int Acota(int v, int total, int vistas) { return std::clamp(v, 0, std::max(0, total - vistas)); }

// A window that shows no row of its listing (minimised, or sized down to
// its frame or its heading) does not scroll: it keeps the place it shows
// until it is larger again.
bool SinFilas(const CWnd& w) { return w.iAlto - 2 - w.PlusShadowY <= 0 || w.FilasVistas() <= 0; }

// The listing of the window on top, `w`, when that window has one it can
// scroll; else null.
const programa::ListadoVentana* ListadoArriba(const CDesk& d, CWnd*& w) {
  w = d.WndActiva;
  if (w == nullptr || w == d.WndBase || SinFilas(*w)) return nullptr;
  return ListadoDe(*w);
}

// Draws the listing of `w` into its content; a listing that got shorter
// than the place it was scrolled to is drawn again from its new end (its
// last row, in a window that shows none).
void Dibuja(CDesk& d, CWnd& w, const programa::ListadoVentana& l) {
  l.dibuja(d, w);
  Listado& v = w.listado;
  const int fila = Acota(v.fila, v.filas, std::max(1, w.FilasVistas()));
  const int columna = Acota(v.columna, v.columnas, w.ColumnasVistas());
  if (fila == v.fila && columna == v.columna) return;
  v.fila = fila;
  v.columna = columna;
  l.dibuja(d, w);
}

// Shows the listing of `w` from row `fila` and column `columna` (kept
// within it), with the marks on the frame. Nothing is drawn when neither
// the place nor the marks change.
void Muestra(CDesk& d, CWnd& w, const programa::ListadoVentana& l, int fila, int columna) {
  Listado& v = w.listado;
  fila = Acota(fila, v.filas, w.FilasVistas());
  columna = Acota(columna, v.columnas, w.ColumnasVistas());
  if (fila == v.fila && columna == v.columna && v.marcas) return;
  v.fila = fila;
  v.columna = columna;
  v.marcas = true;
  Dibuja(d, w, l);
  MouseHide();
  w.PaintWindow(Pantalla());
  MouseShow();
}

}  // namespace

bool CDesk::Desplaza(unsigned char tecla) {
  CWnd* w = nullptr;
  const programa::ListadoVentana* l = ListadoArriba(*this, w);
  if (l == nullptr) return false;
  const Listado& v = w->listado;
  const int pagina = std::max(1, w->FilasVistas());
  int fila = v.fila, columna = v.columna;
  switch (tecla) {
    case keys::kUp:
      --fila;
      break;
    case keys::kDown:
      ++fila;
      break;
    case keys::kPgUp:
      fila -= pagina;
      break;
    case keys::kPgDn:
      fila += pagina;
      break;
    case keys::kHome:
      fila = 0;
      columna = v.columnaInicio;
      break;
    case keys::kEnd:
      fila = v.filas;
      if (v.columnaFin >= 0) columna = v.columnaFin;
      break;
    case keys::kLeft:
      columna -= v.pasoColumna;
      break;
    case keys::kRight:
      columna += v.pasoColumna;
      break;
    default:
      return false;
  }
  Muestra(*this, *w, *l, fila, columna);
  return true;
}

bool CDesk::DesplazaRueda(int muescas) {
  CWnd* w = nullptr;
  const programa::ListadoVentana* l = ListadoArriba(*this, w);
  if (l == nullptr || muescas == 0) return false;
  Muestra(*this, *w, *l, w->listado.fila + muescas * kFilasPorMuesca, w->listado.columna);
  return true;
}

void CDesk::DibujaListado(CWnd& w) {
  if (listadosEnEspera) return;
  if (const programa::ListadoVentana* l = ListadoDe(w)) Dibuja(*this, w, *l);
}
