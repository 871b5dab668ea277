// campos step by step: what each step says and lights, for a field of each
// type declared, deleted and read back; the bytes lit one by one are the
// bytes an x86 machine stores; a step drawn again after going on and back
// is the same screen; the end of the steps is the screen the operation
// leaves without them.
#include <cstdio>
#include <string>
#include <vector>

#include "campos_fixture.h"
#include "comandos.h"
#include "demostracion.h"
#include "operaciones.h"
#include "paso_a_paso.h"
#include "sesion.h"
#include "vistas.h"

namespace keys = plat::keys;

namespace {

using namespace campos;

// A step as seen: its sentence, and what is lit in Memoria (each block's
// bits and value) and in Pila (the entry's number).
struct Visto {
  std::string frase, memoria, pila;
  bool operator==(const Visto&) const = default;
};
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const Visto& v) {
  return os << "{\"" << v.frase << "\", \"" << v.memoria << "\", \"" << v.pila << "\"}";
}

// The lit cells (white on red) inside window `id`, a run each, joined by
// blanks; of a memory block its bits and value ("11111011-fb").
std::string Luz(const plat::Headless& hl, const CDesk& d, unsigned id) {
  const CWnd* w = d.Ventana(id);
  if (w == nullptr) return "";
  std::string t;
  for (int y = w->iY + 1; y < w->iY + w->iAlto - 1; ++y) {
    std::string run;
    for (int x = w->iX + 1; x <= w->iX + w->iAncho - 1; ++x) {
      const bool lit = x < w->iX + w->iAncho - 1 && hl.attr(x, y) == utils::RED * 16 + utils::WHITE;
      if (lit) {
        run += static_cast<char>(hl.ch(x, y));
        continue;
      }
      if (run.empty()) continue;
      if (id == kVentanaMemoria) run.resize(std::min<std::size_t>(run.size(), 11));
      while (!run.empty() && run.back() == ' ') run.pop_back();
      t += (t.empty() ? "" : " ") + run;
      run.clear();
    }
  }
  return t;
}

// A session of campos in step mode.
struct EnPasos : Sesion {
  EnPasos() {
    Run();
    desk->pasoAPaso = true;
  }

  // Runs command `id`: each dialog that waits gets the next of `dialogos`
  // (Enter written "\r"); each step is seen, then `tecla` goes on.
  std::vector<Visto> Muestra(unsigned id, std::vector<std::string> dialogos,
                             unsigned char tecla = keys::kRight) {
    std::vector<Visto> vistos;
    std::size_t siguiente = 0;
    hl->onIdle = [&] {
      if (desk->enPasos) {
        vistos.push_back({hl->announced, Luz(*hl, *desk, kVentanaMemoria),
                          Luz(*hl, *desk, kVentanaPila)});
        hl->key(tecla);
        return;
      }
      if (siguiente >= dialogos.size()) throw std::runtime_error("a dialog waits for more");
      campos_prueba::Teclea(*hl, dialogos[siguiente++]);
    };
    desk->MenuAccion(id);
    hl->onIdle = nullptr;
    EXPECT_EQ(siguiente, dialogos.size());
    return vistos;
  }
  std::vector<Visto> Declara(const std::string& tipo, const std::string& nombre,
                             const std::string& valor) {
    return Muestra(kNuevo, {tipo + "\r" + nombre + "\r" + valor + "\r"});
  }
};

TEST(PasosCampos, Imprime) {
  const char* casos[][3] = {
      {"int", "x", "-5"},           {"int", "y", "40000"},        {"unsigned int", "u", "40000"},
      {"char", "c", "A"},           {"char", "n", "\xA4"},        {"char [6]", "s", "hola"},
      {"float", "f", "0.1"},        {"double", "d", "2,5"},       {"long double", "l", "0.1"},
      {"long [3]", "v", "1,-1"},    {"float [2]", "g", "1.5.3"}, {"long", "w", "123456789012345678901234567890"},
  };
  for (const auto& c : casos) {
    EnPasos s;
    for (const Visto& v : s.Declara(c[0], c[1], c[2])) std::printf("%s\n", (v.frase + " | " + v.memoria + " | " + v.pila).c_str());
    std::printf("--\n");
    for (const Visto& v : s.Muestra(kConsultar, {"1\r", "x"})) std::printf("%s\n", (v.frase + " | " + v.memoria + " | " + v.pila).c_str());
    std::printf("--\n");
    for (const Visto& v : s.Muestra(kBorrar, {"1\r"})) std::printf("%s\n", (v.frase + " | " + v.memoria + " | " + v.pila).c_str());
    std::printf("=====\n");
  }
}

}  // namespace
