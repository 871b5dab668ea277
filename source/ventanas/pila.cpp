// The window stack: creating, destroying and raising windows, moving and
// resizing them with the screen under them kept right, minimize, maximize
// and restore, and the hit test.
#include <cstring>
#include <memory>
#include <vector>

#include "ventanas.h"

using namespace utils;

namespace {

void CopyCell(unsigned char* to, const unsigned char* from) {
  to[0] = from[0];
  to[1] = from[1];
}

// The right and bottom edges are exclusive: with rx 10 and rw 5, columns 10 to 14 are inside.
bool Inside(int x, int y, int rx, int ry, int rw, int rh) {
  return x >= rx && x < rx + rw && y >= ry && y < ry + rh;
}

}  // namespace

unsigned char CWnd::ShowWindow(unsigned int nCmdShow, unsigned char* screen) {
  if (_nID == 0) return 0;
  switch (nCmdShow) {
    case SW_SHOW:
    case SW_HIDE:
      if (screen == nullptr) return 1;
      for (int r = 0; r < iAlto; ++r) {
        for (int c = 0; c < iAncho; ++c) {
          unsigned char* cell = screen + Celda(iX + c, iY + r);
          unsigned char* saved = WndBack + 2 * (iAncho * r + c);
          if (nCmdShow == SW_SHOW)
            CopyCell(saved, cell);
          else
            CopyCell(cell, saved);
        }
      }
      if (nCmdShow == SW_SHOW) PaintWindow(screen);
      return 1;
    case SW_MINIMIZE:
    case SW_MAXIMIZE:
    case SW_RESTORE: {
      int x = 1, y = 2, w = 80, h = 24;
      const std::int16_t was[4] = {iX, iY, iAncho, iAlto};
      if (nCmdShow == SW_RESTORE) {
        x = BefX, y = BefY, w = BefAncho, h = BefAlto;
      } else if (nCmdShow == SW_MINIMIZE) {
        w = 16 + PlusShadowX, h = 2 + PlusShadowY;
      }
      // State and the rectangle to restore change only once the move is
      // made: a move refused for want of memory leaves the window as it was.
      if (MoveWindow(x, y, w, h, 1, screen) == MW_REFUSED) return 0;
      if (nCmdShow == SW_RESTORE) {
        _nState = ST_NORMAL;
      } else {
        BefX = was[0], BefY = was[1], BefAncho = was[2], BefAlto = was[3];
        _nState = static_cast<std::uint16_t>(nCmdShow);
      }
      MouseHide();
      if (screen != nullptr) PaintWindow(screen);
      MouseShow();
      return 1;
    }
    default:
      return 1;
  }
}

unsigned char CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, unsigned char bRepaint,
                               unsigned char* screen) {
  if (nWidth == 0) nWidth = iAncho;
  if (nHeight == 0) nHeight = iAlto;
  if (x < 1) x = 1;
  if (y < 2) y = 2;
  if (x > 80) x = 80;
  if (y > 24) y = 24;
  if (nWidth < 16) nWidth = 16;
  if (nHeight < 2) nHeight = 2;
  if (nWidth > 80) nWidth = 80;
  if (nHeight > 24) nHeight = 24;
  if (x + nWidth > 80) nWidth = 81 - x;
  if (y + nHeight > 24) nHeight = 25 - y;
  if (x == iX && y == iY && nWidth == iAncho && nHeight == iAlto) return MW_SAME;

  // The state changes only once the move can be made: a refused move leaves
  // the window exactly as it was.
  auto* back = NuevoArray<unsigned char>(static_cast<std::size_t>(nWidth * nHeight * 2));
  if (back == nullptr) return MW_REFUSED;
  _nState = ST_NORMAL;
  iX = static_cast<std::int16_t>(x);
  iY = static_cast<std::int16_t>(y);
  iAncho = static_cast<std::int16_t>(nWidth);
  iAlto = static_cast<std::int16_t>(nHeight);

  if (bRepaint != 0 && screen != nullptr) {
    MouseHide();
    // Uncovered cells get back what was under them; newly covered cells
    // are saved from the screen, the rest carry over from the old buffer.
    for (int r = 0; r < ioAlto; ++r)
      for (int c = 0; c < ioAncho; ++c)
        if (!Inside(ioX + c, ioY + r, iX, iY, iAncho, iAlto))
          CopyCell(screen + Celda(ioX + c, ioY + r), WndBack + 2 * (ioAncho * r + c));
    for (int r = 0; r < iAlto; ++r) {
      for (int c = 0; c < iAncho; ++c) {
        const int sx = iX + c, sy = iY + r;
        unsigned char* to = back + 2 * (iAncho * r + c);
        if (Inside(sx, sy, ioX, ioY, ioAncho, ioAlto))
          CopyCell(to, WndBack + 2 * (ioAncho * (sy - ioY) + (sx - ioX)));
        else
          CopyCell(to, screen + Celda(sx, sy));
      }
    }
  }
  delete[] WndBack;
  WndBack = back;
  ioX = iX, ioY = iY, ioAncho = iAncho, ioAlto = iAlto;
  if (bRepaint == 0 || screen == nullptr) return MW_SAME;
  if (bRepaint != MW_MOVED) PaintWindow(screen);
  MouseShow();
  return MW_MOVED;
}

