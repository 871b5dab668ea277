// What the mouse does to the windows, by keyboard: the next window up from
// the bottom of the stack to the top (F6) and back the other way
// (Shift+F6), moving and resizing the active window (Ctrl+F5), and the
// help window (Shift+F1).
#include "comandos_comunes.h"
#include "espera.h"
#include "ventanas.h"

namespace keys = plat::keys;

using namespace utils;

bool CDesk::TeclaDeVentanas(unsigned char Code) {
  switch (Code) {
    case keys::kF(6):
      SiguienteVentana();
      return true;
    case keys::kShiftF(6):
      VentanaAnterior();
      return true;
    case keys::kCtrlF(5):
      AjustaConTeclado();
      return true;
    case keys::kShiftF(1):
      MenuAccion(comando::kVentanaAyuda);
      return true;
    default:
      return false;
  }
}

namespace {

// The window that came to the top by a key shows at its size, as its
// restore button would make it.
void Restaura(CWnd& w) {
  if (w._nState == ST_MINIMIZED) w.ShowWindow(SW_RESTORE, Pantalla());
}

}  // namespace

// As a press on another window does, the key closes the About box first.
void CDesk::SiguienteVentana() {
  CierraDialogo();
  CWnd* fondo = WndBase->NextWnd;
  if (fondo == nullptr) return;
  MouseHide();
  programa::AntesDeCambiarFoco(*this, fondo->_nID);
  BringWindowToTop(fondo->_nID);
  Restaura(*WndActiva);
  MouseShow();
}

void CDesk::VentanaAnterior() {
  CierraDialogo();
  if (WndActiva == WndBase) return;
  MouseHide();
  if (WndActiva->PrevWnd != WndBase) {
    programa::AntesDeCambiarFoco(*this, WndActiva->PrevWnd->_nID);
    BajaAlFondo();
  }
  Restaura(*WndActiva);
  MouseShow();
}

namespace {

constexpr int kStatus = 25;

// The keys of the mode on the status line, from the column of a menu
// item's description: each key in red, what it does in the bar's colours.
void PintaPista(const CMenu& cabeza) {
  struct Parte {
    const char* texto;
    bool tecla;
  };
  static constexpr Parte kPartes[] = {
      {"Flechas", true},       {" mueve  ", false}, {"May\xA3s+flechas", true},
      {" tama\xA4o  ", false}, {"Intro", true},     {" deja  ", false},
      {"Esc", true},           {" vuelve", false},
  };
  unsigned char* s = Pantalla();
  int x = programa::kDiferencias.columnaDescripcion;
  for (const Parte& p : kPartes) {
    print(x, kStatus, p.texto, p.tecla ? RED : cabeza.FGColor, cabeza.BGColor, s);
    x += utils::strlen(p.texto);
  }
}

// A cell nearer by `d` along one axis, kept within [desde, hasta].
int Paso(int v, int d, int desde, int hasta) {
  const int n = v + d;
  return n < desde ? desde : n > hasta ? hasta : n;
}

}  // namespace

// A mode of its own loop, as a dialog runs one: the window keeps the
// moving look while it lasts, and nothing but its keys acts. A press of
// the left button ends it where the window stands, and is used up as the
// press that ends a dialog is.
void CDesk::AjustaConTeclado() {
  CWnd* a = WndActiva;
  if (a == WndBase || (a->_dwStyle & WS_FIXED) != 0) return;
  const int x0 = a->iX, y0 = a->iY, w0 = a->iAncho, h0 = a->iAlto;
  const std::uint16_t estado = a->_nState;
  const bool conTamano = (a->_dwStyle & WS_SIZEGRIP) != 0;
  MouseHide();
  a->BM(1);
  BorraEstado();
  PintaPista(*MenuBase);
  MouseShow();
  for (bool sigue = true; sigue;) {
    MouseActualiza();
    PintaReloj();
    if (LB == 1) {
      LBON = 1;
      break;
    }
    const unsigned char code = Get_Scan_Code();
    const bool mayus = MayusculasPulsada();
    const int dx = code == keys::kLeft ? -1 : code == keys::kRight ? 1 : 0;
    const int dy = code == keys::kUp ? -1 : code == keys::kDown ? 1 : 0;
    if (code == keys::kEnter) {
      sigue = false;
    } else if (code == keys::kEsc) {
      if (a->iAncho == w0 && a->iAlto == h0)
        a->MoveWindow(x0, y0, 0, 0, 1, Pantalla());
      else
        ColocaActiva(x0, y0, w0, h0);
      a->_nState = estado;
      sigue = false;
    } else if ((dx != 0 || dy != 0) && mayus) {
      // The bottom-right corner goes a cell, as a drag of it does: the
      // window keeps its least size and stays on rows 2 to 24.
      if (conTamano)
        Redimensiona(4, Paso(a->iX + a->iAncho - a->PlusShadowX - 1, dx, 1, 80),
                     Paso(a->iY + a->iAlto - a->PlusShadowY - 1, dy, 2, 24));
    } else if (dx != 0 || dy != 0) {
      // The window goes a cell, as a drag by its title does: never past
      // column 80 nor off rows 2 to 24.
      a->MoveWindow(Paso(a->iX, dx, 1, 81 - a->iAncho), Paso(a->iY, dy, 2, 25 - a->iAlto), 0, 0, 1,
                    Pantalla());
    }
    if (sigue) espera::Duerme();
  }
  MouseHide();
  a->BM(0);
  EstadoEnReposo();
  MouseShow();
}
