// The modal message box.
#include "controles.h"
#include "dialogo.h"
#include "miembros.h"
#include "ventanas.h"

using namespace utils;

namespace {

constexpr char kAceptar[] = "Aceptar";

// The box's one button, "Aceptar", its left edge at column 14 of content
// row `fila`, closes it; so do Space, Enter and Esc.
class Aceptar final : public Dialogo::Respuestas {
 public:
  Aceptar(const CWnd& w, int fila) : w_(w), fila_(fila) {}

  void Boton(int, bool pulsado) override {
    button(pulsado ? 1 : 0, w_.iX + 14, w_.iY + fila_, kAceptar, 1, Pantalla());
  }
  bool Suelta(int n) override { return n == 1; }
  bool Tecla(const TeclaDialogo& t) override {
    const unsigned char k = t.caracter;
    return k == ' ' || k == plat::keys::kCharEnter || k == plat::keys::kCharEsc;
  }

 private:
  const CWnd& w_;
  const int fila_;
};

}  // namespace

void programa::MiembrosDesk::mensaje(const char* caption, const char* mensajeA,
                                     const char* mensajeB) {
  beep();
  const int SUM = mensajeB != nullptr ? 1 : 0;
  Dialogo dlg(desk);
  CWnd* w = dlg.Abre(caption, 0x1003, 20, 7 - SUM, 40, 7 + SUM);
  if (w == nullptr) return;

  const int columna = 20 - utils::strlen(mensajeA) / 2 - 1;
  print(columna, 2, mensajeA, YELLOW, RED, w->Contenido);
  if (mensajeB != nullptr) print(columna, 3, mensajeB, YELLOW, RED, w->Contenido);
  const int filaBoton = 4 + SUM;
  button(0, 14, filaBoton, kAceptar, 1, w->Contenido);
  w->PonFoco(15, filaBoton);  // the button's first letter
  dlg.Pinta();

  // The button reacts from the cell right of its left edge through its
  // shadow.
  const ZonaBoton zona[] = {{15, 23, filaBoton}};
  Aceptar respuestas(*w, filaBoton);
  dlg.Corre(zona, respuestas);
}
