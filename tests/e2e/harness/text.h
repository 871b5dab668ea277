// UTF-8 text as cells of the screen, and bytes in a readable form for
// failure messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace e2e {

// Readable form of bytes: control characters escaped.
std::string escaped(std::string_view bytes);

// UTF-8 of one code point.
std::string utf8(char32_t c);

// Cells of UTF-8 text on the screen: one a code point.
int cellsOf(std::string_view utf8);
// The byte where cell `n` (from 0) of UTF-8 text starts; its size when the
// text has fewer cells.
std::size_t byteOfCell(std::string_view utf8, int n);

inline bool contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

}  // namespace e2e
