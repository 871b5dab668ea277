// libFuzzer target for the lesson reader, in arboles, whose records have
// the most to read (quoted texts, prices, dates).
//
// An input is a lesson file's bytes. It is read as Ctrl+O and the command
// line read a file: its first line, its records' lines, then each record
// read and done in a fresh model, the whole file refused at the first line
// that is no record there. The sanitizers watch every write; the run fails
// when a refused file leaves records done, when a line refused gives no
// reason, or when the lesson a file left, saved and opened again, is not
// the same lesson.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "headless.h"
#include "leccion.h"
#include "lecciones.h"
#include "ventanas.h"

namespace {

[[noreturn]] void Falla(const std::string& que) {
  std::fprintf(stderr, "leccion_fuzz: %s\n", que.c_str());
  std::abort();
}

// The file read and its records done in `desk`: the failure, if any.
std::optional<leccion::Fallo> Abre(CDesk& desk, std::string_view texto) {
  leccion::Registros r;
  leccion::Fallo f;
  if (!leccion::LeeArchivo(texto, "arboles", r, f)) {
    if (f.que.empty()) Falla("a file refused without a reason");
    return f;
  }
  const std::optional<leccion::Fallo> g = lecciones::Aplica(desk, r);
  if (g) {
    if (g->que.empty()) Falla("a record refused without a reason");
    // The records before the one refused are done, and no more (the one
    // refused may leave the search it made).
    std::size_t antes = 0;
    while (antes < r.numeros.size() && r.numeros[antes] != g->linea) ++antes;
    if (antes == r.numeros.size()) Falla("a failure on a line that holds no record");
    if (desk.leccion.Lineas().size() > antes + 1) Falla("records after the one refused were done");
  }
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  plat::Headless hl;
  plat::install(&hl);
  utils::Instalado = utils::Activo = utils::LB = utils::RB = 0;
  utils::MouseX = utils::MouseY = 0;
  hl.spinLimit = 100000;
  std::string guardada;
  {
    CDesk desk;
    if (!Abre(desk, texto)) guardada = leccion::TextoArchivo("arboles", desk.leccion.Lineas());
  }
  if (!guardada.empty()) {
    CDesk desk;
    const std::optional<leccion::Fallo> f = Abre(desk, guardada);
    if (f)
      Falla("a lesson saved does not open again: line " + std::to_string(f->linea) + ": " + f->que);
    if (leccion::TextoArchivo("arboles", desk.leccion.Lineas()) != guardada)
      Falla("a lesson saved opens as another");
  }
  plat::install(nullptr);
  return 0;
}
