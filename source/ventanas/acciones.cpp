// The command dispatcher every program shares, and the desktop commands
// common to all of them: redraw, end, zoom, cascade, close, close all and
// the help window.
// Everything else goes to the program's own commands.
#include "comandos_comunes.h"
#include "ventana_ayuda.h"
#include "ventanas.h"

using namespace utils;
using namespace comando;

unsigned char CDesk::MenuAccion(unsigned int nID) {
  if (nID == 0) return 1;
  MouseHide();
  switch (nID) {
    case kRedibujar:
      Redibuja();
      break;
    case kCerrarPrograma:
    case kSalir:
      return 0;
    case kZoom:
      CambiaZoom();
      break;
    case kCascada:
      Cascade();
      break;
    case kCerrar:
      Destroy();
      break;
    case kCerrarTodas:
      CierraTodas();
      break;
    case kVentanaAyuda:
      AbreAyuda(*this);
      break;
    default:
      switch (programa::Comando(*this, nID)) {
        case programa::Resultado::kSalir:
          return 0;
        case programa::Resultado::kNoEs:
          beep();
          break;
        case programa::Resultado::kHecho:
          break;
      }
  }
  MouseShow();
  return 1;
}

void CDesk::CierraTodas() {
  while (Destroy() != 0) {
  }
}

// Maximizes the active window, or restores it when it is maximized. The
// root refuses both, so with no window open nothing happens.
void CDesk::CambiaZoom() { CambiaEstado(WndActiva->IsZoomed() != 0 ? SW_RESTORE : SW_MAXIMIZE); }

void CDesk::CambiaEstado(unsigned int nCmdShow) {
  CWnd* a = WndActiva;
  const int ancho = a->iAncho, alto = a->iAlto;
  if (a->ShowWindow(nCmdShow, Pantalla()) == 0) return;
  if (programa::kDiferencias.contenidoTrasZoom && (a->iAncho != ancho || a->iAlto != alto))
    RehaceContenido();
}

void CDesk::RehaceContenido() {
  CWnd* a = WndActiva;
  MouseHide();
  for (const programa::ContenidoVentana& c : programa::kDiferencias.contenidoVentana)
    if (c.ventana == a->_nID) MenuAccion(c.comando);
  MouseHide();
  PintaActiva();
  MouseShow();
}

// Closes every window and draws the desktop again from nothing: the
// screen, the menu bar, the background and the program's standing windows.
void CDesk::Redibuja() {
  CierraTodas();
  LimpiaPantalla();
  PaintMenu();
  MouseHide();
  if (programa::kDiferencias.esperaRetrazo) waitretrace();
  PintaFondo();
  for (unsigned int id : programa::kDiferencias.ventanasFijas) MenuAccion(id);
  MemOld = 100;
}
