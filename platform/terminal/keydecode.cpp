#include "keydecode.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cp437.h"
#include "keymap.h"

namespace plat {

namespace {

constexpr unsigned char kEsc = 0x1B;

using keys::kCentre;
using keys::kDel;
using keys::kDown;
using keys::kEnd;
using keys::kHome;
using keys::kIns;
using keys::kLeft;
using keys::kPgDn;
using keys::kPgUp;
using keys::kRight;
using keys::kUp;

struct Modifiers {
  bool shift = false, alt = false, ctrl = false;
};

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8). The
// keyboard protocol's is the same, with Super for 8, and Caps Lock (64)
// and Num Lock (128), which change no key.
Modifiers modifiers(int param) {
  const int m = param > 1 ? param - 1 : 0;
  return Modifiers{(m & 1) != 0, (m & 10) != 0, (m & 4) != 0};
}

// The numbers of a parameter string "1;5"; -1 for an empty field. Only the
// first part of a field with ':' sub-parameters counts.
std::vector<int> numbers(std::string_view params) {
  std::vector<int> v;
  int n = -1;
  bool sub = false;
  for (char c : params) {
    if (c == ';') {
      v.push_back(n);
      n = -1;
      sub = false;
    } else if (c == ':') {
      sub = true;
    } else if (c >= '0' && c <= '9' && !sub) {
      n = std::min((n < 0 ? 0 : n) * 10 + (c - '0'), 1 << 20);
    }
  }
  v.push_back(n);
  return v;
}

// The keyboard protocol's event type, the part after ':' of the modifiers'
// field (the second): 1 a press, also when it is not given, 2 a repeat
// (the key held down), 3 a release.
int eventType(std::string_view params) {
  const std::size_t campo = params.find(';');
  if (campo == std::string_view::npos) return 1;
  std::string_view m = params.substr(campo + 1);
  m = m.substr(0, m.find(';'));
  const std::size_t dos = m.find(':');
  if (dos == std::string_view::npos) return 1;
  const std::vector<int> e = numbers(m.substr(dos + 1));
  return e[0] < 0 ? 1 : e[0];
}

// The byte a terminal sends for Ctrl with a printable ASCII key when it
// does not speak the keyboard protocol (the common table of control codes);
// the key's own byte when Ctrl changes nothing.
unsigned char ctrlByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 1);
  if (c >= '@' && c <= '_') return static_cast<unsigned char>(c & 0x1F);  // @ A..Z [ \ ] ^ _
  switch (c) {
    case ' ':
    case '2':
      return 0x00;
    case '3':
      return 0x1B;
    case '4':
      return 0x1C;
    case '5':
      return 0x1D;
    case '6':
    case '~':
      return 0x1E;
    case '7':
    case '/':
      return 0x1F;
    case '8':
    case '?':
      return 0x7F;
    default:
      return c;
  }
}

// The keypad's keys as the keyboard protocol numbers them, from KP_0 on:
// first those that type a character, then the cursor and editing keys.
constexpr int kKeypadFirst = 57399;
constexpr char kKeypadText[] = "0123456789./*-+\r=,";
constexpr int kKeypadTextCount = sizeof kKeypadText - 1;
constexpr unsigned char kKeypadNav[] = {kLeft, kRight, kUp,  kDown, kPgUp,  kPgDn,
                                        kHome, kEnd,   kIns, kDel,  kCentre};
constexpr int kKeypadLast = kKeypadFirst + kKeypadTextCount + sizeof kKeypadNav - 1;
// The last, KP_BEGIN (the centre key), also comes as CSI 57427 ~.
constexpr int kKeypadBegin = kKeypadLast;

// A cursor or editing key with the modifiers that come with it.
Key navKey(unsigned char scan, const Modifiers& m) { return Key{scan, 0, m.alt, m.shift}; }

