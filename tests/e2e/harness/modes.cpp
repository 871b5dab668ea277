// The terminal's modes as the program's output sets them: DEC private
// modes, the keypad mode and the keyboard protocol's stacks.
#include <algorithm>

#include "impl.h"

namespace e2e {

// Tracks terminal modes by running the output through a byte-at-a-time state machine. A sequence
// may be split between two feeds, since the state and the parameters read so far stay in the
// object. A finished sequence updates the mode map, the change log, the saved modes or the
// keyboard stacks, and the Term accessors read those through impl_. Each change is logged at the
// offset just past its final byte: "ESC[?1049l" fed with base 100 is logged at 108.
void ModeTracker::feed(std::string_view bytes, std::size_t base) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    step(static_cast<unsigned char>(bytes[i]), base + i + 1);
  }
}

bool ModeTracker::mode(int m) const {
  const auto it = modes_.find(m);
  return it != modes_.end() ? it->second : initially(m);
}

// On while any one of the three alternate screen modes is on, so a program that set both 47 and
// 1049 must reset both. The result also picks the keyboard stack: 0 main, 1 alternate.
bool ModeTracker::altScreen() const {
  return std::any_of(modes_.begin(), modes_.end(),
                     [](const auto& m) { return m.second && isAltScreen(m.first); });
}

// An absent number is kept apart as -1 because its default depends on the marker: "CSI > u" pushes
// 0, while "CSI < u" pops one entry. "CSI = 5 ; 2 u" adds the bits of 5 to the flags in force.
void ModeTracker::keyboard(char marker, std::string_view list) {
  const std::vector<int> n = numbers(list);
  const int first = n.empty() ? -1 : n[0];
  KeyboardStack& k = keyboard_[altScreen()];
  if (marker == '>') k.push(std::max(first, 0));
  if (marker == '<') k.pop(first < 0 ? 1 : first);
  if (marker == '=') k.set(std::max(first, 0), n.size() > 1 ? n[1] : 1);
}

void ModeTracker::screenMayHaveChanged(bool wasAlt) {
  const bool alt = altScreen();
  if (alt == wasAlt) return;
  // The alternate stack is cleared on entry and not on leaving, so the next line can still see
  // what was left on it.
  if (alt) keyboard_[1] = {};
  if (!alt && !keyboard_[1].asFound()) altLeftWithKeyboardMode = true;
}

void ModeTracker::step(unsigned char c, std::size_t after) {
  switch (state_) {
    case State::Ground:
      if (c == 0x1b) state_ = State::Esc;
      return;
    case State::Esc:
      state_ = State::Ground;
      if (c == '[') {
        state_ = State::Csi;
        params_.clear();
        intermediate_ = false;
      } else if (c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X') {
        // OSC, DCS, APC, PM and SOS carry text up to a terminator; it is skipped here so that none
        // of it is taken for a sequence.
        state_ = State::String;
      } else if (c >= 0x20 && c <= 0x2f) {
        state_ = State::EscIntermediate;
      } else if (c == 0x1b) {
        state_ = State::Esc;
      } else if (c == '=') {
        keypadApplication = true;
      } else if (c == '>') {
        keypadApplication = false;
      } else if (c == 'c') {
        hardReset(after);
      }
      return;
    case State::EscIntermediate:
      if (c == 0x1b) {
        state_ = State::Esc;
      } else if ((c >= 0x30 && c <= 0x7e) || c == 0x18 || c == 0x1a) {
        state_ = State::Ground;
      }
      return;
    case State::Csi:
      if (c == 0x1b) {
        state_ = State::Esc;
      } else if (c == 0x18 || c == 0x1a) {
        state_ = State::Ground;
      } else if (c >= 0x30 && c <= 0x3f) {
        params_ += static_cast<char>(c);
      } else if (c >= 0x20 && c <= 0x2f) {
        // Remembered because an intermediate byte makes it another sequence, even with the same
        // final byte.
        intermediate_ = true;
      } else if (c >= 0x40 && c <= 0x7e) {
        // The private markers '<', '=', '>' and '?' sort above the digits, ':' and ';'. "?1049;25"
        // gives marker '?' and list "1049;25".
        const char marker = !params_.empty() && params_[0] >= '<' ? params_[0] : 0;
        const auto list = std::string_view(params_).substr(marker != 0 ? 1 : 0);
        // Taken before the modes change, so that screenMayHaveChanged can tell an entry or a leave
        // from no change.
        const bool wasAlt = altScreen();
        if (!intermediate_ && marker == '?') {
          if (c == 'h' || c == 'l') setModes(list, c == 'h', after);
          if (c == 's') saveModes(list);            // XTSAVE
          if (c == 'r') restoreModes(list, after);  // XTRESTORE
          if (c == 'u' && list.empty() && keyboardProtocol)
            answers += "\x1b[?" + std::to_string(keyboardFlags()) + "u";
        }
        // Without a marker, CSI u is not the keyboard protocol's and is passed over.
        if (!intermediate_ && c == 'u' && (marker == '>' || marker == '<' || marker == '='))
          keyboard(marker, list);
        screenMayHaveChanged(wasAlt);
        state_ = State::Ground;
      }
      return;
    case State::String:
      if (c == 0x07 || c == 0x18 || c == 0x1a) {
        state_ = State::Ground;
      } else if (c == 0x1b) {
        state_ = State::StringEsc;
      }
      return;
    case State::StringEsc:
      if (c == '\\') {
        state_ = State::Ground;
      } else {
        // An ESC without the backslash ends the string and opens a new sequence, so this byte is
        // stepped again as the one after ESC.
        state_ = State::Esc;
        step(c, after);
      }
      return;
  }
}

