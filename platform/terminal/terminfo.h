// What the terminal's terminfo description says, loaded through ncursesw:
// the control strings the platform sends and the key strings it reads.
// Kept apart because <term.h> defines many short macro names.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform.h"

namespace plat {

struct TermInfo {
  std::string smcup, rmcup, civis, cnorm, sgr0, bold, clearAll, enacs, smacs, rmacs, acsc, kmous;
  std::string cup;  // the unexpanded cursor-address template
  std::string cuf;  // the unexpanded cursor-right template
  int colors = 0;
  int width = 0, height = 0;                      // cols and lines
  bool pendingWrap = false;                       // xenl
  std::array<std::string, 16> setaf, setab;       // expanded, for the colours it has
  std::vector<std::pair<std::string, Key>> keys;  // key strings and the keys they are
};

// Loads the description of $TERM for the terminal on `fd`. On failure
// returns false with `error` set to a short reason.
bool loadTermInfo(int fd, TermInfo& info, std::string& error);

// A template such as cup expanded with its parameters.
std::string expand(const std::string& tmpl, int a);
std::string expand(const std::string& tmpl, int a, int b);

}  // namespace plat
