// The modal message box.
#include "controles.h"
#include "dialogo.h"
#include "miembros.h"
#include "ventanas.h"

using namespace utils;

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
  constexpr char kAceptar[] = "Aceptar";
  const int filaBoton = 4 + SUM;
  button(0, 14, filaBoton, kAceptar, 1, w->Contenido);
  w->PonFoco(15, filaBoton);  // the button's first letter
  dlg.Pinta();

  for (;;) {
    // The button reacts from the cell right of its left edge through its
    // shadow; a quick click, whose press and release come in two passes in
    // a row, is seen pressed already in the pass of the press.
    const ZonaBoton zona[] = {{w->iX + 15, w->iX + 23, w->iY + filaBoton}};
    const auto dibuja = [&](int, bool pulsado) {
      button(pulsado ? 1 : 0, w->iX + 14, w->iY + filaBoton, kAceptar, 1, Pantalla());
    };
    switch (dlg.Pasada()) {
      case Dialogo::Boton::kPulsa: {
        const unsigned int accion = dlg.Pulsa();
        if (accion == HT_CLOSE) return;
        if (accion != HT_CAPTION) dlg.SigueBotones(zona, dibuja);
        break;
      }
      case Dialogo::Boton::kSostiene:
        if (!dlg.Arrastra()) dlg.SigueBotones(zona, dibuja);
        break;
      case Dialogo::Boton::kSuelta:
        dlg.Suelta();
        if (dlg.boton == 1) return;
        [[fallthrough]];
      case Dialogo::Boton::kArriba:
        if (Key_Waiting()) {
          const unsigned char k = Get_Char();
          if (k == 0) Get_Char();  // an extended key: its scan code is not for us
          if (k == ' ' || k == plat::keys::kCharEnter || k == plat::keys::kCharEsc) return;
        }
        break;
    }
    Dialogo::Espera();
  }
}
