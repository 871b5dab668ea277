// The command line, by the GNU conventions: the programs run without
// arguments; --help and --version answer on standard output and end; any
// other argument is a usage error. It is answered before the terminal is
// touched, so none of this changes the terminal's modes or its screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace argumentos {

// What the command line asks for.
enum class Orden { kCorre, kAyuda, kVersion, kError };

struct Lectura {
  Orden orden = Orden::kCorre;
  std::string_view malo{};  // the argument not understood (kError)
};

// Reads argv[1] onwards in order: the first --help or --version answers,
// unless an argument not understood comes before it. A long option may be
// cut short while it names one option ("--vers"). "--" ends the options;
// an argument after it is not understood either, as the programs take none.
Lectura Lee(int argc, const char* const* argv);

// The answers, each ending in a line break.
std::string Ayuda();                       // --help
std::string Version();                     // --version
std::string Error(std::string_view malo);  // the argument and the usage line

// Answers the command line: the exit status once it is answered (0, 2 for
// an argument not understood, 1 when the answer could not be written), or
// nothing when the program is to run.
std::optional<int> Atiende(int argc, const char* const* argv);

}  // namespace argumentos