// The key a CSI ... u sequence reports by its code, as the same key typed
// without the keyboard protocol reads: a Unicode character (Esc, Enter,
// Tab and Backspace among them, with Ctrl as its control code), or a key
// of the keypad. None for a code no PC key gives.
std::optional<Key> keyForCode(int code, const Modifiers& m) {
  if (code == '\t' && m.shift) return Key{keys::kTab, 0, m.alt};  // Shift+Tab
  if (code >= 0 && code < 0x80) {
    const auto c = static_cast<unsigned char>(code);
    return keyForByte(m.ctrl ? ctrlByte(c) : c, m.alt);
  }
  if (code >= kKeypadFirst && code <= kKeypadLast) {
    const int i = code - kKeypadFirst;
    if (i < kKeypadTextCount) return keyForByte(static_cast<unsigned char>(kKeypadText[i]), m.alt);
    return navKey(kKeypadNav[i - kKeypadTextCount], m);
  }
  if (code < 0) return std::nullopt;
  return keyForChar(static_cast<char32_t>(code), m.alt);
}

// The cursor and editing keys that CSI and SS3 sequences share by their
// final letter; 0 for any other letter.
unsigned char cursorKey(char final) {
  switch (final) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'E':
      return kCentre;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    default:
      return 0;
  }
}

// Whether a parameter string holds only numbers and their separators.
bool plainNumbers(std::string_view params) {
  return params.find_first_not_of("0123456789;") == std::string_view::npos;
}

// The terminal's answers, CSI ? ...: the keyboard protocol's flags and the
// device attributes. Other private sequences are no answers.
std::optional<Answer> answer(std::string_view params, char final) {
  if (!plainNumbers(params)) return std::nullopt;
  if (final == 'u') return Answer{Answer::kKeyboardFlags, std::max(numbers(params)[0], 0)};
  if (final == 'c') return Answer{Answer::kDeviceAttributes};
  return std::nullopt;
}

// The keys of CSI n ~ by their number n. 1 to 8 are the cursor and
// editing keys (Home and End twice, as VT220 and rxvt number them).
constexpr unsigned char kTildeEditing[] = {kHome, kIns, kDel, kEnd, kPgUp, kPgDn, kHome, kEnd};
// Then runs of function keys: VT220's F1 to F12, with gaps, and its F13 to
// F20, which the Linux console sends for Shift+F1..F8.
struct TildeFunctions {
  int first, last;  // the run of n
  int function;     // the function key's number at n = first
  bool shift;
};
constexpr TildeFunctions kTildeFunctions[] = {
    {11, 15, 1, false}, {17, 21, 6, false}, {23, 24, 11, false},
    {25, 26, 1, true},  {28, 29, 3, true},  {31, 34, 5, true},
};

// The key of CSI n ~ (or rxvt's CSI n ^, Ctrl held) with the modifiers
// its parameters give: xterm's other keys with modifiers (27;modifiers;
// code ~), the keypad's centre, and the keys of the tables above.
std::optional<Key> tildeKey(const std::vector<int>& p, const Modifiers& m) {
  const int n = p[0];
  if (n == 27 && p.size() >= 3) return keyForCode(p[2], m);
  if (n == kKeypadBegin) return keyForCode(n, m);
  if (n >= 1 && n <= 8) return navKey(kTildeEditing[n - 1], m);
  for (const TildeFunctions& f : kTildeFunctions)
    if (n >= f.first && n <= f.last)
      return functionKey(f.function + n - f.first, m.shift || f.shift, m.ctrl, m.alt);
  return std::nullopt;
}

