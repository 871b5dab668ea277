#include "platform.h"

#include <cstdlib>

namespace plat {

namespace {
Platform* installed = nullptr;
}

Platform::~Platform() = default;

Platform& current() {
  if (installed == nullptr) std::abort();  // a program must install one first
  return *installed;
}

void install(Platform* p) { installed = p; }

}  // namespace plat
