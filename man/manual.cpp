// Makes a program's manual page, in Spanish or in English, and its help as
// a web page, from the words of its help (include/ayuda.h), the same the
// program shows in its "Ayuda" window and in --help. The build runs it.
//
//   manual man es|en PROGRAM COMMON.txt PROGRAM.txt OUT [OTHER...]
//   manual html es PROGRAM COMMON.txt PROGRAM.txt OUT
//   manual uso es PROGRAM COMMON.txt PROGRAM.txt OUT
//
// OTHER names the programs the page's SEE ALSO lists; "uso" writes what
// --help says after its usage line.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ayuda.h"
#include "cp437.h"

namespace {

using ayuda::Bloque;
using ayuda::Documento;
using ayuda::Seccion;

// Returns the whole file as one string. Binary mode keeps every byte as it is stored, and a file
// that cannot be opened throws, which main turns into a message and exit code 1.
std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Calls `f` with each code point of UTF-8 text.
template <class F>
void EachChar(std::string_view s, F f) {
  while (!s.empty()) {
    const plat::cp437::Utf8Char c = plat::cp437::decodeUtf8(s);
    // A length of 0 means the text ends inside a character, so the rest is dropped. Without that
    // case nothing would be removed and the loop would never end.
    s.remove_prefix(c.length == 0 ? s.size() : c.length);
    // Broken bytes come back as -1 and are skipped without a word.
    if (c.codePoint >= 0) f(static_cast<char32_t>(c.codePoint));
  }
}

// Capitals, for the manual's headings (ASCII and Latin-1 letters).
std::string Upper(std::string_view s) {
  std::string out;
  EachChar(s, [&](char32_t u) {
    // In both ranges a capital sits 0x20 below its small letter: ñ, U+00F1, becomes Ñ, U+00D1.
    // U+00F7 is the division sign, which would turn into the multiplication sign. U+00FF stays out
    // because its capital is not in Latin-1.
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) u -= 0x20;
    char b[4];
    out.append(b, plat::cp437::encodeUtf8(u, b));
  });
  return out;
}

// What a terminal without the glyph shows instead: the plain letter, or
// the ASCII character that looks most like it.
char Fallback(char32_t u) {
  // The order matters: a marked letter gives its plain letter first, and only then is the code
  // page asked for a look-alike. A character found by none of the steps ends as a question mark.
  if (const char c = plat::cp437::plainLetter(u); c != 0) return c;
  if (u == 0xD7) return 'x';  // the multiplication sign
  if (const int b = plat::cp437::fromUnicode(u); b >= 0)
    return plat::cp437::asciiFallback(static_cast<unsigned char>(b));
  return '?';
}

// ---- The manual page, in the man macros.

class Troff {
 public:
  explicit Troff(bool spanish) : es_(spanish) {}

  // Text for a line of its own: escapes, and the marks as fonts.
  std::string Text(std::string_view marked, bool boldTerm = false) {
    std::string out;
    const std::vector<ayuda::Tramo> spans = ayuda::Tramos(marked);
    // A term with no marks at all is one unmarked span, and only then does boldTerm make it bold.
    // A term that carries marks keeps exactly the fonts they ask for.
    const bool plain = spans.size() == 1 && !spans[0].negrita && !spans[0].cursiva;
    for (const ayuda::Tramo& t : spans) {
      const bool bold = t.negrita || (boldTerm && plain);
      // A font name of two letters needs the parenthesis in troff, as in \f(BI. The empty string
      // means no font change, so no \fR is written after the span either.
      const char* font = bold && t.cursiva ? "\\f(BI" : bold ? "\\fB" : t.cursiva ? "\\fI" : "";
      out += font;
      Escape(t.texto, out);
      if (*font != '\0') out += "\\fR";
    }
    // A line that starts with a dot or an apostrophe is read as a request by troff, and the
    // zero-width \& prevents that. Only the start of the result is looked at, so the caller must
    // pass one line at a time.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
  }

  const std::string& Of(const ayuda::Texto& t) const { return t.En(es_); }
  const std::set<char32_t>& Used() const { return used_; }

