// The command line, by the GNU conventions: the programs run with at most
// a lesson file to start with (or --continuar, the last session) and
// --sin-estado; --help and --version answer on standard output and end;
// any other argument is a usage error. It is answered before the terminal
// is touched, so none of this changes the terminal's modes or its screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace argumentos {

// What the command line asks for.
enum class Orden { kCorre, kAyuda, kVersion, kError };

struct Lectura {
  Orden orden = Orden::kCorre;
  std::string_view malo{};     // the argument not understood (kError)
  std::string_view leccion{};  // the lesson file to start with (kCorre), or empty
  bool continuar = false;      // --continuar: start where the last session ended
  bool sinEstado = false;      // --sin-estado: the session is not kept
};

// Reads argv[1] onwards in order: the first --help or --version answers,
// unless an argument not understood comes before it. A long option may be
// cut short while it names one option ("--vers"). An argument that is no
// option is the lesson file; "--" ends the options, so that a file whose
// name starts with "-" can be named. A second file, or a file with
// --continuar, is not understood.
Lectura Lee(int argc, const char* const* argv);

// The answers, each ending in a line break.
std::string Ayuda();                       // --help
std::string Version();                     // --version
// The environment variable that keeps the session from being kept, as
// --sin-estado does: ARBOLES_SIN_ESTADO in arboles.
std::string VariableSinEstado();
std::string Error(std::string_view malo);  // the argument and the usage line

// Answers the command line: the exit status once it is answered (0, 2 for
// an argument not understood, 1 when the answer could not be written), or
// nothing when the program is to run.
std::optional<int> Atiende(int argc, const char* const* argv);

}  // namespace argumentos
