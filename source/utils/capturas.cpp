// The screen's cells as text and as a web page.
#include "capturas.h"

#include <cstdio>

#include "cp437.h"
#include "utils.h"

namespace capturas {

namespace {

// The PC's sixteen text colours.
constexpr unsigned kPaleta[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                  0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                  0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void Glifo(std::string& s, unsigned char c) {
  char u[4];
  s.append(u, plat::cp437::encodeUtf8(plat::cp437::toUnicode(c), u));
}

// A glyph as the page writes it: the three characters HTML gives a meaning
// to as their entities.
void GlifoHtml(std::string& s, unsigned char c) {
  switch (c) {
    case '&':
      s += "&amp;";
      return;
    case '<':
      s += "&lt;";
      return;
    case '>':
      s += "&gt;";
      return;
    default:
      Glifo(s, c);
  }
}

std::string Color(unsigned rgb) {
  char t[8];
  std::snprintf(t, sizeof t, "#%06X", rgb);
  return t;
}

}  // namespace

std::string Texto(const unsigned char* celdas) {
  std::string s;
  for (int y = 1; y <= utils::kLineas; ++y) {
    for (int x = 1; x <= utils::kColumnas; ++x) Glifo(s, celdas[utils::Celda(x, y)]);
    s += '\n';
  }
  return s;
}

std::string Html(const unsigned char* celdas, std::string_view titulo) {
  std::string s = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  for (const char c : titulo) {
    if (c == '&' || c == '<' || c == '>')
      GlifoHtml(s, static_cast<unsigned char>(c));
    else
      s += c;
  }
  // The rows touch: each cell's colour reaches the next row's.
  s += "</title>\n<style>pre{font-family:\"DejaVu Sans Mono\",\"Liberation Mono\",monospace;"
       "line-height:1.2;display:inline-block;background:#000000;margin:0;padding:0}"
       "span{padding:.15em 0}</style>\n"
       "</head>\n<body>\n<pre>";
  for (int y = 1; y <= utils::kLineas; ++y) {
    int antes = -1;
    for (int x = 1; x <= utils::kColumnas; ++x) {
      const unsigned char* c = celdas + utils::Celda(x, y);
      if (c[1] != antes) {
        if (antes >= 0) s += "</span>";
        antes = c[1];
        s += "<span style=\"color:" + Color(kPaleta[c[1] & 0x0F]) +
             ";background:" + Color(kPaleta[c[1] >> 4]) + "\">";
      }
      GlifoHtml(s, c[0]);
    }
    s += "</span>\n";
  }
  s += "</pre>\n</body>\n</html>\n";
  return s;
}

}  // namespace capturas
