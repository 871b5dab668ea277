#include "dialogo.h"

#include "espera.h"

using namespace utils;

CWnd* Dialogo::Abre(const char* titulo, unsigned long estilo, int x, int y, int w, int h) {
  desk_.CierraDialogo();
  MouseHide();
  desk_.BorraEstado();
  abierto_ = true;
  wnd_ = desk_.Abre(titulo, estilo, ID_DIALOGO, x, y, w, h);
  return wnd_;
}

Dialogo::~Dialogo() {
  if (!abierto_) return;
  auto& p = plat::current();
  p.hideCursor();
  MouseHide();
  if (wnd_ != nullptr && desk_.WndActiva == wnd_) desk_.Destroy();
  desk_.EstadoEnReposo();
  MouseShow();
  if (LB == 1) desk_.LBON = 1;
  desk_.Accion = 0;
}

Dialogo::Boton Dialogo::Pasada() {
  MouseActualiza();
  desk_.PintaReloj();
  if (LB == 1) {
    if (!suelto_) return Boton::kSostiene;
    suelto_ = false;
    return Boton::kPulsa;
  }
  if (suelto_) return Boton::kArriba;
  suelto_ = true;
  return Boton::kSuelta;
}

unsigned int Dialogo::Pulsa() {
  const unsigned int accion = wnd_->IsHere(MouseX, MouseY);
  moviendo_ = accion == HT_CAPTION;
  if (moviendo_) {
    wnd_->BM(1);
    xdif_ = MouseX - wnd_->iX;
    ydif_ = MouseY - wnd_->iY;
  }
  return accion;
}

bool Dialogo::Arrastra() {
  if (!moviendo_) return false;
  MouseHide();
  SigueAlPuntero(*wnd_, xdif_, ydif_);
  MouseShow();
  return true;
}

void Dialogo::Suelta() {
  wnd_->BM(0);
  moviendo_ = false;
}

void Dialogo::Espera() { espera::Duerme(); }
