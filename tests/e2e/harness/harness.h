// Runs a program in a pseudo-terminal and reads its screen back through
// libvterm, the way a user's terminal would show it, while sending it the
// bytes a terminal sends for keys, the mouse, resizes and signals.
//
// Coordinates are 1-based (x = column, y = row), like the programs' own and
// like xterm's mouse reports. Colours are PC text colours 0–15 (1 = blue,
// 7 = light grey); the terminal's default foreground reads as 7 and its
// default background as 0.
//
//   e2e::Term t({.program = "colas"});
//   ASSERT_TRUE(t.waitForText(1, 2, "▒▒▒"));
//   t.alt('x');
//   EXPECT_TRUE(t.exitsWith(0));
//   EXPECT_TRUE(t.terminalRestored());
//
// The harness's files, one a job: process.cpp the pseudo-terminal and the
// child process; screen.cpp libvterm's screen read back; keys.h and
// keys.cpp the bytes of keys and the mouse; wait.cpp reading the terminal
// while time passes, and the waits; modes.h and modes.cpp the modes the
// program's output sets; restored.cpp the terminal as the user gets it
// back; text.h and text.cpp UTF-8 cells and readable bytes; term.cpp
// starting, ending and failure messages. impl.h is what a Term holds.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "keys.h"
#include "text.h"

namespace e2e {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

// How long a wait that should succeed may take. It is only ever used up
// when something is wrong, so it is generous (a loaded machine, sanitizers).
inline constexpr Millis kWait = 10s;

// A folder of its own under TMPDIR (else /tmp), removed with all it holds
// when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct Options {
  // A program of this build (its name, looked up in the build's bin
  // directory) or a path to any executable.
  std::string program{};
  std::vector<std::string> args{};  // argv[1...]
  int cols = 80;
  int rows = 25;
  std::string term = "xterm-256color";
  std::string locale = "C.UTF-8";  // LANG and LC_ALL
  // More environment (overrides the defaults above when the name is the same).
  std::vector<std::pair<std::string, std::string>> env{};
  // Text the shell had on the screen before the program started, shown on
  // the normal screen (not part of raw()). Lets a test see that the user's
  // screen comes back at exit.
  std::string shellText{};
  // Whether the emulated terminal answers queries (device attributes,
  // cursor position) the way a real one does.
  bool answerQueries = true;
  // Whether the terminal is the program's controlling terminal. A
  // supervisor may start a program on a terminal it opened without making
  // it that; the kernel then sends the program no signal for Ctrl+C,
  // Ctrl+Z or a resize.
  bool controllingTerminal = true;
  // Leaves the terminal's open file non-blocking, as another program may
  // have left it: writes that find the terminal's buffer full then fail
  // instead of waiting.
  bool nonBlocking = false;
  // Whether the terminal speaks the keyboard protocol (kitty's): it answers
  // the protocol's query (with answerQueries), and while the program has
  // flag 1 pushed, keys come as that protocol sends them.
  bool keyboardProtocol = false;
  // The wall clock the program sees, in UTC ("YYYY-MM-DD hh:mm:ss"): it
  // starts there and runs on, or stands still there with `clockStopped`.
  // Empty: the machine's own clock, or the time in E2E_CLOCK when that is
  // set. Set through libfaketime, for the program only; its timers keep the
  // real monotonic clock.
  std::string clock{};
  bool clockStopped = false;
  // The program's home, which is also its state folder's parent (HOME, and
  // XDG_STATE_HOME as home/.local/state, unless `env` says otherwise) and
  // the folder it runs in. Empty: a folder made for this Term and removed
  // with it, so that no test reaches the user's home; a test that starts a
  // program again where it left off gives both the same folder.
  std::string home{};
};

// One cell of the emulated screen.
struct Cell {
  std::u32string chars;  // the code points shown; empty for a blank cell
  int fg = 7;            // PC colour 0–15, or -1 for a colour outside the 16
  int bg = 0;
  bool bold = false;
  bool reverse = false;

  char32_t ch() const { return chars.empty() ? U' ' : chars[0]; }
  bool blank() const { return ch() == U' '; }
  std::string utf8() const;  // " " for a blank cell
};
std::ostream& operator<<(std::ostream& os, const Cell& c);

// How the program ended.
struct ExitStatus {
  int code = -1;          // exit code, when it exited
  int signal = 0;         // the signal that ended it, when one did
  bool timedOut = false;  // it did not end in time and was killed

  // The status a shell would report: the exit code, or 128 + signal.
  int shellStatus() const { return signal != 0 ? 128 + signal : code; }
  std::string describe() const;
};

// A DEC private mode (CSI ? n h / l) as seen in the program's output.
struct ModeChange {
  std::size_t offset;  // in raw(), just after the sequence
  int mode;
  bool on;
};

class Term {
 public:
  explicit Term(Options options);
  ~Term();  // kills the program if it still runs, and reaps it
  Term(const Term&) = delete;
  Term& operator=(const Term&) = delete;

