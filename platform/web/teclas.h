// Turns a browser's key event into the PC key the programs expect: its
// `key` (the character it types, or the key's name), its `code` (the
// physical key, which Alt combinations go by, whatever the layout) and the
// modifiers held. Pure, so that every layout's case can be tested natively.
#pragma once

#include <optional>
#include <string_view>

#include "platform.h"

namespace plat::web {

// Modifiers held, as the page reads them off the event.
enum Modificador : unsigned {
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
  kAltGr = 8,  // the AltGraph state (the right Alt of many layouts)
  kMeta = 16,
};

// The key for the event, or nothing when the event is none of the
// programs' keys: the browser keeps it (Ctrl and Meta shortcuts, F11, F12,
// a modifier alone, a dead key, a character code page 437 lacks).
std::optional<Key> keyFromBrowser(std::string_view key, std::string_view code, unsigned mods);

}  // namespace plat::web
