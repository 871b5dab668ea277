// The Linux terminal platform: terminfo through ncursesw, the alternate
// screen, raw input decoded into PC scan codes, xterm mouse reports, code
// page 437 glyphs, and the terminal given back on every way out.
#pragma once

#include <memory>
#include <string_view>

#include "platform.h"

namespace plat {

// Takes over the controlling terminal on standard input and output. Returns
// null, after printing one line to standard error, when they are not a
// terminal or its description cannot be loaded.
std::unique_ptr<Platform> openTerminal();

// Writes code page 437 text on standard output in the locale's characters:
// ASCII as it is, each code above it as its glyph or, where the locale has
// none, its nearest ASCII stand-in. For the closing lines, once the
// terminal is the user's again.
void writeText(std::string_view cp437);

}  // namespace plat
