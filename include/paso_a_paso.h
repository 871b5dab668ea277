// Step by step: with it on (F9), an operation that changes or searches a
// program's data is shown as the steps it takes before its end, each a
// picture in the window it concerns and one sentence on the status line.
// The toolkit owns the stepping: its keys, playing and pausing, the
// sentence, going back and forth; a program says what its steps are and
// how each is drawn. Going back draws an earlier step; the operation is
// carried out once, whatever the user does.
//
// The keys while an operation is shown: Right or Enter the next step, Left
// the one before, Home the first, End or Esc its end; Space plays and
// pauses, + and - set the speed; F9 ends it and turns step mode off. Any
// other key beeps; Alt+X ends the program, as always.
#pragma once

#include <string>

class CDesk;

namespace pasoapaso {

// An operation as its steps, as a program gives it to the toolkit.
class Demostracion {
 public:
  virtual ~Demostracion() = default;
  // How many steps there are: one at least.
  virtual int Pasos() const = 0;
  // Draws step `n` (0 to Pasos() - 1) on the screen, what it looks at lit
  // (the focus cell of its window on the lit thing, where the cursor rests),
  // and gives its sentence (code page 437), whole: the status line shows
  // as much of it as fits, and it is announced whole.
  virtual std::string Dibuja(CDesk& d, int n) = 0;
};

// The speeds Space plays at, steps a second: from 0.5 to 4.
inline constexpr int kVelocidades = 5;
inline constexpr int kIntervalos[kVelocidades] = {2000, 1000, 500, 333, 250};  // ms a step

// Shows `d` step by step, a modal loop of its own, from its first step
// until the user goes past its end; then the status line is as before,
// cell for cell (with the mark of step mode).
// Alt+X asks the desktop to end the program once the command is over.
void Ensena(CDesk& desk, Demostracion& d);

// Step mode on or off (F9): the mark at the right end of the status line
// shows or goes.
void Cambia(CDesk& desk);

// Draws the mark of step mode at the status line's right end when it is
// on and the cells do not show it (every pass of the event loop asks:
// whatever rewrote the status line, the mark comes back before the screen
// is shown).
void PintaMarca(CDesk& desk);
// The mark itself, drawn into `screen`; or the cells it takes, blanked in
// the status line's colours.
void Marca(unsigned char* screen, bool puesta, int fc, int bc);

}  // namespace pasoapaso
