#include "keymap.h"

#include "cp437.h"

namespace plat {

namespace {

// The number (1..12) of the function key a code without Alt stands for,
// alone, with Shift or with Ctrl; 0 for any other code.
int functionNumber(unsigned char scan) {
  for (int n = 1; n <= 12; ++n)
    if (scan == keys::kF(n) || scan == keys::kShiftF(n) || scan == keys::kCtrlF(n)) return n;
  return 0;
}

}  // namespace

Key keyForByte(unsigned char c, bool alt) {
  if (alt) return withAlt(keyForByte(c), c);
  switch (c) {
    case 0x08:
    case 0x7F:
      return Key{keys::kBackspace, keys::kCharBackspace};
    case keys::kCharTab:
      return Key{keys::kTab, keys::kCharTab};
    case keys::kCharEnter:
      return Key{keys::kEnter, keys::kCharEnter};
    case keys::kCharEsc:
      return Key{keys::kEsc, keys::kCharEsc};
    default:
      break;
  }
  // Any other control code is Ctrl with the key of the character 0x40 above
  // it: Ctrl+A gives 1, Ctrl+\ 0x1C, Ctrl+2 (the key of @) 0.
  if (c < 0x20) return Key{keys::scanOf(static_cast<char>(c + 0x40)), c};
  if (c < 0x7F) return Key{keys::scanOf(static_cast<char>(c)), c};
  return Key{0, c};
}

Key withAlt(Key base, unsigned char c) {
  if (c >= '0' && c <= '9') return Key{keys::altDigitScan(static_cast<char>(c)), 0, true};
  const unsigned char s = base.scan;
  // A function key takes its Alt code even when it came with Shift or
  // Ctrl (a terminfo string for Shift+F1, say): Alt wins, as it does for
  // xterm's modifier parameters.
  if (const int n = functionNumber(s); n != 0) return functionKey(n, false, false, true);
  if (s == 0) return Key{0, base.ascii, true};
  return Key{s, 0, true};
}

Key functionKey(int n, bool shift, bool ctrl, bool alt) {
  const unsigned char scan = alt     ? keys::kAltF(n)
                             : ctrl  ? keys::kCtrlF(n)
                             : shift ? keys::kShiftF(n)
                                     : keys::kF(n);
  return Key{scan, 0, alt};
}

std::optional<Key> keyForChar(char32_t u, bool alt) {
  if (const int code = cp437::fromUnicode(u); code >= 0)
    return Key{0, static_cast<unsigned char>(code), alt};
  if (const char plain = cp437::plainLetter(u); plain != 0)
    return keyForByte(static_cast<unsigned char>(plain), alt);
  return std::nullopt;
}

}  // namespace plat
