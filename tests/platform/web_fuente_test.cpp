#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cp437.h"
#include "fuente.h"

namespace plat::web {
namespace {

// A PSF2 font of 8 x 16 glyphs: glyph n's rows all hold n, and its Unicode
// entry lists `unicode[n]` (UTF-8) and, after a sequence, more.
std::vector<std::uint8_t> Psf2(const std::vector<std::string>& unicode) {
  std::vector<std::uint8_t> b;
  auto le32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  le32(0x864AB572);
  le32(0);
  le32(32);
  le32(1);
  le32(static_cast<std::uint32_t>(unicode.size()));
  le32(16);
  le32(16);
  le32(8);
  for (std::size_t g = 0; g < unicode.size(); ++g)
    for (int y = 0; y < 16; ++y) b.push_back(static_cast<std::uint8_t>(g));
  for (const std::string& u : unicode) {
    b.insert(b.end(), u.begin(), u.end());
    b.push_back(0xFF);
  }
  return b;
}

// A PSF1 font of 256 glyphs of 16 rows: glyph n's rows hold n; its entry
// is the 16-bit code `unicode[n]`.
std::vector<std::uint8_t> Psf1(const std::vector<char32_t>& unicode) {
  std::vector<std::uint8_t> b{0x36, 0x04, 0x02, 16};
  for (int g = 0; g < 256; ++g)
    for (int y = 0; y < 16; ++y) b.push_back(static_cast<std::uint8_t>(g));
  for (int g = 0; g < 256; ++g) {
    const char32_t u = g < static_cast<int>(unicode.size()) ? unicode[g] : 0xFFFD;
    b.push_back(static_cast<std::uint8_t>(u));
    b.push_back(static_cast<std::uint8_t>(u >> 8));
    b.push_back(0xFF);
    b.push_back(0xFF);
  }
  return b;
}

std::string Utf8(char32_t u) {
  char s[4];
  return std::string(s, cp437::encodeUtf8(u, s));
}

TEST(WebFont, GlyphsFoundByTheirCharacterInAnyOrderAndAcrossFonts) {
  // Font 1 holds codes 0x80..0xFF in reverse order (and 0x10 only as its
  // alternative); font 2 holds 1..0x7F.
  std::vector<std::string> alto;
  for (int c = 0xFF; c >= 0x80; --c)
    alto.push_back(Utf8(cp437::toUnicode(static_cast<unsigned char>(c))));
  alto.push_back(Utf8(0x25B6));
  std::vector<char32_t> bajo(256, 0xFFFD);
  for (int c = 1; c < 0x80; ++c)
    bajo[c] = c == 0x10 ? 0xFFFD : cp437::toUnicode(static_cast<unsigned char>(c));
  const auto f1 = Psf2(alto);
  const auto f2 = Psf1(bajo);
  const auto r = fuenteCp437({f1, f2});
  ASSERT_TRUE(std::holds_alternative<Fuente>(r)) << std::get<std::string>(r);
  const Fuente& f = std::get<Fuente>(r);
  EXPECT_EQ(f[0xFF * 16], 0) << "code 0xFF is glyph 0 of font 1";
  EXPECT_EQ(f[0x80 * 16 + 15], 0x7F);
  EXPECT_EQ(f[0x10 * 16], 0x80) << "the triangle's alternative, from font 1";
  EXPECT_EQ(f['A' * 16 + 3], 'A') << "from font 2";
  EXPECT_EQ(f[0], 0) << "code 0 is a blank";
}

TEST(WebFont, WhatIsWrongIsSaid) {
  const struct {
    std::vector<std::uint8_t> bytes;
    const char* dice;
  } casos[] = {
      {{1, 2, 3, 4}, "not a PSF font"},
      {{0x36, 0x04, 0x00, 16}, "no Unicode table"},
      {Psf2({"A"}), "no font has the glyphs of codes 01 02"},
  };
  for (const auto& c : casos) {
    const auto r = fuenteCp437({c.bytes});
    ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.dice;
    EXPECT_NE(std::get<std::string>(r).find(c.dice), std::string::npos) << std::get<std::string>(r);
  }
  auto ancho = Psf2({"A"});
  ancho[28] = 9;  // 9 pixels wide
  EXPECT_NE(std::get<std::string>(fuenteCp437({ancho})).find("9 x 16"), std::string::npos);
}

}  // namespace
}  // namespace plat::web