  // ---- Input. Each call is one write to the terminal, like a terminal
  // sends one key or one mouse report at a time.
  // Keys come as the terminal sends them: the legacy way, or as the
  // keyboard protocol does while the program has asked for it.
  void send(std::string_view bytes);
  void key(Key k, unsigned mods = kNoMod);
  void alt(char c);   // Esc followed by the character, or CSI code;3 u
  void ctrl(char c);  // the control character (ctrl('c') is 0x03), or CSI code;5 u
  void type(std::string_view utf8) { send(utf8); }
  void press(int x, int y, Button b = Button::Left, unsigned mods = kNoMod);
  void drag(int x, int y, Button b = Button::Left, unsigned mods = kNoMod);
  void release(int x, int y, Button b = Button::Left, unsigned mods = kNoMod);
  // The wheel turned by `notches` (negative: up, away from the user) with
  // the pointer at (x, y): one report a notch, each its own write.
  void wheel(int x, int y, int notches, unsigned mods = kNoMod);
  // Press and release as two writes.
  void click(int x, int y, Button b = Button::Left) {
    press(x, y, b);
    release(x, y, b);
  }
  // The bytes key() sends: xterm's, or the Linux console's for TERM=linux,
  // following the cursor-key mode the program set; or the keyboard
  // protocol's.
  std::string keyBytes(Key k, unsigned mods = kNoMod) const;
  // The terminal speaks the keyboard protocol and answers its query.
  bool speaksKeyboardProtocol() const;
  // Keys come as the keyboard protocol sends them.
  bool keyboardProtocolOn() const;

  // Changes the window size; the kernel sends SIGWINCH when it changed.
  void resize(int cols, int rows);
  // Blanks the emulated screen (not the modes or the pen), as a terminal
  // that lost its content would, so a test sees only what is drawn next.
  void wipeScreen();
  void signal(int sig);               // to the program
  void resume() { signal(SIGCONT); }  // what the shell's `fg` sends

  // ---- How the terminal reads what the program writes. Throttled, it
  // reads at most `bytes` at a time, once every `every`, as a slow terminal
  // or link does; with 0 bytes it reads nothing, as a frozen terminal or a
  // stalled link: the program's writes fill the terminal's buffer and then
  // wait (or fail, non-blocking). The screen shows only what was read.
  void throttleOutput(std::size_t bytes, Millis every = Millis(0));
  // Reads everything as it comes again, starting with what was held back.
  void unthrottleOutput();
  // The terminal's buffer for the program's output is full: a write of the
  // program would wait.
  bool outputFull() const;

  // ---- Time. Every wait keeps reading the program's output, and a wait for
  // the screen fails at once when the program has ended and it still does
  // not hold.
  // Lets `d` pass.
  void sleep(Millis d);
  // Waits until `pred` holds. The failure message names `what` and shows
  // the screen.
  ::testing::AssertionResult waitFor(std::string_view what, const std::function<bool()>& pred,
                                     Millis timeout = kWait);
  // Waits until `check` returns an empty string; otherwise its last answer
  // (what is still wrong) goes into the failure message.
  ::testing::AssertionResult waitUntil(const std::function<std::string()>& check,
                                       Millis timeout = kWait);
  ::testing::AssertionResult waitForText(int x, int y, std::string_view utf8,
                                         Millis timeout = kWait);
  // Waits until the program has written nothing for `quiet`, has read all
  // its input and sleeps.
  ::testing::AssertionResult waitIdle(Millis quiet = 150ms, Millis timeout = kWait);

  // ---- The emulated screen.
  int cols() const;
  int rows() const;
  Cell cell(int x, int y) const;                  // throws std::out_of_range off the screen
  std::string rowText(int y) const;               // the whole row, UTF-8
  std::string text(int x, int y, int len) const;  // `len` cells from (x, y)
  // What stands at (x, y) instead of `utf8` (one cell a code point), or
  // an empty string when it stands there.
  std::string textProblem(int x, int y, std::string_view utf8) const;
  std::string screenText() const;  // rows with trailing blanks cut
  int bells() const;
  long damage() const;  // cells changed so far, as libvterm reports damage

  // ---- Terminal modes, as the emulator and the output stream show them.
  bool altScreen() const;
  bool cursorVisible() const;
  // Where the cursor stands (1-based), shown or not.
  void cursorAt(int& x, int& y) const;
  bool mouseTracking() const;  // any of 1000, 1002, 1003 on
  bool decMode(int mode) const;
  bool keypadApplication() const;
  // The keyboard protocol's flags in force on the screen shown (0 when the
  // program pushed none).
  int keyboardFlags() const;
  const std::vector<ModeChange>& modeChanges() const;
  // Offset in raw() just after the alternate screen was last left, or npos.
  std::size_t leftAltScreenAt() const;
  const std::string& raw() const;  // every byte the program wrote

  // ---- The process.
  pid_t pid() const;  // the program's process id
  // Its home and working folder (Options::home, or the one made for it).
  const std::string& home() const;
  // A figure in kB of the program's /proc status ("VmRSS", "VmHWM": its
  // resident memory now and at its peak); -1 once it is gone.
  long statusKb(std::string_view name) const;
  bool running() const;
  bool stopped() const;
  std::optional<ExitStatus> exitStatus() const;
  // Waits for a stop that came after the last SIGCONT sent (resume()), so a
  // test never mistakes the previous stop for the next.
  ::testing::AssertionResult waitStopped(Millis timeout = kWait);
  ::testing::AssertionResult waitContinued(Millis timeout = kWait);
  // Waits for the end; a program still running after `timeout` is killed
  // and reported as timed out.
  ExitStatus waitExit(Millis timeout = kWait);
  ::testing::AssertionResult exitsWith(int shellStatus, Millis timeout = kWait);
  std::chrono::steady_clock::time_point startedAt() const;

  // ---- The terminal as the user gets it back (after exit, or while
  // suspended): alternate screen left, cursor shown, every mode the program
  // may set back at its default, the keyboard protocol's modes as found on
  // both screens, the pen back at the default colours, and the tty modes
  // equal to those before the program started.
  ::testing::AssertionResult terminalRestored() const;
  termios termiosBefore() const;
  termios termiosNow() const;
  // Takes what is left queued for the next reader of the terminal (the
  // shell) once the program is gone or suspended.
  std::string pendingInput();

  // The screen, the modes, the process state and the tail of the output, for
  // failure messages.
  std::string dump() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace e2e
