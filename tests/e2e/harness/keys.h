// The keys and mouse reports a test sends, by name: what bytes they
// become is the terminal's (keys.cpp).
#pragma once

#include <string>

namespace e2e {

enum class Key {
  Esc,
  Enter,
  Tab,
  Backspace,
  Up,
  Down,
  Right,
  Left,
  Home,
  End,
  Insert,
  Delete,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// Modifier bits for keys and mouse reports.
enum Mod : unsigned { kNoMod = 0, kShift = 1, kAlt = 2, kCtrl = 4 };

// The wheel's notches come as presses of buttons of their own, one a notch,
// never released.
enum class Button { Left = 0, Middle = 1, Right = 2, WheelUp = 64, WheelDown = 65 };
enum class MouseAction { Press, Drag, Release };

// An xterm SGR mouse report (mode 1006) for a 1-based cell.
std::string mouseReport(MouseAction action, int x, int y, Button b = Button::Left,
                        unsigned mods = kNoMod);

}  // namespace e2e
