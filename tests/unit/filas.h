// Expected screen rows written as the screen shows them: a row in UTF-8
// ("╔═[■]═1═ Clientes ═…") becomes the code page 437 bytes the cell buffer
// holds, through the platform's one code page table.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "cp437.h"

namespace filas {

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

// The row `utf8` as code page 437 bytes, one per glyph.
inline std::string Fila(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t u = len == 1 ? b : len == 2 ? b & 0x1Fu : len == 3 ? b & 0x0Fu : b & 0x07u;
    for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
      u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    out += static_cast<char>(Codigo(u));
    i += len;
  }
  return out;
}

// `n` copies of the one glyph `utf8`, for the long runs of a frame.
inline std::string Fila(std::string_view utf8, std::size_t n) {
  const std::string una = Fila(utf8);
  std::string out;
  for (std::size_t k = 0; k < n; ++k) out += una;
  return out;
}

}  // namespace filas
