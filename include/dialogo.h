// The modal dialog every program builds its dialogs on: its window, the
// status line while it is up, the clock, the one loop of a dialog with push
// buttons (the press and release of the left button, dragging by the title
// bar, the buttons shown pressed while the pointer is on them, the keys),
// input boxes, the text cursor and the echo of what is typed, the next key
// (or a press outside), sleeping while nothing happens, and closing. A
// dialog runs its own loop inside a command: nothing else on the desktop
// reacts meanwhile. What a dialog asks and what it beeps at is the
// program's.
#pragma once

#include <span>
#include <string_view>

#include "ventanas.h"

// Where a push button reacts: columns x0 to x1 of row y of the dialog's
// window, counted as its content is written (the screen's column is the
// window's iX plus x).
struct ZonaBoton {
  int x0, x1, y;
};

// A key as a dialog takes it: its character, or 0 and its scan code for a
// key without one (an arrow, a function key); and whether Alt was held.
struct TeclaDialogo {
  unsigned char caracter = 0;
  unsigned char scan = 0;
  bool alt = false;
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

  // What a dialog with push buttons answers while Corre runs it. Its
  // buttons are numbered from 1, in the order of their zones.
  class Respuestas {
   public:
    // Redraws button n on the screen, pressed or released.
    virtual void Boton(int n, bool pulsado) = 0;
    // A press of the left button begins (before Corre looks where).
    virtual void Pulsa() {}
    // The left button is held (or was just pressed) away from the title
    // bar, the pointer where MouseX and MouseY say.
    virtual void Sostiene() {}
    // The left button was let go, over button n (0: over none). True ends
    // the dialog.
    virtual bool Suelta(int n) = 0;
    // A key typed while the left button is up. True ends the dialog.
    virtual bool Tecla(const TeclaDialogo& t) = 0;

   protected:
    ~Respuestas() = default;
  };

  // The dialog's loop, until an answer ends it (true) or the close box is
  // pressed (false). Each pass reads the mouse once and keeps the clock. A
  // press on the title bar drags the window (shown in the moving look)
  // until the release; a press elsewhere follows the pointer over the
  // buttons, showing the one under it pressed, while the left button is
  // held. Keys are read while it is up. Between passes the dialog sleeps
  // until input arrives (or the clock is due).
  bool Corre(std::span<const ZonaBoton> zonas, Respuestas& r);

 private:
  // What the left button did since the last pass.
  enum class Raton { kArriba, kPulsa, kSostiene, kSuelta };
  Raton Pasada();
  // At a new press: the hit-test code of the window under the pointer. A
  // press on the title bar starts a drag.
  unsigned int Pulsa();
  // While a drag is under way the window follows the pointer; false when
  // none is.
  bool Arrastra();
  // At the release: the drag, if any, ends.
  void Suelta();
  // The button is held off the title bar: the buttons follow the pointer.
  void Sostiene(std::span<const ZonaBoton> zonas, Respuestas& r);

  CDesk& desk_;
  CWnd* wnd_ = nullptr;
  bool abierto_ = false;  // Abre ran and Cierra has not
  bool suelto_ = true;    // the left button was up in the last pass
  bool moviendo_ = false;
  int xdif_ = 0, ydif_ = 0;
  int boton_ = 0;  // the button shown pressed, 0 for none
};
