/*
 * Reads the command line and answers what needs no desktop. Lee turns the arguments into an order,
 * and Atiende carries it out: help and version go to standard output, an error to standard error,
 * and a normal run yields no exit status, so the caller goes on.
 */
#include "argumentos.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "ayuda.h"
#include "diferencias.h"

namespace argumentos {

namespace {

constexpr std::string_view kAyuda = "--help";
constexpr std::string_view kVersion = "--version";
constexpr std::string_view kContinuar = "--continuar";
constexpr std::string_view kSinEstado = "--sin-estado";

// `a` is `opcion` or the start of it, long enough to name only it.
bool Nombra(std::string_view a, std::string_view opcion) {
  // More than two characters, because "--" alone ends the options. The four options differ in
  // their third character, so "--h" is already enough.
  return a.size() > 2 && opcion.starts_with(a);
}

std::string LineaDeUso() {
  return std::string("Uso: ") + programa::kDiferencias.nombre + " [OPCION]... [LECCION]\n";
}

// Writes an answer on standard output: 0, or 1 when it could not be
// written (standard output on a full disk, say).
int Escribe(const std::string& texto) {
  // Output is buffered, so a full disk may show only at the flush.
  if (std::fputs(texto.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "%s: error de escritura\n", programa::kDiferencias.nombre);
  return 1;
}

}  // namespace

Lectura Lee(int argc, const char* const* argv) {
  bool opciones = true;
  bool archivo = false;
  Lectura l;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // A lone "-" is not an option, nor is anything after "--"; both can name the lesson.
    const bool opcion = opciones && a.starts_with("-") && a != "-";
    if (opciones && a == "--") {
      opciones = false;
    } else if (opcion && Nombra(a, kAyuda)) {
      // Returns at once, so later arguments go unchecked, while a bad one before it has already
      // been reported.
      return {Orden::kAyuda};
    } else if (opcion && Nombra(a, kVersion)) {
      return {Orden::kVersion};
    } else if (opcion && Nombra(a, kContinuar) && !archivo) {
      // Excludes a lesson file in either order: here one must not have come yet, and below a file
      // is refused once this is set.
      l.continuar = true;
    } else if (opcion && Nombra(a, kSinEstado)) {
      l.sinEstado = true;
    } else if (!opcion && !archivo && !l.continuar && !a.empty()) {
      archivo = true;
      l.leccion = a;
    } else {
      return {Orden::kError, a};
    }
  }
  return l;
}

std::string Ayuda() { return LineaDeUso() + ayuda::TextoDeUso(ayuda::DelPrograma()); }

// The program's name in capitals plus a suffix: a program named abc gives ABC_SIN_ESTADO.
std::string VariableSinEstado() {
  std::string v;
  for (const char* c = programa::kDiferencias.nombre; *c != '\0'; ++c)
    v += static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
  return v + "_SIN_ESTADO";
}

std::string Version() {
  return std::string(programa::kDiferencias.nombre) + " (" VENTANAS_PAQUETE ") " VENTANAS_VERSION
                                                      "\n";
}

std::string Error(std::string_view malo) {
  return std::string(programa::kDiferencias.nombre) + ": argumento no reconocido: '" +
         std::string(malo) + "'\n" + LineaDeUso();
}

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
