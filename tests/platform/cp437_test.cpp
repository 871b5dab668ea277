#include "cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <string>
#include <vector>

#include "printers.h"
#include "terminal.h"

namespace plat {
namespace {

std::string utf8Of(unsigned char c) {
  const cp437::Glyph g = cp437::utf8Glyphs()[c];
  return std::string(g.bytes.data(), g.len);
}

std::string narrowOf(const cp437::GlyphTable& t, unsigned char c) {
  return std::string(t[c].bytes.data(), t[c].len);
}

TEST(Cp437, UpperHalfMatchesTheSystemConverter) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP437 converter here";
  for (int c = 0x80; c < 0x100; ++c) {
    char in[1] = {static_cast<char>(c)};
    char out[8] = {};
    char* ip = in;
    char* op = out;
    std::size_t il = 1, ol = sizeof out;
    ASSERT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<std::size_t>(-1));
    EXPECT_EQ(visible(utf8Of(static_cast<unsigned char>(c))), visible(std::string(out, op)))
        << "code " << c;
  }
  iconv_close(cd);
}

TEST(Cp437, ControlCodesAreIbmGlyphs) {
  const std::vector<std::pair<unsigned char, std::string>> cases = {
      {0x00, " "},      {0x01, "\u263A"}, {0x03, "\u2665"}, {0x07, "\u2022"}, {0x0F, "\u263C"},
      {0x10, "\u25BA"}, {0x12, "\u2195"}, {0x18, "\u2191"}, {0x19, "\u2193"}, {0x1A, "\u2192"},
      {0x1B, "\u2190"}, {0x1F, "\u25BC"}, {'A', "A"},       {'~', "~"},       {0x7F, "\u2302"},
  };
  for (const auto& [code, want] : cases) EXPECT_EQ(utf8Of(code), want) << int{code};
}

TEST(Cp437, TypedCharactersFindTheirCode) {
  EXPECT_EQ(cp437::fromUnicode(U'ñ'), 0xA4);
  EXPECT_EQ(cp437::fromUnicode(U'á'), 0xA0);
  EXPECT_EQ(cp437::fromUnicode(U'Ç'), 0x80);
  EXPECT_EQ(cp437::fromUnicode(0x00A0), 0xFF);
  EXPECT_EQ(cp437::fromUnicode(U'€'), -1);
  EXPECT_EQ(cp437::fromUnicode(U'A'), -1);
  EXPECT_EQ(cp437::fromUnicode(0x263A), -1) << "control glyphs are never typed";
}

// Of the Latin letters with a mark, those the code page lacks are typed
// as their plain letters; Ð, Ø, Þ and their small forms have none.
TEST(Cp437, LettersTheCodePageLacksHaveTheirPlainLetter) {
  const std::u32string sin = U"ÁÂÀÃÈÊËÍÎÌÏÓÔÒÕÚÛÙÝãõý";
  const std::string planas = "AAAAEEEIIIIOOOOUUUYaoy";
  for (std::size_t i = 0; i < sin.size(); ++i) {
    EXPECT_EQ(cp437::fromUnicode(sin[i]), -1) << i;
    EXPECT_EQ(cp437::plainLetter(sin[i]), planas[i]) << i;
  }
  for (char32_t u : std::u32string(U"ÐØÞðøþ×÷ßÆ€Łā"))
    EXPECT_EQ(cp437::plainLetter(u), 0) << static_cast<unsigned>(u);
  EXPECT_EQ(cp437::plainLetter(U'A'), 0);
}

// The one reading of UTF-8 that the decoders and the tests share: a
// character, one cut short, a byte that starts none, a broken one.
TEST(Cp437, Utf8Decoding) {
  struct Case {
    std::string text;
    long codePoint;
    std::size_t length;
  };
  const Case cases[] = {
      {"", -1, 0},
      {"a", 'a', 1},
      {"\xC3\xB1x", 0xF1, 2},       // ñ
      {"\xE2\x95\x94", 0x2554, 3},  // ╔
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xE2\x95", -1, 0},          // cut short: wait for the rest
      {"\xC0\x80", -1, 1},          // an overlong start
      {"\x80", -1, 1},              // a continuation byte alone
      {"\xF5\x80\x80\x80", -1, 1},  // past U+10FFFF
      {"\xE2\x41\x41", -1, 1},      // broken at its second byte
      {"\xF0\x9F\x41", -1, 2},      // broken at its third byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const cp437::Utf8Char got = cp437::decodeUtf8(c.text);
    EXPECT_EQ(got.codePoint, c.codePoint);
    EXPECT_EQ(got.length, c.length);
  }
}

