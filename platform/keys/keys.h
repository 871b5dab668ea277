// The PC's key codes as the programs read them (plat::Key): the scan codes
// of the keys the decoders, the toolkit, the programs and their tests name,
// and the characters some of those keys type. One set for all of them; no
// other file spells a key's code (but keys_test, which checks these).
#pragma once

#include <array>

namespace plat::keys {

// Scan codes.
inline constexpr unsigned char kEsc = 0x01;
inline constexpr unsigned char kBackspace = 0x0E;
inline constexpr unsigned char kTab = 0x0F;
inline constexpr unsigned char kEnter = 0x1C;
inline constexpr unsigned char kSpace = 0x39;
inline constexpr unsigned char kHome = 0x47;
inline constexpr unsigned char kUp = 0x48;
inline constexpr unsigned char kPgUp = 0x49;
inline constexpr unsigned char kLeft = 0x4B;
inline constexpr unsigned char kCentre = 0x4C;
inline constexpr unsigned char kRight = 0x4D;
inline constexpr unsigned char kEnd = 0x4F;
inline constexpr unsigned char kDown = 0x50;
inline constexpr unsigned char kPgDn = 0x51;
inline constexpr unsigned char kIns = 0x52;
inline constexpr unsigned char kDel = 0x53;

// The function keys F1 to F12, alone and with Shift, Ctrl or Alt: each
// form's F1 to F10 follow in order, and its F11 and F12 come apart, after
// the keypad.
namespace detail {
constexpr unsigned char function(int n, int f1, int f11) {
  return static_cast<unsigned char>(n <= 10 ? f1 + n - 1 : f11 + n - 11);
}
}  // namespace detail
constexpr unsigned char kF(int n) { return detail::function(n, 0x3B, 0x85); }
constexpr unsigned char kShiftF(int n) { return detail::function(n, 0x54, 0x87); }
constexpr unsigned char kCtrlF(int n) { return detail::function(n, 0x5E, 0x89); }
constexpr unsigned char kAltF(int n) { return detail::function(n, 0x68, 0x8B); }

// The keys that type a character on a US keyboard, row by row: a row's keys
// have consecutive codes from its first one, and a key types its row's
// character unshifted and the one below it with Shift.
struct KeyRow {
  unsigned char first;
  const char* plain;
  const char* shifted;
};
inline constexpr KeyRow kLayout[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

namespace detail {
inline constexpr std::array<unsigned char, 128> kScanOf = [] {
  std::array<unsigned char, 128> scan{};
  for (const KeyRow& row : kLayout)
    for (int i = 0; row.plain[i] != 0; ++i) {
      const auto code = static_cast<unsigned char>(row.first + i);
      scan[static_cast<unsigned char>(row.plain[i])] = code;
      scan[static_cast<unsigned char>(row.shifted[i])] = code;
    }
  scan[' '] = kSpace;
  return scan;
}();
}  // namespace detail

// The scan code of the key that types the printable ASCII character `c`
// (either case of a letter, either character of a key); 0 for any other.
constexpr unsigned char scanOf(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < detail::kScanOf.size() ? detail::kScanOf[u] : 0;
}

// Alt with a digit key has a code of its own, in the digit keys' order
// ('1' to '9', then '0').
constexpr unsigned char altDigitScan(char digit) {
  return static_cast<unsigned char>(0x78 + (scanOf(digit) - scanOf('1')));
}

// Characters the keys type.
inline constexpr unsigned char kCharBackspace = 8;
inline constexpr unsigned char kCharTab = 9;
inline constexpr unsigned char kCharEnter = 13;
inline constexpr unsigned char kCharEsc = 27;

}  // namespace plat::keys
