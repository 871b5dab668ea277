// UTF-8 text as cells of the screen, and bytes made readable.
#include "text.h"

namespace e2e {

int cellsOf(std::string_view utf8) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a code point and are not counted, so the three bytes of
  // U+2592 add 1.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

std::size_t byteOfCell(std::string_view utf8, int n) {
  std::size_t at = 0;
  // Each turn passes one lead byte and its continuation bytes: in "a▒b", cell 2 starts at byte 1 +
  // 3 = 4.
  for (int cell = 0; cell < n && at < utf8.size(); ++cell) {
    ++at;
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+2592 becomes E2 96 92.
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

std::string escaped(std::string_view bytes) {
  std::string out;
  static const char kHex[] = "0123456789abcdef";
  // Read as unsigned, or UTF-8 bytes could be negative and pass for control characters below 0x20.
  for (unsigned char c : bytes) {
    if (c == 0x1b) {
      out += "\\e";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      // Doubled, so a backslash in the output cannot be mistaken for an escape written here.
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace e2e
