// The screen's font: a bitmap of the 256 glyphs of code page 437, 8 pixels
// wide and 16 high, one byte a row with the leftmost pixel in the top bit,
// glyph after glyph in code order. It is made at build time from a PC
// screen font (PSF, as the Linux console uses) found by the Unicode
// character each glyph shows, so the font's own order does not matter.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace plat::web {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
using Fuente = std::array<std::uint8_t, 256 * kGlyphHeight>;

// The font for code page 437 taken from the bytes of PSF (version 1 or 2)
// fonts with a Unicode table and 8 x 16 glyphs, each glyph from the first
// font that has it (no console font has all 256); otherwise a line that
// says what is wrong (not a PSF font, another size, the codes none has).
std::variant<Fuente, std::string> fuenteCp437(
    const std::vector<std::span<const std::uint8_t>>& psfs);

}  // namespace plat::web