 private:
  void Escape(std::string_view s, std::string& out) {
    EachChar(s, [&](char32_t u) {
      // A bare backslash would start an escape, so it is written as \e. A hyphen becomes \- so
      // that options show a real minus sign.
      if (u == '\\') {
        out += "\\e";
      } else if (u == '-') {
        out += "\\-";
      } else if (u < 0x80) {
        out += static_cast<char>(u);
      } else {
        char hex[16];
        // Characters outside ASCII are named by at least four hex digits: é becomes \[u00E9]. The
        // longest form, with six digits, takes 10 characters and fits in the buffer.
        std::snprintf(hex, sizeof hex, "\\[u%04X]", static_cast<unsigned>(u));
        out += hex;
        used_.insert(u);
      }
    });
  }

  bool es_;
  std::set<char32_t> used_;
};

std::string ManPage(const Documento& d, bool es, const std::vector<std::string>& others) {
  Troff t(es);
  std::string body;
  const std::string& name = d.programa;
  body += ".SH " + std::string(es ? "NOMBRE" : "NAME") + "\n" + name + " \\- " +
          t.Text(t.Of(d.resumen)) + "\n";
  // These lines do not pass through Text, so their escapes are written by hand and their words
  // keep to ASCII.
  body += ".SH " + std::string(es ? "SINOPSIS" : "SYNOPSIS") + "\n.B " + name +
          "\n[\\fB\\-\\-sin\\-estado\\fP]\n[\\fB\\-\\-continuar\\fP | \\fI" +
          (es ? "leccion" : "lesson") + "\\fP]\n.br\n.B " + name +
          "\n.B \\-\\-help\n|\n.B \\-\\-version\n";
  for (const Seccion& s : d.secciones) {
    // The targets are bit flags, tested on the section and again on each block: a block reaches
    // the page only when both carry kManual.
    if ((s.destinos & ayuda::kManual) == 0) continue;
    body += ".SH " + t.Text(Upper(ayuda::SinMarcas(t.Of(s.titulo)))) + "\n";
    // The .SH heading already begins a paragraph, so the first block printed needs no .PP. Blocks
    // that are skipped leave this flag alone.
    bool first = true;
    for (const Bloque& b : s.bloques) {
      if ((b.destinos & ayuda::kManual) == 0) continue;
      switch (b.tipo) {
        case Bloque::Tipo::kParrafo:
          if (!first) body += ".PP\n";
          break;
        case Bloque::Tipo::kEntrada:
          // .TP takes the next line as the term and what follows as its indented text, so the term
          // must stay on a line of its own.
          body += ".TP 14n\n" + t.Text(t.Of(b.termino), true) + "\n";
          break;
        case Bloque::Tipo::kPunto:
          body += ".IP \\(bu 3\n";
          break;
        case Bloque::Tipo::kEjemplo:
          if (!first) body += ".PP\n";
          body += ".RS\n.nf\n";
          break;
      }
      if (b.tipo == Bloque::Tipo::kEjemplo) {
        std::istringstream lines(t.Of(b.texto));
        // Each line of an example goes through Text separately, so that one starting with a dot is
        // protected too. Between .nf and .fi the line breaks are kept.
        for (std::string l; std::getline(lines, l);) body += t.Text(l) + "\n";
        body += ".fi\n.RE\n";
      } else {
        body += t.Text(t.Of(b.texto)) + "\n";
      }
      first = false;
    }
  }
  if (!others.empty()) {
    body += ".SH " + t.Text(es ? "VÉASE TAMBIÉN" : "SEE ALSO") + "\n";
    // .BR alternates bold and roman and joins its arguments without a space, giving a bold name
    // and a roman (1). Each line but the last ends with a comma.
    for (std::size_t i = 0; i < others.size(); ++i)
      body += ".BR " + others[i] + " (1)" + (i + 1 < others.size() ? "," : "") + "\n";
  }
  std::string upperName = Upper(name);
  const std::string title = ".TH " + upperName + " 1 " + d.fecha + " ventanas \"" +
                            t.Text(es ? "Órdenes de usuario" : "User Commands") + "\"\n";
  std::string head = ".\\\" Made by the build from the words of " + name +
                     "'s help (its ayuda.txt): edit those, not this page.\n";
  head += ".\\\" A terminal without these characters shows the nearest ASCII ones.\n";
  // For é the line reads: .if !c\[u00E9] .char \[u00E9] e, which takes effect only where the
  // output lacks the glyph. The set is ordered, so the same words give the same lines.
  for (char32_t u : t.Used()) {
    char line[64];
    std::snprintf(line, sizeof line, ".if !c\\[u%04X] .char \\[u%04X] %c\n",
                  static_cast<unsigned>(u), static_cast<unsigned>(u), Fallback(u));
    head += line;
  }
  return head + title + ".nh\n" + body;
}

