// Placeholder until the terminal platform lands.
#include "terminal.h"

#include <cstdio>

namespace plat {

std::unique_ptr<Platform> openTerminal() {
  std::fputs("terminal not available yet\n", stderr);
  return nullptr;
}

}  // namespace plat
