#include "argumentos.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "diferencias.h"

namespace argumentos {

namespace {

constexpr std::string_view kAyuda = "--help";
constexpr std::string_view kVersion = "--version";
constexpr std::string_view kContinuar = "--continuar";
constexpr std::string_view kSinEstado = "--sin-estado";

// `a` is `opcion` or the start of it, long enough to name only it.
bool Nombra(std::string_view a, std::string_view opcion) {
  return a.size() > 2 && opcion.starts_with(a);
}

std::string LineaDeUso() {
  return std::string("Uso: ") + programa::kDiferencias.nombre + " [OPCION]... [LECCION]\n";
}

// Writes an answer on standard output: 0, or 1 when it could not be
// written (standard output on a full disk, say).
int Escribe(const std::string& texto) {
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
    const bool opcion = opciones && a.starts_with("-") && a != "-";
    if (opciones && a == "--") {
      opciones = false;
    } else if (opcion && Nombra(a, kAyuda)) {
      return {Orden::kAyuda};
    } else if (opcion && Nombra(a, kVersion)) {
      return {Orden::kVersion};
    } else if (opcion && Nombra(a, kContinuar) && !archivo) {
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

namespace {

// A text in lines of at most 76 characters, broken between words.
std::string Parrafo(std::string_view texto) {
  constexpr std::size_t kAncho = 76;
  std::string out, linea;
  while (!texto.empty()) {
    const std::size_t fin = texto.find(' ');
    const std::string_view palabra = texto.substr(0, fin);
    texto = fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1);
    if (palabra.empty()) continue;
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
                             "Fin y la rueda recorren lo que una ventana no muestra. Ctrl+O abre "
                             "una leccion, Ctrl+S la guarda, Alt+Retroceso deshace lo ultimo y "
                             "Ctrl+E guarda la pantalla en texto y en HTML. ") +
                 programa::kDiferencias.ayudaTeclas) +
         "\n"
         "LECCION es un archivo de leccion, como los que guarda Ctrl+S: el programa\n"
         "empieza con ella hecha.\n"
         "\n" +
         std::string(programa::kDiferencias.ayudaCampos) +
         (*programa::kDiferencias.ayudaCampos != '\0' ? "\n" : "") +
         "Opciones:\n"
         "      --continuar   empieza donde acabo la ultima sesion, acabara como acabara\n"
         "      --sin-estado  no guarda la sesion en la carpeta de estado\n"
         "      --help        muestra esta ayuda y sale\n"
         "      --version     muestra el nombre y la version del programa y sale\n"
         "\n"
         "Entorno:\n"
         "  ESCDELAY        milisegundos que espera una tecla Esc sola, de 1 a 1000 (10)\n"
         "  XDG_STATE_HOME  donde se guarda la sesion, en " +
         programa::kDiferencias.nombre +
         "/sesion.leccion\n"
         "                  (si no, en ~/.local/state)\n"
         "  " + VariableSinEstado() + "  con un valor que no sea 0, como --sin-estado\n"
         "\n"
         "Manual: man " +
         programa::kDiferencias.nombre + "\n";
}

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