unsigned int CWnd::IsHere(int x, int y) {
  // R is one past the last column and Bt is the last row, both without the shadow: iX 10, iAncho
  // 20 and a shadow of 2 give R 28, so columns 10 to 27 count.
  const int R = iX + iAncho - PlusShadowX;
  const int Bt = iY + iAlto - 1 - PlusShadowY;
  if (x < iX || x >= R || y < iY || y > Bt) return HT_NOWHERE;
  const auto has = [this](unsigned long bit) { return (_dwStyle & bit) != 0; };

  // A window that is not active offers no boxes or grips; a click can only raise it, or raise and
  // move it by its frame.
  if (bActiva == 0) {
    const bool frame = y == iY || y == Bt || x == iX || x == R - 1;
    if (!frame) return HT_RAISE;
    return has(WS_FIXED) ? HT_RAISE : HT_RAISEMOVE;
  }
  if (has(WS_FIXED)) return HT_CLIENT;
  if (y == iY) {
    if (x == iX && has(WS_SIZEGRIP)) return HT_SIZE_TL;
    if (x == R - 1 && has(WS_SIZEGRIP)) return HT_SIZE_TR;
    if (x >= iX + 2 && x <= iX + 4 && !has(WS_NOCLOSE)) return HT_CLOSE;
    if (x >= R - 8 && x <= R - 6 && has(WS_MINBOX) && has(WS_ZOOMBOX) && _nState != ST_MINIMIZED)
      return HT_MINIMIZE;
    // The right-hand box changes meaning with state and style, so restore is tested before zoom
    // and minimize. With R 28 it covers columns 23 to 25.
    if (x >= R - 5 && x <= R - 3) {
      if (_nState == ST_MINIMIZED || (_nState == ST_MAXIMIZED && has(WS_MINBOX))) return HT_RESTORE;
      if (has(WS_ZOOMBOX)) return HT_ZOOM;
      if (has(WS_MINBOX)) return HT_MINIMIZE;
    }
    return HT_CAPTION;
  }
  if (y == Bt && has(WS_SIZEGRIP)) {
    if (x == iX) return HT_SIZE_BL;
    if (x >= R - 2) {
      // This grip is two cells wide; moving the pointer to the corner makes both cells start the
      // resize from the same place.
      MousePos(R - 1, Bt);
      return HT_SIZE_BR;
    }
  }
  // With WS_BLOCKFRAME, the cells not claimed above act as caption, so the window can be dragged
  // by its inside.
  return has(WS_BLOCKFRAME) ? HT_CAPTION : HT_CLIENT;
}

