// One pass of the event loop: the mouse read once, the status element, the
// press of the left button carried out on the windows or the menu, then,
// with the button up, one key for the menu or as a command key.
#include <cstdio>

#include "comandos_comunes.h"
#include "lecciones.h"
#include "paso_a_paso.h"
#include "ventanas.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

using programa::ElementoEstado;

constexpr int kStatus = 25;

// The campos indicator: free bytes of the 60-byte memory, drawn when the
// used count changed (or a redraw asked for it).
void PintaMemoria(CDesk& d) {
  if (d.MemOld == d.Mem) return;
  d.MemOld = d.Mem;
  char libre[8];
  std::snprintf(libre, sizeof libre, "%d", 60 - d.Mem);
  unsigned char* s = Pantalla();
  print(2, kStatus, "Mem:      ", BLACK, LIGHTGRAY, s);
  print(7, kStatus, libre, BLACK, LIGHTGRAY, s);
}

bool EsRedimension(unsigned int accion) { return (accion & 0x0FFF) == HT_SIZE; }

// One axis of a resize: where the window starts and how long it is.
struct Eje {
  int origen, tam;
};

// The near edge (left or top) follows the pointer and the far one stays,
// or the far edge follows it; `sombra` is the shadow's extent on this axis.
Eje AjustaEje(bool cerca, int origen, int tam, int sombra, int minimo, int puntero) {
  if (cerca) {
    const int tope = origen + tam - minimo - sombra;
    if (puntero > tope) return {tope, sombra + minimo};
    return {puntero, tam + origen - puntero};
  }
  const int nuevo = puntero - origen + sombra + 1;
  return {origen, nuevo < sombra + minimo ? sombra + minimo : nuevo};
}

}  // namespace

unsigned char CDesk::OnFly() {
  MouseActualiza();
  PintaReloj();

  // A drag never reaches the menu bar or the status line (the mouse read
  // already keeps columns within 1 to 80).
  if (Accion != 0 && OnMenu == 0) {
    if (MouseY < 2) MouseY = 2;
    if (MouseY > 24) MouseY = 24;
  }

  if (LB == 1) {
    if (OnMenu == 0) {
      PressOnBar();
      if (LBONLOCK == 1) {
        Accion = HT_CAPTION;
        LBONLOCK = 0;
      }
      if (LBON == 0 && LOCK == 0) PrimeraPulsacion();
    }
    if (OnMenu == 1) {
      TrackMenu();
      return 1;
    }
    if (EsRedimension(Accion)) {
      const unsigned int esquina = Accion >> 12;
      Redimensiona(esquina, MouseX + (esquina == 4 ? XEsquina : 0), MouseY);
    } else if (Accion == HT_CAPTION) {
      Arrastra();
    } else if (Accion == HT_ZOOM || Accion == HT_MINIMIZE || Accion == HT_RESTORE) {
      const unsigned int code = Accion == HT_ZOOM       ? SW_MAXIMIZE
                                : Accion == HT_MINIMIZE ? SW_MINIMIZE
                                                        : SW_RESTORE;
      Accion = 0;
      CambiaEstado(code);
    } else if (Accion == HT_CLOSE) {
      Accion = 0;
      MouseHide();
      Destroy();
      MouseShow();
    }
    return 1;
  }

  WndActiva->BM(0);
  LBON = 0;
  LBONLOCK = 0;
  if (OnMenu == 0 && Rueda != 0) DesplazaRueda(Rueda);
  // A menu the mouse holds is settled in this pass; a key that came with
  // the release waits for the next one instead of being lost.
  unsigned char Code = 0, ascii = 0;
  if (OnMenu == 0 || LOCK == 1) TomaTecla(Code, ascii);
  const bool alt = AltPulsada();
  // The lesson's keys (lecciones.h), with no menu open.
  if (Code != 0 && OnMenu == 0 && lecciones::Tecla(*this, Code, ascii, alt)) return terminar ? 0 : 1;
  if (programa::kDiferencias.elementoEstado == ElementoEstado::kMemoria) PintaMemoria(*this);
  if (Code != 0 && MenuKey(Code, alt) == 0) {
    // A pull-down the keyboard opened cannot be placed for lack of memory
    // (the beep was given): the menu closes below, with no command, as
    // after a closing key, and the program goes on.
    LOCK = 0;
    MouseY = 2;
  }
  if (OnMenu == 1 && LOCK == 0 && MenuAccion(ResetMenu()) == 0) return 0;
  Accion = 0;
  if (terminar) return 0;
  if (OnMenu == 1 || Code == 0) return 1;
  return ComandoDeTecla(Code, alt) != 0 && !terminar ? 1 : 0;
}

