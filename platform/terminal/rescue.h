// Giving the terminal back as it was found, on every way out: the program's
// end, a signal that ends it, a crash, Ctrl+Z, a hang-up, and exit() from
// anywhere. What the way out needs is set up before the terminal is taken,
// and the way out uses async-signal-safe calls only.
#pragma once

#include <termios.h>

#include <csignal>
#include <cstddef>
#include <string_view>

namespace plat {

struct Rescue {
  // Set up before the terminal is taken.
  int in = -1;
  int out = -1;  // a non-blocking file of the terminal's own, or standard output
  termios saved{};
  char mouseOff[32]{};  // turns mouse tracking off; empty without it
  std::size_t mouseOffLen = 0;
  char restore[512]{};  // the rest of the terminal's modes as they were found
  std::size_t restoreLen = 0;
  const char* cancel = nullptr;  // what ends output given up half sent
  std::size_t cancelLen = 0;
  int wake = -1;  // write end of the self-pipe

  // What ordinary code and the handlers share.
  volatile std::sig_atomic_t owned = 0;  // the terminal is in our modes
  // Output is on its way or was given up half sent: what the terminal took
  // last may end inside a sequence.
  volatile std::sig_atomic_t cut = 0;
  // The keyboard protocol's mode is pushed, and the way out pops it.
  volatile std::sig_atomic_t keyboardPushed = 0;
  // The terminal was asked something whose answers have not all been read:
  // the way out reads them, so that they do not reach the shell.
  volatile std::sig_atomic_t answersDue = 0;
  // When those questions were asked (CLOCK_MONOTONIC, in ms).
  volatile long long askedAtMs = 0;
  // The terminal has answered a question: it answers, however slow its link.
  volatile std::sig_atomic_t answers = 0;

  void setMouseOff(std::string_view bytes);
  void setRestore(std::string_view bytes);
  void setCancel(bool utf8);
};

extern Rescue rescue;

// Milliseconds on CLOCK_MONOTONIC. Async-signal-safe.
long long monotonicMs();

// Gives the terminal back from ordinary code, with the signals that could
// do the same held off meanwhile.
void giveBackNow();

// Installs the handlers of the signals that end the program (they give the
// terminal back first), and of the resize and job-control signals (they
// wake the next poll through the self-pipe); the first time, has exit()
// give the terminal back too.
void installHandlers();
// Puts back the handlers that were there before.
void removeHandlers();

}  // namespace plat