// Keeps the items that are one to six digits and drops the rest: "1049;;25" gives 1049 and 25.
std::vector<int> ModeTracker::numbers(std::string_view list) {
  std::vector<int> out;
  while (!list.empty()) {
    const auto semi = list.find(';');
    const auto item = list.substr(0, semi);
    int m = 0;
    bool number = !item.empty() && item.size() < 7;
    for (char d : item) {
      if (d < '0' || d > '9') number = false;
      m = m * 10 + (d - '0');
    }
    if (number) out.push_back(m);
    if (semi == std::string_view::npos) break;
    list.remove_prefix(semi + 1);
  }
  return out;
}

// Logs a change even when the mode already had that value.
void ModeTracker::setModes(std::string_view list, bool on, std::size_t after) {
  for (int m : numbers(list)) {
    modes_[m] = on;
    changes.push_back({after, m, on});
  }
}

void ModeTracker::saveModes(std::string_view list) {
  for (int m : numbers(list)) saved_[m] = mode(m);
}

// A mode never saved is left as it is and logs nothing.
void ModeTracker::restoreModes(std::string_view list, std::size_t after) {
  for (int m : numbers(list)) {
    const auto it = saved_.find(m);
    if (it == saved_.end()) continue;
    modes_[m] = it->second;
    changes.push_back({after, m, it->second});
  }
}

void ModeTracker::hardReset(std::size_t after) {
  // The log is written before the map is cleared, and only for modes that really move: with 1049
  // on and 7 on, just 1049 is logged.
  for (const auto& [m, on] : modes_) {
    if (on != initially(m)) changes.push_back({after, m, initially(m)});
  }
  modes_.clear();
  keypadApplication = false;
  keyboard_[0] = keyboard_[1] = {};
}

bool Term::mouseTracking() const { return decMode(1000) || decMode(1002) || decMode(1003); }
bool Term::decMode(int mode) const { return impl_->modes.mode(mode); }
bool Term::keypadApplication() const { return impl_->modes.keypadApplication; }
int Term::keyboardFlags() const { return impl_->modes.keyboardFlags(); }
const std::vector<ModeChange>& Term::modeChanges() const { return impl_->modes.changes; }

std::size_t Term::leftAltScreenAt() const {
  const auto& changes = impl_->modes.changes;
  // Searched from the end, so the last leave counts when the screen was entered more than once;
  // npos means it was never left.
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
    if (!it->on && ModeTracker::isAltScreen(it->mode)) return it->offset;
  }
  return std::string::npos;
}

const std::string& Term::raw() const { return impl_->raw; }

}  // namespace e2e
