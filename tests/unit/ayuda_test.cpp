// The words of the help: how the text is read and laid out, what is wrong
// with a text not well made, and that the help window, --help and the
// manual pages of the program come from the one text, each with every
// part meant for it.
#include "ayuda.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "argumentos.h"
#include "diferencias.h"
#include "glifos.h"

namespace {

using ayuda::Bloque;
using ayuda::Documento;

std::string LeeFichero(const std::string& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Blanks and line breaks in runs as one blank.
std::string Junta(std::string_view s) {
  std::string out;
  for (char c : s) {
    const bool blanco = c == ' ' || c == '\n';
    if (blanco && (out.empty() || out.back() == ' ')) continue;
    out += blanco ? ' ' : c;
  }
  return out;
}

// The words a manual page shows: its text lines (not its requests), with
// the fonts and escapes as the characters they stand for.
std::string TextoDePagina(const std::string& troff) {
  std::string texto;
  std::istringstream lineas(troff);
  for (std::string l; std::getline(lineas, l);)
    if (!l.starts_with(".")) texto += l + "\n";
  std::string out;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != '\\') {
      out += texto[i];
      continue;
    }
    const char c = texto[++i];
    if (c == 'f') {
      i += texto[i + 1] == '(' ? 3 : 1;  // \fB, \f(BI
    } else if (c == '-') {
      out += '-';
    } else if (c == 'e') {
      out += '\\';
    } else if (c == '[' && texto[i + 1] == 'u') {
      const std::size_t fin = texto.find(']', i);
      const auto u =
          static_cast<char32_t>(std::stoul(texto.substr(i + 2, fin - i - 2), nullptr, 16));
      char b[4];
      out.append(b, plat::cp437::encodeUtf8(u, b));
      i = fin;
    }  // \& is nothing
  }
  return Junta(out);
}

Documento Lee(std::string_view comun, std::string_view propio) {
  Documento d;
  std::string error;
  EXPECT_TRUE(ayuda::Lee("prueba", comun, propio, d, error)) << error;
  return d;
}

constexpr char kCabecera[] = "@nombre\nes probar\nen test\n\n@fecha 2026-01-01\n\n";

// A section of the toolkit's words is where the program names it, with
// the program's blocks at its mark; a block's places are its section's
// unless it names its own; an entry's term may differ by language.
TEST(Ayuda, ReadsTheProgramsTextWithTheToolkitsParts) {
  const Documento d =
      Lee("== teclas ventana manual\nes Teclas\nen KEYS\n\n: F1\nes Uno.\nen One.\n\n@programa\n\n"
          ": F9\nes Nueve, de {programa}.\nen Nine.\n\n== nada manual\nes Nada\nen NOTHING\n",
          std::string(kCabecera) +
              "== propia ventana uso manual\nes Propia\nen OWN\n\n@ uso\nes Solo uso\n\n"
              "es Un párrafo\nes en dos líneas.\nen A paragraph.\n\n@ manual\n> a  *b*\n>\n"
              "> c_d\\\n\n== teclas\n\n"
              ": Mayúsculas+F8 | Shift+F8\nes Ocho.\nen Eight.\n\n-\nes Punto.\nen Point.\n");
  ASSERT_EQ(d.secciones.size(), 2u);
  EXPECT_EQ(d.resumen.es, "probar");
  EXPECT_EQ(d.fecha, "2026-01-01");
  const ayuda::Seccion& propia = d.secciones[0];
  EXPECT_EQ(propia.titulo.en, "OWN");
  ASSERT_EQ(propia.bloques.size(), 3u);
  EXPECT_EQ(propia.bloques[0].destinos, unsigned{ayuda::kUso});
  EXPECT_EQ(propia.bloques[1].destinos, ayuda::kVentana | ayuda::kUso | ayuda::kManual);
  EXPECT_EQ(propia.bloques[1].texto.es, "Un párrafo en dos líneas.");
  // An example keeps its lines, its blanks and the characters of the marks.
  const Bloque& ejemplo = propia.bloques[2];
  EXPECT_EQ(ejemplo.tipo, Bloque::Tipo::kEjemplo);
  EXPECT_EQ(ejemplo.destinos, unsigned{ayuda::kManual});
  EXPECT_EQ(ayuda::SinMarcas(ejemplo.texto.es), "a  *b*\n\nc_d\\");
  EXPECT_EQ(ejemplo.texto.en, ejemplo.texto.es);
  const ayuda::Seccion& teclas = d.secciones[1];
  EXPECT_EQ(teclas.titulo.es, "Teclas");
  std::vector<std::string> terminos;
  for (const Bloque& b : teclas.bloques) terminos.push_back(b.termino.en);
  EXPECT_EQ(terminos, (std::vector<std::string>{"F1", "Shift+F8", "", "F9"}));
  EXPECT_EQ(teclas.bloques[1].termino.es, "Mayúsculas+F8");
  EXPECT_EQ(teclas.bloques[2].tipo, Bloque::Tipo::kPunto);
  EXPECT_EQ(teclas.bloques[3].texto.es, "Nueve, de prueba.");
}