// Returns 0 both on failure and when a window with this identifier already existed and was raised,
// so 0 alone does not mean there is no window.
unsigned char CDesk::Create(const char* WindowName, unsigned long dwStyle, unsigned int nID, int x,
                            int y, int w, int h) {
  for (CWnd* p = WndBase; p != nullptr; p = p->NextWnd) {
    if (p->_nID == nID) {
      programa::AntesDeCambiarFoco(*this, nID);
      BringWindowToTop(nID);
      return 0;
    }
  }

  CWnd* wnd = Nuevo<CWnd>();
  if (wnd == nullptr || wnd->IsOK() == 0) {
    delete wnd;
    beep();
    return 0;
  }

  // One zero is enough to ignore all four values. Over a 50 by 15 window at 1,2 without shadow,
  // the new one gets 48 by 14 at 3,3 and ends at the same right and bottom edges.
  if (x == 0 || y == 0 || w == 0 || h == 0) {
    if (WndActiva != WndBase) {
      const CWnd& a = *WndActiva;
      x = a.iX + 2;
      y = a.iY + 1;
      w = a.iAncho - 2 - a.PlusShadowX;
      h = a.iAlto - 1 - a.PlusShadowY;
    } else {
      x = 1, y = 2, w = 50, h = 15;
    }
  } else {
    if (w > 80) w = 80;
    if (h > 24) h = 24;
    // Moved back rather than narrowed: x 70 with width 20 becomes x 61, ending at column 80.
    if (x + w > 81) x = 81 - w;
    if (y + h > 24) y = 25 - h;
  }
  if ((dwStyle & WS_SHADOW) != 0) {
    w += 2;
    h += 1;
  }
  if (wnd->MoveWindow(x, y, w, h, 0, Pantalla()) == MW_REFUSED) {
    beep();
    delete wnd;
    return 0;
  }
  wnd->SetWindowText(WindowName);
  wnd->SetWindowStyle(dwStyle);
  wnd->SetWindowID(nID);

  wnd->PrevWnd = WndActiva;
  WndActiva->NextWnd = wnd;
  // A null screen means no drawing, as in ShowWindow and MoveWindow.
  unsigned char* S = (dwStyle & WS_POPUP) != 0 ? nullptr : Pantalla();
  WndActiva->Turn(0, S);
  WndActiva = wnd;
  wnd->NextWnd = nullptr;
  nTopWindow = static_cast<std::uint16_t>(nID);
  if ((dwStyle & WS_POPUP) != 0) wnd->FirstMenu = 1;
  wnd->EnableWindow(1, S);
  wnd->Turn(1, S);
  return 1;
}

// The result tells whether a window is left above the root, so removing the last one returns 0
// too.
unsigned char CDesk::Destroy() {
  if (WndActiva == WndBase) return 0;
  MouseHide();
  CWnd* below = WndActiva->PrevWnd;
  // Only an About box or a dialog ends the dialog state; closing the menu
  // window over an About box leaves it open for Esc and clicks.
  if (WndActiva->_nID == ID_DIALOGO) OnDlg = 0;
  delete WndActiva;
  WndActiva = below;
  WndActiva->NextWnd = nullptr;
  nTopWindow = static_cast<std::uint16_t>(WndActiva->_nID);
  if (WndActiva->Enabled == 1) {
    WndActiva->Turn(1, Pantalla());
    MouseShow();
  }
  return WndActiva != WndBase ? 1 : 0;
}

CWnd* CDesk::Abre(const char* WindowName, unsigned long dwStyle, unsigned int nID, int x, int y,
                  int w, int h) {
  Create(WindowName, dwStyle, nID, x, y, w, h);
  // Looks at the top of the stack because Create also returns 0 after raising an existing window.
  return WndActiva->_nID == nID && WndActiva != WndBase ? WndActiva : nullptr;
}

CWnd* CDesk::Ventana(unsigned int nID) const {
  for (CWnd* w = WndBase->NextWnd; w != nullptr; w = w->NextWnd)
    if (w->_nID == nID) return w;
  return nullptr;
}

void CDesk::PintaActiva() {
  if (WndActiva != WndBase) WndActiva->PaintWindow(Pantalla());
}

