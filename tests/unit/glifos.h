// Expected screen texts written as the screen shows them: glyphs in UTF-8
// ("╔═[■]═1═ Clientes ═…") become the code page 437 bytes the cell buffer
// holds, through the platform's one code page table.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "cp437.h"

namespace glifos {

// The code whose glyph is `u`: printable ASCII stands for itself, any other
// glyph is looked up among the 256 codes. A glyph the code page lacks fails
// the test and gives '?'.
inline unsigned char Codigo(char32_t u) {
  if (u >= 0x20 && u < 0x7F) return static_cast<unsigned char>(u);
  for (int c = 1; c < 256; ++c)
    if (plat::cp437::toUnicode(static_cast<unsigned char>(c)) == u)
      return static_cast<unsigned char>(c);
  ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(u) << " is not in code page 437";
  return '?';
}

// The text `utf8` as code page 437 bytes, one per glyph.
inline std::string Cp437(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const plat::cp437::Utf8Char c = plat::cp437::decodeUtf8(utf8.substr(i));
    if (c.codePoint < 0) {
      ADD_FAILURE() << "the text is not UTF-8 at byte " << i;
      return out;
    }
    out += static_cast<char>(Codigo(static_cast<char32_t>(c.codePoint)));
    i += c.length;
  }
  return out;
}

// `n` copies of the one glyph `utf8`, for the long runs of a frame.
inline std::string Cp437(std::string_view utf8, std::size_t n) {
  const std::string una = Cp437(utf8);
  std::string out;
  for (std::size_t k = 0; k < n; ++k) out += una;
  return out;
}

}  // namespace glifos
