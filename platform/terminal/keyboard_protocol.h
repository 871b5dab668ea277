// The keyboard protocol that kitty brought and other terminals took up
// (foot, WezTerm, Ghostty, Alacritty, iTerm2): once asked for, a terminal
// sends Esc, and keys with Alt or Ctrl, as sequences of their own (CSI ...
// u and the legacy functional forms), so a lone Esc needs no delay. What
// the terminal platform sends for it; keydecode reads what comes back.
#pragma once

#include <string_view>

namespace plat::keyboard_protocol {

// Asks for the protocol's flags in force, then for the primary device
// attributes: a terminal that speaks the protocol answers both, in that
// order; any other answers the second alone.
inline constexpr std::string_view kQuery = "\x1b[?u\x1b[c";

// Pushes flag 1, "disambiguate escape codes". The main screen and the
// alternate screen each keep their own stack of modes.
inline constexpr std::string_view kPush = "\x1b[>1u";

// Pops what was pushed: the mode that was found comes back.
inline constexpr std::string_view kPop = "\x1b[<u";

}  // namespace plat::keyboard_protocol