namespace {

// Takes the windows from the top down to `hasta` off the screen, lets
// `reordena` relink them, and puts them back on from where `hasta` stood
// upwards; the window then on top becomes the active one. Composed in a
// scratch buffer and shown at once; without memory for it the same steps
// are drawn on the screen one after the other.
template <class Reordena>
void Reapila(CDesk& d, CWnd* hasta, Reordena reordena) {
  const std::unique_ptr<unsigned char[]> scratch(NuevoArray<unsigned char>(kBytesPantalla));
  unsigned char* screen = Pantalla();
  unsigned char* buf = scratch ? scratch.get() : screen;
  MouseHide();
  if (scratch) std::memcpy(buf, screen, kBytesPantalla);

  d.WndActiva->Turn(0, buf);
  for (CWnd* w = d.WndActiva;; w = w->PrevWnd) {
    w->EnableWindow(0, buf);
    if (w == hasta) break;
  }
  CWnd* debajo = hasta->PrevWnd;  // stays where it is
  reordena();
  CWnd* arriba = debajo;
  for (CWnd* w = debajo->NextWnd; w != nullptr; w = w->NextWnd) {
    w->EnableWindow(1, buf);
    arriba = w;
  }

  d.WndActiva = arriba;
  arriba->Turn(1, buf);
  d.nTopWindow = arriba->_nID;
  if (scratch) std::memcpy(screen, buf, kBytesPantalla);
  MouseShow();
}

}  // namespace

unsigned char CDesk::BringWindowToTop(unsigned int nID) {
  if (nTopWindow == nID) return 1;
  // The root never leaves the bottom, so it is not a window to raise.
  CWnd* target = WndActiva->PrevWnd;
  while (target != nullptr && target != WndBase && target->_nID != nID) target = target->PrevWnd;
  if (target == nullptr || target == WndBase) {
    beep();
    return 0;
  }
  Reapila(*this, target, [&] {
    CWnd* above = target->NextWnd;
    target->PrevWnd->NextWnd = above;
    above->PrevWnd = target->PrevWnd;
    target->PrevWnd = WndActiva;
    WndActiva->NextWnd = target;
    target->NextWnd = nullptr;
  });
  return 1;
}

void CDesk::BajaAlFondo() {
  CWnd* fondo = WndBase->NextWnd;
  if (WndActiva == WndBase || WndActiva == fondo) return;
  Reapila(*this, fondo, [&] {
    CWnd* t = WndActiva;
    t->PrevWnd->NextWnd = nullptr;
    t->PrevWnd = WndBase;
    t->NextWnd = fondo;
    fondo->PrevWnd = t;
    WndBase->NextWnd = t;
  });
}

void CDesk::RepintaVentanas() {
  if (WndActiva == WndBase) return;
  // Composed in a scratch buffer and shown at once, as a raise is: every
  // window taken off the screen from the top down and shown again from
  // the bottom up.
  const std::unique_ptr<unsigned char[]> scratch(NuevoArray<unsigned char>(kBytesPantalla));
  unsigned char* screen = Pantalla();
  unsigned char* buf = scratch ? scratch.get() : screen;
  MouseHide();
  if (scratch) std::memcpy(buf, screen, kBytesPantalla);
  // A window hidden stays hidden.
  std::vector<unsigned char> visibles;
  for (CWnd* w = WndActiva; w != WndBase; w = w->PrevWnd) visibles.push_back(w->EnableWindow(0, buf));
  for (CWnd* w = WndBase->NextWnd; w != nullptr; w = w->NextWnd) {
    w->EnableWindow(visibles.back(), buf);
    visibles.pop_back();
  }
  if (scratch) std::memcpy(screen, buf, kBytesPantalla);
  MouseShow();
}

// Places only the window on top, in the rectangle Create uses by default on an empty desktop; the
// others stay put.
unsigned char CDesk::Cascade() {
  if (WndActiva == WndBase) return 1;
  WndActiva->MoveWindow(1, 2, 50, 15, 1, Pantalla());
  return 1;
}
