// Painting a window: frame, shadow, margins, buttons, number, title and
// contents; putting it on the screen and taking it off again.
#include <algorithm>
#include <cstdio>

#include "ventanas.h"

using namespace utils;

namespace {

// Frame characters: top/bottom line, sides, four corners, button brackets.
struct Marco {
  char h, v, tl, tr, bl, br, left, right;
};

constexpr Marco kSencillo{'\xC4', '\xB3', '\xDA', '\xBF', '\xC0', '\xD9', '[', ']'};
constexpr Marco kDoble{'\xCD', '\xBA', '\xC9', '\xBB', '\xC8', '\xBC', '[', ']'};
constexpr Marco kBloque{'\xCD', '\xBA', '\xFE', '\xFE', '\xFE', '\xFE', '\xB5', '\xC6'};
constexpr Marco kBlanco{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

constexpr char kCerrar = '\xFE';
constexpr char kMaximizar = '\x18';
constexpr char kRestaurar = '\x12';
constexpr char kMinimizar = '\x19';
constexpr char kMasArriba = '\x1E';
constexpr char kMasAbajo = '\x1F';
constexpr char kMasIzquierda = '\x11';
constexpr char kMasDerecha = '\x10';

// Where a window's number starts on its title bar: after the corner and
// a cell, and after the close box when that shows.
int ColumnaNumero(const CWnd& w) { return w.iX + w.PlusX + 2 + (w.ConCierre() ? 4 : 0); }

}  // namespace

bool CWnd::ConCierre() const {
  return bActiva == 1 && bMoving == 0 && (_dwStyle & WS_NOCLOSE) == 0;
}

int CWnd::SitioTitulo(int& x0) const {
  // The title follows the number (its digits and one); the close box, the
  // right-hand buttons (four cells each) and the number take its room.
  int AcX = ConCierre() ? 8 : 4;
  if (bActiva == 1 && bMoving == 0) {
    if ((_dwStyle & WS_ZOOMBOX) != 0) AcX += 4;
    if ((_dwStyle & WS_MINBOX) != 0 && _nState != ST_MINIMIZED) AcX += 4;
  }
  x0 = ColumnaNumero(*this);
  if ((_dwStyle & WS_NUMBER) != 0) {
    AcX += 3;
    x0 += _nID < 10 ? 2 : 3;
  }
  if (bMoving != 0 || (_dwStyle & WS_CAPTION) == 0) return 0;
  const int room = iAncho - AcX - PlusX - PlusShadowX - 1 + programa::kDiferencias.tituloExtra;
  return std::min(room, utils::strlen(Name));
}

namespace {

// What a window is painted with: its frame's sides, characters and colour,
// and the screen. A window squeezed against the right edge can be narrower
// than its frame, shadow, buttons and title; nothing is drawn outside its
// own rectangle, where the cells beneath were never saved.
struct Pincel {
  const CWnd& w;
  unsigned char* screen;
  int L, R, T, B;
  Marco m;
  int FC;
  bool grip;

