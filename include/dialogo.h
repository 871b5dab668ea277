// The modal dialog every program builds its dialogs on: its window, the
// status line while it is up, the clock, the press and release of the left
// button, dragging by the title bar, push buttons shown pressed while the
// pointer is on them, input boxes, the text cursor and the echo of what is
// typed, the next key (or a press outside), sleeping while nothing happens,
// and closing. A dialog runs its own loop inside a command: nothing else on
// the desktop reacts meanwhile. What a dialog asks and what it beeps at is
// the program's.
#pragma once

#include <span>
#include <string_view>

#include "ventanas.h"

// Where a push button reacts on the screen: columns x0 to x1 of row y.
struct ZonaBoton {
  int x0, x1, y;
};

class Dialogo {
 public:
  explicit Dialogo(CDesk& desk) : desk_(desk) {}
  // Closes the dialog if it is still open.
  ~Dialogo() { Cierra(); }
  Dialogo(const Dialogo&) = delete;
  Dialogo& operator=(const Dialogo&) = delete;

  // Closes an open About box (the dialog needs its identifier), hides the
  // pointer, blanks the status line where the program's dialogs take it,
  // and makes the dialog's window, which becomes the active one. Null when
  // it could not be made for want of memory (the window manager beeped):
  // the dialog draws nowhere then.
  CWnd* Abre(const char* titulo, unsigned long estilo, int x, int y, int w, int h);
  CWnd* Ventana() const { return wnd_; }

  // Closes the window, hides the text cursor, gives the status line back
  // and shows the pointer. A press that ended the dialog is used up: the
  // desktop does not take it for a press of its own once the dialog is
  // gone. Closing again does nothing.
  void Cierra();

  // Paints the window with its content, the pointer kept off meanwhile.
  void Pinta();
  // An input box: `ancho` blanks, white on blue, at (x, y) of the content.
  void Caja(int x, int y, int ancho);

  // The blinking text cursor at (x, y) of the content, or hidden.
  void Cursor(int x, int y);
  void SinCursor();
  // Shows `texto` on the screen at (x, y) of the content, in the colours
  // the cells have, blanks over the `antes` cells a longer echo used, and
  // puts the text cursor behind it. The content is left alone, so a repaint
  // wipes the echo.
  void Eco(std::string_view texto, std::size_t antes, int x, int y);

  // Waits for the next key, asleep meanwhile: its character code, or
  // kFuera for a press of the left button outside the dialog. A key
  // without a character is skipped or, with `extendidas`, given as its
  // scan code above 255.
  static constexpr int kFuera = -1;
  int SiguienteTecla(bool extendidas = false);

  // What the left button did since the last pass.
  enum class Boton { kArriba, kPulsa, kSostiene, kSuelta };
  // One pass: reads the mouse once and keeps the clock.
  Boton Pasada();
  // At a new press: the hit-test code of the window under the pointer. A
  // press on the title bar starts a drag, shown in the moving look.
  unsigned int Pulsa();
  // While a drag is under way the window follows the pointer; false when
  // none is.
  bool Arrastra();
  // At the release: the drag, if any, ends.
  void Suelta();

  // Follows the pointer over the buttons while the left button is held:
  // `boton` is the 1-based zone under it, 0 for none, and `dibuja(n,
  // pulsado)` redraws a button whose look changes.
  template <class Dibuja>
  void SigueBotones(std::span<const ZonaBoton> zonas, Dibuja&& dibuja) {
    int sobre = 0;
    for (std::size_t i = 0; i < zonas.size(); ++i) {
      const ZonaBoton& z = zonas[i];
      if (utils::MouseY == z.y && utils::MouseX >= z.x0 && utils::MouseX <= z.x1)
        sobre = static_cast<int>(i) + 1;
    }
    if (sobre == boton) return;
    if (boton != 0) dibuja(boton, false);
    if (sobre != 0) dibuja(sobre, true);
    boton = sobre;
  }

  // Sleeps until input arrives (or the clock is due) when nothing is queued.
  static void Espera();

  int boton = 0;  // the button shown pressed, 0 for none

 private:
  CDesk& desk_;
  CWnd* wnd_ = nullptr;
  bool abierto_ = false;  // Abre ran and Cierra has not
  bool suelto_ = true;    // the left button was up in the last pass
  bool moviendo_ = false;
  int xdif_ = 0, ydif_ = 0;
};