TEST(Cp437, AsciiFallbacksArePrintable) {
  const cp437::GlyphTable t = cp437::narrowGlyphs(nullptr, "");
  for (int c = 0; c < 256; ++c) {
    const cp437::Glyph& g = t[static_cast<std::size_t>(c)];
    ASSERT_EQ(g.len, 1) << c;
    EXPECT_FALSE(g.lineSet) << c;
    EXPECT_GE(g.bytes[0], 0x20) << c;
    EXPECT_LT(g.bytes[0], 0x7F) << c;
  }
  const std::vector<std::pair<unsigned char, char>> cases = {
      {0xC9, '+'}, {0xCD, '='}, {0xBA, '|'}, {0xC4, '-'}, {0xB3, '|'}, {0xC5, '+'},
      {0xB1, ':'}, {0xA4, 'n'}, {0x80, 'C'}, {0xFE, '#'}, {0x18, '^'}, {0x19, 'v'},
      {0x00, ' '}, {0xFF, ' '}, {'A', 'A'},  {0xF0, '='},
  };
  for (const auto& [code, want] : cases) EXPECT_EQ(t[code].bytes[0], want) << int{code};
  // Box pieces: straight lines stay lines, everything else is a corner.
  for (int c = 0xB3; c <= 0xDA; ++c) {
    const auto code = static_cast<unsigned char>(c);
    const char line = cp437::lineDrawing(code);
    const char want = line == 'x' ? '|' : line == 'q' ? (c == 0xCD ? '=' : '-') : '+';
    EXPECT_EQ(t[code].bytes[0], want) << c;
  }
}

TEST(Cp437, LineDrawingWhereTheTerminalHasIt) {
  const std::string xterm = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  const cp437::GlyphTable t = cp437::narrowGlyphs(nullptr, xterm);
  const std::vector<std::pair<unsigned char, char>> lines = {
      {0xDA, 'l'}, {0xC9, 'l'}, {0xBF, 'k'}, {0xBB, 'k'}, {0xC0, 'm'}, {0xC8, 'm'},
      {0xD9, 'j'}, {0xBC, 'j'}, {0xC4, 'q'}, {0xCD, 'q'}, {0xB3, 'x'}, {0xBA, 'x'},
      {0xC3, 't'}, {0xCC, 't'}, {0xB4, 'u'}, {0xB9, 'u'}, {0xC1, 'v'}, {0xCA, 'v'},
      {0xC2, 'w'}, {0xCB, 'w'}, {0xC5, 'n'}, {0xCE, 'n'}, {0xB1, 'a'}, {0xF8, 'f'},
  };
  for (const auto& [code, want] : lines) {
    EXPECT_TRUE(t[code].lineSet) << int{code};
    EXPECT_EQ(t[code].bytes[0], want) << int{code};
  }
  // xterm has no solid block or arrows in its set.
  EXPECT_FALSE(t[0xDB].lineSet);
  EXPECT_EQ(t[0xDB].bytes[0], '#');
  EXPECT_FALSE(t[0x18].lineSet);

  // A set that maps letters to other bytes, as the Linux console's can.
  const cp437::GlyphTable mapped = cp437::narrowGlyphs(nullptr, "0\xdbq\xc4");
  EXPECT_TRUE(mapped[0xDB].lineSet);
  EXPECT_EQ(narrowOf(mapped, 0xDB), "\xdb");
  EXPECT_EQ(narrowOf(mapped, 0xCD), "\xc4");
  EXPECT_FALSE(mapped[0xBA].lineSet) << "not in this set";
}

TEST(Cp437, LocaleCharactersComeBeforeFallbacks) {
  auto latin1 = [](char32_t u, char* out) -> std::size_t {
    if (u > 0xFF) return 0;
    out[0] = static_cast<char>(u);
    return 1;
  };
  const cp437::GlyphTable t =
      cp437::narrowGlyphs(latin1, "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~");
  EXPECT_EQ(narrowOf(t, 0xA4), "\xf1");
  EXPECT_EQ(narrowOf(t, 0x80), "\xc7");
  EXPECT_FALSE(t[0xA4].lineSet);
  EXPECT_TRUE(t[0xC9].lineSet);
  EXPECT_EQ(narrowOf(t, 0x01), "@") << "control glyphs below 0x80 never go to the locale";
}

// The closing lines reach standard output in the locale's characters: the
// glyphs in UTF-8, the nearest ASCII where the locale has none.
TEST(WriteText, ClosingLinesInTheLocalesCharacters) {
  struct Case {
    const char* locale;
    const char* shown;
  };
  const Case cases[] = {{"C.UTF-8", "Campos est\u00e1ticos\n   \u25a0 Equipo\n"},
                        {"C", "Campos estaticos\n   # Equipo\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    ASSERT_NE(std::setlocale(LC_ALL, c.locale), nullptr);
    ::testing::internal::CaptureStdout();
    writeText("Campos est\xA0ticos\n   \xFE Equipo\n");
    const std::string out = ::testing::internal::GetCapturedStdout();
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(visible(out), visible(c.shown));
  }
}

}  // namespace
}  // namespace plat