// The key a control sequence without a private marker stands for, if any.
std::optional<Key> csiKey(std::string_view params, char final, bool alt) {
  // Any intermediate byte makes it something else than a key.
  for (char c : params)
    if (c >= 0x20 && c <= 0x2F) return std::nullopt;
  // Only presses and repeats type: a terminal (or a multiplexer) may pass
  // on the keyboard protocol's releases, which the program never asks for.
  if (eventType(params) == 3) return std::nullopt;
  const std::vector<int> p = numbers(params);
  Modifiers m = modifiers(p.size() >= 2 ? p[1] : 1);
  m.alt = m.alt || alt;
  if (const unsigned char scan = cursorKey(final); scan != 0) return navKey(scan, m);
  switch (final) {
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      if (p[0] > 1) return std::nullopt;
      return functionKey(final - 'P' + 1, m.shift, m.ctrl, m.alt);
    case 'Z':
      return Key{keys::kTab, 0, m.alt};  // Shift+Tab
    case 'u':
      // A key by its code, with modifiers: code;modifiers u. The keyboard
      // protocol sends Esc, keys with Alt or Ctrl and the keypad so, and
      // xterm the keys it has no sequence for.
      return keyForCode(p[0], m);
    case '^':
      m.ctrl = true;
      [[fallthrough]];
    case '~':
      return tildeKey(p, m);
    default:
      return std::nullopt;
  }
}

}  // namespace

long long escDelayFrom(const char* value) {
  if (value == nullptr) return KeyDecoder::kEscDelayMs;
  const std::string_view s(value);
  long long ms = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), ms);
  const bool number = error == std::errc() && end == s.data() + s.size();
  if (!number || ms < KeyDecoder::kMinEscDelayMs || ms > KeyDecoder::kMaxEscDelayMs)
    return KeyDecoder::kEscDelayMs;
  return ms;
}

KeyDecoder::KeyDecoder(bool utf8, long long escDelayMs) : escDelay_(escDelayMs), utf8_(utf8) {
  for (std::size_t i = 0; i < high_.size(); ++i) high_[i] = static_cast<char32_t>(0x80 + i);
}

void KeyDecoder::addKeyString(std::string_view bytes, Key key) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == kEsc)
    strings_[std::string(bytes)] = key;
}

void KeyDecoder::setHighBytes(const std::array<char32_t, 128>& chars) { high_ = chars; }

long long KeyDecoder::keptDelay() const {
  if (kept_.empty()) return 0;
  // An Esc alone or with one byte may be a key of its own or Alt with one;
  // anything longer can only be the start of something longer.
  const bool dudoso = static_cast<unsigned char>(kept_[0]) == kEsc && kept_.size() <= 2;
  return dudoso ? escDelay_ : std::max(escDelay_, kSequenceDelayMs);
}

long long KeyDecoder::deadline() const { return kept_.empty() ? -1 : keptAt_ + keptDelay(); }

void KeyDecoder::feed(std::string_view bytes, long long nowMs, std::vector<InputEvent>& out) {
  if (!kept_.empty() && nowMs >= deadline()) expire(nowMs, out);
  kept_.append(bytes);
  std::size_t pos = 0;
  while (pos < kept_.size()) {
    const std::size_t n = decodeOne(std::string_view(kept_).substr(pos), out);
    if (n == 0) break;
    pos += n;
  }
  kept_.erase(0, pos);
  if (kept_.empty())
    keptAt_ = -1;
  else if (!bytes.empty())
    keptAt_ = nowMs;
}

void KeyDecoder::expire(long long nowMs, std::vector<InputEvent>& out) {
  if (kept_.empty() || nowMs < deadline()) return;
  const std::string_view s = kept_;
  if (s.size() == 1 && static_cast<unsigned char>(s[0]) == kEsc) {
    out.emplace_back(keyForByte(kEsc));
  } else if (s.size() == 2 && static_cast<unsigned char>(s[0]) == kEsc) {
    const auto c = static_cast<unsigned char>(s[1]);
    if (c == kEsc || c == '[' || c == 'O') out.emplace_back(withAlt(keyForByte(c), c));
  }
  // Anything else is an unfinished sequence or character: dropped whole.
  kept_.clear();
  keptAt_ = -1;
}

