// The key names against the PC's codes: the one place the codes are
// written beside the names, so that every other test can use the names.
#include "keys.h"

#include <gtest/gtest.h>

namespace plat::keys {
namespace {

TEST(Keys, LetterAndDigitKeysHaveThePcCodes) {
  const unsigned char letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(scanOf(static_cast<char>('A' + i)), letters[i]) << char('A' + i);
    EXPECT_EQ(scanOf(static_cast<char>('a' + i)), letters[i]) << char('a' + i);
  }
  const char digits[] = "1234567890";
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(scanOf(digits[i]), 0x02 + i) << digits[i];
    EXPECT_EQ(altDigitScan(digits[i]), 0x78 + i) << digits[i];
  }
}

// The other keys that type characters share their code with the
// character's shifted form; anything else has no key.
TEST(Keys, OtherCharactersHaveTheirKeysCodes) {
  const struct {
    const char* chars;
    unsigned char code;
  } cases[] = {{"-_", 0x0C}, {"=+", 0x0D}, {"[{", 0x1A}, {"]}", 0x1B},  {";:", 0x27},
               {"'\"", 0x28}, {"`~", 0x29}, {"\\|", 0x2B}, {",<", 0x33}, {".>", 0x34},
               {"/?", 0x35}, {"!", 0x02}, {"@", 0x03}, {"^", 0x07},   {")", 0x0B},
               {" ", 0x39}};
  for (const auto& c : cases)
    for (const char* p = c.chars; *p != 0; ++p) EXPECT_EQ(scanOf(*p), c.code) << *p;
  for (const char c : {'\0', '\t', '\r', '\x1b', '\x7f', '\xa4'}) EXPECT_EQ(scanOf(c), 0) << int(c);
}

TEST(Keys, NamedKeysHaveThePcCodes) {
  const struct {
    const char* name;
    unsigned char key, code;
  } cases[] = {{"Esc", kEsc, 0x01},   {"Backspace", kBackspace, 0x0E}, {"Tab", kTab, 0x0F},
               {"Enter", kEnter, 0x1C}, {"Space", kSpace, 0x39},       {"Home", kHome, 0x47},
               {"Up", kUp, 0x48},     {"PgUp", kPgUp, 0x49},           {"Left", kLeft, 0x4B},
               {"Centre", kCentre, 0x4C}, {"Right", kRight, 0x4D},     {"End", kEnd, 0x4F},
               {"Down", kDown, 0x50}, {"PgDn", kPgDn, 0x51},           {"Ins", kIns, 0x52},
               {"Del", kDel, 0x53}};
  for (const auto& c : cases) EXPECT_EQ(c.key, c.code) << c.name;
}

// Each form's F1 to F10 in a run, its F11 and F12 in another.
TEST(Keys, FunctionKeysHaveThePcCodes) {
  const struct {
    const char* form;
    unsigned char (*key)(int);
    int f1, f11;
  } forms[] = {{"F", kF, 0x3B, 0x85},
               {"Shift+F", kShiftF, 0x54, 0x87},
               {"Ctrl+F", kCtrlF, 0x5E, 0x89},
               {"Alt+F", kAltF, 0x68, 0x8B}};
  for (const auto& f : forms)
    for (int n = 1; n <= 12; ++n)
      EXPECT_EQ(f.key(n), n <= 10 ? f.f1 + n - 1 : f.f11 + n - 11) << f.form << n;
}

}  // namespace
}  // namespace plat::keys
