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

void CWnd::PaintWindow(unsigned char* screen) {
  // A popup off the screen is drawn only once the menu code shows it.
  if (FirstMenu != 0) return;
  const int L = iX + PlusX;
  const int R = iX + iAncho - 1 - PlusShadowX - PlusX;
  const int T = iY;
  const int B = iY + iAlto - 1 - PlusShadowY;

  Marco m = kBlanco;
  int FC;
  if (bActiva == 0 || bMoving == 1) {
    m = kSencillo;
    FC = bActiva == 1 ? LIGHTGREEN : FGColorSecond;
  } else {
    if ((_dwStyle & WS_FRAME) != 0) m = kSencillo;
    if ((_dwStyle & WS_DOUBLEFRAME) != 0) m = kDoble;
    FC = FGColor;
  }
  if ((_dwStyle & WS_BLOCKFRAME) != 0) m = kBloque;
  const bool grip = (_dwStyle & WS_SIZEGRIP) != 0 && bActiva == 1;
  if (grip) m.br = '/';

  if (programa::kDiferencias.esperaRetrazo) waitretrace();

  const int BG = BGColor;
  // A window squeezed against the right edge can be narrower than its
  // frame, shadow, buttons and title; nothing is drawn outside its own
  // rectangle, where the cells beneath were never saved.
  const auto put = [&](int x, int y, char c, int fg, int bg = -1) {
    if (x >= iX && x < iX + iAncho && y >= iY && y < iY + iAlto)
      print(x, y, c, fg, bg < 0 ? BG : bg, screen);
  };
  for (int x = L + 1; x <= R - 1; ++x) {
    put(x, T, m.h, FC);
    put(x, B, m.h, FC);
  }
  for (int y = T + 1; y <= B - 1; ++y) {
    put(L, y, m.v, FC);
    put(R, y, m.v, FC);
  }
  put(L, T, m.tl, FC);
  put(R, T, m.tr, FC);
  put(L, B, m.bl, FC);
  put(R, B, m.br, FC);

  if (PlusShadowX != 0) {
    // The saved cells show through in dark grey, offset by two columns and
    // one row; the cells where the shadow starts keep their own colours.
    auto saved = [this](int c, int r) { return WndBack + 2 * (iAncho * r + c); };
    const int last = iAlto - 1;
    for (int c = 0; c < iAncho; ++c) {
      const unsigned char* s = saved(c, last);
      const int a = c < 2 ? s[1] : DARKGRAY;
      put(iX + c, iY + last, static_cast<char>(s[0]), a & 15, a >> 4);
    }
    for (int r = 0; r < iAlto; ++r) {
      for (int c = iAncho > 2 ? iAncho - 2 : 0; c < iAncho; ++c) {
        const unsigned char* s = saved(c, r);
        const int a = r == 0 ? s[1] : DARKGRAY;
        put(iX + c, iY + r, static_cast<char>(s[0]), a & 15, a >> 4);
      }
    }
  }

  if (PlusX != 0) {
    for (int y = iY; y <= B; ++y) {
      put(iX, y, ' ', FGColor);
      put(iX + iAncho - PlusShadowX - PlusX, y, ' ', FGColor);
    }
  }

  if (grip) put(R - 1, B, '/', FC);

  // Where more of a listing lies: up and down at the ends of the right
  // side, left and right on the bottom line (clear of the size grip). A
  // window with no row inside its frame (minimised) shows none, as its
  // side has no cell for them.
  if (listado.marcas && B - T >= 2) {
    const Listado& v = listado;
    if (v.fila > 0) put(R, T + 1, kMasArriba, FC);
    if (v.fila + FilasVistas() < v.filas) put(R, B - 1, kMasAbajo, FC);
    if (v.columna > 0) put(L + 1, B, kMasIzquierda, FC);
    if (v.columna + ColumnasVistas() < v.columnas) put(R - 2, B, kMasDerecha, FC);
  }

  if (bActiva == 1 && bMoving == 0) {
    const int right = iX + iAncho - PlusShadowX - PlusX;  // buttons count from here
    if (ConCierre()) {
      const int x = iX + 2 + PlusX;
      put(x, T, m.left, FC);
      put(x + 1, T, kCerrar, LIGHTGREEN);
      put(x + 2, T, m.right, FC);
    }
    if ((_dwStyle & WS_ZOOMBOX) != 0) {
      put(right - 5, T, m.left, FC);
      put(right - 4, T,
          _nState == ST_MINIMIZED || _nState == ST_MAXIMIZED ? kRestaurar : kMaximizar, LIGHTGREEN);
      put(right - 3, T, m.right, FC);
    }
    if ((_dwStyle & WS_MINBOX) != 0 && _nState != ST_MINIMIZED) {
      const int shift = (_dwStyle & WS_ZOOMBOX) != 0 ? 3 : 0;
      put(right - 5 - shift, T, m.left, FC);
      put(right - 4 - shift, T, kMinimizar, LIGHTGREEN);
      put(right - 3 - shift, T, m.right, FC);
    }
  }

  if (bMoving == 0 && (_dwStyle & WS_NUMBER) != 0) {
    char num[8];
    std::snprintf(num, sizeof num, "%u", static_cast<unsigned>(_nID));
    const int x = ColumnaNumero(*this);
    for (int i = 0; num[i] != '\0'; ++i) put(x + i, T, num[i], FC);
  }
  int x0 = 0;
  const int room = SitioTitulo(x0);
  for (int i = 0; i < room; ++i) put(x0 + 1 + i, T, Name[i], FC);
  if (room > 0) {
    put(x0, T, ' ', FC);
    put(x0 + room + 1, T, ' ', FC);
  }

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