TEST(Ayuda, SaysWhatIsWrongWithATextNotWellMade) {
  const struct {
    const char* comun;
    const char* propio;
    const char* error;
  } cases[] = {
      {"", "== a ventana\nes A\n\nhola\n", "prueba:10: a line that is no part of the text: hola"},
      {"", "es suelto\n", "prueba:7: a block outside a section"},
      {"", "== a ventana\nes A\n\nes x\n: F1\nes y\n", "prueba:11: an entry starts a block"},
      {"", "== a ventana rueda\n",
       "prueba:7: a section shows in ventana, terminal, pagina, uso or manual"},
      {"", "== a manual\nes A\nen A\n\nes Solo en castellano.\n",
       "prueba: a: a text for the manual without its English"},
      {"", "== a ventana\nes A\n\nes *abierta\n", "prueba: a: a mark left open"},
      {"", "== a\nes A\n", "prueba: a: a section without its places"},
      {"== a ventana\nes A\n", "== a ventana\n",
       "prueba: a: the toolkit's section gives its heading"
       " and its places"},
      {"", "== a ventana\nes A\n\n@ manual\nes x\nen x\n",
       "prueba: a: a block shows where its section does not"},
      {"", "== a ventana\nes A\n\n@ nunca\n", "prueba:10: '@' gives a block where it shows"},
      {"", "== a ventana\nes A\n\nes x\n> y\n", "prueba:11: an example starts a block"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.propio);
    Documento d;
    std::string error;
    EXPECT_FALSE(ayuda::Lee("prueba", c.comun, std::string(kCabecera) + c.propio, d, error));
    EXPECT_EQ(error, c.error);
  }
  Documento d;
  std::string error;
  EXPECT_FALSE(ayuda::Lee("prueba", "", "@fecha 2026-01-01\n", d, error));
  EXPECT_EQ(error, "prueba: @nombre: a text without its Spanish");
  EXPECT_FALSE(ayuda::Lee("prueba", "", "@nombre\nes a\nen a\n", d, error));
  EXPECT_EQ(error, "prueba: @fecha: the manual page's date is missing");
}

TEST(Ayuda, MarksAreLeftOutButForTheirSpans) {
  const std::vector<ayuda::Tramo> t = ayuda::Tramos("a *b* _c *d*_ \\*e\\_");
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].texto, "a ");
  EXPECT_TRUE(t[1].negrita && !t[1].cursiva);
  EXPECT_EQ(t[3].texto, "c ");
  EXPECT_TRUE(t[4].negrita && t[4].cursiva);
  EXPECT_EQ(t[5].texto, " *e_");
  EXPECT_EQ(ayuda::SinMarcas("LC\\_ALL y *F1*"), "LC_ALL y F1");
}

// The window's lines in code page 437, headings apart, entries in their
// column or, with a long term, below it; --help's under "Heading:" and two
// blanks in, its first part right under the usage line.
TEST(Ayuda, LaysOutTheWindowAndHelp) {
  const Documento d =
      Lee("", std::string(kCabecera) +
                  "== uno ventana uso\nes Qué es\n\nes Un texto que se rompe entre palabras.\n\n"
                  "== dos ventana uso\nes Teclas\n\n: F1\nes La primera tecla de todas.\n\n"
                  ": Arriba, Abajo, RePág\nes Recorren.\n\n-\nes Un punto largo de verdad.\n\n"
                  "> un ejemplo largo que no se rompe\n>   sangrado\n");
  std::vector<std::string> ventana;
  for (const ayuda::Linea& l : ayuda::LineasDeVentana(d, 24))
    ventana.push_back(l.texto + (l.titulo ? " <" : "") +
                      (l.termino > 0 ? " [" + std::to_string(l.termino) + "]" : ""));
  EXPECT_EQ(ventana, (std::vector<std::string>{
                         "Qu\x82 es <",
                         "",
                         "Un texto que se rompe",
                         "entre palabras.",
                         "",
                         "Teclas <",
                         "",
                         "F1              La [2]",
                         "                primera",
                         "                tecla de",
                         "                todas.",
                         "Arriba, Abajo, ReP\xA0g [20]",
                         "                Recorren.",
                         "",
                         "\x07 Un punto largo de",
                         "  verdad.",
                         "",
                         "  un ejemplo largo que no se rompe",
                         "    sangrado",
                     }));
  EXPECT_EQ(ayuda::TextoDeUso(d),
            "Un texto que se rompe entre palabras.\n"
            "\n"
            "Teclas:\n"
            "  F1              La primera tecla de todas.\n"
            "  Arriba, Abajo, RePág\n"
            "                  Recorren.\n"
            "\n"
            "  - Un punto largo de verdad.\n"
            "\n"
            "    un ejemplo largo que no se rompe\n"
            "      sangrado\n");
}

