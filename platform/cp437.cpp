/*
 * Turns the one-byte codes of the cell buffer into what a terminal can show, and typed characters
 * back into codes or plain letters. A code can leave as its Unicode glyph, as a VT100 line-drawing
 * letter or as a printable ASCII character. utf8Glyphs takes the first way for all 256 codes;
 * narrowGlyphs tries the locale's bytes, then the line set, then ASCII, so each code ends with
 * something to send. The tables are constant and the functions keep no state, so they can be
 * called in any order.
 */
#include "cp437.h"

namespace plat::cp437 {

namespace {

// Glyphs of 0x00..0x1F (0x00 drawn as a blank) and 0x80..0xFF; 0x20..0x7E
// are ASCII and 0x7F is a house.
constexpr char32_t kLow[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                               0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                               0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                               0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by code minus 0x80 and searched the other way by fromUnicode, so moving an entry changes
// both directions.
constexpr char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// The plain letters of U+00C0..U+00FF, 0 where there is none (Æ, Ð, ×,
// Ø, Þ, ß and their small forms, ÷).
constexpr char kPlain[] =
    "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0\0"
    "aaaaaa\0ceeeeiiii\0nooooo\0\0uuuuy\0y";
// 64 letters and the terminating zero. The zeros inside are octal escapes, so an octal digit must
// not directly follow one: it would join the escape and shift the letters after it.
static_assert(sizeof kPlain == 65);

// ASCII stand-ins, same ranges.
constexpr char kLowAscii[] = " @@*****#o#oo***><|!PS_|^v><L-^v";
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--//!<>"
    ".:#|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#_||-"
    "aBGpEsutOOOd8oen"
    "=+><||/~o..vn2# ";
static_assert(sizeof kLowAscii == 33 && sizeof kHighAscii == 129);

// Box-drawing codes 0xB3..0xDA by the arms they have: up, down, left, right.
enum : unsigned char { U = 1, D = 2, L = 4, R = 8 };
// Single, double and mixed lines share a value when their arms agree, because the line set has one
// weight: 0xB3 and 0xBA are both U | D, and both are drawn with x.
constexpr unsigned char kArms[0xDA - 0xB3 + 1] = {
    U | D,     U | D | L,     U | D | L,     U | D | L, D | L,         D | L,     U | D | L,
    U | D,     D | L,         U | L,         U | L,     U | L,         D | L,     U | R,
    U | L | R, D | L | R,     U | D | R,     L | R,     U | D | L | R, U | D | R, U | D | R,
    U | R,     D | R,         U | L | R,     D | L | R, U | D | R,     L | R,     U | D | L | R,
    U | L | R, U | L | R,     D | L | R,     D | L | R, U | R,         U | R,     D | R,
    D | R,     U | D | L | R, U | D | L | R, U | L,     D | R};

char armsLetter(unsigned char arms) {
  switch (arms) {
    case U | D:
      return 'x';
    case L | R:
      return 'q';
    case D | R:
      return 'l';
    case D | L:
      return 'k';
    case U | R:
      return 'm';
    case U | L:
      return 'j';
    case U | D | R:
      return 't';
    case U | D | L:
      return 'u';
    case U | L | R:
      return 'v';
    case D | L | R:
      return 'w';
    case U | D | L | R:
      return 'n';
    default:
      return 0;
  }
}

}  // namespace

char32_t toUnicode(unsigned char c) {
  if (c < 0x20) return kLow[c];
  if (c < 0x7F) return c;
  if (c == 0x7F) return 0x2302;
  return kHigh[c - 0x80];
}

// The position found gives the code: U+00E9 is entry 2, so 0x82. U+00A7 is only in kLow and gives
// -1.
int fromUnicode(char32_t u) {
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  return -1;
}

// The range test keeps the index within 0 to 63. U+00C1 reads entry 1, A; U+00D7 reads entry 23, a
// zero.
char plainLetter(char32_t u) { return u >= 0xC0 && u <= 0xFF ? kPlain[u - 0xC0] : 0; }

// Codes below 0x20 go through the table too, so none reaches the terminal as a control character.
char asciiFallback(unsigned char c) {
  if (c < 0x20) return kLowAscii[c];
  if (c < 0x7F) return static_cast<char>(c);
  if (c == 0x7F) return '^';
  return kHighAscii[c - 0x80];
}

char lineDrawing(unsigned char c) {
  // The subtraction matches kArms, which starts at 0xB3: 0xC4 reads entry 17, L | R, and gives q.
  if (c >= 0xB3 && c <= 0xDA) return armsLetter(kArms[c - 0xB3]);
  switch (c) {
    case 0xB0:
    case 0xB1:
    case 0xB2:
      return 'a';  // shades: checker board
    case 0xDB:
      return '0';  // full block
    case 0x04:
      return '`';  // diamond
    case 0x18:
      return '-';  // arrows
    case 0x19:
      return '.';
    case 0x1A:
      return '+';
    case 0x1B:
      return ',';
    case 0x9C:
      return '}';  // pound sign
    case 0xE3:
      return '{';  // pi
    case 0xF1:
      return 'g';  // plus/minus
    case 0xF2:
      return 'z';  // greater or equal
    case 0xF3:
      return 'y';  // less or equal
    case 0xF8:
      return 'f';  // degree
    case 0xF9:
    case 0xFA:
    case 0x07:
      return '~';  // bullets
    default:
      return 0;
  }
}

Utf8Char decodeUtf8(std::string_view s) {
  if (s.empty()) return {};
  const auto c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) return {c, 1};
  std::size_t len = 0;
  long u = 0;
  // 0xC0 and 0xC1 are left out because they could only begin an overlong form of an ASCII
  // character; 0xF5 and above would lie past U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    u = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    u = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    u = c & 0x07;
  } else {
    return {-1, 1};
  }
  for (std::size_t i = 1; i < len; ++i) {
    // The bytes so far are good, so nothing is to be dropped: the caller can try again once more
    // text has arrived.
    if (i >= s.size()) return {-1, 0};
    const auto b = static_cast<unsigned char>(s[i]);
    // The wrong byte is not counted, since it may begin the next character: for 0xE2 0x41 the
    // length is 1 and the A survives.
    if ((b & 0xC0) != 0x80) return {-1, i};
    // Each further byte adds six bits: 0xC3 0x81 starts with 3 and becomes 3 * 64 + 1 = 0xC1.
    u = (u << 6) | (b & 0x3F);
  }
  return {u, len};
}

