// What the program's output did to the terminal's modes, which libvterm
// keeps to itself (modes.cpp).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"

namespace e2e {

// Follows the DEC private modes (CSI ? n h / l) and the keypad mode in the
// program's output, and where each change happened. libvterm keeps most of
// these to itself, and the tests need the exact sequences anyway. Follows
// the keyboard protocol's modes too (CSI > flags u, CSI < n u, CSI = flags
// ; how u), as a terminal that speaks it keeps them: a stack for each
// screen, the alternate screen's new each time it is entered; and answers
// its query (CSI ? u) with the flags in force, when `keyboardProtocol`.
class ModeTracker {
 public:
  // Modes a terminal starts with on; every other one starts off.
  static bool initially(int mode) { return mode == 7 || mode == 25; }
  static bool isAltScreen(int mode) { return mode == 47 || mode == 1047 || mode == 1049; }

  void feed(std::string_view bytes, std::size_t base);
  bool mode(int m) const;

  // The keyboard protocol's flags in force on the screen shown.
  int keyboardFlags() const { return keyboard_[altScreen()].flags(); }
  // The main screen's keyboard mode is not the one it was found in.
  bool mainKeyboardChanged() const { return !keyboard_[0].asFound(); }

  bool keypadApplication = false;
  std::vector<ModeChange> changes;
  bool keyboardProtocol = false;  // the query is answered
  std::string answers;            // for the program, not yet sent
  // The alternate screen was left with a keyboard mode still pushed on it.
  bool altLeftWithKeyboardMode = false;

 private:
  // A screen's stack of keyboard protocol modes.
  struct KeyboardStack {
    static constexpr std::size_t kDepth = 16;  // the oldest is dropped beyond it
    std::vector<int> pushed;
    int base = 0;  // the flags with nothing pushed

    int flags() const { return pushed.empty() ? base : pushed.back(); }
    bool asFound() const { return pushed.empty() && base == 0; }
    void push(int f) {
      if (pushed.size() == kDepth) pushed.erase(pushed.begin());
      pushed.push_back(f);
    }
    void pop(int n) {
      // Emptied, the stack leaves no flag set.
      if (static_cast<std::size_t>(n) >= pushed.size())
        *this = {};
      else
        pushed.resize(pushed.size() - static_cast<std::size_t>(n));
    }
    void set(int f, int how) {
      int& now = pushed.empty() ? base : pushed.back();
      now = how == 2 ? (now | f) : how == 3 ? (now & ~f) : f;
    }
  };

  bool altScreen() const;

  // The program's keyboard protocol sequences: CSI > u, CSI < u, CSI = u.
  void keyboard(char marker, std::string_view list);

  // The screen shown may have changed: one entered starts afresh; one left
  // should have been left as found.
  void screenMayHaveChanged(bool wasAlt);

  enum class State { Ground, Esc, EscIntermediate, Csi, String, StringEsc };

  void step(unsigned char c, std::size_t after);
  static std::vector<int> numbers(std::string_view list);
  void setModes(std::string_view list, bool on, std::size_t after);
  void saveModes(std::string_view list);
  void restoreModes(std::string_view list, std::size_t after);
  void hardReset(std::size_t after);

  State state_ = State::Ground;
  std::string params_;
  bool intermediate_ = false;
  std::map<int, bool> modes_;
  std::map<int, bool> saved_;
  KeyboardStack keyboard_[2];  // the main screen's, the alternate screen's
};

}  // namespace e2e
