// Code page 437, the character set of the cell buffer: each code's Unicode
// glyph, its nearest ASCII stand-in and its VT100 line-drawing letter, and
// the per-code output table the screen writer sends.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace plat::cp437 {

// The glyph of `c` (0x00 is a blank, 0xFF a no-break space).
char32_t toUnicode(unsigned char c);

// The code 0x80..0xFF whose glyph is `u`, or -1 when there is none. Codes
// below 0x80 are never answered: they are ASCII or control glyphs.
int fromUnicode(char32_t u);

// The plain letter of a Latin letter with a mark (U+00C0 to U+00FF: Á, Ì,
// Ô, ã, ý …), or 0 for anything else. Where code page 437 lacks such a
// letter, typing it types its plain letter: Á is taken as A.
char plainLetter(char32_t u);

// A printable ASCII character that looks most like `c`.
char asciiFallback(unsigned char c);

// The VT100 line-drawing letter (as in terminfo's acsc) that draws `c`, or 0.
char lineDrawing(unsigned char c);

// Writes `u` as UTF-8 into `out` (room for 4 bytes); returns the length.
std::size_t encodeUtf8(char32_t u, char* out);

// The character UTF-8 text begins with. `length` 0: the text ends inside
// it (or is empty). `codePoint` -1: no character begins there, and
// `length` bytes are to be dropped (1 for a byte that starts none, the
// bytes before the first wrong one for a broken character).
struct Utf8Char {
  long codePoint = -1;
  std::size_t length = 0;
};
Utf8Char decodeUtf8(std::string_view s);

// What the terminal is sent for one code: raw bytes, and whether they must
// go out in the line-drawing character set.
struct Glyph {
  std::array<char, 4> bytes{};
  unsigned char len = 0;
  bool lineSet = false;
};
using GlyphTable = std::array<Glyph, 256>;

// Every code as its UTF-8 glyph.
GlyphTable utf8Glyphs();

// For a terminal in another character set: `encode` converts a glyph to the
// locale's bytes (returns the length, 0 when the locale lacks it); what it
// cannot convert is drawn from the line-drawing set when `acsc` (terminfo's
// pairs of VT100 letter and terminal byte; empty when there is no such set)
// has it, else with the ASCII stand-in.
GlyphTable narrowGlyphs(const std::function<std::size_t(char32_t, char*)>& encode,
                        std::string_view acsc);

}  // namespace plat::cp437
