// The window stack (in progress).
#include "ventanas.h"

using namespace utils;

unsigned char CWnd::ShowWindow(unsigned int nCmdShow, unsigned char* screen) {
  if (_nID == 0) return 0;
  if (nCmdShow == SW_SHOW || nCmdShow == SW_HIDE) {
    for (int r = 0; r < iAlto; ++r) {
      for (int c = 0; c < iAncho; ++c) {
        unsigned char* cell = screen + 2 * ((iY + r - 1) * plat::kCols + (iX + c - 1));
        unsigned char* saved = WndBack + 2 * (iAncho * r + c);
        if (nCmdShow == SW_SHOW) {
          saved[0] = cell[0];
          saved[1] = cell[1];
        } else {
          cell[0] = saved[0];
          cell[1] = saved[1];
        }
      }
    }
    if (nCmdShow == SW_SHOW) PaintWindow(screen);
    return 1;
  }
  return 1;
}

unsigned char CWnd::MoveWindow(int, int, int, int, unsigned char, unsigned char*) { return 0; }
unsigned int CWnd::IsHere(int, int) { return HT_NOWHERE; }

unsigned char CDesk::Create(const char*, unsigned long, unsigned int, int, int, int, int) {
  return 0;
}

unsigned char CDesk::Destroy() {
  if (WndActiva == WndBase) return 0;
  MouseHide();
  CWnd* below = WndActiva->PrevWnd;
  delete WndActiva;
  OnDlg = 0;
  WndActiva = below;
  WndActiva->NextWnd = nullptr;
  nTopWindow = static_cast<std::uint16_t>(WndActiva->_nID);
  if (WndActiva->Enabled == 1) {
    WndActiva->Turn(1, Pantalla());
    MouseShow();
  }
  return WndActiva != WndBase ? 1 : 0;
}

unsigned char CDesk::BringWindowToTop(unsigned int) { return 0; }
unsigned char CDesk::Cascade() { return 1; }
