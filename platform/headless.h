// A platform without a terminal, for tests: keys and mouse reports are
// scripted, the screen cells can be read back, beeps are counted, the clock
// and the date are set by hand, and allocations can be made to fail.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "input_queue.h"
#include "platform.h"

namespace plat {

class Headless : public Platform {
 public:
  Headless();

  unsigned char* cells() override { return cells_.data(); }
  void setTextColours(int fg, int bg) override;
  void clearScreen() override;
  void placeCursor(int x, int y) override;
  void hideCursor() override;
  void flush() override;
  void waitRetrace() override { ++retraces; }
  void beep(int hz, int ms) override;
  bool keyWaiting() override;
  Key takeKey() override;
  unsigned shiftState() override;
  bool mouseReset() override;
  void mouseVisible(bool on) override;
  void mousePlace(int x, int y) override;
  Mouse mouseRead() override;
  bool mousePending() override { return input.mousePending(); }
  int msToNextSecond() override { return 1000; }
  // Time passes only while the program sleeps.
  long long nowMs() override { return idleMs; }
  void announce(std::string_view cp437) override {
    announced = cp437;
    ++announcements;
  }
  void timeOfDay(int& h, int& m, int& s) override;
  void today(int& year, int& month, int& day) override;
  void idle(int ms) override;
  bool allowAllocation() override;
  [[noreturn]] void exitProgram(int code) override;
  void leave(std::string_view closingLines) override;

  // The user's files as a web page has them, when `browser` is set: the
  // lesson it was opened with, the session it keeps, what it offered as
  // downloads and the files its chooser gives, in turn.
  bool inBrowser() override { return browser; }
  bool startingLesson(std::string& name, std::string& bytes, std::string& error) override;
  bool keepSession(std::string_view text, std::string& error) override;
  void offerFile(std::string_view name, std::string_view type, std::string_view bytes) override;
  void offerScreenPicture(std::string_view name) override;
  bool chooseFile(std::size_t limit, std::string& name, std::string& bytes,
                  std::string& error) override;

  struct File {
    std::string name, type, bytes;  // a picture's bytes: the screen's cells
    std::string error;              // a file chooser's, or a start's
  };
  bool browser = false;
  bool hasStartingLesson = false;
  File startingFile;
  std::string kept;         // the session
  long keeps = 0;           // times it was kept
  std::string keepRefusal;  // what keeping says while it fails
  std::vector<File> offered;
  std::deque<File> chosen;  // none left: the chooser gives none
  std::size_t lastChooseLimit = 0;

  // Script.
  void key(unsigned char scan, unsigned char ascii = 0, bool alt = false, bool shift = false) {
    input.pushKey(Key{scan, ascii, alt, shift});
  }
  void mouse(int x, int y, bool left, bool right = false) {
    input.pushMouse(Mouse{left, right, x, y});
  }
  // The wheel turned `notches` (negative: up) with the pointer at (x, y)
  // and the buttons up.
  void wheel(int x, int y, int notches) { input.pushMouse(Mouse{false, false, x, y, notches}); }
  // Makes the n-th allocation from now fail (1 = the next one); 0 disarms.
  void failAllocation(long n) { failAt_ = n; }
  // Every allocation from the next one on fails until disarmed.
  void failAllAllocations(bool on) { failAll_ = on; }

  // Reading the screen back.
  unsigned char ch(int x, int y) const;
  unsigned char attr(int x, int y) const;
  std::string row(int y, int x0 = 1, int x1 = kCols) const;  // characters

  InputQueue input;
  bool mousePresent = true;
  bool mouseShown = false;
  int mouseX = 1, mouseY = 1;  // where the pointer was placed
  int beeps = 0;
  int lastBeepHz = 0, lastBeepMs = 0;
  long flushes = 0, retraces = 0;
  long allocations = 0;          // allocations asked for so far
  int cursorX = 0, cursorY = 0;  // 0: hidden
  // The focus point the last flush was given; 0: none.
  int focusX = 0, focusY = 0;
  int textFg = 7, textBg = 0;
  int hour = 0, minute = 0, second = 0;
  int year = 2000, month = 1, day = 1;
  std::string closingLines;  // what the program showed on leaving
  std::string announced;     // the last announcement
  long announcements = 0;
  bool left = false;         // it left
  long idleMs = 0;           // total time spent asleep
  long idles = 0;            // times the program went to sleep
  int lastIdleMs = 0;        // what it asked for the last time (-1: input only)
  // Called each time the program goes to sleep, after the clock moved on:
  // a test's chance to send what the user does next.
  std::function<void()> onIdle;
  // Mouse reads allowed in a row without sleeping before mouseRead throws
  // std::runtime_error: a loop that spins is caught instead of hanging the
  // test. 0 turns the check off.
  long spinLimit = 0;
  long readsAwake = 0;

 private:
  std::array<unsigned char, kCellBytes> cells_{};
  long failAt_ = 0;
  bool failAll_ = false;
};

}  // namespace plat
