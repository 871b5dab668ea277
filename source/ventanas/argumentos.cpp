/*
 * Answers the command line before the program takes over the screen. Lee turns the arguments into
 * one order, and Atiende carries it out: help and version go to standard output, an unknown
 * argument to standard error. The caller gets an exit status, or nothing when the program should
 * run. The texts are built from programa::kDiferencias, so each program shows its own name and
 * keys.
 */
#include "argumentos.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "diferencias.h"

namespace argumentos {

namespace {

constexpr std::string_view kAyuda = "--help";
constexpr std::string_view kVersion = "--version";

// `a` is `opcion` or the start of it, long enough to name only it.
bool Nombra(std::string_view a, std::string_view opcion) {
  // More than two characters are needed, so "--" names nothing, while "--h" and "--v" are already
  // enough.
  return a.size() > 2 && opcion.starts_with(a);
}

std::string LineaDeUso() {
  return std::string("Uso: ") + programa::kDiferencias.nombre + " [--help | --version]\n";
}

// Writes an answer on standard output: 0, or 1 when it could not be
// written (standard output on a full disk, say).
int Escribe(const std::string& texto) {
  // The flush makes a failed write show here, while the exit status can still report it.
  if (std::fputs(texto.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "%s: error de escritura\n", programa::kDiferencias.nombre);
  return 1;
}

}  // namespace

// The first argument that is an option or an error decides, and later ones are not read. After
// "--" nothing counts as an option, so "-- --help" is an error while "--" alone runs the program.
Lectura Lee(int argc, const char* const* argv) {
  bool opciones = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (opciones && a == "--") {
      opciones = false;
    } else if (opciones && Nombra(a, kAyuda)) {
      return {Orden::kAyuda};
    } else if (opciones && Nombra(a, kVersion)) {
      return {Orden::kVersion};
    } else {
      return {Orden::kError, a};
    }
  }
  return {};
}

namespace {

// A text in lines of at most 76 characters, broken between words.
std::string Parrafo(std::string_view texto) {
  constexpr std::size_t kAncho = 76;
  std::string out, linea;
  while (!texto.empty()) {
    const std::size_t fin = texto.find(' ');
    const std::string_view palabra = texto.substr(0, fin);
    texto = fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1);
    // Two spaces in a row give an empty word, which is skipped so the output has single spaces.
    if (palabra.empty()) continue;
    // The 1 is the space before the word: a line of 70 takes a word of 5 (76) but not one of 6. A
    // word longer than kAncho gets a line to itself, uncut.
    if (!linea.empty() && linea.size() + 1 + palabra.size() > kAncho) {
      out += linea + "\n";
      linea.clear();
    }
    if (!linea.empty()) linea += ' ';
    linea += palabra;
  }
  return linea.empty() ? out : out + linea + "\n";
}

}  // namespace

std::string Ayuda() {
  return LineaDeUso() + programa::kDiferencias.descripcion + "\n" +
         Parrafo(std::string("Para aprender estructuras de datos en un terminal de 80 x 25 o mas, "
                             "con teclado y raton; Alt+X sale. Flechas, RePag, AvPag, Inicio, "
                             "Fin y la rueda recorren lo que una ventana no muestra. ") +
                 programa::kDiferencias.ayudaTeclas) +
         "\n" + std::string(programa::kDiferencias.ayudaCampos) +
         (*programa::kDiferencias.ayudaCampos != '\0' ? "\n" : "") +
         "Opciones:\n"
         "      --help     muestra esta ayuda y sale\n"
         "      --version  muestra el nombre y la version del programa y sale\n"
         "\n"
         "Entorno:\n"
         "  ESCDELAY  milisegundos que espera una tecla Esc sola, de 1 a 1000 (10)\n"
         "\n"
         "Manual: man " +
         programa::kDiferencias.nombre + "\n";
}

std::string Version() {
  // The two macros are joined to their neighbours at compile time, so they must be string
  // literals.
  return std::string(programa::kDiferencias.nombre) + " (" VENTANAS_PAQUETE ") " VENTANAS_VERSION
                                                      "\n";
}

std::string Error(std::string_view malo) {
  return std::string(programa::kDiferencias.nombre) + ": argumento no reconocido: '" +
         std::string(malo) + "'\n" + LineaDeUso();
}

// No value means run the program; otherwise the exit status is 0 for an answer written, 1 for a
// failed write and 2 for a bad argument.
std::optional<int> Atiende(int argc, const char* const* argv) {
  const Lectura l = Lee(argc, argv);
  switch (l.orden) {
    case Orden::kCorre:
      return std::nullopt;
    case Orden::kAyuda:
      return Escribe(Ayuda());
    case Orden::kVersion:
      return Escribe(Version());
    case Orden::kError:
      std::fputs(Error(l.malo).c_str(), stderr);
      return 2;
  }
  return std::nullopt;
}

}  // namespace argumentos
