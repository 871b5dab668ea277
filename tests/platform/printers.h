// Readable failure messages for decoded input.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "keydecode.h"

namespace plat {

// googletest finds these by argument-dependent lookup, so they have to stay in the namespace of
// the types they print.
inline void PrintTo(const Key& k, std::ostream* os) {
  // With two-digit codes and both flags the text has 38 characters, as in Key{scan 0x1E, ascii
  // 0x41, alt, shift}, and fits with its terminator.
  char buf[56];
  std::snprintf(buf, sizeof buf, "Key{scan 0x%02X, ascii 0x%02X%s%s}", k.scan, k.ascii,
                k.alt ? ", alt" : "", k.shift ? ", shift" : "");
  *os << buf;
}

inline void PrintTo(const Mouse& m, std::ostream* os) {
  *os << "Mouse{" << (m.left ? "L" : "-") << (m.right ? "R" : "-") << " " << m.x << "," << m.y;
  if (m.wheel != 0) *os << " wheel " << m.wheel;
  *os << "}";
}

inline void PrintTo(const Answer& a, std::ostream* os) {
  if (a.kind == Answer::kKeyboardFlags)
    *os << "Answer{keyboard flags " << a.flags << "}";
  else
    *os << "Answer{device attributes}";
}

inline void PrintTo(const InputEvent& e, std::ostream* os) {
  std::visit([os](const auto& v) { PrintTo(v, os); }, e);
}

// Bytes with control characters spelled out, for messages.
inline std::string visible(std::string_view s) {
  std::string v;
  // Unsigned, so that 0xA4 is formatted as 164 and prints \xA4; a negative char would be
  // sign-extended to eight hex digits.
  for (unsigned char c : s) {
    if (c == 0x1B) {
      v += "\\e";
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      v += buf;
    } else {
      v += static_cast<char>(c);
    }
  }
  return v;
}

}  // namespace plat
