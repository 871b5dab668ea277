// The words of a program's help: reading the text, and laying it out as
// lines for the help window and for --help.
#include "ayuda.h"

#include <algorithm>
#include <optional>

#include "cp437.h"

namespace ayuda {

namespace {

// One file's sections, before the program's are put together with the
// toolkit's.
struct Fichero {
  Texto resumen;
  std::string fecha;
  // The three vectors below run parallel to this one: a "==" line adds one element to each, and
  // Lee uses the same index in all of them.
  std::vector<Seccion> secciones;
  std::vector<int> marcas;  // where each section takes the program's blocks (-1: at its end)
  // True once an "es" or "en" line has given the section a heading.
  std::vector<bool> conTitulo;
  // True when the "==" line itself names places.
  std::vector<bool> conDestinos;
};

bool Empieza(std::string_view linea, std::string_view prefijo) {
  return linea.substr(0, prefijo.size()) == prefijo;
}

std::string_view Recorta(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The words of `s`, split at blanks.
std::vector<std::string_view> Palabras(std::string_view s) {
  // The pieces are views into `s`, so the text behind it must outlive them.
  std::vector<std::string_view> v;
  while (true) {
    // Trimming before each word swallows a run of blanks, so no empty word comes out.
    s = Recorta(s);
    if (s.empty()) return v;
    const std::size_t fin = std::min(s.find(' '), s.size());
    v.push_back(s.substr(0, fin));
    s.remove_prefix(fin);
  }
}

// Joins the places named from word `desde` on into one set of bits. No words give 0, which callers
// treat as not stated; one unknown word spoils the whole list.
std::optional<unsigned> Destinos(const std::vector<std::string_view>& palabras, std::size_t desde) {
  unsigned d = 0;
  for (std::size_t i = desde; i < palabras.size(); ++i) {
    if (palabras[i] == "ventana")
      d |= kVentana;
    else if (palabras[i] == "terminal")
      d |= kVentanaTerminal;
    else if (palabras[i] == "pagina")
      d |= kVentanaPagina;
    else if (palabras[i] == "uso")
      d |= kUso;
    else if (palabras[i] == "manual")
      d |= kManual;
    else
      return std::nullopt;
  }
  return d;
}

// Joins a continued text with a single blank: the lines "es Uno" and "es dos" become "Uno dos".
void Sigue(std::string& a, std::string_view mas) {
  if (!a.empty()) a += ' ';
  a += mas;
}

// Reads one file. `nombre` names it in the errors.
bool LeeFichero(std::string_view texto, std::string_view nombre, bool comun, Fichero& f,
                std::string& error) {
  // What the lines being read belong to. A blank line returns to kNada, and only from there can an
  // entry, a point or an implicit paragraph start.
  enum class Donde { kNada, kTitulo, kResumen, kBloque };
  Donde donde = Donde::kNada;
  // Where "es" and "en" lines add their text. It points into vectors that grow, so each push of a
  // section or block must set it again.
  Texto* actual = nullptr;
  int numero = 0;
  const auto falla = [&](const std::string& por) {
    error = std::string(nombre) + ":" + std::to_string(numero) + ": " + por;
    return false;
  };
  // The block still being read, or null after a blank line or under a heading.
  const auto bloque = [&]() -> Bloque* {
    if (f.secciones.empty() || donde != Donde::kBloque) return nullptr;
    return &f.secciones.back().bloques.back();
  };
  // Adds a block to the last section and makes it current; null when no section has started. Its
  // places start at 0, which Lee later replaces with the section's.
  const auto nuevo = [&](Bloque::Tipo tipo) -> Bloque* {
    if (f.secciones.empty()) return nullptr;
    Seccion& s = f.secciones.back();
    s.bloques.push_back(Bloque{tipo, 0, {}, {}});
    donde = Donde::kBloque;
    actual = &s.bloques.back().texto;
    return &s.bloques.back();
  };
  while (!texto.empty()) {
    const std::size_t fin = std::min(texto.find('\n'), texto.size());
    const std::string_view linea = Recorta(texto.substr(0, fin));
    // The last line may lack its newline; the bound then leaves the text empty and ends the loop.
    texto.remove_prefix(std::min(fin + 1, texto.size()));
    ++numero;
    // Skipped before the blank line test, so a comment between two lines of a block does not end
    // it.
    if (Empieza(linea, "#")) continue;
    if (linea.empty()) {
      donde = Donde::kNada;
      actual = nullptr;
      continue;
    }
    // The line is not blank here, so there is at least one word and p[0] exists.
    const std::vector<std::string_view> p = Palabras(linea);
    if (p[0] == "==") {
      if (p.size() < 2) return falla("a section without a name");
      // The places follow the name: "== x ventana uso" names section x and reads from word 2 on.
      const std::optional<unsigned> d = Destinos(p, 2);
      if (!d) return falla("a section shows in ventana, terminal, pagina, uso or manual");
      f.secciones.push_back(Seccion{std::string(p[1]), *d, {}, {}});
      f.marcas.push_back(-1);
      f.conTitulo.push_back(false);
      f.conDestinos.push_back(p.size() > 2);
      donde = Donde::kTitulo;
      actual = &f.secciones.back().titulo;
    } else if (p[0] == "@nombre" && !comun) {
      donde = Donde::kResumen;
      actual = &f.resumen;
    } else if (p[0] == "@fecha" && !comun && p.size() == 2) {
      f.fecha = std::string(p[1]);
    } else if (p[0] == "@programa" && comun && donde == Donde::kNada && !f.secciones.empty()) {
      // The blocks read so far give the index at which the program's go in: after two blocks it is
      // 2, ahead of the third.
      f.marcas.back() = static_cast<int>(f.secciones.back().bloques.size());
    } else if (p[0] == "@") {
      // It may start a paragraph.
      Bloque* b = donde == Donde::kNada ? nuevo(Bloque::Tipo::kParrafo) : bloque();
      const std::optional<unsigned> d = Destinos(p, 1);
      // An '@' has to name at least one place, since 0 would mean the section's own.
      if (b == nullptr || !d || *d == 0) return falla("'@' gives a block where it shows");
      b->destinos = *d;
    } else if (p[0] == ":") {
      if (donde != Donde::kNada) return falla("an entry starts a block");
      Bloque* b = nuevo(Bloque::Tipo::kEntrada);
      if (b == nullptr) return falla("a block outside a section");
      const std::string_view termino = Recorta(linea.substr(1));
      // The term may differ by language: ": Uno | One" gives "Uno" and "One", while ": F1" serves
      // both with "F1".
      const std::size_t barra = termino.find(" | ");
      b->termino.es = std::string(Recorta(termino.substr(0, barra)));
      b->termino.en = barra == std::string_view::npos
                          ? b->termino.es
                          : std::string(Recorta(termino.substr(barra + 3)));
      if (b->termino.es.empty() || b->termino.en.empty()) return falla("an entry without a term");
    } else if (linea == ">" || Empieza(linea, "> ")) {
      // An example's lines keep their blanks and their marks' characters.
      Bloque* b = bloque();
      if (b == nullptr) {
        b = nuevo(Bloque::Tipo::kEjemplo);
        if (b == nullptr) return falla("a block outside a section");
      } else if (b->tipo == Bloque::Tipo::kParrafo && b->texto.es.empty() && b->texto.en.empty()) {
        b->tipo = Bloque::Tipo::kEjemplo;  // after its '@'
      } else if (b->tipo != Bloque::Tipo::kEjemplo) {
        return falla("an example starts a block");
      } else {
        // A further line of the same example; the break is kept, and Compone splits the text there
        // again.
        b->texto.es += '\n';
      }
      // Drops the '>' and its blank; a lone '>' adds no characters and so stands for an empty
      // line.
      for (char c : linea.substr(std::min<std::size_t>(linea.size(), 2))) {
        // Escaped so that Tramos later gives these characters back as they are and Equilibrado
        // does not count them as marks.
        if (c == '*' || c == '_' || c == '\\') b->texto.es += '\\';
        b->texto.es += c;
      }
      b->texto.en = b->texto.es;
    } else if (linea == "-") {
      // The '-' stands alone on its line, and the point's text comes in the "es" and "en" lines
      // after it.
      if (donde != Donde::kNada) return falla("a point starts a block");
      if (nuevo(Bloque::Tipo::kPunto) == nullptr) return falla("a block outside a section");
    } else if (p[0] == "es" || p[0] == "en") {
      // After a blank line, plain text opens a paragraph by itself; otherwise it goes on with the
      // heading, summary or block being read.
      if (donde == Donde::kNada && nuevo(Bloque::Tipo::kParrafo) == nullptr)
        return falla("a block outside a section");
      if (donde == Donde::kTitulo) f.conTitulo.back() = true;
      const std::string_view resto = Recorta(linea.substr(2));
      if (resto.empty()) return falla("a line without its text");
      Sigue(p[0] == "es" ? actual->es : actual->en, resto);
    } else {
      return falla("a line that is no part of the text: " + std::string(linea));
    }
  }
  return true;
}

void Sustituye(std::string& s, std::string_view marca, std::string_view por) {
  for (std::size_t i = s.find(marca); i != std::string::npos; i = s.find(marca, i)) {
    s.replace(i, marca.size(), por);
    // Goes on after the inserted text, so a replacement that contained the mark would not be
    // replaced again without end.
    i += por.size();
  }
}

void Sustituye(std::string& s, std::string_view programa) {
  std::string mayusculas(programa);
  // Only the ASCII letters are raised; digits, hyphens and other bytes stay.
  for (char& c : mayusculas)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  Sustituye(s, "{programa}", programa);
  Sustituye(s, "{PROGRAMA}", mayusculas);
}

void Sustituye(Texto& t, std::string_view programa) {
  Sustituye(t.es, programa);
  Sustituye(t.en, programa);
}

// Marks that open and close in pairs.
bool Equilibrado(std::string_view s) {
  bool negrita = false, cursiva = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A backslash takes the next character out of the count, as it does in Tramos.
    if (s[i] == '\\')
      ++i;
    else if (s[i] == '*')
      negrita = !negrita;
    else if (s[i] == '_')
      cursiva = !cursiva;
  }
  // Bold and italic are counted apart, so they may overlap: "*a _b* c_" passes, "*a" does not.
  return !negrita && !cursiva;
}

// What a text needs where it shows: Spanish, and English for the manual.
const char* Falta(const Texto& t, unsigned destinos) {
  if (t.es.empty()) return "a text without its Spanish";
  if ((destinos & kManual) != 0 && t.en.empty()) return "a text for the manual without its English";
  if (!Equilibrado(t.es) || !Equilibrado(t.en)) return "a mark left open";
  return nullptr;
}

}  // namespace

// Reads both files and builds the document from the program's sections, in the program's order. A
// common section enters only where the program names it. `d` is set once both files are read, so
// when a later check fails it may hold just some of the sections; use it only on true.
bool Lee(std::string_view programa, std::string_view comun, std::string_view propio, Documento& d,
         std::string& error) {
  Fichero c, p;
  if (!LeeFichero(comun, "comun", true, c, error)) return false;
  if (!LeeFichero(propio, programa, false, p, error)) return false;
  d = Documento{std::string(programa), p.resumen, p.fecha, {}};
  const auto falla = [&](const std::string& seccion, const char* por) {
    error = std::string(programa) + ": " + seccion + ": " + por;
    return false;
  };
  for (std::size_t i = 0; i < p.secciones.size(); ++i) {
    const Seccion& s = p.secciones[i];
    const auto encontrada = std::find_if(c.secciones.begin(), c.secciones.end(),
                                         [&](const Seccion& x) { return x.nombre == s.nombre; });
    Seccion junta;
    if (encontrada != c.secciones.end()) {
      // A shared section has one heading and one set of places, both from the common file; the
      // program adds only blocks.
      if (p.conTitulo[i] || p.conDestinos[i])
        return falla(s.nombre, "the toolkit's section gives its heading and its places");
      junta = *encontrada;
      // With a mark of 2 in a section of three blocks, the program's come after the second and
      // before the third; -1 puts them last.
      const int marca = c.marcas[static_cast<std::size_t>(encontrada - c.secciones.begin())];
      const auto donde = marca < 0 ? junta.bloques.end() : junta.bloques.begin() + marca;
      junta.bloques.insert(donde, s.bloques.begin(), s.bloques.end());
    } else {
      if (!p.conDestinos[i]) return falla(s.nombre, "a section without its places");
      junta = s;
    }
    for (Bloque& b : junta.bloques) {
      // A block that names no places of its own shows wherever its section does.
      if (b.destinos == 0) b.destinos = junta.destinos;
      // A block may narrow its section's places but not widen them: the layout skips a section by
      // its own places before it looks at the blocks.
      if ((b.destinos & ~junta.destinos) != 0)
        return falla(junta.nombre, "a block shows where its section does not");
      // The heading is checked along with each block, because the block's places decide whether
      // English is required of it too.
      for (const Texto* t : {&b.texto, &junta.titulo})
        if (const char* por = Falta(*t, b.destinos)) return falla(junta.nombre, por);
      if (b.tipo == Bloque::Tipo::kEntrada)
        if (const char* por = Falta(b.termino, b.destinos)) return falla(junta.nombre, por);
      Sustituye(b.texto, programa);
      Sustituye(b.termino, programa);
    }
    Sustituye(junta.titulo, programa);
    d.secciones.push_back(std::move(junta));
  }
  // Checked as a manual text, so the summary needs both languages.
  if (const char* por = Falta(d.resumen, kManual)) return falla("@nombre", por);
  if (d.fecha.empty()) return falla("@fecha", "the manual page's date is missing");
  Sustituye(d.resumen, programa);
  return true;
}

// Splits marked text into runs of one style. '*' and '_' switch bold and italic and are dropped:
// "a *b*" gives "a " plain and "b" bold. There is always at least one run, even for empty text.
std::vector<Tramo> Tramos(std::string_view marcado) {
  std::vector<Tramo> v(1);
  for (std::size_t i = 0; i < marcado.size(); ++i) {
    const char c = marcado[i];
    if ((c == '*' || c == '_')) {
      Tramo siguiente = v.back();
      siguiente.texto.clear();
      (c == '*' ? siguiente.negrita : siguiente.cursiva) ^= true;
      // An empty run takes the new style in place, so marks side by side leave no empty runs
      // between them.
      if (v.back().texto.empty())
        v.back() = siguiente;
      else
        v.push_back(siguiente);
      continue;
    }
    // The character after a backslash is taken literally; a backslash at the very end stands for
    // itself.
    if (c == '\\' && i + 1 < marcado.size()) ++i;
    v.back().texto += marcado[i];
  }
  // A closing mark at the end of the text opens a run that nothing fills.
  if (v.back().texto.empty() && v.size() > 1) v.pop_back();
  return v;
}

std::string SinMarcas(std::string_view marcado) {
  std::string s;
  for (const Tramo& t : Tramos(marcado)) s += t.texto;
  return s;
}

namespace {

// Characters, not bytes, of UTF-8 text.
int Ancho(std::string_view s) {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "año" has 4 bytes and a
  // width of 3.
  return static_cast<int>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// `texto` broken between words into lines of at most `ancho` characters;
// the first starts at column `primera`, the rest after `sangria` blanks.
void Rompe(std::vector<Linea>& out, std::string_view texto, int ancho, int sangria,
           std::string primera, int termino = 0) {
  std::string linea = std::move(primera);
  int largo = Ancho(linea);
  bool vacia = true;  // no word on the line yet
  for (std::string_view palabra : Palabras(texto)) {
    const int a = Ancho(palabra);
    // The 1 is the blank before the word. At width 10 with 6 used, a word of 3 just fits and one
    // of 4 goes to the next line. A word wider than the whole line is not split.
    if (!vacia && largo + 1 + a > ancho) {
      out.push_back(Linea{linea, false, termino});
      // The term's length goes with the first line only, where the term stands.
      termino = 0;
      linea = std::string(static_cast<std::size_t>(sangria), ' ');
      largo = sangria;
      vacia = true;
    }
    if (!vacia) {
      linea += ' ';
      ++largo;
    }
    linea += palabra;
    largo += a;
    vacia = false;
  }
  out.push_back(Linea{linea, false, termino});
}

// The blocks of the sections that show in `destino`, laid out from column
// `margen`, with entries' texts from column `columna`.
void Compone(std::vector<Linea>& out, const Seccion& s, unsigned destino, int ancho, int margen,
             int columna, const char* vineta) {
  // The type of the last block shown, null before the first. Blocks skipped for their places do
  // not touch it, so they leave no stray blank lines.
  const Bloque::Tipo* antes = nullptr;
  for (const Bloque& b : s.bloques) {
    if ((b.destinos & destino) == 0) continue;
    const bool entrada = b.tipo == Bloque::Tipo::kEntrada;
    // Entries follow each other; a paragraph or a point stands apart.
    if (antes != nullptr && !(entrada && *antes == Bloque::Tipo::kEntrada)) out.push_back(Linea{});
    antes = &b.tipo;
    const std::string texto = SinMarcas(b.texto.es);
    const std::string margenes(static_cast<std::size_t>(margen), ' ');
    if (b.tipo == Bloque::Tipo::kParrafo) {
      Rompe(out, texto, ancho, margen, margenes);
    } else if (b.tipo == Bloque::Tipo::kPunto) {
      // Continuation lines are indented by 2, the width of the bullet and its blank, to line up
      // with the point's text.
      Rompe(out, texto, ancho, margen + 2, margenes + vineta + " ");
    } else if (b.tipo == Bloque::Tipo::kEjemplo) {
      // Example lines are copied without wrapping. The `<=` lets a final empty line through, and
      // the step past the end then stops the loop.
      for (std::size_t i = 0; i <= texto.size();) {
        const std::size_t fin = std::min(texto.find('\n', i), texto.size());
        out.push_back(Linea{margenes + "  " + texto.substr(i, fin - i)});
        i = fin + 1;
      }
    } else {
      const std::string termino = SinMarcas(b.termino.es);
      const int largo = Ancho(termino);
      std::string primera = margenes + termino;
      // At least two blanks must separate term and text. With margin 0 and column 16, a term of 14
      // characters shares its line and one of 15 gets a line to itself.
      if (margen + largo + 2 > columna) {
        out.push_back(Linea{primera, false, largo});
        primera = std::string(static_cast<std::size_t>(columna), ' ');
        Rompe(out, texto, ancho, columna, primera);
      } else {
        primera += std::string(static_cast<std::size_t>(columna - margen - largo), ' ');
        Rompe(out, texto, ancho, columna, primera, largo);
      }
    }
  }
}

// The code page 437 byte of a character: its code, the glyphs of the
// control codes among them (the bullet, the arrows), or its plain letter;
// '?' for one the code page cannot show.
char Byte437(long u) {
  const auto c = static_cast<char32_t>(u);
  if (u >= 0x20 && u < 0x7F) return static_cast<char>(u);
  // Zero and negative values have no character to show.
  if (u <= 0) return '?';
  if (const int b = plat::cp437::fromUnicode(c); b >= 0) return static_cast<char>(b);
  // Looks through the codes 0x01 to 0x1F and then 0x7F, the ones the printable range above leaves
  // out, for one whose glyph is this character.
  for (int b = 1; b < 0x80; b = b == 0x1F ? 0x7F : b + 1)
    if (plat::cp437::toUnicode(static_cast<unsigned char>(b)) == c) return static_cast<char>(b);
  if (const char llana = plat::cp437::plainLetter(c); llana != 0) return llana;
  return '?';
}

std::string Cp437(std::string_view utf8) {
  std::string s;
  while (!utf8.empty()) {
    const plat::cp437::Utf8Char c = plat::cp437::decodeUtf8(utf8);
    // Moves at least one byte, so the loop ends even if a decode reports a length of 0.
    utf8.remove_prefix(std::max<std::size_t>(c.length, 1));
    s += Byte437(c.codePoint);
  }
  return s;
}

// "Teclas" as --help heads its part: "Teclas:".
std::string Cabeza(const Texto& titulo) { return SinMarcas(titulo.es) + ":"; }

}  // namespace

// Lays out the sections that show in `ventana`, each under its heading and a blank line, with
// entry texts from column 16. A blank line parts the sections, with none before the first.
std::vector<Linea> LineasDeVentana(const Documento& d, int ancho, unsigned ventana) {
  std::vector<Linea> out;
  for (const Seccion& s : d.secciones) {
    if ((s.destinos & ventana) == 0) continue;
    if (!out.empty()) out.push_back(Linea{});
    out.push_back(Linea{SinMarcas(s.titulo.es), true, 0});
    out.push_back(Linea{});
    Compone(out, s, ventana, ancho, 0, 16, "\xE2\x80\xA2");
  }
  // Converted last, because Ancho counts UTF-8 characters. Byte437 gives one byte per character,
  // so the columns stay aligned.
  for (Linea& l : out) l.texto = Cp437(l.texto);
  return out;
}

// Lays out the --help text 76 characters wide. The first section shown has no heading and no
// margin; later ones have both, with their blocks indented by 2.
std::string TextoDeUso(const Documento& d) {
  std::vector<Linea> out;
  bool primera = true;
  for (const Seccion& s : d.secciones) {
    if ((s.destinos & kUso) == 0) continue;
    // The first part says what the program is, right under the usage line.
    if (!primera) {
      out.push_back(Linea{});
      out.push_back(Linea{Cabeza(s.titulo)});
    }
    Compone(out, s, kUso, 76, primera ? 0 : 2, 18, "-");
    // Cleared only after a section has been shown, so those skipped above do not use up the first
    // place.
    primera = false;
  }
  std::string texto;
  for (const Linea& l : out) texto += l.texto + "\n";
  return texto;
}

}  // namespace ayuda
