/*
 * Runs a modal box over the desktop. Abre closes the box already open, the caller draws, and Pinta
 * shows the result. Corre then turns button states into press, hold and release calls on a
 * Respuestas object, while SiguienteTecla is a plainer loop for keys. Abre comes first, since the
 * drawing and both loops work on wnd_.
 */
#include "dialogo.h"

#include "diferencias.h"
#include "espera.h"

using namespace utils;

namespace {

bool TomaEstado() { return programa::kDiferencias.dialogoTomaEstado; }

}  // namespace

CWnd* Dialogo::Abre(const char* titulo, unsigned long estilo, int x, int y, int w, int h) {
  desk_.CierraDialogo();
  // The pointer stays hidden from here until Pinta, so the contents can be filled in first.
  MouseHide();
  if (TomaEstado()) desk_.BorraEstado();
  abierto_ = true;
  wnd_ = desk_.Abre(titulo, estilo, ID_DIALOGO, x, y, w, h);
  return wnd_;
}

void Dialogo::Cierra() {
  if (!abierto_) return;
  abierto_ = false;
  SinCursor();
  MouseHide();
  // Destroy takes no window and acts on the top one, so it runs only while this box is there.
  if (wnd_ != nullptr && desk_.WndActiva == wnd_) desk_.Destroy();
  wnd_ = nullptr;
  if (TomaEstado()) desk_.EstadoEnReposo();
  MouseShow();
  // With the button still down, OnFly would take LBON at 0 for a fresh press on whatever lies
  // beneath.
  if (LB == 1) desk_.LBON = 1;
  desk_.Accion = 0;
}

void Dialogo::Pinta() {
  MouseHide();
  wnd_->PaintWindow(Pantalla());
  MouseShow();
}

void Dialogo::Caja(int x, int y, int ancho) {
  for (int i = 0; i < ancho; ++i) print(x + i, y, ' ', WHITE, BLUE, wnd_->Contenido);
}

void Dialogo::Cursor(int x, int y) { PonCursor(wnd_->iX + x, wnd_->iY + y); }

void Dialogo::SinCursor() { QuitaCursor(); }

// Blanks the tail of a longer earlier text: 3 characters with `antes` at 5 print two spaces, and
// the cursor lands at x + 3.
void Dialogo::Eco(std::string_view texto, std::size_t antes, int x, int y) {
  unsigned char* s = Pantalla();
  for (std::size_t i = 0; i < texto.size() || i < antes; ++i)
    print(wnd_->iX + x + static_cast<int>(i), wnd_->iY + y, i < texto.size() ? texto[i] : ' ',
          kKeep, kKeep, s);
  Cursor(x + static_cast<int>(texto.size()), y);
}

int Dialogo::SiguienteTecla(bool extendidas) {
  for (;;) {
    MouseActualiza();
    desk_.PintaReloj();
    if (LB == 1 && wnd_->IsHere(MouseX, MouseY) == HT_NOWHERE) return kFuera;
    if (Key_Waiting()) {
      const unsigned char c = Get_Char();
      if (c != 0) return c;
      // The scan byte is read even when unwanted, or the next pass would take it for a character.
      const unsigned char scan = Get_Char();
      if (extendidas) return 0x100 | scan;
      continue;
    }
    espera::Duerme();
  }
}

bool Dialogo::Corre(std::span<const ZonaBoton> zonas, Respuestas& r) {
  for (;;) {
    switch (Pasada()) {
      case Raton::kPulsa:
        r.Pulsa();
        if (Pulsa() == HT_CLOSE) return false;
        if (!moviendo_) Sostiene(zonas, r);
        break;
      case Raton::kSostiene:
        if (!Arrastra()) Sostiene(zonas, r);
        break;
      case Raton::kSuelta: {
        Suelta();
        // The zone seen in the last held pass, 0 for none; the release does not test the pointer
        // again.
        const int n = boton_;
        boton_ = 0;
        if (r.Suelta(n)) return true;
        [[fallthrough]];
      }
      case Raton::kArriba:
        if (Key_Waiting()) {
          TeclaDialogo t;
          t.caracter = Get_Char();
          t.alt = AltPulsada();
          if (t.caracter == 0) t.scan = Get_Char();
          if (r.Tecla(t)) return true;
        }
        break;
    }
    espera::Duerme();
  }
}

// suelto_ keeps the button state of the pass before, so a press yields kPulsa once, kSostiene
// while held, then kSuelta once.
Dialogo::Raton Dialogo::Pasada() {
  MouseActualiza();
  desk_.PintaReloj();
  if (LB == 1) {
    if (!suelto_) return Raton::kSostiene;
    suelto_ = false;
    return Raton::kPulsa;
  }
  if (suelto_) return Raton::kArriba;
  suelto_ = true;
  return Raton::kSuelta;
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

// A quick click, whose press and release come in two passes in a row, is
// seen over its button already in the pass of the press.
void Dialogo::Sostiene(std::span<const ZonaBoton> zonas, Respuestas& r) {
  r.Sostiene();
  int sobre = 0;
  for (std::size_t i = 0; i < zonas.size(); ++i) {
    const ZonaBoton& z = zonas[i];
    if (MouseY == wnd_->iY + z.y && MouseX >= wnd_->iX + z.x0 && MouseX <= wnd_->iX + z.x1)
      sobre = static_cast<int>(i) + 1;
  }
  // Sliding from button 1 to 2 calls Boton(1, false), then Boton(2, true); staying put calls
  // neither.
  if (sobre == boton_) return;
  if (boton_ != 0) r.Boton(boton_, false);
  if (sobre != 0) r.Boton(sobre, true);
  boton_ = sobre;
}
