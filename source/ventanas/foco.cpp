// Where the focus is: the one cell that tells what the keyboard acts on,
// where the terminal cursor rests (hidden) so that screen readers and
// braille displays, which follow the cursor, find it.
#include <algorithm>

#include "ventanas.h"

namespace {

// The first character of a menu item that is not a blank, as PrintItem
// draws it: a blank, then the text without its "&".
void PrimeraLetra(const CMenu& item, int& x, int& y) {
  y = item.iY;
  x = item.iX + 1;
  for (const char* c = item.Name; *c != '\0'; ++c) {
    if (*c == '&') continue;
    if (*c != ' ') return;
    ++x;
  }
  x = item.iX;
}

// The cell that has the focus in a window on top: its own focus cell when
// it set one that shows, else its title's first character, else (a
// window moving, or too narrow for its title) its top-left corner.
void EnVentana(const CWnd& w, int& x, int& y) {
  const int ancho = w.iAncho - 2 - w.PlusShadowX - w.PlusX;
  const int alto = w.iAlto - 2 - w.PlusShadowY;
  if (w.bMoving == 0 && w.FocoX > w.PlusX && w.FocoX <= ancho && w.FocoY >= 1 && w.FocoY <= alto) {
    x = w.iX + w.FocoX;
    y = w.iY + w.FocoY;
    return;
  }
  int x0 = 0;
  if (w.SitioTitulo(x0) > 0) {
    x = x0 + 1;
  } else {
    x = w.iX + w.PlusX;
  }
  y = w.iY;
}

}  // namespace

void CDesk::Foco(int& x, int& y) const {
  x = y = 1;
  if (MenuBase == nullptr || WndBase == nullptr) return;
  // The open menu: the lit pull-down item, or the open bar item.
  const CWnd* caja = MenuWindow();
  if (OnMenu != 0) {
    if (MenuActive != nullptr && caja != nullptr && caja->FirstMenu == 0) {
      PrimeraLetra(*MenuActive, x, y);
      return;
    }
    if (MenuParent != nullptr) {
      PrimeraLetra(*MenuParent, x, y);
      return;
    }
  }
  // The window on top (under the menu's own window, which has no focus of
  // its own), or the first bar item on an empty desktop.
  const CWnd* w = caja != nullptr ? caja->PrevWnd : WndActiva;
  if (w != nullptr && w != WndBase && w->_nID != ID_MENU) {
    EnVentana(*w, x, y);
  } else {
    for (const CMenu* p = MenuBase->NextMenu; p != nullptr; p = p->NextMenu) {
      if (p->_nLevel == 1) {
        PrimeraLetra(*p, x, y);
        break;
      }
    }
  }
  x = std::clamp(x, 1, utils::kColumnas);
  y = std::clamp(y, 1, utils::kLineas);
}
