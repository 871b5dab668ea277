// A burst of keys, as a paste or a key held down sends it, reaches a busy
// program whole: every key once, and none made of the pieces of another.
// The program stops reading while its queue is more than half full, so
// the bytes wait in the terminal meanwhile, and a sequence its last read
// cut in two goes on with the rest once it reads again, however long that
// took. key_tally (key_tally.cpp) works on each key as a program busy
// drawing does and shows what the keys came to.
#include <cstdint>
#include <cstdio>

#include "programs.h"

namespace e2e {
namespace {

// What key_tally makes of the keys, worked out here from what was typed.
class Tally {
 public:
  // A key that types `ascii`, or none (0) with scan code `scan`; arrows
  // move the cursor.
  void add(unsigned ascii, unsigned scan = 0) {
    ++keys_;
    if (ascii == 0) {
      if (scan == 0x50) at_ += 1;
      if (scan == 0x48) at_ -= 1;
      if (scan == 0x4D) at_ += 100;
      if (scan == 0x4B) at_ -= 100;
    }
    const unsigned v = ascii != 0 ? ascii : 256 + scan;
    for (int i = 0; i < 2; ++i) {
      hash_ ^= (v >> (8 * i)) & 0xFF;
      hash_ *= 16777619u;
    }
  }
  std::string text() const {
    char t[80];
    std::snprintf(t, sizeof t, "keys %ld at %ld hash %08x", keys_, at_,
                  static_cast<unsigned>(hash_));
    return t;
  }

 private:
  long keys_ = 0, at_ = 0;
  std::uint32_t hash_ = 2166136261u;
};

struct Arrow {
  const char* bytes;
  unsigned scan;
};
constexpr Arrow kDown{"\x1b[B", 0x50}, kUp{"\x1b[A", 0x48}, kRight{"\x1b[C", 0x4D},
    kLeft{"\x1b[D", 0x4B};

// 20,000 arrows, mostly Down, as a key held down sends them.
std::string arrows(Tally& tally) {
  std::string bytes;
  for (int i = 0; i < 20000; ++i) {
    const Arrow& a = i % 7 == 3 ? kUp : i % 11 == 5 ? kRight : i % 13 == 0 ? kLeft : kDown;
    bytes += a.bytes;
    tally.add(0, a.scan);
  }
  return bytes;
}

// 100 KB of text, a Spanish letter among it (two bytes in UTF-8), with an
// arrow between its words, as a paste sends it.
std::string paste(Tally& tally) {
  const std::string words[] = {"Hola", "Mu\xc3\xb1oz", "2,50", "x", "(paste)"};
  std::string bytes;
  for (int i = 0; bytes.size() < 100 * 1024; ++i) {
    const std::string& w = words[i % 5];
    for (std::size_t k = 0; k < w.size(); ++k) {
      if (static_cast<unsigned char>(w[k]) == 0xC3) {
        tally.add(0xA4);  // ñ, code page 437's A4
        ++k;
      } else {
        tally.add(static_cast<unsigned char>(w[k]));
      }
    }
    bytes += w;
    bytes += ' ';
    tally.add(' ');
    const Arrow& a = i % 3 == 0 ? kDown : i % 3 == 1 ? kRight : kUp;
    bytes += a.bytes;
    tally.add(0, a.scan);
  }
  return bytes;
}

// The bytes in writes of 1021, 1022 and 1023 bytes in turn, back to back:
// the writes end at every byte of a sequence in turn, inside its Esc, its
// "[" and its letter, and inside the two bytes of a character.
void sendSplit(Term& t, const std::string& bytes) {
  std::size_t at = 0;
  for (int i = 0; at < bytes.size(); ++i) {
    const std::size_t n = std::min<std::size_t>(1021 + i % 3, bytes.size() - at);
    t.send(std::string_view(bytes).substr(at, n));
    at += n;
  }
}

struct Burst {
  const char* name;
  std::string (*make)(Tally&);
  bool split;

  friend void PrintTo(const Burst& b, std::ostream* os) { *os << b.name; }
};

class Bursts : public ::testing::TestWithParam<Burst> {};

TEST_P(Bursts, EveryKeyArrivesOnce) {
  const Burst& b = GetParam();
  Tally tally;
  const std::string bytes = b.make(tally);
  // A write that ends right after an Esc is followed by the rest only when
  // this process runs again; on a loaded machine that may take longer than
  // a lone Esc's usual wait, so the wait here is the longest there is.
  Term t({.program = "key_tally", .env = {{"ESCDELAY", "1000"}}});
  ASSERT_TRUE(t.waitForText(1, 1, "keys 0 at 0 hash 811c9dc5"));
  if (b.split)
    sendSplit(t, bytes);
  else
    t.send(bytes);
  ASSERT_TRUE(t.waitIdle(300ms, 60s));
  EXPECT_EQ(t.text(1, 1, static_cast<int>(tally.text().size()) + 1), tally.text() + " ");
  t.key(Key::F10);
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.terminalRestored());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, Bursts,
                         ::testing::Values(Burst{"Arrows", arrows, false},
                                           Burst{"ArrowsSplit", arrows, true},
                                           Burst{"Paste", paste, false},
                                           Burst{"PasteSplit", paste, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
