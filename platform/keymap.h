// Which PC key a byte, a character or a function key with modifiers is, as
// a PC keyboard with a US layout gives it: what the terminal's and the web
// page's decoders share.
#pragma once

#include <optional>

#include "platform.h"

namespace plat {

// The key a single byte types, PC style, with Alt when `alt` says so.
Key keyForByte(unsigned char c, bool alt = false);

// The key typed with Alt held together with the key that gives `base`
// (`c` the byte that typed it, 0 when it was not a single byte).
Key withAlt(Key base, unsigned char c);

// F1..F12 with the modifiers held; Alt wins over Ctrl, Ctrl over Shift.
Key functionKey(int n, bool shift, bool ctrl, bool alt);

// The key a character beyond ASCII types: its code page 437 code, or, for
// a letter the code page lacks, its plain letter (Á types A, as the key A
// does); none for anything else.
std::optional<Key> keyForChar(char32_t u, bool alt);

}  // namespace plat