std::size_t KeyDecoder::decodeOne(std::string_view s, std::vector<InputEvent>& out) {
  if (static_cast<unsigned char>(s[0]) != kEsc) return decodeText(s, false, out);
  if (s.size() < 2) return 0;
  const auto c = static_cast<unsigned char>(s[1]);
  if (c == '[' || c == 'O') return decodeEscape(s, false, out);
  if (c == kEsc) {
    // Esc before a sequence is Alt with that key; two Escs alone wait to
    // be told from Esc followed by an Alt key.
    if (s.size() < 3) return 0;
    if (s[2] == '[' || s[2] == 'O') {
      const std::size_t n = decodeEscape(s.substr(1), true, out);
      return n == 0 ? 0 : n + 1;
    }
    out.emplace_back(keyForByte(kEsc));
    return 1;
  }
  const std::size_t n = decodeText(s.substr(1), true, out);
  return n == 0 ? 0 : n + 1;
}

std::size_t KeyDecoder::decodeText(std::string_view s, bool alt, std::vector<InputEvent>& out) {
  const auto c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) {
    const Key k = keyForByte(c);
    out.emplace_back(alt ? withAlt(k, c) : k);
    return 1;
  }
  char32_t u = 0;
  std::size_t len = 1;
  if (!utf8_) {
    u = high_[c - 0x80];
  } else {
    // Not a character, or a broken one: its bytes are dropped; one cut
    // short waits for the rest.
    const cp437::Utf8Char ch = cp437::decodeUtf8(s);
    if (ch.codePoint < 0) return ch.length;
    u = static_cast<char32_t>(ch.codePoint);
    len = ch.length;
  }
  if (const auto k = keyForChar(u, alt)) out.emplace_back(*k);
  return len;
}

