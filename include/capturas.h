// The screen as a person keeps it: its cells as UTF-8 text, and as a web
// page with its colours and the code page's glyphs.
#pragma once

#include <string>
#include <string_view>

namespace capturas {

// The 25 rows of 80 cells of a cell buffer, each as its glyphs (a blank
// for code 0), every row ending in a line break: cell for cell what the
// screen shows, colours aside.
std::string Texto(const unsigned char* celdas);

// The same cells as an HTML page titled `titulo` (UTF-8): each run of cells
// of one colour pair a span in the PC's colours, in a monospaced block.
std::string Html(const unsigned char* celdas, std::string_view titulo);

}  // namespace capturas
