// The words of a program's help, written once: the text the build puts in
// every program (the toolkit's words, source/ventanas/ayuda.txt, and the
// program's, ayuda.txt in its folder) gives the "Ayuda" window, --help and
// the manual pages in Spanish and English, so they cannot disagree.
//
// The text is UTF-8, in lines:
//
//   # a comment
//   @nombre                    the one line of the manual page's NAME
//   @fecha 2026-12-20          the manual page's date
//   == teclas ventana manual   a section: its name and where it shows
//   es TECLAS                  (ventana: the help window; uso: --help;
//   en KEYS                     manual: the manual pages), its heading
//
// and then blocks, apart by blank lines, each its lines in Spanish ("es")
// and in English ("en"), which run on into one text:
//
//   es A paragraph, in Spanish   a paragraph
//   : F5                         an entry: its term (": es | en" when the
//   - (first line)               two differ) and its text; a point
//   > nuevo int x 5              a line of an example, shown as it stands,
//                                the same in both languages
//   @ uso                        (in a block) where that block shows,
//                                instead of its section's places
//
// The help window is the same in a terminal and in a web page but where a
// block says "terminal" or "pagina" instead of "ventana": it shows only in
// that one (the page's help page shows what the page's window does).
//
// A section of the toolkit's text is in a program's help where the
// program's text names it ("== teclas" alone); the program's blocks of a
// section with that name go where the toolkit's has "@programa" (else at
// its end). "{programa}" is the program's name, "{PROGRAMA}" the same in
// capitals. In a text, *this* is in
// bold and _this_ in italics in the manual pages (\* \_ \\ for the
// characters themselves); elsewhere the marks are left out. What goes to
// the manual pages needs both languages; the window and --help are in
// Spanish.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ayuda {

// Where a section, or a block, shows (bits).
enum Destino : unsigned {
  kVentanaTerminal = 1,
  kUso = 2,
  kManual = 4,
  kVentanaPagina = 8,
  kVentana = kVentanaTerminal | kVentanaPagina,
};

// A text in both languages, UTF-8 with its marks.
struct Texto {
  std::string es, en;
  const std::string& En(bool espanol) const { return espanol ? es : en; }
};

struct Bloque {
  enum class Tipo { kParrafo, kEntrada, kPunto, kEjemplo };
  Tipo tipo = Tipo::kParrafo;
  unsigned destinos = 0;
  Texto termino;  // an entry's
  Texto texto;
};

struct Seccion {
  std::string nombre;
  unsigned destinos = 0;
  Texto titulo;
  std::vector<Bloque> bloques;
};

struct Documento {
  std::string programa;
  Texto resumen;  // the NAME line
  std::string fecha;
  std::vector<Seccion> secciones;
};

// Reads a program's help: its own text `propio` with the parts of the
// toolkit's `comun` it names. False, with `error` saying where and why,
// when the text is not well made.
bool Lee(std::string_view programa, std::string_view comun, std::string_view propio, Documento& d,
         std::string& error);

// A text without its marks, and the spans of it in bold or italics.
struct Tramo {
  std::string texto;
  bool negrita = false, cursiva = false;
};
std::vector<Tramo> Tramos(std::string_view marcado);
std::string SinMarcas(std::string_view marcado);

// The document laid out as lines of at most `ancho` characters, for the
// window (in code page 437) or for --help after its usage line (in UTF-8,
// 76 characters): headings, paragraphs
// broken between words, entries with their term in a column of their own,
// points behind a bullet and examples' lines as they stand, indented.
struct Linea {
  std::string texto;
  bool titulo = false;
  int termino = 0;  // the characters of the line that are an entry's term
};
// `ventana`: the window in a terminal, or in a web page.
std::vector<Linea> LineasDeVentana(const Documento& d, int ancho,
                                   unsigned ventana = kVentanaTerminal);
std::string TextoDeUso(const Documento& d);

// The texts the build puts in (UTF-8): the toolkit's words, and the
// program's (defined by the program that is linked).
extern const char kTextoComun[];
extern const char kTextoPrograma[];

// The help of the program that runs, read once; a text that is not well
// made gives a document whose only paragraph says why.
const Documento& DelPrograma();

}  // namespace ayuda
