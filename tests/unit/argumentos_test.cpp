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
    const char* leccion = "";
    bool continuar = false, sinEstado = false;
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
      {{"una", "otra", "--help"}, Orden::kError, "otra"},
      // Not options of these programs.
      {{"--helpme"}, Orden::kError, "--helpme"},
      {{"--help=1"}, Orden::kError, "--help=1"},
      {{"--verbose"}, Orden::kError, "--verbose"},
      {{"-h"}, Orden::kError, "-h"},
      {{""}, Orden::kError, ""},
      // A lesson to start with, or the last session; and the session not kept.
      {{"clase.leccion"}, Orden::kCorre, "", "clase.leccion"},
      {{"-"}, Orden::kCorre, "", "-"},
      {{"--continuar"}, Orden::kCorre, "", "", true},
      {{"--c"}, Orden::kCorre, "", "", true},
      {{"--sin-estado", "clase.leccion"}, Orden::kCorre, "", "clase.leccion", false, true},
      {{"--continuar", "--sin"}, Orden::kCorre, "", "", true, true},
      {{"una", "otra"}, Orden::kError, "otra"},
      {{"--continuar", "clase.leccion"}, Orden::kError, "clase.leccion"},
      {{"clase.leccion", "--continuar"}, Orden::kError, "--continuar"},
      // "--" ends the options: what follows is a file's name.
      {{"--"}, Orden::kCorre},
      {{"--", "--help"}, Orden::kCorre, "", "--help"},
      {{"--", "--"}, Orden::kCorre, "", "--"},
      {{"--", "a", "b"}, Orden::kError, "b"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv{programa::kDiferencias.nombre};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string traza;
    for (const char* a : c.args) traza += std::string(" '") + a + "'";
    const argumentos::Lectura l = argumentos::Lee(int(argv.size()), argv.data());
    EXPECT_STREQ(nombre(l.orden), nombre(c.orden)) << traza;
    EXPECT_EQ(l.malo, c.malo) << traza;
    if (l.orden != Orden::kCorre) continue;
    EXPECT_EQ(l.leccion, c.leccion) << traza;
    EXPECT_EQ(l.continuar, c.continuar) << traza;
    EXPECT_EQ(l.sinEstado, c.sinEstado) << traza;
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
  const std::string uso = "Uso: " + nombre + " [OPCION]... [LECCION]\n";
  const std::string ayuda = argumentos::Ayuda();
  EXPECT_TRUE(ayuda.starts_with(uso)) << ayuda;
  for (const char* parte :
       {"--help", "--version", "--continuar", "--sin-estado", "ESCDELAY", "XDG_STATE_HOME", "RePág",
        "Mayúsculas+F1", "F6", "Ctrl+F5", "F10", "Ctrl+O", "Ctrl+S", "Alt+Retroceso", "Ctrl+E"})
    EXPECT_NE(ayuda.find(parte, uso.size()), std::string::npos) << parte;
  EXPECT_NE(ayuda.find(argumentos::VariableSinEstado()), std::string::npos) << ayuda;
  EXPECT_NE(ayuda.find("\nManual:\n  man " + nombre + " (en ingl\xC3\xA9s), man -L es " + nombre),
            std::string::npos)
      << ayuda;
  std::istringstream lineas(ayuda);
  for (std::string linea; std::getline(lineas, linea);) {
    // Names that hold a '_' of their own.
    for (const std::string& nombre : {std::string("XDG_STATE_HOME"), argumentos::VariableSinEstado()})
      if (const std::size_t i = linea.find(nombre); i != std::string::npos)
        linea.replace(i, nombre.size(), std::string(nombre.size(), 'N'));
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
                                              nombre + " [OPCION]... [LECCION]\n");
}

}  // namespace