std::size_t KeyDecoder::decodeEscape(std::string_view s, bool alt, std::vector<InputEvent>& out) {
  auto fromTable = [&](std::string_view seq) {
    const auto it = strings_.find(seq);
    if (it == strings_.end()) return false;
    out.emplace_back(alt ? withAlt(it->second, 0) : it->second);
    return true;
  };
  const std::size_t size = s.size();
  if (size < 3) return 0;
  if (s[1] == 'O') {
    std::size_t i = 2;
    while (i < size && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
    if (i >= size) return size > kMaxSequence ? size : 0;
    const auto f = static_cast<unsigned char>(s[i]);
    if (f < 0x40 || f > 0x7E) {
      // Not a key string after all: Alt+O.
      out.emplace_back(withAlt(keyForByte('O'), 'O'));
      return 2;
    }
    if (!fromTable(s.substr(0, i + 1))) ss3(s.substr(2, i - 2), static_cast<char>(f), alt, out);
    return i + 1;
  }
  // Control sequence introducer ESC [.
  if (s[2] == '[') {
    // Linux console F1..F5: ESC [ [ A .. E.
    if (size < 4) return 0;
    if (!fromTable(s.substr(0, 4)) && s[3] >= 'A' && s[3] <= 'E')
      out.emplace_back(functionKey(s[3] - 'A' + 1, false, false, alt));
    return 4;
  }
  if (s[2] == 'M') {
    // Legacy mouse report: three bytes follow. An Esc among them begins
    // something new: the report was cut short, and is dropped.
    for (std::size_t i = 3; i < size && i < 6; ++i)
      if (static_cast<unsigned char>(s[i]) == kEsc) return i;
    if (size < 6) return 0;
    legacyMouse(s.substr(0, 6), out);
    return 6;
  }
  std::size_t i = 2;
  while (i < size && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
  while (i < size && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
  if (i >= size) return size > kMaxSequence ? size : 0;
  const auto f = static_cast<unsigned char>(s[i]);
  if (f < 0x40 || f > 0x7E) return i;  // broken off by a stray byte: drop what came before it
  if (!fromTable(s.substr(0, i + 1))) csi(s.substr(2, i - 2), static_cast<char>(f), alt, out);
  return i + 1;
}

void KeyDecoder::csi(std::string_view params, char final, bool alt, std::vector<InputEvent>& out) {
  char marker = 0;
  if (!params.empty() && params[0] >= 0x3C && params[0] <= 0x3F) {
    marker = params[0];
    params.remove_prefix(1);
  }
  switch (marker) {
    case 0:
      if (const auto k = csiKey(params, final, alt)) out.emplace_back(*k);
      return;
    case '?':
      if (const auto a = answer(params, final)) out.emplace_back(*a);
      return;
    case '<':
      return sgrMouse(params, final, out);
    default:
      return;  // other private sequences: not keys
  }
}

void KeyDecoder::sgrMouse(std::string_view params, char final, std::vector<InputEvent>& out) {
  // Exactly a button code and a cell, each a plain number: anything else
  // is no report, and presses nothing.
  const std::vector<int> p = numbers(params);
  if ((final == 'M' || final == 'm') && plainNumbers(params) && p.size() == 3 && p[0] >= 0 &&
      p[0] <= 255 && p[1] >= 1 && p[2] >= 1)
    mouse(p[0], p[1], p[2], final == 'm', out);
}

void KeyDecoder::ss3(std::string_view params, char final, bool alt, std::vector<InputEvent>& out) {
  const std::vector<int> p = numbers(params);
  Modifiers m = modifiers(p.back());
  m.alt = m.alt || alt;
  auto nav = [&](unsigned char scan) { out.emplace_back(navKey(scan, m)); };
  auto text = [&](char c) { out.emplace_back(keyForByte(static_cast<unsigned char>(c), m.alt)); };
  if (const unsigned char scan = cursorKey(final); scan != 0) return nav(scan);
  switch (final) {
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      out.emplace_back(functionKey(final - 'P' + 1, m.shift, m.ctrl, m.alt));
      return;
    // The keypad in application mode.
    case 'M':
      return text('\r');
    case 'X':
      return text('=');
    default:
      if (final >= 'j' && final <= 'y') text("*+,-./0123456789"[final - 'j']);
      return;
  }
}

void KeyDecoder::mouse(int code, int x, int y, bool release, std::vector<InputEvent>& out) {
  if (code & 128) return;  // buttons past the wheel
  const int button = code & 3;
  if (code & 64) {
    // The wheel: 64 a notch up (away from the user), 65 one down, at that
    // cell, with the buttons as they were held. A notch has no release nor
    // motion, and a sideways turn (66, 67) moves nothing here.
    if (release || (code & 32) != 0 || button > 1) return;
    out.emplace_back(Mouse{left_, right_, std::max(x, 1), std::max(y, 1), button == 0 ? -1 : 1});
    return;
  }
  const bool motion = (code & 32) != 0;
  if (release) {
    if (button == 0)
      left_ = false;
    else if (button == 2)
      right_ = false;
    else if (button == 3)
      left_ = right_ = false;
    else
      return;
  } else if (motion) {
    // Motion tells which button is held; its press may have been missed.
    if (button == 0)
      left_ = true;
    else if (button == 2)
      right_ = true;
    else if (button == 3)
      left_ = right_ = false;
  } else {
    if (button == 0)
      left_ = true;
    else if (button == 2)
      right_ = true;
    else
      return;
  }
  out.emplace_back(Mouse{left_, right_, std::max(x, 1), std::max(y, 1)});
}

void KeyDecoder::legacyMouse(std::string_view s, std::vector<InputEvent>& out) {
  const int code = static_cast<unsigned char>(s[3]) - 32;
  // A cell is its number + 32; positions past 223 cannot be told apart
  // and come as a 0 byte. Other bytes below 33 belong to no report.
  const auto cell = [](char b) {
    const int v = static_cast<unsigned char>(b);
    return v == 0 ? 223 : v - 32;
  };
  const int x = cell(s[4]);
  const int y = cell(s[5]);
  if (code < 0 || x < 1 || y < 1) return;
  const bool release = (code & 3) == 3 && (code & 32) == 0;
  mouse(code, x, y, release, out);
}

}  // namespace plat
