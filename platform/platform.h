// The operations the toolkit needs from the machine it runs on: an 80 x 25
// cell screen, a keyboard with PC scan codes, a polled mouse, a speaker, a
// clock and a gate on allocation. Three implementations exist: the Linux
// terminal (terminal.h), the web page (web.h) and a scripted headless one
// for tests (headless.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "keys.h"

namespace plat {

inline constexpr int kCols = 80;
inline constexpr int kRows = 25;
inline constexpr int kCellBytes = kCols * kRows * 2;  // character, attribute

// Byte offset of cell (x, y), both 1-based, in a cell buffer: its character;
// the attribute follows.
constexpr int cellOffset(int x, int y) { return 2 * ((y - 1) * kCols + (x - 1)); }

// Fills all 2000 cells of a cell buffer with one character and attribute.
inline void fillCells(unsigned char* buf, unsigned char ch, unsigned char attr) {
  for (int i = 0; i < kCellBytes; i += 2) {
    buf[i] = ch;
    buf[i + 1] = attr;
  }
}

// One key as the PC keyboard service reports it. `alt` says it was typed
// with Alt held (a terminal sends such keys behind an Esc prefix); `shift`
// that a cursor or editing key came with Shift held (the PC gives such a
// key its plain code and tells Shift in the shift state; a character, a
// function key and Shift+Tab say it by their codes).
struct Key {
  unsigned char scan = 0;
  unsigned char ascii = 0;
  bool alt = false;
  bool shift = false;
};

inline bool operator==(const Key& a, const Key& b) {
  return a.scan == b.scan && a.ascii == b.ascii && a.alt == b.alt && a.shift == b.shift;
}

// The pointer's cell (1-based) and the two buttons.
struct Mouse {
  bool left = false;
  bool right = false;
  int x = 1;
  int y = 1;
  // Notches the wheel turned in this report (negative: away from the
  // user); 0 in every other report, and in a state read with none new.
  int wheel = 0;
};

inline bool operator==(const Mouse& a, const Mouse& b) {
  return a.left == b.left && a.right == b.right && a.x == b.x && a.y == b.y && a.wheel == b.wheel;
}

// Shift-state bits, as the PC keyboard service reports them: the left
// Shift key (a terminal's Shift reads as that one) and Alt.
inline constexpr unsigned kShiftLeft = 0x02;
inline constexpr unsigned kShiftAlt = 0x08;

class Platform {
 public:
  virtual ~Platform();

  // Screen. `cells()` is the visible screen as a cell buffer the logic
  // reads and writes directly; `flush()` makes it reach the display.
  // `idle` flushes before it sleeps, and the keyboard and mouse reads below
  // flush when the screen was last sent 50 ms ago or more: a burst of input
  // is drawn as it goes, not once per key.
  virtual unsigned char* cells() = 0;
  virtual void setTextColours(int fg, int bg) = 0;
  virtual void clearScreen() = 0;
  virtual void placeCursor(int x, int y) = 0;  // shows the text cursor there
  virtual void hideCursor() = 0;
  virtual void flush() = 0;
  virtual void waitRetrace() = 0;

  // Speaker: one tone of `hz` for `ms` milliseconds, sent with the next
  // flush.
  virtual void beep(int hz, int ms) = 0;

  // Keyboard. `takeKey` is called only when `keyWaiting` said yes.
  virtual bool keyWaiting() = 0;
  virtual Key takeKey() = 0;
  virtual unsigned shiftState() = 0;

  // Mouse. `mouseReset` tells whether a mouse can be used at all.
  virtual bool mouseReset() = 0;
  virtual void mouseVisible(bool on) = 0;
  virtual void mousePlace(int x, int y) = 0;
  virtual Mouse mouseRead() = 0;
  // A mouse report is queued that `mouseRead` has not applied yet.
  virtual bool mousePending() = 0;

  // Clock.
  virtual void timeOfDay(int& h, int& m, int& s) = 0;
  virtual void today(int& year, int& month, int& day) = 0;

  // Milliseconds until the time of day reaches its next whole second.
  virtual int msToNextSecond() = 0;
  // Milliseconds on a clock that only goes forward, from any start: what
  // timed steps are measured by.
  virtual long long nowMs();

  // Says `cp437` to whoever cannot see the screen (a web page's live
  // region); nothing where the screen itself is all there is.
  virtual void announce(std::string_view cp437) { (void)cp437; }

  // The user's files, on a platform that has none the toolkit can write
  // (a web page): `inBrowser` says so, and the calls below stand for them.
  // Elsewhere (the terminal, the headless platform by default) the toolkit
  // reads and writes files itself and never calls them. Names, types and
  // errors are UTF-8; an error is said as the user is told it.
  virtual bool inBrowser() { return false; }
  // The lesson the page was opened with (its address, a file beside it,
  // or the session it kept): a lesson file's bytes and a name that says
  // where they came from, or why they could not be had (`error`); false
  // when there is none.
  virtual bool startingLesson(std::string& name, std::string& bytes, std::string& error) {
    (void)name, (void)bytes, (void)error;
    return false;
  }
  // Keeps `text` as the session, in place of what was kept: false, with
  // `error` saying why, when it could not be kept.
  virtual bool keepSession(std::string_view text, std::string& error) {
    (void)text;
    error = "no se puede guardar";
    return false;
  }
  // Hands the user `bytes` as a file named `name` of the MIME type `type`
  // (a download).
  virtual void offerFile(std::string_view name, std::string_view type, std::string_view bytes) {
    (void)name, (void)type, (void)bytes;
  }
  // Hands the user the screen as it shows now as a PNG picture named
  // `name`.
  virtual void offerScreenPicture(std::string_view name) { (void)name; }
  // Asks the user for a file and waits for the answer: true with the
  // file's name and bytes; false when none was chosen (`error` empty) or
  // it could not be read or is larger than `limit` bytes (`error` says
  // which).
  virtual bool chooseFile(std::size_t limit, std::string& name, std::string& bytes,
                          std::string& error) {
    (void)limit, (void)name, (void)bytes, (void)error;
    return false;
  }

  // Sleeps until new input arrives or `ms` milliseconds passed (a negative
  // `ms` waits for input only). Input already queued does not wake it: the
  // caller reads what it can use before it sleeps.
  virtual void idle(int ms) = 0;

  // Asked before every allocation the toolkit makes; false makes that
  // allocation fail as if memory had run out.
  virtual bool allowAllocation() { return true; }

  // Ends the program with `code` after giving the terminal back.
  [[noreturn]] virtual void exitProgram(int code) = 0;

  // The program is over: the screen as it stands is shown, the display is
  // given back to the user, and then the program's closing lines (code
  // page 437 text) are shown there. Nothing is drawn afterwards.
  virtual void leave(std::string_view closingLines) = 0;

  // The cell that has the focus (1-based), where the text cursor rests
  // while it is hidden: screen readers and braille displays follow the
  // cursor to find what has the focus. Asked at every flush; the desktop
  // gives it while it lives (an empty one: the cursor is left where it is).
  using FocusSource = std::function<void(int& x, int& y)>;
  void setFocusSource(FocusSource f) { focus_ = std::move(f); }

 protected:
  // The focus point, or false when nothing gives one.
  bool focusPoint(int& x, int& y) const {
    if (!focus_) return false;
    focus_(x, y);
    return true;
  }

 private:
  FocusSource focus_;
};

// The platform the toolkit talks to. Set once by the program's entry (or a
// test) before anything else runs.
Platform& current();
void install(Platform* p);

}  // namespace plat