// The program's help: the text the program carries is its folder's and
// the toolkit's as they are now, and the help window, --help and both
// manual pages each hold every part of it meant for them, in its
// language.
TEST(Ayuda, TheWindowHelpAndManualPagesComeFromTheOneText) {
  const std::string programa = programa::kDiferencias.nombre;
  EXPECT_EQ(ayuda::kTextoPrograma,
            LeeFichero(std::string(AYUDA_FUENTES) + "/" + programa + "/ayuda.txt"));
  EXPECT_EQ(ayuda::kTextoComun,
            LeeFichero(std::string(AYUDA_FUENTES) + "/source/ventanas/ayuda.txt"));

  const Documento& d = ayuda::DelPrograma();
  ASSERT_NE(d.secciones.front().nombre, "error") << d.secciones.front().bloques.front().texto.es;
  // The window as a terminal shows it and as a web page does.
  const auto ventana = [&d](unsigned donde) {
    std::string v;
    for (const ayuda::Linea& l : ayuda::LineasDeVentana(d, 72, donde)) v += l.texto + "\n";
    return Junta(v);
  };
  const std::string terminal = ventana(ayuda::kVentanaTerminal);
  const std::string pagina = ventana(ayuda::kVentanaPagina);
  const std::string uso = Junta(argumentos::Ayuda());
  const std::string es = LeeFichero(std::string(AYUDA_PAGINAS) + "/es/" + programa + ".1");
  const std::string en = LeeFichero(std::string(AYUDA_PAGINAS) + "/" + programa + ".1");
  ASSERT_FALSE(es.empty() || en.empty()) << "the manual pages are made by the build";
  const std::string paginaEs = TextoDePagina(es), paginaEn = TextoDePagina(en);
  for (bool espanol : {true, false})  // the NAME line
    EXPECT_NE((espanol ? paginaEs : paginaEn)
                  .find(programa + " - " + Junta(ayuda::SinMarcas(d.resumen.En(espanol)))),
              std::string::npos);
  int partes = 0;
  for (const ayuda::Seccion& s : d.secciones)
    for (const Bloque& b : s.bloques) {
      // A block meant for one window only is not in the other.
      const auto busca = [&](const std::string& en, unsigned destino, bool espanol,
                             const char* donde) {
        const bool otra = (destino & ayuda::kVentana) != 0 &&
                          (b.destinos & ayuda::kVentana) == (ayuda::kVentana & ~destino);
        if ((b.destinos & destino) == 0 && !otra) return;
        ++partes;
        std::string t = Junta(ayuda::SinMarcas(b.texto.En(espanol)));
        std::string termino = Junta(ayuda::SinMarcas(b.termino.En(espanol)));
        if ((destino & ayuda::kVentana) != 0) {
          t = glifos::Cp437(t);
          termino = glifos::Cp437(termino);
        }
        if (b.tipo == Bloque::Tipo::kEntrada) t = termino + " " + t;
        if (otra)
          EXPECT_EQ(en.find(t), std::string::npos) << donde << " holds the other's: " << t;
        else
          EXPECT_NE(en.find(t), std::string::npos) << donde << " lacks: " << t;
      };
      busca(terminal, ayuda::kVentanaTerminal, true, "the help window in a terminal");
      busca(pagina, ayuda::kVentanaPagina, true, "the help window in a web page");
      busca(uso, ayuda::kUso, true, "--help");
      busca(paginaEs, ayuda::kManual, true, "the Spanish manual page");
      busca(paginaEn, ayuda::kManual, false, "the English manual page");
    }
  EXPECT_GT(partes, 100) << "the text was read";
}

}  // namespace
