// A program for the end-to-end tests of the terminal's keyboard: it takes
// keys from the terminal platform as the programs' event loop does (the
// mouse read every pass, so input is read while the queue is half empty),
// working a while on each key as a program busy drawing does, and shows on
// its first row what the keys came to: how many, where the arrows took a
// cursor, and a hash of every key in order. F10 ends it.
//
//   key_tally [microseconds of work a key, 20 unless given]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "terminal.h"

namespace {

// The cursor the arrows move: Down and Up a row, Right and Left a hundred.
long moveOf(const plat::Key& k) {
  if (k.alt || k.ascii != 0) return 0;
  switch (k.scan) {
    case plat::keys::kDown:
      return 1;
    case plat::keys::kUp:
      return -1;
    case plat::keys::kRight:
      return 100;
    case plat::keys::kLeft:
      return -100;
    default:
      return 0;
  }
}

// FNV-1a over each key: its character, or 256 + its scan code when it
// types none, and 512 more with Alt.
std::uint32_t hashOn(std::uint32_t h, const plat::Key& k) {
  const unsigned v = (k.ascii != 0 ? k.ascii : 256u + k.scan) + (k.alt ? 512u : 0u);
  for (int i = 0; i < 2; ++i) {
    h ^= (v >> (8 * i)) & 0xFF;
    h *= 16777619u;
  }
  return h;
}

void show(plat::Platform& p, long keys, long at, std::uint32_t hash) {
  char line[plat::kCols + 1];
  const int n = std::snprintf(line, sizeof line, "keys %ld at %ld hash %08x", keys, at,
                              static_cast<unsigned>(hash));
  unsigned char* c = p.cells();
  for (int x = 1; x <= plat::kCols; ++x)
    c[plat::cellOffset(x, 1)] = x <= n ? static_cast<unsigned char>(line[x - 1]) : ' ';
}

}  // namespace

int main(int argc, char** argv) {
  const long workUs = argc > 1 ? std::atol(argv[1]) : 20;
  std::unique_ptr<plat::Platform> p = plat::openTerminal();
  if (!p) return 1;
  plat::install(p.get());
  p->clearScreen();
  long keys = 0, at = 0;
  std::uint32_t hash = 2166136261u;
  show(*p, keys, at, hash);
  for (;;) {
    p->mouseRead();
    if (!p->keyWaiting()) {
      p->idle(-1);
      continue;
    }
    const plat::Key k = p->takeKey();
    if (k.scan == plat::keys::kF(10) && !k.alt) break;
    ++keys;
    at += moveOf(k);
    hash = hashOn(hash, k);
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(workUs);
    while (std::chrono::steady_clock::now() < until) {
    }
    show(*p, keys, at, hash);
  }
  p->leave("");
  plat::install(nullptr);
  return 0;
}