// The lead byte carries the length and the top bits, the others six bits each: U+2500 becomes 0xE2
// 0x94 0x80. There is no check for surrogates or values past U+10FFFF, so the caller must pass a
// valid character.
std::size_t encodeUtf8(char32_t u, char* out) {
  if (u < 0x80) {
    out[0] = static_cast<char>(u);
    return 1;
  }
  if (u < 0x800) {
    out[0] = static_cast<char>(0xC0 | (u >> 6));
    out[1] = static_cast<char>(0x80 | (u & 0x3F));
    return 2;
  }
  if (u < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (u >> 12));
    out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (u & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (u >> 18));
  out[1] = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (u & 0x3F));
  return 4;
}

GlyphTable utf8Glyphs() {
  GlyphTable t{};
  for (int c = 0; c < 256; ++c) {
    Glyph& g = t[static_cast<std::size_t>(c)];
    g.len = static_cast<unsigned char>(
        encodeUtf8(toUnicode(static_cast<unsigned char>(c)), g.bytes.data()));
  }
  return t;
}

GlyphTable narrowGlyphs(const std::function<std::size_t(char32_t, char*)>& encode,
                        std::string_view acsc) {
  // The terminal's byte for each VT100 line-drawing letter it has.
  std::array<char, 128> acs{};
  // Stopping at i + 1 skips an odd last letter that has no terminal byte. When a letter is
  // repeated, its last pair counts.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    const auto letter = static_cast<unsigned char>(acsc[i]);
    if (letter < 128) acs[letter] = acsc[i + 1];
  }
  GlyphTable t{};
  for (int c = 0; c < 256; ++c) {
    const auto code = static_cast<unsigned char>(c);
    Glyph& g = t[code];
    if (code >= 0x20 && code < 0x7F) {
      g.bytes[0] = static_cast<char>(code);
      g.len = 1;
      continue;
    }
    // Codes below 0x20 and 0x7F are not offered to the locale; they go straight to the line set or
    // ASCII. An empty encode is skipped the same way.
    if (code >= 0x80 && encode) {
      // encode is not told this size, so it must write at most 16 bytes.
      char buf[16];
      const std::size_t n = encode(toUnicode(code), buf);
      // A result longer than a Glyph holds is treated like a missing one and falls through to the
      // next choice.
      if (n > 0 && n <= g.bytes.size()) {
        for (std::size_t i = 0; i < n; ++i) g.bytes[i] = buf[i];
        g.len = static_cast<unsigned char>(n);
        continue;
      }
    }
    const char letter = lineDrawing(code);
    // A zero in acs means the terminal named no byte for that letter. With q present, 0xC4 is sent
    // as its byte in the line set; without it, as a minus sign.
    if (letter != 0 && acs[static_cast<unsigned char>(letter)] != 0) {
      g.bytes[0] = acs[static_cast<unsigned char>(letter)];
      g.len = 1;
      g.lineSet = true;
      continue;
    }
    g.bytes[0] = asciiFallback(code);
    g.len = 1;
  }
  return t;
}

}  // namespace plat::cp437