  void put(int x, int y, char c, int fg, int bg = -1) const {
    if (x >= w.iX && x < w.iX + w.iAncho && y >= w.iY && y < w.iY + w.iAlto)
      print(x, y, c, fg, bg < 0 ? w.BGColor : bg, screen);
  }
};

// The frame: single, in the second colour (light green while the window
// moves), on a window that is not the active one or is moving; otherwise
// as its style says, in its own colour. The size grip takes the corner.
Pincel PincelDe(const CWnd& w, unsigned char* screen) {
  Pincel p{w,
           screen,
           w.iX + w.PlusX,
           w.iX + w.iAncho - 1 - w.PlusShadowX - w.PlusX,
           w.iY,
           w.iY + w.iAlto - 1 - w.PlusShadowY,
           kBlanco,
           0,
           false};
  if (w.bActiva == 0 || w.bMoving == 1) {
    p.m = kSencillo;
    p.FC = w.bActiva == 1 ? LIGHTGREEN : w.FGColorSecond;
  } else {
    if ((w._dwStyle & WS_FRAME) != 0) p.m = kSencillo;
    if ((w._dwStyle & WS_DOUBLEFRAME) != 0) p.m = kDoble;
    p.FC = w.FGColor;
  }
  if ((w._dwStyle & WS_BLOCKFRAME) != 0) p.m = kBloque;
  p.grip = (w._dwStyle & WS_SIZEGRIP) != 0 && w.bActiva == 1;
  if (p.grip) p.m.br = '/';
  return p;
}

void PintaMarco(const Pincel& p) {
  for (int x = p.L + 1; x <= p.R - 1; ++x) {
    p.put(x, p.T, p.m.h, p.FC);
    p.put(x, p.B, p.m.h, p.FC);
  }
  for (int y = p.T + 1; y <= p.B - 1; ++y) {
    p.put(p.L, y, p.m.v, p.FC);
    p.put(p.R, y, p.m.v, p.FC);
  }
  p.put(p.L, p.T, p.m.tl, p.FC);
  p.put(p.R, p.T, p.m.tr, p.FC);
  p.put(p.L, p.B, p.m.bl, p.FC);
  p.put(p.R, p.B, p.m.br, p.FC);
}

// The saved cells show through in dark grey, offset by two columns and
// one row; the cells where the shadow starts keep their own colours.
void PintaSombra(const Pincel& p) {
  const CWnd& w = p.w;
  auto saved = [&w](int c, int r) { return w.WndBack + 2 * (w.iAncho * r + c); };
  const int last = w.iAlto - 1;
  for (int c = 0; c < w.iAncho; ++c) {
    const unsigned char* s = saved(c, last);
    const int a = c < 2 ? s[1] : DARKGRAY;
    p.put(w.iX + c, w.iY + last, static_cast<char>(s[0]), a & 15, a >> 4);
  }
  for (int r = 0; r < w.iAlto; ++r) {
    for (int c = w.iAncho > 2 ? w.iAncho - 2 : 0; c < w.iAncho; ++c) {
      const unsigned char* s = saved(c, r);
      const int a = r == 0 ? s[1] : DARKGRAY;
      p.put(w.iX + c, w.iY + r, static_cast<char>(s[0]), a & 15, a >> 4);
    }
  }
}

// The blank columns outside the frame, left and right.
void PintaMargenes(const Pincel& p) {
  const CWnd& w = p.w;
  for (int y = w.iY; y <= p.B; ++y) {
    p.put(w.iX, y, ' ', w.FGColor);
    p.put(w.iX + w.iAncho - w.PlusShadowX - w.PlusX, y, ' ', w.FGColor);
  }
}

// Where more of a listing lies: up and down at the ends of the right
// side, left and right on the bottom line (clear of the size grip). A
// window with no row inside its frame (minimised) shows none, as its
// side has no cell for them.
void PintaMarcas(const Pincel& p) {
  const Listado& v = p.w.listado;
  if (!v.marcas || p.B - p.T < 2) return;
  if (v.fila > 0) p.put(p.R, p.T + 1, kMasArriba, p.FC);
  if (v.fila + p.w.FilasVistas() < v.filas) p.put(p.R, p.B - 1, kMasAbajo, p.FC);
  if (v.columna > 0) p.put(p.L + 1, p.B, kMasIzquierda, p.FC);
  if (v.columna + p.w.ColumnasVistas() < v.columnas) p.put(p.R - 2, p.B, kMasDerecha, p.FC);
}

// The buttons of the active window that is not moving: the close box on
// the left, maximise (or restore) and minimise on the right.
void PintaBotones(const Pincel& p) {
  const CWnd& w = p.w;
  const int T = p.T;
  const int right = w.iX + w.iAncho - w.PlusShadowX - w.PlusX;  // buttons count from here
  if (w.ConCierre()) {
    const int x = w.iX + 2 + w.PlusX;
    p.put(x, T, p.m.left, p.FC);
    p.put(x + 1, T, kCerrar, LIGHTGREEN);
    p.put(x + 2, T, p.m.right, p.FC);
  }
  if ((w._dwStyle & WS_ZOOMBOX) != 0) {
    p.put(right - 5, T, p.m.left, p.FC);
    p.put(right - 4, T,
          w._nState == ST_MINIMIZED || w._nState == ST_MAXIMIZED ? kRestaurar : kMaximizar,
          LIGHTGREEN);
    p.put(right - 3, T, p.m.right, p.FC);
  }
  if ((w._dwStyle & WS_MINBOX) != 0 && w._nState != ST_MINIMIZED) {
    const int shift = (w._dwStyle & WS_ZOOMBOX) != 0 ? 3 : 0;
    p.put(right - 5 - shift, T, p.m.left, p.FC);
    p.put(right - 4 - shift, T, kMinimizar, LIGHTGREEN);
    p.put(right - 3 - shift, T, p.m.right, p.FC);
  }
}

void PintaNumero(const Pincel& p) {
  char num[8];
  std::snprintf(num, sizeof num, "%u", static_cast<unsigned>(p.w._nID));
  const int x = ColumnaNumero(p.w);
  for (int i = 0; num[i] != '\0'; ++i) p.put(x + i, p.T, num[i], p.FC);
}

// The title, with a blank on either side, where SitioTitulo puts it.
void PintaTitulo(const Pincel& p) {
  int x0 = 0;
  const int room = p.w.SitioTitulo(x0);
  for (int i = 0; i < room; ++i) p.put(x0 + 1 + i, p.T, p.w.Name[i], p.FC);
  if (room > 0) {
    p.put(x0, p.T, ' ', p.FC);
    p.put(x0 + room + 1, p.T, ' ', p.FC);
  }
}

}  // namespace

void CWnd::PaintWindow(unsigned char* screen) {
  // A popup off the screen is drawn only once the menu code shows it.
  if (FirstMenu != 0) return;
  const Pincel p = PincelDe(*this, screen);
  if (programa::kDiferencias.esperaRetrazo) waitretrace();
  PintaMarco(p);
  if (PlusShadowX != 0) PintaSombra(p);
  if (PlusX != 0) PintaMargenes(p);
  if (p.grip) p.put(p.R - 1, p.B, '/', p.FC);  // the size grip's second cell
  PintaMarcas(p);
  if (bActiva == 1 && bMoving == 0) PintaBotones(p);
  if (bMoving == 0 && (_dwStyle & WS_NUMBER) != 0) PintaNumero(p);
  PintaTitulo(p);
  Display(screen);
}

void CWnd::Display(unsigned char* screen) {
  const int rows = iAlto - 2 - PlusShadowY;
  const int cols = iAncho - 2 - PlusShadowX - PlusX;
  for (int y = 1; y <= rows; ++y) {
    for (int x = PlusX + 1; x <= cols; ++x) {
      const unsigned char* c = Contenido + Celda(x, y);
      print(iX + x, iY + y, static_cast<char>(c[0]), c[1] & 15, c[1] >> 4, screen);
    }
  }
}

void CWnd::Turn(unsigned char bState, unsigned char* screen) {
  if (bActiva == bState) return;
  bActiva = bState;
  if (screen != nullptr) PaintWindow(screen);
}

void CWnd::BM(unsigned char bState) {
  if (bMoving == bState) return;
  bMoving = bState;
  MouseHide();
  PaintWindow(Pantalla());
  MouseShow();
}

unsigned char CWnd::EnableWindow(unsigned char bEnable, unsigned char* screen) {
  const unsigned char was = Enabled;
  // A popup off the screen stays off it: only the menu code shows it.
  if (screen != nullptr && FirstMenu == 0) {
    if (was == 0 && bEnable == 1) ShowWindow(SW_SHOW, screen);
    if (was == 1 && bEnable == 0) ShowWindow(SW_HIDE, screen);
  }
  Enabled = bEnable;
  return was;
}