// ---- The web page.

std::string Html(std::string_view marked) {
  std::string out;
  for (const ayuda::Tramo& t : ayuda::Tramos(marked)) {
    std::string s;
    for (char c : t.texto) {
      switch (c) {
        case '&':
          s += "&amp;";
          break;
        case '<':
          s += "&lt;";
          break;
        case '>':
          s += "&gt;";
          break;
        case '"':
          s += "&quot;";
          break;
        default:
          s += c;
      }
    }
    if (t.cursiva) s = "<i>" + s + "</i>";
    if (t.negrita) s = "<b>" + s + "</b>";
    out += s;
  }
  return out;
}

// Uses only the Spanish words of the document, whatever language main was given.
std::string WebPage(const Documento& d) {
  const std::string& p = d.programa;
  std::string out =
      "<!doctype html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" +
      p +
      ": ayuda</title>\n"
      "<link rel=\"stylesheet\" href=\"ventanas.css\">\n"
      "<link rel=\"icon\" href=\"data:,\">\n</head>\n<body>\n<main>\n"
      "<h1>Ayuda de " +
      p +
      "</h1>\n"
      "<p><a href=\"" +
      p + ".html\">Volver a " + p + "</a> · <a href=\"index.html\">Los tres programas</a></p>\n";
  for (const Seccion& s : d.secciones) {
    if ((s.destinos & ayuda::kVentanaPagina) == 0) continue;
    out += "<h2>" + Html(s.titulo.es) + "</h2>\n";
    const char* open = "";  // the list the last block left open
    for (const Bloque& b : s.bloques) {
      if ((b.destinos & ayuda::kVentanaPagina) == 0) continue;
      const char* list = b.tipo == Bloque::Tipo::kEntrada ? "dl"
                         : b.tipo == Bloque::Tipo::kPunto ? "ul"
                                                          : "";
      // Neighbouring blocks of the same kind share one list. Two entries and then a paragraph open
      // dl once, add both, and close it before the p.
      if (std::string_view(open) != list) {
        if (*open != '\0') out += std::string("</") + open + ">\n";
        if (*list != '\0') out += std::string("<") + list + ">\n";
        open = list;
      }
      if (b.tipo == Bloque::Tipo::kEntrada) {
        // A term without marks stands out as the manual pages' do.
        const std::string t = Html(b.termino.es);
        // If removing the marks changes nothing, the term had none and gets the bold tag here.
        const bool plain = t == Html(ayuda::SinMarcas(b.termino.es));
        out += "<dt>" + (plain ? "<b>" + t + "</b>" : t) + "</dt>\n<dd>" + Html(b.texto.es) +
               "</dd>\n";
      }
      else if (b.tipo == Bloque::Tipo::kPunto)
        out += "<li>" + Html(b.texto.es) + "</li>\n";
      else if (b.tipo == Bloque::Tipo::kEjemplo)
        out += "<pre>" + Html(b.texto.es) + "</pre>\n";
      else
        out += "<p>" + Html(b.texto.es) + "</p>\n";
    }
    // A list still open at the end of a section is closed before the next heading.
    if (*open != '\0') out += std::string("</") + open + ">\n";
  }
  return out + "</main>\n</body>\n</html>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(
        stderr, "usage: manual man|html|uso es|en PROGRAM COMMON.txt PROGRAM.txt OUT [OTHER...]\n");
    return 2;
  }
  try {
    const std::string format = argv[1];
    // Any word other than es selects English, and only the man format looks at it.
    const bool es = std::string_view(argv[2]) == "es";
    Documento d;
    std::string error;
    if (!ayuda::Lee(argv[3], ReadFile(argv[4]), ReadFile(argv[5]), d, error)) {
      std::fprintf(stderr, "manual: %s\n", error.c_str());
      return 1;
    }
    std::string text;
    // With no further arguments both pointers are equal, the vector is empty and ManPage leaves
    // out SEE ALSO.
    if (format == "man")
      text = ManPage(d, es, std::vector<std::string>(argv + 7, argv + argc));
    else if (format == "html")
      text = WebPage(d);
    else if (format == "uso")
      text = ayuda::TextoDeUso(d);
    else
      throw std::runtime_error("no such format: " + format);
    // The output is opened only once the text is complete, so unreadable input or an unknown
    // format leaves an earlier file as it was.
    std::ofstream out(argv[6], std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[6]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "manual: %s\n", e.what());
    return 1;
  }
  return 0;
}