// First pass of a press: the topmost window under the pointer answers, and
// an inactive one is raised (closing the About box on top of it first).
void CDesk::PrimeraPulsacion() {
  LBON = 1;
  Accion = 0;
  CWnd* W = nullptr;
  for (CWnd* p = WndActiva; p != nullptr && p != WndBase; p = p->PrevWnd) {
    Accion = static_cast<std::uint16_t>(p->IsHere(MouseX, MouseY));
    if (Accion != 0) {
      W = p;
      break;
    }
  }
  if (W == nullptr) return;
  if (Accion == HT_RAISE || Accion == HT_RAISEMOVE) {
    if (Accion == HT_RAISEMOVE) LBONLOCK = 1;
    // A press on another window closes the About box; a press on the box
    // itself, when a command raised a window above it, only raises it.
    if (OnDlg == 1 && W->_nID != ID_DIALOGO) CierraDialogo();
    programa::AntesDeCambiarFoco(*this, W->_nID);
    BringWindowToTop(W->_nID);
  }
  if (EsRedimension(Accion) || Accion == HT_CAPTION || Accion == HT_RAISEMOVE) WndActiva->BM(1);
  XDif = static_cast<std::int16_t>(MouseX - W->iX);
  YDif = static_cast<std::int16_t>(MouseY - W->iY);
  // The pointer stays where it was pressed, beside the corner or on it.
  XEsquina = 0;
  if (Accion == HT_SIZE_BR)
    XEsquina = static_cast<std::int16_t>(W->iX + W->iAncho - W->PlusShadowX - 1 - MouseX);
}

// The active window follows the pointer with the pressed cell under it,
// never past column 80 or row 24.
void CDesk::Arrastra() { SigueAlPuntero(*WndActiva, XDif, YDif); }

void SigueAlPuntero(CWnd& w, int xdif, int ydif) {
  if (MouseX - xdif - 1 > 80 - w.iAncho)
    MouseX = static_cast<std::int16_t>(80 - w.iAncho + xdif + 1);
  if (MouseY - ydif - 1 > 24 - w.iAlto) MouseY = static_cast<std::int16_t>(24 - w.iAlto + ydif + 1);
  w.MoveWindow(MouseX - xdif, MouseY - ydif, 0, 0, 1, Pantalla());
}

// Resizes the active window by one corner (1 top-left, 2 top-right,
// 3 bottom-left, 4 bottom-right) to the cell (x, y); the opposite edges
// stay, and the window keeps at least 16 columns and 2 rows besides its
// shadow.
void CDesk::Redimensiona(unsigned int esquina, int x, int y) {
  CWnd* a = WndActiva;
  const Eje h = AjustaEje(esquina == 1 || esquina == 3, a->iX, a->iAncho, a->PlusShadowX, 16, x);
  const Eje v = AjustaEje(esquina <= 2, a->iY, a->iAlto, a->PlusShadowY, 2, y);
  ColocaActiva(h.origen, v.origen, h.tam, v.tam);
}

void CDesk::ColocaActiva(int x, int y, int w, int h) {
  CWnd* a = WndActiva;
  Dif = a->MoveWindow(x, y, w, h, MW_MOVED, Pantalla());
  if (Dif != MW_MOVED) return;
  RehaceContenido();
}

// The command keys, answered with no menu open; 0 ends the program.
unsigned char CDesk::ComandoDeTecla(unsigned char Code, bool alt) {
  if (!alt && Desplaza(Code)) return 1;
  if (const auto tecla = programa::kDiferencias.teclaArriba;
      tecla != nullptr && WndActiva != WndBase && tecla(*this, *WndActiva, Code, alt))
    return 1;
  switch (Code) {
    case keys::kEsc:
      // The About box, else the help window on top.
      if (OnDlg == 1 || nTopWindow == ID_AYUDA) {
        MouseHide();
        if (OnDlg == 1)
          CierraDialogo();
        else
          Destroy();
        MouseShow();
      }
      return 1;
    case keys::scanOf('X'):
      return alt ? 0 : 1;
    case keys::kF(1):
      return MenuAccion(comando::kAcercaDe);
    case keys::kF(5):
      CambiaZoom();
      return 1;
    case keys::kF(9):
      if (alt) return 1;
      MouseHide();
      pasoapaso::Cambia(*this);
      MouseShow();
      return 1;
    case keys::kAltF(3):
      MouseHide();
      if (Destroy() == 0) return 0;
      MouseShow();
      return 1;
    default:
      if (!alt && TeclaDeVentanas(Code)) return 1;
      for (const programa::TeclaComando& t : programa::kDiferencias.teclasComando)
        if (t.tecla == Code) return MenuAccion(t.comando);
      return 1;
  }
}

void CDesk::PintaReloj() {
  pasoapaso::PintaMarca(*this);
  if (programa::kDiferencias.elementoEstado == ElementoEstado::kReloj) {
    int h = 0, m = 0, s = 0;
    HoraDelDia(h, m, s);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%2d:%02d:%02d", h % 100, m % 100, s % 100);
    if (utils::strcmp(texto, Reloj, 0) == 0) return;
    utils::strcpy(Reloj, texto, 0);
    if (MouseY == kStatus && MouseX <= 9) MouseHide();
    print(2, kStatus, Reloj, BLACK, LIGHTGRAY, Pantalla());
    MouseShow();
  }
}

// Closes the About box wherever it lies: a command may have raised another
// window above it while it stayed open.
void CDesk::CierraDialogo() {
  OnDlg = 0;
  if (Ventana(ID_DIALOGO) == nullptr) return;
  BringWindowToTop(ID_DIALOGO);  // nothing to do when it is on top
  Destroy();
}
