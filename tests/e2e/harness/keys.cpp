// Input: the bytes a terminal sends for keys and the mouse, the legacy
// way or as the keyboard protocol does, each sent as one write.
#include <cstdlib>
#include <string>

#include "impl.h"

namespace e2e {

// The modifiers and the drag flag are added to the button's number: Shift+Ctrl adds 4 + 16 = 20,
// and a drag adds 32 more. A release keeps the button's code and differs from a press only in its
// final letter. The coordinates go out unchecked.
std::string mouseReport(MouseAction action, int x, int y, Button b, unsigned mods) {
  int code = static_cast<int>(b);
  if (mods & kShift) code += 4;
  if (mods & kAlt) code += 8;
  if (mods & kCtrl) code += 16;
  if (action == MouseAction::Drag) code += 32;
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(x) + ";" + std::to_string(y) +
         (action == MouseAction::Release ? "m" : "M");
}

void Term::send(std::string_view bytes) {
  auto& m = *impl_;
  m.outbox.append(bytes);
  const auto deadline = Clock::now() + kWait;
  while (!m.outbox.empty() && Clock::now() < deadline) {
    m.flushOutbox();
    // Reading the program's output between writes lets a program that waits on a full terminal
    // buffer go on and come back to reading its input.
    if (!m.outbox.empty()) m.pump(10ms);
  }
  if (!m.outbox.empty()) {
    ADD_FAILURE() << "the program does not take its input; " << m.outbox.size()
                  << " bytes not sent\n"
                  << dump();
    // What was not taken is dropped, so that the next send does not start with the tail of this
    // one.
    m.outbox.clear();
  }
  m.pump(0ms);
}

bool Term::speaksKeyboardProtocol() const {
  return impl_->opt.keyboardProtocol && impl_->opt.answerQueries;
}

// Asked anew for each key, because the program may push or pop flag 1 between two of them.
bool Term::keyboardProtocolOn() const {
  return impl_->opt.keyboardProtocol && (impl_->modes.keyboardFlags() & 1) != 0;
}

std::string Term::keyBytes(Key k, unsigned mods) const {
  // Under the keyboard protocol every key that types no text comes as CSI:
  // by its code (Esc always; Enter, Tab and Backspace with modifiers), or
  // in the legacy functional forms without SS3, F3 as 13 ~.
  const bool protocol = keyboardProtocolOn();
  const bool linuxConsole = !protocol && impl_->opt.term.starts_with("linux");
  const bool appCursor = !protocol && impl_->modes.mode(1);
  // One more than the modifier bits: Alt (2) with Ctrl (4) gives 7.
  const std::string modParam = std::to_string(1 + (mods & 7));
  const std::string altPrefix = (mods & kAlt) ? "\x1b" : "";
  auto byCode = [&](int code, std::string legacy) -> std::string {
    // Without modifiers only Esc changes form, to CSI 27 u, which can't be mistaken for the start
    // of a sequence.
    if (!protocol || (mods == 0 && code != 27)) return legacy;
    return "\x1b[" + std::to_string(code) + (mods != 0 ? ";" + modParam : "") + "u";
  };
  // Cursor-style keys: CSI/SS3 letter, or CSI 1;m letter with modifiers.
  auto letter = [&](char c, bool ss3) -> std::string {
    // Modifiers rule out SS3, which has no place for them: Ctrl+Up is CSI 1;5 A in either
    // cursor-key mode.
    if (mods != 0) return "\x1b[1;" + modParam + c;
    return std::string(ss3 && !protocol ? "\x1bO" : "\x1b[") + c;
  };
  auto tilde = [&](int n) -> std::string {
    if (mods != 0 && !linuxConsole) return "\x1b[" + std::to_string(n) + ";" + modParam + "~";
    // The Alt prefix appears here only on the Linux console, where Shift and Ctrl leave no trace.
    return altPrefix + "\x1b[" + std::to_string(n) + "~";
  };
  switch (k) {
    case Key::Esc:
      return byCode(27, altPrefix + "\x1b");
    case Key::Enter:
      return byCode(13, altPrefix + "\r");
    case Key::Tab:
      return byCode(9, (mods & kShift) ? "\x1b[Z" : altPrefix + "\t");
    case Key::Backspace:
      return byCode(127, altPrefix + "\x7f");
    case Key::Up:
      return letter('A', appCursor);
    case Key::Down:
      return letter('B', appCursor);
    case Key::Right:
      return letter('C', appCursor);
    case Key::Left:
      return letter('D', appCursor);
    case Key::Home:
      return linuxConsole ? tilde(1) : letter('H', appCursor);
    case Key::End:
      return linuxConsole ? tilde(4) : letter('F', appCursor);
    case Key::Insert:
      return tilde(2);
    case Key::Delete:
      return tilde(3);
    case Key::PageUp:
      return tilde(5);
    case Key::PageDown:
      return tilde(6);
    case Key::F1:
    case Key::F2:
    case Key::F3:
    case Key::F4:
    case Key::F5: {
      const int i = int(k) - int(Key::F1);
      if (linuxConsole) return altPrefix + "\x1b[[" + char('A' + i);
      if (k == Key::F5) return tilde(15);
      // As a letter F3 would be CSI R, the form of a cursor position report.
      if (k == Key::F3 && protocol) return tilde(13);
      // F1 to F4 ask for SS3 whatever the cursor-key mode.
      return letter(char('P' + i), true);
    }
    case Key::F6:
      return tilde(17);
    case Key::F7:
      return tilde(18);
    case Key::F8:
      return tilde(19);
    case Key::F9:
      return tilde(20);
    case Key::F10:
      return tilde(21);
    case Key::F11:
      return tilde(23);
    case Key::F12:
      return tilde(24);
  }
  return {};
}

void Term::key(Key k, unsigned mods) { send(keyBytes(k, mods)); }

// Under the keyboard protocol, a key with modifiers by the code of its
// unshifted character: CSI code ; modifiers u.
namespace {
// Capital letters go as the small letter with Shift added: Alt+X has code 120 and modifiers 1 + (2
// | 1) = 4, so CSI 120;4 u. Other characters keep their own code.
std::string protocolKey(char c, unsigned mods) {
  const bool upper = c >= 'A' && c <= 'Z';
  const int code = upper ? c - 'A' + 'a' : static_cast<unsigned char>(c);
  return "\x1b[" + std::to_string(code) + ";" +
         std::to_string(1 + (mods | (upper ? unsigned(kShift) : 0u))) + "u";
}
}  // namespace

void Term::alt(char c) {
  // The std::string makes + append the character; on a bare literal it would move the pointer.
  send(keyboardProtocolOn() ? protocolKey(c, kAlt) : std::string("\x1b") + c);
}

void Term::ctrl(char c) {
  // Keeping the low five bits turns 'c' (0x63) into 0x03, and 'C' into the same byte.
  send(keyboardProtocolOn() ? protocolKey(c, kCtrl) : std::string(1, char(c & 0x1f)));
}

void Term::press(int x, int y, Button b, unsigned mods) {
  send(mouseReport(MouseAction::Press, x, y, b, mods));
}

void Term::drag(int x, int y, Button b, unsigned mods) {
  send(mouseReport(MouseAction::Drag, x, y, b, mods));
}

void Term::release(int x, int y, Button b, unsigned mods) {
  send(mouseReport(MouseAction::Release, x, y, b, mods));
}

void Term::wheel(int x, int y, int notches, unsigned mods) {
  const Button b = notches < 0 ? Button::WheelUp : Button::WheelDown;
  // The wheel sends presses without a release, and zero notches send nothing.
  for (int i = 0; i < std::abs(notches); ++i) press(x, y, b, mods);
}

}  // namespace e2e
