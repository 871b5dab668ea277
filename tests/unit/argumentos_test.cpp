// The command line: what the arguments ask for, and the texts that answer.
#include "argumentos.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "diferencias.h"

namespace {

using argumentos::Orden;

const char* nombre(Orden o) {
  switch (o) {
    case Orden::kCorre:
      return "corre";
    case Orden::kAyuda:
      return "ayuda";
    case Orden::kVersion:
      return "version";
    case Orden::kError:
      return "error";
  }
  return "?";
}

TEST(Argumentos, Lee) {
  const struct {
    std::vector<const char*> args;
    Orden orden;
    const char* malo = "";
  } cases[] = {
      {{}, Orden::kCorre},
      {{"--help"}, Orden::kAyuda},
      {{"--version"}, Orden::kVersion},
      // Cut short, while it names one option.
      {{"--h"}, Orden::kAyuda},
      {{"--hel"}, Orden::kAyuda},
      {{"--v"}, Orden::kVersion},
      {{"--vers"}, Orden::kVersion},
      // The first that decides wins.
      {{"--help", "--version"}, Orden::kAyuda},
      {{"--version", "--help"}, Orden::kVersion},
      {{"--help", "sobra"}, Orden::kAyuda},
      {{"sobra", "--help"}, Orden::kError, "sobra"},
      // Not options of these programs, or no options at all.
      {{"--helpme"}, Orden::kError, "--helpme"},
      {{"--help=1"}, Orden::kError, "--help=1"},
      {{"--verbose"}, Orden::kError, "--verbose"},
      {{"-h"}, Orden::kError, "-h"},
      {{"-"}, Orden::kError, "-"},
      {{""}, Orden::kError, ""},
      {{"colas"}, Orden::kError, "colas"},
      // "--" ends the options; the programs take no other argument.
      {{"--"}, Orden::kCorre},
      {{"--", "--help"}, Orden::kError, "--help"},
      {{"--", "--"}, Orden::kError, "--"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv{programa::kDiferencias.nombre};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string traza;
    for (const char* a : c.args) traza += std::string(" '") + a + "'";
    const argumentos::Lectura l = argumentos::Lee(int(argv.size()), argv.data());
    EXPECT_STREQ(nombre(l.orden), nombre(c.orden)) << traza;
    EXPECT_EQ(l.malo, c.malo) << traza;
  }
}

TEST(Argumentos, NothingToAnswerWithoutArguments) {
  const char* argv[] = {programa::kDiferencias.nombre};
  EXPECT_EQ(argumentos::Atiende(1, argv), std::nullopt);
}

// The usage line first, then what the program teaches (its help's words,
// whose every part for --help ayuda_test checks); lines that fit a
// terminal of 80 columns, in UTF-8 without the marks of the help's text.
TEST(Argumentos, Ayuda) {
  const std::string nombre = programa::kDiferencias.nombre;
  const std::string uso = "Uso: " + nombre + " [--help | --version]\n";
  const std::string ayuda = argumentos::Ayuda();
  EXPECT_TRUE(ayuda.starts_with(uso)) << ayuda;
  for (const char* parte :
       {"--help", "--version", "ESCDELAY", "RePág", "Mayúsculas+F1", "F6", "Ctrl+F5", "F10"})
    EXPECT_NE(ayuda.find(parte, uso.size()), std::string::npos) << parte;
  EXPECT_NE(ayuda.find("\nManual:\n  man " + nombre + " (en ingl\xC3\xA9s), man -L es " + nombre),
            std::string::npos)
      << ayuda;
  std::istringstream lineas(ayuda);
  for (std::string linea; std::getline(lineas, linea);) {
    std::size_t caracteres = 0;
    for (unsigned char c : linea) {
      caracteres += (c & 0xC0) != 0x80;
      EXPECT_TRUE(c >= 0x20 && c != 0x7F && c != '*' && c != '_') << linea;
    }
    EXPECT_LE(caracteres, 79u) << linea;
  }
}

TEST(Argumentos, VersionAndError) {
  const std::string nombre = programa::kDiferencias.nombre;
  const std::string version = argumentos::Version();
  EXPECT_TRUE(version.starts_with(nombre + " (ventanas) ")) << version;
  EXPECT_EQ(version.find('\n'), version.size() - 1) << version;
  EXPECT_EQ(argumentos::Error("--ayuda"), nombre + ": argumento no reconocido: '--ayuda'\nUso: " +
                                              nombre + " [--help | --version]\n");
}

}  // namespace
