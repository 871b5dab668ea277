// Construction and destruction of the desktop.
#include <cstdlib>

#include "ventanas.h"

using namespace utils;

CDesk::CDesk() {
  // The program's own members come first (in campos, the head of its field
  // chain).
  miembros_ = programa::CreaMiembros(*this);
  if (miembros_ == nullptr) {
    beep();
    Terminate(1);
  }
  Mem = 0;
  MemOld = 1;
  MenuActive = MenuParent = nullptr;
  LOCK = 0;
  ActiveMenuItem = ParentMenuItem = 0;
  OnMenu = 0;
  OnDlg = 0;

  MenuBase = Nuevo<CMenu>();
  if (MenuBase == nullptr) {
    MenuActivo = nullptr;
    beep();
    Terminate(1);
  }
  MenuActivo = MenuBase;

  WndBase = Nuevo<CWnd>();
  if (WndBase == nullptr || WndBase->IsOK() == 0) {
    delete MenuBase;
    MenuBase = MenuActivo = nullptr;
    delete WndBase;
    WndBase = WndActiva = nullptr;
    beep();
    Terminate(1);
  }

  MouseInit();
  PintaFondo();
  MouseShow();
  WndActiva = WndBase;
  nTopWindow = 0;
  SigueFoco([this](int& x, int& y) { Foco(x, y); });
}

CDesk::~CDesk() {
  SigueFoco({});
  while (DestroyMenu(1, MNU_SEPARATOR) != 0) {
  }
  delete MenuBase;
  MenuBase = MenuActivo = nullptr;
  MenuActive = MenuParent = nullptr;
  while (WndActiva != WndBase) Destroy();
  delete WndBase;
  WndBase = WndActiva = nullptr;
  MouseHide();
  // The program's own members go last (in campos, its fields).
  programa::DestruyeMiembros(miembros_);
  miembros_ = nullptr;
}

void CDesk::RehaceMiembros() {
  programa::DestruyeMiembros(miembros_);
  miembros_ = nullptr;
  Mem = 0;
  MemOld = 100;  // the status line's count drawn again
  miembros_ = programa::CreaMiembros(*this);
  if (miembros_ == nullptr) {
    beep();
    Terminate(1);
  }
}

void CDesk::PintaFondo() {
  unsigned char* s = Pantalla();
  for (int y = 2; y <= 24; ++y)
    for (int x = 1; x <= 80; ++x) print(x, y, '\xB1', LIGHTGRAY, BLUE, s);
}

void CDesk::Terminate(char Code) {
  if (Code != 0) beep();
  SalDelPrograma(Code);
}
