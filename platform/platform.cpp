/*
 * Holds the one platform pointer the program shares, which `install` sets and `current` hands out,
 * and the default steady clock.
 */
#include "platform.h"

#include <chrono>
#include <cstdlib>

namespace plat {

namespace {
Platform* installed = nullptr;
}

Platform::~Platform() = default;

long long Platform::nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Platform& current() {
  if (installed == nullptr) std::abort();  // a program must install one first
  return *installed;
}

// Takes no ownership: `*p` must outlive its use; null makes `current` abort again.
void install(Platform* p) { installed = p; }

}  // namespace plat
