// Cell writes and the hot-key string helpers.
#include "fixture.h"

namespace {

using Screen = HeadlessTest;

// Coordinates count from 1, so 0, 81 and 26 are the first misses past the edges; the last two
// pairs lie further out. The buffer is kept from pair to pair, so one stray write would show in
// the later checks too.
TEST_F(Screen, WritesOutsideTheScreenChangeNothing) {
  Buffer before;
  Buffer b;
  for (auto [x, y] : {std::pair{0, 5}, {81, 5}, {5, 0}, {5, 26}, {-3, -3}, {200, 200}}) {
    utils::print(x, y, 'Z', 15, 1, b.bytes);
    EXPECT_TRUE(b == before) << x << "," << y;
  }
}

TEST_F(Screen, StringStopsAtColumn80WithoutWrapping) {
  Buffer b;
  utils::print(78, 5, "ABCDEF", 14, 1, b.bytes);
  EXPECT_EQ(b.ch(78, 5), 'A');
  EXPECT_EQ(b.ch(79, 5), 'B');
  EXPECT_EQ(b.ch(80, 5), 'C');
  EXPECT_EQ(b.attr(80, 5), 0x1E);
  for (int x = 1; x <= 80; ++x) EXPECT_EQ(b.ch(x, 6), ' ');
}

TEST_F(Screen, StringWritesTheHotKeyMarkerToo) {
  Buffer b;
  utils::print(1, 1, "&Si", 7, 0, b.bytes);
  EXPECT_EQ(b.ch(1, 1), '&');
  EXPECT_EQ(b.ch(3, 1), 'i');
}

// The attribute is bc * 16 + fc: 12 and 7 give 0xC7. A colour of 16 keeps the attribute of the
// cell, while the character is still written.
TEST_F(Screen, AttributeFromColoursAndTheKeepValue) {
  struct Case {
    int fc, bc;
    unsigned char start, expected;
  } cases[] = {
      {16, 0, 0x1E, 0x1E},  // foreground "keep"
      {16, 3, 0x1E, 0x1E},  // either one keeps the whole attribute
      {4, 16, 0x1E, 0x1E}, {15, 1, 0x00, 0x1F},
      {8, 0, 0x77, 0x08},  {7, 12, 0x00, 0xC7},  // a bright background sets the top bit
  };
  for (const auto& c : cases) {
    Buffer b(' ', c.start);
    utils::print(10, 10, 'A', c.fc, c.bc, b.bytes);
    EXPECT_EQ(b.ch(10, 10), 'A');
    EXPECT_EQ(b.attr(10, 10), c.expected) << c.fc << "/" << c.bc;
  }
}

// Passing means only that both overloads return without writing through the null pointer.
TEST_F(Screen, NullBufferDrawsNothing) {
  utils::print(1, 1, 'A', 1, 1, nullptr);
  utils::print(1, 1, "AB", 1, 1, nullptr);
}

TEST(HotKeyStrings, VisibleLength) {
  struct Case {
    const char* s;
    int n;
  } cases[] = {{"&Clientes", 8}, {"C&errar programa", 15}, {"", 0}, {"&&a&&b", 2}, {"&", 0}};
  for (const auto& c : cases) EXPECT_EQ(utils::strlen(c.s), c.n) << c.s;
}

// The limit keeps two characters fewer than it says: 30 keeps 28. With 1 or 2 nothing is kept, and
// 0 means no limit.
TEST(HotKeyStrings, LimitedCopyKeepsLimitMinusTwo) {
  const std::string forty(40, 'x');
  struct Case {
    int max;
    std::size_t kept;
  } cases[] = {{30, 28}, {2, 0}, {1, 0}, {0, 40}, {3, 1}, {42, 40}, {41, 39}};
  for (const auto& c : cases) {
    char dest[64];
    // Filled with a non-zero byte so that a copy which forgets the terminator cannot pass by luck.
    std::memset(dest, '?', sizeof dest);
    utils::strcpy(dest, forty.c_str(), c.max);
    EXPECT_EQ(std::strlen(dest), c.kept) << "max " << c.max;
  }
  char dest[8];
  utils::strcpy(dest, "&Si", 30);
  EXPECT_STREQ(dest, "&Si");
}

// The result is 1 for a difference in either direction, so it cannot be used to sort. largo limits
// the comparison to that many characters, 0 meaning whole strings: "unsigned char [12]" equals
// "unsigned char [" within 15, while "unsigned char " ends one character short and differs.
TEST(HotKeyStrings, ComparisonTellsEqualOrNot) {
  struct Case {
    const char* a;
    const char* b;
    int largo, result;
  } cases[] = {
      {"unsigned char [12]", "unsigned char [", 15, 0},
      {"unsigned char [", "unsigned char [", 15, 0},
      {"unsigned", "unsigned char [", 15, 1},
      {"unsigned char ", "unsigned char [", 15, 1},
      {"long", "long", 0, 0},
      {"long", "lonG", 0, 1},
      {"long", "long double", 0, 1},
      {"long double", "long", 0, 1},
      {"", "", 0, 0},
      {"", "x", 0, 1},
      {"ab", "ab", 5, 0},  // both end before the limit
      {"ab", "abc", 5, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(utils::strcmp(c.a, c.b, c.largo), c.result) << c.a << " / " << c.b << " " << c.largo;
}

// Other tests count refusals through hl.beeps, so one call must add exactly one.
TEST_F(Screen, BeepIsOneTone) {
  utils::beep();
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(hl.lastBeepHz, 1000);
  EXPECT_EQ(hl.lastBeepMs, 100);
}

}  // namespace
