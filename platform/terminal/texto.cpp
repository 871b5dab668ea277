// Code page 437 text written on standard output in the locale's characters.
#include <climits>
#include <cstdio>
#include <cwchar>
#include <string>

#include "cp437.h"
#include "terminal.h"

namespace plat {

void writeText(std::string_view cp437) {
  std::string out;
  std::mbstate_t estado{};
  char bytes[MB_LEN_MAX];
  for (char ch : cp437) {
    const auto c = static_cast<unsigned char>(ch);
    // Sent unconverted, so control bytes such as newline still act as controls instead of becoming
    // code page 437 glyphs.
    if (c < 0x80) {
      out += ch;
      continue;
    }
    const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(cp437::toUnicode(c)), &estado);
    if (n == static_cast<std::size_t>(-1)) {
      // A failed wcrtomb leaves the conversion state unspecified, so the next character needs a
      // fresh one.
      estado = std::mbstate_t{};
      out += cp437::asciiFallback(c);
    } else {
      out.append(bytes, n);
    }
  }
  // Written by length, so a zero byte in the text does not cut it short.
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace plat
